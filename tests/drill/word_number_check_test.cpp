// A checker of 2けたの数 of its own: it reads each story's conditions back
// from the printed text, writes their relations itself, solves them, and
// holds the story, 文字の決定 and 答 to what it finds and to the kind's
// rules: one solution, two digits from 1 to 9, a swap that changes the
// number, a remainder below its divisor.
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

// The conditions a story may state, each with the relation it gives.
std::vector<LinearRow> ReadConditions(const std::string& text, std::vector<std::string>& faults)
{
    // Each pattern reads one condition as a row {p, q, r} meaning p·χ＋q·ｙ＝r, where χ is the tens
    // digit and ｙ the units digit; each pattern is searched once, so a story yields at most six
    // rows.
    static const std::regex kSum("(位の数|カードの数)の和(は|が)([0-9]+)です");
    static const std::regex kSwap("(入れかえ|逆に).*?より([0-9]+)(大き|小さ)");
    static const std::regex kLink("(一|十)の位の数は(十|一)の位の数(の([0-9]+)倍)?(より([0-9]+)(大きく|小さく)|で)，");
    static const std::regex kBoth("入れかえ(てできる数の和は|た数をたすと)([0-9]+)");
    static const std::regex kDigitSum("各位の数の和の([0-9]+)倍(より([0-9]+)(大きい|小さい)数)?です");
    static const std::regex kDivision("和でわると，商が([0-9]+)で余りが([0-9]+)");
    std::vector<LinearRow> rows;
    std::smatch m;
    if (std::regex_search(text, m, kSum)) {
        rows.push_back({1, 1, Group(m, 3)});
    }
    if (std::regex_search(text, m, kSwap)) {
        // d is positive when the swapped number is larger: χ = 2, ｙ = 5, and 52 being 27 more than
        // 25 give −9·2＋9·5 = 27.
        const long d = m[3] == "大き" ? Group(m, 2) : -Group(m, 2);
        // A difference of 0 forces χ = ｙ; it is noted as a fault, but its row is still kept.
        if (d == 0) {
            faults.push_back("the swap leaves the number as it was");
        }
        rows.push_back({-9, 9, d});  // 10ｙ＋χ＝10χ＋ｙ＋d
    }
    if (std::regex_search(text, m, kLink)) {
        // k defaults to 1 without 「の k倍」, and the shift defaults to 0 with 「で」;
        // 「一の位の数は十の位の数の2倍より1大きく，」 gives ｙ − 2χ = 1, the row {−2, 1, 1}.
        const long k = m[4].matched ? Group(m, 4) : 1;
        const long shift = !m[6].matched ? 0 : m[7] == "大きく" ? Group(m, 6) : -Group(m, 6);
        if (m[1] == m[2]) {
            faults.push_back("a digit linked to itself");
        }
        // led − k·other ＝ shift
        rows.push_back(m[1] == "一" ? LinearRow{-k, 1, shift} : LinearRow{1, -k, shift});
    }
    if (std::regex_search(text, m, kBoth)) {
        // A number plus its swap is 11χ＋11ｙ: 47＋74 = 121 = 11·4＋11·7.
        rows.push_back({11, 11, Group(m, 2)});
    }
    if (std::regex_search(text, m, kDigitSum)) {
        const long k = Group(m, 1);
        const long r = !m[2].matched ? 0 : m[4] == "大きい" ? Group(m, 3) : -Group(m, 3);
        // From 10χ＋ｙ = k(χ＋ｙ)＋r: with 47, k = 4 and r = 3, (10−4)·4＋(1−4)·7 = 3.
        rows.push_back({10 - k, 1 - k, r});
    }
    if (std::regex_search(text, m, kDivision)) {
        const long k = Group(m, 1);
        // Division by the digit sum gives the same row as the digit-sum condition, with the
        // remainder in r's place; whether the remainder is below the divisor is checked in Faults.
        rows.push_back({10 - k, 1 - k, Group(m, 2)});
    }
    return rows;
}

// What the question asks for: 「…。もとの自然数を求めなさい。」.
std::string QuestionOf(const std::string& text)
{
    const std::string ending = "を求めなさい。";
    // Only text that ends in the ending counts; the question is whatever lies between the last 「。」
    // before the ending and the ending itself.
    const std::size_t end = text.rfind(ending);
    if (end == std::string::npos || end + ending.size() != text.size()) {
        return "";
    }
    const std::size_t stop = text.rfind("。", end);
    const std::size_t from = stop == std::string::npos ? 0 : stop + std::string("。").size();
    return text.substr(from, end - from);
}

