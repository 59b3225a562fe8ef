#include "sheet/typeset_page.h"

namespace sheet {
namespace {

constexpr double kHeadingLineHeight = 56;
constexpr double kHeadingGap = 22;  // between the heading and its first problem
constexpr double kRowsTop = 18;     // above the first row, within the cell
constexpr double kRowGap = 18;      // between one row's em box and the next's: rows of text stand 60 apart

// Characters are at most an em wide, so a line of this many fits the
// column whatever they are; the count alone decides where lines break, so
// the plan knows the heading's height without a font.
constexpr auto kHeadingLineLength = static_cast<qsizetype>(kColumnWidth / kHeadingSize);

// The heading broken into lines that fit the column; no line opens with a
// mark that closes the text before it, as Japanese typesetting keeps them.
std::vector<QString> HeadingLines(const QString& heading)
{
    const QString closing = QStringLiteral("。、，）」");
    std::vector<QString> lines;
    qsizetype start = 0;
    while (heading.size() - start > kHeadingLineLength) {
        qsizetype end = start + kHeadingLineLength;
        while (end > start + 1 && closing.contains(heading[end])) {
            --end;
        }
        lines.push_back(heading.mid(start, end - start));
        start = end;
    }
    lines.push_back(heading.mid(start));
    return lines;
}

// The values stated as the problem states them: "（χ＝2，ｙ＝1）".
std::optional<Formula> SetGiven(const drill::Exercise& exercise)
{
    if (exercise.given.empty()) {
        return std::nullopt;
    }
    return SetList(drill::GivenValues(exercise), true);
}

ProblemSetting SetProblem(int number, const std::string& heading, const drill::Exercise& exercise)
{
    ProblemSetting setting{number, {}, {}, {}, SetGiven(exercise), {}, 0, 0};
    if (!heading.empty()) {
        setting.heading = HeadingLines(QString::fromStdString(heading));
        for (std::size_t i = 0; i < setting.heading.size(); ++i) {
            setting.headingBaselines.push_back(kHeadingSize * kTextAscent +
                                               static_cast<double>(i) * kHeadingLineHeight);
        }
        setting.rowsTop = static_cast<double>(setting.heading.size()) * kHeadingLineHeight + kHeadingGap;
    }
    setting.rowsTop += kRowsTop;
    for (const drill::Relation& row : exercise.rows) {
        setting.rows.push_back(SetRelation(row));
    }
    // Each line stands below the one before by their em boxes and a gap,
    // so a stacked fraction pushes the rows apart just as far as it needs.
    double bottom = setting.rowsTop - kRowGap;
    const auto place = [&](const Formula& formula) {
        const double baseline = bottom + kRowGap + formula.Ascent() * kTextSize;
        setting.baselines.push_back(baseline);
        bottom = baseline + formula.Descent() * kTextSize;
    };
    for (const Formula& row : setting.rows) {
        place(row);
    }
    if (setting.given) {
        place(*setting.given);
    }
    setting.height = bottom;
    return setting;
}

}  // namespace

std::vector<ProblemSetting> SetProblems(const Worksheet& worksheet)
{
    std::vector<ProblemSetting> problems;
    for (std::size_t section = 0; section < worksheet.sections.size(); ++section) {
        const DrawnSection& drawn = worksheet.sections[section];
        const std::string heading = SectionHeading(static_cast<int>(section), *drawn.kind);
        for (std::size_t i = 0; i < drawn.exercises.size(); ++i) {
            problems.push_back(SetProblem(drawn.firstNumber + static_cast<int>(i), i == 0 ? heading : std::string(),
                                          drawn.exercises[i]));
        }
    }
    return problems;
}

std::vector<std::vector<Formula>> SetAnswerKey(const Worksheet& worksheet)
{
    std::vector<std::vector<Formula>> entries;
    for (const AnswerEntry& entry : AnswerKey(worksheet)) {
        const QString label = QString::fromStdString(entry.label);
        if (entry.working.empty()) {
            entries.push_back({Prefixed(label + QStringLiteral(" "), SetList(entry.answers, false))});
            continue;
        }
        std::vector<Formula>& lines = entries.emplace_back(std::vector<Formula>{SetText(label)});
        for (const drill::WorkingLine& line : entry.working) {
            lines.push_back(SetWorkingLine(line));
        }
        lines.push_back(Prefixed(QString::fromUtf8(drill::kAnswerLabel) + QStringLiteral("　"),
                                 SetList(entry.answers, false)));
    }
    return entries;
}

}  // namespace sheet
