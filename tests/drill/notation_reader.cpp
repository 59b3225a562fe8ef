/*
 * Checks texts against the drill sheet's notation in two stages: it decodes the UTF-8 into code
 * points, then parses them with a cursor that only moves forward. Decode refuses any byte sequence
 * that is malformed, overlong, longer than three bytes, or that yields a code point outside the
 * notation's set. ReadEquation requires the leading space and then branches on whether ｙ comes
 * next: the slope form goes to ReadSlopeRest, anything else goes to ReadStandardRest. Every parse
 * must end exactly at the end of the text, so trailing characters are refused.
 */
#include "notation_reader.h"

#include <cstddef>

namespace drill_test {
namespace {

// The notation's symbols are an ASCII space, Greek χ and fullwidth ｙ, ＋, － and ＝. Their ASCII
// look-alikes are not in the set, so Decode refuses them.
constexpr char32_t kSpace = U'\u0020';
constexpr char32_t kChi = U'\u03C7';
constexpr char32_t kY = U'\uFF59';
constexpr char32_t kPlus = U'\uFF0B';
constexpr char32_t kMinus = U'\uFF0D';
constexpr char32_t kEquals = U'\uFF1D';

bool IsDigit(char32_t c)
{
    // Only ASCII digits count. Fullwidth digits fail IsNotationCharacter, so they never reach the
    // cursor.
    return c >= U'0' && c <= U'9';
}

bool IsNotationCharacter(char32_t c)
{
    return c == kSpace || c == kChi || c == kY || c == kPlus || c == kMinus || c == kEquals || IsDigit(c);
}

// Strict UTF-8 of one- to three-byte sequences (every character of the
// notation needs at most three), then only the notation's characters.
std::optional<std::u32string> Decode(const std::string& text)
{
    std::u32string decoded;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0Fu;
        } else {
            // Stray continuation bytes and leads of four or more bytes land here.
            return std::nullopt;
        }
        if (i + length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(text[i + j]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Example: χ is CF 87. The lead gives 0x0F, then (0x0F << 6) | 0x07 = 0x3C7.
            c = (c << 6) | (next & 0x3Fu);
        }
        // A two-byte sequence must encode at least 0x80 and a three-byte one at least 0x800, so
        // each code point has exactly one accepted spelling.
        const bool overlong = (length == 2 && c < 0x80) || (length == 3 && c < 0x800);
        if (overlong || !IsNotationCharacter(c)) {
            return std::nullopt;
        }
        decoded.push_back(c);
        i += length;
    }
    return decoded;
}

// Reads one text from left to right. A Read… that finds the text does not
// continue as asked returns nothing, and the reading is then abandoned.
class Cursor {
public:
    // The cursor keeps a reference, so the decoded text must outlive it.
    explicit Cursor(const std::u32string& text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }

    bool Take(char32_t c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // A magnitude: "0" alone or digits without a leading zero.
    std::optional<int> ReadMagnitude()
    {
        const std::size_t start = pos_;
        int value = 0;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            // This is checked before each digit is added, so at most six digits (999999)
            // accumulate and value cannot overflow int.
            if (pos_ - start == 6) {
                return std::nullopt;  // far beyond any value the drill writes
            }
            value = value * 10 + static_cast<int>(text_[pos_] - U'0');
            ++pos_;
        }
        const std::size_t digits = pos_ - start;
        // An empty digit run and forms like "03" are refused; "0" alone passes.
        if (digits == 0 || (digits > 1 && text_[start] == U'0')) {
            return std::nullopt;
        }
        return value;
    }

    // A coefficient's magnitude before `variable`: nothing for 1, else
    // digits of at least 2.
    std::optional<int> ReadCoefficientMagnitude(char32_t variable)
    {
        // Example: "ｙ" gives 1 and "3ｙ" gives 3, while "1ｙ" and "0ｙ" fail the check below.
        if (Take(variable)) {
            return 1;
        }
        const std::optional<int> magnitude = ReadMagnitude();
        if (!magnitude || *magnitude < 2 || !Take(variable)) {
            return std::nullopt;
        }
        return magnitude;
    }

