// The sheet code's reader on arbitrary text: it never fails but in words, a
// code it reads holds a sheet that can be made, and that sheet's own code
// reads back to the same options.
#include "require.h"
#include "sheet_options_check.h"

#include "sheet/sheet_code.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const sheet::CodeReading reading = sheet::ReadSheetCode(text);
    if (!reading.options) {
        fuzz::Require(reading.fault != sheet::CodeFault::None, "a code refused without a reason", text);
        return 0;
    }
    fuzz::RequireSheetOptions(*reading.options);
    const sheet::CodeWriting code = sheet::SheetCode(*reading.options);
    fuzz::Require(code.none == sheet::NoCode::None, "a code read into options that have none", text);
    const sheet::CodeReading again = sheet::ReadSheetCode(code.code);
    fuzz::Require(again.options == reading.options, "a code that does not read back to its options", code.code);
    return 0;
}
