// The problem engine: one random source and the two problem generators.
//
// A generator draws a solution and coefficients from the source, attempt after
// attempt, until one passes its method's tests. The result is a Problem, the
// numbers of the two equations and of their solution; FormatProblem writes it
// as the four texts in the drill sheet's notation (see notation.h).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace drill {

// The two ways of solving a pair that the problems are made for.
enum class Method {
    AddSubtract,   // 加減法, elimination
    Substitution,  // 代入法
};

// a·χ + b·ｙ = c
struct StandardEquation {
    int a;
    int b;
    int c;

    friend bool operator==(const StandardEquation&, const StandardEquation&) = default;
};

// ｙ = m·χ + n
struct SlopeEquation {
    int m;
    int n;

    friend bool operator==(const SlopeEquation&, const SlopeEquation&) = default;
};

using Equation = std::variant<StandardEquation, SlopeEquation>;

// One drawn problem. An addition-subtraction problem has two standard
// equations; a substitution problem has one of each, in the order drawn.
struct Problem {
    Method method;
    Equation equation1;  // row ①
    Equation equation2;  // row ②
    int x;               // the solution
    int y;

    friend bool operator==(const Problem&, const Problem&) = default;
};

// The four texts of one problem, UTF-8 encoded.
struct ProblemTexts {
    std::string Equation1;  // shown in row ①, copied by "式①コピー"
    std::string Equation2;  // shown in row ②, copied by "式②コピー"
    std::string AnswerX;    // e.g. "χ＝2"
    std::string AnswerY;    // e.g. "ｙ＝－3"

    friend bool operator==(const ProblemTexts&, const ProblemTexts&) = default;
};

// The program's only source of randomness: uniform fractions 0 <= r < 1 and
// the two draws made from them. Every draw consumes exactly one fraction, so
// the same fractions always give the same problems.
//
// A seed's meaning is fixed for good: a seeded source is std::mt19937_64
// (whose output the C++ standard defines exactly) and each fraction is its
// next output's top 53 bits times 2^-53, so a seed printed on a worksheet
// makes the same problems on any machine, with any conforming compiler, in
// any later version of this program. Changing either is a change of every
// printed seed and must not be made.
class RandomSource {
public:
    // An unseeded source, for an owner that seeds it later with SeedFromClock
    // (the window does so when it loads). Drawing from it before that throws
    // std::logic_error: no run may quietly start from a fixed seed.
    RandomSource() = default;

    // A source seeded from the system clock: different problems every run.
    static RandomSource FromClock();

    // A source seeded with `seed`: the same seed gives the same problems.
    static RandomSource WithSeed(std::uint64_t seed);

    // A source that replays `fractions` in order, so a test can script every
    // draw. Each fraction must lie in [0, 1). Asking for more fractions than
    // the list holds throws std::out_of_range rather than inventing one.
    static RandomSource Replaying(std::vector<double> fractions);

    // Seeds the source from the system clock (nanoseconds since the epoch).
    void SeedFromClock();

    // Advances the source by one step.
    double NextFraction();

    // floor(50 r - 25): an integer in -25 ... 24 (50 values; 25 never occurs).
    int DrawValue();

    // floor(2 r): 0 or 1.
    int DrawCoin();

    // How many fractions this source has handed out so far.
    [[nodiscard]] std::uint64_t FractionsDrawn() const { return drawn_; }

private:
    enum class Mode { Unseeded, Seeded, Replaying };

    std::mt19937_64 engine_;
    Mode mode_ = Mode::Unseeded;
    std::vector<double> script_;  // the fractions to replay, in Mode::Replaying
    std::uint64_t drawn_ = 0;
};

// A problem for the addition-subtraction method (加減法): two equations in
// standard form, a·χ + b·ｙ = c in row ① and d·χ + e·ｙ = f in row ②.
Problem DrawAddSubtractProblem(RandomSource& source);

// A problem for the substitution method (代入法): one equation in standard
// form and one solved for ｙ, in an order chosen by a coin drawn after the
// problem is accepted.
Problem DrawSubstitutionProblem(RandomSource& source);

// The generator of `method`.
Problem DrawProblem(Method method, RandomSource& source);

// The problem's texts in the drill sheet's notation.
ProblemTexts FormatProblem(const Problem& problem);

// DrawAddSubtractProblem and DrawSubstitutionProblem, written as texts.
ProblemTexts MakeAddSubtractProblem(RandomSource& source);
ProblemTexts MakeSubstitutionProblem(RandomSource& source);

}  // namespace drill
