// A checker of 割合 (word-percent) apart from the kind: it reads each story's
// numbers and words back from the printed text, 文字の決定 and 答, rebuilds
// the two relations itself, solves them exactly and holds the story to the
// teachers' rules. A broken story of each rule shows that the checker
// catches it.
#include "drill/kinds.h"
#include "story_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using drill::Exercise;
using drill::Level;
using drill::Rational;
using drill_test::mixtures::Reading;
using drill_test::mixtures::Solution;

// What a form's words are, as the checker expects to read them.
struct FormWords {
    std::string name;
    // True when the last sentence states the change in the whole (全体で…増えました or 減りました); false when
    // it states this year's total, from which Check works out the change.
    bool changeGiven;  // the change in the whole, or this year's total
    // Picks the whole a rate is a part of: 10 for 割, 100 for %.
    bool tenths;       // 〜割, or percent
    // Put into the regexes after each number read, and the unit that 文字の決定 and 答 must use.
    std::string unit;
    // The two groups' words as they open each half of the rates sentence; χ counts the first group
    // and ｙ the second.
    std::string first;
    std::string second;
    std::string pastLead;     // 「昨年の」: before a group in 文字の決定
    std::string presentLead;  // 「今年の」: before it in a level-3 答
    std::string counted;      // 「の生徒数」
};

// Ten forms; a story of any other form is reported as unknown.
const std::vector<FormWords> kForms{
    {"percent/school", true, false, "人", "男子", "女子", "昨年の", "今年の", "の生徒数"},
    {"percent/zoo", true, false, "人", "大人", "子ども", "先月の", "今月の", "の入園者数"},
    {"percent/gym", true, false, "人", "男性", "女性", "昨年の", "今年の", "の会員数"},
    {"percent/store", false, false, "個", "おにぎり", "サンドイッチ", "先週売れた", "今週売れた", "の個数"},
    {"percent/bakery", false, false, "個", "メロンパン", "クリームパン", "先月売れた", "今月売れた", "の個数"},
    {"percent/marathon", false, false, "人", "男性", "女性", "昨年の", "今年の", "の参加者数"},
    {"percent/band", false, true, "人", "男子", "女子", "昨年の", "今年の", "の部員数"},
    {"percent/library", false, true, "冊", "物語", "図鑑", "先月貸し出した", "今月貸し出した", "の冊数"},
    {"percent/orchard", true, true, "個", "りんご", "なし", "昨年とれた", "今年とれた", "の個数"},
    {"percent/cleanup", true, true, "人", "中学生", "高校生", "昨年の", "今年の", "の参加者数"},
};

