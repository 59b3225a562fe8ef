// A page of the document (document.h) laid out for print: every word, rule,
// box, brace and formula where it stands, in tenths of a millimetre on A4.
// The PDF, the printer and the preview only draw what this places.
//
// Standard C++. What only a font knows, how wide a text stands, comes
// through PageMeasure; everything else is decided here.
#pragma once

#include "sheet/document.h"
#include "sheet/formula_layout.h"
#include "sheet/page_plan.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sheet {

// The page is laid out on A4 and scaled to the paper: a font's size is a
// whole number of these units, fine enough for any text size.
inline constexpr double kPaperWidth = 2100;
inline constexpr double kPaperHeight = 2970;
inline constexpr double kMargin = 150;
inline constexpr double kColumnWidth = (kPaperWidth - 2 * kMargin) / kProblemColumns;

// A row of the plan on the problem pages: 6 mm, the ruled line of a school
// notebook, on A4.
inline constexpr double kRowPitch = 60;

// The band of the problem pages that holds the problems' columns.
inline constexpr double kGridTop = 400;
inline constexpr double kGridBottom = kGridTop + kProblemColumnRows * kRowPitch;

inline constexpr int kTextSize = 42;     // ≈ 12 pt, the drill window's equation size
inline constexpr int kHeadingSize = 38;  // a section's instruction, a little below the equations
static_assert(kHeadingLineLength * kHeadingSize <= kColumnWidth, "a heading's line runs wider than its column");

// The width of a brace that joins a problem's rows.
inline constexpr double kBraceWidth = 40;

// The two faces of the page: a proportional gothic for words, and the
// fixed-width gothic of the drill window for equations.
enum class Face { Words, Equations };

// Text is black but for the footer, which is small and grey, and the key in
// red's answers and heading (朱書き).
enum class Ink { Black, Grey, Red };

struct TextStyle {
    Face face = Face::Words;
    int size = kTextSize;  // in the page's units
    bool bold = false;
    Ink ink = Ink::Black;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// The title's style, at its full size.
inline constexpr TextStyle kTitleStyle{Face::Words, 62, true};  // ≈ 17.5 pt

// The widths of text on the page, in the page's units.
class PageMeasure {
public:
    PageMeasure() = default;
    PageMeasure(const PageMeasure&) = delete;
    PageMeasure& operator=(const PageMeasure&) = delete;
    PageMeasure(PageMeasure&&) = delete;
    PageMeasure& operator=(PageMeasure&&) = delete;
    virtual ~PageMeasure() = default;
    [[nodiscard]] virtual double Advance(const TextStyle& style, std::string_view utf8) const = 0;
};

// A problem as its cell holds it, in the page's units from the cell's top.
struct ProblemSetting {
    std::vector<double> headingBaselines;  // of its heading's lines, where it opens its section
    std::vector<double> baselines;         // of each row, then of the values stated
    double height = 0;                     // heading and problem, without the room to work
    double workingRoom = 0;                // the least room to work below it
    double room = 0;                       // the room to work below it on its page
    double answerTop = 0;                  // its answer boxes' top, under the room to work
};

ProblemSetting SetProblem(const ProblemCell& cell);

// A text with its baseline starting at (x, baseline).
struct LaidText {
    std::string text;
    TextStyle style;
    double x = 0;
    double baseline = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// A text on one line within a box: across at its left, middle or right,
// and down in its middle, or at its top.
struct BoxedText {
    enum class Across { Left, Middle, Right };
    enum class Down { Middle, Top };
    std::string text;
    TextStyle style;
    Rect box;
    Across across = Across::Middle;
    Down down = Down::Middle;
};

// A rule or a blank's line; the box of a version's label, of the score and
// of an answer.
struct Rule {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

struct Frame {
    Rect box;
};

// A curly brace "{", kBraceWidth wide, from (left, top) down to bottom, its
// point at the middle facing left.
struct Brace {
    double left = 0;
    double top = 0;
    double bottom = 0;
};

// A formula in a style. Where `scale` is 1, `layout` stands on the page as
// placed; otherwise a line too wide for its column is placed from (0, 0)
// and drawn smaller by `scale` about (x, baseline).
struct LaidFormula {
    FormulaLayout layout;
    TextStyle style;
    double x = 0;
    double baseline = 0;
    double scale = 1;
};

using PageItem = std::variant<LaidText, BoxedText, Rule, Frame, Brace, LaidFormula>;

// The page's items in the order they are drawn.
std::vector<PageItem> LayOutPage(const DocumentPage& page, const PageMeasure& measure);

}  // namespace sheet