// Every way the exercise falls short of the kind's rules; none for a good one.
std::vector<std::string> Faults(const Exercise& exercise)
{
    // Faults after which nothing further can be read return at once and drop anything gathered so
    // far; past the digit check, every fault is collected.
    std::vector<std::string> faults;
    if (!exercise.story) {
        return {"no story"};
    }
    const std::string text = StoryText(*exercise.story);
    const std::vector<LinearRow> rows = ReadConditions(text, faults);
    if (rows.size() != 2) {
        return {"the story states " + std::to_string(rows.size()) + " conditions"};
    }
    const auto solution = drill_test::SolveRows(rows[0], rows[1]);
    if (!solution) {
        return {"no single solution"};
    }
    const Rational x = solution->x;
    const Rational y = solution->y;
    // ｙ below 1 is refused too, so a units digit of 0 fails here.
    if (!x.IsInteger() || !y.IsInteger() || x < 1 || x > 9 || y < 1 || y > 9) {
        return {"the digits are no whole numbers from 1 to 9"};
    }
    static const std::regex kDivision("和でわると，商が([0-9]+)で余りが([0-9]+)");
    std::smatch m;
    // The remainder must run from 1 up to one less than χ＋ｙ; with 47 and a digit sum of 11, a
    // remainder of 14 fails.
    if (std::regex_search(text, m, kDivision) && (Group(m, 2) < 1 || Group(m, 2) >= x + y)) {
        faults.push_back("a remainder not below the digits' sum");
    }
    for (const Relation& row : exercise.rows) {
        // Only the first equation of each row is checked; each coefficient times its digit, plus
        // the constant, must come to zero.
        const LinearForm equation = Equations(row).at(0);
        if (equation.Coefficient(Unknown::X) * x + equation.Coefficient(Unknown::Y) * y + equation.ConstantTerm() !=
            0) {
            faults.push_back("a row the story's digits do not satisfy");
        }
    }
    if (exercise.answer != KnownValues{{Unknown::X, x}, {Unknown::Y, y}}) {
        faults.push_back("the exercise's answer is not the story's digits");
    }
    // The first letter must be the tens digit and the second the units digit, with no unit on
    // either.
    const auto letters = drill_test::ReadLetters(LettersLine(*exercise.story), "とすると");
    if (!letters || (*letters)[0].what != "十の位の数" || (*letters)[1].what != "一の位の数" ||
        !(*letters)[0].unit.empty() || !(*letters)[1].unit.empty()) {
        faults.push_back("文字の決定 is not the tens and units digits, unitless");
    }
    const auto answers = drill_test::ReadAnswers(AnswerWithUnits(*exercise.story));
    // 答 must name exactly what the question asks, carry no unit and read as the decimal number
    // 10χ＋ｙ.
    const Rational number = 10 * x + y;
    if (!answers || answers->size() != 1 || (*answers)[0].what != QuestionOf(text) || !(*answers)[0].unit.empty() ||
        (*answers)[0].value != std::to_string(number.Numerator())) {
        faults.push_back("答 is not the number the question asks");
    }
    return faults;
}

const Kind& WordNumber()
{
    const Kind* kind = FindKind("word-number");
    EXPECT_NE(kind, nullptr);
    return *kind;
}

TEST(WordNumberCheck, TenThousandDrawsKeepEveryRule)
{
    // The message after EXPECT_TRUE is built only on failure, so failures.front() is read only
    // when failures is not empty; the form counts need at least 6 distinct entries under key 1 and
    // 10 under key 3.
    drill_test::Survey survey = drill_test::SurveyDraws(WordNumber(), Faults);
    const std::vector<std::string>& failures = survey.failures;
    std::map<int, std::set<std::string>>& forms = survey.forms;
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures, the first: " << failures.front();
    EXPECT_GE(forms[1].size(), 6U);
    EXPECT_GE(forms[3].size(), 10U);
}

// Sets the digits a broken story comes to, its answer and its number asked.
void Digits(Exercise& exercise, int x, int y)
{
    // Keeps the answer and 答 matched to the new digits so that the answer checks agree with them:
    // digits 5 and 0 give 50.
    exercise.answer = {{Unknown::X, x}, {Unknown::Y, y}};
    exercise.story->asked.front().value = 10 * x + y;
}

struct Broken {
    const char* what;
    const char* form;
    std::function<void(Exercise&)> breaks;
};

TEST(WordNumberCheck, CatchesEveryBrokenRule)
{
    const std::vector<Broken> cases{
        {"a stated number changed", "number/plain", [](Exercise& e) { e.story->numbers[0] = e.story->numbers[0] + 1; }},
        {"答 off by one", "number/plain", [](Exercise& e) { e.story->asked[0].value = e.story->asked[0].value + 1; }},
        {"答 names another quantity", "number/jersey",
         [](Exercise& e) { e.story->asked[0].quantity.what = "もとの自然数"; }},
        {"答 in a unit", "number/plain", [](Exercise& e) { e.story->asked[0].quantity.unit = Unit::Pieces; }},
        {"a letter in a unit", "number/plain", [](Exercise& e) { e.story->letters[1].quantity.unit = Unit::Pieces; }},
        {"a units digit of 0", "number/plain",
         [](Exercise& e) {
             e.story->numbers = {5, -45};
             Digits(e, 5, 0);
         }},
        {"a swap that changes nothing", "number/linked",
         [](Exercise& e) {
             e.story->numbers = {1, 0, 0};
         }},
        {"a remainder beyond the divisor", "number/division",
         [](Exercise& e) {
             // The digit sum is 4＋7 = 11, so a remainder of 14 is not below it.
             e.story->numbers = {3, 14, 27};  // 47 = 3×11＋14
             Digits(e, 4, 7);
         }},
        {"the rows not the story's", "number/both",
         [](Exercise& e) {
             // χ＝10 cannot hold for a digit from 1 to 9, so this row fails against the story's
             // digits.
             e.rows[0] = {{{Times(1, Unknown::X)}, {Constant(10)}}};
         }},
    };
    for (const Broken& broken : cases) {
        Exercise exercise = drill_test::DrawnOf(WordNumber(), broken.form);
        // The unbroken exercise must pass first, so any fault found afterwards comes from the
        // change.
        ASSERT_TRUE(Faults(exercise).empty()) << broken.what;
        broken.breaks(exercise);
        EXPECT_FALSE(Faults(exercise).empty()) << broken.what << ": " << StoryText(*exercise.story);
    }
}

}  // namespace
}  // namespace drill