// A linear search by name; the pointer points into kForms, which lasts for the whole run, and null
// means the form is unknown.
const FormWords* WordsOf(std::string_view name)
{
    for (const FormWords& words : kForms) {
        if (words.name == name) {
            return &words;
        }
    }
    return nullptr;
}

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
    const std::string& unit = words->unit;
    // regex_search takes the first match, so last year's total must be the first 合わせて…でした。 in the
    // text.
    const std::regex lastYear("合わせて([0-9]+)" + unit + "でした。");
    // Groups 1 to 3 are the first rate, its mark and 増え or 減り; groups 4 to 6 are the same for the
    // second group.
    const std::regex rates(words->first + "が([0-9]+)(%|割)(増え|減り)，" + words->second +
                           "が([0-9]+)(%|割)(増えた|減った)ので，");
    // When the change is not given, the ending 売れました or になりました keeps this pattern from matching
    // last year's sentence, which ends in でした。.
    const std::regex result(words->changeGiven ? "全体で([0-9]+)" + unit + "(増えました|減りました)。"
                                               : "合わせて([0-9]+)" + unit + "(売れました|になりました)。");
    std::smatch total;
    std::smatch rate;
    std::smatch end;
    // If any of the three sentences cannot be read, this is the only fault, with the whole text
    // attached for the message.
    if (!std::regex_search(text, total, lastYear) || !std::regex_search(text, rate, rates) ||
        !std::regex_search(text, end, result)) {
        return {"the story does not read as its form: " + text};
    }
    std::vector<std::string> failures;
    // Records a rule that does not hold, with the story appended; the broken-rule test looks for a
    // rule by these words.
    const auto expect = [&failures, &text](bool holds, const std::string& rule) {
        if (!holds) {
            failures.push_back(rule + ": " + text);
        }
    };
    const std::string mark = words->tenths ? "割" : "%";
    // Both marks must be the form's; otherwise a 割 rate in a percent form would be read as a
    // percent, since whole comes from the form.
    expect(rate[2] == mark && rate[5] == mark, "rates in the form's measure");
    const int whole = words->tenths ? 10 : 100;
    const Rational lastTotal = drill_test::mixtures::ReadDecimal(total[1]);
    // A falling rate is negative, so 10%減り gives p = −10.
    const Rational p = drill_test::mixtures::ReadDecimal(rate[1]) * (rate[3] == "増え" ? 1 : -1);
    const Rational q = drill_test::mixtures::ReadDecimal(rate[4]) * (rate[6] == "増えた" ? 1 : -1);
    const Rational stated = drill_test::mixtures::ReadDecimal(end[1]);
    // The signed change in the whole is either given outright or is this year's total minus last
    // year's, so 300 last year and 330 this year give 30.
    const Rational change = words->changeGiven ? (end[2] == "増えました" ? stated : -stated) : stated - lastTotal;

    // χ + ｙ = last year's total and (p/whole)χ + (q/whole)ｙ = change. With 300, −10%, +20% and
    // +30: −χ + 2ｙ = 300 and χ = 300 − ｙ give ｙ = 200 and χ = 100.
    const std::optional<Solution> solved = drill_test::mixtures::SolveTwo({1, 1, lastTotal},
                                                                          {p / whole, q / whole, change});
    // Without a solution the rules below cannot be judged, so the faults found so far are returned
    // together with this one.
    if (!solved) {
        failures.push_back("no single solution: " + text);
        return failures;
    }
    const Rational x = solved->x;
    const Rational y = solved->y;
    expect(drill_test::mixtures::IsTidy(x, false) && drill_test::mixtures::IsTidy(y, false),
           "the groups are positive whole counts");
    // Each group's change must be a whole count; 3% of 150 is 4.5, which fails.
    expect((p * x / whole).IsInteger() && (q * y / whole).IsInteger(), "a percentage of a group is a whole number");
    expect(change != 0, "the whole changes");
    // Exactly one rate must be positive; a rate of zero counts as not growing.
    expect((p > 0) != (q > 0), "one group grows and the other shrinks");
    // At level 1, percent rates must be multiples of ten, such as 10% or 20%; forms counted in 割
    // are exempt.
    if (level == Level::Basic && !words->tenths) {
        expect((p / 10).IsInteger() && (q / 10).IsInteger(), "level 1's percentages are tens");
    }

    const auto letters = drill_test::mixtures::ReadLetters(drill::LettersLine(story));
    // Names must be built from the form's words exactly, such as 昨年の + 男子 + の生徒数.
    expect(letters && (*letters)[0].what == words->pastLead + words->first + words->counted &&
               (*letters)[1].what == words->pastLead + words->second + words->counted,
           "文字の決定 names last year's groups");
    expect(letters && (*letters)[0].unit == unit && (*letters)[1].unit == unit,
           "文字の決定 counts in the story's unit");

    // Level 3 asks for this year's counts, each group with its change applied, so χ = 100 falling
    // by 10% gives 90; the other levels ask for last year's χ and ｙ.
    const bool derived = level == Level::Advanced;
    const std::string& lead = derived ? words->presentLead : words->pastLead;
    const Rational firstAsked = derived ? x + p * x / whole : x;
    const Rational secondAsked = derived ? y + q * y / whole : y;
    const std::string question = lead + words->first + "と" + words->second + words->counted + "をそれぞれ求めなさい。";
    // The text must end with the question sentence built here and be longer than it, so a text
    // made only of the question does not pass.
    expect(text.size() > question.size() && text.compare(text.size() - question.size(), question.size(), question) == 0,
           "the question asks what the level asks");
    const auto answers = drill_test::mixtures::ReadAnswers(drill::AnswerWithUnits(story));
    expect(answers && (*answers)[0].what == lead + words->first + words->counted &&
               (*answers)[1].what == lead + words->second + words->counted,
           "答 names what is asked");
    expect(answers && (*answers)[0].unit == unit && (*answers)[1].unit == unit, "答 counts in the story's unit");
    expect(answers && (*answers)[0].value == firstAsked && (*answers)[1].value == secondAsked,
           "答 is what the story gives");
    // The exercise's own values must be the solution read from the text.
    expect(exercise.answer.at(drill::Unknown::X) == x && exercise.answer.at(drill::Unknown::Y) == y,
           "χ and ｙ are the story's");
    expect(drill_test::mixtures::RowsSolvedBy(exercise, *solved), "the key's rows are the story's relations");
    // If Work throws, the exception is caught and reported as a fault, so the rest of the survey
    // still runs.
    try {
        // No number in the working may go above 9999.
        expect(drill::LargestNumber(drill::Work(exercise)) <= 9999, "the working's numbers keep to four digits");
    } catch (const std::exception&) {
        failures.push_back("the working fails: " + text);
    }
    return failures;
}

