// A checker of the speed problems (word-speed) of its own: it reads each
// problem's numbers and units back from the printed story, 文字の決定 and
// 答 alone, rebuilds the two relations from what the story says happens,
// solves them by Cramer's rule and holds every text and the key to that:
// one solution, positive whole letters, speeds as people go, whole minutes,
// units that agree, the changes of unit true, and each level's units.
#include "drill/exercise.h"
#include "drill/kinds.h"
#include "drill/story.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace drill {
namespace {

// "1800", "1.8": a number as a story prints it.
Rational Read(const std::string& text)
{
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return std::stoll(text);
    }
    std::int64_t scale = 1;
    for (std::size_t i = point + 1; i < text.size(); ++i) {
        scale *= 10;
    }
    return Rational(std::stoll(text.substr(0, point) + text.substr(point + 1)), scale);
}

// "1時間12分", "45分": the minutes; nullopt for a text of no time.
std::optional<Rational> ReadDuration(const std::string& text)
{
    static const std::regex duration("^(?:([0-9]+)時間)?(?:([0-9]+)分)?$");
    std::smatch match;
    if (text.empty() || !std::regex_match(text, match, duration)) {
        return std::nullopt;
    }
    return Rational(60) * (match[1].matched ? Read(match[1]) : 0) + (match[2].matched ? Read(match[2]) : 0);
}

// A unit as printed after a number, with the speed's word before it where
// it has one: "m", "分速" "m".
std::optional<Unit> ReadUnit(const std::string& text, const std::string& before = "")
{
    static const std::map<std::string, Unit> units{
        {"m", Unit::Metres},   {"km", Unit::Kilometres},         {"分", Unit::Minutes},
        {"時間", Unit::Hours}, {"分速m", Unit::MetresPerMinute}, {"時速km", Unit::KilometresPerHour}};
    const auto found = units.find(before + text);
    return found == units.end() ? std::nullopt : std::optional<Unit>(found->second);
}

bool Between(const Rational& value, int low, int high)
{
    return value >= low && value <= high;
}

// a·u＋b·v: a quantity of the story in its two base unknowns.
struct Combination {
    Rational a;
    Rational b;
    Rational At(const Rational& u, const Rational& v) const { return a * u + b * v; }
};

// A quantity the story speaks of, by the name its texts give it.
struct Named {
    Unit unit;
    Combination value;
};

// a·u＋b·v＝c.
struct Law {
    Rational a;
    Rational b;
    Rational c;
};

// What the checker makes of a story: its two laws, the quantities it names,
// what it stated in km or 時間 (to be changed first), the question, and the
// rules the solution keeps beyond the laws.
struct Reading {
    std::array<Law, 2> laws;
    std::map<std::string, Named> named;
    bool statesOtherUnits = false;
    std::string question;
    std::vector<std::string> faults;  // what the story breaks before it is solved
    std::function<void(const Rational&, const Rational&, std::vector<std::string>&)> solutionRules;
};

constexpr int kWalkLow = 50;
constexpr int kWalkHigh = 80;
constexpr int kRunLow = 120;
constexpr int kRunHigh = 200;
constexpr int kCycleLow = 12;
constexpr int kCycleHigh = 20;

void Require(bool holds, const std::string& fault, std::vector<std::string>& faults)
{
    if (!holds) {
        faults.push_back(fault);
    }
}

void WalkingSpeed(const Rational& metresPerMinute, std::vector<std::string>& faults)
{
    Require(Between(metresPerMinute, kWalkLow, kWalkHigh), "a walk not at 分速50–80m", faults);
}

void RunningSpeed(const Rational& metresPerMinute, std::vector<std::string>& faults)
{
    Require(Between(metresPerMinute, kRunLow, kRunHigh), "a run not at 分速120–200m", faults);
}

void WholeMinutes(const Rational& u, const Rational& v, std::vector<std::string>& faults)
{
    Require(u.IsInteger() && v.IsInteger(), "a part that takes no whole number of minutes", faults);
}

// A number of minutes the story states, which must be whole.
Rational Minutes(const std::string& text, std::vector<std::string>& faults)
{
    const Rational minutes = Read(text);
    Require(minutes.IsInteger(), "a time that is no whole number of minutes", faults);
    return minutes;
}

