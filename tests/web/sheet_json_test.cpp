// The engine's answers to the sheet page's form and the drill page, natively:
// what the form may send that no sheet can have is refused in words, with
// the field at fault, and never wrapped, truncated or thrown.
#include "drill_json.h"
#include "sheet_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
const double kTwoTo32 = std::ldexp(1.0, 32);

// How many sheets a class set answer holds: each has its key's heading.
int SheetCount(const std::string& json)
{
    int count = 0;
    for (std::size_t at = json.find("\"keyHeading\""); at != std::string::npos;
         at = json.find("\"keyHeading\"", at + 1)) {
        ++count;
    }
    return count;
}

// An answer as a failure message shows it: a whole sheet is too long to read.
std::string Brief(const std::string& answer)
{
    return answer.size() <= 300 ? answer : answer.substr(0, 200) + "…";
}

web::SheetRequest Request(std::string kinds)
{
    web::SheetRequest request;
    request.kinds = std::move(kinds);
    // Assigned from a std::string: GCC 12 at -O3 warns falsely (-Wrestrict)
    // on assigning a literal here, which stops the package build.
    request.seed = std::string("7");
    return request;
}

TEST(SheetJson, RefusesKindsListsBeyondTheirLimitsAndTakesThoseWithin)
{
    struct Case {
        const char* kinds;
        std::string answer;  // empty: a sheet
    };
    const Case cases[] = {
        // The counts summed in an int wrapped to 2 and the engine hung.
        {"add:2147483647,sub:2147483647,mix:4",
         R"({"error":"問題の数は1から40までの整数です（add:2147483647）","field":"count:add"})"},
        {"add:4294967297", R"({"error":"問題の数は1から40までの整数です（add:4294967297）","field":"count:add"})"},
        {"add:-1", R"({"error":"問題の数は1から40までの整数です（add:-1）","field":"count:add"})"},
        {"add:5,sub:-5", R"({"error":"問題の数は1から40までの整数です（sub:-5）","field":"count:sub"})"},
        {"add:0", R"({"error":"問題の数は1から40までの整数です（add:0）","field":"count:add"})"},
        {"add:41", R"({"error":"問題の数は1から40までの整数です（add:41）","field":"count:add"})"},
        {"add:2.7", R"({"error":"問題の数は1から40までの整数です（add:2.7）","field":"count:add"})"},
        {"add:1e2", R"({"error":"問題の数は1から40までの整数です（add:1e2）","field":"count:add"})"},
        {"add:5,sub:5,add:5", R"({"error":"同じ種類が二度あります（add）","field":"kinds"})"},
        {"add:20,sub:21", R"({"error":"問題の数は合わせて1から40までです","field":"kinds"})"},
        {"add:40,sub:40,mix:40", R"({"error":"問題の数は合わせて1から40までです","field":"kinds"})"},
        {"add:5,,sub:5", R"({"error":"問題の種類と数が読めません（）","field":"kinds"})"},
        {"div:5", R"({"error":"問題の種類と数が読めません（div）","field":"kinds"})"},
        {"", R"({"error":"問題の種類を一つ以上選んでください","field":"kinds"})"},
        {"add:40", ""},
        {"add:20,sub:20", ""},
        {"add:1", ""},
    };
    for (const Case& c : cases) {
        const std::string answer = web::SheetJson(Request(c.kinds));
        if (c.answer.empty()) {
            EXPECT_EQ(SheetCount(answer), 1) << c.kinds << ": " << Brief(answer);
        } else {
            EXPECT_EQ(Brief(answer), c.answer) << c.kinds;
        }
    }
}

// Each number of the form: what it refuses, in the words said beside the
// field, and the edges it takes.
TEST(SheetJson, RefusesNumbersThatAreNotWholeOrOutOfRangeInsteadOfWrappingThem)
{
    struct Field {
        const char* name;
        double web::SheetRequest::*member;
        std::string error;
        std::vector<double> refused;
        std::vector<double> taken;
    };
    const std::vector<double> neverWhole{kTwoTo32 + 1, kTwoTo32 + 5, kTwoTo32 + 2, 2.7, 0.5,  -1,
                                         kNaN,         kInfinity,    -kInfinity,   1e2, 1e300};
    const Field fields[] = {
        {"level", &web::SheetRequest::level, "レベルは1、2、3のどれかです", {0, 4, 1.5}, {1, 2, 3}},
        {"perPage", &web::SheetRequest::perPage, "1ページの問題数は2から10までの整数です", {1, 11, 9.99}, {0, 2, 10}},
        {"versions", &web::SheetRequest::versions, "枚数は1から50までの整数です", {0, 51, 1.0000001}, {1, 3, 50}},
    };
    for (const Field& field : fields) {
        std::vector<double> refused = neverWhole;
        refused.insert(refused.end(), field.refused.begin(), field.refused.end());
        for (const double number : refused) {
            web::SheetRequest request = Request("add:2");
            request.*field.member = number;
            EXPECT_EQ(Brief(web::SheetJson(request)),
                      R"({"error":")" + field.error + R"(","field":")" + field.name + R"("})")
                << field.name << " " << number;
        }
        for (const double number : field.taken) {
            web::SheetRequest request = Request("add:2");
            request.*field.member = number;
            const std::string answer = web::SheetJson(request);
            const int sheets = field.member == &web::SheetRequest::versions ? static_cast<int>(number) : 1;
            EXPECT_EQ(SheetCount(answer), sheets) << field.name << " " << number << ": " << Brief(answer);
        }
    }
}

TEST(DrillSession, RefusesBadSeedsAndMethodsInWordsAndDrawsAsSeeded)
{
    web::DrillSession session;
    for (const char* seed : {"", "x", "-1", " 7", "7 ", "2.5", "18446744073709551616"}) {
        EXPECT_EQ(session.Seed(seed), R"({"error":"シードは0以上の整数です（)" + std::string(seed) + R"(）"})") << seed;
    }
    for (const char* method : {"", "mix", "ADD", "add "}) {
        EXPECT_EQ(session.Next(method),
                  R"({"error":"解き方は add（加減法）か sub（代入法）です（)" + std::string(method) + R"(）"})")
            << method;
    }
    web::DrillSession other;
    for (const char* seed : {"0", "18446744073709551615"}) {
        EXPECT_EQ(session.Seed(seed), "{}");
        EXPECT_EQ(other.Seed(seed), "{}");
        for (const char* method : {"add", "sub"}) {
            const std::string problem = session.Next(method);
            EXPECT_EQ(problem.rfind(R"({"equation1":)", 0), 0U) << problem;
            EXPECT_EQ(other.Next(method), problem);
        }
    }
}

}  // namespace
