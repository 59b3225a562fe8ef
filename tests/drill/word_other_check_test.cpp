// A checker of いろいろな文章題 of its own: it reads each story's numbers
// back from the printed text by its form, writes the two relations itself,
// solves them, and holds the story, 文字の決定 and 答 to what it finds and to
// what the situation allows: two points and three for a basketball shot,
// four tyres to a car and two to a motorbike, coaches of 45 to 60 seats and
// minibuses of 20 to 29, a parent 25 to 45 years older than the child and a
// grandparent 45 to 65, a pupil of 中学校 12 to 15.
#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/story.h"
#include "story_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace drill {
namespace {

using drill_test::Group;
using drill_test::LinearRow;

// What a form's text is read with: its regex, the rows its groups give, the
// unit both letters count in, and its situation's limits on the numbers
// read and the solution (x, y).
struct Reader {
    // Searched for anywhere in the story's text with regex_search, so sentences around the match
    // are not read; the rows and fits functions below number its groups from 1.
    const char* pattern;
    // Turns the match into exactly two rows, each row being the χ coefficient, the ｙ coefficient
    // and the right side (a χ + b ｙ = c); Faults reads only rows[0] and rows[1].
    std::vector<LinearRow> (*rows)(const std::smatch& m);
    // Both letters in 文字の決定 and both entries of 答 must count in this unit.
    const char* unit;
    // Called with the whole, positive solution once it is known; several forms look only at the
    // numbers read and ignore x and y.
    bool (*fits)(const std::smatch& m, long x, long y);
};

// Groups 1 and 2 are what one of each is worth, 3 the count and 4 the total, so χ + ｙ = count and
// g1 χ + g2 ｙ = total. With 2 and 3 points, 10 shots and 24 points, ｙ = 24 − 2·10 = 4 and χ = 6.
std::vector<LinearRow> CountAndTotal(const std::smatch& m)
{
    return {{1, 1, Group(m, 3)}, {Group(m, 1), Group(m, 2), Group(m, 4)}};
}

// Groups 1 and 2 are one of the first item's two ingredients, 3 and 4 the second item's, and 5 and
// 6 the amounts used, giving one row per ingredient.
std::vector<LinearRow> Materials(const std::smatch& m)
{
    return {{Group(m, 1), Group(m, 3), Group(m, 5)}, {Group(m, 2), Group(m, 4), Group(m, 6)}};
}

// χ＝kｙ, and χ±n＝j（ｙ±n）: χ－jｙ＝（j－1）(±n).
std::vector<LinearRow> AgesTimes(const std::smatch& m)
{
    // Group 1 is the times now, group 2 the years, group 3 後 or 前, and group 4 the times then.
    const long j = Group(m, 4);
    // Years back count as a negative n, so 10 years on gives n = 10 and 5 years back gives n = −5.
    const long n = m[3] == "後" ? Group(m, 2) : -Group(m, 2);
    // With 3 times now and 2 times 10 years on: χ − 3ｙ = 0 and χ − 2ｙ = 10, so ｙ = 10 and χ = 30.
    return {{1, -Group(m, 1), 0}, {1, -j, (j - 1) * n}};
}

// χ＋ｙ＝s, and χ＋n＝j（ｙ＋n）.
std::vector<LinearRow> AgesSum(const std::smatch& m)
{
    // Group 1 is the sum, group 2 the years on and group 3 the times then; these forms only look
    // forward in time.
    const long j = Group(m, 3);
    // With a sum of 44, 4 years on and 3 times: χ − 3ｙ = 2·4 = 8, so 4ｙ = 36, ｙ = 9 and χ = 35,
    // and 39 is indeed 3 times 13.
    return {{1, 1, Group(m, 1)}, {1, -j, (j - 1) * Group(m, 2)}};
}

bool Between(long value, long low, long high)
{
    // Both ends count as inside.
    return value >= low && value <= high;
}

const std::map<std::string, Reader>& Readers()
{
    // Built once, on the first call, and keyed by the form's name; a form missing here is reported
    // by Faults as unknown rather than checked.
    static const std::map<std::string, Reader> readers{
        {"other/basketball",
         {"あきらさんは([0-9]+)点シュートと([0-9]+)点シュートを合わせて([0-9]+)本決め，([0-9]+)点をとりました",
          CountAndTotal, "本",
          [](const std::smatch& m, long, long) { return Group(m, 1) == 2 && Group(m, 2) == 3 && Group(m, 3) <= 30; }}},
        {"other/darts",
         {"中心に当たると([0-9]+)点，その外側に当たると([0-9]+)点もらえます。ボールを([0-9]+)"
          "回投げたところ，すべて的に当たり，"
          "得点の合計は([0-9]+)点",
          CountAndTotal, "回", [](const std::smatch& m, long, long) { return Group(m, 1) > Group(m, 2); }}},
        {"other/parking",
         {"合わせて([0-9]+)台とまっていて，タイヤの数は全部で([0-9]+)本です。自動車のタイヤは1台([0-9]+)本，"
          "オートバイのタイヤは1台([0-9]+)本",
          [](const std::smatch& m) {
              // Here the total number of tyres comes before the tyres per vehicle, so the groups
              // go 1, 3, 4, 2: χ + ｙ = vehicles and g3 χ + g4 ｙ = tyres.
              return std::vector<LinearRow>{{1, 1, Group(m, 1)}, {Group(m, 3), Group(m, 4), Group(m, 2)}};
          },
          "台", [](const std::smatch& m, long, long) { return Group(m, 3) == 4 && Group(m, 4) == 2; }}},
        {"other/buses",
         {"2年生([0-9]+)人が遠足に行くのに，([0-9]+)人乗りの大型バスと([0-9]+)人乗りのマイクロバスを合わせて([0-9]+)台",
          [](const std::smatch& m) {
              // The seats of the coaches and minibuses must add up to the pupils exactly, so every
              // seat is taken; group 4 is the number of vehicles.
              return std::vector<LinearRow>{{1, 1, Group(m, 4)}, {Group(m, 2), Group(m, 3), Group(m, 1)}};
          },
          "台",
          [](const std::smatch& m, long, long) {
              // Only the seat counts are limited: a coach of 45 to 60 seats and a minibus of 20 to
              // 29, both ends included.
              return Between(Group(m, 2), 45, 60) && Between(Group(m, 3), 20, 29);
          }}},
        {"other/cakes",
         {"小麦粉([0-9]+)gと砂糖([0-9]+)g，マフィン1個を作るのに小麦粉([0-9]+)gと砂糖([0-9]+)gを使います。.*小麦粉を(["
          "0-9]+)g，"
          "砂糖を([0-9]+)g",
          Materials, "個", [](const std::smatch&, long, long) { return true; }}},
        {"other/bread",
         {"小麦粉([0-9]+)gとバター([0-9]+)g，メロンパン1個に小麦粉([0-9]+)gとバター([0-9]+)gを使います。.*小麦粉([0-9]+"
          ")gと"
          "バター([0-9]+)g",
          Materials, "個", [](const std::smatch&, long, long) { return true; }}},
        {"other/father",
         {"父の年齢は子の年齢の([0-9]+)倍です。([0-9]+)年(後|前)(?:には|は)，父の年齢は子の年齢の([0-9]+)倍", AgesTimes,
          "歳", [](const std::smatch&, long x, long y) { return Between(x - y, 25, 45); }}},
        {"other/grandfather",
         {"祖父の年齢は孫の年齢の([0-9]+)倍です。([0-9]+)年(後|前)(?:には|は)，祖父の年齢が孫の年齢の([0-9]+)倍",
          AgesTimes, "歳", [](const std::smatch&, long x, long y) { return Between(x - y, 45, 65); }}},
        {"other/mother",
         {"母と子の年齢の和は([0-9]+)歳です。([0-9]+)年後には，母の年齢が子の年齢の([0-9]+)倍", AgesSum, "歳",
          [](const std::smatch&, long x, long y) { return Between(x - y, 25, 45); }}},
        {"other/teacher",
         {"年齢の和は，今年([0-9]+)歳です。([0-9]+)年後には，先生の年齢がゆいさんの年齢の([0-9]+)倍", AgesSum, "歳",
          [](const std::smatch&, long x, long y) { return Between(x - y, 25, 45) && Between(y, 12, 15); }}},
    };
    return readers;
}

// Every way the exercise falls short of the kind's rules; none for a good one.
std::vector<std::string> Faults(const Exercise& exercise)
{
    // Each early return gives a single fault, since nothing after that point can be read.
    if (!exercise.story) {
        return {"no story"};
    }
    const Story& story = *exercise.story;
    const auto reader = Readers().find(std::string(story.form->name));
    if (reader == Readers().end()) {
        return {"a form the checker does not know"};
    }
    const std::string text = StoryText(story);
    std::smatch m;
    // The regex is compiled again from the reader's pattern on every call.
    if (!std::regex_search(text, m, std::regex(reader->second.pattern))) {
        return {"the text does not read as its form"};
    }
    const std::vector<LinearRow> rows = reader->second.rows(m);
    // A missing solution is reported before anything else is checked, because χ and ｙ are needed
    // by every check below.
    const auto solution = drill_test::SolveRows(rows[0], rows[1]);
    if (!solution) {
        return {"no single solution"};
    }
    // Counts and ages must be whole and at least 1; only then is each numerator the value itself,
    // which the casts below rely on.
    if (!solution->x.IsInteger() || !solution->y.IsInteger() || solution->x < 1 || solution->y < 1) {
        return {"a count or an age that is no positive whole number"};
    }
    const long x = static_cast<long>(solution->x.Numerator());
    const long y = static_cast<long>(solution->y.Numerator());
    // From here on faults are gathered instead of returned, so one exercise can report several.
    std::vector<std::string> faults;
    if (!reader->second.fits(m, x, y)) {
        faults.push_back("numbers the situation does not allow");
    }
    // The exercise's answer must hold exactly these two values, χ first.
    if (exercise.answer != KnownValues{{Unknown::X, x}, {Unknown::Y, y}}) {
        faults.push_back("the exercise's answer is not the story's");
    }
    const auto letters = drill_test::ReadLetters(LettersLine(story), story.supposing);
    const auto answers = drill_test::ReadAnswers(AnswerWithUnits(story));
    // Returns this fault alone, so a fault already gathered above is not reported with it; 答 must
    // have exactly two entries.
    if (!letters || !answers || answers->size() != 2) {
        return {"文字の決定 or 答 is not of its shape"};
    }
    // Entry i of 文字の決定 and entry i of 答 are checked against values[i], χ first and then ｙ.
    const std::vector<long> values{x, y};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& [letterWhat, letterUnit, unused] = (*letters)[i];
        const auto& [answerWhat, answerUnit, value] = (*answers)[i];
        // The letter's unit and the answer's unit must both be the form's, such as 本 for shots;
        // each bad pair adds this fault once.
        if (letterUnit != reader->second.unit || answerUnit != reader->second.unit) {
            faults.push_back("a unit that is not the story's");
        }
        // The answer must name the same thing as its letter and print the solved value in decimal
        // digits.
        if (letterWhat != answerWhat || value != std::to_string(values[i])) {
            faults.push_back("答 is not what the story gives");
        }
    }
    return faults;
}