// A way in "m" or "km", in m.
Rational Metres(const std::string& number, const std::string& unit)
{
    return unit == "km" ? Read(number) * 1000 : Read(number);
}

// On foot, walking and running (park, station, school, jogging): base
// unknowns the two parts' minutes. Groups: the way and its unit, the first
// speed and how it goes (歩 or 走), the second, the minutes, the question.
Reading OnFoot(const std::smatch& m)
{
    Reading r;
    const Rational way = Metres(m[1], m[2]);
    const Rational first = Read(m[3]);
    const Rational second = Read(m[5]);
    const Rational minutes = Minutes(m[7], r.faults);
    r.statesOtherUnits = m[2] == "km";
    r.question = m[8];
    const std::string firstGoes = m[4] == "歩" ? "歩いた" : "走った";
    const std::string secondGoes = m[6] == "歩" ? "歩いた" : "走った";
    Require(firstGoes != secondGoes, "walks both parts or runs both", r.faults);
    (firstGoes == "歩いた" ? WalkingSpeed : RunningSpeed)(first, r.faults);
    (secondGoes == "歩いた" ? WalkingSpeed : RunningSpeed)(second, r.faults);
    r.laws = {Law{1, 1, minutes}, Law{first, second, way}};
    r.named = {{firstGoes + "時間", {Unit::Minutes, {1, 0}}},
               {secondGoes + "時間", {Unit::Minutes, {0, 1}}},
               {firstGoes + "道のり", {Unit::Metres, {first, 0}}},
               {secondGoes + "道のり", {Unit::Metres, {0, second}}}};
    r.solutionRules = WholeMinutes;
    return r;
}

// By bicycle then on foot, in km and 時速 (library). Groups: the way in km,
// the bicycle's 時速, the walk's 時速, the time, the question.
Reading ToLibrary(const std::smatch& m)
{
    Reading r;
    const Rational cycling = Read(m[2]);
    const Rational walking = Read(m[3]);
    const std::optional<Rational> minutes = ReadDuration(m[4]);
    Require(minutes.has_value(), "a time that is no whole number of minutes", r.faults);
    Require(Between(cycling, kCycleLow, kCycleHigh), "a bicycle not at 時速12–20km", r.faults);
    WalkingSpeed(walking * 1000 / 60, r.faults);
    r.statesOtherUnits = true;
    r.question = m[5];
    r.laws = {Law{1, 1, minutes.value_or(0)}, Law{cycling / 60, walking / 60, Read(m[1])}};
    r.named = {{"自転車で進んだ時間", {Unit::Minutes, {1, 0}}},
               {"歩いた時間", {Unit::Minutes, {0, 1}}},
               {"自転車で進んだ道のり", {Unit::Kilometres, {cycling / 60, 0}}},
               {"歩いた道のり", {Unit::Kilometres, {0, walking / 60}}}};
    r.solutionRules = WholeMinutes;
    return r;
}

// By bicycle in 時速 km, then pushing it at a 分速 in m (puncture). Groups:
// the way in km, the 時速, the 分速, the minutes, the question.
Reading Puncture(const std::smatch& m)
{
    Reading r;
    const Rational cycling = Read(m[2]);
    const Rational walking = Read(m[3]);
    Require(Between(cycling, kCycleLow, kCycleHigh), "a bicycle not at 時速12–20km", r.faults);
    WalkingSpeed(walking, r.faults);
    r.statesOtherUnits = true;
    r.question = m[5];
    const Rational cyclingMetres = cycling * 1000 / 60;
    r.laws = {Law{1, 1, Minutes(m[4], r.faults)}, Law{cyclingMetres, walking, Read(m[1]) * 1000}};
    r.named = {{"自転車に乗って進んだ時間", {Unit::Minutes, {1, 0}}},
               {"歩いた時間", {Unit::Minutes, {0, 1}}},
               {"自転車に乗って進んだ道のり", {Unit::Metres, {cyclingMetres, 0}}},
               {"歩いた道のり", {Unit::Metres, {0, walking}}}};
    r.solutionRules = WholeMinutes;
    return r;
}

