// The words of every word problem, over many draws of every word kind at
// every level: each number a story, its 文字の決定 or its 答 writes is counted
// with a counter or unit of the one table (UnitText), or by a word that
// counts no quantity asked (割, %, 倍, 年後, 1周); numbers are ASCII digits; 文字の決定 and 答
// name each quantity in its unit.
#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using drill::Unit;

constexpr std::array kUnits{Unit::MetresPerMinute,
                            Unit::KilometresPerHour,
                            Unit::Pieces,
                            Unit::Sticks,
                            Unit::Books,
                            Unit::Sheets,
                            Unit::People,
                            Unit::Yen,
                            Unit::Grams,
                            Unit::Metres,
                            Unit::Kilometres,
                            Unit::Minutes,
                            Unit::Hours,
                            Unit::Years,
                            Unit::Times,
                            Unit::Points,
                            Unit::Cars};

// Words after a number that count no quantity asked: a share, a ratio, a
// place, the laps of a course, the sorts of a thing.
constexpr std::array<std::string_view, 12> kOtherWords{"割", "%",    "倍",   "年",   "けた", "つ",
                                                       "位", "の位", "人分", "ずつ", "周",   "種"};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What follows each number of the text that is no counter, unit or other
// word; the numbers of a fraction ("6/5時間") count as one.
std::vector<std::string> Uncounted(std::string_view text)
{
    std::vector<std::string> faults;
    for (std::size_t at = 0; at < text.size();) {
        if (!IsDigit(text[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < text.size() && (IsDigit(text[at]) || text[at] == '.' || text[at] == '/')) {
            ++at;
        }
        const std::string_view rest = text.substr(at);
        bool counted = false;
        for (const Unit unit : kUnits) {
            counted = counted || rest.starts_with(drill::UnitText(unit));
        }
        for (const std::string_view word : kOtherWords) {
            counted = counted || rest.starts_with(word);
        }
        if (!counted) {
            // The number and the character after it, whole.
            std::size_t end = std::min(at + 1, text.size());
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
                ++end;
            }
            faults.push_back(std::string(text.substr(start, end - start)));
        }
    }
    return faults;
}

TEST(StoryWordingTest, EveryNumberIsCountedByTheTable)
{
    for (const drill::Kind* kind : drill::Kinds()) {
        if (!kind->tellsStories) {
            continue;
        }
        for (int level = 1; level <= 3; ++level) {
            drill::RandomSource source = drill::RandomSource::WithSeed(static_cast<std::uint64_t>(level));
            for (int i = 0; i < 300; ++i) {
                const drill::Exercise exercise = kind->draw({static_cast<drill::Level>(level)}, source);
                const drill::Story& story = *exercise.story;
                const std::string text = drill::StoryText(story);
                SCOPED_TRACE(std::string(kind->name) + ": " + text);
                // A story of numbers alone (the digits of a number) counts nothing.
                const bool counts = std::any_of(story.letters.begin(), story.letters.end(),
                                                [](const drill::Letter& l) { return l.quantity.unit != Unit::Plain; });
                for (const std::string& fault : counts ? Uncounted(text) : std::vector<std::string>{}) {
                    ADD_FAILURE() << "a number with no counter: " << fault;
                }
                EXPECT_EQ(text.find("０"), std::string::npos) << "a fullwidth digit";
                const std::string answer = drill::AnswerWithUnits(story);
                for (const drill::Asked& asked : story.asked) {
                    EXPECT_NE(answer.find(drill::Amount(asked.value, asked.quantity.unit)), std::string::npos)
                        << answer;
                }
                // 文字の決定 names each letter's quantity in its unit.
                const std::string letters = drill::LettersLine(story);
                for (const drill::Letter& letter : story.letters) {
                    const std::string named = letter.quantity.what + "を" +
                                              std::string(drill::UnitPrefix(letter.quantity.unit)) +
                                              (letter.unknown == drill::Unknown::X ? "χ" : "ｙ") +
                                              std::string(drill::UnitText(letter.quantity.unit));
                    EXPECT_NE(letters.find(named), std::string::npos) << letters;
                }
            }
        }
    }
}

// The check reads what a broken wording would print.
TEST(StoryWordingTest, FindsANumberWithoutItsCounter)
{
    EXPECT_TRUE(Uncounted("1個80円のなしと1個120円のりんごを合わせて15個買いました。").empty());
    EXPECT_TRUE(Uncounted("1時間12分＝6/5時間，3割引き，20%増えた").empty());
    EXPECT_EQ(Uncounted("なしを15買いました。"), std::vector<std::string>{"15買"});
    EXPECT_EQ(Uncounted("1個80のなし").size(), 1U);
}

}  // namespace