    // The leading term "χ", "－χ", "3χ" or "－3χ".
    std::optional<int> ReadLeadingCoefficient(char32_t variable)
    {
        // The minus is consumed before the magnitude, so "－χ" yields -1 and "－3χ" yields -3.
        const int sign = Take(kMinus) ? -1 : 1;
        const std::optional<int> magnitude = ReadCoefficientMagnitude(variable);
        if (!magnitude) {
            return std::nullopt;
        }
        return sign * *magnitude;
    }

    // A sign that must be there: "＋" or "－".
    std::optional<int> ReadSign()
    {
        if (Take(kPlus)) {
            return 1;
        }
        if (Take(kMinus)) {
            return -1;
        }
        return std::nullopt;
    }

    // A value standing alone: "7", "0" or "－7", never "－0".
    std::optional<int> ReadValue()
    {
        const bool negative = Take(kMinus);
        const std::optional<int> magnitude = ReadMagnitude();
        if (!magnitude || (negative && *magnitude == 0)) {
            return std::nullopt;
        }
        return negative ? -*magnitude : *magnitude;
    }

private:
    const std::u32string& text_;
    std::size_t pos_ = 0;
};

std::optional<SlopeEquation> ReadSlopeRest(Cursor& cursor)
{
    const std::optional<int> m = cursor.ReadLeadingCoefficient(kChi);
    // Each step runs only if the previous one succeeded, so any failure carries nullopt through to
    // the check below.
    const std::optional<int> sign = m ? cursor.ReadSign() : std::nullopt;
    const std::optional<int> n = sign ? cursor.ReadMagnitude() : std::nullopt;
    // n must be nonzero, so "＋0", "－0" and a missing n are refused. Example: " ｙ＝－3χ＋7" gives m =
    // -3, sign +1 and n = 7, hence {-3, 7}.
    if (!n || *n == 0 || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return SlopeEquation{*m, *sign * *n};
}

std::optional<StandardEquation> ReadStandardRest(Cursor& cursor)
{
    const std::optional<int> a = cursor.ReadLeadingCoefficient(kChi);
    const std::optional<int> sign = a ? cursor.ReadSign() : std::nullopt;
    // b's magnitude follows the same rules as a's, so a coefficient of ±1 appears as the bare ｙ.
    const std::optional<int> b = sign ? cursor.ReadCoefficientMagnitude(kY) : std::nullopt;
    if (!b || !cursor.Take(kEquals)) {
        return std::nullopt;
    }
    // Unlike n, k may be 0. Example: " －12χ－ｙ＝0" gives a = -12, sign -1, b = 1 and k = 0, hence
    // {-12, -1, 0}.
    const std::optional<int> k = cursor.ReadValue();
    if (!k || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return StandardEquation{*a, *sign * *b, *k};
}

}  // namespace

std::optional<Equation> ReadEquation(const std::string& text)
{
    const std::optional<std::u32string> decoded = Decode(text);
    if (!decoded) {
        return std::nullopt;
    }
    Cursor cursor(*decoded);
    // Only one space is taken here, so a second space makes the leading coefficient's parse fail.
    if (!cursor.Take(kSpace)) {
        return std::nullopt;
    }
    // An equation solved for ｙ starts with it; the standard form never does.
    if (cursor.Take(kY)) {
        if (!cursor.Take(kEquals)) {
            return std::nullopt;
        }
        // A text that starts with ｙ but fails the slope parse is not retried as the standard form.
        if (const std::optional<SlopeEquation> slope = ReadSlopeRest(cursor)) {
            return *slope;
        }
        return std::nullopt;
    }
    if (const std::optional<StandardEquation> standard = ReadStandardRest(cursor)) {
        return *standard;
    }
    return std::nullopt;
}

std::optional<int> ReadAnswer(const std::string& text, char32_t variable)
{
    const std::optional<std::u32string> decoded = Decode(text);
    if (!decoded) {
        return std::nullopt;
    }
    Cursor cursor(*decoded);
    // Unlike equations, answers have no leading space.
    if (!cursor.Take(variable) || !cursor.Take(kEquals)) {
        return std::nullopt;
    }
    const std::optional<int> value = cursor.ReadValue();
    // Trailing text, even a single space, is refused.
    if (!value || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace drill_test
