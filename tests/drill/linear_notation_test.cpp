// The linear notation written from the model: today's texts exactly, every
// construct of the coming problems, and each read back by the tests' own
// reader to what the model says it means.
#include "drill/expression.h"
#include "drill/linear_notation.h"
#include "drill/notation.h"
#include "linear_form_json.h"
#include "linear_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace drill {
namespace {

// ---- today's texts ----

// The texts as the drill has always written them, put together here term by
// term: a sign (none before a first positive term), then the magnitude, a
// magnitude of 1 not written before χ or ｙ.
std::string Sign(int value, bool first)
{
    // A minus for any negative value, a plus only after the first term, nothing before a positive
    // first term: (3, true) gives "" and (3, false) gives "＋".
    return value < 0 ? "－" : first ? "" : "＋";
}

std::string CoefficientOf(int value)
{
    // Only the magnitude, blank for 1 or -1, so -1 gives "" and -12 gives "12"; Sign supplies the
    // sign.
    return std::abs(value) == 1 ? "" : std::to_string(std::abs(value));
}

std::string StandardText(int a, int b, int k)
{
    // The leading space belongs to a problem equation's text, and the constant always writes its
    // digits, so (1, -1, 0) gives " χ－ｙ＝0".
    return " " + Sign(a, true) + CoefficientOf(a) + "χ" + Sign(b, false) + CoefficientOf(b) + "ｙ＝" + Sign(k, true) +
           std::to_string(std::abs(k));
}

std::string SlopeText(int m, int n)
{
    // ｙ on the left, then m before χ with a magnitude of 1 dropped, then n with its sign; (-1, 3)
    // gives " ｙ＝－χ＋3".
    return " ｙ＝" + Sign(m, true) + CoefficientOf(m) + "χ" + Sign(n, false) + std::to_string(std::abs(n));
}

std::string AnswerText(const char* letter, int value)
{
    // The parentheses make "＝" plus the sign a std::string first; letter + "＝" alone would add two
    // pointers, which does not compile.
    return letter + ("＝" + Sign(value, true)) + std::to_string(std::abs(value));
}

// -limit ... limit without 0.
std::vector<int> NonZero(int limit)
{
    std::vector<int> values;
    for (int value = -limit; value <= limit; ++value) {
        if (value != 0) {
            values.push_back(value);
        }
    }
    return values;
}

// Every coefficient and constant the generators can draw, and more; a and b,
// m and n are never 0 in today's texts.
TEST(LinearNotationTest, WritesTodaysEquationsAndAnswers)
{
    // 50 × 50 × 121 standard forms, each written both through the Relation and through the
    // integer-argument formatter.
    for (const int a : NonZero(25)) {
        for (const int b : NonZero(25)) {
            for (int k = -60; k <= 60; ++k) {
                const std::string expected = StandardText(a, b, k);
                const std::string written = FormatProblemEquation(StandardForm(a, b, k));
                // Either writer differing from the assembled text fails the case, so the two
                // writers are held to the same text.
                if (written != expected || FormatStandardEquation(a, b, k) != expected) {
                    ADD_FAILURE() << a << ", " << b << ", " << k << ": " << written << " for " << expected;
                    return;  // the first difference tells
                }
            }
        }
    }
    // n reaches ±110, wider than the coefficients; SlopeForm with Y first puts ｙ on the left and χ
    // in the term on the right, matching SlopeText.
    for (const int m : NonZero(25)) {
        for (const int n : NonZero(110)) {
            const std::string expected = SlopeText(m, n);
            const std::string written = FormatProblemEquation(SlopeForm(Unknown::Y, Unknown::X, m, n));
            if (written != expected || FormatSlopeEquation(m, n) != expected) {
                ADD_FAILURE() << m << ", " << n << ": " << written << " for " << expected;
                return;
            }
        }
    }
    // Zero is included here, so "χ＝0" is covered through both the Answer relation and the
    // per-letter formatters.
    for (int value = -110; value <= 110; ++value) {
        EXPECT_EQ(FormatRelation(Answer(Unknown::X, value)), AnswerText("χ", value));
        EXPECT_EQ(FormatRelation(Answer(Unknown::Y, value)), AnswerText("ｙ", value));
        EXPECT_EQ(FormatAnswerX(value), AnswerText("χ", value));
        EXPECT_EQ(FormatAnswerY(value), AnswerText("ｙ", value));
    }
}

// ---- the model's constructs, written and read back ----

Term X(const Rational& coefficient, NumberForm form = {})
{
    // The default NumberForm writes the coefficient as an integer; a fractional coefficient needs
    // Fraction or Decimal, or writing throws, as RefusesNumbersItsFormCannotWrite checks.
    return Times(coefficient, Unknown::X, form);
}

Term Y(const Rational& coefficient, NumberForm form = {})
{
    return Times(coefficient, Unknown::Y, form);
}

// One table case: a label that PrintTo shows in test names and failures, the relation built, and
// the exact text expected.
struct Written {
    const char* what;
    Relation relation;
    std::string text;
};

void PrintTo(const Written& written, std::ostream* out)
{
    *out << written.what;
}

const NumberForm kFraction = NumberForm::Fraction();

// Problem texts start with the space the writer puts first; a decimal shows the places its
// NumberForm gives, so a quarter with two places is "0.25", and zero terms and a bracket times 0
// are left out entirely.
const Written kProblemEquations[] = {
    {"standard form", StandardForm(2, 3, -5), " 2χ＋3ｙ＝－5"},
    {"solved for ｙ", SlopeForm(Unknown::Y, Unknown::X, 2, 1), " ｙ＝2χ＋1"},
    {"solved for χ", SlopeForm(Unknown::X, Unknown::Y, 3, -2), " χ＝3ｙ－2"},
    {"a bracket", {{{Bracket{2, {X(1), Constant(3)}, {}}, Y(-1)}, {Constant(5)}}}, " 2（χ＋3）－ｙ＝5"},
    {"a bracket negated", {{{Bracket{-1, {X(1), Constant(-1)}, {}}, Y(1)}, {}}}, " －（χ－1）＋ｙ＝0"},
    {"decimals",
     {{{X(Rational(3, 10), NumberForm::Decimal(1)), Y(Rational(1, 5), NumberForm::Decimal(1))},
       {Constant(Rational(13, 10), NumberForm::Decimal(1))}}},
     " 0.3χ＋0.2ｙ＝1.3"},
    {"decimals of two places",
     {{{X(Rational(1, 4), NumberForm::Decimal(2)), Y(Rational(-3, 2), NumberForm::Decimal(1))}, {Constant(2)}}},
     " 0.25χ－1.5ｙ＝2"},
    {"a decimal bracket",
     {{{Bracket{Rational(1, 2), {X(1), Constant(1)}, NumberForm::Decimal(1)}}, {Y(1)}}},
     " 0.5（χ＋1）＝ｙ"},
    {"fractions", {{{X(Rational(1, 2), kFraction), Y(Rational(1, 3), kFraction)}, {Constant(1)}}}, " χ/2＋ｙ/3＝1"},
    {"a bracket over an integer",
     {{{X(Rational(3, 4), kFraction), Bracket{Rational(-1, 3), {Y(1), Constant(-1)}, kFraction}}, {Constant(2)}}},
     " 3χ/4－（ｙ－1）/3＝2"},
    {"a factor over an integer",
     {{{Bracket{Rational(3, 4), {X(1), Constant(-1)}, kFraction}}, {Y(1)}}},
     " 3（χ－1）/4＝ｙ"},
    {"negative fractions",
     {{{X(Rational(-1, 2), kFraction)}, {Constant(Rational(-3, 2), kFraction)}}},
     " －χ/2＝－3/2"},
    {"three sides", {{{X(3), Y(1)}, {X(1), Y(-1)}, {Constant(4)}}}, " 3χ＋ｙ＝χ－ｙ＝4"},
    {"three unknowns", {{{X(1), Y(1), Times(1, Unknown::Z)}, {Constant(6)}}}, " χ＋ｙ＋ｚ＝6"},
    {"nested brackets",
     {{{Bracket{2, {Bracket{3, {X(1), Constant(1)}, {}}, Y(-1)}, {}}}, {Constant(0)}}},
     " 2（3（χ＋1）－ｙ）＝0"},
    {"zero terms left out", {{{X(3), Y(0), Constant(0)}, {Constant(5), Bracket{0, {X(1)}, {}}}}}, " 3χ＝5"},
    {"an empty side", {{{X(-2)}, {}}}, " －2χ＝0"},
};

class ProblemEquationTest : public ::testing::TestWithParam<Written> {};

// Matching the text is not enough: the text, read back, must give the same equations as the model,
// so a writer change that keeps the look but shifts the meaning still fails.
TEST_P(ProblemEquationTest, IsWrittenAndReadBackToItsMeaning)
{
    const Written& c = GetParam();
    const std::string text = FormatProblemEquation(c.relation);
    EXPECT_EQ(text, c.text);
    const std::optional<drill_test::RelationReading> read = drill_test::ReadProblemEquation(text);
    ASSERT_TRUE(read.has_value()) << text;
    // The reader gives one form per adjacent pair of sides, left minus right, so a three-sided
    // relation yields two.
    EXPECT_EQ(read->equations, Equations(c.relation)) << text;
}

INSTANTIATE_TEST_SUITE_P(EachConstruct, ProblemEquationTest, ::testing::ValuesIn(kProblemEquations));

// The terms of each side, for a relation of two sides of terms alone.
std::optional<std::array<std::vector<Term>, 2>> TermsAlone(const Relation& relation)
{
    // Nothing for a relation of other than two sides, or for any Bracket or Product addend, so
    // only cases made of plain terms go through the term-vector overloads.
    if (relation.sides.size() != 2) {
        return std::nullopt;
    }
    std::array<std::vector<Term>, 2> terms;
    for (std::size_t side = 0; side < 2; ++side) {
        for (const Addend& addend : relation.sides[side]) {
            const auto* term = std::get_if<Term>(&addend);
            if (term == nullptr) {
                return std::nullopt;
            }
            terms.at(side).push_back(*term);
        }
    }
    return terms;
}

// Terms held in place, as a SmallRelation holds them, are written as the
// Relation of those terms is: every such construct of the table above.
TEST(LinearNotationTest, WritesTermsHeldInPlaceAsTheirRelation)
{
    int written = 0;
    for (const Written& c : kProblemEquations) {
        const auto terms = TermsAlone(c.relation);
        if (!terms) {
            continue;
        }
        const auto& [left, right] = *terms;
        // FormatRelation leaves out the leading space that FormatProblemEquation adds, hence
        // substr(1) for the second check.
        EXPECT_EQ(FormatProblemEquation(left, right), c.text) << c.what;
        EXPECT_EQ(FormatRelation(left, right), c.text.substr(1)) << c.what;
        ++written;
    }
    // The floor keeps the loop from passing with no case checked if table cases stop being plain
    // terms.
    EXPECT_GE(written, 8) << "the table has fewer relations of terms alone than it had";
}

TEST(LinearNotationTest, WritesUnknownCoefficientsBeforeTheirUnknown)
{
    // Term's third field puts a letter before the unknown; read with χ＝3 and ｙ＝－1 known, aχ
    // becomes 3a and －2bｙ becomes 2b, forms in a and b alone.
    const Relation relation{
        {{Term{1, Unknown::X, Unknown::A, {}}, Term{-2, Unknown::Y, Unknown::B, {}}}, {Constant(7)}}};
    const std::string text = FormatProblemEquation(relation);
    EXPECT_EQ(text, " aχ－2bｙ＝7");
    const KnownValues solution{{Unknown::X, 3}, {Unknown::Y, -1}};
    const auto read = drill_test::ReadProblemEquation(text, solution);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->equations, Equations(relation, solution));
}

