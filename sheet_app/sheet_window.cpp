#include "sheet_app/sheet_window.h"

#include "drill/kinds.h"
#include "look/colours.h"
#include "look/fonts.h"
#include "sheet/painting.h"
#include "sheet/text_form.h"
#include "sheet/wording.h"
#include "sheet_app/icon.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sheet_app {
namespace {

// The kinds offered, in the order of the drill window's buttons, the
// default last.
constexpr const char* kMethods[] = {"add", "sub", "mix"};

struct SaveChoice {
    const char* caption;
    const char* filter;
    const char* suffix;
};

SaveChoice SaveChoiceFor(sheet::Format format)
{
    switch (format) {
    case sheet::Format::Pdf: return {"PDFに保存", "PDF (*.pdf)", "pdf"};
    case sheet::Format::Odt: return {"ODTに保存", "OpenDocument テキスト (*.odt)", "odt"};
    case sheet::Format::Text: break;
    }
    return {"テキストに保存", "テキスト (*.txt)", "txt"};
}

void Paint(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QPushButton* Button(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

}  // namespace

SheetWindow::SheetWindow(std::uint64_t seed, QWidget* parent)
    : QWidget(parent), previewPrinter_(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("SheetWindow"));
    setWindowTitle(QStringLiteral("☆Quorlin☆　連立方程式のプリント"));
    setWindowIcon(MakeSheetIcon());
    look::InstallFontSubstitutions();
    setFont(look::DefaultUiFont());
    Paint(*this, look::kBackground);

    auto* panel = new QFrame(this);
    Paint(*panel, look::kPanel);
    panel->setFrameShape(QFrame::StyledPanel);

    method_ = new QComboBox(panel);
    method_->setObjectName(QStringLiteral("method"));
    for (const char* name : kMethods) {
        const drill::Kind* kind = drill::FindKind(name);
        method_->addItem(QString::fromUtf8(kind->title.data(), static_cast<qsizetype>(kind->title.size())),
                         QString::fromUtf8(name));
    }
    method_->setCurrentIndex(method_->count() - 1);

    count_ = new QSpinBox(panel);
    count_->setObjectName(QStringLiteral("count"));
    count_->setRange(sheet::kMinCount, sheet::kMaxCount);
    count_->setValue(sheet::kDefaultCount);

    seed_ = new QLineEdit(QString::number(seed), panel);
    seed_->setObjectName(QStringLiteral("seed"));
    // Digits only; a number past 2^64 - 1 still gets through and is caught
    // in Remake, which cannot make a sheet of it.
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), seed_));
    // Room for the largest seed, all twenty digits in view.
    seed_->setMinimumWidth(seed_->fontMetrics().horizontalAdvance(QStringLiteral("18446744073709551615")) + 16);
    QPushButton* newSeed = Button(QStringLiteral("新しいシード"), "newSeed", panel);

    answers_ = new QCheckBox(QStringLiteral("解答を付ける"), panel);
    answers_->setObjectName(QStringLiteral("answers"));
    answers_->setChecked(sheet::Options{}.answers);
    steps_ = new QCheckBox(QStringLiteral("途中式"), panel);
    steps_->setObjectName(QStringLiteral("steps"));
    steps_->setChecked(sheet::Options{}.steps);
    // The working stands in the answer key: without a key there is none.
    steps_->setEnabled(answers_->isChecked());

    QPushButton* savePdf = Button(QStringLiteral("PDFに保存…"), "savePdf", panel);
    QPushButton* print = Button(QStringLiteral("印刷…"), "print", panel);
    QPushButton* saveOdt = Button(QStringLiteral("ODTに保存…"), "saveOdt", panel);
    QPushButton* copy = Button(QStringLiteral("テキストをコピー"), "copyText", panel);
    outputButtons_ = {savePdf, print, saveOdt, copy};

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(newSeed);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("方式"), method_);
    form->addRow(QStringLiteral("問題数"), count_);
    form->addRow(QStringLiteral("シード"), seedRow);
    form->addRow(answers_);
    form->addRow(steps_);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(form);
    panelLayout->addSpacing(12);
    for (QPushButton* button : outputButtons_) {
        panelLayout->addWidget(button);
    }
    panelLayout->addStretch(1);

    sheet::UseSheetPaper(previewPrinter_);
    preview_ = new QPrintPreviewWidget(&previewPrinter_, this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { sheet::PaintSheet(*printer, worksheet_); });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(preview_, 1);
    resize(880, 640);

    connect(method_, &QComboBox::currentIndexChanged, this, &SheetWindow::Remake);
    connect(count_, &QSpinBox::valueChanged, this, &SheetWindow::Remake);
    connect(seed_, &QLineEdit::textChanged, this, &SheetWindow::Remake);
    connect(answers_, &QCheckBox::toggled, steps_, &QCheckBox::setEnabled);
    connect(answers_, &QCheckBox::toggled, this, &SheetWindow::Remake);
    connect(steps_, &QCheckBox::toggled, this, &SheetWindow::Remake);
    connect(newSeed, &QPushButton::clicked, this, &SheetWindow::DrawNewSeed);
    connect(savePdf, &QPushButton::clicked, this, [this] { SaveAs(sheet::Format::Pdf); });
    connect(saveOdt, &QPushButton::clicked, this, [this] { SaveAs(sheet::Format::Odt); });
    connect(print, &QPushButton::clicked, this, &SheetWindow::Print);
    connect(copy, &QPushButton::clicked, this, &SheetWindow::CopyText);
    Remake();
}

