/*
 * Before each test the form is shown and the fixture waits until it is exposed, so clicks and
 * grabs reach a drawn window.
 */
#include "form1_fixture.h"

#include <QTest>

#include <cmath>

void Form1Fixture::SetUp()
{
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
}

void Form1Fixture::Click(const char* button)
{
    QTest::mouseClick(&Child<QPushButton>(button), Qt::LeftButton);
}

QImage Form1Fixture::Grab()
{
    return form_.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect ToPixels(TwipRect twips)
{
    // Rounds half away from zero: Image2's top of 40 twips, 2.67 pixels, becomes 3.
    const auto pixels = [](int t) { return static_cast<int>(std::lround(t / 15.0)); };
    return {pixels(twips.left), pixels(twips.top), pixels(twips.width), pixels(twips.height)};
}
