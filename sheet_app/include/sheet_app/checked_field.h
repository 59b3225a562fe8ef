// A one-line entry that can be marked as refused: drawn with a warning
// border, and with the reason as its description for screen readers, which
// read it after the field's name and announce it when it changes. (Qt 6.4
// has no invalid-entry state to give them.) The window also shows the
// reason, in words, beside the field.
#pragma once

#include <QLineEdit>

namespace sheet_app {

class CheckedField : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    [[nodiscard]] bool IsInvalid() const { return !problem_.isEmpty(); }
    // Marks the entry refused for `problem`, or accepted for none.
    void SetProblem(const QString& problem);

private:
    QString problem_;
};

}  // namespace sheet_app
