/*
 * Turns a story's quantities into the texts the drill shows. One table maps each unit to the text
 * written after a number and an optional prefix written before it. Numbers become integers or
 * short decimals through the shared side formatter. StoryText hands the prose to the story's own
 * form; the other functions build the letters line, the answer line, the answer blanks and a
 * table's lines. A unit missing from the table, or a number needing more than four decimal places,
 * throws std::invalid_argument.
 */
#include "drill/story.h"

#include "drill/linear_notation.h"

#include <array>
#include <stdexcept>

namespace drill {
namespace {

// The prefix is empty for most units; only the two speed rows set one, which goes before the
// number while text goes after it.
struct UnitRow {
    Unit unit;
    std::string_view text;
    std::string_view prefix = {};
};

// The one table of counters and units.
constexpr std::array kUnits{
    UnitRow{Unit::Pieces, "個"},
    UnitRow{Unit::Sticks, "本"},
    UnitRow{Unit::Books, "冊"},
    UnitRow{Unit::Sheets, "枚"},
    UnitRow{Unit::People, "人"},
    UnitRow{Unit::Yen, "円"},
    UnitRow{Unit::Grams, "g"},
    UnitRow{Unit::Metres, "m"},
    UnitRow{Unit::Kilometres, "km"},
    UnitRow{Unit::Minutes, "分"},
    UnitRow{Unit::Hours, "時間"},
    UnitRow{Unit::Years, "歳"},
    UnitRow{Unit::Times, "回"},
    UnitRow{Unit::Points, "点"},
    UnitRow{Unit::Cars, "台"},
    UnitRow{Unit::MetresPerMinute, "m", "分速"},
    UnitRow{Unit::KilometresPerHour, "km", "時速"},
    UnitRow{Unit::Plain, ""},
};

// The places after the point a value needs, up to the four a story may write.
int PlacesOf(const Rational& value)
{
    // Checks the value, then times 10, 100, 1000 and 10000: 2.5 is not whole, 25 is, so 1 place;
    // 1/3 never becomes whole within the loop, so it throws.
    constexpr int kMostPlaces = 4;
    Rational scaled = value;
    for (int places = 0; places <= kMostPlaces; ++places) {
        if (scaled.IsInteger()) {
            return places;
        }
        scaled = scaled * 10;
    }
    throw std::invalid_argument("a story states a number that is no short decimal");
}

const UnitRow& RowOf(Unit unit)
{
    // Linear search; the table is short and is searched on every call.
    for (const UnitRow& row : kUnits) {
        if (row.unit == unit) {
            return row;
        }
    }
    throw std::invalid_argument("a unit the table does not hold");
}

}  // namespace

std::string_view UnitText(Unit unit)
{
    return RowOf(unit).text;
}

std::string_view UnitPrefix(Unit unit)
{
    return RowOf(unit).prefix;
}

Term StoryNumber(const Rational& value)
{
    const int places = PlacesOf(value);
    // A whole number is written as an integer, any other with exactly the places found, so 2.5
    // gets one place, never more.
    return Constant(value, places == 0 ? NumberForm::Integer() : NumberForm::Decimal(places));
}

std::string NumberText(const Rational& value)
{
    return FormatSide({StoryNumber(value)});
}

std::string Amount(const Rational& value, Unit unit)
{
    // Prefix, number, then unit text, joined with nothing between them.
    return std::string(UnitPrefix(unit)) + NumberText(value) + std::string(UnitText(unit));
}

std::string StoryText(const Story& story)
{
    return story.form->tell(story);
}

std::string LettersLine(const Story& story)
{
    std::string line;
    for (const Letter& letter : story.letters) {
        // The separator goes only between letters, never before the first.
        if (!line.empty()) {
            line += "，";
        }
        line += letter.quantity.what + "を";
        line += UnitPrefix(letter.quantity.unit);
        line += FormatSide({Times(1, letter.unknown)});
        line += UnitText(letter.quantity.unit);
    }
    // The supposing text follows the last letter directly, with no separator.
    return line + story.supposing;
}

std::string AnswerWithUnits(const Story& story)
{
    std::string line;
    for (const Asked& asked : story.asked) {
        if (!line.empty()) {
            line += "，";
        }
        line += asked.quantity.what + "　" + Amount(asked.value, asked.quantity.unit);
    }
    return line;
}

std::vector<AnswerBlank> AnswerBlanks(const Story& story)
{
    std::vector<AnswerBlank> blanks;
    for (const Asked& asked : story.asked) {
        const std::string_view prefix = UnitPrefix(asked.quantity.unit);
        // The blank's label carries the prefix after an ideographic space when there is one; the
        // unit text is kept apart so it can follow the blank.
        blanks.push_back({prefix.empty() ? asked.quantity.what : asked.quantity.what + "　" + std::string(prefix),
                          std::string(UnitText(asked.quantity.unit))});
    }
    return blanks;
}

std::vector<std::string> TableLines(const StoryTable& table)
{
    // No rows gives no lines at all, not even the column header line.
    if (table.rows.empty()) {
        return {};
    }
    const auto join = [](const std::vector<std::string>& cells) {
        std::string line = cells.front();
        for (std::size_t i = 1; i < cells.size(); ++i) {
            line += "｜" + cells[i];
        }
        return line;
    };
    std::vector<std::string> lines{join(table.columns)};
    for (const StoryTable::Row& row : table.rows) {
        std::vector<std::string> cells{row.heading};
        for (const Side& cell : row.cells) {
            // An empty cell becomes an empty string, so its place shows only as two adjacent
            // separators.
            cells.push_back(cell.empty() ? "" : FormatSide(cell));
        }
        lines.push_back(join(cells));
    }
    return lines;
}

}  // namespace drill
