// いろいろな文章題: shots and throws that score, vehicles counted by their
// wheels or by the pupils they carry, cakes made from two materials, and a
// parent's and a child's ages now and some years on or back.
#include "../draws.h"
#include "story_support.h"

#include <array>
#include <string>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kWordOther;
namespace {

// The relations a story makes.
enum Pattern {
    CountAndTotal,  // χ＋ｙ＝n, aχ＋bｙ＝t
    TwoMaterials,   // aχ＋bｙ＝s, cχ＋dｙ＝t
    AgesTimes,      // χ＝kｙ, χ±n＝j（ｙ±n）
    AgesSum,        // χ＋ｙ＝s, χ＋n＝j（ｙ＋n）
};

std::string N(const Story& story, std::size_t index)
{
    return NumberText(story.numbers.at(index));
}

// Pattern CountAndTotal: numbers a, b, n, t.
std::string Basketball(const Story& s)
{
    return "バスケットボールの試合で，あきらさんは" + N(s, 0) + "点シュートと" + N(s, 1) + "点シュートを合わせて" +
           N(s, 2) + "本決め，" + N(s, 3) + "点をとりました。" + N(s, 0) + "点シュートと" + N(s, 1) +
           "点シュートをそれぞれ何本決めましたか。";
}

std::string Darts(const Story& s)
{
    return "的あてゲームで，ボールが的の中心に当たると" + N(s, 0) + "点，その外側に当たると" + N(s, 1) +
           "点もらえます。ボールを" + N(s, 2) + "回投げたところ，すべて的に当たり，得点の合計は" + N(s, 3) +
           "点でした。中心と外側にそれぞれ何回当たりましたか。";
}

std::string Parking(const Story& s)
{
    return "駐車場に自動車とオートバイが合わせて" + N(s, 2) + "台とまっていて，タイヤの数は全部で" + N(s, 3) +
           "本です。自動車のタイヤは1台" + N(s, 0) + "本，オートバイのタイヤは1台" + N(s, 1) +
           "本とすると，自動車とオートバイはそれぞれ何台ありますか。";
}

std::string Buses(const Story& s)
{
    return "ある中学校の2年生" + N(s, 3) + "人が遠足に行くのに，" + N(s, 0) + "人乗りの大型バスと" + N(s, 1) +
           "人乗りのマイクロバスを合わせて" + N(s, 2) +
           "台借りたところ，どのバスもちょうど満員になりました。大型バスとマイクロバスをそれぞれ何台借りましたか。";
}

// Pattern TwoMaterials: numbers a, c (the first's flour and sugar), b, d
// (the second's), s, t (the flour and the sugar used).
std::string Cakes(const Story& s)
{
    return "ケーキ1個を作るのに小麦粉" + N(s, 0) + "gと砂糖" + N(s, 1) + "g，マフィン1個を作るのに小麦粉" + N(s, 2) +
           "gと砂糖" + N(s, 3) + "gを使います。ケーキとマフィンを何個かずつ作ったところ，小麦粉を" + N(s, 4) +
           "g，砂糖を" + N(s, 5) + "g使いました。ケーキとマフィンをそれぞれ何個作りましたか。";
}

std::string Bread(const Story& s)
{
    return "パン屋で，ロールパン1個に小麦粉" + N(s, 0) + "gとバター" + N(s, 1) + "g，メロンパン1個に小麦粉" + N(s, 2) +
           "gとバター" + N(s, 3) + "gを使います。ある朝，小麦粉" + N(s, 4) + "gとバター" + N(s, 5) +
           "gをちょうど使いきって，ロールパンとメロンパンを焼きました。ロールパンとメロンパンをそれぞれ何個焼きましたか"
           "。";
}

// Pattern AgesTimes: numbers k, n, j; years on where n is positive, back
// where it is negative.
std::string WhenText(const Rational& years)
{
    return NumberText(years < 0 ? -years : years) + (years < 0 ? "年前" : "年後");
}

std::string Father(const Story& s)
{
    const bool back = s.numbers.at(1) < 0;
    return "今，父の年齢は子の年齢の" + N(s, 0) + "倍です。" + WhenText(s.numbers.at(1)) + (back ? "は" : "には") +
           "，父の年齢は子の年齢の" + N(s, 2) + (back ? "倍でした。" : "倍になります。") +
           "今の父と子の年齢をそれぞれ求めなさい。";
}

std::string Grandfather(const Story& s)
{
    const bool back = s.numbers.at(1) < 0;
    return "今，祖父の年齢は孫の年齢の" + N(s, 0) + "倍です。" + WhenText(s.numbers.at(1)) + (back ? "は" : "には") +
           "，祖父の年齢が孫の年齢の" + N(s, 2) + (back ? "倍でした。" : "倍になります。") +
           "今の祖父と孫の年齢をそれぞれ求めなさい。";
}

// Pattern AgesSum: numbers s, n, j.
std::string Mother(const Story& s)
{
    return "今，母と子の年齢の和は" + N(s, 0) + "歳です。" + N(s, 1) + "年後には，母の年齢が子の年齢の" + N(s, 2) +
           "倍になります。今の母と子の年齢をそれぞれ求めなさい。";
}

std::string Teacher(const Story& s)
{
    return "先生とゆいさんの年齢の和は，今年" + N(s, 0) + "歳です。" + N(s, 1) +
           "年後には，先生の年齢がゆいさんの年齢の" + N(s, 2) +
           "倍になります。今年の先生とゆいさんの年齢をそれぞれ求めなさい。";
}

constexpr StoryForm kBasketball{"other/basketball", CountAndTotal, Basketball};
constexpr StoryForm kDarts{"other/darts", CountAndTotal, Darts};
constexpr StoryForm kParking{"other/parking", CountAndTotal, Parking};
constexpr StoryForm kBuses{"other/buses", CountAndTotal, Buses};
constexpr StoryForm kCakes{"other/cakes", TwoMaterials, Cakes};
constexpr StoryForm kBread{"other/bread", TwoMaterials, Bread};
constexpr StoryForm kFather{"other/father", AgesTimes, Father};
constexpr StoryForm kGrandfather{"other/grandfather", AgesTimes, Grandfather};
constexpr StoryForm kMother{"other/mother", AgesSum, Mother};
constexpr StoryForm kTeacher{"other/teacher", AgesSum, Teacher};

// Level 1 leaves out two ages as multiples of each other, now and then.
constexpr std::array<const StoryForm*, 8> kBasicForms{&kBasketball, &kDarts, &kParking, &kBuses,
                                                      &kCakes,      &kBread, &kMother,  &kTeacher};
constexpr std::array<const StoryForm*, 10> kAllForms{&kBasketball, &kDarts,  &kParking,     &kBuses,  &kCakes,
                                                     &kBread,      &kFather, &kGrandfather, &kMother, &kTeacher};

// What each form's letters stand for, and how 文字の決定 ends.
struct Meaning {
    Quantity first;
    Quantity second;
    const char* supposing = "";
};

Meaning MeaningOf(const StoryForm& form)
{
    const auto ages = [](const char* now, const char* elder, const char* younger) {
        return Meaning{{std::string(now) + "の" + elder + "の年齢", Unit::Years},
                       {std::string(now) + "の" + younger + "の年齢", Unit::Years},
                       "とすると"};
    };
    if (&form == &kBasketball) {
        return {{"2点シュート", Unit::Sticks}, {"3点シュート", Unit::Sticks}, "決めたとすると"};
    }
    if (&form == &kDarts) {
        return {{"中心に当たった回数", Unit::Times}, {"外側に当たった回数", Unit::Times}, "とすると"};
    }
    if (&form == &kParking) return {{"自動車", Unit::Cars}, {"オートバイ", Unit::Cars}, "とすると"};
    if (&form == &kBuses) return {{"大型バス", Unit::Cars}, {"マイクロバス", Unit::Cars}, "借りたとすると"};
    if (&form == &kCakes) return {{"ケーキ", Unit::Pieces}, {"マフィン", Unit::Pieces}, "作ったとすると"};
    if (&form == &kBread) return {{"ロールパン", Unit::Pieces}, {"メロンパン", Unit::Pieces}, "焼いたとすると"};
    if (&form == &kFather) return ages("今", "父", "子");
    if (&form == &kGrandfather) return ages("今", "祖父", "孫");
    if (&form == &kMother) return ages("今", "母", "子");
    return ages("今年", "先生", "ゆいさん");
}

// The relation a·χ＋b·ｙ＝c.
Relation Row(int a, int b, int c)
{
    return {{{OfX(a), OfY(b)}, {Number(c)}}};
}

// χ＋n＝j（ｙ＋n）, or χ－n＝j（ｙ－n） for years back.
Relation AgesThen(int n, int j)
{
    const Term years = Number(n);
    return {{{OfX(1), years}, {Bracket{j, {OfY(1), years}, {}}}}};
}

// What a story of counts and totals counts with: two fixed sizes, or sizes
// drawn, and how many of each there may be.
struct Counting {
    int a;
    int b;
    int most;
};

Counting CountingOf(const StoryForm& form, Level level, RandomSource& source)
{
    if (&form == &kBasketball) return {2, 3, level == Level::Basic ? 6 : 10};
    if (&form == &kParking) return {4, 2, level == Level::Basic ? 12 : 30};
    if (&form == &kDarts) {
        const int a = DrawBetween(source, 3, 10);
        return {a, DrawBetween(source, 1, a - 1), level == Level::Basic ? 6 : 12};
    }
    // Buses: a large coach seats 45 to 60, a minibus 20 to 29.
    return {DrawBetween(source, 9, 12) * 5, DrawBetween(source, 20, 29), level == Level::Basic ? 3 : 5};
}

// The ages: the elder `gap` years older, a parent's 25 to 45, a
// grandparent's 45 to 65; a child at least 1 in any year the story names.
bool AgesFit(const StoryForm& form, int elder, int younger)
{
    const int gap = elder - younger;
    return younger >= 1 && (&form == &kGrandfather ? gap >= 45 && gap <= 65 : gap >= 25 && gap <= 45);
}

// The story's wording for the level, each equally likely. It is drawn
// once for a problem, so that a wording whose numbers fit less often is
// told as often as the others.
const StoryForm& FormFor(const Level level, RandomSource& source)
{
    return level == Level::Basic ? DrawForm(source, kBasicForms) : DrawForm(source, kAllForms);
}

// A story of the form with the numbers drawn; without a story where the draw
// breaks what the situation allows (ages beyond a family's, recipes alike,
// a year that does not come out whole).
Exercise DrawStory(const StoryForm& form, const Level level, RandomSource& source)
{
    const Meaning meaning = MeaningOf(form);
    Story story{&form, {}, {{Unknown::X, meaning.first}, {Unknown::Y, meaning.second}}, meaning.supposing, {}, {}, {}};
    std::vector<Relation> rows;
    int x = 0;
    int y = 0;
    switch (static_cast<Pattern>(form.pattern)) {
    case CountAndTotal: {
        const Counting counting = CountingOf(form, level, source);
        x = DrawBetween(source, 1, counting.most);
        y = DrawBetween(source, 1, counting.most);
        const int total = counting.a * x + counting.b * y;
        story.numbers = {counting.a, counting.b, x + y, total};
        rows = {Row(1, 1, x + y), Row(counting.a, counting.b, total)};
        break;
    }
    case TwoMaterials: {
        x = DrawBetween(source, 1, level == Level::Basic ? 6 : 12);
        y = DrawBetween(source, 1, level == Level::Basic ? 6 : 12);
        const int a = DrawBetween(source, 4, 12) * 10;
        const int c = DrawBetween(source, 2, 8) * 5;
        const int b = DrawBetween(source, 4, 12) * 10;
        const int d = DrawBetween(source, 2, 8) * 5;
        if (a * d == b * c) {
            return {};
        }
        story.numbers = {a, c, b, d, a * x + b * y, c * x + d * y};
        rows = {Row(a, b, a * x + b * y), Row(c, d, c * x + d * y)};
        break;
    }
    case AgesTimes: {
        y = DrawBetween(source, 2, 30);
        const int k = DrawBetween(source, 2, 6);
        x = k * y;
        // Years back at level 3 only: then the elder was more times the younger.
        const bool back = level == Level::Advanced && source.DrawCoin() == 1;
        const int j = back ? DrawBetween(source, k + 1, 12) : DrawBetween(source, 2, k);
        // x ± n = j(y ± n): n = (x − jy)/(j − 1), negative for years back.
        if (j == k || (x - j * y) % (j - 1) != 0) {
            return {};
        }
        const int n = (x - j * y) / (j - 1);
        if (!AgesFit(form, x, y) || y + n < 1 || n > 30 || n < -30) {
            return {};
        }
        story.numbers = {k, n, j};
        rows = {{{{OfX(1)}, {OfY(k)}}}, AgesThen(n, j)};
        break;
    }
    case AgesSum: {
        // ゆいさん is at 中学校.
        y = &form == &kTeacher ? DrawBetween(source, 12, 15) : DrawBetween(source, 2, 30);
        x = y + DrawBetween(source, 25, 45);
        const int j = DrawBetween(source, 2, 3);
        const int n = (x - j * y) / (j - 1);
        if (n <= 0 || (x - j * y) % (j - 1) != 0 || n > 30) {
            return {};
        }
        story.numbers = {x + y, n, j};
        rows = {Row(1, 1, x + y), AgesThen(n, j)};
        break;
    }
    }
    story.asked = {{meaning.first, x}, {meaning.second, y}};
    return StoryExercise(kWordOther, std::move(story), std::move(rows), x, y);
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    return DrawFitting(FormFor(rules.level, source), rules.level, source, DrawStory);
}

}  // namespace

const Kind kWordOther{16,   "word-other", "いろいろな文章題",   "次の問題を，連立方程式をつくって解きなさい。",
                      Draw, ReduceStory,  Solving::AddSubtract, false,
                      true};

}  // namespace drill::kinds
