// A checker of 食塩水 (word-salt) apart from the kind: it reads each story's
// strengths and grams back from the printed text, 文字の決定 and 答,
// rebuilds the two relations (the grams of solution, the grams of salt)
// itself, solves them exactly and holds the story to the teachers' rules. A
// broken story of each rule shows that the checker catches it.
#include "drill/kinds.h"
#include "story_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using drill::Exercise;
using drill::Level;
using drill::Rational;
using drill_test::mixtures::Solution;

// How a form's water changes the grams mixed: none, added, boiled off.
enum class Water { None, Added, Boiled };

// What a form's words are, as the checker expects to read them. Its
// statement's numbers in order: a, b (absent where salt itself goes in),
// the water's grams where it has water, then c and W.
struct FormWords {
    std::string name;
    // Searched from the start of the text because of ^, with its groups in the order the comment
    // above gives.
    std::string statement;  // a regular expression
    Water water;
    // When true, b is taken as 100, pure solute, and is not read from the text.
    bool soluteAdded;    // the second thing is salt (sugar) itself
    std::string solute;  // 「食塩」, 「砂糖」
    // May hold {a} and {b}, which Filled replaces with the strengths before names are compared.
    std::string first;   // what goes in, 「{a}%の食塩水」
    std::string second;
};

// One number group of digits only.
const std::string kN = "([0-9]+)";

// Ten forms; the forms with water put the water's grams between the strengths and c.
const std::vector<FormWords> kForms{
    {"salt/beakers", "^" + kN + "%の食塩水と" + kN + "%の食塩水を混ぜて，" + kN + "%の食塩水を" + kN + "g作ります。",
     Water::None, false, "食塩", "{a}%の食塩水", "{b}%の食塩水"},
    {"salt/syrup",
     "^お菓子作りに使うため，" + kN + "%の砂糖水と" + kN + "%の砂糖水を混ぜて，" + kN + "%の砂糖水を" + kN +
         "g作ります。",
     Water::None, false, "砂糖", "{a}%の砂糖水", "{b}%の砂糖水"},
    {"salt/containers",
     "^容器Aには" + kN + "%の食塩水が，容器Bには" + kN +
         "%の食塩水が入っています。AとBから食塩水を取り出して混ぜたところ，" + kN + "%の食塩水が" + kN +
         "gできました。",
     Water::None, false, "食塩", "Aから取り出した食塩水", "Bから取り出した食塩水"},
    {"salt/friends",
     "^まさとさんは" + kN + "%の食塩水を，ゆいさんは" + kN +
         "%の食塩水を持っています。2人の食塩水をすべて混ぜ合わせたところ，" + kN + "%の食塩水が" + kN + "gできました。",
     Water::None, false, "食塩", "まさとさんの食塩水", "ゆいさんの食塩水"},
    {"salt/water",
     "^" + kN + "%の食塩水と" + kN + "%の食塩水を混ぜ，さらに水を" + kN + "g加えたところ，" + kN + "%の食塩水が" + kN +
         "gできました。",
     Water::Added, false, "食塩", "{a}%の食塩水", "{b}%の食塩水"},
    {"salt/diluted",
     "^" + kN + "%の砂糖水と" + kN + "%の砂糖水を混ぜてから水を" + kN + "g加えると，" + kN + "%の砂糖水が" + kN +
         "gできました。",
     Water::Added, false, "砂糖", "{a}%の砂糖水", "{b}%の砂糖水"},
    {"salt/salted", "^" + kN + "%の食塩水に食塩を加えて，" + kN + "%の食塩水を" + kN + "g作ります。", Water::None, true,
     "食塩", "{a}%の食塩水", "加える食塩"},
    {"salt/sweetened", "^" + kN + "%の砂糖水に砂糖を溶かしたところ，" + kN + "%の砂糖水が" + kN + "gできました。",
     Water::None, true, "砂糖", "はじめの砂糖水", "溶かした砂糖"},
    {"salt/boiled",
     "^" + kN + "%の食塩水と" + kN + "%の食塩水を混ぜてから，水を" + kN + "g蒸発させたところ，" + kN + "%の食塩水が" +
         kN + "gできました。",
     Water::Boiled, false, "食塩", "{a}%の食塩水", "{b}%の食塩水"},
    {"salt/heated",
     "^ビーカーAには" + kN + "%の食塩水が，ビーカーBには" + kN +
         "%の食塩水が入っています。AとBの食塩水をすべて混ぜて加熱し，水を" + kN + "g蒸発させたところ，" + kN +
         "%の食塩水が" + kN + "gになりました。",
     Water::Boiled, false, "食塩", "Aに入っていた食塩水", "Bに入っていた食塩水"},
};

