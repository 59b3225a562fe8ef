// The problems of a sheet as the latest draws choose them: each section
// planned from its options alone (which method, which way of 加減法, at each
// number), every problem one a textbook would print, none twice, and each
// section running from easy to hard. The draws of version 0 stay as they
// were, in worksheet.cpp, for the codes and seeds that name them.
#pragma once

#include "sheet/worksheet.h"

#include "drill/exercise.h"

#include <map>
#include <utility>
#include <vector>

namespace sheet::draws {

// What makes two drawn problems the same: their rows, and a word problem's
// story too, as two stories may state the same relations.
struct Likeness {
    std::vector<drill::Relation> rows;
    const drill::StoryForm* story = nullptr;

    friend bool operator==(const Likeness&, const Likeness&) = default;
};

Likeness LikenessOf(const drill::Exercise& exercise);

// The problems a class set's versions drew, by section and number within
// it, which later versions do not draw again at the same number.
using Taken = std::map<std::pair<std::size_t, std::size_t>, std::vector<Likeness>>;

// The sections of a sheet of `options`, drawn from `source`, none of its
// problems where `taken` holds it; what it draws is added to `taken`.
std::vector<DrawnSection> DrawSections(const Options& options, drill::RandomSource& source, Taken& taken);

}  // namespace sheet::draws
