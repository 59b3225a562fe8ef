// The worksheet as plain UTF-8 text, ready to paste into a word processor.
//
// The layout, line by line (every line ends with "\n"; blocks are separated
// by one empty line):
//
//   連立方程式のドリル（混合）　シード 1234      title, U+3000, seed note
//
//   (1)                                        each problem: its label,
//    2χ＋3ｙ＝－5                               then equations ① and ②
//    5χ＋2ｙ＝4                                 exactly as the drill writes
//                                              them, leading space kept
//   (2)
//   ...
//
//   解答                                        the key, unless left out:
//
//   (1) χ＝2　ｙ＝－3                           one line per problem
//   (2) ...
//
// or, with the working (Options::steps), one block per problem:
//
//   (1)
//   ①×2　4χ＋6ｙ＝－10                         drill::FormatWorkedSolution
//   ...
//   ｙ＝－3
//
//   (2)
//   ...
//
// The text depends on the worksheet alone, so the same options and seed give
// the same bytes anywhere. Keep it stable: teachers' scripts may read it.
#pragma once

#include "sheet/worksheet.h"

#include <string>

namespace sheet {

std::string WriteText(const Worksheet& worksheet);

}  // namespace sheet
