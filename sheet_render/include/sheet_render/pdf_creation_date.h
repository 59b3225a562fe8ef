// The creation date of the PDF that Qt writes, set to a given time: Qt
// always writes the time of writing, and a file that must come out the same
// byte for byte (SOURCE_DATE_EPOCH) needs a fixed one.
#pragma once

#include <QByteArray>
#include <QDateTime>

namespace sheet {

// `pdf` with the /CreationDate of its information dictionary set to `time`,
// written in UTC ("D:20231114221320Z"). A file without one, or not laid out
// as Qt writes it, comes back unchanged.
QByteArray SetCreationDate(const QByteArray& pdf, const QDateTime& time);

}  // namespace sheet
