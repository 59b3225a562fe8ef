// The printed sheets as one document: every page of a class set, in the
// order it prints, with its header, its columns of problems or of the key's
// entries, and its footer; every word and every formula of it written here,
// once. The PDF, the printer and the preview, the ODT, the text form and
// the browser all walk this document: none writes a word of its own or
// places anything the page plan has not placed.
//
// Standard C++. Places are in rows of the plan (page_plan.h), which each
// output maps to its own units; formulas hold their linear text and their
// tree (formula_tree.h), written by the one notation.
#pragma once

#include "sheet/column_sum.h"
#include "sheet/formula_tree.h"
#include "sheet/page_plan.h"
#include "sheet/worksheet.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sheet {

// A formula as the notation writes it: on one line, and as a tree with its
// fractions stacked.
struct Formula {
    std::string text;
    FormulaBox tree;

    friend bool operator==(const Formula&, const Formula&) = default;
};

// A problem in its column.
struct ProblemCell {
    int number = 0;     // from 1
    std::string label;  // "(1)"
    // Its section's instruction, "1　次の連立方程式を解きなさい。", where the
    // problem opens the section; empty elsewhere. Whole, and broken into the
    // lines a column holds.
    std::string heading;
    std::vector<std::string> headingLines;
    std::vector<Formula> rows;  // ①, ② (, ③); one for an A＝B＝C problem; none for a word problem
    // A word problem's story in place of rows, whole and broken into the
    // lines its column holds (StoryLines): the pupil makes the rows.
    std::string story;
    std::vector<std::string> storyLines;
    std::vector<std::string> marks;  // "……①" beside each row; none for a problem of one row
    std::optional<Formula> given;    // "（χ＝2，ｙ＝1）", the values the problem states, under its rows
    std::vector<int> lineRows;       // the rows of each line: its rows, then the values stated; or its story's
    // Its answer boxes, where the sheet has them: each value's name, "χ＝",
    // before its blank, and for a word problem its unit after, "なし" and
    // "個，" (AnswerUnits); on a page of the key in red, the values in them, "2".
    std::vector<std::string> answerNames;
    std::vector<std::string> answerUnits;
    std::vector<Formula> redAnswers;
    double headingRows = 0;  // its heading and the gap under it
    double workingRows = 0;  // the least room to work below it
    double roomRows = 0;     // the room below it on its page: its column's spare rows shared out
    int answerRows = 0;      // its answer boxes' rows, under the room to work (AnswerBoxRows)

    // Heading, lines and answer boxes, without the room to work.
    [[nodiscard]] double Rows() const;
};

// An entry of the key in its column: its answers on one line, or its
// working and then the answer line.
struct KeyCell {
    std::string label;             // "(1)"
    std::vector<Formula> working;  // "①×2　4χ＋6ｙ＝－10……③", line by line
    // Each working line's label where it stands on a row of its own above
    // the line (LabelApart), which then holds the equation alone; else empty.
    std::vector<std::string> apartLabels;
    std::vector<ColumnSum> sums;  // the eliminations the printed pages set as column sums, in place of their lines
    std::vector<Formula> answers;  // the answer line in pieces, each answer with its comma: "答　χ＝2，", "ｙ＝－3"
    // A word problem's words, row by row as its column holds them
    // (KeyTextRows): before the working and after it; a table's row, its cells.
    std::vector<std::vector<std::string>> opening;
    std::vector<std::vector<std::string>> closing;
    std::vector<std::string> lines;    // the entry as the text writes it, the label first (see EntryLines)
    std::size_t firstWorkingLine = 1;  // the index in `lines` of the working's first line
    std::vector<int> lineRows;         // the rows of each working line, then of the answer line where it has one
    int rows = 0;                      // all it takes in its column (KeyRows)

    [[nodiscard]] bool Worked() const { return !working.empty(); }
};

// A page's part of a class set's answer table: versions down, problems
// across, each head and cell on one line.
struct AnswerTablePart {
    std::vector<std::string> problemLabels;   // "(1)" across the head
    std::vector<std::string> answerNames;     // "χ，ｙ" under each label
    std::vector<double> columnEms;            // each problem's column, in ems of the key's type, its gap included
    std::vector<std::string> versionLabels;   // "No.1" down the side
    std::vector<int> rowRows;                 // the rows each version takes: two where an answer stands stacked
    std::vector<std::vector<Formula>> cells;  // [version][problem]: "2，－3"
};

struct DocumentColumn {
    std::vector<ProblemCell> problems;  // on a page of problems
    std::vector<KeyCell> entries;       // on a page of the key
};

struct DocumentPage {
    std::size_t sheet = 0;  // index into the class set
    Page::Kind kind = Page::Kind::Problems;
    int number = 0;  // from 1, among the sheet's pages of its kind
    int of = 0;
    bool opensSheet = false;  // its sheet's first page of its kind
    // The header: on a page of problems the title, the version's label
    // beside it, the fields to fill in and the score box; on the key's and
    // the answer table's, its heading and the title; on the key in red, the
    // problems' header with its heading in red where the score goes.
    std::string title;
    std::string versionLabel;             // "No.3"; empty for a sheet alone
    std::string keyHeading;               // "解答　No.3"
    std::string dateField;                // "　月　　日"
    std::string nameFields;               // "　年　　組　　番　名前"
    std::string scoreField;               // "　　点" where the sheet has a score box; empty elsewhere
    std::vector<DocumentColumn> columns;  // from the left
    AnswerTablePart table;                // on a page of the answer table
    // The footer: what makes the sheet again and its level, and the page's number.
    std::string remakeNote;  // "コード 7KQM-XR4T-2HWN-PB9C-FAE3", or "シード N" where there is no code
    std::string levelNote;   // "レベル2"
    std::string footer;      // the two together, as the footer prints them
    std::string pageNumber;  // "1 / 2"
};

struct Document {
    Paper paper = Paper::A4;
    PaperSize size{};       // of a page: a side of B4 landscape holds two (PagesAcross)
    std::string title;      // the class set's, as the text form heads it
    std::string levelNote;  // "レベル2"
    // What the key's first page says above its entries: that the key in red
    // is left out of an ODT (kRedKeyNote); empty elsewhere.
    std::string keyNote;
    std::vector<DocumentPage> pages;
};

// The pages printed on each side of the paper, by their indices: one, or two
// side by side on B4 landscape, where each pair is of one sheet and one
// kind of page, and a run of an odd number of pages leaves its last alone.
std::vector<std::vector<std::size_t>> PaperSides(const Document& document);

// The document of a class set (or a sheet alone) for `medium`: its pages
// in PrintOrder. Throws as MakeWorksheet does for options that make no
// sheet.
Document MakeDocument(const std::vector<Worksheet>& sheets, Medium medium = Medium::Print);

}  // namespace sheet