TEST(WordPercentCheck, TenThousandDrawsKeepEveryRule)
{
    const drill::Kind* kind = drill::FindKind("word-percent");
    ASSERT_NE(kind, nullptr);
    // survey.forms is keyed by level, and each level must have drawn at least 8 forms.
    const drill_test::mixtures::Survey survey = drill_test::mixtures::SurveyOf(*kind, Check);
    // The message, including failures.front(), is built only when the expectation fails.
    EXPECT_TRUE(survey.failures.empty()) << survey.failures.size()
                                         << " failures, the first: " << survey.failures.front();
    for (const auto& [level, names] : survey.forms) {
        EXPECT_GE(names.size(), 8U) << "level " << static_cast<int>(level);
    }
    EXPECT_GE(survey.patterns.size(), 3U);
}

// The school's story told with other numbers: last year's total, the
// signed rates in percent and the change, its letters' values asked.
void Retell(Exercise& exercise, int total, int p, int q, int change, int x, int y)
{
    exercise.story->numbers = {total, p, q, change};
    // Both 答 and the exercise's answer take the new values, so only the rule that the numbers
    // break is reported.
    exercise.story->asked[0].value = x;
    exercise.story->asked[1].value = y;
    exercise.answer = {{drill::Unknown::X, x}, {drill::Unknown::Y, y}};
}

TEST(WordPercentCheck, ReportsEachBrokenRule)
{
    // Each case names the rule Check must report and the level to check at; for example, Retell(e,
    // 300, −10, 20, 90, −100, 400) gives χ + ｙ = 300 and −χ + 2ｙ = 900, so ｙ = 400 and χ = −100.
    const std::vector<drill_test::mixtures::BrokenCase> cases{
        {"答 is what the story gives", Level::Standard,
         [](Exercise& e) { e.story->asked[0].value = e.story->asked[0].value + 1; }},
        {"χ and ｙ are the story's", Level::Standard,
         [](Exercise& e) { e.answer[drill::Unknown::Y] = e.answer[drill::Unknown::Y] + 1; }},
        {"the key's rows are the story's relations", Level::Standard, [](Exercise& e) { e.rows[1] = e.rows[0]; }},
        {"文字の決定 counts in the story's unit", Level::Standard,
         [](Exercise& e) { e.story->letters[1].quantity.unit = drill::Unit::Pieces; }},
        {"答 counts in the story's unit", Level::Standard,
         [](Exercise& e) { e.story->asked[0].quantity.unit = drill::Unit::Books; }},
        {"the whole changes", Level::Standard, [](Exercise& e) { Retell(e, 200, -10, 10, 0, 100, 100); }},
        {"a percentage of a group is a whole number", Level::Standard,
         [](Exercise& e) { Retell(e, 400, -3, 5, 8, 150, 250); }},
        {"one group grows and the other shrinks", Level::Standard,
         [](Exercise& e) { Retell(e, 400, 10, 20, 60, 200, 200); }},
        {"level 1's percentages are tens", Level::Basic, [](Exercise& e) { Retell(e, 300, -5, 15, 5, 200, 100); }},
        {"the groups are positive whole counts", Level::Standard,
         [](Exercise& e) { Retell(e, 300, -10, 20, 90, -100, 400); }},
        {"the question asks what the level asks", Level::Advanced, [](Exercise&) {}},
    };
    // One Standard draw of the school form serves every case; the last case checks it unchanged at
    // level 3, where its Standard question asks for last year's counts instead of this year's.
    const Exercise good = drill_test::mixtures::DrawnStory(*drill::FindKind("word-percent"), "percent/school",
                                                           Level::Standard);
    // The unbroken story must pass, or a reported rule could come from the draw itself.
    ASSERT_TRUE(Check(good, Level::Standard).empty());
    for (const drill_test::mixtures::BrokenCase& broken : cases) {
        // Each case breaks its own copy, so the breaks never add up.
        Exercise exercise = good;
        broken.breaks(exercise);
        EXPECT_TRUE(drill_test::mixtures::Reports(Check(exercise, broken.level), broken.rule)) << broken.rule;
    }
}

}  // namespace
