// The drawn pictures: the window icon fills exactly its target with a
// miniature of the window, and the two red pictures are sharp at any scale.
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <ostream>

namespace {

const QColor kGreen(128, 255, 128);
const QColor kYellow(255, 255, 0);

// A point of the icon on its 32-unit grid, well inside one region.
struct IconSample {
    double x, y;
    QColor colour;
};

const IconSample kIconSamples[] = {
    {27, 5, QColor(204, 0, 0)},  // banner
    {3, 12, kYellow},            // equations panel
    {10, 21, kGreen},            // window body, between panels and buttons
};

// Anti-aliasing may tint a sample at 16 pixels, but never into another colour.
bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 48 && std::abs(a.green() - b.green()) <= 48 &&
           std::abs(a.blue() - b.blue()) <= 48;
}

class IconTest : public ::testing::TestWithParam<int> {};

TEST_P(IconTest, DrawsTheMiniatureFillingItsTargetOnly)
{
    const int side = GetParam();
    QImage image(2 * side, 2 * side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QPoint offset(side / 2, side / 2);
    {
        QPainter painter(&image);
        PaintWindowIcon(painter, QRectF(offset, QSizeF(side, side)));
    }
    for (const IconSample& sample : kIconSamples) {
        const QPoint at = offset +
                          QPoint(static_cast<int>(sample.x * side / 32), static_cast<int>(sample.y * side / 32));
        EXPECT_TRUE(Near(image.pixelColor(at), sample.colour))
            << sample.x << "," << sample.y << ": " << image.pixelColor(at).name().toStdString();
    }
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0) {
                painted |= QRect(x, y, 1, 1);
            }
        }
    }
    const QRect target(offset, QSize(side, side));
    EXPECT_TRUE(target.contains(painted));
    EXPECT_GE(painted.width(), side * 15 / 16);
    EXPECT_GE(painted.height(), side * 15 / 16);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconTest, ::testing::Values(16, 24, 48, 256));

struct PictureRow {
    const char* name;
    QPixmap (*draw)(qreal);
    QSize logicalSize;

    friend std::ostream& operator<<(std::ostream& out, const PictureRow& row) { return out << row.name; }
};

class RedPictureTest : public ::testing::TestWithParam<PictureRow> {};

TEST_P(RedPictureTest, IsRedWithWhiteTextAtEveryRatio)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap pixmap = GetParam().draw(ratio);
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), GetParam().logicalSize);
        EXPECT_EQ(pixmap.size(), GetParam().logicalSize * ratio);
        const QImage image = pixmap.toImage();
        // Red has no green in it; the white text and its anti-aliased edges do.
        int whitish = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                whitish += image.pixelColor(x, y).green() > 128 ? 1 : 0;
            }
        }
        EXPECT_EQ(image.pixelColor(1, image.height() / 2), QColor(204, 0, 0));
        EXPECT_GT(whitish, 100 * ratio * ratio);
    }
}

INSTANTIATE_TEST_SUITE_P(BannerAndCredit, RedPictureTest,
                         ::testing::Values(PictureRow{"Banner", ui::DrawBanner, ui::kBannerSize},
                                           PictureRow{"CreditStrip", ui::DrawCreditStrip, ui::kCreditStripSize}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
