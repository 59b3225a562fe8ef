#include "ui/form1.h"

#include "ui/fonts.h"
#include "ui/form1_layout_qt.h"
#include "ui/pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

using namespace ui::layout;

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

QFont FontFor(Face face, const QFont& windowDefault)
{
    switch (face) {
    case Face::Fixed12: return ui::FixedGothicFont(12);
    case Face::Proportional12: return ui::ProportionalGothicFont(12);
    case Face::Proportional36: return ui::ProportionalGothicFont(36);
    case Face::WindowDefault: break;
    }
    return windowDefault;
}

QWidget* CreateControl(const Control& control, QWidget* parent)
{
    const QString text = QString::fromUtf8(control.text);
    QWidget* widget = nullptr;
    if (control.kind == Kind::Button) {
        widget = new QPushButton(text, parent);
    } else {
        auto* label = new QLabel(text, parent);
        label->setAlignment(control.align == Align::Centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // A caption wider than its label continues on a second line inside it.
        label->setWordWrap(control.kind == Kind::Label);
        widget = label;
    }
    widget->setObjectName(QString::fromUtf8(control.name));
    widget->setGeometry(PixelRect(control));
    widget->setFont(FontFor(control.face, parent->font()));
    if (control.fill == Fill::Panel) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ToColor(kPanel));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    widget->setAccessibleName(control.accessibleName != nullptr ? QString::fromUtf8(control.accessibleName) : text);
    return widget;
}

// Replaces the whole clipboard, in every format, with the label's text as
// plain text: exactly what the label shows, with no line break added.
void CopyLabelToClipboard(const QLabel& label)
{
    QGuiApplication::clipboard()->setText(label.text());
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    ui::InstallFontSubstitutions();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(ui::layout::kTitle));
    setWindowIcon(ui::MakeWindowIcon());
    // A close box but no minimise or maximise button, and no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ui::layout::ClientSize());
    setFont(ui::DefaultUiFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ui::layout::ToColor(ui::layout::kBackground));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    for (const ui::layout::Control& control : ui::layout::kControls) {
        CreateControl(control, this);
    }
    const auto label = [this](const char* name) { return findChild<QLabel*>(QString::fromUtf8(name)); };
    const auto button = [this](const char* name) { return findChild<QPushButton*>(QString::fromUtf8(name)); };
    label2_ = label("Label2");
    label3_ = label("Label3");
    label4_ = label("Label4");
    label5_ = label("Label5");
    image1_ = label("Image1");
    image2_ = label("Image2");
    QPushButton* const command1 = button("Command1");
    QPushButton* const command2 = button("Command2");
    QPushButton* const command3 = button("Command3");
    QPushButton* const command4 = button("Command4");
    connect(command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(command2, &QPushButton::clicked, this, &Form1::Command2Click);
    connect(command3, &QPushButton::clicked, this, &Form1::Command3Click);
    connect(command4, &QPushButton::clicked, this, &Form1::Command4Click);
    setTabOrder(command1, command2);
    setTabOrder(command2, command3);
    setTabOrder(command3, command4);
    command1->setFocus();
    DrawPictures();

    Form1Load();
}

void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &Form1::DrawPictures);
        // What the window manager or compositor does to the window reaches
        // its QWindow first, apart from what the window asks for itself.
        windowHandle()->installEventFilter(this);
        // Without a window manager a new window does not get the keyboard
        // until it asks for it.
        activateWindow();
    }
    DrawPictures();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous: done to the window by the window system, not asked for by
    // the window itself.
    if (watched == windowHandle() && event->spontaneous()) {
        if (event->type() == QEvent::WindowStateChange) {
            LeaveLargeState();
        } else if (event->type() == QEvent::Resize) {
            KeepOwnSize();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Each asks once. A window system that keeps the window large all the same
// (a kiosk's shell, a tiling window manager) keeps its way: asking again
// would go on without end.
void Form1::LeaveLargeState()
{
    QWindow* const window = windowHandle();
    const Qt::WindowStates states = window->windowStates();
    if (!(states & kLargeStates)) {
        askedForNormalState_ = false;
        return;
    }
    if (askedForNormalState_) {
        return;
    }
    askedForNormalState_ = true;
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        window->setWindowStates(states & ~kLargeStates);
        return;
    }
    // On Wayland Qt has already acknowledged the compositor's state, and the
    // window's next frame must then have the maximised size, or the
    // compositor may end the connection (weston does); a request for the
    // normal state goes unanswered until that frame arrives. So no frame is
    // drawn, and the window is closed and opened again in its normal state.
    setUpdatesEnabled(false);
    QMetaObject::invokeMethod(
        this,
        [this] {
            hide();
            setWindowState(windowState() & ~kLargeStates);
            setUpdatesEnabled(true);
            show();
        },
        Qt::QueuedConnection);
}

// Some window managers make a window fill the screen without calling it
// maximised, whatever sizes it allows (weston's, for X11 windows, on a
// double click of the title bar).
void Form1::KeepOwnSize()
{
    QWindow* const window = windowHandle();
    if (window->size() == ui::layout::ClientSize()) {
        askedForOwnSize_ = false;
    } else if (!(window->windowStates() & kLargeStates) && !askedForOwnSize_) {
        askedForOwnSize_ = true;
        window->resize(ui::layout::ClientSize());
    }
}

void Form1::Form1Load()
{
    source_.SeedFromClock();
}

void Form1::Command1Click()
{
    ShowProblem(drill::MakeAddSubtractProblem(source_));
}

void Form1::Command2Click()
{
    ShowProblem(drill::MakeSubstitutionProblem(source_));
}

void Form1::Command3Click()
{
    CopyLabelToClipboard(*label2_);
}

void Form1::Command4Click()
{
    CopyLabelToClipboard(*label3_);
}

void Form1::ShowProblem(const drill::ProblemTexts& problem)
{
    label2_->setText(QString::fromStdString(problem.Equation1));
    label3_->setText(QString::fromStdString(problem.Equation2));
    label4_->setText(QString::fromStdString(problem.AnswerX));
    label5_->setText(QString::fromStdString(problem.AnswerY));
}

void Form1::DrawPictures()
{
    const qreal ratio = devicePixelRatioF();
    if (image2_->pixmap().devicePixelRatio() == ratio && !image2_->pixmap().isNull()) {
        return;
    }
    image2_->setPixmap(ui::DrawBanner(ratio));
    image1_->setPixmap(ui::DrawCreditStrip(ratio));
}
