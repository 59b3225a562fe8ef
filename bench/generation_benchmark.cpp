// Time per accepted problem for each method, beside its floor: the time the
// same kind of random source takes to hand out as many fractions as one
// average problem of that method consumes. The ratio generator / floor shows
// how much the tests, the cancellation and the texts add to the bare draws.
#include "drill/drill.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kSeed = 20240601;
constexpr int kWarmUpProblems = 100000;

using Generator = drill::ProblemTexts (*)(drill::RandomSource&);

struct Method {
    const char* name;
    Generator generate;
};

constexpr Method kMethods[] = {
    {"AddSubtract", &drill::MakeAddSubtractProblem},
    {"Substitution", &drill::MakeSubstitutionProblem},
};

// The average number of fractions one problem consumes, measured rather than
// assumed, so the floor follows the generator if its draws ever change.
double AverageFractionsPerProblem(Generator generate)
{
    auto source = drill::RandomSource::WithSeed(kSeed);
    for (int i = 0; i < kWarmUpProblems; ++i) {
        benchmark::DoNotOptimize(generate(source));
    }
    return static_cast<double>(source.FractionsDrawn()) / kWarmUpProblems;
}

void BM_Generator(benchmark::State& state, Generator generate)
{
    auto source = drill::RandomSource::WithSeed(kSeed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(generate(source));
    }
    state.counters["fractions/problem"] = static_cast<double>(source.FractionsDrawn()) /
                                          static_cast<double>(state.iterations());
}

void BM_Floor(benchmark::State& state, std::int64_t fractions)
{
    auto source = drill::RandomSource::WithSeed(kSeed);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < fractions; ++i) {
            benchmark::DoNotOptimize(source.NextFraction());
        }
    }
    state.counters["fractions/problem"] = static_cast<double>(fractions);
}

// Prints the usual table (without colours, so scripts can read it), then one
// line per method with the ratio of its generator's time to its floor's. The
// ratio uses CPU time, which other processes on a busy machine disturb less
// than wall time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                nanoseconds_[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Method& method : kMethods) {
            const std::string name = method.name;
            const auto generator = nanoseconds_.find("Generator/" + name);
            const auto floor = nanoseconds_.find("Floor/" + name);
            if (generator != nanoseconds_.end() && floor != nanoseconds_.end()) {
                std::printf("ratio %-12s generator %8.1f ns / floor %8.1f ns CPU = %.2fx (goal <= 3x)\n",
                            name.c_str(), generator->second, floor->second,
                            generator->second / floor->second);
            }
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv)
{
    for (const Method& method : kMethods) {
        const double average = AverageFractionsPerProblem(method.generate);
        std::printf("%-12s %.2f fractions per problem on average\n", method.name, average);
        benchmark::RegisterBenchmark((std::string("Generator/") + method.name).c_str(), BM_Generator,
                                     method.generate);
        benchmark::RegisterBenchmark((std::string("Floor/") + method.name).c_str(), BM_Floor,
                                     std::llround(average));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
