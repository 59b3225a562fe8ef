#include "sheet/typed_text.h"

namespace sheet {
namespace {

// The code point of the three-byte UTF-8 sequence at `text[i]`, or 0 where
// there is none: every character folded lies in U+0800 ... U+FFFF.
char32_t ThreeByteAt(std::string_view text, std::size_t i)
{
    if (i + 3 > text.size()) {
        return 0;
    }
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if ((byte(0) & 0xF0U) != 0xE0 || (byte(1) & 0xC0U) != 0x80 || (byte(2) & 0xC0U) != 0x80) {
        return 0;
    }
    return ((byte(0) & 0x0FU) << 12U) | ((byte(1) & 0x3FU) << 6U) | (byte(2) & 0x3FU);
}

// The ASCII character `c` folds to, or 0 for one kept as it is.
char Folded(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return static_cast<char>(c - 0xFF01 + 0x21);
    }
    if (c == 0x3000) {
        return ' ';
    }
    const bool dash = c == 0x30FC || c == 0xFF70 || (c >= 0x2010 && c <= 0x2015) || c == 0x2212;
    return dash ? '-' : '\0';
}

}  // namespace

std::string FoldTyped(std::string_view typed)
{
    std::string folded;
    folded.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size();) {
        const char ascii = Folded(ThreeByteAt(typed, i));
        if (ascii != '\0') {
            folded += ascii;
            i += 3;
        } else {
            folded += typed[i++];
        }
    }
    return folded;
}

}  // namespace sheet
