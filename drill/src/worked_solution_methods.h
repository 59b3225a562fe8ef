// The working of each method, before the lines are tidied and the answers
// added (worked_solution.cpp). Each expects a problem already checked.
#pragma once

#include "drill/drill.h"
#include "worked_solution_lines.h"

namespace drill::working {

// 加減法 on ① `first` and ② `second`.
Lines AddSubtractWorking(const StandardEquation& first, const StandardEquation& second, const Solution& solution);

// 代入法: `slope` stands in row `slopeRow` (1 or 2), `standard` in the other.
Lines SubstitutionWorking(const StandardEquation& standard, const SlopeEquation& slope, int slopeRow,
                          const Solution& solution);

}  // namespace drill::working
