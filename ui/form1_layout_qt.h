// The window's layout table (form1_layout.h) in Qt's terms.
#pragma once

#include "ui/form1_layout.h"

#include <QColor>
#include <QRect>
#include <QSize>

namespace ui::layout {

inline QColor ToColor(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

// A control's rectangle in logical pixels.
inline QRect PixelRect(const Control& control)
{
    return {TwipsToPixels(control.left), TwipsToPixels(control.top), TwipsToPixels(control.width),
            TwipsToPixels(control.height)};
}

inline QSize ClientSize()
{
    return {TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight)};
}

}  // namespace ui::layout
