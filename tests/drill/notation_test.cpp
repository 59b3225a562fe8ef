// The texts of equations and answers in the drill sheet's notation.
#include "drill/notation.h"

#include <gtest/gtest.h>

#include <string>

namespace drill {
namespace {

struct NotationCase {
    const char* call;  // what was formatted, for the failure message
    std::string text;
    // The strings are compared byte for byte, so an ASCII sign or a missing leading space fails
    // the case.
    std::string expected;
};

TEST(NotationTest, WritesEachTermByItsSignAndMagnitude)
{
    // The cases cover ±1 coefficients written as a bare letter, negative terms with the fullwidth
    // minus, zero constants and two-digit values at the edges of the drawn range. They also cover
    // answers, which carry no leading space.
    const NotationCase cases[] = {
        {"standard(3, -2, 5)", FormatStandardEquation(3, -2, 5), " 3χ－2ｙ＝5"},
        {"standard(1, 1, 7)", FormatStandardEquation(1, 1, 7), " χ＋ｙ＝7"},
        {"standard(-1, 4, -9)", FormatStandardEquation(-1, 4, -9), " －χ＋4ｙ＝－9"},
        {"standard(-12, -1, 0)", FormatStandardEquation(-12, -1, 0), " －12χ－ｙ＝0"},
        {"standard(25, 24, -50)", FormatStandardEquation(25, 24, -50), " 25χ＋24ｙ＝－50"},
        {"standard(-10, 10, 10)", FormatStandardEquation(-10, 10, 10), " －10χ＋10ｙ＝10"},
        {"slope(-3, 7)", FormatSlopeEquation(-3, 7), " ｙ＝－3χ＋7"},
        {"slope(2, 1)", FormatSlopeEquation(2, 1), " ｙ＝2χ＋1"},
        {"slope(1, -5)", FormatSlopeEquation(1, -5), " ｙ＝χ－5"},
        {"slope(-1, -1)", FormatSlopeEquation(-1, -1), " ｙ＝－χ－1"},
        {"slope(24, -50)", FormatSlopeEquation(24, -50), " ｙ＝24χ－50"},
        {"answerX(0)", FormatAnswerX(0), "χ＝0"},
        {"answerX(-4)", FormatAnswerX(-4), "χ＝－4"},
        {"answerX(24)", FormatAnswerX(24), "χ＝24"},
        {"answerY(13)", FormatAnswerY(13), "ｙ＝13"},
        {"answerY(-25)", FormatAnswerY(-25), "ｙ＝－25"},
        {"answerY(0)", FormatAnswerY(0), "ｙ＝0"},
    };
    // EXPECT_EQ rather than ASSERT_EQ, so every mismatching case is reported in one run, each
    // tagged with its call.
    for (const NotationCase& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.call;
    }
}

}  // namespace
}  // namespace drill
