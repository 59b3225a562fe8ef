// The preview's pages as a screen reader reads them: the sheet's title, which
// page of how many, and the problems (or answers) on it, in the linear
// notation of the text form.
#pragma once

#include "sheet/document.h"

#include <QString>

namespace sheet_app {

// "2 / 3 ページ": page `page` (from 1) of `pages`.
QString PageOfPages(int page, int pages);

// "連立方程式のドリル（混合）　1 / 2 ページ　(1) 2χ＋3ｙ＝－5，5χ＋2ｙ＝4　(2) …":
// page `index` (from 0) of the document, counted through all its pages; a
// sheet of a class set reads its number after the title. A key's page reads
// its heading and its entries; the key in red its heading, and each problem
// with its answers after 答; the answer table its heading, and each version's
// answers to each problem. Empty for an index outside the document.
QString ReadPage(const sheet::Document& document, int index);

}  // namespace sheet_app
