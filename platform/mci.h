// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// A media control interface driven by text commands: "Open <name>", "Play <name> wait",
// "Close <name>". Codes and texts are this system's own.
class MediaControl
{
public:
    virtual ~MediaControl() = default;
    // The command as text: a sound file name is the name as the test file holds it, decoded with
    // the test's code page; it is looked up in the file system's own encoding. 0 for success, an
    // error code otherwise.
    virtual std::uint32_t sendString(const QString& command) = 0;
    // Where a name without a folder is looked for, in this order (SoundName::folders): set for
    // each test loaded, before its first sound.
    virtual void setSoundFolders(const QStringList& folders) = 0;
    // The text for an error code, at most 128 characters; empty when the code has none.
    virtual QString errorText(std::uint32_t code) const = 0;
};

#include <memory>

class FileSystem;
// The desktop's sound output, through the sound module in moduleFolder (the program folder);
// the sound files are read through files.
std::unique_ptr<MediaControl> makeSystemMediaControl(const QString& moduleFolder, FileSystem& files);
