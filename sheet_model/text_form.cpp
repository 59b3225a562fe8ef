/*
 * Renders a Document as plain text: a format line, then a header line with the title and level
 * note followed either by the lone sheet's version label and remake note or by a sheet count, then
 * every page in order. Problem pages add each cell's heading, label, story, formula rows and given
 * values column by column, while answer pages add the key heading where a sheet opens and then
 * each entry's lines. The document must hold at least one page, since the sheet count is read
 * through max_element.
 */
#include "sheet/text_form.h"

#include <algorithm>

namespace sheet {
namespace {

void AppendProblems(std::string& text, const DocumentPage& page)
{
    for (const DocumentColumn& column : page.columns) {
        for (const ProblemCell& cell : column.problems) {
            if (!cell.heading.empty()) {
                text.append("\n").append(cell.heading).append("\n");
            }
            text.append("\n").append(cell.label).append("\n");
            if (!cell.story.empty()) {
                text.append(cell.story).append("\n");
            }
            for (const Formula& row : cell.rows) {
                text.append(row.text).append("\n");
            }
            if (cell.given) {
                text.append(cell.given->text).append("\n");
            }
        }
    }
}

// Worked solutions are blocks of their own, one-line answers a list.
void AppendKey(std::string& text, const DocumentPage& page)
{
    // `first` stops a blank line straight after the key heading, which already ends in two
    // newlines; on a page that continues a key it starts false, so even its first worked entry is
    // set apart from the previous page's entries.
    bool first = page.opensSheet;
    if (page.opensSheet) {
        text.append("\n").append(page.keyHeading).append("\n\n");
    }
    for (const DocumentColumn& column : page.columns) {
        for (const KeyCell& entry : column.entries) {
            // Only a worked entry gets a blank line before it, so consecutive one-line entries run
            // together.
            if (entry.Worked() && !first) {
                text += "\n";
            }
            first = false;
            for (const std::string& line : entry.lines) {
                text.append(line).append("\n");
            }
        }
    }
}

}  // namespace

std::string WriteText(const Document& document)
{
    // The count is the largest zero-based sheet index plus one: pages on sheets 0, 0 and 1 give 2.
    const std::size_t sheets = std::max_element(document.pages.begin(), document.pages.end(),
                                                [](const auto& a, const auto& b) { return a.sheet < b.sheet; })
                                   ->sheet +
                               1;
    std::string text = kTextFormatLine;
    text.append("\n").append(document.title).append("\n").append(document.levelNote).append("　");
    if (sheets == 1) {
        // A later version of a class set, made alone from its code, keeps its number.
        const DocumentPage& front = document.pages.front();
        if (!front.versionLabel.empty()) {
            text.append(front.versionLabel).append("　");
        }
        text.append(front.remakeNote).append("\n");
    } else {
        text.append(std::to_string(sheets)).append("枚\n");
    }
    for (const DocumentPage& page : document.pages) {
        if (page.kind == Page::Kind::Answers) {
            AppendKey(text, page);
            continue;
        }
        // With several sheets, each sheet's opening problem page gets its own label and remake
        // line; with one sheet these are already on the header line.
        if (page.opensSheet && sheets > 1) {
            text.append("\n").append(page.versionLabel).append("　").append(page.remakeNote).append("\n");
        }
        AppendProblems(text, page);
    }
    return text;
}

// Builds the document for the text medium first, so its layout matches what WriteText expects.
std::string WriteText(const std::vector<Worksheet>& sheets)
{
    return WriteText(MakeDocument(sheets, Medium::Text));
}

}  // namespace sheet
