// A checker of 代金と個数 apart from its draws: it reads the numbers back
// from the printed story, rebuilds the two relations from them on its own,
// solves them, and holds the story, 文字の決定 and 答 to what it found and
// to the rules a shop keeps.
#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/story.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using drill::Rational;

// The relations a story states, χ's and ｙ's coefficients and the total.
struct Rows {
    // Two rows, a χ + b ｙ = c and d χ + e ｙ = f, held exactly as Rational.
    Rational a, b, c, d, e, f;
};

// What the checker reads from a story: its relations, and the answer its
// question asks for, each value with its unit, from the values of χ and ｙ.
struct Reading {
    Rows rows;
    std::vector<std::string> faults;  // rules the story breaks
};

struct Solution {
    Rational x, y;
};

// Solves by Cramer's rule, and a zero determinant means no single solution. For the fruit story's
// rows 1, 1, 15 and 80, 120, 1440: det = 40, χ = (1800 − 1440)/40 = 9 and ｙ = (1440 − 1200)/40 =
// 6.
std::optional<Solution> Solve(const Rows& r)
{
    const Rational det = r.a * r.e - r.b * r.d;
    if (det == 0) {
        return std::nullopt;
    }
    return Solution{(r.c * r.e - r.b * r.f) / det, (r.a * r.f - r.c * r.d) / det};
}

// Every group read is \d+, so stoll sees only digits; it throws if the digits overflow long long.
Rational Num(const std::smatch& m, std::size_t i)
{
    return Rational(std::stoll(m[i].str()));
}

// The stories, each read by its own pattern: the price of one of each and
// their total, two purchases, or list prices and their discounts (割).
struct Pattern {
    const char* name;
    std::regex text;
    // Decides which groups make the rows in Check; Tickets reads like CountAndCost and adds a rule
    // on the prices.
    enum { CountAndCost, Tickets, TwoPurchases, Discount } shape;
};

// Built once; Check tries the patterns in this order and takes the first one found anywhere in the
// story.
const std::vector<Pattern>& Patterns()
{
    static const std::vector<Pattern> patterns{
        {"price/fruit",
         std::regex(
             "果物屋で，1個(\\d+)円のなしと1個(\\d+)円のりんごを合わせて(\\d+)個買ったところ，代金は(\\d+)円でした。"),
         Pattern::CountAndCost},
        {"price/pencils",
         std::regex("1本(\\d+)円の鉛筆と1本(\\d+)円のボールペンを合わせて(\\d+)本買い，(\\d+)円はらいました。"),
         Pattern::CountAndCost},
        {"price/paper",
         std::regex(
             "1枚(\\d+)円の画用紙と1枚(\\d+)円の色画用紙を合わせて(\\d+)枚買うと，代金の合計は(\\d+)円になりました。"),
         Pattern::CountAndCost},
        {"price/museum",
         std::regex("大人1人(\\d+)円，子ども1人(\\d+)円です。大人と子どもが合わせて(\\d+)"
                    "人で入館したところ，入館料の合計は(\\d+)"
                    "円でした。"),
         Pattern::Tickets},
        {"price/bus",
         std::regex("大人(\\d+)円，子ども(\\d+)円です。このバスに大人と子どもが合わせて(\\d+)人乗り，運賃の合計は(\\d+)"
                    "円でした。"),
         Pattern::Tickets},
        {"price/aquarium",
         std::regex("大人1人(\\d+)円，中学生1人(\\d+)円です。大人と中学生合わせて(\\d+)"
                    "人の団体で入場したところ，入場料の合計は(\\d+)円でした。"),
         Pattern::Tickets},
        {"price/notebooks",
         std::regex("ノート(\\d+)冊とボールペン(\\d+)本を買うと代金は(\\d+)円，ノート(\\d+)冊とボールペン(\\d+)"
                    "本を買うと代金は(\\d+)円です。"),
         Pattern::TwoPurchases},
        {"price/cakes",
         std::regex("ケーキ(\\d+)個とプリン(\\d+)個を買うと(\\d+)円，ケーキ(\\d+)個とプリン(\\d+)個を買うと(\\d+)"
                    "円になります。"),
         Pattern::TwoPurchases},
        {"price/towels",
         std::regex("代金は合わせて(\\d+)円です。セールでハンカチが定価の(\\d+)割引き，タオルが定価の(\\d+)"
                    "割引きになっていたので，代金は(\\d+)円になりました。"),
         Pattern::Discount},
        {"price/snacks",
         std::regex("定価の合計は(\\d+)円です。閉店前にパンは定価の(\\d+)割引き，ジュースは定価の(\\d+)"
                    "割引きで売られていたので，2つで(\\d+)円でした。"),
         Pattern::Discount},
    };
    return patterns;
}

