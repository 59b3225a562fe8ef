#include "sheet_app/checked_field.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace sheet_app {
namespace {

// Qt's own interface for a line edit cannot report the invalid-entry state,
// and is not public to build on: this one reads and edits the field's text
// as that one does, and adds the state.
class CheckedFieldAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit CheckedFieldAccessible(CheckedField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Field().isReadOnly();
        state.readOnly = Field().isReadOnly();
        state.selectableText = true;
        state.invalid = Field().IsInvalid();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Field().text() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value) {
            Field().setText(text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }

    // The text interface.
    void selection(int index, int* start, int* end) const override
    {
        *start = 0;
        *end = 0;
        if (index == 0 && Field().hasSelectedText()) {
            *start = Field().selectionStart();
            *end = Field().selectionEnd();
        }
    }
    int selectionCount() const override { return Field().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int /*index*/) override { Field().deselect(); }
    void setSelection(int /*index*/, int start, int end) override { Field().setSelection(start, end - start); }
    int cursorPosition() const override { return Field().cursorPosition(); }
    void setCursorPosition(int position) override { Field().setCursorPosition(position); }
    QString text(int start, int end) const override { return Field().text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Field().text().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the character stands with the text scrolled to its start,
        // as the field shows any text that fits.
        const QFontMetrics metrics = Field().fontMetrics();
        const QString before = Field().text().left(offset);
        const QString character = Field().text().mid(offset, 1);
        const QRect inside = Field().contentsRect();
        const QRect local(inside.left() + metrics.horizontalAdvance(before), inside.top(),
                          metrics.horizontalAdvance(character), inside.height());
        return {Field().mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Field().cursorPositionAt(Field().mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int /*end*/) override { Field().setCursorPosition(start); }
    QString attributes(int /*offset*/, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The editable text interface.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        QString whole = Field().text();
        whole.replace(start, end - start, text);
        Field().setText(whole);
    }

private:
    CheckedField& Field() const { return *static_cast<CheckedField*>(widget()); }
};

QAccessibleInterface* CheckedFieldInterface(const QString& className, QObject* object)
{
    auto* const field = qobject_cast<CheckedField*>(object);
    if (field == nullptr || className != QLatin1StringView(CheckedField::staticMetaObject.className())) {
        return nullptr;
    }
    return new CheckedFieldAccessible(field);
}

}  // namespace

CheckedField::CheckedField(QWidget* parent) : QLineEdit(parent)
{
    InstallCheckedFieldAccessibility();
}

void CheckedField::SetInvalid(bool invalid)
{
    if (invalid == invalid_) {
        return;
    }
    invalid_ = invalid;
    // A border as wide as the focus ring, in the warning colour of the
    // window's labels: seen without relying on the colour alone, since the
    // reason is written beside it.
    setStyleSheet(invalid ? QStringLiteral("border: 2px solid #a00000;") : QString());
    QAccessible::State changed;
    changed.invalid = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void InstallCheckedFieldAccessibility()
{
    QAccessible::installFactory(CheckedFieldInterface);  // Qt ignores a factory it has
}

}  // namespace sheet_app
