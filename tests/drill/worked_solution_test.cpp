// Worked solutions as a teacher checks them by hand: one worked example for
// each kind of case, and the problems that have no working.
#include "drill/drill.h"
#include "drill/worked_solution.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace drill {
namespace {

// One table row: kind names the case in test output, problem goes to FormatWorkedSolution, and
// working lists the expected lines in order. The problem's last two numbers are the χ and ｙ values
// that the answer line gives.
struct WorkedExample {
    const char* kind;
    Problem problem;
    std::vector<std::string> working;
};

// gtest finds this overload by argument lookup in the same namespace, so a failing parameter is
// shown by its kind alone rather than as raw bytes of the whole struct.
void PrintTo(const WorkedExample& example, std::ostream* out)
{
    *out << example.kind;
}

// Each line separately, so that a failure names the line that differs.
void ExpectWorking(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    // ASSERT stops the test here because the loop indexes actual with expected's indices; a
    // shorter actual would otherwise be read past its end. All actual lines are printed to show
    // the whole working.
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Counting from 1 matches how a reader numbers the lines of a working.
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
    }
}

// Trace of the first case: ①×2 and ②×3 both give ｙ the coefficient 6, and since the signs are the
// same the rows are subtracted: 4χ－15χ＝－11χ and －10－12＝－22, so χ＝2.
const WorkedExample kAddSubtractExamples[] = {
    {"both multipliers above 1; same signs subtract",
     {Method::AddSubtract, StandardEquation{2, 3, -5}, StandardEquation{5, 2, 4}, 2, -3},
     {"①×2　4χ＋6ｙ＝－10", "②×3　15χ＋6ｙ＝12", "①×2－②×3　－11χ＝－22", "χ＝2", "χ＝2を①に代入　2×2＋3ｙ＝－5",
      "4＋3ｙ＝－5", "3ｙ＝－5－4", "3ｙ＝－9", "ｙ＝－3", "答　χ＝2，ｙ＝－3"}},
    {"one multiplier 1 and not shown; opposite signs add",
     {Method::AddSubtract, StandardEquation{3, 2, 11}, StandardEquation{5, -1, 1}, 1, 4},
     {"②×2　10χ－2ｙ＝2", "①＋②×2　13χ＝13", "χ＝1", "χ＝1を①に代入　3×1＋2ｙ＝11", "3＋2ｙ＝11", "2ｙ＝11－3",
      "2ｙ＝8", "ｙ＝4", "答　χ＝1，ｙ＝4"}},
    {"both multipliers 1",
     {Method::AddSubtract, StandardEquation{3, 2, 10}, StandardEquation{1, 2, 2}, 4, -1},
     {"①－②　2χ＝8", "χ＝4", "χ＝4を①に代入　3×4＋2ｙ＝10", "12＋2ｙ＝10", "2ｙ＝10－12", "2ｙ＝－2", "ｙ＝－1",
      "答　χ＝4，ｙ＝－1"}},
    {"negative coefficients; χ eliminated, ｙ left with coefficient 1",
     {Method::AddSubtract, StandardEquation{-2, 3, -8}, StandardEquation{4, -5, 14}, 1, -2},
     {"①×2　－4χ＋6ｙ＝－16", "①×2＋②　ｙ＝－2", "ｙ＝－2を①に代入　－2χ＋3×（－2）＝－8", "－2χ－6＝－8",
      "－2χ＝－8＋6", "－2χ＝－2", "χ＝1", "答　χ＝1，ｙ＝－2"}},
    {"equal least common multiples: ｙ is eliminated",
     {Method::AddSubtract, StandardEquation{2, 3, 4}, StandardEquation{3, -2, -7}, -1, 2},
     {"①×2　4χ＋6ｙ＝8", "②×3　9χ－6ｙ＝－21", "①×2＋②×3　13χ＝－13", "χ＝－1", "χ＝－1を①に代入　2×（－1）＋3ｙ＝4",
      "－2＋3ｙ＝4", "3ｙ＝4＋2", "3ｙ＝6", "ｙ＝2", "答　χ＝－1，ｙ＝2"}},
    {"a = -1: a negative value put into －χ",
     {Method::AddSubtract, StandardEquation{-1, 2, 7}, StandardEquation{3, 2, -5}, -3, 2},
     {"①－②　－4χ＝12", "χ＝－3", "χ＝－3を①に代入　－（－3）＋2ｙ＝7", "3＋2ｙ＝7", "2ｙ＝7－3", "2ｙ＝4", "ｙ＝2",
      "答　χ＝－3，ｙ＝2"}},
    // No 「2×0」: a value of 0 puts nothing in, and leaves nothing to move across.
    {"χ = 0: nothing put in, nothing to move across",
     {Method::AddSubtract, StandardEquation{2, 3, 9}, StandardEquation{4, -1, -3}, 0, 3},
     {"②×3　12χ－3ｙ＝－9", "①＋②×3　14χ＝0", "χ＝0", "χ＝0を①に代入　3ｙ＝9", "ｙ＝3", "答　χ＝0，ｙ＝3"}},
    // The sum finds ｙ＝0 itself; put in, it leaves χ alone at once.
    {"ｙ = 0 found by the sum",
     {Method::AddSubtract, StandardEquation{1, 5, 23}, StandardEquation{-1, -4, -23}, 23, 0},
     {"①＋②　ｙ＝0", "ｙ＝0を①に代入　χ＝23", "答　χ＝23，ｙ＝0"}},
};

