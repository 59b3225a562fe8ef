// The worksheet as plain UTF-8 text, ready to paste into a word processor
// and for teachers' scripts to read.
//
// Version 3 of the layout, line by line (every line ends with "\n"; blocks
// are separated by one empty line):
//
//   quorlin-sheet text 3                       the format and its version
//   連立方程式のドリル（加減法・係数を求める）   the title
//   レベル2　コード 7KQM-XR4T-2HWN-PB9C-FAE3    the level, U+3000, the code
//                                              (シード N for a seed no code holds)
//   1　次の連立方程式を加減法で解きなさい。     each section: its heading,
//                                              always, also for one section
//   (1)                                        each problem: its label,
//    2χ＋3ｙ＝－5                               then its rows (one, two or
//    5χ＋2ｙ＝4                                 three) in the linear form,
//                                              leading space kept
//   (2)
//   ...
//
//   2　次の連立方程式の解が（　）内の値のとき，a，b の値を求めなさい。
//
//   (6)                                        numbered on across sections
//    aχ＋bｙ＝7
//    bχ－aｙ＝1
//   （χ＝3，ｙ＝1）                            the values a problem states
//   ...
//
//   3　次の問題を，連立方程式をつくって解きなさい。
//
//   (9)                                        a word problem: its story on
//   果物屋で，1個120円の…買いましたか。         one line, in place of rows
//   ...
//
//   解答                                        the key, unless left out:
//
//   (1) χ＝3/2，ｙ＝－1                         one line per problem
//   (2) ...
//
// or, with the working (Options::steps), one block per problem:
//
//   (1)
//   ①×2　4χ＋6ｙ＝－10                         drill::FormatWorkingLine
//   ...
//   答　χ＝2，ｙ＝－3
//
//   (2)
//   ...
//
// A word problem's entry is "(1) なし　6個，りんご　9個" (drill::AnswerWithUnits),
// or with the working:
//
//   (1)
//   なしをχ個，りんごをｙ個買ったとすると      drill::LettersLine
//   ｜歩いたとき｜走ったとき｜合計              a speed story's table,
//   道のり（m）｜χ｜ｙ｜1800                    drill::TableLines
//   1時間12分＝6/5時間                          its changes of unit
//   χ＋ｙ＝15……①                               the story's equations
//   80χ＋120ｙ＝1440……②
//   ...                                         the working
//   これは問題に適している。                    drill::kFitsTheProblem
//   答　なし　6個，りんご　9個
//
// A class set of N sheets has "レベル2　N枚" on its third line, then each
// version as a block of its own, headed by its label and its own code, and
// then the keys, each headed with its version:
//
//   No.1　コード 7KQM-XR4T-2HWN-PB9C-FAE3
//
//   1　次の連立方程式を解きなさい。
//   ...
//
//   No.2　コード 8LRN-...
//   ...
//
//   解答　No.1
//
//   (1) χ＝3，ｙ＝－1
//   ...
//
//   解答　No.2
//   ...
//
// Version 2 had the title, level and seed on one line, "title　レベル2　シード 7",
// and no class sets; its working ended with each answer on a line of its
// own. Version 1 (no format line, the title line "title　シード N", no section
// headings, always two rows) is what the sheets before levels printed; their
// problems and keys come again, draw for draw, with --level 3.
//
// The text depends on the worksheet alone, so the same options and seed give
// the same bytes anywhere. Keep it stable: teachers' scripts may read it, and
// a change to the layout is a new version on the first line.
#pragma once

#include "sheet/worksheet.h"

#include "sheet/document.h"

#include <string>
#include <vector>

namespace sheet {

inline constexpr const char* kTextFormatLine = "quorlin-sheet text 3";

// The document of a class set, one sheet or more, made for the text form
// (Medium::Text), as text.
std::string WriteText(const Document& document);

// The sheets of a class set (see MakeClassSet), through their document.
std::string WriteText(const std::vector<Worksheet>& sheets);

}  // namespace sheet
