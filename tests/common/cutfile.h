// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>

// A real file that another program cuts to a length just after its length was asked.
class CutFile : public QFile
{
public:
    CutFile(const QString& path, qint64 cutTo) : QFile(path), m_cutTo(cutTo) {}

    qint64 size() const override
    {
        const qint64 before = QFile::size();
        if (m_cutTo >= 0) {
            QFile other(fileName());
            if (other.open(QIODevice::ReadWrite))
                other.resize(m_cutTo);
            m_cutTo = -1;
        }
        return before;
    }

private:
    mutable qint64 m_cutTo = -1;
};
