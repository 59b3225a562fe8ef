// The engine's answers to the sheet page's form and the drill page, natively:
// a sheet is its document, member for member, with each sheet's code and the
// text form; what the form may send that no sheet can have is refused in
// words, with the field at fault, and never wrapped, truncated or thrown.
#include "document_json.h"
#include "drill_json.h"
#include "json_text.h"
#include "sheet_json.h"

#include "sheet/document.h"
#include "sheet/sheet_code.h"
#include "sheet/text_form.h"
#include "sheet/worksheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using web::Json;

// How many sheets a class set answer prints: the sheets its pages belong
// to, each with its code; 0 for a refusal, -1 where the two disagree.
int SheetCount(const std::string& answer)
{
    const Json json = Json::parse(answer);
    if (!json.contains("pages")) {
        return 0;
    }
    std::set<std::size_t> printed;
    for (const Json& page : json.at("pages")) {
        printed.insert(page.at("sheet").get<std::size_t>());
    }
    return printed.size() == json.at("sheets").size() ? static_cast<int>(printed.size()) : -1;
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

// Each number of the form, as typed: what it refuses, in the words said
// beside the field, and what it takes, fullwidth digits included (an IME
// left on types them).
TEST(SheetJson, ReadsNumbersAsTypedAndRefusesAnyThatIsNotWholeAndInRange)
{
    struct Field {
        const char* name;
        std::string web::SheetRequest::*member;
        std::string error;
        std::vector<std::string> refused;
        std::vector<std::pair<std::string, int>> taken;  // with the sheets made
    };
    const std::vector<std::string> neverWhole{"4294967297", "2.7", "0.5", "-1", "1e2",    "1e0", "NaN",
                                              "Infinity",   "0x2", "+2",  " 2", "２．０", "２ー"};
    const Field fields[] = {
        {"level",
         &web::SheetRequest::level,
         "レベルは1、2、3のどれかです",
         {"0", "4", "02", "1.5"},
         {{"1", 1}, {"3", 1}, {"２", 1}}},
        {"perPage",
         &web::SheetRequest::perPage,
         "1ページの問題数は2から10までの整数です",
         {"1", "11", "9.99"},
         {{"", 1}, {"2", 1}, {"１０", 1}}},
        {"versions",
         &web::SheetRequest::versions,
         "枚数は1から50までの整数です",
         {"", "0", "51", "1.0000001"},
         {{"1", 1}, {"3", 3}, {"０３", 3}, {"50", 50}}},
    };
    for (const Field& field : fields) {
        std::vector<std::string> refused = neverWhole;
        refused.insert(refused.end(), field.refused.begin(), field.refused.end());
        for (const std::string& typed : refused) {
            web::SheetRequest request = Request("add:2");
            request.*field.member = typed;
            EXPECT_EQ(Brief(web::SheetJson(request)),
                      R"({"error":")" + field.error + R"(","field":")" + field.name + R"("})")
                << field.name << " '" << typed << "'";
        }
        for (const auto& [typed, sheets] : field.taken) {
            web::SheetRequest request = Request("add:2");
            request.*field.member = typed;
            const std::string answer = web::SheetJson(request);
            EXPECT_EQ(SheetCount(answer), sheets) << field.name << " '" << typed << "': " << Brief(answer);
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

// Requests whose documents hold every member: headings, stacked fractions,
// values stated, worked and one-line entries, a class set on B5 with its
// version labels and its answer table, a seed beyond codes with no key and
// no score box, answer boxes on B4 landscape, and the key in red with
// fractions among its values.
std::vector<web::SheetRequest> DocumentRequests()
{
    web::SheetRequest worked = Request("add:3,fractions:4,find-coefficients:2");
    worked.level = "3";
    worked.steps = true;
    web::SheetRequest set = Request("mix:6");
    set.versions = "3";
    set.perPage = "4";
    set.paper = "b5";
    web::SheetRequest noKey = Request("decimals:5,three-sides:2");
    noKey.seed = std::string("4294967296");
    noKey.answers = false;
    noKey.score = false;
    noKey.paper = "b4";
    web::SheetRequest boxes = Request("add:3,three-sides:2");
    boxes.answerBoxes = true;
    boxes.paper = "b4-landscape";
    web::SheetRequest red = Request("fractions:4,sub:3");
    red.key = "red";
    red.versions = "2";
    return {worked, set, noKey, boxes, red};
}

std::vector<sheet::Worksheet> SheetsOf(const web::SheetRequest& request)
{
    return sheet::MakeClassSet(web::ReadRequest(request).options);
}

// Each member under its name; a number read back as the very double the
// model holds, so the shares of room a page adds up come out whole.
void ExpectMembers(const Json& json, const std::vector<std::pair<const char*, Json>>& members)
{
    for (const auto& [name, value] : members) {
        ASSERT_TRUE(json.contains(name)) << name;
        EXPECT_EQ(json.at(name), value) << name;
    }
}

// A formula's text, and its tree as the tree's own tests have it.
void ExpectFormula(const Json& json, const sheet::Formula& formula)
{
    ExpectMembers(json, {{"text", formula.text}, {"tree", formula.tree}});
}

void ExpectFormulas(const Json& json, const std::vector<sheet::Formula>& formulas)
{
    ASSERT_EQ(json.size(), formulas.size());
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        ExpectFormula(json.at(i), formulas[i]);
    }
}

void ExpectProblem(const Json& json, const sheet::ProblemCell& cell)
{
    ExpectMembers(json, {
                            {"number", cell.number},
                            {"label", cell.label},
                            {"heading", cell.heading},
                            {"headingLines", cell.headingLines},
                            {"marks", cell.marks},
                            {"lineRows", cell.lineRows},
                            {"headingRows", cell.headingRows},
                            {"workingRows", cell.workingRows},
                            {"roomRows", cell.roomRows},
                            {"answerNames", cell.answerNames},
                            {"answerRows", cell.answerRows},
                        });
    ExpectFormulas(json.at("rows"), cell.rows);
    ExpectFormulas(json.at("redAnswers"), cell.redAnswers);
    if (cell.given) {
        ExpectFormula(json.at("given"), *cell.given);
    } else {
        EXPECT_TRUE(json.at("given").is_null()) << json.at("given");
    }
}

void ExpectEntry(const Json& json, const sheet::KeyCell& cell)
{
    ExpectMembers(json,
                  {{"label", cell.label}, {"lines", cell.lines}, {"lineRows", cell.lineRows}, {"rows", cell.rows}});
    ExpectFormulas(json.at("working"), cell.working);
    ExpectFormulas(json.at("answers"), cell.answers);
}

void ExpectTable(const Json& json, const sheet::AnswerTablePart& table)
{
    ExpectMembers(json, {
                            {"problemLabels", table.problemLabels},
                            {"answerNames", table.answerNames},
                            {"columnEms", table.columnEms},
                            {"versionLabels", table.versionLabels},
                            {"rowRows", table.rowRows},
                        });
    ASSERT_EQ(json.at("cells").size(), table.cells.size());
    for (std::size_t v = 0; v < table.cells.size(); ++v) {
        ExpectFormulas(json.at("cells").at(v), table.cells[v]);
    }
}

const char* KindName(sheet::Page::Kind kind)
{
    switch (kind) {
    case sheet::Page::Kind::Problems: return "problems";
    case sheet::Page::Kind::Answers: return "answers";
    case sheet::Page::Kind::RedKey: return "redKey";
    case sheet::Page::Kind::AnswerTable: return "answerTable";
    }
    return "";
}

void ExpectPage(const Json& json, const sheet::DocumentPage& page)
{
    ExpectMembers(json, {
                            {"sheet", page.sheet},
                            {"kind", KindName(page.kind)},
                            {"number", page.number},
                            {"of", page.of},
                            {"opensSheet", page.opensSheet},
                            {"title", page.title},
                            {"versionLabel", page.versionLabel},
                            {"keyHeading", page.keyHeading},
                            {"dateField", page.dateField},
                            {"nameFields", page.nameFields},
                            {"scoreField", page.scoreField},
                            {"remakeNote", page.remakeNote},
                            {"levelNote", page.levelNote},
                            {"footer", page.footer},
                            {"pageNumber", page.pageNumber},
                        });
    ExpectTable(json.at("table"), page.table);
    ASSERT_EQ(json.at("columns").size(), page.columns.size());
    for (std::size_t c = 0; c < page.columns.size(); ++c) {
        const Json& problems = json.at("columns").at(c).at("problems");
        const Json& entries = json.at("columns").at(c).at("entries");
        ASSERT_EQ(problems.size(), page.columns[c].problems.size());
        ASSERT_EQ(entries.size(), page.columns[c].entries.size());
        for (std::size_t i = 0; i < problems.size(); ++i) {
            ExpectProblem(problems.at(i), page.columns[c].problems[i]);
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ExpectEntry(entries.at(i), page.columns[c].entries[i]);
        }
    }
}

TEST(SheetJson, WritesTheDocumentMemberForMember)
{
    std::set<std::string> kinds;
    for (const web::SheetRequest& request : DocumentRequests()) {
        const sheet::Document document = sheet::MakeDocument(SheetsOf(request));
        const Json json = Json::parse(web::SheetJson(request));
        SCOPED_TRACE(request.kinds);
        ExpectMembers(json, {
                                {"title", document.title},
                                {"levelNote", document.levelNote},
                                {"keyNote", document.keyNote},
                                {"size", {{"width", document.size.width}, {"height", document.size.height}}},
                                {"pagesAcross", sheet::PagesAcross(document.paper)},
                                {"sides", sheet::PaperSides(document)},
                            });
        for (const sheet::DocumentPage& page : document.pages) {
            kinds.insert(KindName(page.kind));
        }
        ASSERT_EQ(json.at("pages").size(), document.pages.size());
        for (std::size_t i = 0; i < document.pages.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            ExpectPage(json.at("pages").at(i), document.pages[i]);
        }
    }
    // Every kind of page is among the requests' documents.
    EXPECT_EQ(kinds, (std::set<std::string>{"problems", "answers", "redKey", "answerTable"}));
}

TEST(SheetJson, NamesThePaperAsTheFormDoes)
{
    const std::pair<const char*, const char*> papers[] = {
        {"a4", "A4"}, {"b5", "B5"}, {"b4", "B4"}, {"b4-landscape", "B4-landscape"}};
    for (const auto& [typed, named] : papers) {
        web::SheetRequest request = Request("add:2");
        request.paper = typed;
        EXPECT_EQ(Json::parse(web::SheetJson(request)).at("paper"), named) << typed;
    }
}

// The key's form and the paper as the form's choices name them, a name it
// does not offer refused, and the key in red refused without the answers it
// writes: each beside its field.
TEST(SheetJson, RefusesAKeyOrPaperTheFormDoesNotOfferAndTheKeyInRedWithoutAnswers)
{
    struct Case {
        std::function<void(web::SheetRequest&)> change;
        std::string answer;
    };
    const Case cases[] = {
        {[](web::SheetRequest& r) { r.key = std::string("blue"); },
         R"({"error":"解答の形は、別ページか朱書きです","field":"key"})"},
        {[](web::SheetRequest& r) { r.paper = std::string("b4-portrait"); },
         R"({"error":"用紙は A4、B5、B4、B4横 から選んでください","field":"paper"})"},
        {[](web::SheetRequest& r) {
             r.key = std::string("red");
             r.answers = false;
         },
         R"({"error":"朱書きは解答を書くので、解答をつけてください","field":"key"})"},
    };
    for (const Case& c : cases) {
        web::SheetRequest request = Request("add:2");
        c.change(request);
        EXPECT_EQ(Brief(web::SheetJson(request)), c.answer);
    }
}

// Beside the document: the seed the form fills in, the text form of the
// same document, and each sheet's code, or why it has none in words.
TEST(SheetJson, GivesTheSeedTheTextAndEachSheetsCodeOrWhyItHasNone)
{
    std::set<sheet::NoCode> seen;
    for (const web::SheetRequest& request : DocumentRequests()) {
        const std::vector<sheet::Worksheet> sheets = SheetsOf(request);
        const Json json = Json::parse(web::SheetJson(request));
        SCOPED_TRACE(request.kinds);
        EXPECT_EQ(json.at("seed"), request.seed);
        EXPECT_EQ(json.at("text"), sheet::WriteText(sheets));
        ASSERT_EQ(json.at("sheets").size(), sheets.size());
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            const sheet::CodeWriting code = sheet::SheetCode(sheets[s].options);
            seen.insert(code.none);
            const Json& written = json.at("sheets").at(s);
            EXPECT_EQ(written.at("noCode"), sheet::NoCodeWords(code.none));
            if (code.none == sheet::NoCode::None) {
                EXPECT_EQ(written.at("code"), code.code);
            } else {
                EXPECT_TRUE(written.at("code").is_null()) << written;
            }
        }
    }
    // Sheets with a code and sheets without one are among the requests.
    EXPECT_EQ(seen, (std::set{sheet::NoCode::None, sheet::NoCode::SeedBeforeCodes}));
}

// What a refusal repeats of what was typed may not be UTF-8; it is still
// JSON, and nothing is thrown.
TEST(Refusals, RepeatWhatWasTypedAsJsonEvenWhereItIsNotUtf8)
{
    web::DrillSession session;
    const std::pair<const char*, std::function<std::string()>> calls[] = {
        {"seed", [&session] { return session.Seed("7\xff"); }},
        {"method", [&session] { return session.Next("add\xc3"); }},
        {"kinds", [] { return web::SheetJson(Request("\xff:1")); }},
    };
    for (const auto& [what, call] : calls) {
        std::string answer;
        ASSERT_NO_THROW(answer = call()) << what;
        const Json json = Json::parse(answer, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << what;
        EXPECT_NE(json.at("error").get<std::string>().find("\xEF\xBF\xBD"), std::string::npos) << what << answer;
    }
}

}  // namespace
