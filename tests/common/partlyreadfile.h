// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBuffer>

#include <algorithm>

// A file that gives only the first of its bytes, then ends (as one cut by another program after
// its length was taken) or fails; and gives them at most chunk bytes a read.
class PartlyReadFile : public QBuffer
{
public:
    PartlyReadFile(const QByteArray& bytes, qint64 given, bool fails, qint64 chunk)
        : m_given(given), m_fails(fails), m_chunk(chunk)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 left = m_given - pos();
        if (left <= 0 && m_fails) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        return QBuffer::readData(data, std::min({maxSize, left, m_chunk}));
    }

private:
    qint64 m_given = 0;
    bool m_fails = false;
    qint64 m_chunk = 0;
};
