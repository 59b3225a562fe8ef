#include "sheet_app/preview_pane.h"

#include "sheet_app/page_reading.h"
#include "sheet_app/page_view.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace sheet_app {
namespace {

// A button of the pane, pressed also by each of `keys` while the focus is
// anywhere in the pane; its tooltip names the first.
QPushButton* Control(QWidget* pane, const QString& caption, const char* name, std::initializer_list<QKeySequence> keys)
{
    auto* button = new QPushButton(caption, pane);
    button->setObjectName(QString::fromUtf8(name));
    button->setAccessibleName(caption);
    button->setToolTip(QStringLiteral("%1（%2）").arg(caption, keys.begin()->toString(QKeySequence::NativeText)));
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, pane);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
    return button;
}

}  // namespace

PreviewPane::PreviewPane(QWidget* parent) : QWidget(parent), pages_(new PageView(this)), pageNumber_(new QLabel(this))
{
    setObjectName(QStringLiteral("preview"));
    pages_->setObjectName(QStringLiteral("previewPages"));
    pages_->setFocusPolicy(Qt::StrongFocus);

    QPushButton* fitWidth = Control(this, QStringLiteral("幅に合わせる"), "fitWidth",
                                    {QKeySequence(Qt::CTRL | Qt::Key_9)});
    QPushButton* wholePage = Control(this, QStringLiteral("ページ全体"), "wholePage",
                                     {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // Ctrl+= as well: where "+" is a shifted key, Ctrl++ is hard to press.
    QPushButton* zoomIn = Control(this, QStringLiteral("拡大"), "zoomIn",
                                  {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QPushButton* zoomOut = Control(this, QStringLiteral("縮小"), "zoomOut", {QKeySequence(QKeySequence::ZoomOut)});
    previous_ = Control(this, QStringLiteral("前のページ"), "previousPage", {QKeySequence(Qt::Key_PageUp)});
    next_ = Control(this, QStringLiteral("次のページ"), "nextPage", {QKeySequence(Qt::Key_PageDown)});
    pageNumber_->setObjectName(QStringLiteral("pageNumber"));

    connect(fitWidth, &QPushButton::clicked, this, [this] { pages_->SetZoom(PageView::Zoom::PageWidth); });
    connect(wholePage, &QPushButton::clicked, this, [this] { pages_->SetZoom(PageView::Zoom::WholePage); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { pages_->ZoomBy(kZoomStep); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { pages_->ZoomBy(1 / kZoomStep); });
    connect(previous_, &QPushButton::clicked, this, [this] { ShowPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });

    // Zoom above the pages and the page steps below them: in one row they
    // would keep the window wider than a small screen at a large font size.
    auto* zoom = new QHBoxLayout;
    for (QPushButton* button : {fitWidth, wholePage, zoomIn, zoomOut}) {
        zoom->addWidget(button);
    }
    zoom->addStretch(1);
    auto* steps = new QHBoxLayout;
    steps->addStretch(1);
    steps->addWidget(previous_);
    steps->addWidget(pageNumber_);
    steps->addWidget(next_);
    steps->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zoom);
    layout->addWidget(pages_, 1);
    layout->addLayout(steps);
}

void PreviewPane::SetReading(std::function<QString(int)> reading)
{
    reading_ = std::move(reading);
}

void PreviewPane::SetPages(int count, std::function<PagePicture(int)> paint)
{
    count_ = count;
    paint_ = std::move(paint);
    ShowPage(std::clamp(page_, 1, std::max(1, count_)));
}

void PreviewPane::ShowPage(int page)
{
    if (page < 1 || page > count_) {
        return;
    }
    page_ = page;
    pages_->SetPage(paint_(page - 1));
    UpdateReading();
}

void PreviewPane::UpdateReading()
{
    const int page = page_;
    const int pages = count_;
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pages);
    const QString number = PageOfPages(page, pages);
    pageNumber_->setText(number);
    // Set only when changed: each setting is announced to a screen reader
    // (Qt sends the name's and the description's change events).
    const QString name = QStringLiteral("プレビュー　") + number;
    if (pages_->accessibleName() != name) {
        pages_->setAccessibleName(name);
    }
    const QString description = reading_ ? reading_(page - 1) : QString();
    if (pages_->accessibleDescription() != description) {
        pages_->setAccessibleDescription(description);
    }
}

}  // namespace sheet_app
