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

    void Add(const QString& text, const QTextCharFormat& chars = {}, const QTextBlockFormat& block = {})
    {
        QTextCharFormat format = base_;
        format.merge(chars);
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

void BuildDocument(QTextDocument& document, const Worksheet& worksheet)
{
    Paragraphs paragraphs(document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    paragraphs.Add(Text(Title(worksheet.options)), Sized(16, true), centred);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    paragraphs.Add(Text(kNameFields), {}, right);
    paragraphs.Add(Text(LevelNote(worksheet.options.level) + "　" + RemakeNote(worksheet.options)), Sized(8), right);

    for (std::size_t index = 0; index < worksheet.sections.size(); ++index) {
        const DrawnSection& section = worksheet.sections[index];
        paragraphs.Add(Text(SectionHeading(static_cast<int>(index), *section.kind)), Sized(12, true), Spaced(24));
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

    if (worksheet.options.answers) {
        QTextBlockFormat newPage;
        newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        paragraphs.Add(Text(kAnswerHeading), Sized(14, true), newPage);
        for (const AnswerEntry& entry : AnswerKey(worksheet)) {
            for (const std::string& line : EntryLines(entry)) {
                paragraphs.Add(Text(line));
            }
        }
    }
}

}  // namespace

QByteArray WriteOdt(const Worksheet& worksheet, const std::optional<QDateTime>& fixedTime)
{
    QTextDocument document;
    BuildDocument(document, worksheet);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&document)) {
        return {};
    }
    return fixedTime ? SetZipEntryTimes(bytes, *fixedTime) : bytes;
}

}  // namespace sheet
