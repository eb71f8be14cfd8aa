#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// A media control interface driven by text commands: "Open <name>", "Play <name> wait",
// "Close <name>". Codes and texts are this system's own.
class MediaControl
{
public:
    virtual ~MediaControl() = default;
    // The command in the 8-bit code page; 0 for success, an error code otherwise.
    virtual std::uint32_t sendString(const QByteArray& command) = 0;
    // The text for an error code, at most 128 characters; empty when the code has none.
    virtual QString errorText(std::uint32_t code) const = 0;
};

#include <memory>

// The desktop's sound output, through the sound module in moduleFolder (the program folder).
std::unique_ptr<MediaControl> makeSystemMediaControl(const QString& moduleFolder);