// A linear search by name; null means the form is not listed.
const FormWords* WordsOf(std::string_view name)
{
    for (const FormWords& words : kForms) {
        if (words.name == name) {
            return &words;
        }
    }
    return nullptr;
}

// `words` with {a} and {b} read as the strengths.
std::string Filled(std::string words, const Rational& a, const Rational& b)
{
    for (const auto& [mark, value] : {std::pair{std::string("{a}"), a}, std::pair{std::string("{b}"), b}}) {
        if (const std::size_t at = words.find(mark); at != std::string::npos) {
            words.replace(at, mark.size(), drill::NumberText(value));
        }
    }
    return words;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // Also true when end is empty.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// About as much salt as water holds.
constexpr int kStrongest = 25;

// The rules a drawn story breaks, each by name; none for a good one.
std::vector<std::string> Check(const Exercise& exercise, Level level)
{
    if (!exercise.story) {
        return {"no story"};
    }
    const drill::Story& story = *exercise.story;
    const FormWords* words = WordsOf(story.form->name);
    if (words == nullptr) {
        return {"a form the checker does not know: " + std::string(story.form->name)};
    }
    const std::string text = drill::StoryText(story);
    std::smatch m;
    // Built from the form's statement on each call; the ^ means the statement must open the story.
    if (!std::regex_search(text, m, std::regex(words->statement))) {
        return {"the story does not read as its form: " + text};
    }
    std::vector<std::string> failures;
    const auto expect = [&failures, &text](bool holds, const std::string& rule) {
        if (!holds) {
            failures.push_back(rule + ": " + text);
        }
    };
    std::vector<Rational> n;
    // Takes every group, skipping m[0]; how many there are depends on the form.
    for (std::size_t i = 1; i < m.size(); ++i) {
        n.push_back(drill_test::mixtures::ReadDecimal(m[i]));
    }
    // next walks the numbers in statement order; for salt/water, {3, 9, 200, 3, 600} gives a = 3,
    // b = 9, water = 200, c = 3 and made = 600.
    std::size_t next = 0;
    const Rational a = n[next++];
    // Added salt or sugar is 100% solute.
    const Rational b = words->soluteAdded ? Rational(100) : n[next++];
    const Rational water = words->water == Water::None ? Rational(0) : n[next++];
    const Rational c = n[next++];
    const Rational made = n[next];
    // The grams before the water changed: added water is taken off the grams made and boiled-off
    // water is put back, so 600 g made after adding 200 g means 400 g mixed.
    const Rational mixed = made + (words->water == Water::Added ? -water : water);
    // Water carries no salt, so the salt in the result equals the salt mixed in: 3% of 600 g is 18
    // g.
    const Rational salt = c * made / 100;

    // χ + ｙ = mixed and (a/100)χ + (b/100)ｙ = salt. For 3% and 9% making 300 g of 6%: 3χ + 9ｙ =
    // 1800 and χ = 300 − ｙ give ｙ = 150 and χ = 150.
    const std::optional<Solution> solved = drill_test::mixtures::SolveTwo({1, 1, mixed}, {a / 100, b / 100, salt});
    if (!solved) {
        failures.push_back("no single solution: " + text);
        return failures;
    }
    const Rational x = solved->x;
    const Rational y = solved->y;
    expect(drill_test::mixtures::IsTidy(x, false) && drill_test::mixtures::IsTidy(y, false),
           "the grams are positive whole numbers");
    // Requires a < b, so the weaker strength comes first, and requires the salt mixed to lie
    // strictly between a% and b% of the grams mixed.
    expect(a < b && a * x / 100 + b * y / 100 > a * mixed / 100 && a * x / 100 + b * y / 100 < b * mixed / 100,
           "the mixture's strength lies strictly between those mixed");
    // With water, the strength made may fall outside a and b, since water dilutes or concentrates
    // the mixture.
    expect(words->water != Water::None || (a < c && c < b), "the strength made lies strictly between those mixed");
    // With water, 300 g of 3% and 100 g of 9% hold 18 g of salt, and watering them to 600 g gives
    // 3%, the same as a.
    expect(c != a && c != b, "the strength made is none of those mixed");
    // b is exempt where the solute itself is added, because it is then 100.
    expect(c <= kStrongest && a <= kStrongest && (words->soluteAdded || b <= kStrongest),
           "no stronger than salt water can be");
    // Levels above 1 allow decimal grams of salt; level 1 needs whole grams, so 4.5 g fails there.
    const bool decimals = level != Level::Basic;
    const Rational firstSalt = a * x / 100;
    const Rational secondSalt = b * y / 100;
    expect(drill_test::mixtures::IsTidy(firstSalt, decimals) && drill_test::mixtures::IsTidy(secondSalt, decimals) &&
               drill_test::mixtures::IsTidy(salt, decimals),
           "the grams of salt are tidy");

    // The names as 文字の決定 and 答 print them, such as 3%の食塩水.
    const std::string first = Filled(words->first, a, b);
    const std::string second = Filled(words->second, a, b);
    const auto letters = drill_test::mixtures::ReadLetters(drill::LettersLine(story));
    expect(letters && (*letters)[0].what == first + "の重さ" && (*letters)[1].what == second + "の重さ",
           "文字の決定 names what goes in");
    expect(letters && (*letters)[0].unit == "g" && (*letters)[1].unit == "g", "文字の決定 weighs in grams");

    // Level 3 asks for the salt in each thing mixed; where solute is added, the second answer is
    // the first solution's water, χ minus its salt, since the added solute's salt is its whole
    // weight.
    const bool derived = level == Level::Advanced;
    const std::string held = "に含まれる" + words->solute + "の重さ";
    const std::array<std::string, 2> asked =
        derived ? std::array<std::string, 2>{first + held,
                                             words->soluteAdded ? first + "に含まれる水の重さ" : second + held}
                : std::array<std::string, 2>{first + "の重さ", second + "の重さ"};
    const std::array<Rational, 2> values = derived
                                               ? std::array<Rational, 2>{firstSalt, words->soluteAdded ? x - firstSalt
                                                                                                       : secondSalt}
                                               : std::array<Rational, 2>{x, y};
    // Level 3's question must contain 含まれる and end with を，それぞれ求めなさい。, while the other levels'
    // questions must contain 何g.
    expect(derived ? text.find("含まれる") != std::string::npos && EndsWith(text, "を，それぞれ求めなさい。")
                   : text.find("何g") != std::string::npos,
           "the question asks what the level asks");
    const auto answers = drill_test::mixtures::ReadAnswers(drill::AnswerWithUnits(story));
    expect(answers && (*answers)[0].what == asked[0] && (*answers)[1].what == asked[1], "答 names what is asked");
    expect(answers && (*answers)[0].unit == "g" && (*answers)[1].unit == "g", "答 weighs in grams");
    expect(answers && (*answers)[0].value == values[0] && (*answers)[1].value == values[1],
           "答 is what the story gives");
    // The exercise's own values must be the solution read from the text.
    expect(exercise.answer.at(drill::Unknown::X) == x && exercise.answer.at(drill::Unknown::Y) == y,
           "χ and ｙ are the story's");
    expect(drill_test::mixtures::RowsSolvedBy(exercise, *solved), "the key's rows are the story's relations");
    // If Work throws, it is reported as a fault instead of ending the survey.
    try {
        expect(drill::LargestNumber(drill::Work(exercise)) <= 9999, "the working's numbers keep to four digits");
    } catch (const std::exception&) {
        failures.push_back("the working fails: " + text);
    }
    return failures;
}

TEST(WordSaltCheck, TenThousandDrawsKeepEveryRule)
{
    const drill::Kind* kind = drill::FindKind("word-salt");
    ASSERT_NE(kind, nullptr);
    // Runs Check over the survey's draws; forms is keyed by level.
    const drill_test::mixtures::Survey survey = drill_test::mixtures::SurveyOf(*kind, Check);
    EXPECT_TRUE(survey.failures.empty()) << survey.failures.size()
                                         << " failures, the first: " << survey.failures.front();
    for (const auto& [level, names] : survey.forms) {
        EXPECT_GE(names.size(), 8U) << "level " << static_cast<int>(level);
    }
    EXPECT_GE(survey.patterns.size(), 3U);
}

// The story told with other numbers, in its wording's order, its letters'
// values asked.
std::function<void(Exercise&)> Retold(std::vector<Rational> numbers, int x, int y)
{
    return [numbers, x, y](Exercise& exercise) {
        // Both 答 and the exercise's answer take x and y, so only the rule the numbers break is
        // found.
        exercise.story->numbers = numbers;
        exercise.story->asked[0].value = x;
        exercise.story->asked[1].value = y;
        exercise.answer = {{drill::Unknown::X, x}, {drill::Unknown::Y, y}};
    };
}

TEST(WordSaltCheck, ReportsEachBrokenRule)
{
    const drill::Kind& kind = *drill::FindKind("word-salt");
    // Pairs a broken case with the form its good story is drawn from.
    struct Case {
        const char* form;
        drill_test::mixtures::BrokenCase broken;
    };
    const std::vector<Case> cases{
        {"salt/beakers",
         {"答 is what the story gives", Level::Standard,
          [](Exercise& e) { e.story->asked[1].value = e.story->asked[1].value + 10; }}},
        {"salt/beakers",
         {"χ and ｙ are the story's", Level::Standard,
          [](Exercise& e) { e.answer[drill::Unknown::X] = e.answer[drill::Unknown::X] + 10; }}},
        {"salt/beakers",
         {"the key's rows are the story's relations", Level::Standard, [](Exercise& e) { e.rows[0] = e.rows[1]; }}},
        {"salt/beakers",
         {"文字の決定 weighs in grams", Level::Standard,
          [](Exercise& e) { e.story->letters[0].quantity.unit = drill::Unit::Pieces; }}},
        {"salt/beakers",
         {"答 names what is asked", Level::Standard,
          [](Exercise& e) { e.story->asked[0].quantity.what = "食塩の重さ"; }}},
        // 4% and 7% never make 8%: the 4% solution would weigh −100 g.
        {"salt/beakers",
         {"the strength made lies strictly between those mixed", Level::Standard, Retold({4, 7, 8, 300}, -100, 400)}},
        // 150 g of 3% holds 4.5 g of salt, untidy at level 1.
        {"salt/beakers", {"the grams of salt are tidy", Level::Basic, Retold({3, 9, 6, 300}, 150, 150)}},
        {"salt/beakers", {"no stronger than salt water can be", Level::Standard, Retold({10, 30, 26, 500}, 100, 400)}},
        // Watered down to 3% from a mixture of 3% and 9%.
        {"salt/water",
         {"the strength made is none of those mixed", Level::Standard, Retold({3, 9, 200, 3, 600}, 300, 100)}},
        {"salt/beakers", {"the question asks what the level asks", Level::Advanced, [](Exercise&) {}}},
    };
    // Each case draws its form at Standard and must pass there; the break is then checked at the
    // case's own level, so the Basic and Advanced cases judge a Standard story.
    for (const Case& one : cases) {
        const Exercise good = drill_test::mixtures::DrawnStory(kind, one.form, Level::Standard);
        ASSERT_TRUE(Check(good, Level::Standard).empty()) << one.form;
        Exercise exercise = good;
        // Only the copy is broken, so good stays unchanged.
        one.broken.breaks(exercise);
        EXPECT_TRUE(drill_test::mixtures::Reports(Check(exercise, one.broken.level), one.broken.rule))
            << one.broken.rule;
    }
}

}  // namespace
