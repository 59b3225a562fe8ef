// The words on a worksheet, in one place for every format: the title, the
// name fields, the seed note, the problem numbers and the answer key.
// UTF-8 throughout, as the drill notation is.
#pragma once

#include "sheet/column_sum.h"
#include "sheet/worksheet.h"

#include "drill/exercise.h"
#include "drill/level.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sheet {

// The header's fields, each blank a U+3000 (two where a class number may
// need two digits); the PDF draws them as underlined blanks.
inline constexpr const char* kDateField = "　月　　日";
inline constexpr const char* kNameFields = "　年　　組　　番　名前";
inline constexpr const char* kAnswerHeading = "解答";
inline constexpr const char* kAnswerTableHeading = "解答一覧";  // a class set's answer table

// The teacher's title where options.title has one; else
// "連立方程式のドリル（混合）", the kinds' names joined by "・" for a sheet
// of several.
std::string Title(const Options& options);

// "No.3": the label of version 3 of a class set; empty for a sheet alone
// (version 0). Numbers throughout, not letters: a class set may have more
// sheets than the alphabet has letters, and a number can match the
// student's own number in the class.
std::string VersionLabel(int version);

// "コード 7KQM-XR4T-2HWN-PB9C-FAE3": the note that makes the sheet again;
// "シード N" for a seed beyond what a code holds.
std::string RemakeNote(const Options& options);

// "解答", or "解答　No.3" for the key of a version.
std::string KeyHeading(const Worksheet& worksheet);

// "1　次の連立方程式を加減法で解きなさい。": the heading of the sheet's
// section `index` (from 0).
std::string SectionHeading(int index, const drill::Kind& kind);

// "基本", "標準", "発展": the level as a teacher chooses it.
std::string LevelName(drill::Level level);

// "レベル2": the level beside the remake note.
std::string LevelNote(drill::Level level);

// "（χ＝2，ｙ＝1）": the values a problem states, on a line below its rows;
// empty for a problem that states none.
std::string GivenValuesNote(const drill::Exercise& exercise);

// "(1)" for the first problem.
std::string ProblemLabel(int number);

// 「　　点」: the score box's words, its blank before 点.
inline constexpr const char* kScoreField = "　　点";
inline constexpr const char* kAnswerMark = "答";  // before a problem's answer boxes

// The values a problem asks, alone, as its answer boxes and a class set's
// answer table hold them: "2", "－3", each a relation of one side, in the
// order the key names them; a word problem's, the quantities its story asks.
std::vector<drill::Relation> AnswerValues(const drill::Exercise& exercise);

// "χ＝", "ｙ＝": the name of each value a problem asks, before its answer
// box; a word problem's, what each quantity is, "なし".
std::vector<std::string> AnswerNames(const drill::Exercise& exercise);

// What stands after each answer box of a word problem: its unit, and the
// comma before the next, "個，", "個"; nothing for other problems.
std::vector<std::string> AnswerUnits(const drill::Exercise& exercise);

// "χ，ｙ": the names of the values a problem asks, as an answer table's head
// gives them; empty for a word problem, whose quantities differ from one
// version's story to another's.
std::string AnswerNameList(const drill::Exercise& exercise);

// "6個，9個": a word problem's values with their units, as a class set's
// answer table gives them.
std::string ValuesWithUnits(const drill::Story& story);

// The note an ODT gives in place of a key in red, which is for the PDF and
// the printer alone.
inline constexpr const char* kRedKeyNote =
    "朱書きの解答はPDFと印刷でのみ作れます。ここでは解答を別のページにまとめています。";

// One problem's entry in the answer key: its label and the lines after it,
// either its answers in one line, "χ＝2，ｙ＝－3", or its worked solution
// ending in the answer line "答　χ＝2，ｙ＝－3"; in the model for the
// typesetter, and as text.
//
// A word problem's entry is its words around the equations: with the
// working, 文字の決定, a speed story's table and its changes of unit, then
// the story's rows as equations ① and ② and the working, then 解の吟味 and
// 答 with units; without it, 答 with units alone.
struct AnswerEntry {
    std::string label;
    std::vector<drill::Relation> answers;  // the answers, on one line; none for a word problem
    // With the working: its lines, the answer line (AnswerLine) last; a word
    // problem's, its equations first and no answer line.
    drill::Working working;
    std::vector<ColumnSum> sums;  // the working's eliminations that the printed pages set as column sums
    // A word problem's lines of words before its working (a table's row with
    // its cells parted by "｜", as drill::TableLines writes it) and after.
    std::vector<std::string> opening;
    std::vector<std::string> closing;
    std::vector<std::string> lines;  // the entry as written
};

// The answer key of the worksheet, one entry per problem, with the working
// if the options ask for it; none when the worksheet is to have no answers.
std::vector<AnswerEntry> AnswerKey(const Worksheet& worksheet);

// The entry as printed: a one-line entry on the label's line,
// "(1) χ＝2，ｙ＝－3"; a longer one with the label alone on the first line.
std::vector<std::string> EntryLines(const AnswerEntry& entry);

}  // namespace sheet
