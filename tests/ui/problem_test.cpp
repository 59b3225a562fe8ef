// "加減法" and "代入法" fill the four result labels with one problem of their
// kind, whose answers solve both equations.
#include "form1_fixture.h"

#include <QTest>

#include <optional>
#include <ostream>

namespace {

struct Solution {
    long x, y;
};

// Reads "χ＝-4"-style answers: the variable, "＝", an optional "－", digits.
std::optional<long> ReadAnswer(const QString& text, QChar variable)
{
    if (text.size() < 3 || text[0] != variable || text[1] != u'＝') {
        return std::nullopt;
    }
    QString number = text.mid(2);
    const bool negative = number.startsWith(u'－');
    bool ok = false;
    const long magnitude = (negative ? number.mid(1) : number).toLong(&ok);
    if (!ok || magnitude < 0) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

// Evaluates one side of an equation, a sum of terms like "－3χ", "ｙ", "＋12",
// at `at`; nullopt for anything outside the notation.
std::optional<long> EvaluateSide(const QString& side, Solution at)
{
    long sum = 0;
    qsizetype i = 0;
    while (i < side.size()) {
        long sign = 1;
        if (side[i] == u'＋' || side[i] == u'－') {
            sign = side[i] == u'－' ? -1 : 1;
            ++i;
        } else if (i != 0) {
            return std::nullopt;
        }
        const qsizetype digitsStart = i;
        while (i < side.size() && side[i] >= u'0' && side[i] <= u'9') {
            ++i;
        }
        const long factor = i > digitsStart ? side.mid(digitsStart, i - digitsStart).toLong() : 1;
        long value = 1;
        if (i < side.size() && (side[i] == u'χ' || side[i] == u'ｙ')) {
            value = side[i] == u'χ' ? at.x : at.y;
            ++i;
        } else if (i == digitsStart) {
            return std::nullopt;  // a sign with neither number nor variable
        }
        sum += sign * factor * value;
    }
    return side.isEmpty() ? std::nullopt : std::optional<long>(sum);
}

// True when `equation` is " left＝right" and holds at `at`.
bool Holds(const QString& equation, Solution at)
{
    if (!equation.startsWith(u' ') || equation.count(u' ') != 1 || equation.count(u'＝') != 1) {
        return false;
    }
    const QStringList sides = equation.mid(1).split(u'＝');
    const auto left = EvaluateSide(sides[0], at);
    const auto right = EvaluateSide(sides[1], at);
    return left && right && *left == *right;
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
        const auto x = ReadAnswer(Child<QLabel>("Label4").text(), u'χ');
        const auto y = ReadAnswer(Child<QLabel>("Label5").text(), u'ｙ');
        ASSERT_TRUE(x && y) << Child<QLabel>("Label4").text().toStdString() << " "
                            << Child<QLabel>("Label5").text().toStdString();
        for (const QString& equation : {equation1, equation2}) {
            EXPECT_TRUE(Holds(equation, {*x, *y})) << equation.toStdString() << " at " << *x << "," << *y;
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
