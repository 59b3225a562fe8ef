/*
 * Turns a typed list of kinds such as "add:3,sub" into sheet sections, and writes sections back in
 * that form. ReadKinds walks the text item by item, splitting at commas and then at the first
 * colon, and stops at the first fault it finds. An item without a count takes the caller's
 * `count`, so "add:3,sub" with 10 gives add 3 and sub 10, a total of 13. WriteKinds always writes
 * each count, so reading its text back gives the same sections.
 */
#include "sheet/kinds_list.h"

#include <algorithm>

namespace sheet {
namespace {

KindsReading Fault(KindsFault fault, std::string_view item)
{
    KindsReading reading;
    reading.fault = fault;
    reading.item = item;
    return reading;
}

}  // namespace

KindsReading ReadKinds(std::string_view text, int count)
{
    KindsReading reading;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // A length of npos takes the rest of the text, so the last item needs no closing comma; an
        // empty text or a trailing comma gives an empty item, refused below.
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const std::size_t colon = item.find(':');
        const std::string_view name = item.substr(0, colon);
        if (name.empty()) {
            return Fault(KindsFault::EmptyItem, item);
        }
        const drill::Kind* kind = drill::FindKind(name);
        if (kind == nullptr) {
            return Fault(KindsFault::UnknownKind, name);
        }
        // Kinds are compared by pointer, so the same kind reached by two spellings still counts as
        // repeated.
        if (std::any_of(reading.sections.begin(), reading.sections.end(),
                        [kind](const Section& section) { return section.kind == kind; })) {
            return Fault(KindsFault::Repeated, name);
        }
        const std::optional<int> itemCount = colon == std::string_view::npos
                                                 ? std::optional<int>(count)
                                                 : ParseWholeNumber(item.substr(colon + 1), kMinCount, kMaxCount);
        // This test also covers the caller's default `count`, which an item without a colon takes
        // unchecked.
        if (!itemCount || *itemCount < kMinCount || *itemCount > kMaxCount) {
            return Fault(KindsFault::BadCount, item);
        }
        reading.sections.push_back({kind, *itemCount});
        reading.total += *itemCount;
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    // Each item keeps to kMaxCount alone, so only the total can exceed it, and it is reported with
    // the whole text.
    if (reading.total > kMaxCount) {
        KindsReading tooMany = Fault(KindsFault::TooMany, text);
        tooMany.total = reading.total;
        return tooMany;
    }
    return reading;
}

std::string WriteKinds(const std::vector<Section>& sections)
{
    std::string text;
    for (const Section& section : sections) {
        text.append(text.empty() ? "" : ",")
            .append(section.kind->name)
            .append(":")
            .append(std::to_string(section.count));
    }
    return text;
}

}  // namespace sheet