void SheetWindow::Remake()
{
    const std::optional<std::uint64_t> seed = sheet::ParseSeed(seed_->text().toStdString());
    for (QPushButton* button : outputButtons_) {
        button->setEnabled(seed.has_value());
    }
    if (!seed) {
        return;
    }
    sheet::Options options = sheet::OneKind(*drill::FindKind(method_->currentData().toString().toStdString()),
                                            count_->value());
    options.seed = *seed;
    options.answers = answers_->isChecked();
    options.steps = options.answers && steps_->isChecked();
    worksheet_ = sheet::MakeWorksheet(options);
    preview_->updatePreview();
}

void SheetWindow::DrawNewSeed()
{
    seed_->setText(QString::number(sheet::FreshSeed()));
}

void SheetWindow::SaveAs(sheet::Format format)
{
    const SaveChoice choice = SaveChoiceFor(format);
    QFileDialog dialog(this, QString::fromUtf8(choice.caption));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromUtf8(choice.filter));
    dialog.setDefaultSuffix(QString::fromUtf8(choice.suffix));
    dialog.selectFile(QStringLiteral("連立方程式_%1.%2")
                          .arg(QString::number(worksheet_.options.seed), QString::fromUtf8(choice.suffix)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    std::optional<QDateTime> fixedTime;
    try {
        fixedTime = sheet::SourceDate();
    } catch (const std::invalid_argument&) {
        // Set for a build, not by a teacher: a value that means no time
        // leaves the file with the time it is made.
    }
    const QString error = sheet::SaveWhole(dialog.selectedFiles().constFirst(),
                                           sheet::Render(worksheet_, format, fixedTime));
    if (!error.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("保存できませんでした"), error);
    }
}

void SheetWindow::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    sheet::UseSheetPaper(printer);
    printer.setDocName(QString::fromStdString(sheet::Title(worksheet_.options)));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!sheet::PaintSheet(printer, worksheet_)) {
        QMessageBox::warning(this, QStringLiteral("印刷できませんでした"),
                             QStringLiteral("プリンターに送れませんでした。"));
    }
}

void SheetWindow::CopyText()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(sheet::WriteText(worksheet_)));
}

}  // namespace sheet_app
