/*
 * Checks the JSON writer two ways: Quoted escapes a single string, and JsonWriter builds a
 * document from Begin/End, Key and value calls made in order, placing the commas between members
 * and elements itself. Calls whose result JSON cannot hold throw rather than write.
 */
#include "json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

TEST(JsonWriter, EscapesWhatJsonRequiresAndPassesUtf8Through)
{
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"", R"("")"},
        {" 2χ＋3ｙ＝－5", R"(" 2χ＋3ｙ＝－5")"},
        {"say \"a\\b\"", R"("say \"a\\b\"")"},
        {"line\nnext\n", R"("line\nnext\n")"},
        {std::string("tab\t\x01", 5), R"("tab\u0009\u0001")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(web::Quoted(c.text), c.quoted) << c.text;
    }
}

TEST(JsonWriter, SeparatesMembersAndNestedValues)
{
    web::JsonWriter json;
    json.BeginObject();
    json.Key("seed");
    json.String("7");
    json.Key("rows");
    json.BeginArray();
    json.Number(std::int64_t{1});
    json.Number(0.5);
    json.BeginObject();
    json.EndObject();
    json.EndArray();
    json.Key("answers");
    json.Bool(true);
    json.Key("code");
    json.Null();
    json.EndObject();
    EXPECT_EQ(json.Text(), R"({"seed":"7","rows":[1,0.5,{}],"answers":true,"code":null})");
}

TEST(JsonWriter, RefusesWhatJsonCannotHold)
{
    web::JsonWriter json;
    // An End with nothing open throws std::logic_error, and a non-finite number throws
    // std::invalid_argument.
    EXPECT_THROW(json.EndArray(), std::logic_error);
    json.BeginArray();
    EXPECT_THROW(json.Number(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

}  // namespace
