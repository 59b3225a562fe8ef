// The command line's parser on arbitrary arguments (the input's bytes apart
// by NUL): whatever it is given, it answers with a sheet whose options keep
// every limit, help, the version, or one line that says what is wrong.
#include "require.h"
#include "sheet_options_check.h"

#include "sheet_app/command_line.h"

#include <QStringList>

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    QStringList arguments{QStringLiteral("quorlin-sheet")};
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        arguments << QString::fromUtf8(input.substr(start, end - start));
        start = end + 1;
    }
    const sheet_app::Request request = sheet_app::ParseCommandLine(arguments);
    switch (request.kind) {
    case sheet_app::Request::Kind::Error:
        fuzz::Require(!request.text.isEmpty(), "an error without a reason", input);
        break;
    case sheet_app::Request::Kind::Sheet:
        fuzz::RequireSheetOptions(request.options);
        fuzz::Require(!request.output.isEmpty(), "a sheet with nowhere to go", input);
        break;
    case sheet_app::Request::Kind::Help:
    case sheet_app::Request::Kind::Version: break;
    }
    return 0;
}
