// The sheet code: a short code printed on a sheet that holds everything
// needed to make that sheet again: its sections (kinds and counts, in
// order), level, seed, answers, working, problems a page, paper and the
// version of the draws. Not its title, nor the number of versions: a
// version's code makes that one sheet.
//
//   7KQM-XR4T-2HWN-PB9C-FAE3
//
// Twenty symbols in groups of four, from 23456789ABCDEFGHJKMNPQRSTUVWXYZ:
// no 0, O, 1, I or L, which are easily misread when copied by hand; a sheet
// of more than four sections may need 24, 28 … symbols. All but the last
// hold the options as one number; the last is a check, so a mistyped symbol
// or two neighbours swapped are refused, never read as another sheet. The
// number also holds the code's format: each format keeps its own reader, so
// every code printed reads for good, and a later program's code is refused
// in words.
#pragma once

#include "sheet/worksheet.h"

#include <optional>
#include <string>
#include <string_view>

namespace sheet {

// Why a sheet has no code.
enum class NoCode {
    None,
    SeedBeforeCodes,  // a seed beyond kMaxCodedSeed: a sheet printed before codes, made again with its seed
    NotASheet,        // options no sheet can have (see SheetFault), or a kind outside the table
};

struct CodeWriting {
    std::string code;            // empty where the sheet has none
    NoCode none = NoCode::None;  // why it has none
};

// The code of the sheet `options` makes. options.title and
// options.versions are not held.
CodeWriting SheetCode(const Options& options);

// Why a sheet has no code, in Japanese, as every front end shows it beside
// the sheet's seed; empty for NoCode::None.
std::string_view NoCodeWords(NoCode none);

// Why a typed code is refused; each front end says it in its own words.
enum class CodeFault {
    None,
    Character,  // a character no code has
    Length,     // not as many symbols as a code has
    Check,      // the last symbol does not match the others: one slip, or two neighbours swapped
    NoSheet,    // passes the check but holds no sheet: mistyped in several symbols
    Newer,      // a format, a kind or an option of a later program
};

// Why a code is refused, in Japanese, as the window and the browser say it
// beside the code's field; empty for CodeFault::None.
std::string_view CodeFaultWords(CodeFault fault);

// What a code holds, or why it is refused.
struct CodeReading {
    std::optional<Options> options;  // versions 1, no title
    CodeFault fault = CodeFault::None;
};

// Reads a code as a teacher types it: letters of either case; hyphens and
// spaces anywhere, or none.
CodeReading ReadSheetCode(std::string_view code);

}  // namespace sheet
