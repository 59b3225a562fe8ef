// Which problems and answers go on which printed page, and in which of its
// columns. The plan depends on the worksheet alone and counts in rows, not
// in millimetres: a row is one line of text, the line a pupil writes a step
// of the working on; a stacked fraction takes two. The painter maps a row to
// the paper, so the PDF, the printer and the preview agree on the pages, and
// a front end without Qt can plan the same ones.
//
// A4, B5 and B4 share the plan: their sides stand in the same ratio, and a
// sheet on B4 is the A4 sheet enlarged, as a school copier enlarges it
// (122 %), with more room to write in.
#pragma once

#include "sheet/formula_tree.h"
#include "sheet/wording.h"
#include "sheet/worksheet.h"

#include <cstddef>
#include <string>
#include <vector>

namespace sheet {

inline constexpr int kProblemColumns = 2;
inline constexpr double kProblemColumnRows = 40;  // rows down a column of problems
inline constexpr int kKeyColumns = 2;
inline constexpr int kKeyColumnRows = 48;  // rows down a column of the key
// Characters of a section's heading on one line of a column: characters are
// at most an em wide, so a line of this many fits whatever they are.
inline constexpr int kHeadingLineLength = 23;
inline constexpr double kHeadingGapRows = 0.5;  // between a heading and the problem under it
// The least room to work below a problem where the teacher chooses how many
// problems a page holds: a problem that leaves less goes on to the next column.
inline constexpr double kLeastWorkingRows = 3;

// How a text is broken into lines: no line opens with a mark that closes
// the text before it, as Japanese typesetting keeps them.
struct Breaking {
    double ems;        // the most a line takes, a character an em
    double asciiEms;   // but for an ASCII one, which takes this
    bool keepNumbers;  // no break inside a number or between it and its unit, "1.5km", "450円"
    bool atCommas;     // a line ends after its last comma where that stands past its first third
};
std::vector<std::string> BreakLines(const std::string& text, const Breaking& breaking);

// The heading broken into lines of at most kHeadingLineLength characters.
std::vector<std::string> HeadingLines(const std::string& heading);

// A word problem's story on the lines of its column after the problem's
// label, a row each, in the headings' type: a paragraph filling its lines,
// its numbers whole. The proportional face sets a digit in less than 0.6 em.
inline constexpr Breaking kStoryBreaking{20, 0.6, true, false};

// A word problem's story (drill::StoryText) broken into the lines of its
// column; none for another problem.
std::vector<std::string> StoryLines(const drill::Exercise& exercise);

// A problem as the plan sees it.
struct ProblemSpace {
    std::vector<std::string> heading;  // its section's heading, line by line, where it opens its section
    std::vector<int> lineRows;         // the rows of each of its lines: its rows, then the values it states
    // The least room to work below it: its section's need, or
    // kLeastWorkingRows where the teacher chooses how many a page holds.
    double workingRows;
    int answerRows = 0;  // its answer boxes' (AnswerBoxRows), where the sheet has them

    // Its heading, lines and answer boxes, without the room to work.
    [[nodiscard]] double Rows() const;
};

// Every problem of the sheet, in order. A section needs room below each of
// its problems for its median working and the answer line, a row each: the
// kind and the level decide how long a working runs, from eight lines to
// seventeen. A word problem's lines are its story's, and its working also
// writes 文字の決定, its equations and 解の吟味.
std::vector<ProblemSpace> ProblemSpaces(const Worksheet& worksheet);

// The rows of a problem's answer boxes, under its room to work: two for
// the boxes, each of which holds a stacked fraction as a pupil writes it,
// and one shared above and below them, which parts them from the working
// and from the next problem.
inline constexpr int kAnswerBoxRows = 3;
inline constexpr int kAnswerBoxHeightRows = 2;

// The ems of the problems' type an answer line holds after 答, and the
// least a blank takes with its gaps. A word problem's names and units with
// their blanks may run longer: each blank then has a line of its own.
inline constexpr double kAnswerLineEms = 18;
inline constexpr double kAnswerBlankEms = 4.5;

// The rows of the problem's answer boxes: kAnswerBoxRows where they stand
// on one line, as every problem's but a word problem's do; else the boxes'
// rows for each, and the one shared.
int AnswerBoxRows(const drill::Exercise& exercise);

// The ems of the key's type a working line may take in its column.
inline constexpr double kKeyLineEms = 20;

// A word problem's words in the key on the lines of its column, a row
// each: its numbers whole, and a long 文字の決定 or 答 broken after a comma
// where it can be, each quantity on a line.
inline constexpr Breaking kKeyTextBreaking{21, 0.5, true, true};

// A word problem's words in the key (AnswerEntry::opening or ::closing) as
// its column holds them, row by row: a line of words broken to the column
// is a row of one cell each; a table's row, its cells.
std::vector<std::vector<std::string>> KeyTextRows(const std::vector<std::string>& lines);

// Whether a line that puts values in has its label, 「χ＝－4，ｚ＝－1を①に代入」,
// on a row of its own above its equation: where the two would be wider
// together than kKeyLineEms, each character an em wide and an ASCII one half
// an em, as the equations' face sets them. The row it takes is beyond the
// line's own.
bool LabelApart(const drill::WorkingLine& line);

// The rows of each line of an entry of the key after its label: its
// working's lines, then its answer line, where it has one (a word
// problem's words are rows of their own, KeyTextRows).
std::vector<int> KeyLineRows(const AnswerEntry& entry);

// The rows an entry of the key takes in its column: its lines, each column
// sum's rows in place of the lines it writes, a row for each label apart,
// a word problem's rows of words, and, for a worked solution, its label's
// line and an empty row that sets it apart from the next.
int KeyRows(const AnswerEntry& entry);

// A run of problems, or of answer entries, down one column of a page.
struct Column {
    int first;  // index of the column's first problem, or answer entry
    int count;

