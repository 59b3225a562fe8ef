#include "chosen_draws.h"

#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/linear_notation.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string_view>

namespace sheet::draws {
namespace {

using drill::Exercise;
using drill::Level;
using drill::Method;

// The largest number a level-3 working of a kind other than the drill
// window's may write: what a pupil still works by hand.
constexpr std::int64_t kLargestByHand = 300;

// Draws for one place before its way of 加減法 is let go: far more than any
// kind needs, a bound only so that no plan can draw for ever.
constexpr int kTriesForAWay = 2000;

// Draws for one word problem's place before a problem drawn before (on the
// sheet, or at its number in an earlier version) may be drawn again: a kind
// of few stories, such as the two-digit numbers of level 1, has fewer than
// a class set's places, and the bound lets it repeat rather than draw for
// ever. Other kinds have problems beyond count, and draw as they always have.
constexpr int kTriesForAFreshProblem = 2000;

// Draws for one place before a story already told on the sheet may be told
// again: a sheet of more word problems than its kind has stories repeats
// some, and the bound lets it.
constexpr int kTriesForANewStory = 50;

// What a place in a section is planned to hold: its method, and for 加減法
// the number of rows its elimination multiplies (0: added or subtracted as
// they stand, 1 or 2), or any where the level plans none.
struct Place {
    Method method = Method::AddSubtract;
    int multiplied = -1;

    friend bool operator==(const Place&, const Place&) = default;
};

// The places of a section of `count` problems, from its options alone so
// that every version of a class set plans alike: 混合 takes turns, 加減法
// first; at levels 1 and 2 the 加減法 places take the three ways in that
// order, in blocks as even as they go. The blocks that take a place more
// than the others go round with `turn`, so that over sheets each way has a
// third of the places.
std::vector<Place> PlanSection(const drill::Kind& kind, Level level, int count, std::uint64_t turn)
{
    std::vector<Place> places;
    // Word problems keep their own method, and their relations choose the
    // way of 加減法.
    if (kind.tellsStories) {
        return std::vector<Place>(static_cast<std::size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        const bool substitution = kind.solving == drill::Solving::Substitution ||
                                  (kind.solving == drill::Solving::Either && i % 2 == 1);
        places.push_back({substitution ? Method::Substitution : Method::AddSubtract, -1});
    }
    if (level == Level::Advanced) {
        return places;
    }
    const auto eliminations = static_cast<int>(
        std::count_if(places.begin(), places.end(), [](const Place& p) { return p.method == Method::AddSubtract; }));
    if (eliminations == 0) {
        return places;
    }
    constexpr int kWays = 3;
    std::vector<int> ways;  // each elimination's way, in order
    for (int way = 0; way < kWays; ++way) {
        const auto behind = static_cast<int>((static_cast<std::uint64_t>(way) + kWays - turn % kWays) % kWays);
        const int size = eliminations / kWays + (behind < eliminations % kWays ? 1 : 0);
        ways.insert(ways.end(), static_cast<std::size_t>(size), way);
    }
    auto way = ways.begin();
    for (Place& place : places) {
        if (place.method == Method::AddSubtract) {
            place.multiplied = *way++;
        }
    }
    return places;
}

// "＋0", "－0", "×0" standing as a term or factor of its own (not the 0 of
// "－0.5"): what putting in a value of 0 would write.
bool WritesAZeroTerm(std::string_view text)
{
    for (const std::string_view sign : {"＋0", "－0", "×0"}) {
        for (std::size_t at = text.find(sign); at != std::string_view::npos; at = text.find(sign, at + 1)) {
            const std::size_t after = at + sign.size();
            if (after == text.size() || (text[after] != '.' && (text[after] < '0' || text[after] > '9'))) {
                return true;
            }
        }
    }
    return false;
}

// Whether a textbook would print the problem: no answer or stated value of
// 0; where the problem states values, its rows with the answers put in have
// those values alone as their solution; a level-3 working a pupil can do by
// hand (a word problem keeps its own bounds); no term written of a 0.
bool Printable(const Exercise& exercise, Level level, const drill::Working& working)
{
    const auto zero = [](const auto& value) { return value.second == 0; };
    if (std::any_of(exercise.answer.begin(), exercise.answer.end(), zero) ||
        std::any_of(exercise.given.begin(), exercise.given.end(), zero)) {
        return false;
    }
    if (!exercise.given.empty()) {
        const drill::LinearForm one = drill::Equations(exercise.rows.at(0), exercise.answer).at(0);
        const drill::LinearForm two = drill::Equations(exercise.rows.at(1), exercise.answer).at(0);
        using drill::Unknown;
        if (one.Coefficient(Unknown::X) * two.Coefficient(Unknown::Y) ==
            one.Coefficient(Unknown::Y) * two.Coefficient(Unknown::X)) {
            return false;
        }
    }
    if (level == Level::Advanced && !exercise.story && drill::LargestNumber(working) > kLargestByHand) {
        return false;
    }
    return std::none_of(exercise.rows.begin(), exercise.rows.end(),
                        [](const drill::Relation& row) { return WritesAZeroTerm(drill::FormatRelation(row)); }) &&
           std::none_of(working.begin(), working.end(),
                        [](const drill::WorkingLine& line) { return WritesAZeroTerm(drill::FormatWorkingLine(line)); });
}

struct Drawn {
    Exercise exercise;
    std::int64_t largest;  // the largest number of its working: how hard it is
};

// The stories told on a sheet so far.
using Told = std::vector<const drill::StoryForm*>;

// Whether the exercise tells a story that `told` holds.
bool ToldBefore(const Exercise& exercise, const Told& told)
{
    return exercise.story && std::find(told.begin(), told.end(), exercise.story->form) != told.end();
}

// A problem for `place`, printable and drawn nowhere else on the sheet (nor
// in `seen`); a word problem, one whose story is not `told` while the
// kind has others to tell.
Drawn DrawFor(const drill::Kind& kind, Level level, const Place& place, drill::RandomSource& source,
              const std::vector<Likeness>& seen, const Told& told)
{
    for (int tries = 0;; ++tries) {
        Exercise exercise = kind.draw({level, drill::kDraws}, source);
        if ((!kind.tellsStories && exercise.method != place.method) ||
            ((!kind.tellsStories || tries < kTriesForAFreshProblem) &&
             std::find(seen.begin(), seen.end(), LikenessOf(exercise)) != seen.end()) ||
            (tries < kTriesForANewStory && ToldBefore(exercise, told))) {
            continue;
        }
        const drill::Working working = drill::Work(exercise);
        if (!Printable(exercise, level, working) ||
            (place.multiplied >= 0 && tries < kTriesForAWay && drill::EliminationWay(working) != place.multiplied)) {
            continue;
        }
        return {std::move(exercise), drill::LargestNumber(working)};
    }
}

// Within each kind of place, the problems from the easiest to the hardest,
// by the largest number of their working: places of one kind keep their
// order, so the plan of the section stays.
void EasyToHard(std::vector<Drawn>& drawn, const std::vector<Place>& places, const drill::Kind& kind)
{
    // Word problems stand as drawn: how hard a story is lies in its
    // relations, not in the size of its numbers.
    if (kind.tellsStories) {
        return;
    }
    std::vector<bool> done(places.size(), false);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (done[i]) {
            continue;
        }
        std::vector<std::size_t> alike;
        for (std::size_t j = i; j < places.size(); ++j) {
            if (places[j] == places[i]) {
                alike.push_back(j);
                done[j] = true;
            }
        }
        std::vector<Drawn> group;
        group.reserve(alike.size());
        for (const std::size_t j : alike) {
            group.push_back(std::move(drawn[j]));
        }
        std::stable_sort(group.begin(), group.end(),
                         [](const Drawn& a, const Drawn& b) { return a.largest < b.largest; });
        for (std::size_t k = 0; k < alike.size(); ++k) {
            drawn[alike[k]] = std::move(group[k]);
        }
    }
}

// Problems that stand where an earlier version has them drawn again there,
// and the section put easy to hard again, until none does: a handful of
// tries at most, as such a match is rare; the bound only ends the search.
void AvoidEarlierVersions(std::vector<Drawn>& drawn, const std::vector<Place>& places, const drill::Kind& kind,
                          Level level, drill::RandomSource& source, std::vector<Likeness>& onTheSheet, const Told& told,
                          const std::function<const std::vector<Likeness>&(std::size_t)>& before)
{
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        bool clash = false;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const std::vector<Likeness>& earlier = before(i);
            if (std::find(earlier.begin(), earlier.end(), LikenessOf(drawn[i].exercise)) == earlier.end()) {
                continue;
            }
            clash = true;
            std::vector<Likeness> seen = onTheSheet;
            seen.insert(seen.end(), earlier.begin(), earlier.end());
            drawn[i] = DrawFor(kind, level, places[i], source, seen, told);
            onTheSheet.push_back(LikenessOf(drawn[i].exercise));
        }
        // Word problems keep their order, so a redrawn one clashes no more,
        // unless its kind has no other problem left to draw.
        if (!clash || kind.tellsStories) {
            return;
        }
        EasyToHard(drawn, places, kind);
    }
}

}  // namespace

