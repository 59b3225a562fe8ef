#include "sheet_render/typeset_page.h"

namespace sheet {
namespace {

// The baseline of a line that takes `rows` rows from `top`, its em box in
// their middle.
double CentredBaseline(double top, int rows, double ascent, double descent, double size)
{
    return top + rows * kRowPitch / 2 + (ascent - descent) * size / 2;
}

// The values stated as the problem states them: "（χ＝2，ｙ＝1）".
std::optional<Formula> SetGiven(const drill::Exercise& exercise)
{
    if (exercise.given.empty()) {
        return std::nullopt;
    }
    return SetList(drill::GivenValues(exercise), true);
}

ProblemSetting SetProblem(int number, const ProblemSpace& space, const drill::Exercise& exercise)
{
    ProblemSetting setting{
        number, {}, {}, {}, SetGiven(exercise), {}, space.Rows() * kRowPitch, space.workingRows * kRowPitch};
    double top = 0;
    for (const std::string& line : space.heading) {
        setting.heading.push_back(QString::fromStdString(line));
        setting.headingBaselines.push_back(CentredBaseline(top, 1, kTextAscent, kTextDescent, kHeadingSize));
        top += kRowPitch;
    }
    if (!space.heading.empty()) {
        top += kHeadingGapRows * kRowPitch;
    }
    for (const drill::Relation& row : exercise.rows) {
        setting.rows.push_back(SetRelation(row));
    }
    std::vector<const Formula*> lines;
    for (const Formula& row : setting.rows) {
        lines.push_back(&row);
    }
    if (setting.given) {
        lines.push_back(&*setting.given);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int rows = space.lineRows[i];
        setting.baselines.push_back(CentredBaseline(top, rows, lines[i]->Ascent(), lines[i]->Descent(), kTextSize));
        top += rows * kRowPitch;
    }
    return setting;
}

}  // namespace

std::vector<ProblemSetting> SetProblems(const Worksheet& worksheet)
{
    const std::vector<ProblemSpace> spaces = ProblemSpaces(worksheet);
    std::vector<ProblemSetting> problems;
    for (const NumberedExercise& numbered : AllExercises(worksheet)) {
        problems.push_back(SetProblem(numbered.number, spaces[problems.size()], *numbered.exercise));
    }
    return problems;
}

std::vector<KeyEntrySetting> SetAnswerKey(const Worksheet& worksheet)
{
    std::vector<KeyEntrySetting> entries;
    for (const AnswerEntry& entry : AnswerKey(worksheet)) {
        KeyEntrySetting& setting = entries.emplace_back(
            KeyEntrySetting{QString::fromStdString(entry.label), {}, {}, {}});
        for (const drill::WorkingLine& line : entry.working) {
            setting.lines.push_back(SetWorkingLine(line));
        }
        for (std::size_t i = 0; i < entry.answers.size(); ++i) {
            // The comma stays with the answer it follows, as the text writes it.
            Formula answer = SetList({entry.answers[i]}, false);
            if (i + 1 < entry.answers.size()) {
                answer = Suffixed(answer, QStringLiteral("，"));
            }
            if (i == 0 && !entry.working.empty()) {
                answer = Prefixed(QString::fromUtf8(drill::kAnswerLabel) + QStringLiteral("　"), answer);
            }
            setting.answers.push_back(answer);
        }
        for (const std::string& line : entry.lines) {
            setting.lineRows.push_back(LineRows(line));
        }
    }
    return entries;
}

}  // namespace sheet