// Over a hill and back: base unknowns the uphill way there and the
// downhill way there, in m. Groups: the uphill speed, the downhill speed,
// the two times, the question. `names` the first part, the second, the whole.
Reading OverAHill(const std::smatch& m, bool perHour, const std::array<std::string, 3>& names)
{
    Reading r;
    const Rational toMetresPerMinute = perHour ? Rational(1000, 60) : Rational(1);
    const Rational up = Read(m[1]) * toMetresPerMinute;
    const Rational down = Read(m[2]) * toMetresPerMinute;
    const auto time = [&r, perHour](const std::string& text) {
        return perHour ? ReadDuration(text) : std::optional<Rational>(Minutes(text, r.faults));
    };
    const std::optional<Rational> there = time(m[3]);
    const std::optional<Rational> back = time(m[4]);
    Require(there && back, "a time that is no whole number of minutes", r.faults);
    WalkingSpeed(up, r.faults);
    WalkingSpeed(down, r.faults);
    Require(up < down, "uphill no slower than downhill", r.faults);
    r.statesOtherUnits = perHour;
    r.question = m[5];
    r.laws = {Law{1 / up, 1 / down, there.value_or(0)}, Law{1 / down, 1 / up, back.value_or(0)}};
    const Unit unit = perHour ? Unit::Kilometres : Unit::Metres;
    const Rational scale = perHour ? Rational(1, 1000) : Rational(1);
    r.named = {{names[0], {unit, {scale, 0}}}, {names[1], {unit, {0, scale}}}, {names[2], {unit, {scale, scale}}}};
    r.solutionRules = [](const Rational&, const Rational&, std::vector<std::string>&) {};
    return r;
}

// Two people's speeds, in m per minute, the base unknowns.
std::map<std::string, Named> Speeds(const std::string& first, const std::string& second)
{
    const Rational perHour(6, 100);
    return {{first + "の速さ", {Unit::MetresPerMinute, {1, 0}}},
            {second + "の速さ", {Unit::MetresPerMinute, {0, 1}}},
            {first + "の速さ（時速）", {Unit::KilometresPerHour, {perHour, 0}}},
            {second + "の速さ（時速）", {Unit::KilometresPerHour, {0, perHour}}}};
}

// Round a pond, the elder running and the younger walking. Groups: the way
// round and its unit, the minutes till they meet, till he catches up, the
// question.
Reading RoundThePond(const std::smatch& m)
{
    Reading r;
    const Rational way = Metres(m[1], m[2]);
    const Rational meet = Minutes(m[3], r.faults);
    const Rational catchUp = Minutes(m[4], r.faults);
    r.statesOtherUnits = m[2] == "km";
    r.question = m[5];
    r.laws = {Law{meet, meet, way}, Law{catchUp, -catchUp, way}};
    r.named = Speeds("兄", "弟");
    r.solutionRules = [](const Rational& u, const Rational& v, std::vector<std::string>& faults) {
        RunningSpeed(u, faults);
        WalkingSpeed(v, faults);
    };
    return r;
}

// Towards each other, both walking. Groups: the way and its unit, the
// minutes till they meet, how much earlier the first sets out, the minutes
// till they meet then, the question.
Reading Towards(const std::smatch& m)
{
    Reading r;
    const Rational way = Metres(m[1], m[2]);
    const Rational meet = Minutes(m[3], r.faults);
    const Rational earlier = Minutes(m[4], r.faults);
    const Rational later = Minutes(m[5], r.faults);
    r.statesOtherUnits = m[2] == "km";
    r.question = m[6];
    r.laws = {Law{meet, meet, way}, Law{earlier + later, later, way}};
    r.named = Speeds("ゆいさん", "そうたさん");
    r.solutionRules = [](const Rational& u, const Rational& v, std::vector<std::string>& faults) {
        WalkingSpeed(u, faults);
        WalkingSpeed(v, faults);
    };
    return r;
}

struct Reader {
    std::regex pattern;
    std::function<Reading(const std::smatch&)> read;
};

const std::string kWay = "([0-9.]+)(m|km)";
const std::string kTime = "((?:[0-9]+時間)?(?:[0-9]+分)?)";

