/*
 * Parses one line of a worked solution into its label and its equation, held as integer
 * coefficients of χ, ｙ and a constant. ReadWorkedLine splits the line at the first U+3000, hands
 * the text before it to ReadLabel and the rest to ReadEquation, and both walk a Cursor over the
 * UTF-8 text. Equations go through a recursive descent, ReadSide to ReadTerm to ReadFactor and
 * back into ReadSide for brackets, where every Sum and Product refuses a result beyond kLimit. Any
 * failure yields nullopt, which passes upward so the whole line is refused.
 */
#include "worked_solution_reader.h"

#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace drill_test {
namespace {

constexpr std::string_view kLabelEnd = "\u3000";
constexpr std::string_view kChi = "\u03C7";
constexpr std::string_view kY = "\uFF59";
constexpr std::string_view kPlus = "\uFF0B";
constexpr std::string_view kMinus = "\uFF0D";
constexpr std::string_view kEquals = "\uFF1D";
constexpr std::string_view kTimes = "\u00D7";
constexpr std::string_view kOpen = "\uFF08";
constexpr std::string_view kClose = "\uFF09";
constexpr std::string_view kRow1 = "\u2460";
constexpr std::string_view kRow2 = "\u2461";
constexpr std::string_view kInto = "\u3092";                     // を
constexpr std::string_view kSubstituted = "\u306B\u4EE3\u5165";  // に代入

// Far beyond any number a working writes; a form beyond it is refused, so
// that no reading can overflow.
constexpr long long kLimit = 1'000'000'000'000LL;

// Reads one text from left to right, token by token. The UTF-8 needs no
// decoding: no character's encoding starts another's, so a token matches
// only where that very character stands, and any other character matches
// no token and stops the reading.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }

