/*
 * Brings word problems' rows to standard form and decides whether a drawn story may be printed.
 * StorySteps gives each row one opening treatment — moving terms, multiplying out denominators,
 * tidying, or dividing out a common factor — and ReduceStory passes it to ReduceRows. StoryFits
 * checks the answer, the asked quantities, the stated numbers and the whole working against
 * kLargestInAStory, and DrawFitting redraws a story's numbers until it passes. OfX, OfY and Number
 * build the terms the stories' relations are written with.
 */
#include "story_support.h"

#include "../draws.h"
#include "row_reduction.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace drill::kinds {
namespace {

// The places after the point of a decimal written with `form`; 0 otherwise.
int DecimalPlaces(const NumberForm& form)
{
    return form.kind == NumberForm::Kind::Decimal ? form.places : 0;
}

// What clears one addend's denominator: 10 to its places for a decimal, its
// denominator for a fraction.
std::int64_t ClearingFactor(const Addend& addend)
{
    std::int64_t factor = 1;
    const auto by = [&factor](const Rational& value, const NumberForm& form) {
        const int places = DecimalPlaces(form);
        std::int64_t power = 1;
        for (int i = 0; i < places; ++i) {
            power *= 10;
        }
        // A decimal clears by 10 to its places whatever its value, a fraction by its denominator:
        // 0.03χ gives 100, ｙ/60 gives 60.
        factor = std::lcm(factor, places > 0 ? power : value.Denominator());
    };
    if (const auto* term = std::get_if<Term>(&addend)) {
        by(term->coefficient, term->form);
    } else if (const auto* bracket = std::get_if<Bracket>(&addend)) {
        by(bracket->factor, bracket->form);
        // Numbers inside a bracket are cleared too, so the factor is the lcm over the whole
        // addend.
        for (const Addend& inside : bracket->inside) {
            factor = std::lcm(factor, ClearingFactor(inside));
        }
    }
    return factor;
}

// 「①÷11」: a row in standard form whose coefficients and number share a
// factor (11χ＋11ｙ＝2200, the meeting round a pond) divided through by it
// before the method works it, as a pupil would; none for a row without one.
Working DividedSteps(const Relation& row, int number)
{
    const LinearForm form = Equations(row).at(0);
    const Rational a = form.Coefficient(Unknown::X);
    const Rational b = form.Coefficient(Unknown::Y);
    const Rational c = -form.ConstantTerm();
    if (!a.IsInteger() || !b.IsInteger() || !c.IsInteger()) {
        return {};
    }
    // The integer check above makes numerators the numbers themselves: 11, 11 and 2200 give 11.
    const std::int64_t factor = std::gcd(std::gcd(a.Numerator(), b.Numerator()), c.Numerator());
    // 1 means nothing to divide; 0 happens only when all three are zero.
    if (factor <= 1) {
        return {};
    }
    return {{DivideRow{number, factor}, Relation{{{OfX(a / factor), OfY(b / factor)}, {Number(c / factor)}}}}};
}

Working StorySteps(const Relation& row, int number)
{
    // The tests run in this order and the first that writes lines ends the choice, so a row gets
    // one treatment; the later ones only see rows it leaves unchanged.
    Working moved = MovedSteps(row, number);
    if (!moved.empty()) {
        return moved;
    }
    std::int64_t factor = 1;
    for (const Side& side : row.sides) {
        for (const Addend& addend : side) {
            factor = std::lcm(factor, ClearingFactor(addend));
        }
    }
    if (factor != 1) {
        return MultipliedSteps(row, number, factor);
    }
    // 「①を整理」 heads the lines: brackets multiplied out, or numbers moved
    // across (χ＋ｙ＋200＝600).
    Working tidied = Tidied(row);
    if (!tidied.empty()) {
        // The first tidy line is relabelled as the heading, 「①を整理」.
        tidied.front().step = TidyRow{number};
        return tidied;
    }
    return DividedSteps(row, number);
}

bool Tidy(const Rational& value, bool decimals)
{
    // Only positive values pass; with decimals a single place is allowed, so 2.5 passes and 2.25
    // does not.
    return value > 0 && (value.IsInteger() || (decimals && (value * 10).IsInteger()));
}

}  // namespace

Reduction ReduceStory(const Exercise& exercise)
{
    return ReduceRows(exercise, StorySteps);
}

Exercise StoryExercise(const Kind& kind, Story story, std::vector<Relation> rows, int x, int y, Method method)
{
    Exercise exercise{&kind, method, std::move(rows), {Unknown::X, Unknown::Y}, {}, {{Unknown::X, x}, {Unknown::Y, y}}};
    exercise.story = std::move(story);
    return exercise;
}

bool StoryFits(const Exercise& exercise, bool decimals)
{
    // Both unknowns' values must be positive.
    if (std::any_of(exercise.answer.begin(), exercise.answer.end(), [](const auto& v) { return v.second <= 0; })) {
        return false;
    }
    for (const Asked& asked : exercise.story->asked) {
        if (!Tidy(asked.value, decimals) || asked.value > kLargestInAStory) {
            return false;
        }
    }
    for (const Rational& number : exercise.story->numbers) {
        if (number > kLargestInAStory) {
            return false;
        }
    }
    try {
        // Work throws when the method cannot work the exercise, which counts as not fitting.
        return LargestNumber(Work(exercise)) <= kLargestInAStory;
    } catch (const std::exception&) {
        return false;
    }
}

bool AsksTheLetters(const Story& story)
{
    // Compares only the first asked quantity with the first letter's.
    return story.asked.front().quantity == story.letters.front().quantity;
}

Exercise DrawFitting(const StoryForm& form, Level level, RandomSource& source, StoryDraw draw, bool decimals)
{
    // Loops with no limit until a draw fits.
    for (;;) {
        Exercise exercise = draw(form, level, source);
        if (exercise.story && StoryFits(exercise, decimals)) {
            return exercise;
        }
    }
}

const StoryForm& DrawForm(RandomSource& source, std::span<const StoryForm* const> forms)
{
    // forms must not be empty.
    return *forms[static_cast<std::size_t>(DrawBetween(source, 0, static_cast<int>(forms.size()) - 1))];
}

Term OfX(const Rational& coefficient, NumberForm form)
{
    return Times(coefficient, Unknown::X, form);
}

Term OfY(const Rational& coefficient, NumberForm form)
{
    return Times(coefficient, Unknown::Y, form);
}

Term Number(const Rational& value)
{
    if (value.IsInteger()) {
        return Constant(value);
    }
    // At most four places: 0.125 becomes a decimal of three places, while 1/3 never turns whole
    // and throws.
    constexpr int kMostPlaces = 4;
    Rational scaled = value;
    for (int places = 1; places <= kMostPlaces; ++places) {
        scaled = scaled * 10;
        if (scaled.IsInteger()) {
            return Constant(value, NumberForm::Decimal(places));
        }
    }
    throw std::invalid_argument("a story's number that is no short decimal");
}

}  // namespace drill::kinds
