/*
 * Packs a document into an OpenDocument zip: content.xml and styles.xml come from the odt layout
 * helpers, built from one set of measures and master pages; meta.xml carries the creation date,
 * and a manifest lists the parts. With `fixedTime` both the creation date and every entry's stamp
 * are that time. Without it the date is the current time and the entries get a constant stamp. A
 * document without pages yields no bytes.
 */
#include "sheet_render/odt.h"

#include "sheet_render/odt_layout.h"
#include "sheet_render/zip_archive.h"

#include "quorlin/build_info.h"

#include <QXmlStreamWriter>

namespace sheet {
namespace {

constexpr const char* kMimeType = "application/vnd.oasis.opendocument.text";

// The entries' time where none is fixed: the zip format's first day, the
// same on every run.
const QDateTime& ConstantTime()
{
    // Built once, on first call; the zip format's earliest time, so ZipArchive never has to clamp
    // it.
    static const QDateTime time(QDate(1980, 1, 1), QTime(0, 0), Qt::UTC);
    return time;
}

QByteArray MetaXml(const QDateTime& created)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("office:document-meta"));
    odt::DeclareNamespaces(xml);
    xml.writeStartElement(QStringLiteral("office:meta"));
    xml.writeTextElement(QStringLiteral("meta:generator"),
                         QStringLiteral("quorlin-sheet/%1").arg(QString::fromLatin1(quorlin::kVersion)));
    // Both date elements get the same UTC ISO string, so a given fixed time writes the same text
    // in any local time zone.
    const QString date = created.toUTC().toString(Qt::ISODate);
    xml.writeTextElement(QStringLiteral("meta:creation-date"), date);
    xml.writeTextElement(QStringLiteral("dc:date"), date);
    xml.writeTextElement(QStringLiteral("dc:language"), QStringLiteral("ja-JP"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QByteArray ManifestXml(const std::vector<ZipEntry>& entries)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("manifest:manifest"));
    xml.writeAttribute(QStringLiteral("xmlns:manifest"),
                       QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"));
    xml.writeAttribute(QStringLiteral("manifest:version"), QStringLiteral("1.3"));
    const auto entry = [&xml](const QString& path, const QString& type) {
        xml.writeEmptyElement(QStringLiteral("manifest:file-entry"));
        xml.writeAttribute(QStringLiteral("manifest:full-path"), path);
        xml.writeAttribute(QStringLiteral("manifest:media-type"), type);
    };
    // The root "/" entry declares the package's own media type, the same string the mimetype entry
    // holds.
    entry(QStringLiteral("/"), QString::fromLatin1(kMimeType));
    for (const ZipEntry& file : entries) {
        // The mimetype entry is not a part and is left out; every other entry is declared as XML.
        if (file.name != u"mimetype") {
            entry(file.name, QStringLiteral("text/xml"));
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace

QByteArray WriteOdt(const Document& document, const std::optional<QDateTime>& fixedTime)
{
    if (document.pages.empty()) {
        return {};
    }
    // Content and styles take the same measures and sheets, so the master page names and page
    // sizes they use agree.
    const odt::Measures measures(document.size);
    const std::vector<odt::SheetMasters> sheets = odt::MastersOf(document);
    // The mimetype first and stored, so that a reader knows the file by its
    // first bytes; the manifest lists the others.
    std::vector<ZipEntry> entries{
        {QStringLiteral("mimetype"), QByteArray(kMimeType), true},
        {QStringLiteral("content.xml"), odt::ContentXml(document, sheets, measures)},
        {QStringLiteral("styles.xml"), odt::StylesXml(sheets, measures)},
        {QStringLiteral("meta.xml"), MetaXml(fixedTime.value_or(QDateTime::currentDateTimeUtc()))},
    };
    // Made from the list as it stands, so the manifest names every part before it but not itself.
    entries.push_back({QStringLiteral("META-INF/manifest.xml"), ManifestXml(entries)});
    return ZipArchive(entries, fixedTime.value_or(ConstantTime()));
}

}  // namespace sheet
