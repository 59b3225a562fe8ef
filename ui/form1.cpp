#include "ui/form1.h"

#include "ui/fonts.h"
#include "ui/pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

// The layout is kept in twips, 15 to a logical pixel at 96 dpi; each measure
// is rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips) { return (2 * twips + 15) / 30; }

const QColor kBackground(128, 255, 128);
const QColor kPanel(255, 255, 0);

enum class Kind { Button, Label, Picture };
enum class Face { WindowDefault, Fixed12, Proportional12, Proportional36 };
enum class Fill { Transparent, Yellow };

struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height;  // twips, within the client area
    const char* text;
    Fill fill;
    Qt::Alignment alignment;
    Face face;
    const char* accessibleName;  // nullptr: the text speaks for itself
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

// From the bottom of the drawing order to the top: the panels Label12 and
// Label1 lie beneath everything, the braces show the panels through them, the
// markers ……① and ……② cover the right ends of the equation labels.
const Control kControls[] = {
    {"Label12", Kind::Label, 3600, 1080, 1455, 1215, "", Fill::Yellow, kLeft, Face::Proportional12, nullptr},
    {"Label1", Kind::Label, 120, 1080, 3255, 1215, "　", Fill::Yellow, kLeft, Face::Proportional12, nullptr},
    {"Label2", Kind::Label, 360, 1440, 2655, 375, "", Fill::Yellow, kLeft, Face::Fixed12, "式①"},
    {"Image1", Kind::Picture, 960, 3240, 4155, 390, "", Fill::Transparent, kLeft, Face::WindowDefault,
     "Quorlin 制作：Quorlin プロジェクト"},
    {"Image2", Kind::Picture, 120, 40, 4995, 900, "", Fill::Transparent, kLeft, Face::WindowDefault,
     "☆Quorlin☆ 連立方程式のドリル"},
    {"Label4", Kind::Label, 3840, 1440, 1215, 375, "", Fill::Yellow, kLeft, Face::Fixed12, "χの答え"},
    {"Label3", Kind::Label, 360, 1800, 2655, 375, "", Fill::Yellow, kLeft, Face::Fixed12, "式②"},
    {"Label5", Kind::Label, 3840, 1800, 1215, 375, "", Fill::Yellow, kLeft, Face::Fixed12, "ｙの答え"},
    {"Label6", Kind::Label, 120, 1400, 375, 735, "{", Fill::Transparent, kLeft, Face::Proportional36, nullptr},
    {"Label7", Kind::Label, 3650, 1400, 375, 735, "{", Fill::Transparent, kLeft, Face::Proportional36, nullptr},
    {"Label8", Kind::Label, 120, 2790, 2415, 435, "①問題を作成する", Fill::Yellow, kCentred, Face::WindowDefault,
     nullptr},
    {"Label9", Kind::Label, 2640, 2790, 2415, 435, "②ワープロソフトで【編集】→【貼付】", Fill::Yellow, kCentred,
     Face::WindowDefault, nullptr},
    {"Label10", Kind::Label, 2600, 1460, 735, 255, "……①", Fill::Yellow, kLeft, Face::WindowDefault, nullptr},
    {"Label11", Kind::Label, 2600, 1820, 735, 255, "……②", Fill::Yellow, kLeft, Face::WindowDefault, nullptr},
    {"Command1", Kind::Button, 120, 2400, 1215, 375, "加減法", Fill::Transparent, kCentred, Face::WindowDefault,
     nullptr},
    {"Command2", Kind::Button, 1320, 2400, 1215, 375, "代入法", Fill::Transparent, kCentred, Face::WindowDefault,
     nullptr},
    {"Command3", Kind::Button, 2640, 2400, 1215, 375, "式①コピー", Fill::Transparent, kCentred,
     Face::WindowDefault, nullptr},
    {"Command4", Kind::Button, 3840, 2400, 1215, 375, "式②コピー", Fill::Transparent, kCentred,
     Face::WindowDefault, nullptr},
};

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
        label->setAlignment(control.alignment);
        // A caption wider than its label continues on a second line inside it.
        label->setWordWrap(control.kind == Kind::Label);
        widget = label;
    }
    widget->setObjectName(QString::fromUtf8(control.name));
    widget->setGeometry(TwipsToPixels(control.left), TwipsToPixels(control.top), TwipsToPixels(control.width),
                        TwipsToPixels(control.height));
    widget->setFont(FontFor(control.face, parent->font()));
    if (control.fill == Fill::Yellow) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, kPanel);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    widget->setAccessibleName(control.accessibleName != nullptr ? QString::fromUtf8(control.accessibleName) : text);
    return widget;
}

// Replaces the whole clipboard, in every format, with the label's text as
// plain text: exactly what the label shows, with no line break added.
void CopyLabelToClipboard(const QLabel& label) { QGuiApplication::clipboard()->setText(label.text()); }

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    ui::InstallFontSubstitutions();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("☆Quorlin☆　　　連立方程式のドリル"));
    setWindowIcon(ui::MakeWindowIcon());
    // A close box but no minimise or maximise button, and no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(5175), TwipsToPixels(3690));
    setFont(ui::DefaultUiFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    for (const Control& control : kControls) {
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
        // Without a window manager a new window does not get the keyboard
        // until it asks for it.
        activateWindow();
    }
    DrawPictures();
}

void Form1::Form1Load() { source_.SeedFromClock(); }

void Form1::Command1Click() { ShowProblem(drill::MakeAddSubtractProblem(source_)); }

void Form1::Command2Click() { ShowProblem(drill::MakeSubstitutionProblem(source_)); }

void Form1::Command3Click() { CopyLabelToClipboard(*label2_); }

void Form1::Command4Click() { CopyLabelToClipboard(*label3_); }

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