// The check of one printed problem: its story, its 文字の決定 and its 答.
// Returns what is wrong, or nothing.
std::vector<std::string> Check(const std::string& story, const std::string& letters, const std::string& answer)
{
    std::vector<std::string> faults;
    const auto fault = [&faults](const std::string& what) { faults.push_back(what); };
    std::smatch m;
    const Pattern* pattern = nullptr;
    // The first pattern found wins, and m keeps that pattern's match.
    for (const Pattern& candidate : Patterns()) {
        if (std::regex_search(story, m, candidate.text)) {
            pattern = &candidate;
            break;
        }
    }
    if (pattern == nullptr) {
        return {"a story the checker cannot read: " + story};
    }
    // prices holds the prices the story states, or the solved prices for stories that ask for
    // them.
    Rows rows{};
    std::vector<Rational> prices;
    Rational first = 1;  // what one χ costs in the asked cost, for level 3
    Rational second = 1;
    switch (pattern->shape) {
    case Pattern::CountAndCost:
    case Pattern::Tickets:
        // Groups 1 and 2 are unit prices, 3 the count and 4 the total paid: χ + ｙ = count and p1 χ
        // + p2 ｙ = total.
        rows = {1, 1, Num(m, 3), Num(m, 1), Num(m, 2), Num(m, 4)};
        prices = {Num(m, 1), Num(m, 2)};
        first = Num(m, 1);
        second = Num(m, 2);
        // An adult's ticket must cost strictly more than a child's.
        if (pattern->shape == Pattern::Tickets && !(Num(m, 1) > Num(m, 2))) {
            fault("a child's ticket as dear as an adult's");
        }
        break;
    // The groups follow the text's order: each purchase's two counts, then its cost.
    case Pattern::TwoPurchases: rows = {Num(m, 1), Num(m, 2), Num(m, 3), Num(m, 4), Num(m, 5), Num(m, 6)}; break;
    case Pattern::Discount:
        // A discount of k 割 leaves (10 − k)/10 of the list price, so 2割引き pays 8/10.
        first = Rational(10) - Num(m, 2);
        second = Rational(10) - Num(m, 3);
        first = first / 10;
        second = second / 10;
        // χ + ｙ = list total and 0.8χ + 0.7ｙ = paid, for 2割 and 3割; a list total of 1000 and 760
        // paid give 0.1χ = 60, so the list prices are χ = 600 and ｙ = 400.
        rows = {1, 1, Num(m, 1), first, second, Num(m, 4)};
        // The two discounts must differ, and each must lie from 1 to 9 割.
        if (Num(m, 2) == Num(m, 3) || !(Num(m, 2) > 0) || !(Num(m, 2) < 10) || !(Num(m, 3) > 0) || !(Num(m, 3) < 10)) {
            fault("discounts alike or out of range");
        }
        break;
    }
    const std::optional<Solution> solution = Solve(rows);
    if (!solution) {
        // This early return drops any faults found above; only the story is reported.
        return {"no single solution: " + story};
    }
    const Rational x = solution->x;
    const Rational y = solution->y;
    // Checking goes on after this fault, so a fractional or negative solution can report price and
    // 答 faults along with it.
    if (!x.IsInteger() || !y.IsInteger() || !(x > 0) || !(y > 0)) {
        fault("a solution that is no positive whole number");
    }
    // In these shapes χ and ｙ are prices, so the price rules judge the solution instead of prices
    // stated in the text.
    const bool pricesAsked = pattern->shape == Pattern::TwoPurchases || pattern->shape == Pattern::Discount;
    if (pricesAsked) {
        prices = {x, y};
    }
    for (const Rational& price : prices) {
        // A price of 85円 gives 8.5, which is not whole, so it is reported.
        if (!(price / 10).IsInteger()) {
            fault("a price that is no multiple of 10円");
        }
    }
    if (prices.size() == 2 && prices[0] == prices[1]) {
        fault("two prices alike");
    }
    // 文字の決定 names χ and ｙ with the unit the story counts them in.
    static const std::regex lettersRead("^(.+)をχ(個|本|枚|人|円)，(.+)をｙ(個|本|枚|人|円)(買ったとすると|とすると)$");
    std::smatch l;
    if (!std::regex_match(letters, l, lettersRead)) {
        return {"文字の決定 unread: " + letters};
    }
    const std::string unit = l[2].str();
    if (l[4].str() != unit) {
        fault("χ and ｙ in different units");
    }
    // The letters count in 円 exactly when the unknowns are prices.
    if (pricesAsked != (unit == "円")) {
        fault("letters in " + unit + " for a story that asks " + (pricesAsked ? "prices" : "counts"));
    }
    // For count stories, the count read from the text followed by the letters' unit must appear in
    // the story; the fruit story contains 15個, so a 本 in 文字の決定 fails.
    if (!pricesAsked && story.find(std::to_string(rows.c.Numerator()) + unit) == std::string::npos) {
        fault("the story counts in another unit than 文字の決定");
    }
    // 答: the values the question asks, with their units.
    static const std::regex answerRead("^(.+)　(\\d+)(個|本|枚|人|円)，(.+)　(\\d+)(個|本|枚|人|円)$");
    std::smatch a;
    if (!std::regex_match(answer, a, answerRead)) {
        return {"答 unread: " + answer};
    }
    // A question that asks for costs is recognised by any of these three phrases in the story.
    const bool costsAsked = story.find("の代金と") != std::string::npos ||
                            story.find("の合計と") != std::string::npos ||
                            story.find("の売り値と") != std::string::npos;
    // Costs are χ and ｙ times first and second: the unit price, the part of the list price kept
    // after a discount, or 1 for two purchases. For the fruit story this gives 80·9 = 720円 and
    // 120·6 = 720円.
    const Rational firstAnswer = costsAsked ? first * x : x;
    const Rational secondAnswer = costsAsked ? second * y : y;
    const std::string answerUnit = costsAsked ? "円" : unit;
    if (a[3].str() != answerUnit || a[6].str() != answerUnit) {
        fault("答 in another unit than asked: " + answer);
    }
    if (Num(a, 2) != firstAnswer || Num(a, 5) != secondAnswer) {
        fault("答 is not what the story gives: " + answer);
    }
    // The answer names must repeat the letters' names unless costs are asked for, in which case
    // they name other things.
    if (!costsAsked && (a[1].str() != l[1].str() || a[4].str() != l[3].str())) {
        fault("答 names other quantities than 文字の決定: " + answer);
    }
    return faults;
}

