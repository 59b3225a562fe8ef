// drill_texts: the drill window's texts for a seed, natively, as the browser
// tests' reference.
//
// Usage: drill_texts SEED add|sub...
// Draws one problem for each method named, in order, from one source seeded
// with SEED, and prints each problem's four texts (equation ①, equation ②,
// the answers χ and ｙ) as one line of tab-separated UTF-8.
#include "drill/drill.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>

int main(int argc, char* argv[])
{
    const std::string_view seedText = argc > 1 ? argv[1] : "";
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (argc < 2 || error != std::errc() || end != seedText.data() + seedText.size()) {
        std::cerr << "usage: drill_texts SEED add|sub...\n";
        return 2;
    }
    drill::RandomSource source = drill::RandomSource::WithSeed(seed);
    for (int i = 2; i < argc; ++i) {
        const std::string_view method = argv[i];
        if (method != "add" && method != "sub") {
            std::cerr << "drill_texts: no method '" << method << "'\n";
            return 2;
        }
        const drill::ProblemTexts texts = method == "add" ? drill::MakeAddSubtractProblem(source)
                                                          : drill::MakeSubstitutionProblem(source);
        std::cout << texts.Equation1 << '\t' << texts.Equation2 << '\t' << texts.AnswerX << '\t' << texts.AnswerY
                  << '\n';
    }
    return 0;
}