// Each story's reader, by its form's name without "-km".
const std::map<std::string, Reader>& Readers()
{
    static const std::map<std::string, Reader> readers{
        {"speed/park",
         {std::regex("^ひろしさんは，家から" + kWay +
                     "離れた公園まで行くのに，はじめは分速([0-9]+)mで(歩|走).*途中から分速([0-9]+)mで(歩|走).*"
                     "全体で([0-9.]+)分かかりました。(.*)$"),
          OnFoot}},
        {"speed/station",
         {std::regex("^さくらさんは，家から" + kWay +
                     "離れた駅へ，はじめは分速([0-9]+)mで(歩|走).*途中から分速([0-9]+)mで("
                     "歩|走).*家を出てから([0-9.]+)分で駅に着きました。(.*)$"),
          OnFoot}},
        {"speed/school",
         {std::regex(
              "^けんたさんは，家から学校までの" + kWay +
              "の道のりを，はじめは分速([0-9]+)mで(歩|走).*途中から分速([0-9]+)mで(歩|走).*，([0-9.]+)分で学校に着"
              "きました。(.*)$"),
          OnFoot}},
        {"speed/jogging",
         {std::regex(
              "^みさきさんは，1周" + kWay +
              "のジョギングコースを，はじめは分速([0-9]+)mで(歩|走).*途中から分速([0-9]+)mで(歩|走).*ちょうど([0-9."
              "]+)分で1周しました。(.*)$"),
          OnFoot}},
        {"speed/library",
         {std::regex(
              "^たくやさんは，家から([0-9.]+)km離れた図書館まで行くのに，はじめは自転車に乗って時速([0-9]+)kmで進"
              "み，.*残りの道のりを時速([0-9]+)kmで歩いたところ，全体で" +
              kTime + "かかりました。(.*)$"),
          ToLibrary}},
        {"speed/puncture",
         {std::regex("^あおいさんは，家から([0-9.]+)km離れた駅まで，時速([0-9]+)kmで自転車に乗って進みましたが，.*自転"
                     "車を押して分速([0-9]+)mで歩きました。.*全体で([0-9.]+)分かかりました。(.*)$"),
          Puncture}},
        {"speed/pass",
         {std::regex("^A町から峠をこえてB町まで.*上り坂を分速([0-9]+)m，下り坂を分速([0-9]+)mで歩くと，A町からB町まで行"
                     "くのに([0-9.]+)分，B町からA町までもどるのに([0-9.]+)分かかります。(.*)$"),
          [](const std::smatch& m) {
              return OverAHill(m, false, {"A町から峠までの道のり", "峠からB町までの道のり", "A町からB町までの道のり"});
          }}},
        {"speed/hill",
         {std::regex(
              "^はるとさんの家から学校まで.*上り坂を分速([0-9]+)m，下り坂を分速([0-9]+)mで歩くので，登校には([0-9."
              "]+)分，下校には([0-9.]+)分かかります。(.*)$"),
          [](const std::smatch& m) {
              return OverAHill(m, false,
                               {"家から頂上までの道のり", "頂上から学校までの道のり", "家から学校までの道のり"});
          }}},
        {"speed/hike",
         {std::regex(
              "^山のふもとのP地点から.*上りは時速([0-9]+)km，下りは時速([0-9]+)kmで歩くと，P地点からQ地点までは" +
              kTime + "，Q地点からP地点までは" + kTime + "かかります。(.*)$"),
          [](const std::smatch& m) {
              return OverAHill(
                  m, true, {"P地点から山頂までの道のり", "山頂からQ地点までの道のり", "P地点からQ地点までの道のり"});
          }}},
        {"speed/pond",
         {std::regex(
              "^周囲" + kWay +
              "の池のまわりを，兄は走って，弟は歩いて回ります。.*反対方向に出発すると([0-9.]+)分後に初めて出会い，"
              "同じ方向に出発すると([0-9.]+)分後に兄が弟に初めて追いつきます。(.*)$"),
          RoundThePond}},
        {"speed/towards",
         {std::regex(
              "^P地点とQ地点は" + kWay +
              "離れています。ゆいさんはP地点から，そうたさんはQ地点から，.*同時に歩き始めると，([0-9.]+)分後に出会"
              "います。また，ゆいさんがそうたさんより([0-9.]+)分早く歩き始めると，そうたさんが歩き始めてから([0-9."
              "]+)分後に出会います。(.*)$"),
          Towards}},
    };
    return readers;
}

