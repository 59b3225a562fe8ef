// The limits every sheet's options keep, whichever way they came in: what a
// harness requires of options that a reader accepted.
#pragma once

#include "require.h"

#include "sheet/title_rule.h"
#include "sheet/worksheet.h"

#include <algorithm>

namespace fuzz {

inline void RequireSheetOptions(const sheet::Options& options)
{
    Require(!options.sections.empty(), "a sheet with no section");
    for (auto section = options.sections.begin(); section != options.sections.end(); ++section) {
        Require(section->kind != nullptr && section->count >= sheet::kMinCount && section->count <= sheet::kMaxCount,
                "a section's count out of range");
        // Each section is compared only with the sections before it, so a kind that appears in two
        // sections fails once, at its second appearance.
        Require(std::none_of(options.sections.begin(), section,
                             [&](const sheet::Section& s) { return s.kind == section->kind; }),
                "a kind in two sections");
    }
    // The total is held to the same bounds as each section's count: sections that each pass can
    // still fail together once their counts add up past kMaxCount.
    const std::int64_t total = sheet::ProblemCount(options);
    Require(total >= sheet::kMinCount && total <= sheet::kMaxCount, "a total out of range");
    // A perPage of 0 passes without being checked against the page bounds.
    Require(options.perPage == 0 || (options.perPage >= sheet::kMinPerPage && options.perPage <= sheet::kMaxPerPage),
            "problems a page out of range");
    Require(options.versions >= 1 && options.versions <= sheet::kMaxVersions, "versions out of range");
    Require(sheet::CheckTitle(options.title) == sheet::TitleFault::None, "a title that breaks the rule", options.title);
}

}  // namespace fuzz
