// The worksheet window: the sheet's options on a yellow panel, a live
// preview of its pages, and buttons that save, print or copy it.
#pragma once

#include "sheet/saving.h"
#include "sheet/worksheet.h"

#include <QPrinter>
#include <QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPushButton;
class QSpinBox;

namespace sheet_app {

class SheetWindow : public QWidget {
    Q_OBJECT

public:
    // Opens with the default options and `seed`.
    explicit SheetWindow(std::uint64_t seed, QWidget* parent = nullptr);

    // The sheet the preview shows and the buttons save, print and copy.
    [[nodiscard]] const sheet::Worksheet& CurrentWorksheet() const { return worksheet_; }

private:
    // Makes the sheet of the options shown, when they make one, and shows it.
    void Remake();
    // Keeps the counts' total within a sheet's 1 ... 40 and shows it.
    void LimitCounts();
    void DrawNewSeed();
    void SaveAs(sheet::Format format);
    void Print();
    void CopyText();

    std::vector<QSpinBox*> counts_;  // one per kind of the table, in its order; 0 for none
    QLabel* total_ = nullptr;
    QComboBox* level_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QCheckBox* answers_ = nullptr;
    QCheckBox* steps_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
    QList<QPushButton*> outputButtons_;  // usable only while the seed is valid
    QPrinter previewPrinter_;
    sheet::Worksheet worksheet_;
};

}  // namespace sheet_app
