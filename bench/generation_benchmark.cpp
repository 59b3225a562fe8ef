// Time per accepted problem for each method, drawn and written as the four
// texts the window shows (MakeAddSubtractProblem and MakeSubstitutionProblem,
// which the window's buttons call), beside its floor: the time the same kind
// of random source takes to hand out as many fractions as one average problem
// of that method consumes. bench/generation_ratio.py divides the one by the
// other: how much the tests, the cancellation and the texts add to the bare
// draws. Beside them, the time to write one problem's worked
// solution. And for every kind of the table at every level, problems a
// second and the fractions drawn for each accepted problem.
#include "drill/drill.h"
#include "drill/kinds.h"
#include "drill/worked_solution.h"
#include "sheet/worksheet.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kSeed = 20240601;
constexpr int kWarmUpProblems = 100000;

using Generator = drill::ProblemTexts (*)(drill::RandomSource&);

// The number of fractions an average problem consumes, measured over a
// warm-up run rather than assumed, so the floor follows the generator if its
// draws ever change. Measured once per generator.
std::int64_t FractionsPerProblem(Generator generate)
{
    static std::map<Generator, std::int64_t> measured;
    const auto known = measured.find(generate);
    if (known != measured.end()) {
        return known->second;
    }
    auto source = drill::RandomSource::WithSeed(kSeed);
    for (int i = 0; i < kWarmUpProblems; ++i) {
        benchmark::DoNotOptimize(generate(source));
    }
    const double average = static_cast<double>(source.FractionsDrawn()) / kWarmUpProblems;
    return measured[generate] = std::llround(average);
}

// Besides the time, the mean number of attempts per accepted problem, from
// the draws one attempt takes and those drawn once after acceptance.
void Generate(benchmark::State& state, Generator generate, int drawsPerAttempt, int drawsAfterAcceptance)
{
    auto source = drill::RandomSource::WithSeed(kSeed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(generate(source));
    }
    const double fractions = static_cast<double>(source.FractionsDrawn()) / static_cast<double>(state.iterations());
    state.counters["fractions/problem"] = fractions;
    state.counters["attempts/problem"] = (fractions - drawsAfterAcceptance) / drawsPerAttempt;
}

void Floor(benchmark::State& state, Generator generate)
{
    const std::int64_t fractions = FractionsPerProblem(generate);
    auto source = drill::RandomSource::WithSeed(kSeed);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < fractions; ++i) {
            benchmark::DoNotOptimize(source.NextFraction());
        }
    }
    state.counters["fractions/problem"] = static_cast<double>(fractions);
}

// Problems drawn beforehand, so that only the writing of their workings is
// timed; enough of them that every kind of working comes round.
void Work(benchmark::State& state, drill::Method method)
{
    constexpr int kProblems = 1000;
    auto source = drill::RandomSource::WithSeed(kSeed);
    std::vector<drill::Problem> problems;
    for (int i = 0; i < kProblems; ++i) {
        problems.push_back(drill::DrawProblem(method, source));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(drill::FormatWorkedSolution(problems[next]));
        next = (next + 1) % problems.size();
    }
}

// A kind's problems at a level, as a worksheet draws them: items/s is
// problems a second; the rejected attempts show in the fractions each takes.
void DrawKind(benchmark::State& state, const drill::Kind* kind, drill::Level level)
{
    auto source = drill::RandomSource::WithSeed(kSeed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kind->draw({level}, source));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["fractions/problem"] = static_cast<double>(source.FractionsDrawn()) /
                                          static_cast<double>(state.iterations());
}

// A sheet of forty problems of a kind at a level as a teacher gets it: the
// section planned, only printable problems, none twice. A sheet an
// iteration, each from the next seed; items/s is sheets a second.
void DrawSheet(benchmark::State& state, const drill::Kind* kind, drill::Level level)
{
    sheet::Options options = sheet::OneKind(*kind, sheet::kMaxCount);
    options.level = level;
    options.seed = kSeed;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sheet::MakeWorksheet(options));
        ++options.seed;
    }
    state.SetItemsProcessed(state.iterations());
}

// 加減法: x, y, a, b, d, e per attempt. 代入法: x, y, a, b, m, and the coin.
BENCHMARK_CAPTURE(Generate, AddSubtract, &drill::MakeAddSubtractProblem, 6, 0);
BENCHMARK_CAPTURE(Floor, AddSubtract, &drill::MakeAddSubtractProblem);
BENCHMARK_CAPTURE(Generate, Substitution, &drill::MakeSubstitutionProblem, 5, 1);
BENCHMARK_CAPTURE(Floor, Substitution, &drill::MakeSubstitutionProblem);
BENCHMARK_CAPTURE(Work, AddSubtract, drill::Method::AddSubtract);
BENCHMARK_CAPTURE(Work, Substitution, drill::Method::Substitution);

}  // namespace

// The kinds are registered from the table, so a new kind is measured too:
// Kind/NAME/LEVEL, and Sheet/NAME/LEVEL for a sheet of forty.
int main(int argc, char** argv)
{
    for (const drill::Kind* kind : drill::Kinds()) {
        for (const drill::Level level : {drill::Level::Basic, drill::Level::Standard, drill::Level::Advanced}) {
            const std::string name = "Kind/" + std::string(kind->name) + "/" + std::to_string(static_cast<int>(level));
            benchmark::RegisterBenchmark(name.c_str(), DrawKind, kind, level);
            const std::string sheetName = "Sheet" + name.substr(name.find('/'));
            benchmark::RegisterBenchmark(sheetName.c_str(), DrawSheet, kind, level);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
