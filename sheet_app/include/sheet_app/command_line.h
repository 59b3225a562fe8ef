// The command line of quorlin-sheet:
//
//   quorlin-sheet [--kinds NAME[:N],... | --method add|sub|mix] [--count N] [--level 1|2|3] [--seed S]
//                 [--no-answers | --steps] [--per-page N] [--paper a4|b5|b4] [--versions N]
//                 [--title TEXT] --output FILE
//   quorlin-sheet --code CODE [--title TEXT] --output FILE
//
// Any argument means the command line mode, where --output is required.
#pragma once

#include "sheet/saving.h"
#include "sheet/worksheet.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sheet_app {

struct Request {
    enum class Kind { Sheet, Help, Version, Error };
    Kind kind = Kind::Error;
    sheet::Options options;  // Kind::Sheet
    bool remade = false;     // by a seed or code given; false: options.seed is fresh
    QString output;          // Kind::Sheet: a path, or "-" for standard output
    sheet::Format format = sheet::Format::Text;
    QString text;  // Kind::Help: the help; Kind::Error: the one-line reason
};

// The sections a list gives, as --kinds takes it: "add:5,brackets:5,fractions",
// each kind once, 1 ... 40 problems in all; a kind without a count takes
// `count`. On a fault, no sections and the one line that names the item.
struct ParsedKinds {
    std::vector<sheet::Section> sections;
    QString error;
};
ParsedKinds ParseKinds(const QString& text, int count);

// What `arguments` (the program's name first) ask for. Checks everything
// that can be checked without writing, so a bad command fails before any
// work is done.
Request ParseCommandLine(const QStringList& arguments);

}  // namespace sheet_app
