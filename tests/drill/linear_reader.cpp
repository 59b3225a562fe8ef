/*
 * Reads the drill's notation back into numbers so tests can check that written text means what the
 * model says. Text is decoded from UTF-8 into code points, a Cursor walks them left to right, and
 * EquationReader turns sides of addends into LinearForm sums by recursive descent, a bracket
 * reading a nested side. Working lines are split at kLabelEnd into a label, read by ReadLabel, and
 * an equation, with an optional row named after the mark. Any deviation, trailing text or
 * overflow_error on the way gives nothing rather than a partial reading.
 */
#include "linear_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string_view>

namespace drill_test {
namespace {

using drill::KnownValues;
using drill::LinearForm;
using drill::Rational;
using drill::Unknown;

// Digits, ".", "/" and the coefficient letters a and b are plain ASCII and matched with character
// literals below; these constants are matched exactly.
constexpr char32_t kSpace = U'\u0020';
constexpr char32_t kLabelEnd = U'\u3000';
constexpr char32_t kChi = U'\u03C7';
constexpr char32_t kY = U'\uFF59';
constexpr char32_t kZ = U'\uFF5A';
constexpr char32_t kPlus = U'\uFF0B';
constexpr char32_t kMinus = U'\uFF0D';
constexpr char32_t kEquals = U'\uFF1D';
constexpr char32_t kTimes = U'\u00D7';
constexpr char32_t kDivided = U'\u00F7';
constexpr char32_t kOpen = U'\uFF08';
constexpr char32_t kClose = U'\uFF09';
constexpr char32_t kRow1 = U'\u2460';                                // ①
constexpr char32_t kRow20 = U'\u2473';                               // ⑳
constexpr char32_t kInto = U'\u3092';                                // を
constexpr std::u32string_view kSubstituted = U"\u306B\u4EE3\u5165";  // に代入
constexpr std::u32string_view kTidied = U"\u3092\u6574\u7406";       // を整理
constexpr std::u32string_view kMoved = U"\u3092\u79FB\u9805";        // を移項
constexpr char32_t kComma = U'\uFF0C';                               // ，
constexpr std::u32string_view kMark = U"\u2026\u2026";               // ……

// Beyond this many digits a number may not fit 64 bits; no text has one.
constexpr int kMaxDigits = 18;

// Strict UTF-8 of one- to three-byte sequences: every character of the
// notation and of the labels needs at most three. Longer, overlong, cut off or
// surrogate sequences are refused.
std::optional<std::u32string> Decode(const std::string& text)
{
    std::u32string decoded;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        // A lead byte below 0x80 is a whole character; 10xxxxxx (a stray continuation) and
        // 11110xxx or above fall to the refusal below.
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
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused before any continuation byte is
        // read past the end.
        if (i + length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(text[i + j]);
            // Each continuation byte must be 10xxxxxx and adds six bits to the character.
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            c = (c << 6) | (next & 0x3Fu);
        }
        // A value that fits a shorter sequence is overlong: 0xC0 0x80 decodes to 0 with length 2
        // and is refused.
        const bool overlong = (length == 2 && c < 0x80) || (length == 3 && c < 0x800);
        if (overlong || (c >= 0xD800 && c <= 0xDFFF)) {
            return std::nullopt;
        }
        decoded.push_back(c);
        i += length;
    }
    return decoded;
}

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

std::optional<Unknown> UnknownOf(char32_t c)
{
    switch (c) {
    case kChi: return Unknown::X;
    case kY: return Unknown::Y;
    case kZ: return Unknown::Z;
    default: return std::nullopt;
    }
}

std::optional<Unknown> CoefficientLetterOf(char32_t c)
{
    switch (c) {
    case U'a': return Unknown::A;
    case U'b': return Unknown::B;
    default: return std::nullopt;
    }
}

// Reads one text from left to right. A Read… that finds the text does not go
// on as asked returns nothing, and the reading is then abandoned.
class Cursor {
public:
    explicit Cursor(std::u32string_view text) : text_(text) {}