TEST(WordPriceCheckTest, TenThousandStoriesHoldAtEveryLevel)
{
    const drill::Kind* kind = drill::FindKind("word-price");
    ASSERT_NE(kind, nullptr);
    int failures = 0;
    for (int level = 1; level <= 3; ++level) {
        // Each level has its own fixed seed, so runs repeat exactly; 3 × 3334 gives 10002 draws.
        drill::RandomSource source = drill::RandomSource::WithSeed(static_cast<std::uint64_t>(level));
        for (int i = 0; i < 3334; ++i) {
            const drill::Exercise exercise = kind->draw({static_cast<drill::Level>(level)}, source);
            ASSERT_TRUE(exercise.story.has_value());
            const std::vector<std::string> faults = Check(drill::StoryText(*exercise.story),
                                                          drill::LettersLine(*exercise.story),
                                                          drill::AnswerWithUnits(*exercise.story));
            for (const std::string& fault : faults) {
                ADD_FAILURE() << "level " << level << ": " << fault << "\n" << drill::StoryText(*exercise.story);
            }
            // failures counts exercises with a fault, not faults; once more than 5 exercises have
            // failed, the test returns and the remaining draws go unchecked.
            failures += faults.empty() ? 0 : 1;
            if (failures > 5) {
                return;
            }
        }
    }
}

// The checker finds each rule broken in a story that breaks it.
TEST(WordPriceCheckTest, FindsEachBrokenRule)
{
    const std::string fruit =
        "果物屋で，1個80円のなしと1個120円のりんごを合わせて15個買ったところ，代金は1440円でした。"
        "なしとりんごをそれぞれ何個買いましたか。";
    const std::string letters = "なしをχ個，りんごをｙ個買ったとすると";
    const std::string answer = "なし　9個，りんご　6個";
    // The good fruit story must pass, so each case below fails only because of its change.
    ASSERT_TRUE(Check(fruit, letters, answer).empty());
    struct Case {
        const char* rule;
        std::string story;
        std::string letters;
        std::string answer;
    };
    // With 1450円, ｙ = 250/40, which is not whole; with 2400円, ｙ = 30 and χ = −15; with 85円, det =
    // 35 and ｙ = 165/35. The tickets solve to 6 and 4, so only the ticket-price rule fails.
    const std::vector<Case> cases{
        {"a fractional count", std::regex_replace(fruit, std::regex("1440円"), "1450円"), letters, answer},
        {"a negative count", std::regex_replace(fruit, std::regex("1440円"), "2400円"), letters, answer},
        {"a price not in tens", std::regex_replace(fruit, std::regex("1個80円"), "1個85円"), letters, answer},
        {"a wrong unit in 文字の決定", fruit, "なしをχ本，りんごをｙ本買ったとすると", answer},
        {"a wrong unit in 答", fruit, letters, "なし　9本，りんご　6本"},
        {"a wrong 答", fruit, letters, "なし　6個，りんご　9個"},
        {"a child's ticket dearer",
         "ある博物館の入館料は，大人1人200円，子ども1人300円です。大人と子どもが合わせて10人で入館したところ，"
         "入館料の合計は2400円でした。入館した大人と子どもの人数をそれぞれ求めなさい。",
         "大人の人数をχ人，子どもの人数をｙ人とすると", "大人の人数　6人，子どもの人数　4人"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = Check(c.story, c.letters, c.answer);
        EXPECT_FALSE(faults.empty()) << c.rule;
        // Found as broken, not merely unread.
        for (const std::string& fault : faults) {
            EXPECT_EQ(fault.find("unread"), std::string::npos) << c.rule << ": " << fault;
            EXPECT_EQ(fault.find("cannot read"), std::string::npos) << c.rule << ": " << fault;
        }
    }
}

}  // namespace