const Kind& WordOther()
{
    const Kind* kind = FindKind("word-other");
    EXPECT_NE(kind, nullptr);
    return *kind;
}

TEST(WordOtherCheck, TenThousandDrawsKeepEveryRule)
{
    // Runs Faults on each draw of the survey; forms maps a key to the names of the forms seen
    // under it.
    drill_test::Survey survey = drill_test::SurveyDraws(WordOther(), Faults);
    const std::vector<std::string>& failures = survey.failures;
    std::map<int, std::set<std::string>>& forms = survey.forms;
    // The message is streamed only when the expectation fails, so failures.front() is read only
    // when there is a failure.
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures, the first: " << failures.front();
    // Key 1 must show at least 8 forms and key 3 every form this file reads; operator[] gives an
    // empty set for an absent key, which fails both checks.
    EXPECT_GE(forms[1].size(), 8U);
    EXPECT_EQ(forms[3].size(), Readers().size());
}

// One broken case: its description, the form to draw, and the change that breaks one rule of a
// good exercise.
struct Broken {
    const char* what;
    const char* form;
    std::function<void(Exercise&)> breaks;
};

TEST(WordOtherCheck, CatchesEveryBrokenRule)
{
    const std::vector<Broken> cases{
        {"a total changed", "other/basketball", [](Exercise& e) { e.story->numbers[3] = e.story->numbers[3] + 1; }},
        {"a three-point shot worth four", "other/basketball",
         [](Exercise& e) {
             // χ + ｙ = 5 and 2χ + 4ｙ = 14 give χ = 3 and ｙ = 2, which are whole and positive, so
             // only the worth of the second shot breaks a rule.
             e.story->numbers = {2, 4, 5, 14};  // three of 2 and two of 4
             e.answer = {{Unknown::X, 3}, {Unknown::Y, 2}};
             // 答 is set to the new solution with the letters' own quantities, so it still agrees
             // and the fault found is the situation's.
             e.story->asked = {{e.story->letters[0].quantity, 3}, {e.story->letters[1].quantity, 2}};
         }},
        {"答 off by one", "other/cakes", [](Exercise& e) { e.story->asked[1].value = e.story->asked[1].value + 1; }},
        {"答 in another unit", "other/parking", [](Exercise& e) { e.story->asked[0].quantity.unit = Unit::Pieces; }},
        {"a letter in another unit", "other/mother",
         [](Exercise& e) { e.story->letters[1].quantity.unit = Unit::People; }},
        {"a letter and its answer apart", "other/buses", [](Exercise& e) { e.story->asked[0].quantity.what = "バス"; }},
        {"a father 20 years older", "other/father",
         [](Exercise& e) {
             // The gap of 20 years is under the 25 that fits asks of a father, while every other
             // check still holds.
             e.story->numbers = {3, 10, 2};  // 30 and 10, 10 years on 40 and 20
             e.answer = {{Unknown::X, 30}, {Unknown::Y, 10}};
             e.story->asked = {{e.story->letters[0].quantity, 30}, {e.story->letters[1].quantity, 10}};
         }},
        {"a grandfather 30 years older", "other/grandfather",
         [](Exercise& e) {
             // χ − 3ｙ = 0 and χ − 4ｙ = 3·(−5) = −15 give a gap of 30 years, under the 45 a
             // grandfather needs.
             e.story->numbers = {3, -5, 4};  // 45 and 15; 5 years back 40 and 10
             e.answer = {{Unknown::X, 45}, {Unknown::Y, 15}};
             e.story->asked = {{e.story->letters[0].quantity, 45}, {e.story->letters[1].quantity, 15}};
         }},
        {"a coach of 30 seats", "other/buses",
         [](Exercise& e) {
             // χ + ｙ = 3 and 30χ + 25ｙ = 85 give 5χ = 10, so χ = 2 and ｙ = 1, both whole, but a
             // 30-seat coach is under 45.
             e.story->numbers = {30, 25, 3, 85};  // two of 30 and one of 25
             e.answer = {{Unknown::X, 2}, {Unknown::Y, 1}};
             e.story->asked = {{e.story->letters[0].quantity, 2}, {e.story->letters[1].quantity, 1}};
         }},
    };
    for (const Broken& broken : cases) {
        // Each case starts from a fresh draw of its form, which must itself have no fault, so any
        // fault after the break comes from the break.
        Exercise exercise = drill_test::DrawnOf(WordOther(), broken.form);
        ASSERT_TRUE(Faults(exercise).empty()) << broken.what;
        broken.breaks(exercise);
        EXPECT_FALSE(Faults(exercise).empty()) << broken.what << ": " << StoryText(*exercise.story);
    }
}

}  // namespace
}  // namespace drill
