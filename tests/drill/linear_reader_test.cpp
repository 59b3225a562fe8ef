// The tests' reader of the linear notation: what it reads each construct as,
// exactly, and what it refuses. Every property test leans on it, so it must
// refuse what the grammar forbids or those tests would prove nothing.
#include "linear_form_json.h"
#include "linear_reader.h"

#include "forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace drill_test {
namespace {

using drill::KnownValues;
using drill::LinearForm;
using drill::Rational;
using drill::Unknown;

std::optional<std::vector<LinearForm>> EquationsOf(const std::string& text, const KnownValues& known = {})
{
    const std::optional<RelationReading> relation = ReadProblemEquation(text, known);
    return relation ? std::optional(relation->equations) : std::nullopt;
}

TEST(LinearReaderTest, ReadsEachKindOfProblemEquationExactly)
{
    struct Case {
        const char* text;
        std::vector<LinearForm> equations;
    };
    const Rational half(1, 2);
    const Case cases[] = {
        {" 2χ＋3ｙ＝－5", {Form(2, 3, 5)}},
        {" －χ－ｙ＝－9", {Form(-1, -1, 9)}},
        {" ｙ＝2χ＋1", {Form(-2, 1, -1)}},
        {" χ＝3ｙ－2", {Form(1, -3, 2)}},
        {" 2（χ＋3）－ｙ＝5", {Form(2, -1, 1)}},
        {" －（χ－1）＝ｙ", {Form(-1, -1, 1)}},
        {" 0.3χ＋0.2ｙ＝1.3", {X(Rational(3, 10)) + Y(Rational(1, 5)) - C(Rational(13, 10))}},
        {" 0.25χ－1.5ｙ＝2", {X(Rational(1, 4)) - Y(Rational(3, 2)) - C(2)}},
        {" χ/2＋ｙ/3＝1", {X(half) + Y(Rational(1, 3)) - C(1)}},
        {" 3χ/4－（ｙ－1）/3＝2", {X(Rational(3, 4)) - Y(Rational(1, 3)) + C(Rational(1, 3)) - C(2)}},
        {" （χ＋1）/3＝ｙ", {X(Rational(1, 3)) - Y(1) + C(Rational(1, 3))}},
        {" 3（χ－1）/4＝0", {X(Rational(3, 4)) - C(Rational(3, 4))}},
        {" －χ/2＝3/2", {X(-half) - C(Rational(3, 2))}},
        {" 3χ＋ｙ＝χ－ｙ＝4", {Form(2, 2, 0), Form(1, -1, -4)}},
        {" χ＋ｙ＋ｚ＝6", {X(1) + Y(1) + Z(1) - C(6)}},
        {" 2（3（χ＋1）－ｙ）＝0", {Form(6, -2, 6)}},
        {" 0＝χ", {Form(-1, 0, 0)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EquationsOf(c.text), c.equations) << c.text;
    }
}

// "aχ＋bｙ＝7" is linear in a and b once the solution χ, ｙ is given, and
// not at all without it.
TEST(LinearReaderTest, ReadsUnknownCoefficientsWhereTheSolutionIsKnown)
{
    const KnownValues solution{{Unknown::X, 2}, {Unknown::Y, -1}};
    const LinearForm a = LinearForm::Of(Unknown::A);
    const LinearForm b = LinearForm::Of(Unknown::B);
    EXPECT_EQ(EquationsOf(" aχ＋bｙ＝7", solution), std::vector{Rational(2) * a - b - C(7)});
    EXPECT_EQ(EquationsOf(" bχ－aｙ＝a", solution), std::vector{Rational(2) * b + a - a});
    EXPECT_EQ(EquationsOf(" 2aχ＝b", solution), std::vector{Rational(4) * a - b});
    EXPECT_FALSE(EquationsOf(" aχ＋bｙ＝7").has_value());
    EXPECT_EQ(EquationsOf(" a＋b＝3"), std::vector{LinearForm::Of(Unknown::A) + b - C(3)});
}

TEST(LinearReaderTest, ReadsAnswers)
{
    struct Case {
        const char* text;
        Unknown unknown;
        Rational value;
    };
    const Case cases[] = {
        {"χ＝2", Unknown::X, 2},
        {"ｙ＝－3", Unknown::Y, -3},
        {"χ＝0", Unknown::X, 0},
        {"χ＝3/2", Unknown::X, Rational(3, 2)},
        {"ｙ＝－1/3", Unknown::Y, Rational(-1, 3)},
        {"ｚ＝0.5", Unknown::Z, Rational(1, 2)},
        {"a＝－4", Unknown::A, -4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAnswer(c.text), (AnswerReading{c.unknown, c.value})) << c.text;
    }
    const char* const notAnswers[] = {
        " χ＝2",       // a space
        "χ＝-2",       // ASCII hyphen
        "χ＝02",       // a leading zero
        "χ＝－0",      // a signed zero
        "χ＝2 ",       // a trailing space
        "χ＝6/4",      // not in lowest terms
        "χ＝3/1",      // over 1
        "χ＝2×3",      // a product
        "χ＝（－3）",  // a bracket
        "2χ＝4",       // not the letter alone
        "χ＝ｙ",       // not a number
        "χ＝1＝1",     // three sides
    };
    for (const char* text : notAnswers) {
        EXPECT_FALSE(ReadAnswer(text).has_value()) << text;
    }
}

TEST(LinearReaderTest, RefusesProblemEquationsOutsideTheGrammar)
{
    const char* const notEquations[] = {
        "3χ＋2ｙ＝9",                                      // no leading space
        "  3χ＋2ｙ＝9",                                    // two
        " 3χ ＋2ｙ＝9",                                    // a space inside
        " 3χ＋2ｙ＝9\n",                                   // a line break
        " 3χ＋2ｙ＝9　",                                   // an ideographic space
        " -3χ＋2ｙ＝9",                                    // ASCII hyphen
        " 3x＋2ｙ＝9",                                     // Latin x
        " 3χ＋2y＝9",                                      // halfwidth y
        " 3χ＋2Y＝9",                                      // Latin Y
        " 3χ+2ｙ＝9",                                      // ASCII plus
        " 3χ＋2ｙ=9",                                      // ASCII equals
        " ３χ＋2ｙ＝9",                                    // a fullwidth digit
        " 1χ＋2ｙ＝9",                                     // a written 1
        " 3χ＋0ｙ＝9",                                     // a zero coefficient
        " 03χ＋2ｙ＝9",                                    // a leading zero
        " 3χ＋2ｙ＝－0",                                   // a signed zero
        " 3χ＋2ｙ＝9＋0",                                  // a zero term
        " 3χ2ｙ＝9",                                       // no sign between the terms
        " 3χ＋－2ｙ＝9",                                   // ＋－
        " 3χ－－2ｙ＝9",                                   // －－
        " ＋3χ＝9",                                        // a leading ＋
        " χｙ＝9",                                         // a product of two unknowns
        " 2χ×3ｙ＝6",                                      // the same with ×
        " aχ＝9",                                          // an unknown coefficient with nothing known
        " ab＝9",                                          // two unknown coefficients
        " χa＝9",                                          // the coefficient after its unknown
        " χ/0＝1",                                         // over 0
        " χ/1＝1",                                         // over 1
        " 6χ/8＝1",                                        // not in lowest terms
        " 2（χ＋1）/4＝1",                                 // nor here
        " 0.5χ/2＝1",                                      // a decimal over a divisor
        " χ/2/3＝1",                                       // two divisors
        " χ/ｙ＝1",                                        // a divisor that is no integer
        " 0.30χ＝1",                                       // a decimal's trailing zero
        " 1.0χ＝1",                                        // a decimal of value 1
        " .5χ＝1",                                         // no whole number before the point
        " 00.5χ＝1",                                       // a leading zero before the point
        " 0.5.5χ＝1",                                      // two points
        " 1（χ＋1）＝3",                                   // a 1 before a bracket
        " （＋2）＝2",                                     // a leading ＋ in a bracket
        " （－0）＝0",                                     // a signed zero in a bracket
        " 2（χ＋1＝4",                                     // an open bracket
        " 2χ＋1）＝4",                                     // a closing bracket alone
        " （）＝0",                                        // an empty bracket
        " χ＝",                                            // an empty side
        " ＝3",                                            // and the other
        " χ＝1＝2＝3",                                     // four sides
        " χ",                                              // no ＝
        " 1×3＝χ",                                         // a written multiplier of 1
        " 2×－3＝χ",                                       // a negative value unbracketed
        " 99999999999999999999χ＝1",                       // beyond 64 bits
        " 9223372036854775807χ＋9223372036854775807χ＝1",  // a sum beyond them
    };
    for (const char* text : notEquations) {
        EXPECT_FALSE(ReadProblemEquation(text).has_value()) << text;
    }
    // Bytes that are no UTF-8 of a character of the notation.
    for (const std::string& text : {std::string(" 2\xCF χ＝1"), std::string(" 2\xC0\xB2χ＝1"),
                                    std::string(" 2χ＝1\xED\xA0\x80"), std::string(" 2χ＝1\xF0\x9F\x98\x80")}) {
        EXPECT_FALSE(ReadProblemEquation(text).has_value()) << text;
    }
}

// Lines of today's workings, and the reductions of fractions and decimals
// that later workings write.
TEST(LinearReaderTest, ReadsEachLabelAndEquationOfAWorkedLine)
{
    struct Case {
        const char* text;
        Label label;
        LinearForm equation;
        int names = 0;
    };
    const Case cases[] = {
        {"χ＝－2", NoLabel{}, Form(1, 0, 2)},
        {"①×3　6χ＋9ｙ＝－15", MultiplyLabel{1, 3}, Form(6, 9, 15)},
        {"②×12　－12χ＋24ｙ＝0", MultiplyLabel{2, 12}, Form(-12, 24, 0)},
        {"①×2－②×3　－11χ＝－22", CombineLabel{2, false, 3}, Form(-11, 0, 22)},
        {"①＋②×2　13χ＝13", CombineLabel{1, true, 2}, Form(13, 0, -13)},
        {"①－②　2χ＝8", CombineLabel{1, false, 1}, Form(2, 0, -8)},
        {"χ＝－3を①に代入　2×（－3）＋3ｙ＝－5", PutIntoLabel{{{Unknown::X, -3}}, 1}, Form(0, 3, -1)},
        {"②を①に代入　3χ＋2（－χ＋3）＝4", SubstituteLabel{2, 1}, Form(1, 0, 2)},
        {"①を②に代入　4χ－（χ＋2）＝－5", SubstituteLabel{1, 2}, Form(3, 0, 3)},
        {"χ＝－2を②に代入　ｙ＝－（－2）＋3", PutIntoLabel{{{Unknown::X, -2}}, 2}, Form(0, 1, -5)},
        {"χ＝－1を②に代入　ｙ＝（－1）＋2", PutIntoLabel{{{Unknown::X, -1}}, 2}, Form(0, 1, -1)},
        {"ｙ＝－3×（－2）－3", NoLabel{}, Form(0, 1, -3)},
        {"χ＝0を①に代入　2×0＋3ｙ＝9", PutIntoLabel{{{Unknown::X, 0}}, 1}, Form(0, 3, -9)},
        {"χ＝0を①に代入　0＋3ｙ＝9", PutIntoLabel{{{Unknown::X, 0}}, 1}, Form(0, 3, -9)},
        {"ｙ＝0を①に代入　2χ－0＝6", PutIntoLabel{{{Unknown::Y, 0}}, 1}, Form(2, 0, -6)},
        {"χ＝0を①に代入　－0＋3ｙ＝9", PutIntoLabel{{{Unknown::X, 0}}, 1}, Form(0, 3, -9)},
        {"①×10　3χ＋2ｙ＝13", MultiplyLabel{1, 10}, Form(3, 2, -13)},
        {"①×6　3χ＋2ｙ＝6", MultiplyLabel{1, 6}, Form(3, 2, -6)},
        {"χ＝3/2を①に代入　3×3/2＋ｙ＝5", PutIntoLabel{{{Unknown::X, Rational(3, 2)}}, 1},
         Form(0, 1, -5) + C(Rational(9, 2))},
        {"χ＝2を①に代入　0.3×2＋0.2ｙ＝1.3", PutIntoLabel{{{Unknown::X, 2}}, 1},
         Y(Rational(1, 5)) - C(Rational(7, 10))},
        {"③×2－④　5χ＝5", CombineLabel{2, false, 1, 3, 4}, Form(5, 0, -5)},
        {"④－②×3　ｙ＝1", CombineLabel{1, false, 3, 4, 2}, Form(0, 1, -1)},
        {"①を整理　2χ＋6－ｙ＝5", TidyLabel{1}, Form(2, -1, 1)},
        {"③÷2　χ＋2ｙ＝3……④", DivideLabel{3, 2}, Form(1, 2, -3), 4},
        {"②を移項　2χ－ｙ－χ＝4", MoveLabel{2}, Form(1, -1, -4)},
        {"3χ＋ｙ＝4……①", NoLabel{}, Form(3, 1, -4), 1},
        {"2χ－ｙ＝－1……③", NoLabel{}, Form(2, -1, 1), 3},
        {"ｙ＝2を⑳に代入　χ＝1", PutIntoLabel{{{Unknown::Y, 2}}, 20}, Form(1, 0, -1)},
    };
    for (const Case& c : cases) {
        const std::optional<WorkedLine> line = ReadWorkedLine(c.text);
        ASSERT_TRUE(line.has_value()) << c.text;
        EXPECT_EQ(line->label, c.label) << c.text;
        EXPECT_EQ(line->relation.equations, std::vector{c.equation}) << c.text;
        EXPECT_EQ(line->names, c.names) << c.text;
    }
}

// "χ＝2，ｙ＝1を①に代入　2a＋b＝7": the values put in, in order, here those a
// problem gives, and the letters a and b as the unknowns.
TEST(LinearReaderTest, ReadsValuesPutIntoARow)
{
    const std::optional<WorkedLine> line = ReadWorkedLine("χ＝2，ｙ＝－1/2を②に代入　2a－b/2＝7……④");
    ASSERT_TRUE(line.has_value());
    const auto* label = std::get_if<PutIntoLabel>(&line->label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->row, 2);
    EXPECT_EQ(label->values,
              (std::vector<AnswerReading>{{drill::Unknown::X, 2}, {drill::Unknown::Y, Rational(-1, 2)}}));
    EXPECT_EQ(line->names, 4);
    EXPECT_EQ(line->relation.equations, std::vector{LinearForm::Of(drill::Unknown::A, 2) -
                                                    LinearForm::Of(drill::Unknown::B, Rational(1, 2)) - C(7)});
    for (const char* text : {"χ＝2，χ＝1を①に代入　2a＝7", "χ＝2，を①に代入　2a＝7", "χ＝2を㉑に代入　2a＝7",
                             "2を①に代入　2a＝7", "①に代入　2a＝7"}) {
        EXPECT_FALSE(ReadWorkedLine(text).has_value()) << text;
    }
}

TEST(LinearReaderTest, RefusesWorkedLinesOutsideTheGrammar)
{
    const char* const notLines[] = {
        " 3χ＝6",             // a leading space
        "①×2 4χ＝8",          // an ASCII space after the label
        "①×2　　4χ＝8",       // two U+3000
        "　4χ＝8",            // an empty label
        "①×2",                // a label alone
        "③÷1　χ＝3",          // a division by 1
        "1χ＝2",              // a written 1
        "0χ＋ｙ＝2",          // a written 0
        "1（χ＋1）＝3",       // a 1 before a bracket
        "χ＋－2＝0",          // ＋－
        "χ－－2＝4",          // －－
        "＋χ＝2",             // a leading ＋
        "（＋2）＝2",         // a leading ＋ in a bracket
        "02χ＝4",             // a leading zero
        "2χ×3ｙ＝6",          // a product of two unknowns
        "2（χ＋1＝4",         // an open bracket
        "χ＝2＝2＝2",         // four sides
        "χ＝",                // an empty side
        "χ＝－0",             // a signed zero alone
        "2x＝4",              // Latin x
        "2χ=4",               // ASCII equals
        "2χ＋3y＝4",          // halfwidth y
        "2*3＝6",             // ASCII times
        "1×3＋ｙ＝6",         // a written multiplier of 1
        "2×（－0）＋ｙ＝6",   // a signed zero in brackets
        "①×1　χ＝2",          // a written multiplier of 1 in a label
        "①×3－②×1　χ＝2",     // the same in a combination
        "①×03　χ＝2",         // a leading zero in a label
        "①×3＋①　χ＝2",       // one row twice
        "①を①に代入　χ＝2",   // one row into itself
        "㉑に代入　χ＝2",     // no such row
        "①を整理した　χ＝2",  // more after the label
        "①を移項した　χ＝2",  // the same
        "χ＝2……",             // a mark naming no row
        "χ＝2……③④",           // a mark naming two
        "①に代入した　χ＝2",  // more after the label
        "代入　χ＝2",         // no row
    };
    for (const char* text : notLines) {
        EXPECT_FALSE(ReadWorkedLine(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace drill_test
