/*
 * Records one page of whatever a paint callback draws on a printer, by giving a QPrinter engines
 * of its own. RecordPage builds a PageRecorder that serves as both the paint and the print engine,
 * wraps it in a RecordingPrinter and runs the callback on that printer. The recorder counts pages
 * as newPage is called, passes drawing and state on to a QPainter on a QPicture only while the
 * wanted page is current, and refuses the page after it. It keeps the paper the callback sets
 * through the page layout property, so the picture comes back with its size in points.
 */
#include "sheet_app/page_picture.h"

#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPrintEngine>
#include <QPrinter>

#include <limits>

namespace sheet_app {
namespace {

// Reported as every resolution, so one device unit is one point and the picture's coordinates are
// the paper's points.
constexpr int kPointsPerInch = 72;

// A printer's two engines in one: the print engine counts the pages and
// keeps the paper; the paint engine passes the painting of the page wanted
// on to a painter on a picture, and drops every other page's.
class PageRecorder : public QPaintEngine, public QPrintEngine {
public:
    // AllFeatures claims every paint engine feature, so QPainter hands paths, text and images over
    // as drawn instead of emulating them first.
    explicit PageRecorder(int wanted) : QPaintEngine(AllFeatures), wanted_(wanted) {}
    ~PageRecorder() override = default;
    Q_DISABLE_COPY_MOVE(PageRecorder)

    [[nodiscard]] PagePicture Picture() const { return {picture_, layout_.fullRect(QPageLayout::Point).size()}; }

    // The paint engine.
    bool begin(QPaintDevice* /*device*/) override
    {
        // Painting opens on page 0, so the painter on the picture starts here when page 0 is
        // wanted.
        state_ = QPrinter::Active;
        StartPage();
        return true;
    }
    bool end() override
    {
        if (painter_.isActive()) {
            painter_.end();
        }
        state_ = QPrinter::Idle;
        return true;
    }
    // Copies each piece of state the flags mark as changed to the recording painter; while it is
    // inactive, on a dropped page, nothing is copied.
    void updateState(const QPaintEngineState& changed) override
    {
        if (!painter_.isActive()) {
            return;
        }
        const DirtyFlags dirty = changed.state();
        if (dirty.testFlag(DirtyPen)) {
            painter_.setPen(changed.pen());
        }
        if (dirty.testFlag(DirtyBrush)) {
            painter_.setBrush(changed.brush());
        }
        if (dirty.testFlag(DirtyBrushOrigin)) {
            painter_.setBrushOrigin(changed.brushOrigin());
        }
        if (dirty.testFlag(DirtyFont)) {
            painter_.setFont(changed.font());
        }
        if (dirty.testFlag(DirtyBackground)) {
            painter_.setBackground(changed.backgroundBrush());
        }
        if (dirty.testFlag(DirtyBackgroundMode)) {
            painter_.setBackgroundMode(changed.backgroundMode());
        }
        if (dirty.testFlag(DirtyTransform)) {
            painter_.setTransform(changed.transform());
        }
        if (dirty.testFlag(DirtyClipEnabled)) {
            painter_.setClipping(changed.isClipEnabled());
        }
        if (dirty.testFlag(DirtyClipRegion)) {
            painter_.setClipRegion(changed.clipRegion(), changed.clipOperation());
        }
        if (dirty.testFlag(DirtyClipPath)) {
            painter_.setClipPath(changed.clipPath(), changed.clipOperation());
        }
        if (dirty.testFlag(DirtyHints)) {
            painter_.setRenderHints(changed.renderHints());
        }
        if (dirty.testFlag(DirtyCompositionMode)) {
            painter_.setCompositionMode(changed.compositionMode());
        }
        if (dirty.testFlag(DirtyOpacity)) {
            painter_.setOpacity(changed.opacity());
        }
    }
    void drawPath(const QPainterPath& path) override
    {
        if (painter_.isActive()) {
            painter_.drawPath(path);
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (!painter_.isActive()) {
            return;
        }
        // An open polyline is drawn as such; the other modes become the matching fill rule.
        if (mode == PolylineMode) {
            painter_.drawPolyline(points, count);
        } else {
            painter_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        }
    }
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        if (painter_.isActive()) {
            painter_.drawTextItem(point, item);
        }
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        if (painter_.isActive()) {
            painter_.drawPixmap(target, pixmap, source);
        }
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        if (painter_.isActive()) {
            painter_.drawImage(target, image, source, flags);
        }
    }
    [[nodiscard]] Type type() const override { return User; }

    // The print engine.
    bool newPage() override
    {
        // With wanted 2: calls from page 0 and page 1 start pages 1 and 2; the next call, on page
        // 2, ends the painter and returns false, which ends the callback's painting. With wanted 0
        // the first call already ends it.
        if (page_ >= wanted_) {
            painter_.end();
            return false;  // the page wanted is done: no need to paint on
        }
        ++page_;
        StartPage();
        return true;
    }
    bool abort() override { return false; }
    // Sizes come from the paper's full rectangle in points, and every resolution is 72, matching
    // the picture's units.
    [[nodiscard]] int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        const QRect paper = layout_.fullRectPoints();
        switch (metric) {
        case QPaintDevice::PdmWidth: return paper.width();
        case QPaintDevice::PdmHeight: return paper.height();
        case QPaintDevice::PdmWidthMM: return qRound(layout_.fullRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM: return qRound(layout_.fullRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY: return kPointsPerInch;
        case QPaintDevice::PdmDevicePixelRatio: return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        case QPaintDevice::PdmNumColors: return std::numeric_limits<int>::max();
        case QPaintDevice::PdmDepth: return 32;
        }
        // Any metric not listed above reads as 0.
        return 0;
    }
    [[nodiscard]] QPrinter::PrinterState printerState() const override { return state_; }
    // Only the page layout is kept, since that is how the callback sets the paper; other
    // properties are dropped.
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
    {
        if (key == PPK_QPageLayout) {
            layout_ = value.value<QPageLayout>();
        }
    }
    [[nodiscard]] QVariant property(PrintEnginePropertyKey key) const override
    {
        switch (key) {
        case PPK_QPageLayout: return QVariant::fromValue(layout_);
        case PPK_Resolution: return kPointsPerInch;
        default: return {};
        }
    }

private:
    // The painter opens only on the wanted page; on the pages before it, drawing calls find it
    // inactive and are dropped.
    void StartPage()
    {
        if (page_ == wanted_) {
            painter_.begin(&picture_);
        }
    }

    int wanted_;
    int page_ = 0;
    QPrinter::PrinterState state_ = QPrinter::Idle;
    // A4 portrait without margins until the callback sets its paper.
    QPageLayout layout_{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    QPicture picture_;
    // Declared after picture_, so it is destroyed first, while the picture it may still be
    // painting on exists.
    QPainter painter_;
};

// A printer that paints through a recorder.
class RecordingPrinter : public QPrinter {
public:
    // The same recorder is both engines, so it must outlive the printer.
    explicit RecordingPrinter(PageRecorder& recorder) { setEngines(&recorder, &recorder); }
};

}  // namespace

PagePicture RecordPage(int index, const std::function<void(QPagedPaintDevice&)>& paint)
{
    PageRecorder recorder(index);
    {
        // The printer's scope closes before the picture is read, so the recorder outlives the
        // printer that uses it.
        RecordingPrinter printer(recorder);
        paint(printer);
    }
    // For an index past the last page the painter never began, and the picture comes back empty.
    return recorder.Picture();
}

}  // namespace sheet_app
