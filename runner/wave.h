// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class MediaControl;

// Sends one command to the media control interface; " " for success, otherwise the
// interface's text for the error (at most 128 characters) or "Unknown error".
QString sendmmstring(MediaControl& media, const QString& cmdstring);

// Opens, plays to its end and closes one sound file by name. Returns the outcome texts
// of the commands sent: two blanks after a full success. Never fails otherwise.
QString PlayWav(MediaControl& media, const QString& wavename);
