// The formula's layout with a made-up face whose widths are known: runs
// follow one another, a fraction's numerator and denominator stand centred
// over and under a bar on the axis, brackets stretch only around what is
// taller than a line, and the origin moves everything alike.
#include "sheet/formula_layout.h"

#include "drill/kinds.h"
#include "drill/linear_notation.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace sheet {
namespace {

// Every character one em wide, but ASCII half an em, as the gothic faces
// set them; an em of 10 units.
class GridMeasure final : public TextMeasure {
public:
    [[nodiscard]] double Advance(std::string_view utf8) const override
    {
        double width = 0;
        for (const char byte : utf8) {
            const auto c = static_cast<unsigned char>(byte);
            width += c < 0x80 ? 5 : (c & 0xC0U) == 0xC0U ? 10 : 0;
        }
        return width;
    }
    [[nodiscard]] double Em() const override { return 10; }
};

FormulaBox Text(std::string text)
{
    return {FormulaBox::Kind::Text, std::move(text), {}};
}

FormulaBox Fraction(FormulaBox numerator, FormulaBox denominator)
{
    return {FormulaBox::Kind::Fraction, {}, {std::move(numerator), std::move(denominator)}};
}

FormulaBox Bracket(FormulaBox inside)
{
    return {FormulaBox::Kind::Bracket, {}, {std::move(inside)}};
}

std::vector<PlacedRun> Runs(const FormulaLayout& layout)
{
    std::vector<PlacedRun> runs;
    for (const Placed& placed : layout.placed) {
        if (const auto* run = std::get_if<PlacedRun>(&placed)) {
            runs.push_back(*run);
        }
    }
    return runs;
}

TEST(FormulaLayoutTest, RunsFollowOneAnotherOnTheBaseline)
{
    const GridMeasure measure;
    const FormulaLayout layout = LayOutFormula(FormulaBox{FormulaBox::Kind::Row, {}, {Text("2χ"), Text("＋3ｙ＝5")}},
                                               measure);
    const std::vector<PlacedRun> runs = Runs(layout);
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[0].x, 0);
    EXPECT_EQ(runs[1].x, 15);  // "2" half an em, "χ" one
    EXPECT_EQ(runs[1].baseline, 0);
    EXPECT_EQ(layout.width, 15 + 40);              // ＋, ｙ and ＝ an em each, 3 and 5 half
    EXPECT_EQ(layout.placed.size(), runs.size());  // no bar, no bracket
}

TEST(FormulaLayoutTest, AFractionStandsCentredAboutItsBarOnTheAxis)
{
    const GridMeasure measure;
    const FormulaLayout layout = LayOutFormula(Fraction(Text("χ"), Text("12")), measure);
    const std::vector<PlacedRun> runs = Runs(layout);
    ASSERT_EQ(runs.size(), 2U);
    ASSERT_EQ(layout.placed.size(), 3U);
    const auto& bar = std::get<PlacedBar>(layout.placed.back());
    const double axis = -(kTextAscent - kTextDescent) / 2 * measure.Em();
    EXPECT_DOUBLE_EQ(bar.y, axis);
    // Both ten units wide: the bar reaches beyond them, and they stand in its middle.
    EXPECT_GT(layout.width, 10);
    EXPECT_DOUBLE_EQ(runs[0].x, (layout.width - 10) / 2);
    EXPECT_DOUBLE_EQ(runs[1].x, (layout.width - 10) / 2);
    EXPECT_DOUBLE_EQ(bar.x1 + bar.x2, layout.width);
    EXPECT_LT(runs[0].baseline + kTextDescent * measure.Em(), bar.y - bar.thickness / 2);
    EXPECT_GT(runs[1].baseline - kTextAscent * measure.Em(), bar.y + bar.thickness / 2);
    EXPECT_GT(FormulaAscent(Fraction(Text("χ"), Text("12"))), kTextAscent);
    EXPECT_GT(FormulaDescent(Fraction(Text("χ"), Text("12"))), kTextDescent);
}

TEST(FormulaLayoutTest, BracketsStretchAroundAFractionMoreThanAroundALine)
{
    const GridMeasure measure;
    const auto stretchOf = [&](const FormulaBox& inside) {
        const std::vector<PlacedRun> runs = Runs(LayOutFormula(Bracket(inside), measure));
        EXPECT_EQ(runs.front().text, "（");
        EXPECT_EQ(runs[1].text, "）");
        EXPECT_EQ(runs[1].stretch, runs.front().stretch);
        return runs.front().stretch;
    };
    EXPECT_GT(stretchOf(Fraction(Text("χ"), Text("2"))), stretchOf(Text("χ＋1")) * 1.5);
}

// Every problem of every kind: placed at an origin, each piece moves by it.
TEST(FormulaLayoutTest, TheOriginMovesEveryPieceAlike)
{
    const GridMeasure measure;
    drill::RandomSource source = drill::RandomSource::WithSeed(3);
    for (const drill::Kind* kind : drill::Kinds()) {
        for (const drill::Relation& row : kind->draw({drill::Level::Advanced}, source).rows) {
            const FormulaBox tree = RelationTree(row);
            const FormulaLayout here = LayOutFormula(tree, measure);
            const FormulaLayout there = LayOutFormula(tree, measure, 100, 50);
            ASSERT_EQ(here.placed.size(), there.placed.size());
            EXPECT_DOUBLE_EQ(here.width, FormulaWidth(tree, measure));
            for (std::size_t i = 0; i < here.placed.size(); ++i) {
                if (const auto* run = std::get_if<PlacedRun>(&here.placed[i])) {
                    const auto& moved = std::get<PlacedRun>(there.placed[i]);
                    EXPECT_DOUBLE_EQ(moved.x, run->x + 100);
                    EXPECT_DOUBLE_EQ(moved.baseline, run->baseline + 50);
                    EXPECT_EQ(moved.text, run->text);
                } else {
                    EXPECT_DOUBLE_EQ(std::get<PlacedBar>(there.placed[i]).y,
                                     std::get<PlacedBar>(here.placed[i]).y + 50);
                }
            }
        }
    }
}

}  // namespace
}  // namespace sheet
