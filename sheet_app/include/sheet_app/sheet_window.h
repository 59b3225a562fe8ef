// The worksheet window: the sheet's options on a yellow panel, a live
// preview of its pages, and buttons that save, print or copy it.
#pragma once

#include "sheet/worksheet.h"
#include "sheet_render/saving.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;

namespace sheet_app {

class CheckedField;
class PreviewPane;
class SheetMaker;
struct MadeSheets;

// "全部で1〜40問まで": what each count's description tells a screen reader.
QString CountRange();

class SheetWindow : public QWidget {
    Q_OBJECT

public:
    // Opens with the options chosen last time (see remembered_options.h),
    // else the defaults, and `seed`.
    explicit SheetWindow(std::uint64_t seed, QWidget* parent = nullptr);
    ~SheetWindow() override;
    Q_DISABLE_COPY_MOVE(SheetWindow)

    // The sheets shown (one, or a class set): what the copy button copies.
    // Empty until the first are made.
    [[nodiscard]] const std::vector<sheet::Worksheet>& ClassSet() const;
    // Its first sheet: what the preview shows first and the other buttons
    // save and print. Only once there is one.
    [[nodiscard]] const sheet::Worksheet& CurrentWorksheet() const { return ClassSet().front(); }
    // The sheets of the options shown are still being made: until then the
    // preview shows the sheets before, and a button pressed waits for them.
    [[nodiscard]] bool IsRemaking() const;

signals:
    // The preview shows a class set newly made.
    void SheetsShown();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The panel of options (panel_), with its fields, not yet in the window.
    void MakePanel();
    // The preview (preview_) of the sheet shown, and what it reads out.
    void MakePreview();
    void AddShortcuts();
    // Sets every field to `options`, the seed's included, without a remake
    // per field.
    void ShowOptions(const sheet::Options& options);
    // Enables what the answer key allows: the working and the key's form
    // only with a key; the answer boxes ticked, and fixed, while the key is
    // in red, which writes each answer in its box.
    void FollowKey();
    // The key's form chosen, whether or not there is a key.
    [[nodiscard]] sheet::KeyForm ChosenKeyForm() const;
    // The options the fields show; none while the seed is not one.
    [[nodiscard]] std::optional<sheet::Options> ChosenOptions() const;
    // Asks for the sheets of the options shown, when they make any.
    void Remake();
    // Shows sheets made for the options shown, and does what a button
    // pressed meanwhile asked.
    void ShowSheets(std::shared_ptr<const MadeSheets> made);
    // Does `action` on the sheets of the options shown: now, or once they
    // are made. A later press replaces an earlier one still waiting.
    void WhenMade(std::function<void()> action);
    // Says why a title typed or pasted was refused.
    void RefuseTitle();
    // Keeps the counts' total within a sheet's 1 ... 40, taking back what
    // `changed` asked beyond it, and says so.
    void LimitCounts(QSpinBox* changed);
    // Sets the options of the code typed, or says why it is refused.
    void UseCode();
    // The program's green and yellow on an ordinary light desktop; the
    // desktop's own colours where it asks for others (a high-contrast or
    // dark scheme), which the window's would override.
    void ApplyColours();
    void DrawNewSeed();
    // The place in its class set of the first sheet shown (see
    // sheet::Options::place), which only a typed code sets: a new seed is a
    // new set, which starts at its first version. The versions shown end
    // at the set's last.
    void SetPlace(int place);
    void SaveAs(sheet::Format format);
    void Print();
    void CopyText();

    std::unique_ptr<QSettings> settings_;
    QWidget* panel_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLabel* titleProblem_ = nullptr;
    std::vector<QSpinBox*> counts_;  // one per kind of the table, in its order; 0 for none
    QLabel* total_ = nullptr;
    QLabel* countWarning_ = nullptr;
    QComboBox* level_ = nullptr;
    QComboBox* perPage_ = nullptr;
    QComboBox* paper_ = nullptr;
    QSpinBox* versions_ = nullptr;
    CheckedField* seed_ = nullptr;
    QLabel* seedProblem_ = nullptr;
    CheckedField* code_ = nullptr;
    QLabel* codeProblem_ = nullptr;
    QCheckBox* score_ = nullptr;
    QCheckBox* answerBoxes_ = nullptr;
    QCheckBox* answers_ = nullptr;
    QCheckBox* steps_ = nullptr;
    QComboBox* key_ = nullptr;
    QPushButton* newSeed_ = nullptr;
    QList<QPushButton*> outputButtons_;  // usable only while the seed is valid
    QList<QLabel*> warnings_;            // in the warning colour
    PreviewPane* preview_ = nullptr;
    SheetMaker* maker_ = nullptr;
    std::shared_ptr<const MadeSheets> shown_;
    std::function<void()> waitingAction_;
    bool shownBefore_ = false;
    int place_ = 0;
};

}  // namespace sheet_app
