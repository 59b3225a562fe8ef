// 2けたの自然数: a number found from its digits, the tens digit χ and the
// units digit ｙ: their sum, one digit as a multiple of the other, the number
// with its digits swapped, or the number against its digits' sum.
#include "../draws.h"
#include "story_support.h"

#include <array>
#include <cstdlib>
#include <string>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kWordNumber;
namespace {

// The relations a story makes.
enum Pattern {
    SumAndSwap,       // χ＋ｙ＝s, 10ｙ＋χ＝10χ＋ｙ＋d
    UnitsLinkedSwap,  // ｙ＝kχ＋m, 10ｙ＋χ＝10χ＋ｙ＋d
    TensLinkedBoth,   // χ＝kｙ＋m, （10χ＋ｙ）＋（10ｙ＋χ）＝t
    DigitSumAndSwap,  // 10χ＋ｙ＝k（χ＋ｙ）＋r, 10ｙ＋χ＝10χ＋ｙ＋d
};

std::string N(const Story& story, std::size_t index)
{
    return NumberText(story.numbers.at(index));
}

// "36大きく", "27小さく": how far the story's number `index` lies above
// or below, its sign saying which.
std::string Apart(const Story& story, std::size_t index, const char* above, const char* below)
{
    const Rational& value = story.numbers.at(index);
    return NumberText(value < 0 ? -value : value) + (value < 0 ? below : above);
}

// One digit against the other, numbers k then m, continuing the sentence:
// 「の2倍で」, 「より3大きく」, 「の2倍より1小さく」.
std::string Link(const Story& story)
{
    const bool times = story.numbers.at(0) != 1;
    std::string text = times ? "の" + N(story, 0) + "倍" : "";
    if (story.numbers.at(1) == 0) {
        return text + "で";
    }
    return text + "より" + Apart(story, 1, "大きく", "小さく");
}

// Pattern SumAndSwap: numbers s, d.
std::string Plain(const Story& s)
{
    return "2けたの自然数があります。この数の十の位の数と一の位の数の和は" + N(s, 0) +
           "です。また，十の位の数と一の位の数を入れかえてできる数は，もとの数より" + Apart(s, 1, "大きく", "小さく") +
           "なります。もとの自然数を求めなさい。";
}

std::string Cards(const Story& s)
{
    return "数字の書かれたカードが2枚あり，これを並べて2けたの自然数をつくりました。2枚のカードの数の和は" + N(s, 0) +
           "です。2枚のカードを左右入れかえて並べると，できる数はもとの数より" + Apart(s, 1, "大きく", "小さく") +
           "なります。もとの自然数を求めなさい。";
}

std::string Mistake(const Story& s)
{
    return "ある2けたの自然数は，十の位の数と一の位の数の和が" + N(s, 0) +
           "です。けんたさんはこの数を，十の位の数と一の位の数を逆にして書きまちがえたので，もとの数より" +
           Apart(s, 1, "大きい", "小さい") + "数になってしまいました。もとの自然数を求めなさい。";
}

std::string Jersey(const Story& s)
{
    return "ゆうきさんの背番号は2けたの数で，十の位の数と一の位の数の和は" + N(s, 0) +
           "です。また，十の位の数と一の位の数を入れかえた数は，ゆうきさんの背番号より" +
           Apart(s, 1, "大きく", "小さく") + "なります。ゆうきさんの背番号を求めなさい。";
}

// Pattern UnitsLinkedSwap: numbers k, m, d.
std::string Linked(const Story& s)
{
    return "2けたの自然数があります。一の位の数は十の位の数" + Link(s) +
           "，十の位の数と一の位の数を入れかえてできる数は，もとの数より" + Apart(s, 2, "大きく", "小さく") +
           "なります。もとの自然数を求めなさい。";
}

std::string Locker(const Story& s)
{
    return "はるかさんのロッカーの番号は2けたの数です。この番号の一の位の数は十の位の数" + Link(s) +
           "，十の位の数と一の位の数を入れかえると，もとの番号より" + Apart(s, 2, "大きく", "小さく") +
           "なります。はるかさんのロッカーの番号を求めなさい。";
}

// Pattern TensLinkedBoth: numbers k, m, t.
std::string Both(const Story& s)
{
    return "2けたの自然数があります。十の位の数は一の位の数" + Link(s) +
           "，この数と，十の位の数と一の位の数を入れかえてできる数の和は" + N(s, 2) +
           "です。もとの自然数を求めなさい。";
}

std::string Lottery(const Story& s)
{
    return "福引きで，たくやさんが引いたくじの番号は2けたの数でした。その番号の十の位の数は一の位の数" + Link(s) +
           "，番号と，その十の位の数と一の位の数を入れかえた数をたすと" + N(s, 2) +
           "になります。たくやさんが引いたくじの番号を求めなさい。";
}

// Pattern DigitSumAndSwap: numbers k, r, d.
std::string DigitSum(const Story& s)
{
    const std::string beyond = s.numbers.at(1) == 0 ? "" : "より" + Apart(s, 1, "大きい数", "小さい数");
    return "2けたの自然数があります。この数は，各位の数の和の" + N(s, 0) + "倍" + beyond +
           "です。また，十の位の数と一の位の数を入れかえてできる数は，もとの数より" + Apart(s, 2, "大きく", "小さく") +
           "なります。もとの自然数を求めなさい。";
}

std::string Division(const Story& s)
{
    return "2けたの自然数があります。この数を，十の位の数と一の位の数の和でわると，商が" + N(s, 0) + "で余りが" +
           N(s, 1) + "になります。また，十の位の数と一の位の数を入れかえてできる数は，もとの数より" +
           Apart(s, 2, "大きく", "小さく") + "なります。もとの自然数を求めなさい。";
}

constexpr StoryForm kPlain{"number/plain", SumAndSwap, Plain};
constexpr StoryForm kCards{"number/cards", SumAndSwap, Cards};
constexpr StoryForm kMistake{"number/mistake", SumAndSwap, Mistake};
constexpr StoryForm kJersey{"number/jersey", SumAndSwap, Jersey};
constexpr StoryForm kLinked{"number/linked", UnitsLinkedSwap, Linked};
constexpr StoryForm kLocker{"number/locker", UnitsLinkedSwap, Locker};
constexpr StoryForm kBoth{"number/both", TensLinkedBoth, Both};
constexpr StoryForm kLottery{"number/lottery", TensLinkedBoth, Lottery};
constexpr StoryForm kDigitSum{"number/digit-sum", DigitSumAndSwap, DigitSum};
constexpr StoryForm kDivision{"number/division", DigitSumAndSwap, Division};

// Level 1 keeps to sums and differences: no digit is a multiple of the other.
constexpr std::array<const StoryForm*, 6> kBasicForms{&kPlain, &kCards, &kMistake, &kJersey, &kBoth, &kLottery};
constexpr std::array<const StoryForm*, 8> kStandardForms{&kPlain,  &kCards,  &kMistake, &kJersey,
                                                         &kLinked, &kLocker, &kBoth,    &kLottery};
constexpr std::array<const StoryForm*, 10> kAllForms{&kPlain,  &kCards, &kMistake, &kJersey,   &kLinked,
                                                     &kLocker, &kBoth,  &kLottery, &kDigitSum, &kDivision};

// What the problem asks: the number, as the story calls it.
Quantity AskedOf(const StoryForm& form)
{
    if (&form == &kJersey) return {"ゆうきさんの背番号", Unit::Plain};
    if (&form == &kLocker) return {"はるかさんのロッカーの番号", Unit::Plain};
    if (&form == &kLottery) return {"たくやさんが引いたくじの番号", Unit::Plain};
    return {"もとの自然数", Unit::Plain};
}

// The 10χ＋ｙ of a digit pair: the number (tens first), or its swap.
Side TwoDigits(const Rational& tens, Unknown first, Unknown second)
{
    return {Times(tens, first), Times(1, second)};
}

Relation Swapped(int difference)
{
    Side right = TwoDigits(10, Unknown::X, Unknown::Y);
    right.push_back(Number(difference));
    return {{TwoDigits(10, Unknown::Y, Unknown::X), right}};
}

// `led`＝k·`other`＋m.
Relation Linking(Unknown led, Unknown other, int k, int m)
{
    Side right{Times(k, other)};
    if (m != 0) {
        right.push_back(Number(m));
    }
    return {{{Times(1, led)}, right}};
}

// Whether a digit's link to the other suits the level: a difference at
// level 1, a multiple or a difference at level 2, either and a bit more at 3.
bool LinkSuits(Level level, int k, int m)
{
    if (std::abs(m) > 5 || (k == 1 && m <= 0)) {
        return false;
    }
    switch (level) {
    case Level::Basic: return k == 1;
    case Level::Standard: return k == 1 || m == 0;
    case Level::Advanced: return true;
    }
    return false;
}

// The story's wording for the level, each equally likely. It is drawn
// once for a problem, so that a wording whose numbers fit less often is
// told as often as the others.
const StoryForm& FormFor(const Level level, RandomSource& source)
{
    return DrawForm(source, level == Level::Basic      ? std::span<const StoryForm* const>(kBasicForms)
                            : level == Level::Standard ? std::span<const StoryForm* const>(kStandardForms)
                                                       : std::span<const StoryForm* const>(kAllForms));
}

// A story of the form with the digits drawn; without a story where its
// numbers break the kind's rules (a zero digit, digits alike, a link the
// level does not ask).
Exercise DrawStory(const StoryForm& form, const Level level, RandomSource& source)
{
    const int x = DrawBetween(source, 1, 9);
    const int y = DrawBetween(source, 1, 9);
    if (x == y) {
        return {};
    }
    const int number = 10 * x + y;
    const int difference = 9 * (y - x);
    Story story{&form,
                {},
                {{Unknown::X, {"十の位の数", Unit::Plain}}, {Unknown::Y, {"一の位の数", Unit::Plain}}},
                "とすると",
                {{AskedOf(form), number}},
                {},
                {}};
    std::vector<Relation> rows;
    switch (static_cast<Pattern>(form.pattern)) {
    case SumAndSwap:
        story.numbers = {x + y, difference};
        rows = {{{{Times(1, Unknown::X), Times(1, Unknown::Y)}, {Number(x + y)}}}, Swapped(difference)};
        break;
    case UnitsLinkedSwap: {
        const int k = DrawBetween(source, 2, 4);
        const int m = y - k * x;
        if (!LinkSuits(level, k, m)) {
            return {};
        }
        story.numbers = {k, m, difference};
        rows = {Linking(Unknown::Y, Unknown::X, k, m), Swapped(difference)};
        break;
    }
    case TensLinkedBoth: {
        const int k = DrawBetween(source, 1, 4);
        const int m = x - k * y;
        if (!LinkSuits(level, k, m)) {
            return {};
        }
        story.numbers = {k, m, std::int64_t{11} * (x + y)};
        const Side both{Bracket{1, TwoDigits(10, Unknown::X, Unknown::Y), {}},
                        Bracket{1, TwoDigits(10, Unknown::Y, Unknown::X), {}}};
        rows = {Linking(Unknown::X, Unknown::Y, k, m), {{both, {Number(std::int64_t{11} * (x + y))}}}};
        break;
    }
    case DigitSumAndSwap: {
        const int k = DrawBetween(source, 2, 9);
        const int r = number - k * (x + y);
        // A remainder lies below the divisor; the other wording takes a
        // little either way.
        const bool fits = &form == &kDivision ? (r > 0 && r < x + y) : std::abs(r) <= 9;
        if (!fits) {
            return {};
        }
        story.numbers = {k, r, difference};
        Side right{Bracket{k, {Times(1, Unknown::X), Times(1, Unknown::Y)}, {}}};
        if (r != 0) {
            right.push_back(Number(r));
        }
        rows = {{{TwoDigits(10, Unknown::X, Unknown::Y), right}}, Swapped(difference)};
        break;
    }
    }
    return StoryExercise(kWordNumber, std::move(story), std::move(rows), x, y);
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    return DrawFitting(FormFor(rules.level, source), rules.level, source, DrawStory);
}

}  // namespace

const Kind kWordNumber{
    15,   "word-number", "2けたの数",          "次の問題を，位の数を文字で表し，連立方程式をつくって解きなさい。",
    Draw, ReduceStory,   Solving::AddSubtract, false,
    true};

}  // namespace drill::kinds
