// How the engine's answers are written: UTF-8 as it is, so the pages and
// their tests read the Japanese as the model wrote it; bytes that are not
// UTF-8 replaced rather than thrown; a refusal's shape.
#include "json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonText, WritesUtf8AsItIsAndReplacesWhatIsNotUtf8)
{
    struct Case {
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"", R"("")"},
        {" 2χ＋3ｙ＝－5", R"(" 2χ＋3ｙ＝－5")"},
        {"say \"a\\b\"", R"("say \"a\\b\"")"},
        {"line\nnext\n", R"("line\nnext\n")"},
        {std::string("tab\t\x01", 5), R"("tab\t\u0001")"},
        // A lone byte of a longer character, and a character cut short.
        {"\xff:1", "\"\xEF\xBF\xBD:1\""},
        {"ｙ\xEF\xBC", "\"ｙ\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        std::string written;
        EXPECT_NO_THROW(written = web::JsonText(web::Json(c.text))) << c.text;
        EXPECT_EQ(written, c.written) << c.text;
    }
}

TEST(JsonText, RefusesWithTheErrorAndTheFieldAtFault)
{
    EXPECT_EQ(web::ErrorJson("枚数は1から50までの整数です", "versions"),
              R"({"error":"枚数は1から50までの整数です","field":"versions"})");
    EXPECT_EQ(web::ErrorJson("この問題は作れません（\"x\"）"), R"({"error":"この問題は作れません（\"x\"）"})");
}

}  // namespace
