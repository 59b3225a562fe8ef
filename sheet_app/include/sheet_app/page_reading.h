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
// page `index` (from 0) of `order`, the pages printed for `sheets` (see
// sheet::PrintOrder), counted through the whole document as the preview
// shows them; a sheet of a class set reads its number after the title, and
// a key's page "解答" and its entries. Empty for an index outside the order.
QString ReadPage(const std::vector<sheet::Worksheet>& sheets, const std::vector<sheet::PrintedPage>& order, int index);

}  // namespace sheet_app
