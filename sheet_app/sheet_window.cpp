/*
 * Builds the worksheet window: an option panel in a scroll area beside a preview pane. It loads
 * remembered options into the fields with their signals blocked, then connects every field so that
 * a change calls Remake. Remake reads the fields into sheet::Options. With a valid seed it hands
 * them to SheetMaker, remembers them, and refreshes the title placeholder and the sheet code;
 * without one it disables the output buttons and cancels making. When the maker emits Made,
 * ShowSheets keeps the shared MadeSheets in shown_, points the preview at it, and runs any output
 * action that waited for the remake.
 */
#include "sheet_app/sheet_window.h"

#include "drill/kinds.h"
#include "look/enter_key.h"
#include "look/fonts.h"
#include "sheet/page_plan.h"
#include "sheet/sheet_code.h"
#include "sheet/text_form.h"
#include "sheet/wording.h"
#include "sheet_app/checked_field.h"
#include "sheet_app/focus_ring.h"
#include "sheet_app/icon.h"
#include "sheet_app/page_picture.h"
#include "sheet_app/page_reading.h"
#include "sheet_app/preview_pane.h"
#include "sheet_app/remembered_options.h"
#include "sheet_app/sheet_maker.h"
#include "sheet_app/title_validator.h"
#include "sheet_app/window_colours.h"
#include "sheet_render/painting.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <span>

