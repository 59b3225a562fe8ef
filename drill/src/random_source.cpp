#include "drill/drill.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace drill {

RandomSource RandomSource::FromClock()
{
    RandomSource source;
    source.SeedFromClock();
    return source;
}

RandomSource RandomSource::WithSeed(std::uint64_t seed)
{
    RandomSource source;
    source.engine_.seed(seed);
    source.mode_ = Mode::Seeded;
    return source;
}

RandomSource RandomSource::Replaying(std::vector<double> fractions)
{
    for (const double r : fractions) {
        if (!(r >= 0.0 && r < 1.0)) {
            throw std::invalid_argument("a replayed fraction must lie in [0, 1)");
        }
    }
    RandomSource source;
    source.mode_ = Mode::Replaying;
    source.script_ = std::move(fractions);
    return source;
}

void RandomSource::SeedFromClock()
{
    // Nanoseconds since the epoch: a different seed for every run.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    mode_ = Mode::Seeded;
}

double RandomSource::NextFraction()
{
    if (mode_ != Mode::Seeded) {
        if (mode_ == Mode::Unseeded) {
            throw std::logic_error("a RandomSource was drawn from before it was seeded");
        }
        if (drawn_ >= script_.size()) {
            throw std::out_of_range("the replayed fractions ran out");
        }
        return script_[static_cast<std::size_t>(drawn_++)];
    }
    ++drawn_;
    // The top 53 bits make a double with full resolution, uniform on [0, 1)
    // and never 1 (std::generate_canonical may round up to 1 in some
    // standard libraries).
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

// Every attempt of a generator makes several of these draws, so the floor is
// taken without std::floor's general care, a long sequence of instructions
// where SSE4.1 is not assumed. v = 50r - 25 is computed in doubles just as the
// definition says, and then v + 25 is exact. Let u be 50r rounded, so v is
// u - 25 rounded. If u >= 12.5, u - 25 is exact (Sterbenz's lemma), so
// v + 25 = u. Otherwise v lies in [-25, -12.5], where every double is a
// multiple of 2^-49, and v + 25 is a multiple of 2^-49 in [0, 12.5], which is
// a double too. So truncating v + 25, which is not negative, gives floor(v) +
// 25, however v was rounded.
int RandomSource::DrawValue()
{
    const double v = 50.0 * NextFraction() - 25.0;
    return static_cast<int>(v + 25.0) - 25;
}

// 2r is not negative: truncating it is taking its floor.
int RandomSource::DrawCoin()
{
    return static_cast<int>(2.0 * NextFraction());
}

}  // namespace drill
