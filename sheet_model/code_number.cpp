/*
 * Implements what every sheet-code format shares: a Wide number in 16-bit limbs, the digit writer
 * and reader over it, the ranking of section counts, the check symbol and the text of a code. A
 * format Puts its fields least significant first; Number folds them into one Wide from the last
 * digit down, and Written turns that into base-31 symbols plus a check. Reading runs the other
 * way: SymbolsTyped, NumberOf on the symbols before the check, then a DigitReader whose Take and
 * TakeOpen calls must come in the order the fields were Put.
 */
#include "code_number.h"

#include "sheet/typed_text.h"

#include <algorithm>
#include <utility>

namespace sheet::code {
namespace {

constexpr std::uint32_t kLimbBits = 16;
constexpr std::uint32_t kLimbMask = (1U << kLimbBits) - 1;

// The multiplicative inverse of w modulo 31: w^29, as 31 is prime.
std::uint32_t Inverse(std::uint32_t w)
{
    std::uint64_t result = 1;
    // The loop runs kBase - 2 = 29 times, so the result is w^29; since w^30 is 1 modulo the prime
    // 31, w^29 is w's inverse. For w = 2: 2^5 = 32 is 1, so 2^29 is 2^4 = 16, and 2 × 16 = 32 is
    // 1.
    for (int i = 0; i < static_cast<int>(kBase) - 2; ++i) {
        result = result * w % kBase;
    }
    return static_cast<std::uint32_t>(result);
}

std::uint32_t Weight(std::size_t place)
{
    return static_cast<std::uint32_t>(place % (kBase - 1) + 1);
}

}  // namespace

void Wide::MultiplyAdd(std::uint64_t factor, std::uint64_t add)
{
    std::uint64_t carry = add;
    for (std::uint32_t& limb : limbs_) {
        // limb < 2^16 and factor < 2^47: the product and the carry fit.
        const std::uint64_t product = std::uint64_t{limb} * factor + (carry & kLimbMask);
        // Only the carry's low 16 bits go into this limb's product; its high bits pass straight
        // on, added to the product's high bits, so a carry of any size from `add` is spread over
        // the limbs.
        carry = (carry >> kLimbBits) + (product >> kLimbBits);
        limb = static_cast<std::uint32_t>(product & kLimbMask);
    }
    while (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry & kLimbMask));
        carry >>= kLimbBits;
    }
    // No zero limb is left on top, so 0 has no limbs, IsZero holds, and equal values have equal
    // limbs for == and operator<.
    Trim();
}

std::uint64_t Wide::DivideBy(std::uint64_t divisor)
{
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        // The remainder is below the divisor, which is below 2^47, so shifting it 16 bits still
        // fits 64 bits.
        const std::uint64_t value = (remainder << kLimbBits) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(value / divisor);
        remainder = value % divisor;
    }
    Trim();
    return remainder;
}

void Wide::Add(const Wide& other)
{
    limbs_.resize(std::max(limbs_.size(), other.limbs_.size()), 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t sum = limbs_[i] + (i < other.limbs_.size() ? other.limbs_[i] : 0) + carry;
        limbs_[i] = sum & kLimbMask;
        carry = sum >> kLimbBits;
    }
    if (carry != 0) {
        limbs_.push_back(carry);
    }
}

void Wide::Subtract(const Wide& other)
{
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t taken = (i < other.limbs_.size() ? other.limbs_[i] : 0) + borrow;
        borrow = limbs_[i] < taken ? 1 : 0;
        // Where the limb is smaller than what is taken, 2^16 is borrowed from the next limb.
        limbs_[i] = (limbs_[i] + (borrow << kLimbBits) - taken) & kLimbMask;
    }
    Trim();
}

bool operator<(const Wide& a, const Wide& b)
{
    // Both sides are trimmed, so more limbs means a larger number.
    if (a.limbs_.size() != b.limbs_.size()) {
        return a.limbs_.size() < b.limbs_.size();
    }
    return std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(), b.limbs_.rend());
}

void Wide::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}

void DigitWriter::Put(std::uint64_t value, std::uint64_t radix)
{
    digits_.push_back({value, radix});
}

void DigitWriter::PutOpen(std::uint64_t value, std::uint64_t radix)
{
    // Radix 4, value 7: puts 3 (4 left), 3 (1 left), then 1. TakeOpen sums 3 + 3 + 1 = 7. Value 3
    // puts 3 then 0, so the reader knows where the field ends.
    for (; value >= radix - 1; value -= radix - 1) {
        Put(radix - 1, radix);
    }
    Put(value, radix);
}

