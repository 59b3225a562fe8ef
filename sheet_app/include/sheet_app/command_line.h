// The command line of quorlin-sheet:
//
//   quorlin-sheet [--kinds NAME[:N],... | --method add|sub|mix] [--count N] [--level 1|2|3] [--seed S]
//                 [--no-answers | --steps] [--per-page N] [--paper a4|b5|b4] [--versions N]
//                 [--title TEXT] --output FILE
//   quorlin-sheet --code CODE [--title TEXT] --output FILE
//
// Any argument means the command line mode, where --output is required.
#pragma once

#include "sheet/option_rules.h"
#include "sheet/worksheet.h"
#include "sheet_render/saving.h"

#include <QString>
#include <QStringList>

namespace sheet_app {

struct Request {
    enum class Kind { Sheet, Help, Version, Error };
    Kind kind = Kind::Error;
    sheet::Options options;  // Kind::Sheet
    bool remade = false;     // by a seed or code given; false: options.seed is fresh
    QString output;          // Kind::Sheet: a path, or "-" for standard output
    sheet::Format format = sheet::Format::Text;
    QString text;  // Kind::Help: the help; Kind::Error: the one-line reason
    // Kind::Error for options no sheet can have: the fault and the option
    // it is about, as the sheet's model found them.
    sheet::OptionFault fault = sheet::OptionFault::None;
    sheet::Option faultOption = sheet::Option::Kinds;
};

// What `arguments` (the program's name first) ask for. Checks everything
// that can be checked without writing, so a bad command fails before any
// work is done.
Request ParseCommandLine(const QStringList& arguments);

}  // namespace sheet_app
