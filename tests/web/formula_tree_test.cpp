// The trees the sheet page sets in MathML: a fraction stands stacked only
// where the notation writes a "/", and a bracket grows tall only around one.
#include "document_json.h"

#include "drill/expression.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using drill::Bracket;
using drill::Constant;
using drill::NumberForm;
using drill::Product;
using drill::Rational;
using drill::Relation;
using drill::Times;
using drill::Unknown;

// Writes a box through the same web::Json and JsonText as the engine's answers, so each tree is
// compared as compact JSON text: runs of text are strings, "row" holds a sequence, "frac" a
// numerator and denominator, and "br" a bracketed part.
std::string TreeOf(const sheet::FormulaBox& box)
{
    return web::JsonText(web::Json(box));
}

TEST(FormulaTree, StacksFractionsAndBracketsThemAsTheNotationWritesThem)
{
    struct Case {
        const char* what;
        Relation relation;
        std::string tree;
    };
    // Only a term written with NumberForm::Fraction() stacks: the integers of the first case, and
    // the Decimal(1) of the last, which writes 3/10 as 0.3, stay one string. A negative bracketed
    // factor such as －3/4 puts its sign before the fraction and keeps the 3 with the bracket in
    // the numerator.
    const Case cases[] = {
        {"no fraction: one run of text", drill::StandardForm(2, 3, -5), R"({"row":["2χ＋3ｙ＝－5"]})"},
        {"χ/2＋ｙ/3＝1",
         Relation{{{Times(Rational(1, 2), Unknown::X, NumberForm::Fraction()),
                    Times(Rational(1, 3), Unknown::Y, NumberForm::Fraction())},
                   {Constant(1)}}},
         R"({"row":[{"frac":["χ","2"]},"＋",{"frac":["ｙ","3"]},"＝1"]})"},
        {"－3（ｙ－1）/4＝2: the factor stays over the bar",
         Relation{
             {{Bracket{Rational(-3, 4), {Times(1, Unknown::Y), Constant(-1)}, NumberForm::Fraction()}}, {Constant(2)}}},
         R"({"row":["－",{"frac":[{"row":["3（ｙ－1）"]},"4"]},"＝2"]})"},
        {"（χ＋1）/3＝ｙ: the bar groups the numerator",
         Relation{{{Bracket{Rational(1, 3), {Times(1, Unknown::X), Constant(1)}, NumberForm::Fraction()}},
                   {Times(1, Unknown::Y)}}},
         R"({"row":[{"frac":[{"row":["χ＋1"]},"3"]},"＝ｙ"]})"},
        {"2×（－1/2）＝－1: a tall bracket around a fraction",
         Relation{{{Product{2, Rational(-1, 2), NumberForm::Integer(), NumberForm::Fraction()}}, {Constant(-1)}}},
         R"({"row":["2×",{"br":{"row":["－",{"frac":["1","2"]}]}},"＝－1"]})"},
        {"decimals stay text", Relation{{{Times(Rational(3, 10), Unknown::X, NumberForm::Decimal(1))}, {Constant(3)}}},
         R"({"row":["0.3χ＝3"]})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TreeOf(sheet::RelationTree(c.relation)), c.tree) << c.what;
    }
}

TEST(FormulaTree, ListsAndWorkingLinesCarryTheirMarks)
{
    // With its second argument true, a list is bracketed: as the text "（…）" when every value is
    // whole, and as a "br" object once a value such as 3/2 is stacked.
    const std::vector<Relation> values{drill::Answer(Unknown::X, Rational(3, 2)), drill::Answer(Unknown::Y, -1)};
    EXPECT_EQ(TreeOf(sheet::ListTree(values, false)), R"({"row":["χ＝",{"frac":["3","2"]},"，ｙ＝－1"]})");
    EXPECT_EQ(TreeOf(sheet::ListTree({drill::Answer(Unknown::X, 2), drill::Answer(Unknown::Y, 1)}, true)),
              R"({"row":["（χ＝2，ｙ＝1）"]})");
    EXPECT_EQ(TreeOf(sheet::ListTree(values, true)), R"({"br":{"row":["χ＝",{"frac":["3","2"]},"，ｙ＝－1"]}})");
    // Row 1 multiplied by 6 into row 3 is one run of text: the row mark, the operation, a
    // full-width space, the equation and the new row's mark.
    const drill::WorkingLine line{drill::MultiplyRow{1, 6}, drill::StandardForm(3, 2, 6), 3};
    EXPECT_EQ(TreeOf(sheet::WorkingLineTree(line)), R"({"row":["①×6　3χ＋2ｙ＝6……③"]})");
}

}  // namespace