    // Consumes the token only where it stands exactly at the cursor; otherwise the position is
    // left unchanged.
    bool Take(std::string_view token)
    {
        if (text_.substr(pos_).starts_with(token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }

    // "0" alone or up to nine digits without a leading zero.
    std::optional<long long> ReadNumber()
    {
        const std::size_t start = pos_;
        long long value = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // A tenth digit is refused, so a value stays at most 999,999,999 and the loop cannot
            // overflow.
            if (pos_ - start == 9) {
                return std::nullopt;
            }
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        const std::size_t digits = pos_ - start;
        // No digits at all, or a leading zero such as "07", is refused; "0" alone passes.
        if (digits == 0 || (digits > 1 && text_[start] == '0')) {
            return std::nullopt;
        }
        return value;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// ---- equations ----

bool IsNumber(const LinearForm& form)
{
    // A form with no χ and no ｙ is a plain number, the only kind Product can scale by.
    return form.x == 0 && form.y == 0;
}

std::optional<LinearForm> Sum(const LinearForm& p, const LinearForm& q, int sign)
{
    // Each input is already within kLimit, so every component is at most twice kLimit before the
    // check and cannot overflow.
    const LinearForm sum{p.x + sign * q.x, p.y + sign * q.y, p.constant + sign * q.constant};
    for (const long long value : {sum.x, sum.y, sum.constant}) {
        if (std::llabs(value) > kLimit) {
            return std::nullopt;
        }
    }
    return sum;
}

// A product stays linear only while one of its factors is a plain number.
std::optional<LinearForm> Product(const LinearForm& p, const LinearForm& q)
{
    if (!IsNumber(p) && !IsNumber(q)) {
        return std::nullopt;
    }
    // When p is a number, k is its constant and q is scaled; when both are numbers, p supplies k.
    const long long k = IsNumber(p) ? p.constant : q.constant;
    const LinearForm& other = IsNumber(p) ? q : p;
    // |value·k| <= kLimit, tested without computing the product.
    const auto fits = [k](long long value) { return k == 0 || std::llabs(value) <= kLimit / std::llabs(k); };
    if (!fits(other.x) || !fits(other.y) || !fits(other.constant)) {
        return std::nullopt;
    }
    return LinearForm{k * other.x, k * other.y, k * other.constant};
}

std::optional<LinearForm> ReadSide(Cursor& cursor);

// "（…）", "χ", "ｙ", a number, or a number of at least 2 multiplying χ, ｙ
// or a bracket: "3χ", "2（－χ＋3）".
std::optional<LinearForm> ReadFactor(Cursor& cursor)
{
    // A bracket's contents are a whole side, and they must be followed by "）".
    const auto bracket = [&cursor]() -> std::optional<LinearForm> {
        const std::optional<LinearForm> inside = ReadSide(cursor);
        return inside && cursor.Take(kClose) ? inside : std::nullopt;
    };
    if (cursor.Take(kOpen)) {
        return bracket();
    }
    if (cursor.Take(kChi)) {
        return LinearForm{1, 0, 0};
    }
    if (cursor.Take(kY)) {
        return LinearForm{0, 1, 0};
    }
    const std::optional<long long> number = cursor.ReadNumber();
    if (!number) {
        return std::nullopt;
    }
    const LinearForm value{0, 0, *number};
    std::optional<LinearForm> multiplied;
    if (cursor.Take(kChi)) {
        multiplied = LinearForm{1, 0, 0};
    } else if (cursor.Take(kY)) {
        multiplied = LinearForm{0, 1, 0};
    } else if (cursor.Take(kOpen)) {
        multiplied = bracket();
        if (!multiplied) {
            return std::nullopt;
        }
    } else {
        return value;
    }
    // A multiplier of 0 or 1 before χ, ｙ or a bracket is refused, so "1χ" and "0（" never read. A
    // lone number of any size stands as a constant.
    return *number >= 2 ? Product(value, *multiplied) : std::nullopt;
}

// Factors joined by "×".
std::optional<LinearForm> ReadTerm(Cursor& cursor)
{
    std::optional<LinearForm> term = ReadFactor(cursor);
    // When neither factor is a plain number, as in "χ×ｙ", Product fails and the whole term is
    // refused.
    while (term && cursor.Take(kTimes)) {
        const std::optional<LinearForm> factor = ReadFactor(cursor);
        term = factor ? Product(*term, *factor) : std::nullopt;
    }
    return term;
}

// Terms joined by "＋" and "－", the first with at most a "－".
std::optional<LinearForm> ReadSide(Cursor& cursor)
{
    // Only the first term may carry a "－". A leading "＋" or a second "－" is left for ReadTerm,
    // which fails on it.
    const int firstSign = cursor.Take(kMinus) ? -1 : 1;
    const std::optional<LinearForm> first = ReadTerm(cursor);
    // Adding the first term to zero applies its sign through Sum, so it gets the same limit check
    // as the later terms.
    std::optional<LinearForm> side = first ? Sum({0, 0, 0}, *first, firstSign) : std::nullopt;
    while (side) {
        int sign = 0;
        if (cursor.Take(kPlus)) {
            sign = 1;
        } else if (cursor.Take(kMinus)) {
            sign = -1;
        } else {
            // Any other character ends the side, and the caller decides whether it may stand
            // there.
            break;
        }
        const std::optional<LinearForm> term = ReadTerm(cursor);
        side = term ? Sum(*side, *term, sign) : std::nullopt;
    }
    return side;
}

std::optional<LinearForm> ReadEquation(std::string_view text)
{
    Cursor cursor(text);
    const std::optional<LinearForm> left = ReadSide(cursor);
    if (!left || !cursor.Take(kEquals)) {
        return std::nullopt;
    }
    const std::optional<LinearForm> right = ReadSide(cursor);
    // The right side must run to the end of the text; any trailing character refuses the line.
    if (!right || !cursor.AtEnd()) {
        return std::nullopt;
    }
    // Left minus right: "χ＋2＝5" gives {1, 0, −3}.
    return Sum(*left, *right, -1);
}

// ---- labels ----

std::optional<int> ReadRow(Cursor& cursor)
{
    if (cursor.Take(kRow1)) {
        return 1;
    }
    if (cursor.Take(kRow2)) {
        return 2;
    }
    return std::nullopt;
}

// "×3" after a row: a multiplier of at least 2. Without "×", 1.
std::optional<int> ReadMultiplier(Cursor& cursor)
{
    // A missing "×" means multiplier 1, while a written one must be at least 2, so "①×1" is
    // refused.
    if (!cursor.Take(kTimes)) {
        return 1;
    }
    const std::optional<long long> multiplier = cursor.ReadNumber();
    if (!multiplier || *multiplier < 2) {
        return std::nullopt;
    }
    return static_cast<int>(*multiplier);
}

std::optional<Label> ReadLabel(std::string_view text)
{
    Cursor cursor(text);
    const std::optional<int> row = ReadRow(cursor);
    if (!row) {
        return std::nullopt;
    }
    // After the first row, "を" starts a substitution, "に代入" a put-into, and anything else a
    // multiply or combine label.
    if (cursor.Take(kInto)) {
        const std::optional<int> into = ReadRow(cursor);
        // The two rows must differ: "②を①に代入" gives from 2 into 1.
        if (!into || *into == *row || !cursor.Take(kSubstituted) || !cursor.AtEnd()) {
            return std::nullopt;
        }
        return SubstituteLabel{*row, *into};
    }
    if (cursor.Take(kSubstituted)) {
        return cursor.AtEnd() ? std::optional<Label>(PutIntoLabel{*row}) : std::nullopt;
    }
    const std::optional<int> multiplier1 = ReadMultiplier(cursor);
    if (!multiplier1) {
        return std::nullopt;
    }
    if (cursor.AtEnd()) {
        // A row alone must carry a real multiplier: "①×3" reads, but a bare "①" does not.
        return *multiplier1 >= 2 ? std::optional<Label>(MultiplyLabel{*row, *multiplier1}) : std::nullopt;
    }
    const bool add = cursor.Take(kPlus);
    // A combination must be ① then ② joined by "＋" or "－". A missing row reads as nullopt, which
    // compares unequal to 2 and is refused as well.
    if (*row != 1 || (!add && !cursor.Take(kMinus)) || ReadRow(cursor) != 2) {
        return std::nullopt;
    }
    const std::optional<int> multiplier2 = ReadMultiplier(cursor);
    if (!multiplier2 || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return CombineLabel{*multiplier1, add, *multiplier2};
}

}  // namespace

std::optional<WorkedLine> ReadWorkedLine(const std::string& text)
{
    const std::string_view line = text;
    // Only the first U+3000 separates label from equation. A second one left in the equation
    // matches no token and refuses the line.
    const std::size_t labelEnd = line.find(kLabelEnd);
    Label label = NoLabel{};
    std::string_view equation = line;
    if (labelEnd != std::string_view::npos) {
        const std::optional<Label> read = ReadLabel(line.substr(0, labelEnd));
        if (!read) {
            return std::nullopt;
        }
        label = *read;
        equation = line.substr(labelEnd + kLabelEnd.size());
    }
    const std::optional<LinearForm> form = ReadEquation(equation);
    if (!form) {
        return std::nullopt;
    }
    return WorkedLine{label, *form};
}

}  // namespace drill_test