// "歩いた道のり", Unit::Metres: a quantity as 文字の決定 or 答 names it.
struct Said {
    std::string what;
    Unit unit;
    Rational value;  // 答's; 0 for a letter
};

// The quantity's name among the story's: a speed in 時速 apart from the
// same speed in 分速.
std::string KeyOf(const Said& said)
{
    return said.unit == Unit::KilometresPerHour ? said.what + "（時速）" : said.what;
}

std::optional<std::array<Said, 2>> ReadLetters(const std::string& line)
{
    static const std::regex letters("^(.+)を(分速|時速)?χ(m|km|分|時間)，(.+)を(分速|時速)?ｙ(m|km|分|時間)とすると$");
    std::smatch m;
    if (!std::regex_match(line, m, letters) || !ReadUnit(m[3], m[2]) || !ReadUnit(m[6], m[5])) {
        return std::nullopt;
    }
    return std::array<Said, 2>{Said{m[1], *ReadUnit(m[3], m[2]), 0}, Said{m[4], *ReadUnit(m[6], m[5]), 0}};
}

std::optional<std::vector<Said>> ReadAnswer(const std::string& line)
{
    static const std::regex one("^(.+)　(分速|時速)?([0-9.]+)(m|km|分|時間)$");
    std::vector<Said> said;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find("，", start);
        end = end == std::string::npos ? line.size() : end;
        std::smatch m;
        const std::string part = line.substr(start, end - start);
        if (!std::regex_match(part, m, one) || !ReadUnit(m[4], m[2])) {
            return std::nullopt;
        }
        said.push_back({m[1], *ReadUnit(m[4], m[2]), Read(m[3])});
        start = end + std::string("，").size();
    }
    return said;
}

// Whether a change of unit is true and states what the story does.
bool TrueChange(const std::string& change, const std::string& text)
{
    static const std::regex kilometres("^([0-9.]+)km＝([0-9]+)m$");
    static const std::regex speed("^時速([0-9]+)km＝分速([0-9]+)m$");
    static const std::regex hours("^(.+)＝([0-9]+)(?:/([0-9]+))?時間$");
    std::smatch m;
    if (std::regex_match(change, m, kilometres)) {
        return Read(m[1]) * 1000 == Read(m[2]) && text.find(m[1].str() + "km") != std::string::npos;
    }
    if (std::regex_match(change, m, speed)) {
        return Read(m[1]) * 1000 == Read(m[2]) * 60 && text.find("時速" + m[1].str() + "km") != std::string::npos;
    }
    if (std::regex_match(change, m, hours)) {
        const std::optional<Rational> minutes = ReadDuration(m[1]);
        const Rational stated = m[3].matched ? Rational(Read(m[2]).Numerator(), Read(m[3]).Numerator()) : Read(m[2]);
        return minutes && *minutes == stated * 60 && text.find(m[1].str()) != std::string::npos;
    }
    return false;
}

std::string FormName(const Story& story)
{
    std::string name(story.form->name);
    const std::size_t km = name.rfind("-km");
    return km == std::string::npos ? name : name.substr(0, km);
}

