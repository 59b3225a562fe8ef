/*
 * Turns one page of a made document into a single line of text for a screen reader. The line holds
 * the page's title, its version label, the page count and the key heading, then each column's
 * problems and key entries, then the answer table's rows, all joined by ideographic spaces.
 * ReadProblem and ReadTable build the pieces, and PageOfPages also gives the page number shown
 * beside the preview.
 */
#include "sheet_app/page_reading.h"

#include "sheet/wording.h"

#include <QStringList>

namespace sheet_app {
namespace {

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// "(1) 2χ＋3ｙ＝－5，5χ＋2ｙ＝4（χ＝2，ｙ＝1）": each row without the
// leading space the printed form keeps, which speech would only pause on;
// on the key in red, "答 χ＝2，ｙ＝1" after it.
QString ReadProblem(const sheet::ProblemCell& cell)
{
    QStringList rows;
    for (const sheet::Formula& row : cell.rows) {
        rows << Utf8(row.text).trimmed();
    }
    // The given part follows the last row with no separator between them, and a cell without one
    // adds nothing.
    QString read = Utf8(cell.label) + u' ' + rows.join(u'，') + (cell.given ? Utf8(cell.given->text) : QString());
    QStringList answers;
    for (std::size_t i = 0; i < cell.redAnswers.size(); ++i) {
        // Names and red answers pair by index, so answerNames must be at least as long as
        // redAnswers or at() throws.
        answers << Utf8(cell.answerNames.at(i) + cell.redAnswers[i].text);
    }
    if (!answers.isEmpty()) {
        read += u'　' + Utf8(sheet::kAnswerMark) + u' ' + answers.join(u'，');
    }
    return read;
}

// "No.1　(1) 2，－3　(2) …": each version's row of the answer table.
QStringList ReadTable(const sheet::AnswerTablePart& table)
{
    QStringList rows;
    for (std::size_t v = 0; v < table.versionLabels.size(); ++v) {
        QStringList row{Utf8(table.versionLabels[v])};
        for (std::size_t p = 0; p < table.problemLabels.size(); ++p) {
            row << Utf8(table.problemLabels[p]) + u' ' + Utf8(table.cells[v][p].text);
        }
        rows << row.join(u'　');
    }
    return rows;
}

}  // namespace

QString PageOfPages(int page, int pages)
{
    return QStringLiteral("%1 / %2 ページ").arg(page).arg(pages);
}

QString ReadPage(const sheet::Document& document, int index)
{
    // An index out of range gives an empty reading: for a five-page document, index 5 or -1.
    if (index < 0 || static_cast<std::size_t>(index) >= document.pages.size()) {
        return {};
    }
    const sheet::DocumentPage& page = document.pages[static_cast<std::size_t>(index)];
    QStringList parts{Utf8(page.title)};
    // An answer table names each version at the start of its own rows, so its page leaves out the
    // page-wide label.
    if (!page.versionLabel.empty() && page.kind != sheet::Page::Kind::AnswerTable) {
        parts << Utf8(page.versionLabel);
    }
    parts << PageOfPages(index + 1, static_cast<int>(document.pages.size()));
    if (page.kind != sheet::Page::Kind::Problems) {
        parts << Utf8(page.keyHeading);
    }
    for (const sheet::DocumentColumn& column : page.columns) {
        for (const sheet::ProblemCell& cell : column.problems) {
            parts << ReadProblem(cell);
        }
        for (const sheet::KeyCell& entry : column.entries) {
            QStringList lines;
            for (const std::string& line : entry.lines) {
                lines << Utf8(line);
            }
            parts << lines.join(u'　');
        }
    }
    parts << ReadTable(page.table);
    return parts.join(u'　');
}

}  // namespace sheet_app
