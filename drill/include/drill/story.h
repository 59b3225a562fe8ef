// Word problems (連立方程式の利用): a story that the pupil turns into two
// equations and solves. A story is kept as what it means: what χ and ｙ stand
// for and in which unit, the numbers it states, the two relations (the
// exercise's rows), the solution and the quantities it asks. Every text of
// it, the story printed, 文字の決定 and 答, is written from that meaning,
// never read back from a text, so a checker can compare a pupil's equations
// with the stored relations.
#pragma once

#include "drill/expression.h"
#include "drill/rational.h"

#include <string>
#include <string_view>
#include <vector>

namespace drill {

// The counters (助数詞) and units a story counts in. Each is written one
// way, by UnitText alone, so a thing is never counted in two ways.
enum class Unit {
    Pieces,             // 個
    Sticks,             // 本
    Books,              // 冊
    Sheets,             // 枚
    People,             // 人
    Yen,                // 円
    Grams,              // g
    Metres,             // m
    Kilometres,         // km
    Minutes,            // 分
    Hours,              // 時間
    Years,              // 歳
    Times,              // 回
    Points,             // 点
    Cars,               // 台
    MetresPerMinute,    // 分速 … m
    KilometresPerHour,  // 時速 … km
    Plain,              // a number with no unit: a digit of a number
};

// "個", "本", "冊", "枚", "人", "円", "g", "m", "km", "分", "時間", "歳", "回",
// "点", "台": what follows a number; "m" and "km" for a speed; "" for Plain.
std::string_view UnitText(Unit unit);

// "分速", "時速": what a speed's number follows; "" for every other unit.
std::string_view UnitPrefix(Unit unit);

// A number as a story writes it, an integer or a decimal of as many places
// as it needs (a story's numbers are tidy: a draw never states a fraction),
// as a term of a formula (the key in red writes the answers so) ...
Term StoryNumber(const Rational& value);

// ... and as text: "15", "1.5", "－3".
std::string NumberText(const Rational& value);

// "6個", "300g", "1.5km", "分速60m": a value and its unit.
std::string Amount(const Rational& value, Unit unit);

// A quantity a story speaks of: what it is, and what it is counted in.
struct Quantity {
    std::string what;  // "なし", "歩いた道のり", "今年の男子の人数"
    Unit unit = Unit::Plain;

    friend bool operator==(const Quantity&, const Quantity&) = default;
};

// What a letter stands for: χ, "なし", 個 is 「なしをχ個」; ｙ, "弟の速さ",
// 分速 m is 「弟の速さを分速ｙm」.
struct Letter {
    Unknown unknown = Unknown::X;
    Quantity quantity;

    friend bool operator==(const Letter&, const Letter&) = default;
};

// A quantity the problem asks, and its value: 「なし　6個」.
struct Asked {
    Quantity quantity;
    Rational value;

    friend bool operator==(const Asked&, const Asked&) = default;
};

// The table a speed problem is set out in before its equations, as a
// textbook draws it: a column for each part of the way and one for the
// whole; a row for 道のり, 速さ and 時間, each cell a side ("χ", "60",
// "χ/60", "1800"), or empty where the row has no value there.
struct StoryTable {
    std::vector<std::string> columns;  // "", "歩いたとき", "走ったとき", "合計"
    struct Row {
        std::string heading;      // "道のり（m）"
        std::vector<Side> cells;  // one under each column after the heading's

        friend bool operator==(const Row&, const Row&) = default;
    };
    std::vector<Row> rows;

    friend bool operator==(const StoryTable&, const StoryTable&) = default;
};

struct Story;

// A story's wording, one of its kind's: the text it writes from a story's
// meaning, and the relation pattern it belongs to. Each lives in its kind's
// file and is named by its address.
struct StoryForm {
    std::string_view name;  // "price/fruit": the kind's part, then the story's
    int pattern = 0;        // which relations it makes, among its kind's
    std::string (*tell)(const Story& story);
};

struct Story {
    const StoryForm* form = nullptr;
    std::vector<Rational> numbers;  // the numbers it states, in the order its wording takes them
    std::vector<Letter> letters;    // χ, then ｙ
    std::string supposing;          // how 文字の決定 ends: 「買ったとすると」, 「とすると」
    std::vector<Asked> asked;       // what it asks, in order, with the values
    // The changes of unit the working shows before the equations:
    // 「1時間12分＝6/5時間」. Empty where the story keeps one unit.
    std::vector<std::string> changes;
    StoryTable table;  // a speed problem's; empty otherwise

    friend bool operator==(const Story&, const Story&) = default;
};

// The story as printed: one paragraph, its question last.
std::string StoryText(const Story& story);

// 文字の決定: 「なしをχ個，りんごをｙ個買ったとすると」.
std::string LettersLine(const Story& story);

// 解の吟味: what the key says once the solution is found.
inline constexpr std::string_view kFitsTheProblem = "これは問題に適している。";

// 答 with units, the quantities asked: 「なし　6個，りんご　9個」.
std::string AnswerWithUnits(const Story& story);

// The answer boxes' words around each blank: 「なし」 before and 「個」
// after, one pair for each quantity asked; a speed's 「弟の速さ　分速」 and
// 「m」.
struct AnswerBlank {
    std::string before;
    std::string after;

    friend bool operator==(const AnswerBlank&, const AnswerBlank&) = default;
};
std::vector<AnswerBlank> AnswerBlanks(const Story& story);

// The table's rows as the text form writes them: cells parted by "｜",
// the columns' heads first. Empty for a story without a table.
std::vector<std::string> TableLines(const StoryTable& table);

}  // namespace drill
