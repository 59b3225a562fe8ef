// The problem engine: one random source and the two problem generators.
//
// A generator draws a solution and coefficients from the source, attempt after
// attempt, until one passes its method's tests, and returns the four texts of
// the problem in the drill sheet's notation (see notation.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace drill {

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
class RandomSource {
public:
    // A source with the engine's fixed default seed, to be seeded once with
    // SeedFromClock before the first problem of a run.
    RandomSource() = default;

    // A source seeded with `seed`: the same seed gives the same problems.
    static RandomSource WithSeed(std::uint64_t seed);

    // A source that replays `fractions` in order, so a test can script every
    // draw. Each fraction must lie in [0, 1). Asking for more fractions than
    // the list holds throws std::out_of_range rather than inventing one.
    static RandomSource Replaying(std::vector<double> fractions);

    void SeedFromClock();

    // Advances the source by one step.
    double NextFraction();

    // floor(50 r - 25): an integer in -25 ... 24 (50 values; 25 never occurs).
    int DrawValue();

    // floor(2 r): 0 or 1.
    int DrawCoin();

    // How many fractions this source has handed out so far.
    std::uint64_t FractionsDrawn() const { return drawn_; }

private:
    std::mt19937_64 engine_;
    bool replaying_ = false;
    std::vector<double> script_;  // the fractions to replay, if replaying_
    std::uint64_t drawn_ = 0;
};

// A problem for the addition-subtraction method (加減法): two equations in
// standard form, Equation1 = a·χ + b·ｙ = c and Equation2 = d·χ + e·ｙ = f.
ProblemTexts MakeAddSubtractProblem(RandomSource& source);

// A problem for the substitution method (代入法): one equation in standard
// form and one solved for ｙ, in an order chosen by a coin drawn after the
// problem is accepted.
ProblemTexts MakeSubstitutionProblem(RandomSource& source);

}  // namespace drill