// Everything the checker finds wrong with a problem of `level`; none for a
// problem that keeps every rule.
std::vector<std::string> Check(const Exercise& exercise, Level level)
{
    std::vector<std::string> faults;
    if (!exercise.story) {
        return {"no story"};
    }
    const Story& story = *exercise.story;
    const std::string text = StoryText(story);
    const auto reader = Readers().find(FormName(story));
    std::smatch match;
    if (reader == Readers().end() || !std::regex_match(text, match, reader->second.pattern)) {
        return {"a story the checker cannot read: " + text};
    }
    Reading reading = reader->second.read(match);
    faults = reading.faults;

    // The level's units.
    // The story before its question, which may ask for a 時速 in km.
    const std::string told = text.substr(0, text.size() - reading.question.size());
    const bool otherUnits = told.find("km") != std::string::npos || told.find("時間") != std::string::npos;
    Require(otherUnits == reading.statesOtherUnits, "km or 時間 where the reading has none", faults);
    if (level == Level::Basic) {
        Require(!otherUnits && story.changes.empty(), "level 1 leaves m and 分", faults);
    }
    if (level == Level::Standard) {
        Require(!story.changes.empty(), "level 2 changes no unit", faults);
    }
    Require(otherUnits == !story.changes.empty(), "a unit stated but not changed, or a change of none", faults);
    for (const std::string& change : story.changes) {
        Require(TrueChange(change, text), "a change of unit that is not true: " + change, faults);
    }

    // The letters and their units.
    const std::optional<std::array<Said, 2>> letters = ReadLetters(LettersLine(story));
    if (!letters) {
        faults.push_back("文字の決定 unread: " + LettersLine(story));
        return faults;
    }
    std::array<Combination, 2> letterValues;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto named = reading.named.find(KeyOf((*letters)[i]));
        if (named == reading.named.end() || named->second.unit != (*letters)[i].unit) {
            faults.push_back("a letter the story has no such quantity for: " + (*letters)[i].what);
            return faults;
        }
        letterValues.at(i) = named->second.value;
    }

    // Solve the laws: one solution.
    const auto& [first, second] = reading.laws;
    const Rational determinant = first.a * second.b - first.b * second.a;
    if (determinant == 0) {
        faults.push_back("no single solution");
        return faults;
    }
    const Rational u = (first.c * second.b - first.b * second.c) / determinant;
    const Rational v = (first.a * second.c - first.c * second.a) / determinant;
    Require(u > 0 && v > 0, "a part that is not positive", faults);
    reading.solutionRules(u, v, faults);
    const Rational x = letterValues[0].At(u, v);
    const Rational y = letterValues[1].At(u, v);
    Require(x > 0 && y > 0 && x.IsInteger() && y.IsInteger(), "a letter that is no positive integer", faults);
    const KnownValues solved{{Unknown::X, x}, {Unknown::Y, y}};
    Require(exercise.answer == solved, "the key's χ, ｙ are not the story's", faults);

    // Each printed row is one of the laws, in the letters, and not both the same one.
    std::vector<int> lawsOfRows;
    for (const Relation& row : exercise.rows) {
        const LinearForm form = Equations(row).at(0);
        const Rational cx = form.Coefficient(Unknown::X);
        const Rational cy = form.Coefficient(Unknown::Y);
        const Rational cu = cx * letterValues[0].a + cy * letterValues[1].a;
        const Rational cv = cx * letterValues[0].b + cy * letterValues[1].b;
        int which = -1;
        for (int i = 0; i < 2; ++i) {
            const Law& law = reading.laws.at(static_cast<std::size_t>(i));
            const Rational factor = law.a != 0 ? cu / law.a : cv / law.b;
            if (factor != 0 && cu == factor * law.a && cv == factor * law.b && -form.ConstantTerm() == factor * law.c) {
                which = i;
            }
        }
        Require(which >= 0, "a row that is no relation of the story", faults);
        lawsOfRows.push_back(which);
    }
    Require(lawsOfRows.size() == 2 && lawsOfRows[0] != lawsOfRows[1], "the rows are not the story's two relations",
            faults);

    // 答: what is asked, in its unit, and its value from the story.
    const std::optional<std::vector<Said>> answers = ReadAnswer(AnswerWithUnits(story));
    if (!answers) {
        faults.push_back("答 unread: " + AnswerWithUnits(story));
        return faults;
    }
    const std::size_t how = reading.question.find("何");
    bool asksLetters = answers->size() == 2;
    for (std::size_t i = 0; i < answers->size(); ++i) {
        const Said& said = (*answers)[i];
        const auto named = reading.named.find(KeyOf(said));
        if (named == reading.named.end() || named->second.unit != said.unit) {
            faults.push_back("答 of a quantity the story has not in that unit: " + said.what);
            continue;
        }
        const Rational value = named->second.value.At(u, v);
        Require(said.value == value, "答 is not the story's: " + said.what, faults);
        Require(value > 0 && (value * 10).IsInteger() &&
                    (value.IsInteger() || said.unit == Unit::Kilometres || said.unit == Unit::KilometresPerHour),
                "an answer that is not tidy: " + said.what, faults);
        if (how == std::string::npos) {
            Require(reading.question.find(said.what) != std::string::npos, "答 of what the question does not ask",
                    faults);
        } else {
            Require(reading.question.compare(how + std::string("何").size(), UnitText(said.unit).size(),
                                             UnitText(said.unit)) == 0,
                    "答 in a unit the question does not ask", faults);
        }
        asksLetters = asksLetters && i < 2 && KeyOf(said) == KeyOf((*letters)[i]);
    }
    Require(asksLetters == (level != Level::Advanced), "level 3 asks the letters, or levels 1–2 ask other", faults);

    // The table of 道のり・速さ・時間.
    std::string headings;
    for (const StoryTable::Row& row : story.table.rows) {
        headings += row.heading;
        Require(row.cells.size() + 1 == story.table.columns.size(), "a table row of the wrong width", faults);
    }
    for (const char* heading : {"道のり", "速さ", "時間"}) {
        Require(headings.find(heading) != std::string::npos, std::string("a table without ") + heading, faults);
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& faults)
{
    std::string all;
    for (const std::string& fault : faults) {
        all += fault + "\n";
    }
    return all;
}

