/*
 * A title validator: text is Acceptable only when CheckTitle finds no fault, else Invalid, which
 * makes QLineEdit refuse the keystroke.
 */
#include "sheet_app/title_validator.h"

#include "sheet/title_rule.h"

#include <string_view>

namespace sheet_app {

QValidator::State TitleValidator::validate(QString& input, int& /*position*/) const
{
    const QStringView text(input);
    const std::u16string_view units(text.utf16(), static_cast<std::size_t>(text.size()));
    return sheet::CheckTitle(units) == sheet::TitleFault::None ? Acceptable : Invalid;
}

}  // namespace sheet_app
