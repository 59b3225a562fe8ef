// The worksheet window's panel of options: its fields, their captions and
// the buttons below them.
#include "drill/kinds.h"
#include "sheet/wording.h"
#include "sheet_app/checked_field.h"
#include "sheet_app/sheet_window.h"
#include "sheet_app/title_validator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sheet_app {
namespace {

// A count may be typed up to this, so that a number past the sheet's limit
// is taken back in words rather than swallowed keystroke by keystroke.
constexpr int kTypedCountLimit = 99;

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption as it is read: without its mnemonic, 「問題数(&N)」 as 「問題数」,
// which a screen reader announces by itself.
QString Spoken(const QString& caption)
{
    return QString(caption).remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&');
}

template <typename Button>
Button* MakeButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new Button(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setAccessibleName(Spoken(caption));
    return button;
}

// A row's label, its mnemonic shown the Japanese way, 「問題数(N)」, and
// pointing at `field`. A field is read by its caption, unless it has a name
// of its own, and a combo box (which Qt names by its choice on Linux) by its
// label.
QLabel* Caption(const QString& text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    label->setAccessibleName(Spoken(text));
    if (field->accessibleName().isEmpty()) {
        field->setAccessibleName(Spoken(text));
    }
    return label;
}

}  // namespace

void SheetWindow::MakePanel()
{
    panel_ = new QWidget;
    QWidget* panel = panel_;
    panel->setObjectName(QStringLiteral("panel"));
    const auto warning = [this, panel](const char* name) {
        auto* label = new QLabel(panel);
        label->setObjectName(QString::fromUtf8(name));
        label->setWordWrap(true);
        label->hide();
        warnings_ << label;
        return label;
    };

    title_ = new QLineEdit(panel);
    title_->setObjectName(QStringLiteral("title"));
    title_->setValidator(new TitleValidator(title_));
    titleProblem_ = warning("titleProblem");

    // A count for each kind of the table, so a new kind is offered by itself.
    auto* kinds = new QFormLayout;
    for (const drill::Kind* kind : drill::Kinds()) {
        auto* count = new QSpinBox(panel);
        count->setObjectName(QStringLiteral("count_%1").arg(Utf8(kind->name)));
        count->setAccessibleName(QStringLiteral("%1の問題数").arg(Utf8(kind->title)));
        count->setAccessibleDescription(CountRange());
        count->setRange(0, kTypedCountLimit);
        kinds->addRow(Caption(Utf8(kind->title), count, panel), count);
        counts_.push_back(count);
    }
    total_ = new QLabel(panel);
    total_->setObjectName(QStringLiteral("total"));
    countWarning_ = warning("countWarning");

    level_ = new QComboBox(panel);
    level_->setObjectName(QStringLiteral("level"));
    for (const drill::Level level : {drill::Level::Basic, drill::Level::Standard, drill::Level::Advanced}) {
        level_->addItem(QString::fromStdString(sheet::LevelName(level)), static_cast<int>(level));
    }
    perPage_ = new QComboBox(panel);
    perPage_->setObjectName(QStringLiteral("perPage"));
    perPage_->addItem(QStringLiteral("自動"), 0);
    for (int n = sheet::kMinPerPage; n <= sheet::kMaxPerPage; ++n) {
        perPage_->addItem(QStringLiteral("%1 問").arg(n), n);
    }
    paper_ = new QComboBox(panel);
    paper_->setObjectName(QStringLiteral("paper"));
    paper_->addItem(QStringLiteral("A4"), static_cast<int>(sheet::Paper::A4));
    paper_->addItem(QStringLiteral("B5"), static_cast<int>(sheet::Paper::B5));
    paper_->addItem(QStringLiteral("B4"), static_cast<int>(sheet::Paper::B4));
    paper_->addItem(QStringLiteral("B4横"), static_cast<int>(sheet::Paper::B4Landscape));
    versions_ = new QSpinBox(panel);
    versions_->setObjectName(QStringLiteral("versions"));
    versions_->setRange(1, sheet::kMaxVersions);
    versions_->setSuffix(QStringLiteral(" 枚"));
    versions_->setAccessibleDescription(
        QStringLiteral("1〜%1枚：2枚からは一人ずつ違う問題のプリント").arg(sheet::kMaxVersions));
    versions_->setToolTip(versions_->accessibleDescription());

    seed_ = new CheckedField(panel);
    seed_->setObjectName(QStringLiteral("seed"));
    // Digits only, halfwidth or fullwidth (an IME left on types those); a
    // number past 2^64 - 1 still gets through, and is refused in words
    // beside the field.
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9０-９]{1,20}")), seed_));
    // Room for the largest seed, all twenty digits in view.
    seed_->setMinimumWidth(seed_->fontMetrics().horizontalAdvance(QStringLiteral("18446744073709551615")) + 16);
    newSeed_ = MakeButton<QPushButton>(QStringLiteral("新しいシード(&R)"), "newSeed", panel);
    seedProblem_ = warning("seedProblem");

    code_ = new CheckedField(panel);
    code_->setObjectName(QStringLiteral("code"));
    code_->setToolTip(QStringLiteral("プリントのコードを入力して Enter で、その設定になります"));
    codeProblem_ = warning("codeProblem");

    // Made in the order they are shown, which is the order Tab takes them in.
    score_ = MakeButton<QCheckBox>(QStringLiteral("点数欄(&G)"), "score", panel);
    answerBoxes_ = MakeButton<QCheckBox>(QStringLiteral("解答欄(&B)"), "answerBoxes", panel);
    answers_ = MakeButton<QCheckBox>(QStringLiteral("解答を付ける(&A)"), "answers", panel);
    steps_ = MakeButton<QCheckBox>(QStringLiteral("途中式(&W)"), "steps", panel);
    key_ = new QComboBox(panel);
    key_->setObjectName(QStringLiteral("key"));
    key_->addItem(QStringLiteral("別ページ"), static_cast<int>(sheet::KeyForm::Pages));
    key_->addItem(QStringLiteral("朱書き"), static_cast<int>(sheet::KeyForm::Red));
    key_->setToolTip(QStringLiteral("朱書き：問題のページの写しの解答欄に、答えを赤で書き入れます"));

    outputButtons_ = {MakeButton<QPushButton>(QStringLiteral("PDFに保存…"), "savePdf", panel),
                      MakeButton<QPushButton>(QStringLiteral("印刷…"), "print", panel),
                      MakeButton<QPushButton>(QStringLiteral("ODTに保存…"), "saveOdt", panel),
                      MakeButton<QPushButton>(QStringLiteral("テキストをコピー"), "copyText", panel)};

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(newSeed_);
    auto* form = new QFormLayout;
    form->addRow(Caption(QStringLiteral("タイトル(&T)"), title_, panel), title_);
    form->addRow(titleProblem_);
    // The counts' row is a form of its own: its caption points at the first.
    form->addRow(Caption(QStringLiteral("問題数(&N)"), counts_.front(), panel), kinds);
    form->addRow(total_);
    form->addRow(countWarning_);
    form->addRow(Caption(QStringLiteral("レベル(&L)"), level_, panel), level_);
    form->addRow(Caption(QStringLiteral("1ページの問題数(&P)"), perPage_, panel), perPage_);
    form->addRow(Caption(QStringLiteral("用紙(&Y)"), paper_, panel), paper_);
    form->addRow(Caption(QStringLiteral("枚数(&M)"), versions_, panel), versions_);
    form->addRow(Caption(QStringLiteral("シード(&S)"), seed_, panel), seedRow);
    form->addRow(seedProblem_);
    form->addRow(Caption(QStringLiteral("コード(&C)"), code_, panel), code_);
    form->addRow(codeProblem_);
    // Two by two, the check boxes and the buttons, so that the whole panel
    // stands in the window at its first size, buttons and all.
    auto* checks = new QGridLayout;
    checks->addWidget(score_, 0, 0);
    checks->addWidget(answerBoxes_, 0, 1);
    checks->addWidget(answers_, 1, 0);
    checks->addWidget(steps_, 1, 1);
    form->addRow(checks);
    form->addRow(Caption(QStringLiteral("解答の形(&K)"), key_, panel), key_);
    auto* buttons = new QGridLayout;
    for (qsizetype i = 0; i < outputButtons_.size(); ++i) {
        buttons->addWidget(outputButtons_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(form);
    panelLayout->addSpacing(panel->fontMetrics().height() / 2);
    panelLayout->addLayout(buttons);
    panelLayout->addStretch(1);
}

}  // namespace sheet_app