namespace sheet_app {
namespace {

// The file dialog's caption, name filter and default suffix for one output format, as UTF-8 text.
struct SaveChoice {
    const char* caption;
    const char* filter;
    const char* suffix;
};

// Text, and any value the switch does not match, falls through to the text choice.
SaveChoice SaveChoiceFor(sheet::Format format)
{
    switch (format) {
    case sheet::Format::Pdf: return {"PDFに保存", "PDF (*.pdf)", "pdf"};
    case sheet::Format::Odt: return {"ODTに保存", "OpenDocument テキスト (*.odt)", "odt"};
    case sheet::Format::Text: break;
    }
    return {"テキストに保存", "テキスト (*.txt)", "txt"};
}

// Qt presents a window that is a plain QWidget to screen readers as a filler,
// a pane inside some other window; the window is the application's frame.
QAccessibleInterface* AccessibleWindow(const QString& className, QObject* object)
{
    auto* const window = qobject_cast<SheetWindow*>(object);
    // Answers only when Qt asks for the SheetWindow class name itself; for any other object or
    // name it returns null, and Qt carries on with its usual interface.
    if (window == nullptr || className != QLatin1StringView(SheetWindow::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(window, QAccessible::Window);
}

// Side `index` of the class set's paper: its pages alone are painted, as
// the whole document prints them on that side.
PagePicture PaintSide(const MadeSheets& made, int index)
{
    // Copies the document's shared fields and only the pages listed for this side;
    // made.sides[index] holds indices into whole.pages, so `index` must be in range.
    const sheet::Document& whole = made.document;
    sheet::Document side;
    side.paper = whole.paper;
    side.size = whole.size;
    side.title = whole.title;
    side.levelNote = whole.levelNote;
    side.keyNote = whole.keyNote;
    for (const std::size_t page : made.sides[static_cast<std::size_t>(index)]) {
        side.pages.push_back(whole.pages[page]);
    }
    return RecordPage(0, [&side](QPagedPaintDevice& device) {
        // The paper is set on the device before painting, so the recorded page has the sheet's
        // size.
        sheet::UseSheetPaper(device, side.paper);
        sheet::PaintSheet(device, side);
    });
}

}  // namespace

QString CountRange()
{
    // The accessible description each count spin box carries when it has no warning to give.
    return QStringLiteral("全部で%1〜%2問まで").arg(sheet::kMinCount).arg(sheet::kMaxCount);
}

SheetWindow::SheetWindow(std::uint64_t seed, QWidget* parent)
    : QWidget(parent), settings_(OpenWindowSettings()), maker_(new SheetMaker(this)),
      shown_(std::make_shared<const MadeSheets>())
{
    QAccessible::installFactory(AccessibleWindow);  // once: Qt ignores a factory it has
    setObjectName(QStringLiteral("SheetWindow"));
    setWindowTitle(QStringLiteral("☆Quorlin☆　連立方程式のプリント"));
    setWindowIcon(MakeSheetIcon());
    look::InstallFontSubstitutions();
    // The Japanese face, at the size the desktop's user chose.
    QFont font = QApplication::font();
    font.setFamilies(look::DefaultUiFont().families());
    setFont(font);

    // The panel is made before the scroll area takes it, and the options are shown before any
    // connection exists, so loading them fires no Remake.
    MakePanel();
    auto* panelArea = new QScrollArea(this);
    panelArea->setWidget(panel_);
    panelArea->setWidgetResizable(true);
    panelArea->setFrameShape(QFrame::NoFrame);
    panelArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelArea->setFocusPolicy(Qt::NoFocus);  // its fields take the focus, one by one
    // The panel's own width plus a vertical scroll bar's, so the panel never needs the horizontal
    // scrolling switched off above.
    panelArea->setMinimumWidth(panel_->sizeHint().width() + panelArea->verticalScrollBar()->sizeHint().width());

    MakePreview();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panelArea);
    layout->addWidget(preview_, 1);
    resize(960, 720);
    new FocusRing(this);
    ApplyColours();
    // An application-wide filter, so that eventFilter sees the palette change Qt sends to qApp.
    qApp->installEventFilter(this);
    AddShortcuts();

    // Remembered options fall back to the defaults with the seed given to the constructor.
    sheet::Options fallback = sheet::DefaultOptions();
    fallback.seed = seed;
    ShowOptions(RememberedOptions(*settings_, fallback));

    for (QSpinBox* count : counts_) {
        // Connected before Remake, and Qt calls slots in the order they were connected, so a count
        // cut back by LimitCounts is remade with its corrected value.
        connect(count, &QSpinBox::valueChanged, this, [this, count] { LimitCounts(count); });
        connect(count, &QSpinBox::valueChanged, this, &SheetWindow::Remake);
    }
    for (QComboBox* choice : {level_, perPage_, paper_}) {
        connect(choice, &QComboBox::currentIndexChanged, this, &SheetWindow::Remake);
    }
    connect(versions_, &QSpinBox::valueChanged, this, &SheetWindow::Remake);
    connect(title_, &QLineEdit::textChanged, this, &SheetWindow::Remake);
    connect(title_, &QLineEdit::inputRejected, this, &SheetWindow::RefuseTitle);
    connect(title_, &QLineEdit::textEdited, this, [this] {
        titleProblem_->hide();
        title_->setAccessibleDescription({});
    });
    // textEdited fires only for the user's typing, not for setText, so DrawNewSeed and ShowOptions
    // set the place themselves.
    connect(seed_, &QLineEdit::textEdited, this, [this] { SetPlace(0); });
    connect(seed_, &QLineEdit::textChanged, this, &SheetWindow::Remake);
    // A code is applied only on Enter, not while it is typed.
    connect(code_, &QLineEdit::returnPressed, this, &SheetWindow::UseCode);
    connect(answers_, &QCheckBox::toggled, this, &SheetWindow::FollowKey);
    // The boxes follow the key before its remake reads them.
    connect(key_, &QComboBox::currentIndexChanged, this, &SheetWindow::FollowKey);
    connect(key_, &QComboBox::currentIndexChanged, this, &SheetWindow::Remake);
    for (QCheckBox* box : {score_, answerBoxes_, answers_, steps_}) {
        connect(box, &QCheckBox::toggled, this, &SheetWindow::Remake);
    }
    connect(newSeed_, &QPushButton::clicked, this, &SheetWindow::DrawNewSeed);
    const std::pair<QPushButton*, std::function<void()>> actions[] = {
        {outputButtons_[0], [this] { SaveAs(sheet::Format::Pdf); }},
        {outputButtons_[1], [this] { Print(); }},
        {outputButtons_[2], [this] { SaveAs(sheet::Format::Odt); }},
        {outputButtons_[3], [this] { CopyText(); }},
    };
    for (const auto& [button, action] : actions) {
        // Each output goes through WhenMade, so a click during a remake waits for the new sheets;
        // the action is captured by copy.
        connect(button, &QPushButton::clicked, this, [this, action = action] { WhenMade(action); });
    }
    connect(maker_, &SheetMaker::Made, this, &SheetWindow::ShowSheets);
    // The first Remake makes sheets for the loaded options.
    Remake();
}

SheetWindow::~SheetWindow() = default;

const std::vector<sheet::Worksheet>& SheetWindow::ClassSet() const
{
    // Empty until the maker first reports, because shown_ starts as a default MadeSheets.
    return shown_->sheets;
}

bool SheetWindow::IsRemaking() const
{
    return maker_->IsBusy();
}

void SheetWindow::MakePreview()
{
    preview_ = new PreviewPane(this);
    // A side of the paper reads as its pages, one after the other.
    preview_->SetReading([this](int index) {
        // An index outside the shown sides reads as an empty string.
        if (index < 0 || static_cast<std::size_t>(index) >= shown_->sides.size()) {
            return QString();
        }
        QStringList pages;
        for (const std::size_t page : shown_->sides[static_cast<std::size_t>(index)]) {
            pages << ReadPage(shown_->document, static_cast<int>(page));
        }
        // The readings of one side's pages are joined with an ideographic space.
        return pages.join(u'　');
    });
}

void SheetWindow::ApplyColours()
{
    FollowDesktopColours(*this, *panel_, warnings_);
}

void SheetWindow::AddShortcuts()
{
    // Ctrl+S saves a PDF, Ctrl+P prints, and Ctrl+Shift+C copies the text; the ODT button has no
    // shortcut. A shortcut clicks its button, and a disabled button ignores the click.
    const std::pair<QKeySequence, QPushButton*> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_S), outputButtons_[0]},
        {QKeySequence(Qt::CTRL | Qt::Key_P), outputButtons_[1]},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), outputButtons_[3]},
    };
    for (const auto& [key, button] : shortcuts) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
        button->setToolTip(key.toString(QKeySequence::NativeText));
    }
}

