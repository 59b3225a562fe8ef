// The words on a worksheet, in one place for every format: the title, the
// name fields, the seed note, the problem numbers and the answer key.
// UTF-8 throughout, as the drill notation is.
#pragma once

#include "sheet/worksheet.h"

#include "drill/exercise.h"
#include "drill/level.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sheet {

inline constexpr const char* kNameFields = "　年　組　番　名前";  // each field opens with U+3000
inline constexpr const char* kAnswerHeading = "解答";

// "連立方程式のドリル（混合）"; the kinds' names joined by "・" for a sheet
// of several.
std::string Title(const Options& options);

// "1　次の連立方程式を加減法で解きなさい。": the heading of the sheet's
// section `index` (from 0).
std::string SectionHeading(int index, const drill::Kind& kind);

// "シード 1234": printed small, so the sheet can be made again.
std::string SeedNote(std::uint64_t seed);

// "基本", "標準", "発展": the level as a teacher chooses it.
std::string LevelName(drill::Level level);

// "レベル2": the level beside the seed, so a sheet can be made again at its
// own level.
std::string LevelNote(drill::Level level);

// "（χ＝2，ｙ＝1）": the values a problem states, on a line below its rows;
// empty for a problem that states none.
std::string GivenValuesNote(const drill::Exercise& exercise);

// "(1)" for the first problem.
std::string ProblemLabel(int number);

// One problem's entry in the answer key: its label and the lines after it,
// either its answers in one line, "χ＝2，ｙ＝－3", or its worked solution;
// in the model for the typesetter, and as text.
struct AnswerEntry {
    std::string label;
    std::vector<drill::Relation> answers;  // without the working: the answers, on one line
    drill::Working working;                // with it: the working, line by line
    std::vector<std::string> lines;        // either, as written
};

// The answer key of the worksheet, one entry per problem, with the working
// if the options ask for it; none when the worksheet is to have no answers.
std::vector<AnswerEntry> AnswerKey(const Worksheet& worksheet);

// The entry as printed: a one-line entry on the label's line,
// "(1) χ＝2，ｙ＝－3"; a longer one with the label alone on the first line.
std::vector<std::string> EntryLines(const AnswerEntry& entry);

}  // namespace sheet
