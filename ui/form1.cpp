#include "ui/form1.h"

#include "look/colours.h"
#include "look/enter_key.h"
#include "look/fonts.h"
#include "ui/fitted_label.h"
#include "ui/form1_layout_qt.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

using namespace ui::layout;

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

Qt::Alignment HorizontalAlignment(Align align)
{
    switch (align) {
    case Align::Centred: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

QWidget* CreateControl(const Control& control, QWidget* parent)
{
    const QString text = QString::fromUtf8(control.text);
    QWidget* widget = nullptr;
    if (control.kind == Kind::Button) {
        widget = new QPushButton(text, parent);
    } else {
        // A caption keeps its glyphs whole in any face; what the result labels
        // show changes with every problem, and their widest texts are
        // measured against them instead.
        const bool caption = control.kind == Kind::Label && !text.isEmpty();
        auto* label = caption ? new ui::FittedLabel(text, parent) : new QLabel(text, parent);
        label->setAlignment(HorizontalAlignment(control.align) | Qt::AlignVCenter);
        // A caption wider than its label continues on a second line inside it.
        label->setWordWrap(control.kind == Kind::Label);
        widget = label;
    }
    widget->setObjectName(QString::fromUtf8(control.name));
    widget->setGeometry(PixelRect(control));
    widget->setFont(FontFor(control.face));
    if (control.fill == Fill::Panel) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, look::kPanel);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    widget->setAccessibleName(control.accessibleName != nullptr ? QString::fromUtf8(control.accessibleName) : text);
    return widget;
}

// Qt presents a window that is a plain QWidget to screen readers as a filler,
// a pane inside some other window; the window is the application's frame.
QAccessibleInterface* AccessibleWindow(const QString& className, QObject* object)
{
    auto* const form = qobject_cast<Form1*>(object);
    if (form == nullptr || className != QLatin1StringView(Form1::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(form, QAccessible::Window);
}

// The name the layout table gives a control for screen readers.
QString CaptionOf(const QWidget& control)
{
    const auto* const entry = std::find_if(std::begin(kControls), std::end(kControls), [&control](const Control& c) {
        return control.objectName() == QLatin1StringView(c.name);
    });
    return QString::fromUtf8(entry->accessibleName);
}

// Qt reads a label's text to a screen reader only while the label has no
// accessible name, and a bare equation would not say which row it is in: a
// result label is read as its caption followed by what it shows,
// "式① 2χ＋3ｙ＝－5". Setting the name also tells the screen reader it changed.
void ShowResult(QLabel& label, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    label.setText(shown);
    label.setAccessibleName(CaptionOf(label) + u' ' + shown.trimmed());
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
    look::InstallFontSubstitutions();
    QAccessible::installFactory(AccessibleWindow);  // once: Qt ignores a factory it has
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(ui::layout::kTitle));
    setWindowIcon(ui::MakeWindowIcon());
    // A close box but no minimise or maximise button, and no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ui::layout::ClientSize());
    setFont(look::DefaultUiFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look::kBackground);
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

void Form1::keyPressEvent(QKeyEvent* event)
{
    if (!look::PressFocusedButton(*this, *event)) {
        QWidget::keyPressEvent(event);
    }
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
    // Queued by name rather than with a lambda: clang's analyser takes the
    // functor Qt queues (and deletes once called) for a leak.
    QMetaObject::invokeMethod(this, "ReopenInNormalState", Qt::QueuedConnection);
}

void Form1::ReopenInNormalState()
{
    hide();
    setWindowState(windowState() & ~kLargeStates);
    setUpdatesEnabled(true);
    show();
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
    ShowResult(*label2_, problem.Equation1);
    ShowResult(*label3_, problem.Equation2);
    ShowResult(*label4_, problem.AnswerX);
    ShowResult(*label5_, problem.AnswerY);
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