void SheetWindow::ShowOptions(const sheet::Options& options)
{
    // The blockers live until the function returns, so no field fires Remake or FollowKey while
    // the options are loaded; each count is blocked on its own in the loop below.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QObject* field : std::initializer_list<QObject*>{title_, level_, perPage_, paper_, versions_, seed_, score_,
                                                          answerBoxes_, answers_, steps_, key_}) {
        quiet.push_back(std::make_unique<QSignalBlocker>(field));
    }
    const std::span<const drill::Kind* const> kinds = drill::Kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const QSignalBlocker quietCount(counts_[i]);
        // The minimum is cleared first so that setValue(0) is not raised to a minimum left over
        // from the earlier counts.
        counts_[i]->setMinimum(0);  // LimitCounts sets it again for the new counts
        // counts_ runs parallel to drill::Kinds(); a kind is found by its pointer, and a kind
        // missing from the options gets 0.
        const auto section = std::find_if(options.sections.begin(), options.sections.end(),
                                          [&](const sheet::Section& s) { return s.kind == kinds[i]; });
        counts_[i]->setValue(section == options.sections.end() ? 0 : section->count);
    }
    title_->setText(QString::fromStdString(options.title));
    // findData returns -1 for a value that no item holds, which leaves the combo box with nothing
    // selected.
    level_->setCurrentIndex(level_->findData(static_cast<int>(options.level)));
    perPage_->setCurrentIndex(perPage_->findData(options.perPage));
    paper_->setCurrentIndex(paper_->findData(static_cast<int>(options.paper)));
    // The place is set before the versions, because it changes the versions maximum and setValue
    // clamps to the current maximum.
    SetPlace(options.place);
    versions_->setValue(options.versions);
    seed_->setText(QString::number(options.seed));
    score_->setChecked(options.score);
    answerBoxes_->setChecked(options.answerBoxes);
    answers_->setChecked(options.answers);
    steps_->setChecked(options.steps);
    key_->setCurrentIndex(key_->findData(static_cast<int>(options.key)));
    // With the signals blocked, the enabled states and count minima are brought up to date by
    // hand.
    FollowKey();
    LimitCounts(nullptr);
}