    [[nodiscard]] bool AtEnd() const { return pos_ == text_.size(); }
    [[nodiscard]] char32_t Peek() const { return AtEnd() ? U'\0' : text_[pos_]; }

    bool Take(char32_t c)
    {
        if (AtEnd() || text_[pos_] != c) {
            return false;
        }
        ++pos_;
        return true;
    }

    bool Take(std::u32string_view token)
    {
        if (!text_.substr(pos_).starts_with(token)) {
            return false;
        }
        pos_ += token.size();
        return true;
    }

    // Digits, "0" alone or without a leading zero.
    std::optional<std::int64_t> ReadInteger()
    {
        if (Take(U'0')) {
            // "0" followed by another digit, such as "05", is refused; "0" alone is 0.
            return IsDigit(Peek()) ? std::nullopt : std::optional<std::int64_t>(0);
        }
        std::int64_t value = 0;
        int digits = 0;
        for (; IsDigit(Peek()); ++pos_) {
            // 18 digits stay below 10^18, well inside the int64 range, so the multiply-add cannot
            // overflow.
            if (++digits > kMaxDigits) {
                return std::nullopt;
            }
            value = value * 10 + (Peek() - U'0');
        }
        // No digit at all, for instance a sign or letter ahead, gives nothing.
        return digits == 0 ? std::nullopt : std::optional<std::int64_t>(value);
    }

    // The digits after a decimal point, the last of them not 0: their value
    // over the power of ten they fill.
    std::optional<Rational> ReadDecimalPlaces()
    {
        std::int64_t digits = 0;
        std::int64_t scale = 1;
        char32_t last = U'0';
        for (int count = 0; IsDigit(Peek()); ++pos_) {
            if (++count > kMaxDigits) {
                return std::nullopt;
            }
            last = Peek();
            digits = digits * 10 + (last - U'0');
            scale *= 10;
        }
        // "5" gives 5/10 and "25" gives 25/100; "50" ends in 0 and is refused, and no digits at
        // all leaves last at '0', so "2." is refused too.
        return last == U'0' ? std::nullopt : std::optional<Rational>(Rational(digits, scale));
    }

private:
    std::u32string_view text_;
    std::size_t pos_ = 0;
};

// ---- equations ----

// A number as written: a decimal may stand before a letter or a bracket, but
// never before a "/".
struct Number {
    // The decimal flag lets OverDivisor refuse a "/" after a decimal.
    Rational value;
    bool decimal;
};

class EquationReader {
public:
    EquationReader(Cursor& cursor, const KnownValues& known, bool valuesPutIn)
        : cursor_(cursor), known_(known), valuesPutIn_(valuesPutIn)
    {
    }

    // Sides joined by "＝", two or three of them.
    std::optional<RelationReading> ReadRelation()
    {
        RelationReading relation;
        // At least one side is read; each "＝" taken asks for another.
        do {
            std::optional<SideReading> side = ReadSide();
            if (!side) {
                return std::nullopt;
            }
            relation.sides.push_back(*side);
        } while (cursor_.Take(kEquals));
        if (relation.sides.size() < 2 || relation.sides.size() > 3) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i + 1 < relation.sides.size(); ++i) {
            // "3χ＋ｙ＝χ－ｙ＝4" gives 2χ＋2ｙ and χ－ｙ－4.
            relation.equations.push_back(relation.sides[i].sum - relation.sides[i + 1].sum);
        }
        return relation;
    }

private:
    // Addends joined by "＋" and "－", the first with at most a "－".
    std::optional<SideReading> ReadSide()
    {
        SideReading side;
        // Only the first addend may carry a leading minus; later ones get their sign from the
        // joining "＋" or "－".
        const bool negativeFirst = cursor_.Take(kMinus);
        bool negative = negativeFirst;
        while (true) {
            std::optional<AddendReading> addend = ReadAddend();
            if (!addend) {
                return std::nullopt;
            }
            if (negative) {
                // The sign is applied to the addend's own value before summing, so the stored
                // addend keeps its signed value.
                addend->value = -addend->value;
            }
            side.sum = side.sum + addend->value;
            side.addends.push_back(*addend);
            if (cursor_.Take(kPlus)) {
                negative = false;
            } else if (cursor_.Take(kMinus)) {
                negative = true;
            } else {
                // Any other character ends the side: a "＝", a closing bracket or the end of the
                // text.
                break;
            }
        }
        return ZerosInPlace(side, negativeFirst) ? std::optional<SideReading>(side) : std::nullopt;
    }

