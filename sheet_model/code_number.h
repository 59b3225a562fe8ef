// What every format of the sheet code shares: the options as one whole
// number of mixed-radix digits, that number as symbols, and the check
// symbol. Private to the sheet codes (sheet_code.cpp and its formats).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet::code {

// The symbols, by value: no 0, O, 1, I or L, easily misread when copied by hand.
inline constexpr std::string_view kSymbols = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr std::uint64_t kBase = kSymbols.size();  // 31, a prime: see CheckSymbol
inline constexpr std::size_t kShortLength = 20;          // symbols, check included
inline constexpr std::size_t kGroup = 4;
// No sheet needs more; a longer text is not a code.
inline constexpr std::size_t kLongest = 64;

// A whole number of any size. Its limbs hold 16 bits each, so that a digit's
// radix may be anything below 2^47 (a count of sections' counts is larger
// than 32 bits) and every step still fits 64 bits.
class Wide {
public:
    static constexpr std::uint64_t kMaxRadix = std::uint64_t{1} << 47U;

    void MultiplyAdd(std::uint64_t factor, std::uint64_t add);
    std::uint64_t DivideBy(std::uint64_t divisor);  // the remainder
    void Add(const Wide& other);
    void Subtract(const Wide& other);  // other must not be larger
    [[nodiscard]] bool IsZero() const { return limbs_.empty(); }
    friend bool operator<(const Wide& a, const Wide& b);
    friend bool operator==(const Wide&, const Wide&) = default;

private:
    void Trim();
    std::vector<std::uint32_t> limbs_;  // from the lowest, each below 2^16; none for 0
};

// Digits written least significant first: each digit's place is the product
// of the radices before it. A digit's radix may depend on the digits before
// it, since they are read back in the same order.
class DigitWriter {
public:
    void Put(std::uint64_t value, std::uint64_t radix);
    // A value of any size in digits of `radix`: radix - 1 says "more
    // follows", so small values take one digit and none is out of range.
    void PutOpen(std::uint64_t value, std::uint64_t radix);
    [[nodiscard]] Wide Number() const;

private:
    struct Digit {
        std::uint64_t value;
        std::uint64_t radix;
    };
    std::vector<Digit> digits_;
};

class DigitReader {
public:
    explicit DigitReader(Wide number) : number_(std::move(number)) {}
    std::uint64_t Take(std::uint64_t radix);
    std::uint64_t TakeOpen(std::uint64_t radix);
    // Whether digits are left above those read: a field of a later program.
    [[nodiscard]] bool AllRead() const { return number_.IsZero(); }
    [[nodiscard]] const Wide& Rest() const { return number_; }

private:
    Wide number_;
};

std::uint64_t Choose(int n, int k);

// The counts of k sections (each at least 1, at most `most` together) as one
// number below Choose(most, k): their running totals less 1, a set of k
// numbers below `most`, ranked in the combinatorial number system.
std::uint64_t RankCounts(const std::vector<int>& counts);
std::vector<int> CountsOfRank(std::uint64_t rank, int k);

// The check symbol's value: it makes the sum of every symbol's value times
// its weight a multiple of 31. The weights run 1 ... 30 and again, none a
// multiple of 31 and neighbours never equal, so a changed symbol or two
// neighbours swapped leave a sum that is not, however long the code.
std::uint32_t CheckSymbol(const std::vector<std::uint32_t>& payload);

// `number` as `length` symbols, the check last, in groups of four; none if
// it needs more symbols.
std::optional<std::string> Written(Wide number, std::size_t length);

// The symbols typed (either case, halfwidth or fullwidth; hyphens, dashes
// and spaces anywhere: see typed_text.h), or none for a character no code
// has.
std::optional<std::vector<std::uint32_t>> SymbolsTyped(std::string_view typed);

// The number the symbols before the check hold.
Wide NumberOf(const std::vector<std::uint32_t>& payload);

}  // namespace sheet::code
