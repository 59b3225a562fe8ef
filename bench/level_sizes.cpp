// The sizes each level actually draws, kind by kind: many problems of every
// kind of the table at every level, drawn as sheets of ten, and the largest
// of what a teacher sees in them. The README's table of levels is this
// program's output.
//
//   level_sizes [PROBLEMS]      (default 5000 a kind and level)
//
// Columns: the largest coefficient of an unknown once the rows are brought
// to a·χ＋b·ｙ＝c (for a problem asking for a and b, of a and b, with the
// stated values put in); the smallest and largest answer; the largest
// denominator of an answer; whether an answer was 0; the largest whole
// number in the worked solution (drill::LargestNumber); the shares of the
// three ways of 加減法 among its problems: the rows added or subtracted as
// they stand, one multiplied, both multiplied.
#include "sheet/worksheet.h"

#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/linear_form.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kSeed = 20240601;
constexpr int kSheetCount = 10;  // problems a sheet

std::string Written(const drill::Rational& value)
{
    std::string text = std::to_string(value.Numerator());
    return value.Denominator() == 1 ? text : text.append("/").append(std::to_string(value.Denominator()));
}

drill::Rational Magnitude(const drill::Rational& value)
{
    return value < 0 ? -value : value;
}

struct Sizes {
    drill::Rational coefficient = 0;
    drill::Rational lowest = 0;
    drill::Rational highest = 0;
    std::int64_t answerDenominator = 1;
    bool zeroAnswer = false;
    std::int64_t working = 0;
    std::array<int, 3> ways{};  // 加減法 problems whose elimination multiplies 0, 1 or 2 rows
};

std::vector<drill::Exercise> Drawn(const drill::Kind& kind, drill::Level level, int problems)
{
    std::vector<drill::Exercise> drawn;
    for (std::uint64_t sheet = 0; static_cast<int>(drawn.size()) < problems; ++sheet) {
        sheet::Options options = sheet::OneKind(kind, kSheetCount);
        options.level = level;
        options.seed = kSeed + sheet;
        sheet::Worksheet worksheet = sheet::MakeWorksheet(options);
        for (drill::Exercise& exercise : worksheet.sections.front().exercises) {
            drawn.push_back(std::move(exercise));
        }
    }
    drawn.resize(static_cast<std::size_t>(problems));
    return drawn;
}

std::string Share(const Sizes& sizes, std::size_t way)
{
    const int all = sizes.ways[0] + sizes.ways[1] + sizes.ways[2];
    if (all == 0) {
        return "—";
    }
    return std::to_string((200 * sizes.ways.at(way) + all) / (2 * all)) + "%";
}

Sizes Measure(const drill::Kind& kind, drill::Level level, int problems)
{
    Sizes sizes;
    bool first = true;
    for (const drill::Exercise& exercise : Drawn(kind, level, problems)) {
        for (const drill::Relation& row : exercise.rows) {
            for (const drill::LinearForm& form : drill::Equations(row, exercise.given)) {
                for (const drill::Unknown unknown : exercise.asked) {
                    sizes.coefficient = std::max(sizes.coefficient, Magnitude(form.Coefficient(unknown)));
                }
            }
        }
        for (const auto& [unknown, value] : exercise.answer) {
            sizes.lowest = first ? value : std::min(sizes.lowest, value);
            sizes.highest = first ? value : std::max(sizes.highest, value);
            first = false;
            sizes.answerDenominator = std::max(sizes.answerDenominator, value.Denominator());
            sizes.zeroAnswer = sizes.zeroAnswer || value == 0;
        }
        const drill::Working working = drill::Work(exercise);
        sizes.working = std::max(sizes.working, drill::LargestNumber(working));
        if (const int way = drill::EliminationWay(working); way >= 0) {
            ++sizes.ways.at(static_cast<std::size_t>(way));
        }
    }
    return sizes;
}

}  // namespace

int main(int argc, char** argv)
{
    const int problems = argc > 1 ? std::atoi(argv[1]) : 5000;
    if (problems < 1) {
        std::fputs("usage: level_sizes [PROBLEMS]\n", stderr);
        return 2;
    }
    std::printf("| kind | level | largest coefficient | answers | answer denominators up to | 0 as an answer | "
                "largest number in the working | 加減法: as they stand | one multiplied | both multiplied |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (const drill::Kind* kind : drill::Kinds()) {
        for (const drill::Level level : {drill::Level::Basic, drill::Level::Standard, drill::Level::Advanced}) {
            const Sizes sizes = Measure(*kind, level, problems);
            std::printf("| %.*s %.*s | %d | %s | %s … %s | %lld | %s | %lld | %s | %s | %s |\n",
                        static_cast<int>(kind->name.size()), kind->name.data(), static_cast<int>(kind->title.size()),
                        kind->title.data(), static_cast<int>(level), Written(sizes.coefficient).c_str(),
                        Written(sizes.lowest).c_str(), Written(sizes.highest).c_str(),
                        static_cast<long long>(sizes.answerDenominator), sizes.zeroAnswer ? "yes" : "no",
                        static_cast<long long>(sizes.working), Share(sizes, 0).c_str(), Share(sizes, 1).c_str(),
                        Share(sizes, 2).c_str());
        }
    }
    return 0;
}