    // A 0 is never "－0" alone; besides a lone "0", only a value put in is 0.
    bool ZerosInPlace(const SideReading& side, bool negativeFirst) const
    {
        // Only a Number addend counts; a Product such as "2×0" is a different kind and is never
        // refused here.
        const auto isZero = [](const AddendReading& addend) {
            return addend.kind == AddendKind::Number && addend.value == LinearForm();
        };
        if (side.addends.size() == 1) {
            // A lone "0" is accepted, a lone "－0" is not.
            return !(negativeFirst && isZero(side.addends.front()));
        }
        for (const AddendReading& addend : side.addends) {
            // Beside other addends a 0 appears only in working lines, as in "－0＋2ｙ＝4", where
            // valuesPutIn is set.
            if (isZero(addend) && !valuesPutIn_) {
                return false;
            }
        }
        return true;
    }

    std::optional<AddendReading> ReadAddend()
    {
        if (cursor_.Peek() == kOpen || IsLetter(cursor_.Peek())) {
            // A letter or bracket first means an unwritten multiplier of 1.
            return ReadScaled({1, false});
        }
        const std::optional<Number> number = ReadNumber();
        if (!number) {
            return std::nullopt;
        }
        if (cursor_.Take(kTimes)) {
            // The multiplier of a value put in; 1 is not written.
            const std::optional<Rational> value = number->value == 1 ? std::nullopt : ReadValue();
            // "－3×（－2）" reads multiplier 3 and value -2, giving -6, which ReadSide then negates to
            // 6.
            return value ? std::optional<AddendReading>(
                               {AddendKind::Product, LinearForm::Constant(number->value * *value)})
                         : std::nullopt;
        }
        if (cursor_.Peek() == kOpen || IsLetter(cursor_.Peek())) {
            // "0χ" and "1χ" are never written, so a multiplier of 0 or 1 before a letter or
            // bracket is refused; a decimal such as "0.5（χ＋1）" is read.
            return number->value == 0 || number->value == 1 ? std::nullopt : ReadScaled(*number);
        }
        const std::optional<Rational> value = OverDivisor(*number);
        return value ? std::optional<AddendReading>({AddendKind::Number, LinearForm::Constant(*value)}) : std::nullopt;
    }

    static bool IsLetter(char32_t c) { return UnknownOf(c) || CoefficientLetterOf(c); }

    // `multiplier` times letters or a bracket, perhaps over a divisor.
    std::optional<AddendReading> ReadScaled(const Number& multiplier)
    {
        AddendKind kind = AddendKind::Letters;
        std::optional<LinearForm> primary;
        if (cursor_.Take(kOpen)) {
            kind = AddendKind::Bracket;
            const std::optional<SideReading> inside = ReadSide();
            // A missing closing bracket leaves primary empty and the addend is refused.
            if (inside && cursor_.Take(kClose)) {
                primary = inside->sum;
            }
        } else {
            primary = ReadLetters();
        }
        // The divisor follows the letters or bracket, so "3χ/4" reads 3, then χ, then "/4", giving
        // three quarters of χ.
        const std::optional<Rational> factor = primary ? OverDivisor(multiplier) : std::nullopt;
        return factor ? std::optional<AddendReading>({kind, *factor * *primary}) : std::nullopt;
    }

