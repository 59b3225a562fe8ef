// Renders a program's icon for the desktop's hicolor theme from the same
// drawing its window uses as its own icon, so the menu entry and the title bar
// show one picture. Runs at build time (on the offscreen platform):
//
//   render_icons drill|sheet <theme dir> <name> <size>...
//
// draws the drill window's icon or the worksheet program's, and writes
// <theme dir>/<size>x<size>/apps/<name>.png for every size and
// <theme dir>/scalable/apps/<name>.svg.

#include "sheet_app/icon.h"
#include "ui/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The vector icon is drawn in this many units a side; the theme scales it.
constexpr int kSvgSide = 256;
// The CSS pixel, so that the SVG's nominal size is kSvgSide pixels.
constexpr int kSvgDotsPerInch = 96;

using PaintIcon = void (*)(QPainter&, const QRectF&);

QString AppsDir(const QString& themeDir, const QString& sizeDir)
{
    return themeDir + QLatin1Char('/') + sizeDir + QStringLiteral("/apps");
}

bool RenderPng(PaintIcon paint, const QString& themeDir, const QString& name, int side)
{
    const QString dir = AppsDir(themeDir, QStringLiteral("%1x%1").arg(side));
    if (!QDir().mkpath(dir)) return false;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paint(painter, QRectF(0, 0, side, side));
    }
    return image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool RenderSvg(PaintIcon paint, const QString& themeDir, const QString& name)
{
    const QString dir = AppsDir(themeDir, QStringLiteral("scalable"));
    if (!QDir().mkpath(dir)) return false;
    QSvgGenerator svg;
    svg.setFileName(dir + QLatin1Char('/') + name + QStringLiteral(".svg"));
    svg.setSize(QSize(kSvgSide, kSvgSide));
    svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
    svg.setResolution(kSvgDotsPerInch);
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(0, 0, kSvgSide, kSvgSide));
    return painter.end();
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "render_icons: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The drawing may use all of QPainter, text included, and text needs the
    // font database of a GUI application (here on the offscreen platform).
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 5 || (args.at(1) != u"drill" && args.at(1) != u"sheet")) {
        return Fail(QStringLiteral("usage: render_icons drill|sheet <theme dir> <name> <size>..."));
    }
    const PaintIcon paint = args.at(1) == u"drill" ? PaintWindowIcon : sheet_app::PaintSheetIcon;
    const QString& themeDir = args.at(2);
    const QString& name = args.at(3);
    for (qsizetype i = 4; i < args.size(); ++i) {
        bool isNumber = false;
        const int side = args.at(i).toInt(&isNumber);
        if (!isNumber || side <= 0) return Fail(QStringLiteral("bad size ") + args.at(i));
        if (!RenderPng(paint, themeDir, name, side)) {
            return Fail(QStringLiteral("cannot write the %1 px icon").arg(side));
        }
    }
    if (!RenderSvg(paint, themeDir, name)) return Fail(QStringLiteral("cannot write the SVG icon"));
    return 0;
}
