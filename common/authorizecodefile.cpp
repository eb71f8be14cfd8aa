// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authorizecodefile.h"

#include "codepage.h"
#include "linefield.h"
#include "localfile.h"
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>

#include <algorithm>

#include <sodium.h>

namespace {

// Enough for any code a person types; a huge file is not read whole.
constexpr qint64 MaxRead = 64 * 1024;

constexpr std::uint64_t Argon2Version = 0x13;
constexpr std::uint64_t MaxMemoryKiB = 256 * 1024;
constexpr std::uint64_t MaxIterations = 10;
constexpr std::uint64_t MaxLanes = 4;

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isBase64(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Anything that looks like a hash line, whichever variant, is never read as a plain code,
// so nobody opens the lock by typing the digest text itself.
bool looksLikeDigest(QByteArrayView line)
{
    qsizetype at = 0;
    while (at < line.size() && isBlank(line[at]))
        ++at;
    if (at < line.size() && line[at] == '"')
        ++at;
    return line.sliced(at).startsWith("$argon2");
}

// Equal-length digests of both texts, compared in constant time, so the time taken tells
// nothing about how much of the code was right.
bool sameText(const QString& a, const QString& b)
{
    auto digest = [](const QString& s) {
        QByteArray out(crypto_generichash_BYTES, '\0');
        crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), size_t(out.size()),
                           reinterpret_cast<const unsigned char*>(s.utf16()), size_t(s.size()) * sizeof(char16_t),
                           nullptr, 0);
        return out;
    };
    const QByteArray da = digest(a);
    const QByteArray db = digest(b);
    return sodium_memcmp(da.constData(), db.constData(), size_t(da.size())) == 0;
}

} // namespace

AuthorizeCodeFile::LoadReport AuthorizeCodeFile::load(const QString& folder, const QString& initialCode)
{
    const ProgramFolder::StateFile file = ProgramFolder::stateFile(folder, ProgramFolder::AuthorizeCodeFileName);
    m_path = file.path;
    m_stateProblem = file.problem;
    m_kind = Kind::None;
    m_digest.clear();
    m_plainCode.clear();

    LoadReport report;
    if (!file.usable()) {
        // The folder the code lives in is not known or cannot be looked into: the code may be
        // there all the same, so this is a file that cannot be read, never a missing one.
        m_kind = Kind::Refused;
        report.locked = true;
        report.error =
            QCoreApplication::translate("AuthorizeCodeFile",
                                        "The authorize-code file %1 cannot be read, so no authorize code can be "
                                        "accepted now. %2")
                .arg(QDir::toNativeSeparators(m_path), file.problem);
        return report;
    }
    const LocalFile::Contents read = LocalFile::readRegular(*m_files, m_path, MaxRead, Links::Refuse);
    if (read.outcome == LocalFile::Contents::Outcome::Unreadable) {
        // It is there but cannot be read: the teacher's code may well be in it. Writing the
        // initial code over it, or accepting that code, would open the lock for anyone.
        m_kind = Kind::Refused;
        report.locked = true;
        report.error = QCoreApplication::translate(
                           "AuthorizeCodeFile",
                           "The authorize-code file %1 cannot be read (%2), so no authorize code can be accepted now. "
                           "Ask your teacher or administrator to make it readable.")
                           .arg(QDir::toNativeSeparators(m_path), read.reason);
        return report;
    }
    if (!read.bytes.isEmpty()) {
        const QByteArray& content = read.bytes;
        qsizetype end = 0;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r')
            ++end;
        take(content.first(end), content);
        if (m_kind == Kind::Refused) {
            report.locked = true;
            report.error = damagedMessage(m_path);
            return report;
        }
        report.temporary = verify(initialCode);
        return report;
    }

    report.recreated = true;
    report.temporary = true;
    const QByteArray digest = digestOf(initialCode);
    if (digest.isEmpty()) {
        // Without a digest the initial code still has to open the lock; it is stored once it has.
        m_kind = Kind::Plain;
        m_plainCode = initialCode;
        report.error =
            QCoreApplication::translate(
                "AuthorizeCodeFile", "The authorize-code file %1 could not be written: the code could not be hashed.")
                .arg(QDir::toNativeSeparators(m_path));
        return report;
    }
    m_kind = Kind::Digest;
    m_digest = digest;
    // Only a teacher or administrator may write the state folder: for anybody else the initial
    // code is in force all the same, as it would be from a file, and writing is not their affair.
    // A folder nobody can write (a read-only medium) is still said: no teacher could set a code.
    const int err = write(digest, &report.error);
    if (err == EACCES || err == EPERM)
        report.error.clear();
    return report;
}

QString AuthorizeCodeFile::damagedMessage(const QString& path)
{
    return QCoreApplication::translate(
               "AuthorizeCodeFile",
               "The authorize-code file %1 is damaged, so no authorize code can be accepted. An "
               "administrator can reset it by deleting the file: the initial authorize code is then in "
               "force again.")
        .arg(QDir::toNativeSeparators(path));
}

