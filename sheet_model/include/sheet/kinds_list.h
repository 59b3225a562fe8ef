// A sheet's sections written as a list of kinds, as the command line's
// --kinds, the browser's form and the window's remembered settings hold
// them:
//
//   add:5,brackets:5,fractions
//
// Each item is a kind's name and, after a colon, its count; a name alone
// takes a count given beside the list. Each kind once, kMinCount ...
// kMaxCount problems in all.
#pragma once

#include "sheet/worksheet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

enum class KindsFault {
    None,
    EmptyItem,    // "add,,sub", or nothing at all
    UnknownKind,  // a name no kind has
    Repeated,     // a kind listed twice
    BadCount,     // a count that is not a whole number within kMinCount ... kMaxCount
    TooMany,      // more than kMaxCount problems in all
};

struct KindsReading {
    std::vector<Section> sections;  // in the order listed; empty on a fault
    KindsFault fault = KindsFault::None;
    std::string item;        // the item at fault, as written (its name alone for UnknownKind and Repeated)
    std::int64_t total = 0;  // TooMany: how many problems the list asks for
};

// Reads `text`; a name without a count takes `count`.
KindsReading ReadKinds(std::string_view text, int count);

// The list that ReadKinds reads back as `sections`.
std::string WriteKinds(const std::vector<Section>& sections);

}  // namespace sheet
