#include "localfile.h"

#include "filesystem.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace LocalFile {

namespace {

QString reasonOf(const std::error_code& ec)
{
    return QString::fromLocal8Bit(ec.message());
}

// What a file system says when it has no way to flush a folder; the removal stands all the same.
bool cannotFlushFolder(int err)
{
    return err == EINVAL || err == ENOTSUP || err == EOPNOTSUPP;
}

} // namespace

Presence presenceOf(const QString& path, QString* reason)
{
    if (path.isEmpty())
        return Presence::Absent;
    std::error_code ec;
    const auto status = std::filesystem::status(nativePath(path), ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        // A link whose target is gone still stands under the name.
        const auto link = std::filesystem::symlink_status(nativePath(path), ec);
        if (link.type() == std::filesystem::file_type::not_found)
            return Presence::Absent;
        if (reason)
            *reason = QStringLiteral("it is a link to something that does not exist");
        return Presence::Other;
    }
    if (ec) {
        if (reason)
            *reason = reasonOf(ec);
        return Presence::Unknown;
    }
    if (status.type() == std::filesystem::file_type::regular)
        return Presence::RegularFile;
    if (reason) {
        *reason = status.type() == std::filesystem::file_type::directory ? QStringLiteral("it is a folder")
                                                                         : QStringLiteral("it is not a file");
    }
    return Presence::Other;
}

bool openRegular(QFile& file, const QString& path, QString* reason)
{
    QString why;
    switch (presenceOf(path, &why)) {
    case Presence::Absent:
        why = QStringLiteral("the file does not exist");
        break;
    case Presence::Other:
        why = QStringLiteral("the file is not a regular file");
        break;
    case Presence::Unknown:
        why = QStringLiteral("the file cannot be opened: %1").arg(why);
        break;
    case Presence::RegularFile:
        file.setFileName(path);
        if (file.open(QIODevice::ReadOnly))
            return true;
        why = QStringLiteral("the file cannot be opened: %1").arg(file.errorString());
        break;
    }
    if (reason)
        *reason = why;
    return false;
}

Contents readRegular(const QString& path, qint64 maxBytes)
{
    Contents contents;
    QFile file;
    if (!openRegular(file, path)) {
        // Never there, or gone between the look and the open: absent either way.
        contents.outcome = presenceOf(path, &contents.reason) == Presence::Absent ? Contents::Outcome::Absent
                                                                                  : Contents::Outcome::Unreadable;
        if (contents.outcome == Contents::Outcome::Unreadable && contents.reason.isEmpty())
            contents.reason = file.errorString();
        return contents;
    }
    contents.bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        contents.outcome = Contents::Outcome::Unreadable;
        contents.reason = file.errorString();
        contents.bytes.clear();
        return contents;
    }
    contents.outcome = Contents::Outcome::Read;
    return contents;
}

bool removeUnlessAbsent(FileSystem& files, const QString& path, QString* reason)
{
    if (path.isEmpty())
        return true;
    auto failed = [&](int err) {
        if (reason)
            *reason = fileErrorText(err);
        return false;
    };
    const int err = files.unlink(path);
    if (err == ENOENT || err == ENOTDIR)
        return true;
    if (err)
        return failed(err);
    // Until its folder reaches the disk, a power cut can bring the name back.
    const int flushed = files.syncFolder(QFileInfo(path).absolutePath());
    if (flushed && !cannotFlushFolder(flushed))
        return failed(flushed);
    return true;
}

} // namespace LocalFile
