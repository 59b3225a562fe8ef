#include "sheet/sheet_code.h"

#include "code_formats.h"

#include "drill/kinds.h"

#include <algorithm>
#include <stdexcept>

namespace sheet {
namespace {

using code::Wide;

// A code longer than 20 symbols holds format 1's number above a digit of
// its own format, 0, so that a later long format is refused in words.
constexpr std::uint64_t kLongFormats = 4;

std::string Longest(const Wide& number)
{
    for (std::size_t length = code::kShortLength + code::kGroup; length <= code::kLongest; length += code::kGroup) {
        if (std::optional<std::string> written = code::Written(number, length)) {
            return *written;
        }
    }
    throw std::logic_error("a sheet's code is longer than any code");
}

CodeReading ReadShort(Wide number)
{
    const Wide& band = code::Format0Range();
    if (number < band) {
        return code::ReadFormat0(std::move(number));
    }
    number.Subtract(band);
    if (number < band) {
        return code::ReadFormat1(std::move(number));
    }
    // The band above format 1's is the next short format's; those above it
    // hold no format.
    number.Subtract(band);
    return {std::nullopt, number < band ? CodeFault::Newer : CodeFault::NoSheet};
}

CodeReading ReadLong(Wide number)
{
    code::DigitReader digits(std::move(number));
    if (digits.Take(kLongFormats) != 0) {
        return {std::nullopt, CodeFault::Newer};
    }
    return code::ReadFormat1(digits.Rest());
}

}  // namespace

CodeWriting SheetCode(const Options& options)
{
    // A kind outside the table (a sheet set by hand) is not made again from a code.
    const auto inTheTable = [](const Section& section) {
        return drill::KindNumbered(static_cast<std::uint64_t>(section.kind->number)) == section.kind;
    };
    if (!SheetFault(options).empty() || !std::all_of(options.sections.begin(), options.sections.end(), inTheTable)) {
        return {{}, NoCode::NotASheet};
    }
    if (options.seed > kMaxCodedSeed) {
        return {{}, NoCode::SeedBeforeCodes};
    }
    // Format 0 while it holds the sheet, so a code printed before format 1
    // existed is still the sheet's code, symbol for symbol.
    if (const std::optional<Wide> number = code::Format0Number(options)) {
        return {*code::Written(*number, code::kShortLength), NoCode::None};
    }
    Wide number = code::Format1Number(options);
    if (number < code::Format0Range()) {
        number.Add(code::Format0Range());
        return {*code::Written(number, code::kShortLength), NoCode::None};
    }
    number.MultiplyAdd(kLongFormats, 0);
    return {Longest(number), NoCode::None};
}

std::string_view NoCodeWords(NoCode none)
{
    switch (none) {
    case NoCode::None: return {};
    case NoCode::SeedBeforeCodes: return "このシードのプリントにはコードがありません";
    case NoCode::NotASheet: break;
    }
    return "この設定ではプリントを作れません";
}

std::string_view CodeFaultWords(CodeFault fault)
{
    switch (fault) {
    case CodeFault::None: return {};
    case CodeFault::Character:
        return "コードに使わない文字があります。コードの文字は 2〜9 と、I・L・O を除く A〜Z です。";
    case CodeFault::Length: return "コードの文字数が合いません。プリントの下に印刷されたコードを全部入力してください。";
    case CodeFault::Check: return "打ち間違いがあります。最後の文字がほかの文字と合いません。";
    case CodeFault::NoSheet: break;
    case CodeFault::Newer: return "新しい版の quorlin-sheet のコードです。その版でプリントを作ってください。";
    }
    return "打ち間違いがあります。このコードのプリントはありません。印刷されたコードと見比べてください。";
}

CodeReading ReadSheetCode(std::string_view typed)
{
    std::optional<std::vector<std::uint32_t>> symbols = code::SymbolsTyped(typed);
    if (!symbols) {
        return {std::nullopt, CodeFault::Character};
    }
    const std::size_t length = symbols->size();
    if (length < code::kShortLength || length > code::kLongest || (length - code::kShortLength) % code::kGroup != 0) {
        return {std::nullopt, CodeFault::Length};
    }
    const std::uint32_t check = symbols->back();
    symbols->pop_back();
    if (code::CheckSymbol(*symbols) != check) {
        return {std::nullopt, CodeFault::Check};
    }
    Wide number = code::NumberOf(*symbols);
    CodeReading reading = length == code::kShortLength ? ReadShort(std::move(number)) : ReadLong(std::move(number));
    // Each sheet has one code: any other that reads as its options (a
    // longer code than it needs, a later format where format 0 holds it)
    // was mistyped in several symbols.
    if (reading.options) {
        symbols->push_back(check);
        const std::string own = SheetCode(*reading.options).code;
        if (code::SymbolsTyped(own) != symbols) {
            return {std::nullopt, CodeFault::NoSheet};
        }
    }
    return reading;
}

}  // namespace sheet
