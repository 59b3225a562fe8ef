/*
 * Makes text fit to show on one line by turning C0 and C1 control characters into backslash
 * escapes. It also checks whether raw bytes are UTF-8 and escapes them when they are not.
 */
#include "sheet_app/printable.h"

#include <QStringDecoder>

namespace sheet_app {
namespace {

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

QString Escape(char32_t c)
{
    switch (c) {
    case 0x1B: return QStringLiteral("\\e");
    case u'\n': return QStringLiteral("\\n");
    case u'\r': return QStringLiteral("\\r");
    case u'\t': return QStringLiteral("\\t");
    default: break;
    }
    // No caller passes more than 0xFF, so two hex digits always suffice: 0x07 gives \x07, and byte
    // 0xE3 gives \xe3.
    return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
}

}  // namespace

QString Printable(const QString& text)
{
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        if (IsControl(c.unicode())) {
            printable += Escape(c.unicode());
        } else {
            printable += c;
        }
    }
    return printable;
}

bool IsUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

QString EscapedBytes(QByteArrayView bytes)
{
    QString escaped;
    for (const char byte : bytes) {
        const auto c = static_cast<uchar>(byte);
        // Each byte is escaped on its own, so valid multi-byte sequences also show as escapes.
        if (c < 0x80 && !IsControl(c)) {
            escaped += QLatin1Char(byte);
        } else {
            escaped += Escape(c);
        }
    }
    return escaped;
}

}  // namespace sheet_app
