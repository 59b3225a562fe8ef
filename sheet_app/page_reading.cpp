#include "sheet_app/page_reading.h"

#include "drill/linear_notation.h"
#include "sheet/wording.h"

#include <QStringList>

namespace sheet_app {
namespace {

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// "(1) 2χ＋3ｙ＝－5，5χ＋2ｙ＝4（χ＝2，ｙ＝1）": each row without the
// leading space the printed form keeps, which speech would only pause on.
QString ReadProblem(const sheet::NumberedExercise& problem)
{
    QStringList rows;
    for (const drill::Relation& row : problem.exercise->rows) {
        rows << Utf8(drill::FormatProblemEquation(row)).trimmed();
    }
    return Utf8(sheet::ProblemLabel(problem.number)) + u' ' + rows.join(u'，') +
           Utf8(sheet::GivenValuesNote(*problem.exercise));
}

QString ReadEntry(const sheet::AnswerEntry& entry)
{
    QStringList lines;
    for (const std::string& line : sheet::EntryLines(entry)) {
        lines << Utf8(line);
    }
    return lines.join(u'　');
}

}  // namespace

QString PageOfPages(int page, int pages)
{
    return QStringLiteral("%1 / %2 ページ").arg(page).arg(pages);
}

QString ReadPage(const std::vector<sheet::Worksheet>& sheets, const std::vector<sheet::PrintedPage>& order, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= order.size()) {
        return {};
    }
    const sheet::PrintedPage& printed = order[static_cast<std::size_t>(index)];
    const sheet::Worksheet& worksheet = sheets[printed.sheet];
    QStringList parts{Utf8(sheet::Title(worksheet.options))};
    if (worksheet.version != 0) {
        parts << Utf8(sheet::VersionLabel(worksheet.version));
    }
    parts << PageOfPages(index + 1, static_cast<int>(order.size()));
    const sheet::Page& page = printed.page;
    if (page.kind == sheet::Page::Kind::Problems) {
        const std::vector<sheet::NumberedExercise> problems = sheet::AllExercises(worksheet);
        for (const sheet::Column& column : page.columns) {
            for (int i = column.first; i < column.first + column.count; ++i) {
                parts << ReadProblem(problems[static_cast<std::size_t>(i)]);
            }
        }
    } else {
        parts << Utf8(sheet::KeyHeading(worksheet));
        const std::vector<sheet::AnswerEntry> key = sheet::AnswerKey(worksheet);
        for (const sheet::Column& column : page.columns) {
            for (int i = column.first; i < column.first + column.count; ++i) {
                parts << ReadEntry(key[static_cast<std::size_t>(i)]);
            }
        }
    }
    return parts.join(u'　');
}

}  // namespace sheet_app
