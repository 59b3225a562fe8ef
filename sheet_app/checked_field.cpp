#include "sheet_app/checked_field.h"

namespace sheet_app {

void CheckedField::SetProblem(const QString& problem)
{
    if (problem == problem_) {
        return;
    }
    problem_ = problem;
    // A border wider than the field's own, in the window's warning colour: a
    // change of shape, not of colour alone.
    setStyleSheet(IsInvalid() ? QStringLiteral("border: 2px solid #a00000;") : QString());
    setAccessibleDescription(IsInvalid() ? QStringLiteral("正しくありません：") + problem : QString());
}

}  // namespace sheet_app
