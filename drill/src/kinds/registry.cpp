// The table of kinds.
#include "drill/kinds.h"
#include "kind_support.h"

#include <array>

namespace drill {
namespace kinds {

// Each kind's row, defined in its own file.
extern const Kind kMix;
extern const Kind kBrackets;
extern const Kind kDecimals;
extern const Kind kFractions;
extern const Kind kThreeSides;
extern const Kind kFractionAnswers;
extern const Kind kFindCoefficients;
extern const Kind kThreeUnknowns;
extern const Kind kBothSides;
extern const Kind kWordPrice;
extern const Kind kWordSpeed;
extern const Kind kWordPercent;
extern const Kind kWordSalt;
extern const Kind kWordNumber;
extern const Kind kWordOther;

}  // namespace kinds

namespace {

// Addresses only: the table is fixed at compile time, whatever order the
// kinds' files are started in.
constexpr std::array kTable{
    &kinds::kAdd,
    &kinds::kSub,
    &kinds::kMix,
    &kinds::kBrackets,
    &kinds::kDecimals,
    &kinds::kFractions,
    &kinds::kThreeSides,
    &kinds::kFractionAnswers,
    &kinds::kFindCoefficients,
    &kinds::kThreeUnknowns,
    &kinds::kBothSides,
    &kinds::kWordPrice,
    &kinds::kWordSpeed,
    &kinds::kWordPercent,
    &kinds::kWordSalt,
    &kinds::kWordNumber,
    &kinds::kWordOther,
};

}  // namespace

std::span<const Kind* const> Kinds()
{
    return kTable;
}

const Kind* FindKind(std::string_view name)
{
    for (const Kind* kind : kTable) {
        if (kind->name == name) {
            return kind;
        }
    }
    return nullptr;
}

const Kind* KindNumbered(std::uint64_t number)
{
    for (const Kind* kind : kTable) {
        if (static_cast<std::uint64_t>(kind->number) == number) {
            return kind;
        }
    }
    return nullptr;
}

}  // namespace drill
