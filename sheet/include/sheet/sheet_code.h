// The sheet code: a short code printed on a sheet that holds everything
// needed to make that sheet again: its sections (kinds and counts, in
// order), level, seed, answers, working, problems a page and paper. Not
// its title, nor the number of versions: a version's code makes that one
// sheet.
//
//   7KQM-XR4T-2HWN-PB9C-FAE3
//
// Twenty symbols in groups of four, from 23456789ABCDEFGHJKMNPQRSTUVWXYZ:
// no 0, O, 1, I or L, which are easily misread when copied by hand. The
// first nineteen hold the options as one number; the last is a check, so a
// mistyped symbol or two neighbours swapped are refused, never read as
// another sheet. The number also holds the code's format, so a later
// program still reads this one, and this one refuses a later one in words.
#pragma once

#include "sheet/worksheet.h"

#include <optional>
#include <string>
#include <string_view>

namespace sheet {

// The code of the sheet `options` makes; none for a seed beyond
// kMaxCodedSeed (a sheet printed before codes, made again with its seed).
// options.title and options.versions are not held.
std::optional<std::string> SheetCode(const Options& options);

// Why a typed code is refused; each front end says it in its own words.
enum class CodeFault {
    None,
    Character,  // a character no code has
    Length,     // not 20 symbols
    Check,      // the last symbol does not match the others: one slip, or two neighbours swapped
    NoSheet,    // passes the check but holds no sheet: mistyped in several symbols
    Newer,      // a format a later program writes
};

// What a code holds, or why it is refused.
struct CodeReading {
    std::optional<Options> options;  // versions 1, no title
    CodeFault fault = CodeFault::None;
};

// Why a code is refused, in Japanese, as the window and the browser say it
// beside the code's field; empty for CodeFault::None.
std::string_view CodeFaultWords(CodeFault fault);

// Reads a code as a teacher types it: letters of either case; hyphens and
// spaces anywhere, or none.
CodeReading ReadSheetCode(std::string_view code);

}  // namespace sheet
