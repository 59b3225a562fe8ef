/*
 * These are the helpers that word-problem checkers share: splitting printed lines on a separator,
 * reading the letters and answers lines into what/unit/value triples, and solving two rows
 * exactly. SurveyDraws runs the caller's checker over seeds 0 to 9999 with the level cycling 1, 2,
 * 3, collecting each fault alongside its story text and the form names seen per level. DrawnOf
 * searches seeds upward at the advanced level for a form.
 */
#include "story_check.h"

namespace drill_test {
namespace {

// The result always has at least one part, and a separator at either end yields an empty part. The
// separator is matched as UTF-8 bytes.
std::vector<std::string> SplitOn(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace

std::optional<Solution> SolveRows(const LinearRow& first, const LinearRow& second)
{
    // For x+y=3 and x−y=1, the determinant is 1·(−1) − 1·1 = −2, giving x = (3·(−1) − 1·1)/−2 = 2
    // and y = (1·1 − 3·1)/−2 = 1.
    const drill::Rational determinant = first.a * second.b - first.b * second.a;
    if (determinant == 0) {
        return std::nullopt;
    }
    return Solution{(first.c * second.b - first.b * second.c) / determinant,
                    (first.a * second.c - first.c * second.a) / determinant};
}

std::optional<std::vector<Named>> ReadLetters(const std::string& line, const std::string& supposing)
{
    // The size check comes first so the compare position cannot wrap below zero.
    if (line.size() < supposing.size() ||
        line.compare(line.size() - supposing.size(), supposing.size(), supposing) != 0) {
        return std::nullopt;
    }
    const std::vector<std::string> parts = SplitOn(line.substr(0, line.size() - supposing.size()), "，");
    const std::vector<std::string> letters{"χ", "ｙ"};
    // There must be exactly two parts: the first names χ and the second names ｙ.
    if (parts.size() != letters.size()) {
        return std::nullopt;
    }
    std::vector<Named> read;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string mark = "を" + letters[i];
        const std::size_t at = parts[i].find(mark);
        // A mark at position 0 would leave no quantity. The text before the mark is the quantity,
        // the text after it is the unit, and the value stays empty.
        if (at == std::string::npos || at == 0) {
            return std::nullopt;
        }
        read.push_back({parts[i].substr(0, at), parts[i].substr(at + mark.size()), ""});
    }
    return read;
}

std::optional<std::vector<Named>> ReadAnswers(const std::string& line)
{
    // Only ASCII whole numbers are matched, and they must follow a fullwidth space. The fields are
    // stored as quantity, then unit, then value.
    static const std::regex kAnswer("^(.+)　([0-9]+)(.*)$");
    std::vector<Named> read;
    for (const std::string& part : SplitOn(line, "，")) {
        std::smatch match;
        if (!std::regex_match(part, match, kAnswer)) {
            return std::nullopt;
        }
        read.push_back({match[1], match[3], match[2]});
    }
    return read;
}

long Group(const std::smatch& match, std::size_t index)
{
    return std::stol(match[index].str());
}

Survey SurveyDraws(const drill::Kind& kind, std::vector<std::string> (*faults)(const drill::Exercise& exercise))
{
    Survey survey;
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        // Seeds 0, 1 and 2 give levels 1, 2 and 3.
        const int level = 1 + static_cast<int>(seed % 3);
        drill::RandomSource source = drill::RandomSource::WithSeed(seed);
        const drill::Exercise exercise = kind.draw({static_cast<drill::Level>(level), drill::kDraws}, source);
        survey.forms[level].insert(std::string(exercise.story->form->name));
        for (const std::string& fault : faults(exercise)) {
            survey.failures.push_back(fault + ": " + drill::StoryText(*exercise.story));
        }
    }
    return survey;
}

drill::Exercise DrawnOf(const drill::Kind& kind, std::string_view form)
{
    // The loop has no bound, so the form must be drawable at the advanced level.
    for (std::uint64_t seed = 0;; ++seed) {
        drill::RandomSource source = drill::RandomSource::WithSeed(seed);
        drill::Exercise exercise = kind.draw({drill::Level::Advanced, drill::kDraws}, source);
        if (exercise.story->form->name == form) {
            return exercise;
        }
    }
}

}  // namespace drill_test
