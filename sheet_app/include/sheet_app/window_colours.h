// The worksheet window's colours: the program's green and yellow on an
// ordinary light desktop, the desktop's own where it asks for others.
#pragma once

#include <QList>

class QLabel;
class QWidget;

namespace sheet_app {

// Paints `window` green and `panel` yellow, with black text and the
// `warnings` in dark red, while the desktop's palette is light with dark
// text; else leaves all three to the desktop's palette (a high-contrast or
// dark scheme), which the program's colours would override. Call it again
// when the desktop's palette changes.
void FollowDesktopColours(QWidget& window, QWidget& panel, const QList<QLabel*>& warnings);

}  // namespace sheet_app
