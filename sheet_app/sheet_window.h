// The worksheet window: the sheet's options on a yellow panel, a live
// preview of its pages, and buttons that save, print or copy it.
#pragma once

#include "sheet/saving.h"
#include "sheet/worksheet.h"

#include <QPrinter>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QComboBox;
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
    void DrawNewSeed();
    void SaveAs(sheet::Format format);
    void Print();
    void CopyText();

    QComboBox* method_ = nullptr;
    QSpinBox* count_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QCheckBox* answers_ = nullptr;
    QCheckBox* steps_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
    QList<QPushButton*> outputButtons_;  // usable only while the seed is valid
    QPrinter previewPrinter_;
    sheet::Worksheet worksheet_;
};

}  // namespace sheet_app