sheet::KeyForm SheetWindow::ChosenKeyForm() const
{
    // The key form is stored in the combo box as the int of the enum.
    return static_cast<sheet::KeyForm>(key_->currentData().toInt());
}

void SheetWindow::FollowKey()
{
    // The working and the key in red stand in the answer key: without a key
    // there is neither.
    const bool answers = answers_->isChecked();
    steps_->setEnabled(answers);
    key_->setEnabled(answers);
    const bool red = answers && ChosenKeyForm() == sheet::KeyForm::Red;
    if (red) {
        const QSignalBlocker quiet(answerBoxes_);  // the change that called this remakes next
        answerBoxes_->setChecked(true);
    }
    // While the red key is chosen, the answer boxes stay checked and cannot be unchecked.
    answerBoxes_->setEnabled(!red);
}

std::optional<sheet::Options> SheetWindow::ChosenOptions() const
{
    // A seed that does not parse yields no options at all, whatever the other fields hold.
    const std::optional<std::uint64_t> seed = sheet::ParseSeed(seed_->text().toStdString());
    if (!seed) {
        return std::nullopt;
    }
    sheet::Options options;
    const std::span<const drill::Kind* const> kinds = drill::Kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Counts of 0 are left out, so sections holds only kinds with problems, in the order of
        // Kinds().
        if (counts_[i]->value() > 0) {
            options.sections.push_back({kinds[i], counts_[i]->value()});
        }
    }
    options.level = static_cast<drill::Level>(level_->currentData().toInt());
    options.seed = *seed;
    options.answers = answers_->isChecked();
    // Steps and the key form count only with answers; without answers the key is forced to Pages.
    options.steps = options.answers && steps_->isChecked();
    options.key = options.answers ? ChosenKeyForm() : sheet::KeyForm::Pages;
    options.score = score_->isChecked();
    options.answerBoxes = answerBoxes_->isChecked();
    options.perPage = perPage_->currentData().toInt();
    options.paper = static_cast<sheet::Paper>(paper_->currentData().toInt());
    options.versions = versions_->value();
    options.place = place_;
    options.title = title_->text().trimmed().toStdString();
    return options;
}

// `changed` is null when called from ShowOptions, and then nothing is cut back.
void SheetWindow::LimitCounts(QSpinBox* changed)
{
    int total = 0;
    for (const QSpinBox* count : counts_) {
        total += count->value();
    }
    QString warning;
    // Only the box just changed is cut back. For example, if the others total kMaxCount − 2 and
    // this box is raised to 5, the total is 3 over, so the box becomes 2 and the total becomes
    // kMaxCount.
    if (changed != nullptr && total > sheet::kMaxCount) {
        // Blocked so that the correction does not re-enter LimitCounts; Remake, connected after
        // this slot, still runs for the original change.
        const QSignalBlocker quiet(changed);
        changed->setValue(changed->value() - (total - sheet::kMaxCount));
        total = sheet::kMaxCount;
        warning = QStringLiteral("問題数は全部で%1〜%2問までです。%3を%4問にしました。")
                      .arg(sheet::kMinCount)
                      .arg(sheet::kMaxCount)
                      .arg(changed->accessibleName())
                      .arg(changed->value());
    }
    // A count falls to 0 but for the last one above 0: a sheet never has
    // fewer than one problem, so that spin box stops at 1 rather than refuse.
    // The count taken back says so to a screen reader too, in its
    // description, until the next change.
    for (QSpinBox* count : counts_) {
        const QSignalBlocker quiet(count);
        // When the total is above 0, a box whose value equals the total is the only one above 0.
        count->setMinimum(count->value() == total ? sheet::kMinCount : 0);
        count->setAccessibleDescription(count == changed && !warning.isEmpty() ? warning : CountRange());
    }
    total_->setText(QStringLiteral("合計 %1 問（%2〜%3 問）").arg(total).arg(sheet::kMinCount).arg(sheet::kMaxCount));
    countWarning_->setText(warning);
    countWarning_->setVisible(!warning.isEmpty());
}