    friend bool operator==(const Column&, const Column&) = default;
};

// A class set's answer table as the plan sees it: the ems of the key's type
// across it, and the rows down it, each head and cell on one line.
inline constexpr double kTableEms = 46;      // across all its problems' columns, beyond the versions' own
inline constexpr double kTableGapEms = 0.5;  // between one problem's answers and the next's, ruled apart
inline constexpr int kTableHeadRows = 2;     // "(1)" over "χ，ｙ"
inline constexpr int kTableRows = kKeyColumnRows;

struct Page {
    // A page of problems; of the key's entries; a copy of a page of
    // problems with the answers in red in its boxes; or of a class set's
    // answer table.
    enum class Kind { Problems, Answers, RedKey, AnswerTable };
    Kind kind;
    // From the left; on a page of the answer table, one: the problems across it.
    std::vector<Column> columns;
    Column versions{0, 0};  // on a page of the answer table: the versions down it, from 0

    friend bool operator==(const Page&, const Page&) = default;
};

// What an output sets of the key. The PDF, the printer, the preview and the
// browser print it all. The ODT, which a teacher edits, has no red: it has
// the key on pages of its own in its place. The text form lists each
// sheet's entries, whatever the printed key is.
enum class Medium { Print, Odt, Text };

// The problem pages, then (if the sheet has answers) the key's: a copy of
// the problem pages where the key is in red and the medium prints it, and
// the entries' pages where the key is on pages of its own, shows the
// working, or is not printed in red, each filling its columns from the
// left. Neither a problem nor an entry of the
// key is ever split across columns. With options.perPage, a page holds that
// many problems, its left column the odd one, where they fit; else a column
// holds as many as leave each the room its working needs.
std::vector<Page> PlanPages(const Worksheet& worksheet, Medium medium = Medium::Print);

// A class set's answer table as the plan counts it: each problem's column,
// as wide as its head and its widest answer in ems of the key's type with
// its gap; each version's row, two rows where an answer stands stacked.
// A cell of the answer table: the problem's values, "2，－3", or a word
// problem's with their units, "6個，9個".
FormulaBox AnswerCellTree(const drill::Exercise& exercise);

struct TableSpans {
    std::vector<double> columnEms;
    std::vector<int> rowRows;
};
TableSpans SpanTable(const std::vector<Worksheet>& sheets);

// The pages of a class set's answer table (KeyAsTable): versions down,
// problems across, each problem's column as wide as its widest answer, and
// as many problems across a page as kTableEms holds, shared evenly; as many
// versions down as kTableRows holds under the head. The versions run on
// first, each run across the problems' pages.
std::vector<Page> AnswerTablePages(const std::vector<Worksheet>& sheets);

// A page of a class set as printed: every sheet's problem pages in the
// order of the sheets, then every sheet's key, or the class set's answer
// table. Each sheet's problem pages
// are numbered by themselves, and so are its key's.
struct PrintedPage {
    std::size_t sheet = 0;  // index into the class set
    Page page;
    int number = 0;  // from 1, among the sheet's pages of its kind
    int of = 0;      // the sheet's pages of its kind
};
std::vector<PrintedPage> PrintOrder(const std::vector<Worksheet>& sheets, Medium medium = Medium::Print);

}  // namespace sheet
