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
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sheet_app {
namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

    // A count for each kind of the table, so a new kind is offered by itself;
    // the default sheet's kind starts with the default count.
    const sheet::Options defaults = sheet::DefaultOptions();
    auto* kinds = new QFormLayout;
    for (const drill::Kind* kind : drill::Kinds()) {
        auto* count = new QSpinBox(panel);
        count->setObjectName(QStringLiteral("count_%1").arg(Utf8(kind->name)));
        count->setAccessibleName(QStringLiteral("%1の問題数").arg(Utf8(kind->title)));
        count->setRange(0, sheet::kMaxCount);
        count->setValue(kind == defaults.sections.front().kind ? defaults.sections.front().count : 0);
        kinds->addRow(Utf8(kind->title), count);
        counts_.push_back(count);
    }
    total_ = new QLabel(panel);
    total_->setObjectName(QStringLiteral("total"));

    level_ = new QComboBox(panel);
    level_->setObjectName(QStringLiteral("level"));
    level_->setAccessibleName(QStringLiteral("レベル"));
    for (const drill::Level level : {drill::Level::Basic, drill::Level::Standard, drill::Level::Advanced}) {
        level_->addItem(QString::fromStdString(sheet::LevelName(level)), static_cast<int>(level));
    }
    level_->setCurrentIndex(level_->findData(static_cast<int>(defaults.level)));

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
    form->addRow(QStringLiteral("問題数"), kinds);
    form->addRow(total_);
    form->addRow(QStringLiteral("レベル"), level_);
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

    sheet::UseSheetPaper(previewPrinter_, worksheet_.options.paper);
    preview_ = new QPrintPreviewWidget(&previewPrinter_, this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { sheet::PaintSheet(*printer, {worksheet_}); });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(preview_, 1);
    resize(880, 640);

    for (QSpinBox* count : counts_) {
        connect(count, &QSpinBox::valueChanged, this, &SheetWindow::LimitCounts);
        connect(count, &QSpinBox::valueChanged, this, &SheetWindow::Remake);
    }
    connect(level_, &QComboBox::currentIndexChanged, this, &SheetWindow::Remake);
    connect(seed_, &QLineEdit::textChanged, this, &SheetWindow::Remake);
    connect(answers_, &QCheckBox::toggled, steps_, &QCheckBox::setEnabled);
    connect(answers_, &QCheckBox::toggled, this, &SheetWindow::Remake);
    connect(steps_, &QCheckBox::toggled, this, &SheetWindow::Remake);
    connect(newSeed, &QPushButton::clicked, this, &SheetWindow::DrawNewSeed);
    connect(savePdf, &QPushButton::clicked, this, [this] { SaveAs(sheet::Format::Pdf); });
    connect(saveOdt, &QPushButton::clicked, this, [this] { SaveAs(sheet::Format::Odt); });
    connect(print, &QPushButton::clicked, this, &SheetWindow::Print);
    connect(copy, &QPushButton::clicked, this, &SheetWindow::CopyText);
    LimitCounts();
    Remake();
}

void SheetWindow::LimitCounts()
{
    int total = 0;
    for (const QSpinBox* count : counts_) {
        total += count->value();
    }
    // Each count may rise by what the total has left and fall to 0, except
    // the last one above 0: a sheet never has fewer than one problem or more
    // than forty, so the spin boxes stop there rather than refuse later.
    for (QSpinBox* count : counts_) {
        const QSignalBlocker quiet(count);
        const int alone = count->value() == total ? sheet::kMinCount : 0;
        count->setRange(alone, count->value() + sheet::kMaxCount - total);
    }
    total_->setText(QStringLiteral("合計 %1 問（%2〜%3 問）").arg(total).arg(sheet::kMinCount).arg(sheet::kMaxCount));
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
    sheet::Options options;
    const std::span<const drill::Kind* const> kinds = drill::Kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (counts_[i]->value() > 0) {
            options.sections.push_back({kinds[i], counts_[i]->value()});
        }
    }
    options.level = static_cast<drill::Level>(level_->currentData().toInt());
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
                                           sheet::Render({worksheet_}, format, fixedTime));
    if (!error.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("保存できませんでした"), error);
    }
}

void SheetWindow::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    sheet::UseSheetPaper(printer, worksheet_.options.paper);
    printer.setDocName(QString::fromStdString(sheet::Title(worksheet_.options)));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!sheet::PaintSheet(printer, {worksheet_})) {
        QMessageBox::warning(this, QStringLiteral("印刷できませんでした"),
                             QStringLiteral("プリンターに送れませんでした。"));
    }
}

void SheetWindow::CopyText()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(sheet::WriteText({worksheet_})));
}

}  // namespace sheet_app