void SheetWindow::Remake()
{
    const std::optional<sheet::Options> options = ChosenOptions();
    // Empty when the seed is valid; otherwise one message for a blank field and another giving the
    // largest 64-bit value for a seed out of range.
    const QString seedProblem =
        options ? QString()
        : seed_->text().isEmpty()
            ? QStringLiteral("シードがありません。保存・印刷・コピーはシードを入れるとできます。")
            : QStringLiteral("シードは %1 までの数です。保存・印刷・コピーはシードを直すとできます。")
                  .arg(std::numeric_limits<std::uint64_t>::max());
    seed_->SetProblem(seedProblem);
    seedProblem_->setText(seedProblem);
    seedProblem_->setVisible(!options);
    for (QPushButton* button : outputButtons_) {
        button->setEnabled(options.has_value());
    }
    if (!options) {
        // The sheets shown stay, but nothing is to be done with them.
        maker_->Cancel();
        waitingAction_ = nullptr;
        return;
    }
    maker_->Make(*options);
    // The options are remembered at every valid remake.
    RememberOptions(*settings_, *options);
    sheet::Options untitled = *options;
    untitled.title.clear();
    // The placeholder shows the title the sheet would use when no title is typed.
    title_->setPlaceholderText(QString::fromStdString(sheet::Title(untitled)));
    // The first sheet's code: each sheet of a class set prints its own. The
    // first has the options' own seed and place, and a code holds neither
    // the title nor the number of versions.
    const sheet::CodeWriting code = sheet::SheetCode(*options);
    const std::string_view none = sheet::NoCodeWords(code.none);
    code_->setText(QString::fromStdString(code.code));
    // The placeholder shows the words for code.none, which are seen when no code text is written.
    code_->setPlaceholderText(QString::fromUtf8(none.data(), static_cast<qsizetype>(none.size())));
    // A fresh code clears any problem left from an earlier code.
    code_->SetProblem({});
    codeProblem_->hide();
}

void SheetWindow::ShowSheets(std::shared_ptr<const MadeSheets> made)
{
    shown_ = std::move(made);
    preview_->SetPages(static_cast<int>(shown_->sides.size()),
                       [made = shown_](int index) { return PaintSide(*made, index); });
    emit SheetsShown();
    if (waitingAction_) {
        // exchange clears waitingAction_ before the action runs, so each waiting action runs once.
        std::exchange(waitingAction_, nullptr)();
    }
}

void SheetWindow::WhenMade(std::function<void()> action)
{
    if (IsRemaking()) {
        // Replaces any action already waiting, so only the last click made during a remake runs.
        waitingAction_ = std::move(action);
    } else {
        action();
    }
}

void SheetWindow::RefuseTitle()
{
    // Shown when the validator refuses a keystroke; the textEdited handler hides it again at the
    // next edit.
    const QString problem = QStringLiteral("タイトルは1行、%1文字までです。").arg(sheet::kMaxTitleLength);
    titleProblem_->setText(problem);
    titleProblem_->show();
    title_->setAccessibleDescription(problem);
}

