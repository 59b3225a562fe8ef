/*
 * Builds a QTextDocument paragraph by paragraph from the worksheets and saves it through Qt's ODF
 * writer into memory. BuildDocument walks every sheet's problems, then every sheet's key;
 * AddProblems lays out one sheet's title, fields, headings and rows. Paragraphs holds the one
 * cursor all of them append through, so the calls must come in page order. The zip's entry times
 * are rewritten afterwards only when a fixed time is given.
 */
#include "sheet/odt.h"

#include "drill/linear_notation.h"
#include "sheet/wording.h"
#include "sheet/zip_times.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace sheet {
namespace {

constexpr char16_t kNoBreakSpace = u'\u00A0';

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// See odt.h: the space a word processor would drop, made one it keeps.
QString Equation(const std::string& equation)
{
    QString text = Text(equation);
    if (text.startsWith(u' ')) {
        // Only a leading space is replaced; spaces inside the equation are left to the writer.
        text[0] = kNoBreakSpace;
    }
    return text;
}

// Appends paragraphs to a document, each with its own formats.
class Paragraphs {
public:
    // No face is named: Qt 6.4's writer writes "Sans" for whatever family a
    // format names, and the word processor picks a Japanese face for the
    // text by itself.
    explicit Paragraphs(QTextDocument& document) : cursor_(&document) { base_.setFontPointSize(12); }

    // `chars` is merged over the 12-point base, so a format that sets only size or weight keeps
    // the rest of the base.
    void Add(const QString& text, const QTextCharFormat& chars = {}, const QTextBlockFormat& block = {})
    {
        QTextCharFormat format = base_;
        format.merge(chars);
        // A new document already holds one empty block: the first paragraph takes it over instead
        // of leaving an empty line above the title.
        if (first_) {
            cursor_.setBlockFormat(block);
            first_ = false;
        } else {
            cursor_.insertBlock(block);
        }
        cursor_.insertText(text, format);
    }

private:
    QTextCursor cursor_;
    QTextCharFormat base_;
    bool first_ = true;
};

QTextCharFormat Sized(qreal points, bool bold = false)
{
    QTextCharFormat format;
    format.setFontPointSize(points);
    if (bold) {
        format.setFontWeight(QFont::Bold);
    }
    return format;
}

QTextBlockFormat Spaced(qreal topMargin)
{
    QTextBlockFormat format;
    format.setTopMargin(topMargin);
    return format;
}

QTextBlockFormat NewPage()
{
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

void AddProblems(Paragraphs& paragraphs, const Worksheet& worksheet, const QTextBlockFormat& first)
{
    QTextBlockFormat centred = first;
    centred.setAlignment(Qt::AlignHCenter);
    std::string title = Title(worksheet.options);
    // A version of 0 prints no label before the title.
    if (worksheet.version != 0) {
        title = VersionLabel(worksheet.version) + "　" + title;
    }
    paragraphs.Add(Text(title), Sized(16, true), centred);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    paragraphs.Add(Text(std::string(kDateField) + "　　　" + kNameFields), {}, right);
    paragraphs.Add(Text(LevelNote(worksheet.options.level) + "　" + RemakeNote(worksheet.options)), Sized(8), right);

    for (std::size_t index = 0; index < worksheet.sections.size(); ++index) {
        const DrawnSection& section = worksheet.sections[index];
        paragraphs.Add(Text(SectionHeading(static_cast<int>(index), *section.kind)), Sized(12, true), Spaced(24));
        // Labels run on across sections: after a section of five, the next section's first problem
        // is (6), and that one gets 12 points below its heading.
        int number = section.firstNumber;
        for (const drill::Exercise& exercise : section.exercises) {
            // Room to work between one problem and the next.
            paragraphs.Add(Text(ProblemLabel(number)), {}, Spaced(number == section.firstNumber ? 12 : 48));
            ++number;
            for (const drill::Relation& row : exercise.rows) {
                paragraphs.Add(Equation(drill::FormatProblemEquation(row)));
            }
            if (const std::string given = GivenValuesNote(exercise); !given.empty()) {
                paragraphs.Add(Text(given));
            }
        }
    }
}

// Every sheet's problems, each from a new page, then every sheet's key.
void BuildDocument(QTextDocument& document, const std::vector<Worksheet>& sheets)
{
    Paragraphs paragraphs(document);
    for (const Worksheet& worksheet : sheets) {
        // Identity, not equality, picks the front sheet: only its title shares the document's
        // first page, and every later sheet starts with a page break.
        AddProblems(paragraphs, worksheet, &worksheet == &sheets.front() ? QTextBlockFormat() : NewPage());
    }
    for (const Worksheet& worksheet : sheets) {
        // A sheet without answers adds no key page; the other keys keep the sheets' order.
        if (!worksheet.options.answers) {
            continue;
        }
        paragraphs.Add(Text(KeyHeading(worksheet)), Sized(14, true), NewPage());
        for (const AnswerEntry& entry : AnswerKey(worksheet)) {
            for (const std::string& line : EntryLines(entry)) {
                paragraphs.Add(Text(line));
            }
        }
    }
}

}  // namespace

QByteArray WriteOdt(const std::vector<Worksheet>& sheets, const std::optional<QDateTime>& fixedTime)
{
    QTextDocument document;
    BuildDocument(document, sheets);
    QByteArray bytes;
    // The buffer writes into `bytes`, which holds the whole zip once the writer returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&document)) {
        return {};
    }
    // Without `fixedTime` the entries keep the writer's time of writing.
    return fixedTime ? SetZipEntryTimes(bytes, *fixedTime) : bytes;
}

}  // namespace sheet
