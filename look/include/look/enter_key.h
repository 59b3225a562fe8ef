// Return and keypad Enter press the focused button, in both programs' windows,
// as on the desktops the tool's users come from.
#pragma once

class QKeyEvent;
class QWidget;

namespace look {

// Presses `window`'s focused push button for a plain Return or Enter (the
// keypad's too), once per keystroke as Space does: a held key does not
// repeat it. True if it did; the window passes any other key on as usual.
//
// A button passes Return on to its window unless it is a default button, and
// QPushButton's autoDefault, which would make it one while it has the focus,
// would also draw it with the default button's frame: so the window presses it.
bool PressFocusedButton(QWidget& window, const QKeyEvent& event);

}  // namespace look