void SheetWindow::UseCode()
{
    const sheet::CodeReading reading = sheet::ReadSheetCode(code_->text().toStdString());
    // A code that does not read leaves the options as they are and shows the fault's words in both
    // the field and the label.
    if (!reading.options) {
        const std::string_view words = sheet::CodeFaultWords(reading.fault);
        const QString problem = QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
        code_->SetProblem(problem);
        codeProblem_->setText(problem);
        codeProblem_->show();
        return;
    }
    sheet::Options options = *reading.options;
    // The code holds neither: they stay as chosen.
    options.title = title_->text().trimmed().toStdString();
    options.versions = versions_->value();
    // ShowOptions blocks the fields' signals, so Remake is called here explicitly.
    ShowOptions(options);
    Remake();
}

bool SheetWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt tells the application, not each window, of the desktop's new colours.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        ApplyColours();
    }
    // The filter never consumes an event; it only watches.
    return QWidget::eventFilter(watched, event);
}

void SheetWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show asks for activation.
    if (!shownBefore_) {
        shownBefore_ = true;
        // Without a window manager a new window does not get the keyboard
        // until it asks for it.
        activateWindow();
    }
}

void SheetWindow::keyPressEvent(QKeyEvent* event)
{
    // PressFocusedButton returns true when it has handled the key; any other key gets the usual
    // handling.
    if (!look::PressFocusedButton(*this, *event)) {
        QWidget::keyPressEvent(event);
    }
}

void SheetWindow::SetPlace(int place)
{
    place_ = place;
    // The versions maximum shrinks as the place grows, keeping place plus versions within
    // kMaxVersions: were the maximum 10, place 3 would allow 7 versions.
    versions_->setMaximum(sheet::kMaxVersions - place);
}

void SheetWindow::DrawNewSeed()
{
    // The place is reset first; setText then fires textChanged and so Remake, but not textEdited.
    SetPlace(0);
    seed_->setText(QString::number(sheet::FreshSeed()));
}

void SheetWindow::SaveAs(sheet::Format format)
{
    // The sheets as the dialog opens: none is made while it is up.
    const std::shared_ptr<const MadeSheets> made = shown_;
    const SaveChoice choice = SaveChoiceFor(format);
    QFileDialog dialog(this, QString::fromUtf8(choice.caption));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromUtf8(choice.filter));
    dialog.setDefaultSuffix(QString::fromUtf8(choice.suffix));
    // The suggested file name carries the first sheet's seed.
    dialog.selectFile(QStringLiteral("連立方程式_%1.%2")
                          .arg(QString::number(made->sheets.front().options.seed), QString::fromUtf8(choice.suffix)));
    // A cancelled dialog, or one with no file chosen, saves nothing.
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
    // SaveWhole returns an empty string on success and an error message otherwise.
    const QString error = sheet::SaveWhole(dialog.selectedFiles().constFirst(),
                                           sheet::Render(made->sheets, format, fixedTime));
    if (!error.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("保存できませんでした"), error);
    }
}

void SheetWindow::Print()
{
    const std::shared_ptr<const MadeSheets> made = shown_;
    QPrinter printer(QPrinter::HighResolution);
    const sheet::Options& options = made->sheets.front().options;
    // The paper and document name are set before the dialog opens, so the dialog offers them.
    sheet::UseSheetPaper(printer, options.paper);
    printer.setDocName(QString::fromStdString(sheet::Title(options)));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!sheet::PaintSheet(printer, made->sheets)) {
        QMessageBox::warning(this, QStringLiteral("印刷できませんでした"),
                             QStringLiteral("プリンターに送れませんでした。"));
    }
}

void SheetWindow::CopyText()
{
    // Copies the class set shown at this moment as text.
    QGuiApplication::clipboard()->setText(QString::fromStdString(sheet::WriteText(ClassSet())));
}

}  // namespace sheet_app
