// The one rule for a teacher's own title, wherever it comes from: the
// command line, the window's field, remembered settings or the browser.
//
// A title heads the sheet on one line, so it holds at most kMaxTitleLength
// characters (code points, not bytes or UTF-16 units), no control
// character (C0, DEL, C1) and neither LINE SEPARATOR nor PARAGRAPH
// SEPARATOR, each of which breaks a line; and it is well-formed text: no
// unpaired surrogate, no byte that is not UTF-8.
#pragma once

#include <string_view>

namespace sheet {

enum class TitleFault {
    None,
    TooLong,    // more than kMaxTitleLength characters
    LineBreak,  // a control character, U+2028 or U+2029
    Malformed,  // not UTF-8 (or UTF-16) text: an unpaired surrogate or a stray byte
};

TitleFault CheckTitle(std::string_view utf8);
TitleFault CheckTitle(std::u16string_view utf16);

}  // namespace sheet