// The answers, fractions among them.
TEST(LinearNotationTest, WritesAnswersAndReadsThemBack)
{
    // Rational values cover both fractions and whole numbers; ｚ checks that the third unknown
    // writes too.
    struct Case {
        Unknown unknown;
        Rational value;
        const char* text;
    };
    const Case cases[] = {
        {Unknown::X, Rational(3, 2), "χ＝3/2"},
        {Unknown::Y, Rational(-1, 3), "ｙ＝－1/3"},
        {Unknown::X, 0, "χ＝0"},
        {Unknown::Y, -7, "ｙ＝－7"},
        {Unknown::Z, 12, "ｚ＝12"},
    };
    for (const Case& c : cases) {
        const std::string text = FormatRelation(Answer(c.unknown, c.value));
        EXPECT_EQ(text, c.text);
        // The reader must recover both the unknown and the value, compared as one AnswerReading.
        EXPECT_EQ(drill_test::ReadAnswer(text), (drill_test::AnswerReading{c.unknown, c.value})) << text;
    }
}

// The equations of today's worked solutions (worked_solution.h), and the
// products of a value put in that later workings write.
const Written kWorkingEquations[] = {
    {"multiplied", StandardForm(4, 6, -10), "4χ＋6ｙ＝－10"},
    {"a negative value put in", {{{Product{2, -3, {}, {}}, Y(3)}, {Constant(-5)}}}, "2×（－3）＋3ｙ＝－5"},
    {"a positive value put in", {{{Product{2, 2, {}, {}}, Y(3)}, {Constant(-5)}}}, "2×2＋3ｙ＝－5"},
    {"a slope form put in", {{{X(3), Bracket{2, {X(-1), Constant(3)}, {}}}, {Constant(4)}}}, "3χ＋2（－χ＋3）＝4"},
    {"a slope form put in, negated",
     {{{X(4), Bracket{-1, {X(1), Constant(2)}, {}}}, {Constant(-5)}}},
     "4χ－（χ＋2）＝－5"},
    {"a value put into －χ", {{{Y(1)}, {Product{-1, -2, {}, {}}, Constant(3)}}}, "ｙ＝－（－2）＋3"},
    {"a value put into χ", {{{Y(1)}, {Product{1, -1, {}, {}}, Constant(2)}}}, "ｙ＝（－1）＋2"},
    {"a negative coefficient", {{{Y(1)}, {Product{-3, -2, {}, {}}, Constant(-3)}}}, "ｙ＝－3×（－2）－3"},
    {"a constant moved across", {{{Y(3)}, {Constant(-5), Constant(-4)}}}, "3ｙ＝－5－4"},
    {"0 put in", {{{Product{2, 0, {}, {}}, Y(3)}, {Constant(9)}}}, "2×0＋3ｙ＝9"},
    {"0 put into χ", {{{Product{1, 0, {}, {}}, Y(3)}, {Constant(9)}}}, "0＋3ｙ＝9"},
    {"0 put into －χ", {{{Product{-1, 0, {}, {}}, Y(2)}, {Constant(4)}}}, "－0＋2ｙ＝4"},
    {"0 put into ｙ", {{{X(2), Product{-1, 0, {}, {}}}, {Constant(6)}}}, "2χ－0＝6"},
    {"eliminated", {{{X(14)}, {Constant(0)}}}, "14χ＝0"},
    {"a fraction put in", {{{Product{3, Rational(3, 2), {}, kFraction}, Y(1)}, {Constant(5)}}}, "3×3/2＋ｙ＝5"},
    {"a decimal times a value",
     {{{Product{Rational(3, 10), -2, NumberForm::Decimal(1), {}}, Y(Rational(1, 5), NumberForm::Decimal(1))},
       {Constant(Rational(13, 10), NumberForm::Decimal(1))}}},
     "0.3×（－2）＋0.2ｙ＝1.3"},
};

