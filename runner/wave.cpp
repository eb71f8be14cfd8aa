// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave.h"

#include "mci.h"

#include <QCoreApplication>

namespace {

const QString Success = QStringLiteral(" ");
constexpr qsizetype MaxErrorText = 128;

} // namespace

QString sendmmstring(MediaControl& media, const QString& cmdstring)
{
    // Any code other than 0 is a failure: cutting the code to 16 bits could turn one into success.
    const std::uint32_t code = media.sendString(cmdstring);
    if (code == 0)
        return Success;
    const QString text = media.errorText(code);
    return text.isEmpty() ? QCoreApplication::translate("PlayWav", "Unknown error") : text.left(MaxErrorText);
}

QString PlayWav(MediaControl& media, const QString& wavename)
{
    const QString o = sendmmstring(media, QStringLiteral("Open ") + wavename);
    if (o != Success)
        return o;
    const QString p = sendmmstring(media, QStringLiteral("Play ") + wavename + QStringLiteral(" wait"));
    const QString c = sendmmstring(media, QStringLiteral("Close ") + wavename);
    return p + c;
}