Likeness LikenessOf(const drill::Exercise& exercise)
{
    return {exercise.rows, exercise.story ? exercise.story->form : nullptr};
}

std::vector<DrawnSection> DrawSections(const Options& options, drill::RandomSource& source, Taken& taken)
{
    std::vector<DrawnSection> sections;
    std::vector<Likeness> onTheSheet;
    Told told;
    int number = 1;
    for (std::size_t index = 0; index < options.sections.size(); ++index) {
        const Section& section = options.sections[index];
        DrawnSection& made = sections.emplace_back(DrawnSection{section.kind, number, {}});
        number += section.count;
        // Level 3 of the drill window's kinds is its own draws, as they come.
        if (options.level == Level::Advanced && section.kind->windowsDraws) {
            for (int i = 0; i < section.count; ++i) {
                made.exercises.push_back(section.kind->draw({options.level, drill::kDraws}, source));
            }
            continue;
        }
        const std::vector<Place> places = PlanSection(*section.kind, options.level, section.count,
                                                      FirstSeed(options) + index);
        std::vector<Drawn> drawn;
        for (const Place& place : places) {
            drawn.push_back(DrawFor(*section.kind, options.level, place, source, onTheSheet, told));
            onTheSheet.push_back(LikenessOf(drawn.back().exercise));
            if (drawn.back().exercise.story) {
                // Every story told: the next round of them starts.
                if (ToldBefore(drawn.back().exercise, told)) {
                    told.clear();
                }
                told.push_back(drawn.back().exercise.story->form);
            }
        }
        EasyToHard(drawn, places, *section.kind);
        AvoidEarlierVersions(drawn, places, *section.kind, options.level, source, onTheSheet, told,
                             [&taken, index](std::size_t i) -> const std::vector<Likeness>& {
                                 return taken[{index, i}];
                             });
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            taken[{index, i}].push_back(LikenessOf(drawn[i].exercise));
            made.exercises.push_back(std::move(drawn[i].exercise));
        }
    }
    return sections;
}

}  // namespace sheet::draws
