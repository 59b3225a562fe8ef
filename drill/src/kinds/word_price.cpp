// 代金と個数: things of two prices bought together, tickets for adults and
// children, two purchases of the same two things, and goods sold at a
// discount off their list prices.
#include "../draws.h"
#include "story_support.h"

#include <array>
#include <string>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kWordPrice;
namespace {

// The relations a story makes.
enum Pattern {
    CountAndCost,  // χ＋ｙ＝n, aχ＋bｙ＝t: how many of each
    Tickets,       // the same, adults and children, the adult's price the higher
    TwoPurchases,  // pχ＋qｙ＝s, rχ＋uｙ＝t: the price of each
    Discount,      // χ＋ｙ＝s, (1－p)χ＋(1－q)ｙ＝t: the list prices
};

// The two things of a story and what each is counted in.
struct Things {
    const char* first;
    const char* second;
    Unit unit;
};

std::string N(const Story& story, std::size_t index)
{
    return NumberText(story.numbers.at(index));
}

// The question, as the level asks it: the letters' quantities, or the
// quantities asked where they differ.
std::string Question(const Story& story, const std::string& direct)
{
    if (story.asked.front().quantity == story.letters.front().quantity) {
        return direct;
    }
    return story.asked[0].quantity.what + "と" + story.asked[1].quantity.what + "をそれぞれ求めなさい。";
}

// Pattern CountAndCost: numbers a, b, n, t.
std::string Fruit(const Story& s)
{
    return "果物屋で，1個" + N(s, 0) + "円のなしと1個" + N(s, 1) + "円のりんごを合わせて" + N(s, 2) +
           "個買ったところ，代金は" + N(s, 3) + "円でした。" + Question(s, "なしとりんごをそれぞれ何個買いましたか。");
}

std::string Pencils(const Story& s)
{
    return "1本" + N(s, 0) + "円の鉛筆と1本" + N(s, 1) + "円のボールペンを合わせて" + N(s, 2) + "本買い，" + N(s, 3) +
           "円はらいました。" + Question(s, "鉛筆とボールペンをそれぞれ何本買いましたか。");
}

std::string Paper(const Story& s)
{
    return "図工の授業で使うために，1枚" + N(s, 0) + "円の画用紙と1枚" + N(s, 1) + "円の色画用紙を合わせて" + N(s, 2) +
           "枚買うと，代金の合計は" + N(s, 3) + "円になりました。" +
           Question(s, "画用紙と色画用紙をそれぞれ何枚買いましたか。");
}

// Pattern Tickets: numbers a (adult), b (child), n, t.
std::string Museum(const Story& s)
{
    return "ある博物館の入館料は，大人1人" + N(s, 0) + "円，子ども1人" + N(s, 1) + "円です。大人と子どもが合わせて" +
           N(s, 2) + "人で入館したところ，入館料の合計は" + N(s, 3) + "円でした。" +
           Question(s, "入館した大人と子どもの人数をそれぞれ求めなさい。");
}

std::string Bus(const Story& s)
{
    return "あるバスの運賃は，大人" + N(s, 0) + "円，子ども" + N(s, 1) + "円です。このバスに大人と子どもが合わせて" +
           N(s, 2) + "人乗り，運賃の合計は" + N(s, 3) + "円でした。" +
           Question(s, "乗った大人と子どもはそれぞれ何人ですか。");
}

std::string Aquarium(const Story& s)
{
    return "水族館の入場料は大人1人" + N(s, 0) + "円，中学生1人" + N(s, 1) + "円です。大人と中学生合わせて" + N(s, 2) +
           "人の団体で入場したところ，入場料の合計は" + N(s, 3) + "円でした。" +
           Question(s, "大人と中学生はそれぞれ何人いましたか。");
}

// Pattern TwoPurchases: numbers p, q, s, r, u, t.
std::string Notebooks(const Story& s)
{
    return "ノート" + N(s, 0) + "冊とボールペン" + N(s, 1) + "本を買うと代金は" + N(s, 2) + "円，ノート" + N(s, 3) +
           "冊とボールペン" + N(s, 4) + "本を買うと代金は" + N(s, 5) + "円です。" +
           Question(s, "ノート1冊，ボールペン1本の値段をそれぞれ求めなさい。");
}

std::string Cakes(const Story& s)
{
    return "ケーキ屋で，ケーキ" + N(s, 0) + "個とプリン" + N(s, 1) + "個を買うと" + N(s, 2) + "円，ケーキ" + N(s, 3) +
           "個とプリン" + N(s, 4) + "個を買うと" + N(s, 5) + "円になります。" +
           Question(s, "ケーキ1個，プリン1個の値段をそれぞれ求めなさい。");
}

// Pattern Discount: numbers s (list prices together), p and q (割引, in
// tenths), t (paid).
std::string Towels(const Story& s)
{
    return "ハンカチ1枚とタオル1枚を定価で買うと，代金は合わせて" + N(s, 0) + "円です。セールでハンカチが定価の" +
           N(s, 1) + "割引き，タオルが定価の" + N(s, 2) + "割引きになっていたので，代金は" + N(s, 3) +
           "円になりました。" + Question(s, "ハンカチとタオルの定価をそれぞれ求めなさい。");
}

std::string Snacks(const Story& s)
{
    return "スーパーで，パン1個とジュース1本の定価の合計は" + N(s, 0) + "円です。閉店前にパンは定価の" + N(s, 1) +
           "割引き，ジュースは定価の" + N(s, 2) + "割引きで売られていたので，2つで" + N(s, 3) + "円でした。" +
           Question(s, "パンとジュースの定価をそれぞれ求めなさい。");
}

constexpr StoryForm kFruit{"price/fruit", CountAndCost, Fruit};
constexpr StoryForm kPencils{"price/pencils", CountAndCost, Pencils};
constexpr StoryForm kPaper{"price/paper", CountAndCost, Paper};
constexpr StoryForm kMuseum{"price/museum", Tickets, Museum};
constexpr StoryForm kBus{"price/bus", Tickets, Bus};
constexpr StoryForm kAquarium{"price/aquarium", Tickets, Aquarium};
constexpr StoryForm kNotebooks{"price/notebooks", TwoPurchases, Notebooks};
constexpr StoryForm kCakes{"price/cakes", TwoPurchases, Cakes};
constexpr StoryForm kTowels{"price/towels", Discount, Towels};
constexpr StoryForm kSnacks{"price/snacks", Discount, Snacks};

// Without a discount at level 1: it asks for one unit and round numbers.
constexpr std::array<const StoryForm*, 8> kPlainForms{&kFruit, &kPencils,  &kPaper,     &kMuseum,
                                                      &kBus,   &kAquarium, &kNotebooks, &kCakes};
constexpr std::array<const StoryForm*, 10> kAllForms{&kFruit,    &kPencils,   &kPaper, &kMuseum, &kBus,
                                                     &kAquarium, &kNotebooks, &kCakes, &kTowels, &kSnacks};

// What each form's letters stand for, how 文字の決定 ends, and what a
// level-3 problem asks in their place: each thing's cost, or its price
// once discounted.
struct Meaning {
    Quantity first;
    Quantity second;
    const char* supposing = "";
    Quantity firstDerived;
    Quantity secondDerived;
};

Meaning MeaningOf(const StoryForm& form)
{
    const auto bought = [](const char* first, const char* second, Unit unit, const char* cost) {
        return Meaning{{first, unit},
                       {second, unit},
                       "買ったとすると",
                       {std::string(first) + "の" + cost, Unit::Yen},
                       {std::string(second) + "の" + cost, Unit::Yen}};
    };
    const auto people = [](const char* first, const char* second, const char* counted, const char* cost) {
        return Meaning{{std::string(first) + counted, Unit::People},
                       {std::string(second) + counted, Unit::People},
                       "とすると",
                       {std::string(first) + "の" + cost + "の合計", Unit::Yen},
                       {std::string(second) + "の" + cost + "の合計", Unit::Yen}};
    };
    const auto listed = [](const char* first, const char* second) {
        return Meaning{{std::string(first) + "の定価", Unit::Yen},
                       {std::string(second) + "の定価", Unit::Yen},
                       "とすると",
                       {std::string(first) + "の売り値", Unit::Yen},
                       {std::string(second) + "の売り値", Unit::Yen}};
    };
    if (&form == &kFruit) return bought("なし", "りんご", Unit::Pieces, "代金");
    if (&form == &kPencils) return bought("鉛筆", "ボールペン", Unit::Sticks, "代金");
    if (&form == &kPaper) return bought("画用紙", "色画用紙", Unit::Sheets, "代金");
    if (&form == &kMuseum) return people("大人", "子ども", "の人数", "入館料");
    if (&form == &kBus) return people("大人", "子ども", "の人数", "運賃");
    if (&form == &kAquarium) return people("大人", "中学生", "の人数", "入場料");
    if (&form == &kNotebooks)
        return {{"ノート1冊の値段", Unit::Yen}, {"ボールペン1本の値段", Unit::Yen}, "とすると", {}, {}};
    if (&form == &kCakes) return {{"ケーキ1個の値段", Unit::Yen}, {"プリン1個の値段", Unit::Yen}, "とすると", {}, {}};
    if (&form == &kTowels) return listed("ハンカチ", "タオル");
    return listed("パン", "ジュース");
}

// A price: a multiple of 10 from `low` to `high`.
int DrawPrice(RandomSource& source, int low, int high)
{
    return DrawBetween(source, low / 10, high / 10) * 10;
}

// The relation a·χ＋b·ｙ＝c, each number written as `form` writes it.
Relation Row(const Rational& a, const Rational& b, const Rational& c, NumberForm form = {})
{
    return {{{OfX(a, form), OfY(b, form)}, {Number(c)}}};
}

// The story's wording for the level, each equally likely. It is drawn
// once for a problem, so that a wording whose numbers fit less often is
// told as often as the others.
const StoryForm& FormFor(const Level level, RandomSource& source)
{
    return level == Level::Basic ? DrawForm(source, kPlainForms) : DrawForm(source, kAllForms);
}

// A story of the form with the numbers drawn; without a story where the
// draw breaks a rule a shop or a ticket office keeps (two prices alike, a
// child's ticket dearer than an adult's).
Exercise DrawStory(const StoryForm& form, const Level level, RandomSource& source)
{
    const Meaning meaning = MeaningOf(form);
    Story story{&form, {}, {{Unknown::X, meaning.first}, {Unknown::Y, meaning.second}}, meaning.supposing, {}, {}, {}};
    // Level 1 keeps to small counts and low prices; later levels go on.
    const int most = level == Level::Basic ? 12 : 20;
    const int dearest = level == Level::Basic ? 200 : 500;
    std::vector<Relation> rows;
    int x = 0;
    int y = 0;
    Rational firstDerived;
    Rational secondDerived;
    switch (static_cast<Pattern>(form.pattern)) {
    case CountAndCost:
    case Tickets: {
        // Tickets: a group of visitors, and fares as a ticket office sets
        // them, an adult's from 200円, a child's at least 50円 less and
        // from 100円.
        const bool tickets = form.pattern == Tickets;
        x = DrawBetween(source, tickets ? 2 : 1, most);
        y = DrawBetween(source, tickets ? 2 : 1, most);
        const int a = tickets ? DrawPrice(source, 200, level == Level::Basic ? 400 : 600)
                              : DrawPrice(source, 50, dearest);
        const int b = tickets ? DrawPrice(source, 100, a - 50) : DrawPrice(source, 50, dearest);
        if (a == b) {
            return {};
        }
        story.numbers = {a, b, x + y, a * x + b * y};
        rows = {Row(1, 1, x + y), Row(a, b, a * x + b * y)};
        firstDerived = Rational(a) * x;
        secondDerived = Rational(b) * y;
        break;
    }
    case TwoPurchases: {
        x = DrawPrice(source, 50, dearest);
        y = DrawPrice(source, 50, dearest);
        const int p = DrawBetween(source, 1, 6);
        const int q = DrawBetween(source, 1, 6);
        const int r = DrawBetween(source, 1, 6);
        const int u = DrawBetween(source, 1, 6);
        if (p * u == q * r || x == y) {
            return {};
        }
        story.numbers = {p, q, p * x + q * y, r, u, r * x + u * y};
        rows = {Row(p, q, p * x + q * y), Row(r, u, r * x + u * y)};
        break;
    }
    case Discount: {
        // Goods of a few hundred yen, so that ②×10 stays within four digits.
        x = DrawPrice(source, 100, 500);
        y = DrawPrice(source, 100, 500);
        const int p = DrawBetween(source, 1, 4);
        const int q = DrawBetween(source, 1, 4);
        if (p == q || x == y) {
            return {};
        }
        firstDerived = Rational(10 - p, 10) * x;
        secondDerived = Rational(10 - q, 10) * y;
        story.numbers = {x + y, p, q, firstDerived + secondDerived};
        rows = {Row(1, 1, x + y),
                Row(Rational(10 - p, 10), Rational(10 - q, 10), firstDerived + secondDerived, NumberForm::Decimal(1))};
        break;
    }
    }
    story.asked = {{meaning.first, x}, {meaning.second, y}};
    // Level 3 asks what the values give, where the story has such a thing.
    if (level == Level::Advanced && form.pattern != TwoPurchases) {
        story.asked = {{meaning.firstDerived, firstDerived}, {meaning.secondDerived, secondDerived}};
    }
    return StoryExercise(kWordPrice, std::move(story), std::move(rows), x, y);
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    return DrawFitting(FormFor(rules.level, source), rules.level, source, DrawStory);
}

}  // namespace

const Kind kWordPrice{11,   "word-price", "代金と個数",         "次の問題を，連立方程式をつくって解きなさい。",
                      Draw, ReduceStory,  Solving::AddSubtract, false,
                      true};

}  // namespace drill::kinds
