// "加減法" and "代入法" fill the four result labels with one problem of their
// kind, whose answers solve both equations.
#include "form1_fixture.h"
#include "linear_form_json.h"
#include "linear_reader.h"

#include <QTest>

#include <optional>
#include <ostream>

namespace {

struct Solution {
    drill::Rational x, y;
};

// The label's text read strictly as an answer for `unknown`.
std::optional<drill::Rational> ReadAnswer(const QString& text, drill::Unknown unknown)
{
    const auto answer = drill_test::ReadAnswer(text.toStdString());
    return answer && answer->unknown == unknown ? std::optional(answer->value) : std::nullopt;
}

// True when `equation` is a problem's equation in the notation, " left＝right",
// and holds at `at`.
bool Holds(const QString& equation, Solution at)
{
    const auto relation = drill_test::ReadProblemEquation(equation.toStdString());
    if (!relation) {
        return false;
    }
    for (const drill::LinearForm& form : relation->equations) {
        if (form.Coefficient(drill::Unknown::X) * at.x + form.Coefficient(drill::Unknown::Y) * at.y +
                form.ConstantTerm() !=
            0) {
            return false;
        }
    }
    return true;
}

struct MethodRow {
    const char* button;
    int slopeEquations;  // how many equations are solved for ｙ (" ｙ＝…")
    const char* method;

    friend std::ostream& operator<<(std::ostream& out, const MethodRow& row) { return out << row.method; }
};

class ProblemTest : public Form1Fixture, public ::testing::WithParamInterface<MethodRow> {};

TEST_P(ProblemTest, ClicksFillTheLabelsWithASolvedProblemOfTheirKind)
{
    const MethodRow& row = GetParam();
    QStringList previous;
    for (int click = 0; click < 40; ++click) {
        Click(row.button);
        const QString equation1 = Child<QLabel>("Label2").text();
        const QString equation2 = Child<QLabel>("Label3").text();
        const auto x = ReadAnswer(Child<QLabel>("Label4").text(), drill::Unknown::X);
        const auto y = ReadAnswer(Child<QLabel>("Label5").text(), drill::Unknown::Y);
        ASSERT_TRUE(x && y) << Child<QLabel>("Label4").text().toStdString() << " "
                            << Child<QLabel>("Label5").text().toStdString();
        for (const QString& equation : {equation1, equation2}) {
            EXPECT_TRUE(Holds(equation, {*x, *y})) << equation.toStdString() << " at " << ::testing::PrintToString(*x)
                                                   << "," << ::testing::PrintToString(*y);
        }
        const int slopeEquations = (equation1.startsWith(u" ｙ＝") ? 1 : 0) + (equation2.startsWith(u" ｙ＝") ? 1 : 0);
        EXPECT_EQ(slopeEquations, row.slopeEquations) << equation1.toStdString() << " / " << equation2.toStdString();
        // Every click makes a new problem: two draws give the same equations
        // and answers far too rarely for a repeat to be chance.
        const QStringList shown{equation1, equation2, Child<QLabel>("Label4").text(), Child<QLabel>("Label5").text()};
        EXPECT_NE(shown, previous) << "click " << click + 1 << " left " << shown.join(u'/').toStdString();
        previous = shown;
    }
}

INSTANTIATE_TEST_SUITE_P(BothMethods, ProblemTest,
                         ::testing::Values(MethodRow{"Command1", 0, "AddSubtract"},
                                           MethodRow{"Command2", 1, "Substitution"}),
                         [](const auto& row) { return std::string(row.param.method); });

using StartTest = Form1Fixture;

TEST_F(StartTest, ResultLabelsAreEmptyUntilTheFirstProblem)
{
    for (const char* label : {"Label2", "Label3", "Label4", "Label5"}) {
        EXPECT_EQ(Child<QLabel>(label).text(), QString()) << label;
    }
}

// Two windows opened at different moments draw different problems: the
// source is seeded from the clock when the window loads.
TEST_F(StartTest, EachWindowSeedsItsOwnSourceFromTheClock)
{
    Form1 other;
    QStringList mine;
    QStringList theirs;
    for (int click = 0; click < 3; ++click) {
        Click("Command1");
        QTest::mouseClick(other.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        mine << Child<QLabel>("Label2").text();
        theirs << other.findChild<QLabel*>(QStringLiteral("Label2"))->text();
    }
    EXPECT_NE(mine, theirs);
}

}  // namespace
