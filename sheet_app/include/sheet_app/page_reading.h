// The preview's pages as a screen reader reads them: the sheet's title, which
// page of how many, and the problems (or answers) on it, in the linear
// notation of the text form.
#pragma once

#include "sheet/page_plan.h"
#include "sheet/worksheet.h"

#include <QString>

#include <vector>

namespace sheet_app {

// "2 / 3 ページ": page `page` (from 1) of `pages`.
QString PageOfPages(int page, int pages);

// "連立方程式のドリル（混合）　1 / 2 ページ　(1) 2χ＋3ｙ＝－5，5χ＋2ｙ＝4　(2) …":
// page `index` (from 0) of `plan`, the pages planned for `worksheet`; a key's
// page reads "解答" and its entries. Empty for an index outside the plan.
QString ReadPage(const sheet::Worksheet& worksheet, const std::vector<sheet::Page>& plan, int index);

}  // namespace sheet_app
