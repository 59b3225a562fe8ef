// The title field's guard: the model's rule for a title (sheet/title_rule.h)
// as the teacher types or pastes, so that a title the sheet cannot print on
// its one line never gets into the field. Text that breaks the rule, a
// paste too long included, is refused whole and the field keeps what it had:
// cutting a paste short would drop the end of the title unseen.
#pragma once

#include <QValidator>

namespace sheet_app {

class TitleValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

}  // namespace sheet_app
