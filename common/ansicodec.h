#pragma once

#include <QByteArray>
#include <QString>

// Test files are written in Windows code page 1252 so that files made on the
// original platform read back byte for byte. One byte is one character.
namespace AnsiCodec {

QString decode(QByteArrayView bytes);

// Characters that code page 1252 cannot hold become '?'; unencodable is set when that happened.
QByteArray encode(QStringView text, bool* unencodable = nullptr);

// True when every character of text survives encode().
bool canEncode(QStringView text);

} // namespace AnsiCodec
