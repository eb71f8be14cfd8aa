#pragma once

#include <QString>

// The sound file names that test files hold, as both programs look them up: the runner to
// play a sound, the editor to decide whether a name is worth keeping. One rule for both, so
// that the editor never drops a name the runner would play.
namespace SoundName {

// A wave file of its header alone, or less, has nothing to play.
inline constexpr qint64 HeaderBytes = 44;

// The name as a path of this system. Test files made on Windows separate folders with "\";
// relative names stay relative, so they are looked up in the current folder.
QString localPath(const QString& name);

// Whether the name leads to a file the runner could play: a regular file of more than
// HeaderBytes bytes. A blank name leads nowhere.
bool isUsable(const QString& name);

} // namespace SoundName
