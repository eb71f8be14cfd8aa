// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileerror.h"

#include <cerrno>

#include <QCoreApplication>

namespace FileError {

// Which system errors mean what to the user:
//   no such folder (ENOENT on an open that may create, ENOTDIR) -> 76
//   permission denied, read-only file or file system           -> 54
//   disk or quota full                                          -> 57
//   bad or too long name, a folder where a file was wanted      -> 52
//   device or input/output error                                -> 68 (the one that offers Retry)
//   no medium in the drive                                      -> 71
//   file or device busy                                         -> 55
//   anything else                                               -> OutsideTable + code, no message
int numberFor(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return PathFileAccess;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return DiskFull;
    case ENAMETOOLONG:
    case EISDIR:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
        return BadFileName;
    case EIO:
    case ENXIO:
    case ENODEV:
        return DeviceUnavailable;
    case EBUSY:
    case ETXTBSY:
        return FileAlreadyOpen;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return DiskNotReady;
#endif
    default:
        return OutsideTable + err;
    }
}

QString message(int number)
{
    switch (number) {
    case DeviceUnavailable:
        return QCoreApplication::translate("FileError", "That device appears to be unavailable.");
    case DiskNotReady:
        return QCoreApplication::translate("FileError", "The disk is not ready.");
    case DiskFull:
        return QCoreApplication::translate("FileError", "The disk is full.");
    case BadFileName:
    case BadFileNameOrNumber:
        return QCoreApplication::translate("FileError", "That filename is illegal.");
    case PathNotFound:
        return QCoreApplication::translate("FileError", "That path doesn't exist.");
    case PathFileAccess:
        return QCoreApplication::translate("FileError", "Can't open your file for that type of access.");
    case FileAlreadyOpen:
        return QCoreApplication::translate("FileError", "That file is already open.");
    case PastEndOfFile:
        return QCoreApplication::translate("FileError",
                                           "This file has a nonstandard end-of-file marker,"
                                           "or an attempt was made to read beyond the end-of-file marker.");
    default:
        return {};
    }
}

} // namespace FileError

FileFailure FileFailure::fromErrno(int err)
{
    const int number = FileError::numberFor(err);
    QString text = FileError::message(number);
    if (text.isEmpty())
        text = qt_error_string(err);
    return {number, text};
}