const Kind& Speed()
{
    return *FindKind("word-speed");
}

Exercise DrawnAt(Level level, std::uint64_t seed)
{
    RandomSource source = RandomSource::WithSeed(seed);
    return Speed().draw({level}, source);
}

TEST(WordSpeedCheck, TenThousandProblemsKeepEveryRule)
{
    constexpr std::uint64_t kProblems = 10000;
    std::map<std::string, int> forms;
    for (std::uint64_t i = 0; i < kProblems; ++i) {
        const Level level = static_cast<Level>(1 + i % 3);
        const Exercise exercise = DrawnAt(level, i);
        const std::vector<std::string> faults = Check(exercise, level);
        ASSERT_TRUE(faults.empty()) << "seed " << i << " level " << static_cast<int>(level) << "\n"
                                    << StoryText(*exercise.story) << "\n"
                                    << Joined(faults);
        ++forms[std::string(exercise.story->form->name)];
    }
    EXPECT_EQ(forms.size(), 17U);
}

// At each level at least 8 stories, of at least 3 relation patterns.
TEST(WordSpeedCheck, EachLevelTellsEightStoriesOfThreePatterns)
{
    for (const Level level : {Level::Basic, Level::Standard, Level::Advanced}) {
        std::map<std::string_view, int> forms;
        std::map<int, int> patterns;
        for (std::uint64_t seed = 0; seed < 300; ++seed) {
            const Exercise exercise = DrawnAt(level, seed);
            ++forms[exercise.story->form->name];
            ++patterns[exercise.story->form->pattern];
        }
        EXPECT_GE(forms.size(), 8U) << static_cast<int>(level);
        EXPECT_GE(patterns.size(), 3U) << static_cast<int>(level);
    }
}

// A problem of `form` at `level`, the first the seeds give.
Exercise FirstOf(std::string_view form, Level level)
{
    for (std::uint64_t seed = 0;; ++seed) {
        Exercise exercise = DrawnAt(level, seed);
        if (exercise.story->form->name == form) {
            return exercise;
        }
    }
}

// The park story by hand: the way, the two speeds and minutes, its rows
// and key as the story gives them.
Exercise ParkByHand(int walk, int run, int walkMinutes, int runMinutes)
{
    Exercise exercise = FirstOf("speed/park", Level::Basic);
    Story& story = *exercise.story;
    const int way = walk * walkMinutes + run * runMinutes;
    story.numbers = {way, walk, run, walkMinutes + runMinutes};
    exercise.rows = {{{{Times(1, Unknown::X), Times(1, Unknown::Y)}, {Constant(way)}}},
                     {{{Times(Rational(1, walk), Unknown::X, NumberForm::Fraction()),
                        Times(Rational(1, run), Unknown::Y, NumberForm::Fraction())},
                       {Constant(walkMinutes + runMinutes)}}}};
    exercise.answer = {{Unknown::X, walk * walkMinutes}, {Unknown::Y, run * runMinutes}};
    story.asked = {{story.letters[0].quantity, walk * walkMinutes}, {story.letters[1].quantity, run * runMinutes}};
    return exercise;
}

