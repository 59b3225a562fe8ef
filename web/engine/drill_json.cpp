#include "drill_json.h"

#include "json_writer.h"

namespace web {

std::optional<drill::Method> MethodNamed(std::string_view name)
{
    if (name == "add") {
        return drill::Method::AddSubtract;
    }
    if (name == "sub") {
        return drill::Method::Substitution;
    }
    return std::nullopt;
}

std::string ProblemJson(drill::Method method, drill::RandomSource& source)
{
    const drill::ProblemTexts texts = drill::FormatProblem(drill::DrawProblem(method, source));
    JsonWriter json;
    json.BeginObject();
    json.Key("equation1");
    json.String(texts.Equation1);
    json.Key("equation2");
    json.String(texts.Equation2);
    json.Key("answerX");
    json.String(texts.AnswerX);
    json.Key("answerY");
    json.String(texts.AnswerY);
    json.EndObject();
    return json.Text();
}

}  // namespace web
