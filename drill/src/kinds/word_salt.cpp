// 食塩水の濃度: two solutions of salt or sugar mixed to a strength between
// theirs, then perhaps watered down or boiled down; or salt stirred into a
// weaker solution. The letters are the grams of what goes in.
#include "../draws.h"
#include "story_support.h"

#include <algorithm>
#include <array>
#include <string>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kWordSalt;
namespace {

// The relations a story makes: the grams of solution, then the grams of
// salt (or sugar), 0.04χ＋0.07ｙ＝c%×W worked out.
enum Pattern {
    Mix,        // χ＋ｙ＝W: a% and b% mixed to c%
    AddWater,   // χ＋ｙ＋w＝W: mixed, then w g of water added
    AddSolute,  // χ＋ｙ＝W with 0.05χ＋ｙ: salt stirred into a% solution
    Boil,       // χ＋ｙ－w＝W: mixed, then w g of water boiled off
};

// What a story states, in the order its wording does: the two strengths
// mixed (a%, then b%, absent where salt itself goes in), the water added
// or boiled off, then the strength and grams made.
struct Stated {
    int first;   // a
    int second;  // b, 100 for salt itself
    int water;   // w, 0 where none
    int made;    // c
    int grams;   // W
};

Stated StatedIn(const Story& story)
{
    const auto n = [&story](std::size_t i) { return static_cast<int>(story.numbers.at(i).Numerator()); };
    switch (static_cast<Pattern>(story.form->pattern)) {
    case Mix: return {n(0), n(1), 0, n(2), n(3)};
    case AddWater:
    case Boil: return {n(0), n(1), n(2), n(3), n(4)};
    case AddSolute: break;
    }
    return {n(0), 100, 0, n(1), n(2)};
}

std::vector<Rational> Numbers(Pattern pattern, const Stated& s)
{
    switch (pattern) {
    case Mix: return {s.first, s.second, s.made, s.grams};
    case AddWater:
    case Boil: return {s.first, s.second, s.water, s.made, s.grams};
    case AddSolute: break;
    }
    return {s.first, s.made, s.grams};
}

std::string P(int percent)
{
    return NumberText(percent) + "%";
}

std::string G(int grams)
{
    return Amount(grams, Unit::Grams);
}

// The question: how much goes in, or at level 3 how much salt (or water)
// that holds.
std::string Question(const Story& story, const std::string& direct, const std::string& derived)
{
    return AsksTheLetters(story) ? direct : derived;
}

std::string Beakers(const Story& story)
{
    const Stated s = StatedIn(story);
    const std::string both = P(s.first) + "の食塩水と" + P(s.second) + "の食塩水";
    return both + "を混ぜて，" + P(s.made) + "の食塩水を" + G(s.grams) + "作ります。" +
           Question(story, both + "を，それぞれ何g混ぜればよいですか。",
                    "混ぜる" + both + "に含まれる食塩の重さを，それぞれ求めなさい。");
}

std::string Syrup(const Story& story)
{
    const Stated s = StatedIn(story);
    const std::string both = P(s.first) + "の砂糖水と" + P(s.second) + "の砂糖水";
    return "お菓子作りに使うため，" + both + "を混ぜて，" + P(s.made) + "の砂糖水を" + G(s.grams) + "作ります。" +
           Question(story, "それぞれ何gずつ混ぜればよいですか。",
                    "混ぜる" + both + "に含まれる砂糖の重さを，それぞれ求めなさい。");
}

std::string Containers(const Story& story)
{
    const Stated s = StatedIn(story);
    return "容器Aには" + P(s.first) + "の食塩水が，容器Bには" + P(s.second) +
           "の食塩水が入っています。AとBから食塩水を取り出して混ぜたところ，" + P(s.made) + "の食塩水が" + G(s.grams) +
           "できました。" +
           Question(story, "AとBから取り出した食塩水は，それぞれ何gですか。",
                    "AとBから取り出した食塩水に含まれる食塩の重さを，それぞれ求めなさい。");
}

std::string Friends(const Story& story)
{
    const Stated s = StatedIn(story);
    return "まさとさんは" + P(s.first) + "の食塩水を，ゆいさんは" + P(s.second) +
           "の食塩水を持っています。2人の食塩水をすべて混ぜ合わせたところ，" + P(s.made) + "の食塩水が" + G(s.grams) +
           "できました。" +
           Question(story, "2人がはじめに持っていた食塩水は，それぞれ何gですか。",
                    "2人がはじめに持っていた食塩水に含まれる食塩の重さを，それぞれ求めなさい。");
}

std::string Water(const Story& story)
{
    const Stated s = StatedIn(story);
    const std::string both = P(s.first) + "の食塩水と" + P(s.second) + "の食塩水";
    return both + "を混ぜ，さらに水を" + G(s.water) + "加えたところ，" + P(s.made) + "の食塩水が" + G(s.grams) +
           "できました。" +
           Question(story, both + "を，それぞれ何g混ぜましたか。",
                    "混ぜた" + both + "に含まれる食塩の重さを，それぞれ求めなさい。");
}

std::string Diluted(const Story& story)
{
    const Stated s = StatedIn(story);
    const std::string both = P(s.first) + "の砂糖水と" + P(s.second) + "の砂糖水";
    return both + "を混ぜてから水を" + G(s.water) + "加えると，" + P(s.made) + "の砂糖水が" + G(s.grams) +
           "できました。" +
           Question(story, "混ぜた" + both + "は，それぞれ何gですか。",
                    "混ぜた" + both + "に含まれる砂糖の重さを，それぞれ求めなさい。");
}

std::string Salted(const Story& story)
{
    const Stated s = StatedIn(story);
    const std::string weak = P(s.first) + "の食塩水";
    return weak + "に食塩を加えて，" + P(s.made) + "の食塩水を" + G(s.grams) + "作ります。" +
           Question(story, weak + "と食塩を，それぞれ何g使えばよいですか。",
                    "使う" + weak + "に含まれる食塩の重さと水の重さを，それぞれ求めなさい。");
}

std::string Sweetened(const Story& story)
{
    const Stated s = StatedIn(story);
    return P(s.first) + "の砂糖水に砂糖を溶かしたところ，" + P(s.made) + "の砂糖水が" + G(s.grams) + "できました。" +
           Question(story, "はじめの砂糖水と溶かした砂糖は，それぞれ何gですか。",
                    "はじめの砂糖水に含まれる砂糖の重さと水の重さを，それぞれ求めなさい。");
}

std::string Boiled(const Story& story)
{
    const Stated s = StatedIn(story);
    const std::string both = P(s.first) + "の食塩水と" + P(s.second) + "の食塩水";
    return both + "を混ぜてから，水を" + G(s.water) + "蒸発させたところ，" + P(s.made) + "の食塩水が" + G(s.grams) +
           "できました。" +
           Question(story, both + "を，それぞれ何g混ぜましたか。",
                    "混ぜた" + both + "に含まれる食塩の重さを，それぞれ求めなさい。");
}

std::string Heated(const Story& story)
{
    const Stated s = StatedIn(story);
    return "ビーカーAには" + P(s.first) + "の食塩水が，ビーカーBには" + P(s.second) +
           "の食塩水が入っています。AとBの食塩水をすべて混ぜて加熱し，水を" + G(s.water) + "蒸発させたところ，" +
           P(s.made) + "の食塩水が" + G(s.grams) + "になりました。" +
           Question(story, "AとBに入っていた食塩水は，それぞれ何gですか。",
                    "AとBに入っていた食塩水に含まれる食塩の重さを，それぞれ求めなさい。");
}

constexpr StoryForm kBeakers{"salt/beakers", Mix, Beakers};
constexpr StoryForm kSyrup{"salt/syrup", Mix, Syrup};
constexpr StoryForm kContainers{"salt/containers", Mix, Containers};
constexpr StoryForm kFriends{"salt/friends", Mix, Friends};
constexpr StoryForm kWater{"salt/water", AddWater, Water};
constexpr StoryForm kDiluted{"salt/diluted", AddWater, Diluted};
constexpr StoryForm kSalted{"salt/salted", AddSolute, Salted};
constexpr StoryForm kSweetened{"salt/sweetened", AddSolute, Sweetened};
constexpr StoryForm kBoiled{"salt/boiled", Boil, Boiled};
constexpr StoryForm kHeated{"salt/heated", Boil, Heated};

constexpr std::array<const StoryForm*, 10> kForms{&kBeakers, &kSyrup,  &kContainers, &kFriends, &kWater,
                                                  &kDiluted, &kSalted, &kSweetened,  &kBoiled,  &kHeated};

// What the letters stand for: the grams of each thing that goes in. A
// level-3 problem asks the salt (or sugar) in each, or, where salt itself
// goes in, the salt and the water in the solution it went into.
struct Meaning {
    std::string first;   // 「4%の食塩水」, 「Aから取り出した食塩水」
    std::string second;  // 「7%の食塩水」, 「加える食塩」
    std::string solute;  // 「食塩」, 「砂糖」
};

Meaning MeaningOf(const StoryForm& form, const Stated& s)
{
    const auto solutions = [&s](const char* solution) {
        return Meaning{P(s.first) + "の" + solution + "水", P(s.second) + "の" + solution + "水", solution};
    };
    if (&form == &kSyrup || &form == &kDiluted) return solutions("砂糖");
    if (&form == &kContainers) return {"Aから取り出した食塩水", "Bから取り出した食塩水", "食塩"};
    if (&form == &kFriends) return {"まさとさんの食塩水", "ゆいさんの食塩水", "食塩"};
    if (&form == &kSalted) return {P(s.first) + "の食塩水", "加える食塩", "食塩"};
    if (&form == &kSweetened) return {"はじめの砂糖水", "溶かした砂糖", "砂糖"};
    if (&form == &kHeated) return {"Aに入っていた食塩水", "Bに入っていた食塩水", "食塩"};
    return solutions("食塩");
}

Quantity Weight(const std::string& of)
{
    return {of + "の重さ", Unit::Grams};
}

Quantity Held(const std::string& in, const std::string& what)
{
    return {in + "に含まれる" + what + "の重さ", Unit::Grams};
}

// The relation a·χ＋b·ｙ＋k＝c, each number as the decimal or integer it is.
Relation Row(const Rational& a, const Rational& b, const Rational& k, const Rational& c)
{
    Side left{OfX(a, Number(a).form), OfY(b, Number(b).form)};
    if (k != 0) {
        left.push_back(Number(k));
    }
    return {{left, {Number(c)}}};
}

// A weight: a multiple of `step` from `low` to `high`.
int DrawWeight(RandomSource& source, int step, int low, int high)
{
    return DrawBetween(source, low / step, high / step) * step;
}

// The story's wording for the level, each equally likely. It is drawn
// once for a problem, so that a wording whose numbers fit less often is
// told as often as the others.
const StoryForm& FormFor(const Level /*level*/, RandomSource& source)
{
    return DrawForm(source, kForms);
}

// A story of a form with its numbers drawn: round grams at level 1, so that
// every gram of salt is whole; grams in tens later, so that some hold a
// tenth of a gram. Without a story where the strength made is not a whole
// percent, one of those mixed, or stronger than salt water can be.
Exercise DrawStory(const StoryForm& form, const Level level, RandomSource& source)
{
    const auto pattern = static_cast<Pattern>(form.pattern);
    const bool basic = level == Level::Basic;
    const int step = basic ? 100 : 10;
    const int x = DrawWeight(source, step, 100, 600);
    int y = 0;
    Stated s{};
    if (pattern == AddSolute) {
        s.first = DrawBetween(source, 2, 10);
        s.second = 100;
        y = basic ? DrawWeight(source, 10, 10, 100) : DrawWeight(source, 5, 5, 100);
    } else {
        const int a = DrawBetween(source, 2, 20);
        const int b = DrawBetween(source, 2, 20);
        if (a == b) {
            return {};
        }
        s.first = std::min(a, b);
        s.second = std::max(a, b);
        y = DrawWeight(source, step, 100, 600);
    }
    if (pattern == AddWater || pattern == Boil) {
        s.water = DrawWeight(source, basic ? 100 : 10, basic ? 100 : 50, 300);
    }
    const int sign = pattern == Boil ? -1 : 1;
    s.grams = x + y + sign * s.water;
    if (s.grams <= 0) {
        return {};
    }
    const Rational salt = Rational(s.first * x + s.second * y, 100);
    const Rational made = salt * 100 / s.grams;
    constexpr int kStrongest = 25;  // about as much salt as water holds
    // Watered or boiled down to the very strength of one mixed in, the story
    // would read as if nothing had changed.
    if (!made.IsInteger() || made > kStrongest || made == s.first || made == s.second) {
        return {};
    }
    s.made = static_cast<int>(made.Numerator());
    const Meaning meaning = MeaningOf(form, s);
    Story story{&form,
                Numbers(pattern, s),
                {{Unknown::X, Weight(meaning.first)}, {Unknown::Y, Weight(meaning.second)}},
                "とすると",
                {},
                {},
                {}};
    const Rational inFirst = Rational(std::int64_t{s.first} * x, 100);
    story.asked = {{Weight(meaning.first), x}, {Weight(meaning.second), y}};
    if (level == Level::Advanced) {
        story.asked = {{Held(meaning.first, meaning.solute), inFirst},
                       pattern == AddSolute
                           ? Asked{Held(meaning.first, "水"), x - inFirst}
                           : Asked{Held(meaning.second, meaning.solute), Rational(std::int64_t{s.second} * y, 100)}};
    }
    std::vector<Relation> rows{Row(1, 1, Rational(sign) * s.water, s.grams),
                               Row(Rational(s.first, 100), Rational(s.second, 100), 0, salt)};
    return StoryExercise(kWordSalt, std::move(story), std::move(rows), x, y);
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    return DrawFitting(FormFor(rules.level, source), rules.level, source, DrawStory, rules.level == Level::Advanced);
}

}  // namespace

const Kind kWordSalt{14,
                     "word-salt",
                     "食塩水",
                     "次の問題を，食塩や砂糖の重さに着目して連立方程式をつくって解きなさい。",
                     Draw,
                     ReduceStory,
                     Solving::AddSubtract,
                     false,
                     true};

}  // namespace drill::kinds