Wide DigitWriter::Number() const
{
    Wide number;
    // The last digit is the most significant.
    for (std::size_t i = digits_.size(); i-- > 0;) {
        number.MultiplyAdd(digits_[i].radix, digits_[i].value);
    }
    return number;
}

std::uint64_t DigitReader::Take(std::uint64_t radix)
{
    return number_.DivideBy(radix);
}

std::uint64_t DigitReader::TakeOpen(std::uint64_t radix)
{
    std::uint64_t value = 0;
    for (std::uint64_t digit = radix - 1; digit == radix - 1;) {
        digit = Take(radix);
        value += digit;
    }
    return value;
}

std::uint64_t Choose(int n, int k)
{
    if (k < 0 || k > n) {
        return 0;
    }
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        // Multiplying before dividing keeps each step whole: after step i the result is C(n - k +
        // i, i).
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    }
    return result;
}

std::uint64_t RankCounts(const std::vector<int>& counts)
{
    std::uint64_t rank = 0;
    int total = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        total += counts[i];
        // Counts {2, 3}: totals 2 and 5, so the rank is C(1, 1) + C(4, 2) = 1 + 6 = 7.
        rank += Choose(total - 1, static_cast<int>(i) + 1);
    }
    return rank;
}

std::vector<int> CountsOfRank(std::uint64_t rank, int k)
{
    // The running totals, from the last: the largest c with C(c, i + 1)
    // within what is left.
    std::vector<int> totals(static_cast<std::size_t>(k));
    for (int i = k - 1; i >= 0; --i) {
        int c = i;
        // Rank 7, k = 2: for i = 1, c climbs to 4, as C(5, 2) = 10 exceeds 7. Total 5, with 1
        // left. For i = 0, c = 1, giving total 2 and counts {2, 3}.
        while (Choose(c + 1, i + 1) <= rank) {
            ++c;
        }
        rank -= Choose(c, i + 1);
        totals[static_cast<std::size_t>(i)] = c + 1;
    }
    std::vector<int> counts;
    int before = 0;
    for (const int total : totals) {
        counts.push_back(total - before);
        before = total;
    }
    return counts;
}

std::uint32_t CheckSymbol(const std::vector<std::uint32_t>& payload)
{
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < payload.size(); ++i) {
        sum = (sum + Weight(i) * std::uint64_t{payload[i]}) % kBase;
    }
    // The check's own weight is that of place payload.size(). Its value is minus the sum, times
    // that weight's inverse, modulo 31.
    return static_cast<std::uint32_t>((kBase - sum) % kBase * Inverse(Weight(payload.size())) % kBase);
}

std::optional<std::string> Written(Wide number, std::size_t length)
{
    std::vector<std::uint32_t> symbols(length - 1);
    // The number's lowest digit is the last symbol before the check.
    for (std::size_t i = symbols.size(); i-- > 0;) {
        // The symbols are filled from the last, so NumberOf, reading the first as most
        // significant, gives the same number back.
        symbols[i] = static_cast<std::uint32_t>(number.DivideBy(kBase));
    }
    // A number still left over needs more than length - 1 symbols.
    if (!number.IsZero()) {
        return std::nullopt;
    }
    symbols.push_back(CheckSymbol(symbols));
    std::string code;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        // A hyphen goes before every fourth symbol: 20 symbols print as five groups of four.
        if (i != 0 && i % kGroup == 0) {
            code += '-';
        }
        code += kSymbols[symbols[i]];
    }
    return code;
}

std::optional<std::vector<std::uint32_t>> SymbolsTyped(std::string_view typed)
{
    std::vector<std::uint32_t> symbols;
    for (const char c : FoldTyped(typed)) {
        if (c == '-' || c == ' ') {
            continue;
        }
        // kSymbols has only capitals, so a lower-case letter is raised before it is looked up.
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        const std::size_t value = kSymbols.find(upper);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        symbols.push_back(static_cast<std::uint32_t>(value));
    }
    return symbols;
}

Wide NumberOf(const std::vector<std::uint32_t>& payload)
{
    Wide number;
    for (const std::uint32_t symbol : payload) {
        number.MultiplyAdd(kBase, symbol);
    }
    return number;
}

}  // namespace sheet::code
