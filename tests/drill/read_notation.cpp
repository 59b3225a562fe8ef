// read_notation: the tests' one reader of the linear notation (linear_reader.h)
// for the Python tests, so that they need no reader of their own.
//
// Usage: read_notation [ANSWER ...] < lines
// Each ANSWER ("χ＝2", "ｙ＝－1") gives a known value, with which a problem's
// equation such as " aχ＋bｙ＝7" is read in a and b. Each line of standard
// input (UTF-8, lines apart by "\n") is read as a problem's equation if it
// starts with a space, else as a line of a worked solution (which an answer
// also is), and answered by one line of JSON:
//   {"kind":"equation","equations":[FORM,...],"sides":[FORM,...]}
//   {"kind":"line","label":LABEL,"equations":[FORM,...],"names":0}
//     with "answer":{"unknown":"x","value":"3/2"} added for an answer, and
//     "names" the row a closing "……③" names (0 for none)
//   {"kind":"refused"}  for a line outside the notation
// FORM is {"x":…,"y":…,"z":…,"a":…,"b":…,"constant":…}, each an exact rational
// as a string ("3", "-5", "3/2"); an equation says its form is 0 (A＝B is
// A − B, A＝B＝C also B − C). LABEL is null or one of
//   {"type":"multiply","row":1,"multiplier":3}                  ①×3
//   {"type":"combine","first":1,"multiplier1":2,"add":false,"second":2,"multiplier2":3}  ①×2－②×3
//   {"type":"divide","row":4,"divisor":2}                       ④÷2
//   {"type":"substitute","from":2,"into":1}                     ②を①に代入
//   {"type":"put_into","row":1,"values":{"x":"2","y":"1"}}      χ＝2，ｙ＝1を①に代入
//   {"type":"tidy","row":1}                                     ①を整理
//   {"type":"move","row":1}                                     ①を移項
// Exits with 2, reading nothing, for an argument that is not an answer.
#include "linear_form_json.h"
#include "linear_reader.h"

#include <iostream>
#include <string>
#include <variant>
#include <vector>

namespace {

using drill_test::FormJson;

const char* UnknownKey(drill::Unknown unknown)
{
    switch (unknown) {
    case drill::Unknown::X: return "x";
    case drill::Unknown::Y: return "y";
    case drill::Unknown::Z: return "z";
    case drill::Unknown::A: return "a";
    case drill::Unknown::B: return "b";
    }
    return "?";
}

std::string Number(int value)
{
    return std::to_string(value);
}

std::string LabelJson(const drill_test::Label& label)
{
    if (const auto* multiply = std::get_if<drill_test::MultiplyLabel>(&label)) {
        return R"({"type":"multiply","row":)" + Number(multiply->row) + R"(,"multiplier":)" +
               Number(multiply->multiplier) + "}";
    }
    if (const auto* combine = std::get_if<drill_test::CombineLabel>(&label)) {
        return R"({"type":"combine","first":)" + Number(combine->first) + R"(,"multiplier1":)" +
               Number(combine->multiplier1) + R"(,"add":)" + (combine->add ? "true" : "false") + R"(,"second":)" +
               Number(combine->second) + R"(,"multiplier2":)" + Number(combine->multiplier2) + "}";
    }
    if (const auto* divide = std::get_if<drill_test::DivideLabel>(&label)) {
        return R"({"type":"divide","row":)" + Number(divide->row) + R"(,"divisor":)" + Number(divide->divisor) + "}";
    }
    if (const auto* substitute = std::get_if<drill_test::SubstituteLabel>(&label)) {
        return R"({"type":"substitute","from":)" + Number(substitute->from) + R"(,"into":)" + Number(substitute->into) +
               "}";
    }
    if (const auto* tidy = std::get_if<drill_test::TidyLabel>(&label)) {
        return R"({"type":"tidy","row":)" + Number(tidy->row) + "}";
    }
    if (const auto* move = std::get_if<drill_test::MoveLabel>(&label)) {
        return R"({"type":"move","row":)" + Number(move->row) + "}";
    }
    if (const auto* putInto = std::get_if<drill_test::PutIntoLabel>(&label)) {
        std::string values;
        for (const drill_test::AnswerReading& value : putInto->values) {
            values.append(values.empty() ? "\"" : ",\"")
                .append(UnknownKey(value.unknown))
                .append("\":\"")
                .append(drill_test::RationalText(value.value))
                .append("\"");
        }
        return R"({"type":"put_into","row":)" + Number(putInto->row) + R"(,"values":{)" + values + "}}";
    }
    return "null";
}

std::string EquationsJson(const std::vector<drill::LinearForm>& equations)
{
    std::string json = "[";
    for (const drill::LinearForm& form : equations) {
        // Appended to the named string: GCC 12 at -O3 warns falsely
        // (-Wrestrict) about `"," + std::string`.
        json.append(json.size() > 1 ? "," : "").append(FormJson(form));
    }
    return json + "]";
}

std::string LineJson(const std::string& line, const drill::KnownValues& known)
{
    if (line.starts_with(' ')) {
        const auto equation = drill_test::ReadProblemEquation(line, known);
        if (!equation) {
            return R"({"kind":"refused"})";
        }
        std::vector<drill::LinearForm> sides;
        for (const drill_test::SideReading& side : equation->sides) {
            sides.push_back(side.sum);
        }
        return R"({"kind":"equation","equations":)" + EquationsJson(equation->equations) + R"(,"sides":)" +
               EquationsJson(sides) + "}";
    }
    const auto worked = drill_test::ReadWorkedLine(line);
    if (!worked) {
        return R"({"kind":"refused"})";
    }
    std::string json = R"({"kind":"line","label":)" + LabelJson(worked->label) + R"(,"equations":)" +
                       EquationsJson(worked->relation.equations) + R"(,"names":)" + Number(worked->names);
    if (const auto answer = drill_test::ReadAnswer(line)) {
        json += R"(,"answer":{"unknown":")" + std::string(UnknownKey(answer->unknown)) + R"(","value":")" +
                drill_test::RationalText(answer->value) + "\"}";
    }
    return json + "}";
}

}  // namespace

int main(int argc, char** argv)
{
    drill::KnownValues known;
    for (int i = 1; i < argc; ++i) {
        const auto answer = drill_test::ReadAnswer(argv[i]);
        if (!answer) {
            std::cerr << "read_notation: not an answer: " << argv[i] << "\n";
            return 2;
        }
        known[answer->unknown] = answer->value;
    }
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << LineJson(line, known) << "\n";
    }
    return 0;
}
