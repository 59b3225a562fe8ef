// 割合（増減）: two groups counted last year and again this year, one grown
// and one shrunk by a percentage or by 割; the story gives last year's total
// and either the change in the whole or this year's total.
#include "../draws.h"
#include "story_support.h"

#include <array>
#include <numeric>
#include <string>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kWordPercent;
namespace {

// The relations a story makes. Each is χ＋ｙ＝T with a second row of the
// changes; where the story gives this year's total in percent, the row is
// still of the changes (T'－T), as ×100 of the totals' row would pass four
// digits.
enum Pattern {
    PercentChange,  // －0.03χ＋0.05ｙ＝d: the change in the whole given
    PercentTotal,   // －0.03χ＋0.05ｙ＝T'－T: this year's total given
    TenthsTotal,    // 0.9χ＋1.2ｙ＝T': 〜割, this year's total given
    TenthsChange,   // －0.1χ＋0.2ｙ＝d: 〜割, the change in the whole given
};

bool InTenths(const StoryForm& form)
{
    return form.pattern == TenthsTotal || form.pattern == TenthsChange;
}

// A story's numbers, in the order its wording states them: last year's
// total, each group's rate of change (negative where the group shrank, in
// percent or in 割), and the change in the whole or this year's total.
enum Stated { LastTotal, FirstRate, SecondRate, Result };

std::string N(const Story& story, Stated index)
{
    return NumberText(story.numbers.at(index));
}

std::string Rate(const Story& story, Stated index)
{
    const Rational rate = story.numbers.at(index);
    return NumberText(rate < 0 ? -rate : rate) + (InTenths(*story.form) ? "割" : "%");
}

// 「男子が3%減り，女子が5%増えたので，」
std::string Changes(const Story& s, const char* first, const char* second)
{
    return std::string(first) + "が" + Rate(s, FirstRate) + (s.numbers[FirstRate] > 0 ? "増え" : "減り") + "，" +
           second + "が" + Rate(s, SecondRate) + (s.numbers[SecondRate] > 0 ? "増えた" : "減った") + "ので，";
}

// 「全体で2人増えました。」
std::string Net(const Story& s, Unit unit)
{
    const Rational change = s.numbers.at(Result);
    return "全体で" + Amount(change < 0 ? -change : change, unit) + (change > 0 ? "増えました。" : "減りました。");
}

// Last year's counts where the story asks the letters, this year's where it
// asks what they give.
const char* When(const Story& s, const char* past, const char* present)
{
    return AsksTheLetters(s) ? past : present;
}

std::string School(const Story& s)
{
    return "ある中学校の昨年の生徒数は，男女合わせて" + N(s, LastTotal) + "人でした。今年は昨年と比べて，" +
           Changes(s, "男子", "女子") + Net(s, Unit::People) + When(s, "昨年", "今年") +
           "の男子と女子の生徒数をそれぞれ求めなさい。";
}

std::string Zoo(const Story& s)
{
    return "ある動物園の先月の入園者数は，大人と子どもを合わせて" + N(s, LastTotal) + "人でした。今月は先月と比べて，" +
           Changes(s, "大人", "子ども") + "入園者数は" + Net(s, Unit::People) + When(s, "先月", "今月") +
           "の大人と子どもの入園者数をそれぞれ求めなさい。";
}

std::string Gym(const Story& s)
{
    return "あるスポーツクラブの昨年の会員数は，男性と女性を合わせて" + N(s, LastTotal) +
           "人でした。今年は昨年と比べて，" + Changes(s, "男性", "女性") + "会員数は" + Net(s, Unit::People) +
           When(s, "昨年", "今年") + "の男性と女性の会員数をそれぞれ求めなさい。";
}

std::string Store(const Story& s)
{
    return "あるコンビニエンスストアで先週売れたおにぎりとサンドイッチは，合わせて" + N(s, LastTotal) +
           "個でした。今週は先週と比べて，" + Changes(s, "おにぎり", "サンドイッチ") + "合わせて" + N(s, Result) +
           "個売れました。" + When(s, "先週", "今週") + "売れたおにぎりとサンドイッチの個数をそれぞれ求めなさい。";
}

std::string Bakery(const Story& s)
{
    return "あるパン屋で先月売れたメロンパンとクリームパンは，合わせて" + N(s, LastTotal) +
           "個でした。今月は先月と比べて，" + Changes(s, "メロンパン", "クリームパン") + "2種類合わせて" +
           N(s, Result) + "個売れました。" + When(s, "先月", "今月") +
           "売れたメロンパンとクリームパンの個数をそれぞれ求めなさい。";
}

std::string Marathon(const Story& s)
{
    return "ある市民マラソン大会の昨年の参加者数は，男性と女性を合わせて" + N(s, LastTotal) +
           "人でした。今年は昨年と比べて，" + Changes(s, "男性", "女性") + "参加者数は合わせて" + N(s, Result) +
           "人になりました。" + When(s, "昨年", "今年") + "の男性と女性の参加者数をそれぞれ求めなさい。";
}

std::string Band(const Story& s)
{
    return "ある中学校の吹奏楽部の昨年の部員数は，男子と女子を合わせて" + N(s, LastTotal) +
           "人でした。今年は昨年と比べて，" + Changes(s, "男子", "女子") + "部員数は合わせて" + N(s, Result) +
           "人になりました。" + When(s, "昨年", "今年") + "の男子と女子の部員数をそれぞれ求めなさい。";
}

std::string Library(const Story& s)
{
    return "ある学校の図書室で先月貸し出した本は，物語と図鑑を合わせて" + N(s, LastTotal) +
           "冊でした。今月は先月と比べて，" + Changes(s, "物語", "図鑑") + "貸し出した本は合わせて" + N(s, Result) +
           "冊になりました。" + When(s, "先月", "今月") + "貸し出した物語と図鑑の冊数をそれぞれ求めなさい。";
}

std::string Orchard(const Story& s)
{
    return "ある農園で昨年とれたりんごとなしは，合わせて" + N(s, LastTotal) + "個でした。今年は昨年と比べて，" +
           Changes(s, "りんご", "なし") + Net(s, Unit::Pieces) + When(s, "昨年", "今年") +
           "とれたりんごとなしの個数をそれぞれ求めなさい。";
}

std::string Cleanup(const Story& s)
{
    return "ある町の清掃活動の昨年の参加者数は，中学生と高校生を合わせて" + N(s, LastTotal) +
           "人でした。今年は昨年と比べて，" + Changes(s, "中学生", "高校生") + "参加者数は" + Net(s, Unit::People) +
           When(s, "昨年", "今年") + "の中学生と高校生の参加者数をそれぞれ求めなさい。";
}

constexpr StoryForm kSchool{"percent/school", PercentChange, School};
constexpr StoryForm kZoo{"percent/zoo", PercentChange, Zoo};
constexpr StoryForm kGym{"percent/gym", PercentChange, Gym};
constexpr StoryForm kStore{"percent/store", PercentTotal, Store};
constexpr StoryForm kBakery{"percent/bakery", PercentTotal, Bakery};
constexpr StoryForm kMarathon{"percent/marathon", PercentTotal, Marathon};
constexpr StoryForm kBand{"percent/band", TenthsTotal, Band};
constexpr StoryForm kLibrary{"percent/library", TenthsTotal, Library};
constexpr StoryForm kOrchard{"percent/orchard", TenthsChange, Orchard};
constexpr StoryForm kCleanup{"percent/cleanup", TenthsChange, Cleanup};

constexpr std::array<const StoryForm*, 10> kForms{&kSchool,   &kZoo,  &kGym,     &kStore,   &kBakery,
                                                  &kMarathon, &kBand, &kLibrary, &kOrchard, &kCleanup};

// What a form's letters stand for: 「{past}{group}{counted}」, last year's
// count of each group; a level-3 problem asks this year's, 「{present}…」.
struct Meaning {
    const char* past;
    const char* present;
    const char* first;
    const char* second;
    const char* counted;
    Unit unit;
    int fewest;  // the range of a group's count last year
    int most;
};

Meaning MeaningOf(const StoryForm& form)
{
    if (&form == &kSchool) return {"昨年の", "今年の", "男子", "女子", "の生徒数", Unit::People, 100, 400};
    if (&form == &kZoo) return {"先月の", "今月の", "大人", "子ども", "の入園者数", Unit::People, 200, 900};
    if (&form == &kGym) return {"昨年の", "今年の", "男性", "女性", "の会員数", Unit::People, 50, 300};
    if (&form == &kStore)
        return {"先週売れた", "今週売れた", "おにぎり", "サンドイッチ", "の個数", Unit::Pieces, 100, 600};
    if (&form == &kBakery)
        return {"先月売れた", "今月売れた", "メロンパン", "クリームパン", "の個数", Unit::Pieces, 50, 300};
    if (&form == &kMarathon) return {"昨年の", "今年の", "男性", "女性", "の参加者数", Unit::People, 200, 900};
    if (&form == &kBand) return {"昨年の", "今年の", "男子", "女子", "の部員数", Unit::People, 10, 40};
    if (&form == &kLibrary) return {"先月貸し出した", "今月貸し出した", "物語", "図鑑", "の冊数", Unit::Books, 50, 400};
    if (&form == &kOrchard) return {"昨年とれた", "今年とれた", "りんご", "なし", "の個数", Unit::Pieces, 100, 800};
    return {"昨年の", "今年の", "中学生", "高校生", "の参加者数", Unit::People, 20, 150};
}

Quantity Counted(const Meaning& meaning, const char* when, const char* group)
{
    return {std::string(when) + group + meaning.counted, meaning.unit};
}

// A rate of change in percent or in 割, its size tidy at level 1 (10%,
// 20%, 30%; 1割 to 3割) and any whole one later.
int DrawRate(RandomSource& source, Level level, bool tenths)
{
    if (tenths) {
        return DrawBetween(source, 1, level == Level::Basic ? 3 : 4);
    }
    return level == Level::Basic ? DrawBetween(source, 1, 3) * 10 : DrawBetween(source, 1, 20);
}

// A group's count from `fewest` to `most` whose change by `rate` (out of
// `whole`) is a whole number of people or things; a multiple of 10 at level
// 1. 0 where the range holds none.
int DrawCount(RandomSource& source, Level level, int rate, int whole, int fewest, int most)
{
    int step = whole / std::gcd(rate, whole);
    if (level == Level::Basic) {
        step = std::lcm(step, 10);
    }
    const int low = (fewest + step - 1) / step;
    const int high = most / step;
    return low > high ? 0 : DrawBetween(source, low, high) * step;
}

// The relation a·χ＋b·ｙ＝c, each number as the decimal or integer it is.
Relation Row(const Rational& a, const Rational& b, const Rational& c)
{
    return {{{OfX(a, Number(a).form), OfY(b, Number(b).form)}, {Number(c)}}};
}

// The story's wording for the level, each equally likely. It is drawn
// once for a problem, so that a wording whose numbers fit less often is
// told as often as the others.
const StoryForm& FormFor(const Level /*level*/, RandomSource& source)
{
    return DrawForm(source, kForms);
}

// A story of a form drawn with its numbers; without one where the whole
// does not change.
Exercise DrawStory(const StoryForm& form, const Level level, RandomSource& source)
{
    const Meaning meaning = MeaningOf(form);
    const Quantity first = Counted(meaning, meaning.past, meaning.first);
    const Quantity second = Counted(meaning, meaning.past, meaning.second);
    Story story{&form, {}, {{Unknown::X, first}, {Unknown::Y, second}}, "とすると", {}, {}, {}};
    const bool tenths = InTenths(form);
    const int whole = tenths ? 10 : 100;
    // One group grows and the other shrinks, either way round.
    const int sign = DrawBetween(source, 0, 1) == 0 ? 1 : -1;
    const int p = sign * DrawRate(source, level, tenths);
    const int q = -sign * DrawRate(source, level, tenths);
    const int x = DrawCount(source, level, p, whole, meaning.fewest, meaning.most);
    const int y = DrawCount(source, level, q, whole, meaning.fewest, meaning.most);
    const int change = (p * x + q * y) / whole;
    if (x == 0 || y == 0 || change == 0) {
        return {};
    }
    const Rational firstRate(p, whole);
    const Rational secondRate(q, whole);
    std::vector<Relation> rows{Row(1, 1, x + y)};
    if (form.pattern == TenthsTotal) {
        rows.push_back(Row(1 + firstRate, 1 + secondRate, x + y + change));
    } else {
        rows.push_back(Row(firstRate, secondRate, change));
    }
    const bool totalGiven = form.pattern == PercentTotal || form.pattern == TenthsTotal;
    story.numbers = {x + y, p, q, totalGiven ? x + y + change : change};
    story.asked = {{first, x}, {second, y}};
    if (level == Level::Advanced) {
        story.asked = {{Counted(meaning, meaning.present, meaning.first), x + p * x / whole},
                       {Counted(meaning, meaning.present, meaning.second), y + q * y / whole}};
    }
    return StoryExercise(kWordPercent, std::move(story), std::move(rows), x, y);
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    return DrawFitting(FormFor(rules.level, source), rules.level, source, DrawStory);
}

}  // namespace

const Kind kWordPercent{13,
                        "word-percent",
                        "割合",
                        "次の問題を，割合を使って連立方程式をつくって解きなさい。",
                        Draw,
                        ReduceStory,
                        Solving::AddSubtract,
                        false,
                        true};

}  // namespace drill::kinds