    // ["a" | "b"] ("χ" | "ｙ" | "ｚ"), or "a" or "b" alone.
    std::optional<LinearForm> ReadLetters()
    {
        const std::optional<Unknown> coefficient = CoefficientLetterOf(cursor_.Peek());
        if (coefficient) {
            cursor_.Take(cursor_.Peek());
        }
        const std::optional<Unknown> unknown = UnknownOf(cursor_.Peek());
        if (unknown) {
            cursor_.Take(cursor_.Peek());
        }
        if (!coefficient || !unknown) {
            // ReadScaled only reaches here with a letter ahead, so at least one of the two is
            // present.
            return Letter(coefficient ? *coefficient : *unknown);
        }
        // Linear only where one of the two is known.
        const LinearForm p = Letter(*coefficient);
        const LinearForm q = Letter(*unknown);
        // A product of two letters is linear only when one is known: aχ with χ＝3 gives 3a; with
        // neither known, nothing.
        if (p.IsConstant()) {
            return p.ConstantTerm() * q;
        }
        if (q.IsConstant()) {
            return q.ConstantTerm() * p;
        }
        return std::nullopt;
    }

    LinearForm Letter(Unknown unknown) const
    {
        const auto value = known_.find(unknown);
        // A known letter becomes its value as a constant, anything else a form of that letter
        // alone.
        return value == known_.end() ? LinearForm::Of(unknown) : LinearForm::Constant(value->second);
    }

    // A number, then perhaps "/" and a divisor of at least 2 that shares no
    // factor with it; a decimal or 0 takes none.
    std::optional<Rational> OverDivisor(const Number& number)
    {
        if (!cursor_.Take(U'/')) {
            // Without "/" the number stands as written, decimal or not.
            return number.value;
        }
        const std::optional<std::int64_t> divisor = cursor_.ReadInteger();
        if (number.decimal || number.value == 0 || !divisor || *divisor < 2 ||
            std::gcd(number.value.Numerator(), *divisor) != 1) {
            return std::nullopt;
        }
        return number.value / *divisor;
    }

    std::optional<Number> ReadNumber()
    {
        const std::optional<std::int64_t> whole = cursor_.ReadInteger();
        if (!whole) {
            return std::nullopt;
        }
        if (!cursor_.Take(U'.')) {
            return Number{*whole, false};
        }
        const std::optional<Rational> places = cursor_.ReadDecimalPlaces();
        // "1.3" gives 1 plus 3/10; ".5" is refused since ReadInteger needs a digit first.
        return places ? std::optional<Number>(Number{*whole + *places, true}) : std::nullopt;
    }

    // A value put in after "×": a number, or a negative one in brackets.
    std::optional<Rational> ReadValue()
    {
        const bool bracketed = cursor_.Take(kOpen);
        if (bracketed && !cursor_.Take(kMinus)) {
            // A bracketed value must be negative: "（2）" is refused.
            return std::nullopt;
        }
        const std::optional<Number> number = ReadNumber();
        const std::optional<Rational> value = number ? OverDivisor(*number) : std::nullopt;
        if (!bracketed || !value) {
            return value;
        }
        // "（－2）" gives -2; "（－0）" is refused, and an unbracketed "3/2" has already been returned
        // as it is.
        return *value != 0 && cursor_.Take(kClose) ? std::optional<Rational>(-*value) : std::nullopt;
    }

    // Shared by reference with ReadWholeRelation, which checks afterwards that the cursor reached
    // the end.
    Cursor& cursor_;
    const KnownValues& known_;
    // Set only for working lines; lets a 0 stand beside other addends.
    bool valuesPutIn_;
};

