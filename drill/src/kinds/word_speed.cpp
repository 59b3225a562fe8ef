// 速さ・道のり・時間: a way walked in part and run in part (its two distances
// or its two times the letters), by bicycle and on foot, a way over a hill
// walked there and back, two people round a pond, and two people walking
// towards each other. Level 1 keeps to m and 分; level 2 states a distance in
// km, a speed in 時速 or a time in 時間 and 分, and the working changes it
// first; level 3 asks what the letters give: the times, the distances, the
// whole way, or the speeds in 時速.
#include "../draws.h"
#include "drill/linear_notation.h"
#include "story_support.h"

#include <array>
#include <numeric>
#include <optional>
#include <span>
#include <string>

namespace drill::kinds {

// This kind's row in the table (registry.cpp), which the problems it draws name.
extern const Kind kWordSpeed;
namespace {

// The relations a story makes.
enum Pattern {
    Distances,   // χ＋ｙ＝道のり, χ/a＋ｙ/b＝時間: the distance of each part
    Times,       // χ＋ｙ＝時間, aχ＋bｙ＝道のり: the time of each part
    HillRoutes,  // χ/u＋ｙ/d＝行き, χ/d＋ｙ/u＝帰り: the uphill and the downhill
    Pond,        // tχ＋tｙ＝周囲, sχ－sｙ＝周囲: the two speeds
    Meeting,     // tχ＋tｙ＝道のり, (r＋s)χ＋sｙ＝道のり: the two speeds
};

// Speeds as people go, in m per minute.
constexpr std::array kWalking{50, 60, 70, 75, 80};
constexpr std::array kRunning{120, 150, 160, 180, 200};
// A bicycle's 時速 in km, and those that are a whole 分速 in m.
constexpr std::array kCycling{12, 15, 18, 20};
constexpr std::array kCyclingWholeMetres{12, 15, 18};
// Walking uphill and downhill.
constexpr std::array kUphill{50, 60};
constexpr std::array kDownhill{70, 75, 80};
// Walking in km per hour (分速50m and about 67m): beside a bicycle, and up
// and down a mountain path.
constexpr std::array kWalkingPerHour{3, 4};
constexpr int kHikeUp = 3;
constexpr int kHikeDown = 4;

int Pick(RandomSource& source, std::span<const int> values)
{
    return values[static_cast<std::size_t>(DrawBetween(source, 0, static_cast<int>(values.size()) - 1))];
}

std::string N(const Story& story, std::size_t index)
{
    return NumberText(story.numbers.at(index));
}

// "1時間12分", "45分", "2時間": a number of minutes as a story states it.
std::string Duration(const Rational& minutes)
{
    const std::int64_t whole = minutes.Numerator();
    const std::int64_t hours = whole / 60;
    const std::int64_t rest = whole % 60;
    return (hours > 0 ? std::to_string(hours) + "時間" : "") + (rest > 0 ? std::to_string(rest) + "分" : "");
}

// "6/5", "2": a number written as a fraction where it is not whole.
std::string FractionText(const Rational& value)
{
    return FormatSide({Constant(value, NumberForm::Fraction())});
}

// The question, as the level asks it: the letters' quantities, or what
// they give where the problem asks that.
std::string Question(const Story& story, const char* direct, const char* derived)
{
    return story.asked.front().quantity == story.letters.front().quantity ? direct : derived;
}

// Pattern Distances and Times, on foot: numbers the whole way (in `kWay`),
// the first speed, the second, the whole time in minutes.
template <Unit kWay>
std::string WalkToPark(const Story& s)
{
    return "ひろしさんは，家から" + Amount(s.numbers.at(0), kWay) + "離れた公園まで行くのに，はじめは分速" + N(s, 1) +
           "mで歩き，途中から分速" + N(s, 2) + "mで走ったところ，全体で" + N(s, 3) + "分かかりました。" +
           Question(s, "歩いた道のりと走った道のりをそれぞれ求めなさい。",
                    "歩いた時間と走った時間をそれぞれ求めなさい。");
}

template <Unit kWay>
std::string ToStation(const Story& s)
{
    return "さくらさんは，家から" + Amount(s.numbers.at(0), kWay) + "離れた駅へ，はじめは分速" + N(s, 1) +
           "mで歩いていましたが，電車に間に合いそうにないので，途中から分速" + N(s, 2) +
           "mで走りました。すると，家を出てから" + N(s, 3) + "分で駅に着きました。" +
           Question(s, "歩いた道のりと走った道のりはそれぞれ何mですか。",
                    "歩いた時間と走った時間はそれぞれ何分ですか。");
}

template <Unit kWay>
std::string ToSchool(const Story& s)
{
    return "けんたさんは，家から学校までの" + Amount(s.numbers.at(0), kWay) + "の道のりを，はじめは分速" + N(s, 1) +
           "mで歩き，途中から分速" + N(s, 2) + "mで走って，" + N(s, 3) + "分で学校に着きました。" +
           Question(s, "歩いた時間と走った時間をそれぞれ求めなさい。",
                    "歩いた道のりと走った道のりをそれぞれ求めなさい。");
}

template <Unit kWay>
std::string Jogging(const Story& s)
{
    return "みさきさんは，1周" + Amount(s.numbers.at(0), kWay) + "のジョギングコースを，はじめは分速" + N(s, 1) +
           "mで走り，途中から分速" + N(s, 2) + "mで歩いたところ，ちょうど" + N(s, 3) + "分で1周しました。" +
           Question(s, "走った時間と歩いた時間はそれぞれ何分ですか。",
                    "走った道のりと歩いた道のりはそれぞれ何mですか。");
}

// Pattern Distances by bicycle and on foot: numbers the whole way in km,
// the bicycle's 時速, the walk's 時速, the whole time in minutes.
std::string ToLibrary(const Story& s)
{
    return "たくやさんは，家から" + N(s, 0) + "km離れた図書館まで行くのに，はじめは自転車に乗って時速" + N(s, 1) +
           "kmで進み，途中の友達の家に自転車を置いてから，残りの道のりを時速" + N(s, 2) + "kmで歩いたところ，全体で" +
           Duration(s.numbers.at(3)) + "かかりました。" +
           Question(s, "自転車で進んだ道のりと歩いた道のりをそれぞれ求めなさい。",
                    "自転車で進んだ時間と歩いた時間はそれぞれ何分ですか。");
}

// Pattern Times by bicycle and on foot: numbers the whole way in km, the
// bicycle's 時速, the walk's 分速 in m, the whole time in minutes.
std::string Puncture(const Story& s)
{
    return "あおいさんは，家から" + N(s, 0) + "km離れた駅まで，時速" + N(s, 1) +
           "kmで自転車に乗って進みましたが，途中で自転車がパンクしたので，そこからは自転車を押して分速" + N(s, 2) +
           "mで歩きました。家を出てから駅に着くまでに，全体で" + N(s, 3) + "分かかりました。" +
           Question(s, "自転車に乗って進んだ時間と歩いた時間をそれぞれ求めなさい。",
                    "自転車に乗って進んだ道のりと歩いた道のりはそれぞれ何mですか。");
}

// Pattern HillRoutes: numbers the uphill speed, the downhill speed, the
// time there, the time back.
std::string OverThePass(const Story& s)
{
    return "A町から峠をこえてB町まで行く道があり，A町から峠までは上り坂，峠からB町までは下り坂です。上り坂を分速" +
           N(s, 0) + "m，下り坂を分速" + N(s, 1) + "mで歩くと，A町からB町まで行くのに" + N(s, 2) +
           "分，B町からA町までもどるのに" + N(s, 3) + "分かかります。" +
           Question(s, "A町から峠までの道のりと，峠からB町までの道のりをそれぞれ求めなさい。",
                    "A町からB町までの道のりは何mですか。");
}

std::string HillToSchool(const Story& s)
{
    return "はるとさんの家から学校までの道の途中には坂の頂上があり，家から頂上までは上り坂，頂上から学校までは下り坂に"
           "なっています。はるとさんは上り坂を分速" +
           N(s, 0) + "m，下り坂を分速" + N(s, 1) + "mで歩くので，登校には" + N(s, 2) + "分，下校には" + N(s, 3) +
           "分かかります。" +
           Question(s, "家から頂上までの道のりと，頂上から学校までの道のりをそれぞれ求めなさい。",
                    "家から学校までの道のりは何mですか。");
}

// The same in km and 時速, the times in 時間 and 分.
std::string Hike(const Story& s)
{
    return "山のふもとのP地点から山頂を通って，反対側のふもとのQ地点まで歩きます。上りは時速" + N(s, 0) +
           "km，下りは時速" + N(s, 1) + "kmで歩くと，P地点からQ地点までは" + Duration(s.numbers.at(2)) +
           "，Q地点からP地点までは" + Duration(s.numbers.at(3)) + "かかります。" +
           Question(s, "P地点から山頂までの道のりと，山頂からQ地点までの道のりをそれぞれ求めなさい。",
                    "P地点からQ地点までの道のりは何kmですか。");
}

// Pattern Pond: numbers the way round (in `kWay`), the minutes till they
// meet going opposite ways, the minutes till the elder catches up.
template <Unit kWay>
std::string RoundThePond(const Story& s)
{
    return "周囲" + Amount(s.numbers.at(0), kWay) +
           "の池のまわりを，兄は走って，弟は歩いて回ります。2人が同じ地点から同時に反対方向に出発すると" + N(s, 1) +
           "分後に初めて出会い，同じ方向に出発すると" + N(s, 2) + "分後に兄が弟に初めて追いつきます。" +
           Question(s, "兄と弟の速さはそれぞれ分速何mですか。", "兄と弟の速さはそれぞれ時速何kmですか。");
}

// Pattern Meeting: numbers the way between (in `kWay`), the minutes till
// they meet, how much earlier ゆい sets out, the minutes till they meet then.
template <Unit kWay>
std::string Towards(const Story& s)
{
    return "P地点とQ地点は" + Amount(s.numbers.at(0), kWay) +
           "離れています。ゆいさんはP地点から，そうたさんはQ地点から，向かい合って同時に歩き始めると，" + N(s, 1) +
           "分後に出会います。また，ゆいさんがそうたさんより" + N(s, 2) +
           "分早く歩き始めると，そうたさんが歩き始めてから" + N(s, 3) + "分後に出会います。" +
           Question(s, "ゆいさんとそうたさんの歩く速さはそれぞれ分速何mですか。",
                    "ゆいさんとそうたさんの歩く速さはそれぞれ時速何kmですか。");
}

constexpr StoryForm kPark{"speed/park", Distances, WalkToPark<Unit::Metres>};
constexpr StoryForm kParkKm{"speed/park-km", Distances, WalkToPark<Unit::Kilometres>};
constexpr StoryForm kStation{"speed/station", Distances, ToStation<Unit::Metres>};
constexpr StoryForm kStationKm{"speed/station-km", Distances, ToStation<Unit::Kilometres>};
constexpr StoryForm kLibrary{"speed/library", Distances, ToLibrary};
constexpr StoryForm kSchool{"speed/school", Times, ToSchool<Unit::Metres>};
constexpr StoryForm kSchoolKm{"speed/school-km", Times, ToSchool<Unit::Kilometres>};
constexpr StoryForm kJogging{"speed/jogging", Times, Jogging<Unit::Metres>};
constexpr StoryForm kJoggingKm{"speed/jogging-km", Times, Jogging<Unit::Kilometres>};
constexpr StoryForm kPuncture{"speed/puncture", Times, Puncture};
constexpr StoryForm kPass{"speed/pass", HillRoutes, OverThePass};
constexpr StoryForm kHill{"speed/hill", HillRoutes, HillToSchool};
constexpr StoryForm kHike{"speed/hike", HillRoutes, Hike};
constexpr StoryForm kPond{"speed/pond", Pond, RoundThePond<Unit::Metres>};
constexpr StoryForm kPondKm{"speed/pond-km", Pond, RoundThePond<Unit::Kilometres>};
constexpr StoryForm kTowards{"speed/towards", Meeting, Towards<Unit::Metres>};
constexpr StoryForm kTowardsKm{"speed/towards-km", Meeting, Towards<Unit::Kilometres>};

// Level 1 keeps to m and 分; level 2 changes a unit in each story.
constexpr std::array<const StoryForm*, 8> kMetreForms{&kPark, &kStation, &kSchool, &kJogging,
                                                      &kPass, &kHill,    &kPond,   &kTowards};
constexpr std::array<const StoryForm*, 9> kChangingForms{&kParkKm,   &kStationKm, &kSchoolKm, &kJoggingKm, &kLibrary,
                                                         &kPuncture, &kHike,      &kPondKm,   &kTowardsKm};
constexpr std::array<const StoryForm*, 17> kAllForms{
    &kPark,      &kStation,  &kSchool,    &kJogging, &kPass,     &kHill, &kPond,   &kTowards,  &kParkKm,
    &kStationKm, &kSchoolKm, &kJoggingKm, &kLibrary, &kPuncture, &kHike, &kPondKm, &kTowardsKm};

bool StatesKilometres(const StoryForm& form)
{
    return &form == &kParkKm || &form == &kStationKm || &form == &kSchoolKm || &form == &kJoggingKm ||
           &form == &kPondKm || &form == &kTowardsKm;
}

// 「1.8km＝1800m」: a way stated in km, as the working writes it in m.
std::string KilometresInMetres(int metres)
{
    return Amount(Rational(metres, 1000), Unit::Kilometres) + "＝" + Amount(metres, Unit::Metres);
}

// 「1時間12分＝6/5時間」.
std::string MinutesInHours(int minutes)
{
    return Duration(minutes) + "＝" + FractionText(Rational(minutes, 60)) + "時間";
}

// The way a story states: in km where its form does, which must then be a
// whole number of 100 m.
std::optional<Rational> StatedWay(const StoryForm& form, int metres, Story& story)
{
    if (!StatesKilometres(form)) {
        return Rational(metres);
    }
    if (metres % 100 != 0) {
        return std::nullopt;
    }
    story.changes.push_back(KilometresInMetres(metres));
    return Rational(metres, 1000);
}

Quantity Q(const char* what, Unit unit)
{
    return {what, unit};
}

Side Cell(const Term& term)
{
    return {term};
}

Term OverX(int divisor)
{
    return OfX(Rational(1, divisor), NumberForm::Fraction());
}

Term OverY(int divisor)
{
    return OfY(Rational(1, divisor), NumberForm::Fraction());
}

Term Hours(const Rational& hours)
{
    return Constant(hours, NumberForm::Fraction());
}

// The relation a·χ＋b·ｙ＝c.
Relation Row(const Rational& a, const Rational& b, const Term& c)
{
    return {{{OfX(a), OfY(b)}, {c}}};
}

// What a drawn story comes to: the story, its rows and its solution.
struct Drawn {
    Story story;
    std::vector<Relation> rows;
    int x = 0;
    int y = 0;
    bool decimals = false;  // whether what it asks may have one decimal place
};

// A part of a way on foot: how it goes, and its speed and minutes.
struct Leg {
    const char* walked = "";   // "歩いた"
    const char* heading = "";  // "歩いたとき"
    int speed = 0;
    int minutes = 0;
    [[nodiscard]] int Metres() const { return speed * minutes; }
};

std::string Joined(const char* before, const char* after)
{
    return std::string(before) + after;
}

// Patterns Distances and Times on foot: walk then run, or (jogging) run
// then walk.
std::optional<Drawn> OnFoot(const StoryForm& form, Level level, RandomSource& source)
{
    Leg walk{"歩いた", "歩いたとき", Pick(source, kWalking), DrawBetween(source, 3, 20)};
    Leg run{"走った", "走ったとき", Pick(source, kRunning), DrawBetween(source, 2, 12)};
    const bool runFirst = &form == &kJogging || &form == &kJoggingKm;
    const Leg& first = runFirst ? run : walk;
    const Leg& second = runFirst ? walk : run;
    const int metres = first.Metres() + second.Metres();
    const int minutes = first.minutes + second.minutes;
    Drawn drawn;
    Story& story = drawn.story;
    story.form = &form;
    const std::optional<Rational> way = StatedWay(form, metres, story);
    if (!way) {
        return std::nullopt;
    }
    story.numbers = {*way, first.speed, second.speed, minutes};
    story.supposing = "とすると";
    const Quantity firstWay{Joined(first.walked, "道のり"), Unit::Metres};
    const Quantity secondWay{Joined(second.walked, "道のり"), Unit::Metres};
    const Quantity firstTime{Joined(first.walked, "時間"), Unit::Minutes};
    const Quantity secondTime{Joined(second.walked, "時間"), Unit::Minutes};
    story.table.columns = {"", first.heading, second.heading, "合計"};
    if (form.pattern == Distances) {
        drawn.x = first.Metres();
        drawn.y = second.Metres();
        story.letters = {{Unknown::X, firstWay}, {Unknown::Y, secondWay}};
        story.asked = {{firstWay, drawn.x}, {secondWay, drawn.y}};
        if (level == Level::Advanced) {
            story.asked = {{firstTime, first.minutes}, {secondTime, second.minutes}};
        }
        drawn.rows = {Row(1, 1, Constant(metres)), {{{OverX(first.speed), OverY(second.speed)}, {Constant(minutes)}}}};
        story.table.rows = {
            {"道のり（m）", {Cell(OfX(1)), Cell(OfY(1)), Cell(Constant(metres))}},
            {"速さ（m/分）", {Cell(Constant(first.speed)), Cell(Constant(second.speed)), {}}},
            {"時間（分）", {Cell(OverX(first.speed)), Cell(OverY(second.speed)), Cell(Constant(minutes))}}};
    } else {
        drawn.x = first.minutes;
        drawn.y = second.minutes;
        story.letters = {{Unknown::X, firstTime}, {Unknown::Y, secondTime}};
        story.asked = {{firstTime, drawn.x}, {secondTime, drawn.y}};
        if (level == Level::Advanced) {
            story.asked = {{firstWay, first.Metres()}, {secondWay, second.Metres()}};
        }
        drawn.rows = {Row(1, 1, Constant(minutes)), Row(first.speed, second.speed, Constant(metres))};
        story.table.rows = {{"道のり（m）", {Cell(OfX(first.speed)), Cell(OfY(second.speed)), Cell(Constant(metres))}},
                            {"速さ（m/分）", {Cell(Constant(first.speed)), Cell(Constant(second.speed)), {}}},
                            {"時間（分）", {Cell(OfX(1)), Cell(OfY(1)), Cell(Constant(minutes))}}};
    }
    return drawn;
}

// Pattern Distances by bicycle, in km and 時速: whole km, whole minutes.
std::optional<Drawn> ByBicycleAndOnFoot(Level level, RandomSource& source)
{
    const int cycling = Pick(source, kCycling);
    const int walking = Pick(source, kWalkingPerHour);
    // A whole number of minutes for each km by bicycle needs this many km.
    const int step = std::max(1, cycling / std::gcd(cycling, 60));
    const int byBicycle = step * DrawBetween(source, 1, 9 / step);
    const int onFoot = DrawBetween(source, 1, 3);
    const int cyclingMinutes = 60 * byBicycle / cycling;
    const int walkingMinutes = 60 * onFoot / walking;
    const int minutes = cyclingMinutes + walkingMinutes;
    if (minutes % 60 == 0) {
        return std::nullopt;
    }
    Drawn drawn{{&kLibrary, {byBicycle + onFoot, cycling, walking, minutes}, {}, "とすると", {}, {}, {}},
                {},
                byBicycle,
                onFoot};
    Story& story = drawn.story;
    const Quantity cycled = Q("自転車で進んだ道のり", Unit::Kilometres);
    const Quantity walked = Q("歩いた道のり", Unit::Kilometres);
    story.letters = {{Unknown::X, cycled}, {Unknown::Y, walked}};
    story.asked = {{cycled, byBicycle}, {walked, onFoot}};
    if (level == Level::Advanced) {
        story.asked = {{Q("自転車で進んだ時間", Unit::Minutes), cyclingMinutes},
                       {Q("歩いた時間", Unit::Minutes), walkingMinutes}};
    }
    story.changes = {MinutesInHours(minutes)};
    const Rational hours(minutes, 60);
    drawn.rows = {Row(1, 1, Constant(byBicycle + onFoot)), {{{OverX(cycling), OverY(walking)}, {Hours(hours)}}}};
    story.table = {{"", "自転車で進んだとき", "歩いたとき", "合計"},
                   {{"道のり（km）", {Cell(OfX(1)), Cell(OfY(1)), Cell(Constant(byBicycle + onFoot))}},
                    {"速さ（km/時）", {Cell(Constant(cycling)), Cell(Constant(walking)), {}}},
                    {"時間（時間）", {Cell(OverX(cycling)), Cell(OverY(walking)), Cell(Hours(hours))}}}};
    return drawn;
}

// Pattern Times by bicycle: its 時速 changed to a 分速 in m, the way in km
// changed to m.
std::optional<Drawn> PushingTheBicycle(Level level, RandomSource& source)
{
    const int cycling = Pick(source, kCyclingWholeMetres);
    const int cyclingMetres = cycling * 1000 / 60;
    const int walking = Pick(source, kWalking);
    const int cyclingMinutes = DrawBetween(source, 4, 20);
    const int walkingMinutes = DrawBetween(source, 3, 15);
    const int metres = cyclingMetres * cyclingMinutes + walking * walkingMinutes;
    const int minutes = cyclingMinutes + walkingMinutes;
    if (metres % 100 != 0) {
        return std::nullopt;
    }
    Drawn drawn{{&kPuncture, {Rational(metres, 1000), cycling, walking, minutes}, {}, "とすると", {}, {}, {}},
                {},
                cyclingMinutes,
                walkingMinutes};
    Story& story = drawn.story;
    const Quantity cycled = Q("自転車に乗って進んだ時間", Unit::Minutes);
    const Quantity walked = Q("歩いた時間", Unit::Minutes);
    story.letters = {{Unknown::X, cycled}, {Unknown::Y, walked}};
    story.asked = {{cycled, cyclingMinutes}, {walked, walkingMinutes}};
    if (level == Level::Advanced) {
        story.asked = {{Q("自転車に乗って進んだ道のり", Unit::Metres), Rational(cyclingMetres) * cyclingMinutes},
                       {Q("歩いた道のり", Unit::Metres), Rational(walking) * walkingMinutes}};
    }
    story.changes = {"時速" + std::to_string(cycling) + "km＝分速" + std::to_string(cyclingMetres) + "m",
                     KilometresInMetres(metres)};
    drawn.rows = {Row(1, 1, Constant(minutes)), Row(cyclingMetres, walking, Constant(metres))};
    story.table = {{"", "自転車に乗って進んだとき", "歩いたとき", "合計"},
                   {{"道のり（m）", {Cell(OfX(cyclingMetres)), Cell(OfY(walking)), Cell(Constant(metres))}},
                    {"速さ（m/分）", {Cell(Constant(cyclingMetres)), Cell(Constant(walking)), {}}},
                    {"時間（分）", {Cell(OfX(1)), Cell(OfY(1)), Cell(Constant(minutes))}}}};
    return drawn;
}

// Pattern HillRoutes: each part a whole number of minutes either way; in m
// and 分, or (the hike) in km, 時速 and 時間.
std::optional<Drawn> OverAHill(const StoryForm& form, Level level, RandomSource& source)
{
    const bool hike = &form == &kHike;
    const int up = hike ? kHikeUp : Pick(source, kUphill);
    const int down = hike ? kHikeDown : Pick(source, kDownhill);
    // The way's unit for a whole number of minutes either way.
    const int unit = hike ? 1 : std::lcm(up, down);
    const int most = hike ? 6 : std::max(1, 1500 / unit);
    const int x = unit * DrawBetween(source, 1, most);
    const int y = unit * DrawBetween(source, 1, most);
    const int perHour = hike ? 60 : 1;  // minutes in the speed's time unit
    const int there = perHour * x / up + perHour * y / down;
    const int back = perHour * x / down + perHour * y / up;
    Drawn drawn{{&form, {up, down, there, back}, {}, "とすると", {}, {}, {}}, {}, x, y};
    Story& story = drawn.story;
    const Unit way = hike ? Unit::Kilometres : Unit::Metres;
    const auto [first, second, whole, columns] =
        &form == &kPass
            ? std::array{"A町から峠までの道のり", "峠からB町までの道のり", "A町からB町までの道のり", "A町から峠まで"}
        : &form == &kHill ? std::array{"家から頂上までの道のり", "頂上から学校までの道のり", "家から学校までの道のり",
                                       "家から頂上まで"}
                          : std::array{"P地点から山頂までの道のり", "山頂からQ地点までの道のり",
                                       "P地点からQ地点までの道のり", "P地点から山頂まで"};
    story.letters = {{Unknown::X, Q(first, way)}, {Unknown::Y, Q(second, way)}};
    story.asked = {{Q(first, way), x}, {Q(second, way), y}};
    if (level == Level::Advanced) {
        story.asked = {{Q(whole, way), x + y}};
    }
    const auto time = [hike](int minutes) { return hike ? Hours(Rational(minutes, 60)) : Constant(minutes); };
    if (hike) {
        for (const int minutes : {there, back}) {
            if (minutes % 60 != 0) {
                story.changes.push_back(MinutesInHours(minutes));
            }
        }
        if (story.changes.empty()) {
            return std::nullopt;
        }
    }
    drawn.rows = {{{{OverX(up), OverY(down)}, {time(there)}}}, {{{OverX(down), OverY(up)}, {time(back)}}}};
    const std::string secondColumn = &form == &kPass   ? "峠からB町まで"
                                     : &form == &kHill ? "頂上から学校まで"
                                                       : "山頂からQ地点まで";
    const char* speed = hike ? "の速さ（km/時）" : "の速さ（m/分）";
    const char* minutes = hike ? "の時間（時間）" : "の時間（分）";
    story.table = {{"", columns, secondColumn, "合計"},
                   {{hike ? "道のり（km）" : "道のり（m）", {Cell(OfX(1)), Cell(OfY(1)), {}}},
                    {Joined("行き", speed), {Cell(Constant(up)), Cell(Constant(down)), {}}},
                    {Joined("行き", minutes), {Cell(OverX(up)), Cell(OverY(down)), Cell(time(there))}},
                    {Joined("帰り", speed), {Cell(Constant(down)), Cell(Constant(up)), {}}},
                    {Joined("帰り", minutes), {Cell(OverX(down)), Cell(OverY(up)), Cell(time(back))}}}};
    return drawn;
}

// The speeds of two people as the letters, in 分速 m, and at level 3 what
// they are in 時速 km (1 m per minute is 0.06 km an hour).
void AskSpeeds(Drawn& drawn, Level level, const char* first, const char* second)
{
    Story& story = drawn.story;
    const Quantity firstSpeed{Joined(first, "の速さ"), Unit::MetresPerMinute};
    const Quantity secondSpeed{Joined(second, "の速さ"), Unit::MetresPerMinute};
    story.supposing = "とすると";
    story.letters = {{Unknown::X, firstSpeed}, {Unknown::Y, secondSpeed}};
    story.asked = {{firstSpeed, drawn.x}, {secondSpeed, drawn.y}};
    if (level == Level::Advanced) {
        const Rational perHour(6, 100);
        const Quantity firstPerHour{firstSpeed.what, Unit::KilometresPerHour};
        const Quantity secondPerHour{secondSpeed.what, Unit::KilometresPerHour};
        story.asked = {{firstPerHour, perHour * drawn.x}, {secondPerHour, perHour * drawn.y}};
        drawn.decimals = true;
    }
}

// Pattern Pond: the elder runs, the younger walks.
std::optional<Drawn> AroundAPond(const StoryForm& form, Level level, RandomSource& source)
{
    const int elder = Pick(source, kRunning);
    const int younger = Pick(source, kWalking);
    const int meet = DrawBetween(source, 3, 12);
    const int metres = (elder + younger) * meet;
    if (metres % (elder - younger) != 0) {
        return std::nullopt;
    }
    const int catchUp = metres / (elder - younger);
    Drawn drawn{{&form, {}, {}, {}, {}, {}, {}}, {}, elder, younger};
    Story& story = drawn.story;
    const std::optional<Rational> way = StatedWay(form, metres, story);
    if (!way || catchUp > 60) {
        return std::nullopt;
    }
    story.numbers = {*way, meet, catchUp};
    AskSpeeds(drawn, level, "兄", "弟");
    drawn.rows = {Row(meet, meet, Constant(metres)), Row(catchUp, -catchUp, Constant(metres))};
    story.table = {{"", "兄", "弟"},
                   {{"速さ（m/分）", {Cell(OfX(1)), Cell(OfY(1))}},
                    {"反対方向に回る時間（分）", {Cell(Constant(meet)), Cell(Constant(meet))}},
                    {"反対方向に回る道のり（m）", {Cell(OfX(meet)), Cell(OfY(meet))}},
                    {"同じ方向に回る時間（分）", {Cell(Constant(catchUp)), Cell(Constant(catchUp))}},
                    {"同じ方向に回る道のり（m）", {Cell(OfX(catchUp)), Cell(OfY(catchUp))}}}};
    return drawn;
}

// Pattern Meeting: both walk, at speeds that differ; ゆい sets out earlier
// the second time.
std::optional<Drawn> WalkingTowards(const StoryForm& form, Level level, RandomSource& source)
{
    const int first = Pick(source, kWalking);
    const int second = Pick(source, kWalking);
    const int meet = DrawBetween(source, 5, 20);
    const int earlier = DrawBetween(source, 2, 10);
    const int together = first + second;
    const int metres = together * meet;
    if (first == second || (earlier * first) % together != 0 || earlier * first / together >= meet) {
        return std::nullopt;
    }
    const int later = meet - earlier * first / together;
    Drawn drawn{{&form, {}, {}, {}, {}, {}, {}}, {}, first, second};
    Story& story = drawn.story;
    const std::optional<Rational> way = StatedWay(form, metres, story);
    if (!way) {
        return std::nullopt;
    }
    story.numbers = {*way, meet, earlier, later};
    AskSpeeds(drawn, level, "ゆいさん", "そうたさん");
    drawn.rows = {Row(meet, meet, Constant(metres)), Row(earlier + later, later, Constant(metres))};
    story.table = {
        {"", "ゆいさん", "そうたさん", "合計"},
        {{"速さ（m/分）", {Cell(OfX(1)), Cell(OfY(1)), {}}},
         {"同時に出発したときの時間（分）", {Cell(Constant(meet)), Cell(Constant(meet)), {}}},
         {"同時に出発したときの道のり（m）", {Cell(OfX(meet)), Cell(OfY(meet)), Cell(Constant(metres))}},
         {"ゆいさんが先に出発したときの時間（分）", {Cell(Constant(earlier + later)), Cell(Constant(later)), {}}},
         {"ゆいさんが先に出発したときの道のり（m）",
          {Cell(OfX(earlier + later)), Cell(OfY(later)), Cell(Constant(metres))}}}};
    return drawn;
}

// The story's wording for the level, each equally likely. It is drawn
// once for a problem, so that a wording whose numbers fit less often is
// told as often as the others.
const StoryForm& FormFor(const Level level, RandomSource& source)
{
    return level == Level::Basic      ? DrawForm(source, kMetreForms)
           : level == Level::Standard ? DrawForm(source, kChangingForms)
                                      : DrawForm(source, kAllForms);
}

std::optional<Drawn> DrawStory(const StoryForm& form, const Level level, RandomSource& source)
{
    if (&form == &kLibrary) {
        return ByBicycleAndOnFoot(level, source);
    }
    if (&form == &kPuncture) {
        return PushingTheBicycle(level, source);
    }
    switch (static_cast<Pattern>(form.pattern)) {
    case Distances:
    case Times: return OnFoot(form, level, source);
    case HillRoutes: return OverAHill(form, level, source);
    case Pond: return AroundAPond(form, level, source);
    case Meeting: return WalkingTowards(form, level, source);
    }
    return std::nullopt;
}

Exercise Draw(const DrawRules& rules, RandomSource& source)
{
    const StoryForm& form = FormFor(rules.level, source);
    for (;;) {
        std::optional<Drawn> drawn = DrawStory(form, rules.level, source);
        if (!drawn) {
            continue;
        }
        const bool decimals = drawn->decimals;
        Exercise exercise = StoryExercise(kWordSpeed, std::move(drawn->story), std::move(drawn->rows), drawn->x,
                                          drawn->y);
        if (StoryFits(exercise, decimals)) {
            return exercise;
        }
    }
}

}  // namespace

const Kind kWordSpeed{12,
                      "word-speed",
                      "速さ",
                      "次の問題を，道のり・速さ・時間の関係から連立方程式をつくって解きなさい。",
                      Draw,
                      ReduceStory,
                      Solving::AddSubtract,
                      false,
                      true};

}  // namespace drill::kinds
