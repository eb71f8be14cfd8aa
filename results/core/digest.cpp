// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "digest.h"

#include "localfile.h"
#include "testfile.h"
#include "testrecord.h"

#include <QCoreApplication>

#include <xxhash.h>

namespace Results {

// Wraps a streaming XXH3 state behind a pointer, so that users of the class need no xxhash header.
// Construction resets the state, add() feeds it in order, and hex() reads the result without
// ending the stream, so more bytes may follow.
struct Digest::State
{
    XXH3_state_t* xxh = XXH3_createState();
    ~State() { XXH3_freeState(xxh); }
};

Digest::Digest() : m_state(std::make_unique<State>())
{
    XXH3_128bits_reset(m_state->xxh);
}

// Defined here because State is a complete type only in this place.
Digest::~Digest() = default;

void Digest::add(QByteArrayView bytes)
{
    XXH3_128bits_update(m_state->xxh, bytes.data(), size_t(bytes.size()));
}

QString Digest::hex() const
{
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(m_state->xxh));
    const QByteArray bytes(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest);
    return QString::fromLatin1(bytes.toHex());
}

QString Digest::of(QByteArrayView bytes)
{
    Digest d;
    d.add(bytes);
    return d.hex();
}

QString Digest::ofTestFile(FileSystem& files, const QString& path, QString& problem)
{
    // Room for every record a test may hold and a few bytes past them, so a file that is too
    // large is read no further than that.
    const qint64 largest = qint64(TestFile::MaxQuestions + 1) * TestRecord::RecordLength + TestRecord::RecordLength;
    const LocalFile::Contents contents = LocalFile::readRegular(files, path, largest);
    if (contents.outcome == LocalFile::Contents::Outcome::Read)
        return of(contents.bytes);
    problem = contents.outcome == LocalFile::Contents::Outcome::Absent
                  ? QCoreApplication::translate("LocalFile", "the file does not exist")
                  : contents.reason;
    return {};
}

} // namespace Results