// The whole of `text` as a relation, or nothing; a number beyond 64 bits on
// the way is no reading either.
std::optional<RelationReading> ReadWholeRelation(Cursor& cursor, const KnownValues& known, bool valuesPutIn)
{
    try {
        EquationReader reader(cursor, known, valuesPutIn);
        std::optional<RelationReading> relation = reader.ReadRelation();
        // A relation followed by anything unread is no reading.
        return relation && cursor.AtEnd() ? relation : std::nullopt;
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

// ---- labels ----

std::optional<int> ReadRow(Cursor& cursor)
{
    const char32_t c = cursor.Peek();
    // Rows are taken as consecutive code points from kRow1 to kRow20, so the offset plus one is
    // the row number, 1 to 20.
    if (c < kRow1 || c > kRow20) {
        return std::nullopt;
    }
    cursor.Take(c);
    return static_cast<int>(c - kRow1) + 1;
}

// A letter alone on the left and a number alone on the right: "χ＝3/2".
std::optional<AnswerReading> AnswerOf(const std::optional<RelationReading>& relation)
{
    // Exactly two sides, a single Letters addend on the left and a single Number addend on the
    // right.
    if (!relation || relation->sides.size() != 2 || relation->sides[0].addends.size() != 1 ||
        relation->sides[1].addends.size() != 1 || relation->sides[0].addends[0].kind != AddendKind::Letters ||
        relation->sides[1].addends[0].kind != AddendKind::Number) {
        return std::nullopt;
    }
    const LinearForm& letter = relation->sides[0].sum;
    for (const Unknown unknown : drill::kUnknowns) {
        // The left must equal one letter with coefficient 1: "2χ＝3" and "－χ＝3" match no
        // LinearForm::Of and are refused.
        if (letter == LinearForm::Of(unknown)) {
            return AnswerReading{unknown, relation->sides[1].sum.ConstantTerm()};
        }
    }
    return std::nullopt;
}

// "χ＝2，ｙ＝1を①に代入": each value once.
std::optional<Label> ReadPutInto(std::u32string_view text)
{
    // The last kInto splits values from the row, so any earlier kInto falls inside the values and
    // fails there.
    const std::size_t into = text.rfind(kInto);
    if (into == std::u32string_view::npos) {
        return std::nullopt;
    }
    PutIntoLabel label;
    std::u32string_view values = text.substr(0, into);
    while (true) {
        const std::size_t comma = values.find(kComma);
        Cursor piece(values.substr(0, comma));
        const std::optional<AnswerReading> value = AnswerOf(ReadWholeRelation(piece, {}, false));
        const auto sameUnknown = [&value](const AnswerReading& earlier) { return earlier.unknown == value->unknown; };
        // A value that fails to read, or a second value for the same unknown as in "χ＝2，χ＝1を①に代入",
        // refuses the label.
        if (!value || std::any_of(label.values.begin(), label.values.end(), sameUnknown)) {
            return std::nullopt;
        }
        label.values.push_back(*value);
        if (comma == std::u32string_view::npos) {
            break;
        }
        values.remove_prefix(comma + 1);
    }
    Cursor rest(text.substr(into + 1));
    const std::optional<int> row = ReadRow(rest);
    // After kInto only a row and kSubstituted may follow, then the end.
    if (!row || !rest.Take(kSubstituted) || !rest.AtEnd()) {
        return std::nullopt;
    }
    label.row = *row;
    return label;
}

// "×3" after a row: a multiplier of at least 2. Without "×", 1.
std::optional<int> ReadMultiplier(Cursor& cursor)
{
    if (!cursor.Take(kTimes)) {
        return 1;
    }
    const std::optional<std::int64_t> multiplier = cursor.ReadInteger();
    // The upper bound keeps the value within int before the cast.
    if (!multiplier || *multiplier < 2 || *multiplier > 1'000'000) {
        return std::nullopt;
    }
    return static_cast<int>(*multiplier);
}

std::optional<Label> ReadLabel(std::u32string_view text)
{
    Cursor cursor(text);
    const std::optional<int> row = ReadRow(cursor);
    if (!row) {
        // A label not starting with a row can only be a put-in label.
        return ReadPutInto(text);
    }
    if (cursor.Take(kDivided)) {
        const std::optional<std::int64_t> divisor = cursor.ReadInteger();
        if (!divisor || *divisor < 2 || *divisor > 1'000'000 || !cursor.AtEnd()) {
            return std::nullopt;
        }
        return DivideLabel{*row, static_cast<int>(*divisor)};
    }
    // kTidied and kMoved both begin with kInto, so they are tried before the bare kInto below;
    // reversed, "①を整理" would be read as a failed substitution.
    if (cursor.Take(kTidied)) {
        return cursor.AtEnd() ? std::optional<Label>(TidyLabel{*row}) : std::nullopt;
    }
    if (cursor.Take(kMoved)) {
        return cursor.AtEnd() ? std::optional<Label>(MoveLabel{*row}) : std::nullopt;
    }
    if (cursor.Take(kInto)) {
        const std::optional<int> into = ReadRow(cursor);
        // A row put into itself, such as "①を①に代入", is refused.
        if (!into || *into == *row || !cursor.Take(kSubstituted) || !cursor.AtEnd()) {
            return std::nullopt;
        }
        return SubstituteLabel{*row, *into};
    }
    const std::optional<int> multiplier1 = ReadMultiplier(cursor);
    if (!multiplier1) {
        return std::nullopt;
    }
    if (cursor.AtEnd()) {
        // A row alone, "①" with no multiplier, is no label; "①×3" is a MultiplyLabel.
        return *multiplier1 >= 2 ? std::optional<Label>(MultiplyLabel{*row, *multiplier1}) : std::nullopt;
    }
    const bool add = cursor.Take(kPlus);
    if (!add && !cursor.Take(kMinus)) {
        return std::nullopt;
    }
    // "①×2＋②×3" or "①－②": a second, different row with its own optional multiplier.
    const std::optional<int> second = ReadRow(cursor);
    if (!second || *second == *row) {
        return std::nullopt;
    }
    const std::optional<int> multiplier2 = ReadMultiplier(cursor);
    if (!multiplier2 || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return CombineLabel{*multiplier1, add, *multiplier2, *row, *second};
}

}  // namespace

std::optional<RelationReading> ReadProblemEquation(const std::string& text, const KnownValues& known)
{
    const std::optional<std::u32string> decoded = Decode(text);
    if (!decoded) {
        return std::nullopt;
    }
    Cursor cursor(*decoded);
    // A problem equation must start with the single space the writer puts first; values put in are
    // not expected.
    return cursor.Take(kSpace) ? ReadWholeRelation(cursor, known, false) : std::nullopt;
}

std::optional<AnswerReading> ReadAnswer(const std::string& text)
{
    const std::optional<std::u32string> decoded = Decode(text);
    if (!decoded) {
        return std::nullopt;
    }
    Cursor cursor(*decoded);
    // No leading space here: an answer is read as written, "χ＝3/2".
    return AnswerOf(ReadWholeRelation(cursor, {}, false));
}

std::optional<WorkedLine> ReadWorkedLine(const std::string& text)
{
    const std::optional<std::u32string> decoded = Decode(text);
    if (!decoded) {
        return std::nullopt;
    }
    const std::u32string_view line = *decoded;
    // The first kLabelEnd ends the label; without one the whole line is the equation and the label
    // is NoLabel.
    const std::size_t labelEnd = line.find(kLabelEnd);
    Label label = NoLabel{};
    std::u32string_view equation = line;
    if (labelEnd != std::u32string_view::npos) {
        const std::optional<Label> read = ReadLabel(line.substr(0, labelEnd));
        if (!read) {
            return std::nullopt;
        }
        label = *read;
        equation = line.substr(labelEnd + 1);
    }
    int names = 0;
    // Text after the mark must be exactly one row; names stays 0 when the line names none.
    if (const std::size_t mark = equation.find(kMark); mark != std::u32string_view::npos) {
        Cursor row(equation.substr(mark + kMark.size()));
        const std::optional<int> named = ReadRow(row);
        if (!named || !row.AtEnd()) {
            return std::nullopt;
        }
        names = *named;
        equation = equation.substr(0, mark);
    }
    Cursor cursor(equation);
    // Working lines always allow zeros beside other addends, whatever the label.
    const std::optional<RelationReading> relation = ReadWholeRelation(cursor, {}, true);
    if (!relation) {
        return std::nullopt;
    }
    return WorkedLine{label, *relation, names};
}

}  // namespace drill_test
