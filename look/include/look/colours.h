// The colours both programs are painted in, defined once: the worksheet
// program's window, icon and pages take the drill window's.
#pragma once

#include <QColor>

namespace look {

inline constexpr QColor kBackground{128, 255, 128};  // light green
inline constexpr QColor kPanel{255, 255, 0};         // yellow
// The pictures' colours: the red of the title banner and the credit strip,
// and the dark red the icons are outlined in.
inline constexpr QColor kBannerRed{204, 0, 0};
inline constexpr QColor kOutline{128, 0, 0};
// The grey of the icons' thin lines and of the worksheet's footer.
inline constexpr QColor kGrey{96, 96, 96};
// 朱: the vermilion a teacher marks in, of the key in red's answers.
inline constexpr QColor kVermilion{220, 38, 18};

}  // namespace look