void AuthorizeCodeFile::take(const QByteArray& firstLine, const QByteArray& content)
{
    if (looksLikeDigest(firstLine)) {
        const auto parameters = parseDigest(firstLine);
        if (parameters && withinLimits(*parameters)) {
            m_kind = Kind::Digest;
            m_digest = firstLine;
        } else {
            m_kind = Kind::Refused;
        }
        return;
    }
    m_kind = Kind::Plain;
    // A code file of plain text is read in code page 1252, whatever the test files are in.
    m_plainCode = LineField::firstField(CodePage().decode(content)).value_or(QString());
}

bool AuthorizeCodeFile::verify(const QString& typed) const
{
    switch (m_kind) {
    case Kind::Digest: {
        if (!sodiumReady() || m_digest.size() >= qsizetype(crypto_pwhash_STRBYTES))
            return false;
        char line[crypto_pwhash_STRBYTES] = {};
        std::copy(m_digest.cbegin(), m_digest.cend(), line);
        const QByteArray utf8 = typed.toUtf8();
        return crypto_pwhash_str_verify(line, utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
    }
    case Kind::Plain:
        return sodiumReady() && sameText(typed, m_plainCode);
    case Kind::None:
    case Kind::Refused:
        break;
    }
    return false;
}

bool AuthorizeCodeFile::matches(const QString& typed) const
{
    return verify(typed);
}

bool AuthorizeCodeFile::upgradeToDigest(QString* error)
{
    if (m_kind != Kind::Plain)
        return true;
    // The code of a plain line is exactly what matched it.
    return store(m_plainCode, error);
}

bool AuthorizeCodeFile::accept(const QString& typed)
{
    if (!matches(typed))
        return false;
    upgradeToDigest();
    return true;
}

bool AuthorizeCodeFile::store(const QString& code, QString* error)
{
    if (m_path.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("AuthorizeCodeFile", "The authorize-code file has not been read yet.");
        return false;
    }
    if (!m_stateProblem.isEmpty()) {
        if (error)
            *error = m_stateProblem;
        return false;
    }
    const QByteArray digest = digestOf(code);
    if (digest.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate(
                         "AuthorizeCodeFile",
                         "The authorize-code file %1 could not be written: the code could not be hashed.")
                         .arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    if (write(digest, error) != 0)
        return false;
    m_kind = Kind::Digest;
    m_digest = digest;
    m_plainCode.clear();
    return true;
}

int AuthorizeCodeFile::write(const QByteArray& digest, QString* error)
{
    // In one replacement: a reader never sees half a line, a crash leaves the old code or
    // the new one, and when both programs write at once the last one wins whole.
    const int err = m_files->replaceSmallFile(m_path, digest + "\r\n", ReplaceRule::StateFile);
    if (err && error) {
        *error = QCoreApplication::translate("AuthorizeCodeFile",
                                             "The authorize-code file %1 could not be written: %2. Ask your "
                                             "teacher or administrator.")
                     .arg(QDir::toNativeSeparators(m_path), fileErrorText(err));
    }
    return err;
}

std::optional<AuthorizeCodeFile::DigestParameters> AuthorizeCodeFile::parseDigest(QByteArrayView line)
{
    if (line.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return std::nullopt;
    QByteArrayView rest = line;
    auto literal = [&rest](const char* text) {
        if (!rest.startsWith(text))
            return false;
        rest = rest.sliced(qsizetype(qstrlen(text)));
        return true;
    };
    auto number = [&rest](std::uint64_t& value) {
        qsizetype n = 0;
        value = 0;
        while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') {
            if (n == 10)
                return false;
            value = value * 10 + std::uint64_t(rest[n] - '0');
            ++n;
        }
        rest = rest.sliced(n);
        return n > 0;
    };
    auto base64 = [&rest] {
        qsizetype n = 0;
        while (n < rest.size() && isBase64(rest[n]))
            ++n;
        rest = rest.sliced(n);
        return n > 0;
    };

    DigestParameters p;
    const bool ok = literal(Marker) && literal("v=") && number(p.version) && literal("$m=") && number(p.memoryKiB) &&
                    literal(",t=") && number(p.iterations) && literal(",p=") && number(p.lanes) && literal("$") &&
                    base64() && literal("$") && base64() && rest.isEmpty();
    if (!ok)
        return std::nullopt;
    return p;
}

bool AuthorizeCodeFile::withinLimits(const DigestParameters& p)
{
    return p.version == Argon2Version && p.lanes >= 1 && p.lanes <= MaxLanes && p.memoryKiB >= 8 * p.lanes &&
           p.memoryKiB <= MaxMemoryKiB && p.iterations >= 1 && p.iterations <= MaxIterations;
}

QByteArray AuthorizeCodeFile::digestOf(const QString& code)
{
    if (!sodiumReady())
        return {};
    char line[crypto_pwhash_STRBYTES] = {};
    const QByteArray utf8 = code.toUtf8();
    if (crypto_pwhash_str_alg(line, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QByteArray(line);
}
