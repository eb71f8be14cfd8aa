// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programfolder.h"
#include "testsystem.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Installation settings that leave the state folder unusable for a learner, as an administrator
// or an attacker might leave them. Each case names the file or folder its message must name.
namespace StateCases {

struct Case
{
    QString kind;
    QString named; // the path the message names, as shown to the user
};

inline QStringList kinds()
{
    return {QStringLiteral("settings 0640 of another account"),
            QStringLiteral("settings a link to nothing"),
            QStringLiteral("settings a link to a FIFO"),
            QStringLiteral("settings a folder"),
            QStringLiteral("settings a loop of links"),
            QStringLiteral("state=/etc/passwd"),
            QStringLiteral("state=/nonexistent"),
            QStringLiteral("state=folder ; comment"),
            QStringLiteral("state folder 0770 of the teachers")};
}

inline bool writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Sets up programs (and spare, a folder beside it) for kind, to be used by an ordinary account
// (TestEnv::AsOrdinaryUser) under root; false when something could not be made.
inline bool make(const QString& kind, const QString& programs, const QString& spare, Case* made)
{
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    if (!QFile::setPermissions(programs, everyone) || !QFile::setPermissions(spare, everyone))
        return false;
    const QString ini = ProgramFolder::file(programs, QString::fromLatin1(ProgramFolder::InstallSettingsFileName));
    QFile::remove(ini); // whatever the test had put there before
    made->kind = kind;
    made->named = QDir::toNativeSeparators(ini);
    auto withState = [&](const QString& folder) {
        made->named = QDir::toNativeSeparators(folder);
        return writeFile(ini, "[authorize]\ninitial_code=plover\n[folders]\nstate=" + QFile::encodeName(folder) + "\n");
    };
    if (kind == u"settings 0640 of another account")
        return writeFile(ini, "[folders]\nstate=\n") &&
               QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    if (kind == u"settings a link to nothing")
        return QFile::link(spare + QStringLiteral("/gone.ini"), ini);
    if (kind == u"settings a link to a FIFO")
        return TestSystem::makeFifo(spare + QStringLiteral("/fifo")) == 0 &&
               QFile::link(spare + QStringLiteral("/fifo"), ini);
    if (kind == u"settings a folder")
        return QDir().mkpath(ini);
    if (kind == u"settings a loop of links")
        return QFile::link(spare + QStringLiteral("/loop.ini"), ini) &&
               QFile::link(ini, spare + QStringLiteral("/loop.ini"));
    if (kind == u"state=/etc/passwd")
        return withState(QStringLiteral("/etc/passwd"));
    if (kind == u"state=/nonexistent")
        return withState(QStringLiteral("/nonexistent"));
    if (kind == u"state=folder ; comment") {
        // The folder before the ; is there: only a reader that cut the value there would use it.
        if (!QDir().mkpath(spare + QStringLiteral("/q")))
            return false;
        return withState(spare + QStringLiteral("/q ; the teachers' folder"));
    }
    if (kind == u"state folder 0770 of the teachers") {
        const QString state = spare + QStringLiteral("/state");
        return QDir().mkpath(state) &&
               QFile::setPermissions(state, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                QFile::WriteGroup | QFile::ExeGroup) &&
               withState(state);
    }
    return false;
}

} // namespace StateCases