// SlopeEquation{m, n} is ｙ＝mχ＋n; for example {-2, -3} is written as －2χ－3 in the first line. The
// slope form may be ① or ②, and the first line names which equation goes into which.
const WorkedExample kSubstitutionExamples[] = {
    {"slope form as ②, negative m and n",
     {Method::Substitution, StandardEquation{3, 2, -4}, SlopeEquation{-2, -3}, -2, 1},
     {"②を①に代入　3χ＋2（－2χ－3）＝－4", "3χ－4χ－6＝－4", "3χ－4χ＝－4＋6", "－χ＝2", "χ＝－2",
      "χ＝－2を②に代入　ｙ＝－2×（－2）－3", "ｙ＝4－3", "ｙ＝1", "答　χ＝－2，ｙ＝1"}},
    {"slope form as ①, standard equation with a = -1",
     {Method::Substitution, SlopeEquation{3, -5}, StandardEquation{-1, 2, 5}, 3, 4},
     {"①を②に代入　－χ＋2（3χ－5）＝5", "－χ＋6χ－10＝5", "－χ＋6χ＝5＋10", "5χ＝15", "χ＝3",
      "χ＝3を①に代入　ｙ＝3×3－5", "ｙ＝9－5", "ｙ＝4", "答　χ＝3，ｙ＝4"}},
    {"b = -1 negates the bracket; m = 1, the value put in first unbracketed",
     {Method::Substitution, StandardEquation{4, -1, -5}, SlopeEquation{1, 2}, -1, 1},
     {"②を①に代入　4χ－（χ＋2）＝－5", "4χ－χ－2＝－5", "4χ－χ＝－5＋2", "3χ＝－3", "χ＝－1",
      "χ＝－1を②に代入　ｙ＝－1＋2", "ｙ＝1", "答　χ＝－1，ｙ＝1"}},
};

// Each method gets its own fixture, although the bodies are the same, so each table has a separate
// suite name.
class AddSubtractExampleTest : public ::testing::TestWithParam<WorkedExample> {};
class SubstitutionExampleTest : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(AddSubtractExampleTest, WorksAsByHand)
{
    ExpectWorking(FormatWorkedSolution(GetParam().problem), GetParam().working);
}

TEST_P(SubstitutionExampleTest, WorksAsByHand)
{
    ExpectWorking(FormatWorkedSolution(GetParam().problem), GetParam().working);
}

// ValuesIn turns each array entry into one test. Tests are named by index and printed with
// PrintTo.
INSTANTIATE_TEST_SUITE_P(Examples, AddSubtractExampleTest, ::testing::ValuesIn(kAddSubtractExamples));
INSTANTIATE_TEST_SUITE_P(Examples, SubstitutionExampleTest, ::testing::ValuesIn(kSubstitutionExamples));

// Each case is either the wrong equation shapes for the method, numbers that are not a solution,
// no single solution, a zero coefficient, or a value above 10,000. For example, "misses ②" gives
// 5×2＋2×(－3)＝4, not 5. In "rearranged", putting ｙ＝2χ＋3 into 2χ－ｙ＝－3 gives 2χ－2χ－3, which leaves no
// χ.
TEST(WorkedSolutionTest, RefusesNumbersThatAreNoProblemOfTheirMethod)
{
    struct Refused {
        const char* why;
        Problem problem;
    };
    const Refused cases[] = {
        {"加減法 with a slope form", {Method::AddSubtract, StandardEquation{3, 2, 10}, SlopeEquation{-1, 3}, 4, -1}},
        {"代入法 with two standard equations",
         {Method::Substitution, StandardEquation{3, 2, 10}, StandardEquation{1, 2, 2}, 4, -1}},
        {"代入法 with two slope forms", {Method::Substitution, SlopeEquation{1, 2}, SlopeEquation{2, 1}, 1, 3}},
        {"a solution that misses ②",
         {Method::AddSubtract, StandardEquation{2, 3, -5}, StandardEquation{5, 2, 5}, 2, -3}},
        {"a solution that misses the slope form",
         {Method::Substitution, StandardEquation{3, 2, -4}, SlopeEquation{-2, -2}, -2, 1}},
        {"parallel equations", {Method::AddSubtract, StandardEquation{1, 1, 2}, StandardEquation{2, 2, 4}, 1, 1}},
        {"the slope form rearranged: χ's coefficient 0 after substitution",
         {Method::Substitution, StandardEquation{2, -1, -3}, SlopeEquation{2, 3}, 0, 3}},
        {"a coefficient of 0", {Method::AddSubtract, StandardEquation{0, 1, 3}, StandardEquation{1, 1, 4}, 1, 3}},
        {"m of 0", {Method::Substitution, StandardEquation{2, 3, 13}, SlopeEquation{0, 3}, 2, 3}},
        {"a coefficient beyond 10,000",
         {Method::AddSubtract, StandardEquation{10001, 1, 10000}, StandardEquation{1, 1, 0}, 1, -1}},
        {"a solution beyond 10,000",
         {Method::AddSubtract, StandardEquation{1, 1, 1}, StandardEquation{1, 2, -9999}, 10001, -10000}},
    };
    // A loop is used instead of a parameterized suite, so every refusal is checked in one test and
    // each failure is labelled by why.
    for (const Refused& c : cases) {
        // This also fails when a different exception type is thrown, not only when nothing is
        // thrown.
        EXPECT_THROW(FormatWorkedSolution(c.problem), std::invalid_argument) << c.why;
    }
}

}  // namespace
}  // namespace drill
