// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "processinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Dialogs;
class FileSystem;
class QWidget;

// Who has a test file open in an editor, as the lock file beside it says.
struct LockHolder
{
    QString account;
    QString fullName;
    QString host;
    QByteArray machineId; // a school's cloned machines share host names, never machine ids
    qint64 processId = 0;
    QDateTime since;  // UTC
    QByteArray token; // this opening's own, so that an editor knows its lock from another's
    // The boot and the process's start, which tell a process from a later one of the same id;
    // empty and 0 in a lock of the earlier format.
    QByteArray bootId;
    quint64 startTime = 0;
    // The token of the lock this one was put in place of, by a user who was asked ("Open
    // anyway"); empty where it was made where none stood.
    QByteArray replaces;
};

// What an opening finds beside a test file, and what it does about it.
struct LockFinding
{
    enum class State { None, Held, Unreadable };
    State state = State::None;
    LockHolder holder; // Held
    QString reason;    // Unreadable
    bool folderWritable = true;
    // Who owns the lock file, as the file system says (whatever the lock claims); -1: not known.
    qint64 owner = -1;
    QString ownerName;
};

struct LockDecision
{
    enum class Action {
        Take,     // no lock there: ours is made
        TakeOver, // a lock of a process of this very boot of this machine that no longer runs: replaced
                  // without a word
        Ask,      // "Open read-only", "Open anyway" or "Cancel"
        ReadOnly, // the folder cannot hold a lock: the file is opened read-only, after a word
    };
    Action action = Action::Take;
    QString text; // Ask, ReadOnly: what the user is told
};

// The lock file an editor keeps beside the test file it has open, so that a second editor
// is told before it opens the same file: a hidden name beside it, made exclusively, with the
// test file's access; removed by the editor that wrote it, and only by that one.
class EditorLock
{
public:
    // The lock file stands beside the file itself, where testFile is a link to it.
    EditorLock(FileSystem& files, QString testFile);
    ~EditorLock();
    EditorLock(const EditorLock&) = delete;
    EditorLock& operator=(const EditorLock&) = delete;

    static QString pathFor(const QString& testFile);
    static QByteArray encode(const LockHolder& holder);
    static std::optional<LockHolder> decode(const QByteArray& bytes);
    // This editor, now.
    static LockHolder ourselves();

    LockFinding look() const;
    // us: this editor's process, on the host ourHost; startOf as ProcessInfo::startTime. A lock
    // is taken over without a word only when its editor has certainly ended: written on this
    // machine (its id, boot and host name), by a process that runs no more.
    static LockDecision decide(const LockFinding& finding, const ProcessInfo::Writer& us, const QString& ourHost,
                               const std::function<std::optional<quint64>(qint64)>& startOf, const QDateTime& now);

    // Writes ours: made where nothing stands, or put in place of what stands (a stale lock, or
    // "Open anyway") in one rename. 0 or the system's error; EEXIST when another came first.
    // replacedToken: the token of the lock replaced, written into ours.
    int take(bool replacing, const QByteArray& replacedToken = {});
    // The opening of testFile and the lock file beside it: ours made, a stale one taken over,
    // or the user asked. On Editing, held is this editor's lock, or none where another account's
    // lock could not be replaced (the user has been told).
    enum class Claim { Editing, ReadOnly, Cancelled };
    static Claim claim(Dialogs& dialogs, QWidget* parent, FileSystem& files, const QString& testFile,
                       std::unique_ptr<EditorLock>& held);

    // Removes the lock file if it is still the one this editor wrote.
    void release();
    bool held() const { return m_written.has_value(); }

    // Whether the lock file still holds what this editor wrote, read through an open of its
    // own: on a share two exclusive creates may both succeed, the later one's bytes winning.
    bool stillOurs() const;
    // Before the first write of this opening: the lock read back once more. When another
    // editor's stands there, the user is told and the lock is given up (never removed: it is
    // the other's); false then, and the file is to be written no more.
    bool confirmBeforeWrite(Dialogs& dialogs, QWidget* parent);
    // Waits ms milliseconds for a share's cached attributes to run out; tests put their own.
    static std::function<void(int ms)> pause;

private:
    // What the user is told when the lock turned out not to be this editor's own.
    QString notOursText() const;
    // Whether the lock there now was put in place of ours by a user who was told of ours: this
    // editor goes on, its writes checked against what it read, and that lock is not ours to remove.
    bool replacedKnowingly() const;

    FileSystem& m_files;
    QString m_testFile;
    QString m_path;
    std::optional<QByteArray> m_written;
    QByteArray m_token;
    bool m_confirmed = false;
};
