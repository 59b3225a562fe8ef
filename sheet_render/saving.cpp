#include "sheet_render/saving.h"

#include "sheet/document.h"
#include "sheet/text_form.h"
#include "sheet/worksheet.h"
#include "sheet_render/odt.h"
#include "sheet_render/pdf.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>
#include <tuple>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace sheet {
namespace {

constexpr std::uint64_t kLastSourceDate = 253402300799;  // 9999-12-31T23:59:59Z, QDateTime's four digits

// Qt's reasons come from strerror ("No space left on device"): they read as
// the second half of our line.
QString Reason(const QString& qtReason)
{
    if (qtReason.isEmpty() || qtReason == u"Unknown error") {
        return QStringLiteral("the system gave no reason");
    }
    QString reason = qtReason;
    reason[0] = reason[0].toLower();
    return reason;
}

#ifdef Q_OS_UNIX
// The earlier file's owner and group for the new one. Only root may give a
// file to another user; anyone may give it a group they belong to. What may
// not be given stays the process's, as it is for any file the user makes.
void KeepOwner(int fd, uid_t owner, gid_t group)
{
    if (fchown(fd, owner, group) != 0) {
        std::ignore = fchown(fd, static_cast<uid_t>(-1), group);
    }
}
#endif

}  // namespace

std::optional<Format> FormatForPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf") {
        return Format::Pdf;
    }
    if (suffix == u"odt") {
        return Format::Odt;
    }
    if (suffix == u"txt") {
        return Format::Text;
    }
    return std::nullopt;
}

std::optional<QDateTime> SourceDate()
{
    if (!qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH")) {
        return std::nullopt;
    }
    const QByteArray value = qgetenv("SOURCE_DATE_EPOCH");
    const std::optional<std::uint64_t> seconds = ParseSeed(value.toStdString());
    if (!seconds || *seconds > kLastSourceDate) {
        throw std::invalid_argument("SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, from 0 to " +
                                    std::to_string(kLastSourceDate));
    }
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(*seconds), Qt::UTC);
}

QByteArray Render(const std::vector<Worksheet>& sheets, Format format, const std::optional<QDateTime>& fixedTime)
{
    if (sheets.empty()) {
        return {};
    }
    switch (format) {
    case Format::Pdf: return WritePdf(sheets, fixedTime);
    case Format::Odt: return WriteOdt(MakeDocument(sheets, Medium::Odt), fixedTime);
    case Format::Text: break;
    }
    return QByteArray::fromStdString(WriteText(sheets));
}

SaveFile::SaveFile(const QString& path) : path_(path), file_(path) {}

QString SaveFile::Failed(const QString& reason) const
{
    return QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path_), reason);
}

QString SaveFile::Open()
{
    // QFileInfo follows symbolic links, so a link is judged by what it
    // points at: QSaveFile would put a regular file in a pipe's or a
    // device's place, and a folder's message would name the path twice.
    const QFileInfo target(path_);
    if (target.exists()) {
        if (target.isDir()) {
            return Failed(QStringLiteral("it is a folder"));
        }
        if (!target.isFile()) {
            return Failed(QStringLiteral("it is not a regular file (a pipe, a device or a socket)"));
        }
        if (!target.isWritable()) {
            return Failed(QStringLiteral("the file is read-only"));
        }
        // The User flags say what this process may do (root may write a
        // read-only file), and Qt would set the owner's bits from them too.
        constexpr QFileDevice::Permissions kMode = ~(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                     QFileDevice::ExeUser);
        earlier_ = Earlier{target.permissions() & kMode, target.ownerId(), target.groupId()};
    }
    // Unbuffered: a write's failure shows at that write, not at the commit.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Failed(Reason(file_.errorString()));
    }
    return {};
}

QString SaveFile::Commit(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        file_.cancelWriting();
        return QStringLiteral("cannot make the worksheet for %1").arg(QDir::toNativeSeparators(path_));
    }
    // A write may take fewer bytes than it was given with no error set (a
    // filling disk does this): write the rest until the system says why not.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file_.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = Reason(file_.errorString());
            file_.cancelWriting();
            return Failed(reason);
        }
        written += count;
    }
    if (earlier_) {
        // QSaveFile's temporary file has the default mode and the process's
        // owner; the file it replaces had its own.
#ifdef Q_OS_UNIX
        KeepOwner(file_.handle(), earlier_->owner, earlier_->group);
#endif
        file_.setPermissions(earlier_->permissions);
    }
    if (!file_.commit()) {
        return Failed(Reason(file_.errorString()));
    }
    return {};
}

QString SaveWhole(const QString& path, const QByteArray& bytes)
{
    SaveFile file(path);
    const QString error = file.Open();
    return error.isEmpty() ? file.Commit(bytes) : error;
}

}  // namespace sheet