// Working lines carry no leading space; a Product writes multiplier, ×, then the value, bracketing
// a negative value, and a multiplier of 1 or -1 shrinks to the value alone or a bare minus, as in
// "ｙ＝－（－2）＋3".
class WorkingEquationTest : public ::testing::TestWithParam<Written> {};

TEST_P(WorkingEquationTest, IsWrittenAndReadBackToItsMeaning)
{
    const Written& c = GetParam();
    const std::string text = FormatRelation(c.relation);
    EXPECT_EQ(text, c.text);
    // The put-in label makes this a working line, whose reading allows zeros beside other addends
    // such as "－0＋2ｙ"; the label is read but does not change how the equation is read.
    const std::optional<drill_test::WorkedLine> read = drill_test::ReadWorkedLine("χ＝1を①に代入　" + text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(read->relation.equations, Equations(c.relation)) << text;
}

INSTANTIATE_TEST_SUITE_P(EachForm, WorkingEquationTest, ::testing::ValuesIn(kWorkingEquations));

TEST(LinearNotationTest, RefusesNumbersItsFormCannotWrite)
{
    // Each side holds a number its NumberForm cannot show exactly, or a Product, and each entry's
    // comment says which.
    const Side unwritable[] = {
        {X(Rational(1, 2))},                                 // a fraction as an integer
        {Constant(Rational(1, 3), NumberForm::Decimal(3))},  // a third as a decimal
        {Constant(Rational(1, 2), NumberForm::Decimal(2))},  // 0.50
        {Constant(2, NumberForm::Decimal(0))},               // a decimal without places
        {Bracket{Rational(1, 2), {X(1)}, {}}},               // a bracket's fraction as an integer
        {Product{2, Rational(1, 2), {}, {}}},                // a value put in
    };
    for (const Side& side : unwritable) {
        // FormatSide is called on the bare side, so the refusal comes from the side writer itself,
        // with no relation around it.
        EXPECT_THROW(FormatSide(side), std::invalid_argument);
    }
}

}  // namespace
}  // namespace drill
