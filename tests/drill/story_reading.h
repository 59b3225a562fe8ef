// What the percent and salt checkers share: reading a story's printed lines
// back, solving the two relations they rebuild exactly, and seeing whether
// the key's rows are the story's. The checkers read texts only, never a
// kind's own numbers.
#pragma once

#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/linear_notation.h"
#include "linear_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace drill_test::mixtures {

// "12", "0.5", "99.2": a number as a story prints it, exactly.
inline drill::Rational ReadDecimal(const std::string& text)
{
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return std::stoll(text);
    }
    std::int64_t scale = 1;
    for (std::size_t i = point + 1; i < text.size(); ++i) {
        scale *= 10;
    }
    return drill::Rational(std::stoll(text.substr(0, point) + text.substr(point + 1)), scale);
}

// aχ＋bｙ＝c, as {a, b, c}.
using Relation2 = std::array<drill::Rational, 3>;

struct Solution {
    drill::Rational x;
    drill::Rational y;
};

// The one solution of two relations, by Cramer's rule; none where they do
// not fix one.
inline std::optional<Solution> SolveTwo(const Relation2& p, const Relation2& q)
{
    const drill::Rational det = p[0] * q[1] - p[1] * q[0];
    if (det == 0) {
        return std::nullopt;
    }
    return Solution{(p[2] * q[1] - p[1] * q[2]) / det, (p[0] * q[2] - p[2] * q[0]) / det};
}

// Positive, and whole or (where `decimals`) of one decimal place.
inline bool IsTidy(const drill::Rational& value, bool decimals)
{
    return value > 0 && (value.IsInteger() || (decimals && (value * 10).IsInteger()));
}

struct Reading {
    std::string what;
    std::string unit;
    drill::Rational value;  // for an answer
};

// 文字の決定, 「AをχU，BをｙVとすると」: A, U and B, V.
inline std::optional<std::array<Reading, 2>> ReadLetters(const std::string& line)
{
    static const std::regex pattern("^(.+?)をχ(.+?)，(.+?)をｙ(.+?)とすると$");
    std::smatch m;
    if (!std::regex_match(line, m, pattern)) {
        return std::nullopt;
    }
    return std::array<Reading, 2>{Reading{m[1], m[2], 0}, Reading{m[3], m[4], 0}};
}

// 答, 「A　6U，B　9.5V」.
inline std::optional<std::array<Reading, 2>> ReadAnswers(const std::string& line)
{
    static const std::regex pattern(
        "^(.+?)　([0-9]+(?:\\.[0-9]+)?)([^0-9.，]*)，(.+?)　([0-9]+(?:\\.[0-9]+)?)([^0-9.，]*)$");
    std::smatch m;
    if (!std::regex_match(line, m, pattern)) {
        return std::nullopt;
    }
    return std::array<Reading, 2>{Reading{m[1], m[3], ReadDecimal(m[2])}, Reading{m[4], m[6], ReadDecimal(m[5])}};
}

// Whether the key's rows, read as printed, hold at `at` and at it alone.
inline bool RowsSolvedBy(const drill::Exercise& exercise, const Solution& at)
{
    std::vector<Relation2> read;
    for (const drill::Relation& row : exercise.rows) {
        const auto reading = ReadProblemEquation(drill::FormatProblemEquation(row));
        if (!reading || reading->equations.size() != 1) {
            return false;
        }
        const drill::LinearForm& form = reading->equations.front();
        read.push_back(
            {form.Coefficient(drill::Unknown::X), form.Coefficient(drill::Unknown::Y), -form.ConstantTerm()});
    }
    if (read.size() != 2) {
        return false;
    }
    const std::optional<Solution> solved = SolveTwo(read[0], read[1]);
    return solved && solved->x == at.x && solved->y == at.y;
}

// A checker: the rules a drawn problem of the level breaks, each failure
// starting with the rule's name; none for a good one.
using Checker = std::vector<std::string> (*)(const drill::Exercise& exercise, drill::Level level);

// 10,000 problems of the kind, seeds 0 to 9999, the levels in turn: every
// failure the checker reports, and the forms and patterns they told.
struct Survey {
    std::vector<std::string> failures;
    std::map<drill::Level, std::set<std::string>> forms;
    std::set<int> patterns;
};

inline Survey SurveyOf(const drill::Kind& kind, Checker check)
{
    Survey survey;
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        const auto level = static_cast<drill::Level>(1 + seed % 3);
        drill::RandomSource source = drill::RandomSource::WithSeed(seed);
        const drill::Exercise exercise = kind.draw({level}, source);
        for (const std::string& failure : check(exercise, level)) {
            survey.failures.push_back("seed " + std::to_string(seed) + ": " + failure);
        }
        if (exercise.story) {
            survey.forms[level].insert(std::string(exercise.story->form->name));
            survey.patterns.insert(exercise.story->form->pattern);
        }
    }
    return survey;
}

// The first problem of the kind at the level, over seeds 0, 1, ..., that
// tells the story of form `name`: a good story for a broken one to start from.
inline drill::Exercise DrawnStory(const drill::Kind& kind, std::string_view name, drill::Level level)
{
    for (std::uint64_t seed = 0;; ++seed) {
        drill::RandomSource source = drill::RandomSource::WithSeed(seed);
        drill::Exercise exercise = kind.draw({level}, source);
        if (exercise.story->form->name == name) {
            return exercise;
        }
    }
}

// A story broken against one rule, and the level it is checked at.
struct BrokenCase {
    const char* rule;  // the start of the failure the checker must report
    drill::Level level;
    std::function<void(drill::Exercise&)> breaks;
};

// Whether `failures` holds one of `rule`.
inline bool Reports(const std::vector<std::string>& failures, const std::string& rule)
{
    return std::any_of(failures.begin(), failures.end(),
                       [&rule](const std::string& failure) { return failure.rfind(rule, 0) == 0; });
}

}  // namespace drill_test::mixtures
