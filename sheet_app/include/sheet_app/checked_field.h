// A one-line entry that can be marked as refused: drawn with a warning
// border, and presented to screen readers with the invalid-entry state, so a
// teacher who cannot see the border still hears that the entry was refused.
// The reason, in words, is shown beside it by the window.
#pragma once

#include <QLineEdit>

namespace sheet_app {

class CheckedField : public QLineEdit {
    Q_OBJECT

public:
    explicit CheckedField(QWidget* parent = nullptr);

    [[nodiscard]] bool IsInvalid() const { return invalid_; }
    // Marks the entry refused or accepted, and tells screen readers when
    // that changes.
    void SetInvalid(bool invalid);

private:
    bool invalid_ = false;
};

// Registers the accessible interface of CheckedField. Idempotent.
void InstallCheckedFieldAccessibility();

}  // namespace sheet_app
