// Whether the installed fonts can draw the window's text. Without a Japanese
// face (a source build on a bare system) every caption, button and equation
// would be empty boxes.
#pragma once

#include <QString>

namespace ui {

// The characters the window shows (its captions, its buttons' captions and
// every character of the equations' and answers' notation) that the faces
// its controls' fonts resolve to, fallbacks included, cannot draw: each
// once, in the order met. Empty where a Japanese face is installed.
QString UndrawableCharacters();

}  // namespace ui
