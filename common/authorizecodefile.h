// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filesystem.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>

// The authorize-code file of the program folder, shared by the runner and the editor.
// Its first line is either a digest line (Argon2id, as libsodium's crypto_pwhash_str
// writes it) or, in files kept from before, the code in plain text, quoted or bare.
// Only digest lines are ever written.
class AuthorizeCodeFile
{
public:
    // Every write goes through files.
    explicit AuthorizeCodeFile(FileSystem& files) : m_files(&files) {}

    struct LoadReport
    {
        bool temporary = false; // the initial code is in force
        bool recreated = false; // the file was missing or empty and has been written anew
        bool locked = false;    // the file is there but unreadable or damaged: no code opens the lock
        QString error;          // what the user is to be told, naming the file; empty when all is well
    };

    // What a digest line says about how it was made.
    struct DigestParameters
    {
        std::uint64_t version = 0;
        std::uint64_t memoryKiB = 0;
        std::uint64_t iterations = 0;
        std::uint64_t lanes = 0;
    };

    static inline constexpr auto Marker = "$argon2id$";

    // Reads the file of the program folder `folder`, which lives in its state folder
    // (ProgramFolder::stateFile). A missing or empty file is replaced by one that holds the
    // digest of initialCode; if that cannot be written, initialCode is still the code in
    // force for this object, and the report says why the file is not there. A file that is
    // there but cannot be read, or whose digest line is damaged, is left alone and refuses
    // every code: the report is locked and its error says so. So is a file in a state folder
    // that cannot be used (InstallSettings::StateFolder).
    LoadReport load(const QString& folder, const QString& initialCode);

    // The typed text against the loaded code, exactly: no trimming, case counts. It writes
    // nothing.
    bool matches(const QString& typed) const;

    // Right after a match: a code kept in plain text, a secret anyone can read, is rewritten
    // as its digest. Nothing to do for a digest line. If the write fails the plain file simply
    // stays; false then, with the reason in error.
    bool upgradeToDigest(QString* error = nullptr);
    // What both access dialogs do with a typed code: true when it matches, and a plain code is
    // then rewritten as its digest (a failed rewrite keeps the plain file and still admits).
    bool accept(const QString& typed);

    // Replaces the file with the digest of code (fresh salt). On failure the file and the
    // loaded code stay as they were, and error gets a message that names the file.
    bool store(const QString& code, QString* error = nullptr);

    QString filePath() const { return m_path; }

    // The parameters of a digest line, or nothing when the line is not one, however little it lacks.
    static std::optional<DigestParameters> parseDigest(QByteArrayView line);
    // Parameters a tampered file could use to make verifying take gigabytes or minutes are refused.
    static bool withinLimits(const DigestParameters& parameters);
    // A fresh digest line of code, without the line end; empty if hashing failed.
    static QByteArray digestOf(const QString& code);

    // What both dialogs say when the file holds a digest line they cannot use.
    static QString damagedMessage(const QString& path);

    // What both dialogs tell the user while the initial code is in force.
    static QString temporaryCodeMessage(const QString& initialCode)
    {
        return QCoreApplication::translate("AuthorizeCodeFile", "Your temporary password is:  ") + initialCode + u' ';
    }

private:
    enum class Kind { None, Digest, Plain, Refused };

    bool verify(const QString& typed) const;
    // 0, or the system's error; error is then said for the user.
    int write(const QByteArray& digest, QString* error);
    void take(const QByteArray& firstLine, const QByteArray& content);

    FileSystem* m_files = nullptr;
    QString m_path;
    QString m_stateProblem; // the state folder cannot be used: nothing is written
    Kind m_kind = Kind::None;
    QByteArray m_digest;
    QString m_plainCode;
};
