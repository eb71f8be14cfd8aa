// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "localsystem.h"

#include "filesystem.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <filesystem>
#include <system_error>

namespace LocalSystem {

QString hostName()
{
    return QSysInfo::machineHostName();
}

QString programFileName(const char* name)
{
    return QString::fromLatin1(name) + (Windows ? QStringLiteral(".exe") : QString());
}

ProgramFile programFileAt(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable())
        return ProgramFile::Runnable;
    return info.exists() ? ProgramFile::NotAProgram : ProgramFile::Absent;
}

int listFolder(const QString& folder, QStringList& names)
{
    names.clear();
    // Through the standard library, which tells a folder that cannot be read from an empty one.
    std::error_code ec;
    std::filesystem::directory_iterator it(nativePath(folder), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
#ifdef Q_OS_WIN
        names << QString::fromStdWString(it->path().filename().wstring());
#else
        names << QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
#endif
    }
    // The portable condition, so that the answer is an errno value on every system.
    return ec ? ec.default_error_condition().value() : 0;
}

} // namespace LocalSystem
