/*
 * Turns a problem cell or a key cell into a setting ready to draw. Heading lines take one row each
 * from the top. The formula rows and any given line follow below the heading rows, each centred
 * vertically in the number of rows the cell gives it. Heights are row counts times kRowPitch.
 */
#include "sheet_render/typeset_page.h"

namespace sheet {
namespace {

// The baseline of a line that takes `rows` rows from `top`, its em box in
// their middle.
double CentredBaseline(double top, int rows, double ascent, double descent, double size)
{
    // Half the rows' height finds their middle, and (ascent − descent)·size/2 centres the em box
    // on it. For example, top 0, one row of pitch 30, ascent 0.8, descent 0.2 and size 10 give a
    // baseline of 15 + 3 = 18.
    return top + rows * kRowPitch / 2 + (ascent - descent) * size / 2;
}

}  // namespace

ProblemSetting SetProblem(const ProblemCell& cell)
{
    ProblemSetting setting{cell.label,
                           {},
                           {},
                           {},
                           {},
                           {},
                           {},
                           cell.Rows() * kRowPitch,
                           cell.workingRows * kRowPitch,
                           cell.roomRows * kRowPitch};
    double top = 0;
    for (const std::string& line : cell.headingLines) {
        setting.heading.push_back(QString::fromStdString(line));
        setting.headingBaselines.push_back(CentredBaseline(top, 1, kTextAscent, kTextDescent, kHeadingSize));
        top += kRowPitch;
    }
    // The formulas start below headingRows, not below the heading lines actually written, so a
    // cell may reserve more heading rows than it has lines.
    top = cell.headingRows * kRowPitch;
    for (const sheet::Formula& row : cell.rows) {
        setting.rows.emplace_back(row.tree);
    }
    for (const std::string& mark : cell.marks) {
        setting.marks.push_back(QString::fromStdString(mark));
    }
    if (cell.given) {
        setting.given.emplace(cell.given->tree);
    }
    std::vector<const TypesetFormula*> lines;
    for (const TypesetFormula& row : setting.rows) {
        lines.push_back(&row);
    }
    if (setting.given) {
        lines.push_back(&*setting.given);
    }
    // The given line comes after the rows, so cell.lineRows needs one count per formula row and
    // then one for the given line.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int rows = cell.lineRows[i];
        setting.baselines.push_back(CentredBaseline(top, rows, lines[i]->Ascent(), lines[i]->Descent(), kTextSize));
        top += rows * kRowPitch;
    }
    return setting;
}

KeyEntrySetting SetKeyEntry(const KeyCell& cell)
{
    KeyEntrySetting setting{QString::fromStdString(cell.label), {}, {}, cell.lineRows};
    for (const sheet::Formula& line : cell.working) {
        setting.lines.emplace_back(line.tree);
    }
    for (const sheet::Formula& answer : cell.answers) {
        setting.answers.emplace_back(answer.tree);
    }
    return setting;
}

}  // namespace sheet
