// The window's layout table (form1_layout.h) in Qt's terms.
#pragma once

#include "look/fonts.h"
#include "ui/form1_layout.h"

#include <QFont>
#include <QRect>
#include <QSize>

namespace ui::layout {

// A control's rectangle in logical pixels.
inline QRect PixelRect(const Control& control)
{
    return {TwipsToPixels(control.left), TwipsToPixels(control.top), TwipsToPixels(control.width),
            TwipsToPixels(control.height)};
}

// The font a control of the table is drawn in; the window's own is
// look::DefaultUiFont().
inline QFont FontFor(Face face)
{
    switch (face) {
    case Face::Fixed12: return look::FixedGothicFont(12);
    case Face::Proportional12: return look::ProportionalGothicFont(12);
    case Face::Proportional36: return look::ProportionalGothicFont(36);
    case Face::WindowDefault: break;
    }
    return look::DefaultUiFont();
}

inline QSize ClientSize()
{
    return {TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight)};
}

}  // namespace ui::layout
