// The steps of a worked solution as typed values: what each line of a
// kind's working does, read from the model rather than from its text, and
// the one writer that turns a step into the text heading its line.
#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/working_step.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace drill {
namespace {

const Unknown X = Unknown::X;
const Unknown Y = Unknown::Y;
const Unknown Z = Unknown::Z;
const Unknown A = Unknown::A;
const Unknown B = Unknown::B;

const Kind& KindNamed(const char* name)
{
    const Kind* kind = FindKind(name);
    EXPECT_NE(kind, nullptr) << name;
    return *kind;
}

struct LabelCase {
    WorkingStep step;
    std::string label;
};

void PrintTo(const LabelCase& example, std::ostream* out)
{
    *out << example.label;
}

class StepLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(StepLabelTest, WritesTheStep)
{
    EXPECT_EQ(StepLabel(GetParam().step), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfStep, StepLabelTest,
    ::testing::Values(LabelCase{MultiplyRow{1, 2}, "①×2"},
                      // A multiplier of 1 never stands alone, but is written if asked.
                      LabelCase{MultiplyRow{12, 1}, "⑫×1"}, LabelCase{MultiplyRow{2, 100}, "②×100"},
                      LabelCase{CombineRows{{1, 1}, true, {2, 1}}, "①＋②"},
                      LabelCase{CombineRows{{1, 3}, false, {2, 2}}, "①×3－②×2"},
                      LabelCase{CombineRows{{3, 1}, true, {4, 5}}, "③＋④×5"},
                      LabelCase{CombineRows{{3, 2}, false, {4, 1}}, "③×2－④"},
                      LabelCase{PutValues{{Answer(Y, 3)}, 2}, "ｙ＝3を②に代入"},
                      LabelCase{PutValues{{Answer(X, Rational(-1, 2)), Answer(Z, 4)}, 1}, "χ＝－1/2，ｚ＝4を①に代入"},
                      LabelCase{PutExpression{2, 1}, "②を①に代入"}, LabelCase{PutExpression{1, 3}, "①を③に代入"},
                      LabelCase{DivideRow{4, 2}, "④÷2"}, LabelCase{DivideRow{11, 12}, "⑪÷12"},
                      LabelCase{TidyRow{1}, "①を整理"}, LabelCase{MoveTerms{3}, "③を移項"}, LabelCase{SplitRow{}, ""},
                      LabelCase{PutGiven{{Answer(X, 2), Answer(Y, 1)}, 1}, "χ＝2，ｙ＝1を①に代入"},
                      LabelCase{PutGiven{{Answer(X, -3), Answer(Y, Rational(1, 2))}, 2}, "χ＝－3，ｙ＝1/2を②に代入"},
                      LabelCase{Rewrite{Rewriting::Expand}, ""}, LabelCase{Rewrite{Rewriting::Collect}, ""},
                      LabelCase{Rewrite{Rewriting::MoveAcross}, ""}, LabelCase{Rewrite{Rewriting::Divide}, ""},
                      LabelCase{GiveAnswers{{Answer(X, 2), Answer(Y, -3)}}, "答"}));

// A line as printed: its step's label and a U+3000 only where the step has a
// label, and the mark of the row it names.
TEST(FormatWorkingLine, JoinsTheLabelTheEquationAndTheMark)
{
    EXPECT_EQ(FormatWorkingLine({MultiplyRow{1, 6}, StandardForm(3, 2, 6), 3}), "①×6\u30003χ＋2ｙ＝6……③");
    EXPECT_EQ(FormatWorkingLine({CombineRows{{1, 1}, false, {2, 1}}, StandardForm(1, -1, 2), 0}), "①－②\u3000χ－ｙ＝2");
    EXPECT_EQ(FormatWorkingLine({Rewrite{Rewriting::Divide}, Answer(Y, -3), 0}), "ｙ＝－3");
    EXPECT_EQ(FormatWorkingLine({Rewrite{Rewriting::Collect}, StandardForm(2, -1, -1), 3}), "2χ－ｙ＝－1……③");
    EXPECT_EQ(FormatWorkingLine({GiveAnswers{{Answer(A, Rational(-1, 2)), Answer(B, 4)}}, {}, 0}),
              "答\u3000a＝－1/2，b＝4");
}

// What one line of a working does, and the row it names (0 for none).
struct Step {
    WorkingStep step;
    int names = 0;
};

struct StepsExample {
    const char* name;
    Exercise exercise;
    std::vector<Step> steps;
};

void PrintTo(const StepsExample& example, std::ostream* out)
{
    *out << example.name;
}

class WorkingStepsTest : public ::testing::TestWithParam<StepsExample> {};

TEST_P(WorkingStepsTest, EachLineHoldsWhatItDoes)
{
    const Working working = Work(GetParam().exercise);
    const std::vector<Step>& expected = GetParam().steps;
    std::string printed;
    for (const WorkingLine& line : working) {
        printed += FormatWorkingLine(line) + "\n";
    }
    ASSERT_EQ(working.size(), expected.size()) << printed;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(working[i].step, expected[i].step) << "line " << i + 1 << " of\n" << printed;
        EXPECT_EQ(working[i].names, expected[i].names) << "line " << i + 1 << " of\n" << printed;
    }
}

const Rewrite kExpand{Rewriting::Expand};
const Rewrite kCollect{Rewriting::Collect};
const Rewrite kMoveAcross{Rewriting::MoveAcross};
const Rewrite kDivide{Rewriting::Divide};

// ｙ＝2χ－1 and 3χ＋2ｙ＝12, at χ＝2, ｙ＝3.
Exercise Substituted()
{
    const Relation slope{{{Times(1, Y)}, {Times(2, X), Constant(-1)}}};
    return {&KindNamed("sub"), Method::Substitution, {StandardForm(3, 2, 12), slope}, {X, Y}, {}, {{X, 2}, {Y, 3}}};
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WorkingStepsTest,
    ::testing::Values(
        // 2χ＋ｙ＝2 and 4χ－ｙ＝7: added as they are, then χ put into ①; the
        // last line divides by nothing, so it is the sum worked out.
        StepsExample{"add, no multiplier",
                     {&KindNamed("fraction-answers"),
                      Method::AddSubtract,
                      {StandardForm(2, 1, 2), StandardForm(4, -1, 7)},
                      {X, Y},
                      {},
                      {{X, Rational(3, 2)}, {Y, -1}}},
                     {{CombineRows{{1, 1}, true, {2, 1}}},
                      {kDivide},
                      {PutValues{{Answer(X, Rational(3, 2))}, 1}},
                      {kCollect},
                      {kMoveAcross},
                      {kCollect}}},
        // 2χ＋3ｙ＝－5 and 5χ＋2ｙ＝4: ｙ's 6 is the smaller common multiple,
        // ①×2 and ②×3, with the same signs subtracted.
        StepsExample{"add, both rows multiplied",
                     {&KindNamed("add"),
                      Method::AddSubtract,
                      {StandardForm(2, 3, -5), StandardForm(5, 2, 4)},
                      {X, Y},
                      {},
                      {{X, 2}, {Y, -3}}},
                     {{MultiplyRow{1, 2}},
                      {MultiplyRow{2, 3}},
                      {CombineRows{{1, 2}, false, {2, 3}}},
                      {kDivide},
                      {PutValues{{Answer(X, 2)}, 1}},
                      {kCollect},
                      {kMoveAcross},
                      {kCollect},
                      {kDivide}}},
        StepsExample{"sub",
                     Substituted(),
                     {{PutExpression{2, 1}},
                      {kExpand},
                      {kMoveAcross},
                      {kCollect},
                      {kDivide},
                      {PutValues{{Answer(X, 2)}, 2}},
                      {kCollect},
                      {kCollect}}},
        // 2（χ＋3）－ｙ＝5 tidied into ③, then ③ and ② (χ＋ｙ＝4); －ｙ＝－3
        // divided by －1 at the end.
        StepsExample{
            "brackets",
            {&KindNamed("brackets"),
             Method::AddSubtract,
             {{{{Bracket{2, {Times(1, X), Constant(3)}, {}}, Times(-1, Y)}, {Constant(5)}}}, StandardForm(1, 1, 4)},
             {X, Y},
             {},
             {{X, 1}, {Y, 3}}},
            {{TidyRow{1}},
             {kMoveAcross},
             {kCollect, 3},
             {CombineRows{{3, 1}, true, {2, 1}}},
             {kDivide},
             {PutValues{{Answer(X, 1)}, 3}},
             {kCollect},
             {kMoveAcross},
             {kCollect},
             {kDivide}}},
        // 2χ－ｙ＝χ＋4 moved into 2χ－ｙ－χ＝4, collected into ③ (χ－ｙ＝4),
        // then ③ and ② (χ＋ｙ＝8); putting χ＝6 into ③ leaves nothing to
        // collect.
        StepsExample{"both-sides",
                     {&KindNamed("both-sides"),
                      Method::AddSubtract,
                      {{{{Times(2, X), Times(-1, Y)}, {Times(1, X), Constant(4)}}}, StandardForm(1, 1, 8)},
                      {X, Y},
                      {},
                      {{X, 6}, {Y, 2}}},
                     {{MoveTerms{1}},
                      {kCollect, 3},
                      {CombineRows{{3, 1}, true, {2, 1}}},
                      {kDivide},
                      {PutValues{{Answer(X, 6)}, 3}},
                      {kMoveAcross},
                      {kCollect},
                      {kDivide}}},
        StepsExample{"three-sides",
                     {&KindNamed("three-sides"),
                      Method::AddSubtract,
                      {Relation{{{Times(3, X), Times(1, Y)}, {Times(1, X), Times(-1, Y)}, {Constant(4)}}}},
                      {X, Y},
                      {},
                      {{X, 2}, {Y, -2}}},
                     {{SplitRow{}, 1},
                      {SplitRow{}, 2},
                      {CombineRows{{1, 1}, true, {2, 1}}},
                      {kDivide},
                      {PutValues{{Answer(X, 2)}, 1}},
                      {kCollect},
                      {kMoveAcross},
                      {kCollect}}},
        StepsExample{"find-coefficients",
                     {&KindNamed("find-coefficients"),
                      Method::AddSubtract,
                      {Relation{{{Term{1, X, A, {}}, Term{1, Y, B, {}}}, {Constant(7)}}},
                       Relation{{{Term{1, X, B, {}}, Term{-1, Y, A, {}}}, {Constant(4)}}}},
                      {A, B},
                      {{X, 2}, {Y, 1}},
                      {{A, 2}, {B, 3}}},
                     {{PutGiven{{Answer(X, 2), Answer(Y, 1)}, 1}, 3},
                      {PutGiven{{Answer(X, 2), Answer(Y, 1)}, 2}, 4},
                      {MultiplyRow{3, 2}},
                      {CombineRows{{3, 2}, false, {4, 1}}},
                      {kDivide},
                      {PutValues{{Answer(A, 2)}, 3}},
                      {kCollect},
                      {kMoveAcross},
                      {kCollect}}}));

// The answer line is a step of its own: every value asked for, in order,
// held as values and written after 「答」.
TEST(AnswerLine, HoldsEachValueAskedForAsAStep)
{
    const WorkingLine line = AnswerLine(Substituted());
    EXPECT_EQ(line.step, WorkingStep(GiveAnswers{{Answer(X, 2), Answer(Y, 3)}}));
    EXPECT_EQ(line.names, 0);
    EXPECT_EQ(FormatWorkingLine(line), "答\u3000χ＝2，ｙ＝3");
}

}  // namespace
}  // namespace drill
