// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "authorizecodefile.h"
#include "filesystem.h"
#include "programfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QWidget>

// Files of a program folder, as the access tests set them up and look at them.
namespace AccessFiles {

inline QString path(const QString& folder, const char* name)
{
    return ProgramFolder::file(folder, QString::fromLatin1(name));
}

inline bool write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The code file holding the digest of code, as the editor leaves it.
inline bool storeCode(const QString& folder, const QString& code)
{
    return write(path(folder, ProgramFolder::AuthorizeCodeFileName), AuthorizeCodeFile::digestOf(code) + "\r\n");
}

// Whether the code file, read afresh, takes code.
inline bool codeInForce(const QString& folder, const QString& code)
{
    AuthorizeCodeFile file(systemFileSystem());
    file.load(folder, QStringLiteral("\x01never"));
    return file.matches(code);
}

// The access dialog on the screen, if one is.
inline QWidget* openDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"password" && w->isVisible())
            return w;
    }
    return nullptr;
}

inline void deleteDialogs()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"password")
            delete w;
    }
}

// Every file in folder with its content, so that any change to it shows.
inline QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> all;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        all.insert(name, read(dir.filePath(name)));
    return all;
}

} // namespace AccessFiles
