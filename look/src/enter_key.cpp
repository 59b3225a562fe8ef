/*
 * Maps a plain Return or Enter on a focused push button to one click.
 */
#include "look/enter_key.h"

#include <QKeyEvent>
#include <QPushButton>

namespace look {

bool PressFocusedButton(QWidget& window, const QKeyEvent& event)
{
    auto* const button = qobject_cast<QPushButton*>(window.focusWidget());
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (button == nullptr || !enter || !plain) {
        return false;
    }
    // Repeats still return true: a held key is swallowed, never passed on to the window.
    if (!event.isAutoRepeat()) {
        button->click();
    }
    return true;
}

}  // namespace look
