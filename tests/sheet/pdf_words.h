// A PDF's words read back by poppler's pdftotext -bbox, page by page, each
// with its place, as a teacher's other programs would read them.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

// Found by GoogleTest through the argument's namespace, for readable failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace sheet {

struct Word {
    QString text;
    double left, top, right, bottom;  // in points, from the page's top left

    [[nodiscard]] double Middle() const { return (left + right) / 2; }
};

using PageWords = std::vector<Word>;

// The PDF written to sheet.pdf in `folder`, for poppler's tools to read;
// empty if it could not be written.
inline QString WrittenPdf(const QTemporaryDir& folder, const QByteArray& pdf)
{
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        return {};
    }
    return path;
}

// The words of each page, as pdftotext -bbox finds them; the pages' sizes
// in points too, where `sizes` is given.
inline std::vector<PageWords> ReadWords(const QByteArray& pdf, std::vector<QSizeF>* sizes = nullptr)
{
    QTemporaryDir folder;
    const QString path = WrittenPdf(folder, pdf);
    if (path.isEmpty()) {
        return {};
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << pdftotext.readAllStandardError().toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression word(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)"|)re"
                       R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PageWords> pages;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        if (match.captured(0).startsWith(QStringLiteral("<page "))) {
            pages.emplace_back();
            if (sizes != nullptr) {
                sizes->emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
            }
        } else if (!pages.empty()) {
            pages.back().push_back({match.captured(7), match.captured(3).toDouble(), match.captured(4).toDouble(),
                                    match.captured(5).toDouble(), match.captured(6).toDouble()});
        }
    }
    return pages;
}

// Page `page` (from 1) of the PDF in colour at `dpi`, as poppler's
// pdftoppm renders it; a null image if it could not.
inline QImage PageImage(const QByteArray& pdf, int page, int dpi)
{
    QTemporaryDir folder;
    const QString path = WrittenPdf(folder, pdf);
    if (path.isEmpty()) {
        return {};
    }
    const QString number = QString::number(page);
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-f"), number,
                    QStringLiteral("-l"), number, QStringLiteral("-singlefile"), path,
                    folder.filePath(QStringLiteral("page"))});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed";
        return {};
    }
    return QImage(folder.filePath(QStringLiteral("page.png")));
}

inline std::vector<const Word*> Find(const PageWords& page, const QString& text)
{
    std::vector<const Word*> found;
    for (const Word& word : page) {
        if (word.text == text) {
            found.push_back(&word);
        }
    }
    return found;
}

}  // namespace sheet
