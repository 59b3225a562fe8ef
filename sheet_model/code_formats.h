// The formats of the sheet code, each with its own writer and reader, and
// none ever changed once codes of it are printed. Private to sheet_code.cpp.
//
// A code of 20 symbols holds a number below 31^19. Format 0 (the first
// codes) uses the numbers below kFormat0Range; format 1 the next
// kFormat0Range numbers, as the offset above them, so a program that knew
// only format 0 calls a format 1 code newer. Format 1's longer codes (24,
// 28 … symbols) hold its number as it is.
#pragma once

#include "code_number.h"

#include "sheet/sheet_code.h"

#include <optional>

namespace sheet::code {

// The numbers format 0 uses, and the size of the band each later short
// format has above it.
const Wide& Format0Range();

// Format 0: up to ten sections of the first ten kinds, the first draws,
// nothing added to a sheet since. None where the options hold more.
std::optional<Wide> Format0Number(const Options& options);
CodeReading ReadFormat0(Wide number);  // number below Format0Range()

// Format 1: any sections of any kinds, the version of the draws, and room
// above its fields for options a later program adds.
Wide Format1Number(const Options& options);
CodeReading ReadFormat1(Wide number);

}  // namespace sheet::code
