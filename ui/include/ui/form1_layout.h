// The look of the window Form1, defined once: its title and size, and every
// control's place, text, font and fill, in drawing order. Its colours are the
// ones both programs share (look/colours.h).
//
// The window builds itself from this table; its pictures, the start-up
// benchmark's reference window and the end-to-end tests' driver read the same
// table. Plain C++ with no Qt types, so a tool without a display can read it.
#pragma once

namespace ui::layout {

inline constexpr const char* kTitle = "☆Quorlin☆　　　連立方程式のドリル";  // three U+3000

// The layout is kept in twips, 15 to a logical pixel at 96 dpi; each measure
// is rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips)
{
    return (2 * twips + 15) / 30;
}

inline constexpr int kClientWidth = 5175;  // twips
inline constexpr int kClientHeight = 3690;

enum class Kind { Button, Label, Picture };
enum class Face { WindowDefault, Fixed12, Proportional12, Proportional36 };
enum class Fill { Transparent, Panel };
enum class Align { Left, Centred, Right };

struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height;  // twips, within the client area
    const char* text;
    Fill fill;
    Align align;
    Face face;
    const char* accessibleName;  // nullptr: the text speaks for itself; a result
                                 // label reads this, then the text it shows
};

// From the bottom of the drawing order to the top: the panels Label12 and
// Label1 lie beneath everything; the braces show the panels through them; the
// markers ……① and ……② lie over the right ends of the equation labels, which
// show through them: the widest equation reaches under the marker's rectangle
// but stops short of its right-aligned text.
inline constexpr Control kControls[] = {
    {"Label12", Kind::Label, 3600, 1080, 1455, 1215, "", Fill::Panel, Align::Left, Face::Proportional12, nullptr},
    {"Label1", Kind::Label, 120, 1080, 3255, 1215, "　", Fill::Panel, Align::Left, Face::Proportional12, nullptr},
    {"Label2", Kind::Label, 360, 1440, 2655, 375, "", Fill::Panel, Align::Left, Face::Fixed12, "式①"},
    {"Image1", Kind::Picture, 960, 3240, 4155, 390, "", Fill::Transparent, Align::Left, Face::WindowDefault,
     "Quorlin 制作：Quorlin プロジェクト"},
    {"Image2", Kind::Picture, 120, 40, 4995, 900, "", Fill::Transparent, Align::Left, Face::WindowDefault,
     "☆Quorlin☆ 連立方程式のドリル"},
    {"Label4", Kind::Label, 3840, 1440, 1215, 375, "", Fill::Panel, Align::Left, Face::Fixed12, "χの答え"},
    {"Label3", Kind::Label, 360, 1800, 2655, 375, "", Fill::Panel, Align::Left, Face::Fixed12, "式②"},
    {"Label5", Kind::Label, 3840, 1800, 1215, 375, "", Fill::Panel, Align::Left, Face::Fixed12, "ｙの答え"},
    {"Label6", Kind::Label, 120, 1400, 375, 735, "{", Fill::Transparent, Align::Left, Face::Proportional36, nullptr},
    {"Label7", Kind::Label, 3650, 1400, 375, 735, "{", Fill::Transparent, Align::Left, Face::Proportional36, nullptr},
    {"Label8", Kind::Label, 120, 2790, 2415, 435, "①問題を作成する", Fill::Panel, Align::Centred, Face::WindowDefault,
     nullptr},
    {"Label9", Kind::Label, 2640, 2790, 2415, 435, "②ワープロソフトで【編集】→【貼付】", Fill::Panel, Align::Centred,
     Face::WindowDefault, nullptr},
    {"Label10", Kind::Label, 2600, 1460, 735, 255, "……①", Fill::Transparent, Align::Right, Face::WindowDefault,
     nullptr},
    {"Label11", Kind::Label, 2600, 1820, 735, 255, "……②", Fill::Transparent, Align::Right, Face::WindowDefault,
     nullptr},
    {"Command1", Kind::Button, 120, 2400, 1215, 375, "加減法", Fill::Transparent, Align::Centred, Face::WindowDefault,
     nullptr},
    {"Command2", Kind::Button, 1320, 2400, 1215, 375, "代入法", Fill::Transparent, Align::Centred, Face::WindowDefault,
     nullptr},
    {"Command3", Kind::Button, 2640, 2400, 1215, 375, "式①コピー", Fill::Transparent, Align::Centred,
     Face::WindowDefault, nullptr},
    {"Command4", Kind::Button, 3840, 2400, 1215, 375, "式②コピー", Fill::Transparent, Align::Centred,
     Face::WindowDefault, nullptr},
};

}  // namespace ui::layout