struct Broken {
    const char* name;
    std::string_view form;
    Level drawnAt;
    Level checkedAt;  // the level it is checked at: what it breaks, where it differs
    std::function<void(Exercise&)> breaking;
    const char* fault;  // part of what the checker must say
};

TEST(WordSpeedCheck, ABrokenStoryIsCaught)
{
    const std::vector<Broken> cases{
        {"a number of the story changed", "speed/school", Level::Basic, Level::Basic,
         [](Exercise& e) { e.story->numbers[3] = e.story->numbers[3] + 1; }, "the key's χ, ｙ are not the story's"},
        {"a row of the key wrong", "speed/pond", Level::Basic, Level::Basic, [](Exercise& e) { e.rows[1] = e.rows[0]; },
         "the rows are not the story's two relations"},
        {"a letter in the wrong unit", "speed/park", Level::Basic, Level::Basic,
         [](Exercise& e) { e.story->letters[0].quantity.unit = Unit::Kilometres; }, "a letter the story has no"},
        {"答 in the wrong unit", "speed/jogging", Level::Basic, Level::Basic,
         [](Exercise& e) { e.story->asked[1].quantity.unit = Unit::Hours; }, "答 of a quantity the story has not"},
        {"答 of a wrong value", "speed/hill", Level::Advanced, Level::Advanced,
         [](Exercise& e) { e.story->asked[0].value = e.story->asked[0].value + 10; }, "答 is not the story's"},
        {"a change of unit that is false", "speed/station-km", Level::Standard, Level::Standard,
         [](Exercise& e) { e.story->changes[0] = "1.5km＝150m"; }, "a change of unit that is not true"},
        {"km at level 1", "speed/park-km", Level::Standard, Level::Basic, [](Exercise&) {}, "level 1 leaves m and 分"},
        {"no change at level 2", "speed/park", Level::Basic, Level::Standard, [](Exercise&) {},
         "level 2 changes no unit"},
        {"level 3 asking the letters", "speed/pass", Level::Basic, Level::Advanced, [](Exercise&) {},
         "level 3 asks the letters"},
        {"a time of no whole minutes", "speed/school", Level::Basic, Level::Basic,
         [](Exercise& e) { e.story->numbers[3] = Rational(25, 2); }, "no whole number of minutes"},
        {"a bicycle too fast", "speed/puncture", Level::Standard, Level::Standard,
         [](Exercise& e) { e.story->numbers[1] = 30; }, "a bicycle not at 時速12–20km"},
        {"a table without 速さ", "speed/towards", Level::Basic, Level::Basic,
         [](Exercise& e) { e.story->table.rows.erase(e.story->table.rows.begin()); }, "a table without 速さ"},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.name);
        Exercise exercise = FirstOf(broken.form, broken.drawnAt);
        ASSERT_TRUE(Check(exercise, broken.drawnAt).empty());
        broken.breaking(exercise);
        const std::string faults = Joined(Check(exercise, broken.checkedAt));
        EXPECT_NE(faults.find(broken.fault), std::string::npos) << faults;
    }
}

// Speeds out of what people walk and run, each in a story otherwise whole:
// its rows, key and 答 made from the very numbers.
TEST(WordSpeedCheck, ASpeedNoOneGoesAtIsCaught)
{
    ASSERT_TRUE(Check(ParkByHand(60, 150, 10, 4), Level::Basic).empty());
    const struct {
        int walk;
        int run;
        const char* fault;
    } cases[]{
        {100, 150, "a walk not at 分速50–80m"},
        {40, 150, "a walk not at 分速50–80m"},
        {60, 250, "a run not at 分速120–200m"},
        {60, 100, "a run not at 分速120–200m"},
    };
    for (const auto& speeds : cases) {
        const std::string faults = Joined(Check(ParkByHand(speeds.walk, speeds.run, 10, 4), Level::Basic));
        EXPECT_NE(faults.find(speeds.fault), std::string::npos) << speeds.walk << " " << speeds.run << "\n" << faults;
    }
}

}  // namespace
}  // namespace drill
