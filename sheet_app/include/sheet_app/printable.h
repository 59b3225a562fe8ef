// Text from the command line made fit for a one-line message on a terminal.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace sheet_app {

// `text` with each control character written as an escape (\e, \n, \r, \t,
// else \xNN), so that nothing a user typed can break the line, move the
// cursor or colour the terminal.
QString Printable(const QString& text);

// Whether `bytes` are valid UTF-8 (no stray, overlong or surrogate sequence).
bool IsUtf8(QByteArrayView bytes);

// `bytes` that are not valid UTF-8, shown as they are: printable ASCII kept,
// every other byte escaped as Printable escapes a control character.
QString EscapedBytes(QByteArrayView bytes);

}  // namespace sheet_app
