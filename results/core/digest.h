// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

class FileSystem;

// The digest that tells one version of a test file from another: XXH3 with 128 bits over
// the bytes loaded, as 32 lowercase hex digits (the canonical, big-endian order). Not a
// safeguard against forgery, only against mixing up edited tests; it is fast enough to
// be taken while a test loads.
namespace Results {

class Digest
{
public:
    Digest();
    ~Digest();
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;

    void add(QByteArrayView bytes);
    QString hex() const;

    static QString of(QByteArrayView bytes);
    // The digest of the test file at path, as the runs of that version record it; empty, with
    // problem said, when the file cannot be read.
    static QString ofTestFile(FileSystem& files, const QString& path, QString& problem);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Results
