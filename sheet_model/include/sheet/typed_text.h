// Numbers, seeds and codes as a teacher types them in Japan: with the IME on,
// digits and letters come fullwidth (「２２２２－ＡＢＣＤ」), and a hyphen
// is often a long-vowel mark or a minus sign. Every reader of such a field
// folds it first, so the command line, the window and the browser read the
// same text the same way.
#pragma once

#include <string>
#include <string_view>

namespace sheet {

// `typed` with fullwidth ASCII (U+FF01 ... U+FF5E) and the ideographic space
// (U+3000) as NFKC reads them, the halfwidth ASCII and a space, and each
// dash typed for a hyphen (ー U+30FC, ｰ U+FF70, ‐ U+2010 ... ― U+2015,
// − U+2212) as '-'. Everything else, bytes that are not UTF-8 included, is
// kept as it is, for the reader to refuse.
std::string FoldTyped(std::string_view typed);

}  // namespace sheet
