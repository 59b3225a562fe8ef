// What the word problems' checkers share: their own solving of two
// relations, and their reading of 文字の決定 and 答. They read the printed
// texts alone, never a kind's internals, so a story whose text and meaning
// part is caught.
#pragma once

#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/rational.h"

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace drill_test {

// aχ＋bｙ＝c, rebuilt by a checker from a story's numbers.
struct LinearRow {
    drill::Rational a;
    drill::Rational b;
    drill::Rational c;
};

struct Solution {
    drill::Rational x;
    drill::Rational y;
};

// The one solution of the two rows by Cramer's rule; none where they do not
// have exactly one.
std::optional<Solution> SolveRows(const LinearRow& first, const LinearRow& second);

// A letter's or an answer's words: 「なし」 and 「個」, with the value the
// answer gives (empty for a letter).
struct Named {
    std::string what;
    std::string unit;
    std::string value;
};

// 「十の位の数をχ，一の位の数をｙとすると」: each letter's quantity and the
// unit after the letter, the line's ending `supposing` taken off; none where
// the line is not of that shape.
std::optional<std::vector<Named>> ReadLetters(const std::string& line, const std::string& supposing);

// 「もとの自然数　37」, 「ケーキ　3個，マフィン　6個」: each answer's
// words, value and unit.
std::optional<std::vector<Named>> ReadAnswers(const std::string& line);

// The match's group `index` as an integer.
long Group(const std::smatch& match, std::size_t index);

// What a kind's checker finds over 10,000 seeds, the levels in turn: each
// fault with the story it is found in, and the forms each level told.
struct Survey {
    std::vector<std::string> failures;
    std::map<int, std::set<std::string>> forms;
};
Survey SurveyDraws(const drill::Kind& kind, std::vector<std::string> (*faults)(const drill::Exercise& exercise));

// The first story of `form` the kind draws at level 3, for a test to break.
drill::Exercise DrawnOf(const drill::Kind& kind, std::string_view form);

}  // namespace drill_test
