// The worksheet as an OpenDocument text (.odt), for teachers who edit a
// sheet before they print it: the pages of the sheets' document, as the PDF
// prints them, in a word processor's own tables, paragraphs and page styles.
// Every word, line and room to work is the document's; the ODT only sets
// them in millimetres.
//
// Each page is a table of its columns; each problem a small table of its
// label, its rows and, for two or three, their marks (……①) with a brace
// drawn over the rows; below it an empty paragraph as tall as the room the
// document gives it to work.
// The equations stay in the linear form (3/2 for a fraction), the one form
// a word processor edits well and that reads back as the text form does:
// their leading space is written as <text:s/>, which no reader drops. Each
// sheet's problems and its key have master pages of their own, whose
// footers carry the sheet's code and number its pages from 1. Every style
// names one Japanese face (IPAGothic) for Latin and Japanese text alike.
#pragma once

#include "sheet/document.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace sheet {

// The document of a class set (one or more sheets, see MakeDocument) as an
// ODT; empty if it has no pages or the archive could not be made. The same
// document gives the same bytes where `fixedTime` is given: the creation
// date and the archive's entry times are that time. Without it the creation
// date is now and the entries carry a constant time.
QByteArray WriteOdt(const Document& document, const std::optional<QDateTime>& fixedTime);

}  // namespace sheet
