// Writes what the end-to-end tests need to drive the window, read from the
// window's own layout table, as JSON: its title, its client size and every
// control's name, text and rectangle in logical pixels.
#include "ui/form1_layout.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

using namespace ui::layout;

// The table's texts hold no control characters; quotes and backslashes are
// escaped all the same so that any later text stays valid JSON.
std::string Quoted(const char* text)
{
    std::string quoted = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') {
            quoted += '\\';
        }
        quoted += *c;
    }
    return quoted + '"';
}

void WriteFacts(std::ostream& out)
{
    out << "{\n  \"title\": " << Quoted(kTitle) << ",\n  \"client_size\": [" << TwipsToPixels(kClientWidth) << ", "
        << TwipsToPixels(kClientHeight) << "],\n  \"controls\": [\n";
    bool first = true;
    for (const Control& control : kControls) {
        out << (first ? "" : ",\n") << "    {\"name\": " << Quoted(control.name)
            << ", \"text\": " << Quoted(control.text) << ", \"rect\": [" << TwipsToPixels(control.left) << ", "
            << TwipsToPixels(control.top) << ", " << TwipsToPixels(control.width) << ", "
            << TwipsToPixels(control.height) << "]}";
        first = false;
    }
    out << "\n  ]\n}\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: window_facts OUTPUT.json\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    WriteFacts(out);
    out.close();
    if (!out) {
        std::cerr << "window_facts: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
