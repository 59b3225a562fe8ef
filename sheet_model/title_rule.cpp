#include "sheet/title_rule.h"

#include "sheet/worksheet.h"

#include <cstdint>
#include <optional>

namespace sheet {
namespace {

// Reads the title's characters one by one and keeps the first fault: every
// decoder below feeds this, so the rule itself is written once.
class Rule {
public:
    void Add(char32_t c)
    {
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (control || c == 0x2028 || c == 0x2029) {
            Fault(TitleFault::LineBreak);
        }
        if (++characters_ > kMaxTitleLength) {
            Fault(TitleFault::TooLong);
        }
    }
    void Fault(TitleFault fault)
    {
        if (fault_ == TitleFault::None) {
            fault_ = fault;
        }
    }
    [[nodiscard]] TitleFault Result() const { return fault_; }

private:
    int characters_ = 0;
    TitleFault fault_ = TitleFault::None;
};

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// The code point that starts at `text[i]`, and how many bytes it takes;
// nothing for a sequence that is not UTF-8 (overlong, a surrogate, beyond
// U+10FFFF, cut short).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(i);
    const std::size_t length = lead < 0x80              ? 1
                               : (lead & 0xE0U) == 0xC0 ? 2
                               : (lead & 0xF0U) == 0xE0 ? 3
                               : (lead & 0xF8U) == 0xF0 ? 4
                                                        : 0;
    if (length == 0 || i + length > text.size()) {
        return std::nullopt;
    }
    char32_t c = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0U) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6U) | (byte(i + k) & 0x3FU);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || IsSurrogate(c)) {
        return std::nullopt;
    }
    i += length;
    return c;
}

}  // namespace

TitleFault CheckTitle(std::string_view utf8)
{
    Rule rule;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> c = DecodeUtf8(utf8, i);
        if (!c) {
            rule.Fault(TitleFault::Malformed);
            break;
        }
        rule.Add(*c);
    }
    return rule.Result();
}

TitleFault CheckTitle(std::u16string_view utf16)
{
    Rule rule;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        if (!IsSurrogate(unit)) {
            rule.Add(unit);
            continue;
        }
        const bool paired = unit < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF;
        if (!paired) {
            rule.Fault(TitleFault::Malformed);
            break;
        }
        rule.Add(0x10000 + ((unit - 0xD800) << 10U) + (utf16[++i] - 0xDC00));
    }
    return rule.Result();
}

}  // namespace sheet
