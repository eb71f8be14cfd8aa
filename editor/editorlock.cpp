// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorlock.h"

#include "accounts.h"
#include "dialogs.h"
#include "filesystem.h"
#include "localsystem.h"
#include "processinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <limits>

namespace {

// Keeps a lock file beside a test file, so that editors on this or another computer learn that it
// is open. The static claim runs the sequence: look reads any lock there, decide turns the finding
// into an action, take writes our own lock, and a read back shows whether it stayed. m_written
// holds the exact bytes written and also marks that a lock is held; stillOurs and release compare
// the file with it. Before the editor's first write confirmBeforeWrite checks the lock once more,
// and the destructor releases it.
constexpr char Heading[] = "pennick lock 1";
// Our own encoded lock has to fit in this length, because stillOurs and release compare a read
// that stops here with the whole of m_written.
constexpr qint64 MaxLockFile = 4096;

QString when(const QDateTime& since)
{
    return since.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// A time in the future, from a clock that runs ahead, counts as 0 minutes. The unit changes at two
// of the next one: 7199 seconds give 119 minutes, 7200 give 2 hours, and 48 hours give 2 days.
QString age(qint64 seconds)
{
    // Counted in whole units, as an int for the plural forms.
    const int minutes = int(std::min<qint64>(std::max<qint64>(seconds, 0) / 60, std::numeric_limits<int>::max()));
    const int hours = minutes / 60;
    const int days = hours / 24;
    //: How long ago another computer wrote its lock.
    if (minutes < 120)
        return QCoreApplication::translate("EditorLock", "%n minute(s)", nullptr, minutes);
    if (hours < 48)
        return QCoreApplication::translate("EditorLock", "%n hour(s)", nullptr, hours);
    return QCoreApplication::translate("EditorLock", "%n day(s)", nullptr, days);
}

} // namespace

// The path is worked out from the member m_testFile, as the parameter has been moved from by then.
// Members are initialized in the order of their declaration, so m_files and m_testFile must be
// declared before m_path.
EditorLock::EditorLock(FileSystem& files, QString testFile)
    : m_files(files), m_testFile(std::move(testFile)), m_path(pathFor(files.placeOf(m_testFile)))
{
}

EditorLock::~EditorLock()
{
    // Does nothing for a lock that was never made or was given up, as m_written is then empty.
    release();
}

QString EditorLock::pathFor(const QString& testFile)
{
    const QFileInfo info(testFile);
    // "/quiz/unit.txt" gets "/quiz/.unit.txt.lock". The suffix stays in the name, so that unit.txt
    // and unit.dat in one folder have separate locks.
    return info.dir().filePath(u'.' + info.fileName() + QStringLiteral(".lock"));
}

QByteArray EditorLock::encode(const LockHolder& holder)
{
    QByteArray bytes = QByteArray(Heading) + '\n';
    auto line = [&](const char* key, const QString& value) {
        QString clean = value;
        // A line break inside a name would start a new line, which decode could take for another
        // key.
        clean.replace(u'\n', u' ').replace(u'\r', u' ');
        bytes += QByteArray(key) + '=' + clean.toUtf8() + '\n';
    };
    line("account", holder.account);
    line("name", holder.fullName);
    line("host", holder.host);
    line("machine", QString::fromLatin1(holder.machineId.toHex()));
    line("process", QString::number(holder.processId));
    line("since", holder.since.toUTC().toString(Qt::ISODate));
    line("token", QString::fromLatin1(holder.token.toHex()));
    line("boot", QString::fromLatin1(holder.bootId.toHex()));
    line("start", QString::number(holder.startTime));
    // Written only when this lock takes the place of one whose token is known; the editor that
    // lost its lock looks for this line in replacedKnowingly.
    if (!holder.replaces.isEmpty())
        line("replaces", QString::fromLatin1(holder.replaces.toHex()));
    return bytes;
}

std::optional<LockHolder> EditorLock::decode(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first() != Heading)
        return std::nullopt;
    QMap<QByteArray, QString> values;
    for (const QByteArray& l : lines.mid(1)) {
        const qsizetype at = l.indexOf('=');
        // The line is split at its first "=", so a value may hold more of them: "name=a=b" gives
        // "a=b". Lines without a key are passed over, and of a repeated key the last one counts.
        if (at > 0)
            values.insert(l.left(at), QString::fromUtf8(l.mid(at + 1)));
    }
    // These keys must be there. The token, boot, start and replaces lines may be missing and then
    // leave their fields empty or at the default.
    for (const char* key : {"account", "name", "host", "machine", "process", "since"})
        if (!values.contains(key))
            return std::nullopt;
    LockHolder holder;
    holder.account = values.value("account");
    holder.fullName = values.value("name");
    holder.host = values.value("host");
    holder.machineId = QByteArray::fromHex(values.value("machine").toLatin1());
    bool ok = false;
    holder.processId = values.value("process").toLongLong(&ok);
    holder.since = QDateTime::fromString(values.value("since"), Qt::ISODate);
    holder.token = QByteArray::fromHex(values.value("token").toLatin1());
    // Absent from a lock of the earlier format, which is judged by its process id alone.
    holder.bootId = QByteArray::fromHex(values.value("boot").toLatin1());
    holder.replaces = QByteArray::fromHex(values.value("replaces").toLatin1());
    // Starts as true so that a lock without a start line is accepted, while one whose start is not
    // a number is refused.
    bool started = true;
    if (values.contains("start"))
        holder.startTime = values.value("start").toULongLong(&started);
    if (!ok || !started || !holder.since.isValid())
        return std::nullopt;
    return holder;
}

LockHolder EditorLock::ourselves()
{
    LockHolder me;
    me.account = ProcessInfo::accountName();
    me.fullName = ProcessInfo::fullName();
    me.host = LocalSystem::hostName();
    const ProcessInfo::Writer us = ProcessInfo::self();
    me.machineId = us.machineId;
    me.bootId = us.bootId;
    me.processId = us.processId;
    me.startTime = us.startTime;
    me.since = QDateTime::currentDateTimeUtc();
    me.token.resize(8);
    // Two 32-bit words fill the eight bytes set just above; the size and the count must change
    // together. The random token tells this lock from another one by the same process.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(me.token.data()), 2);
    return me;
}

LockFinding EditorLock::look() const
{
    LockFinding finding;
    FileStatus folder;
    // A folder that cannot be looked up counts as not writable, which decide answers with
    // read-only.
    finding.folderWritable = m_files.lookUp(QFileInfo(m_testFile).absolutePath(), folder) == 0 && folder.writable;
    QFile file;
    const int err = m_files.openForReading(file, m_path, Links::Refuse);
    // No lock file is the ordinary case: the finding goes back with the state it was constructed
    // with.
    if (err == ENOENT)
        return finding;
    FileStatus lockFile;
    // Once the file is open, its owner is taken from the open file and not from the path, so that
    // owner and content belong together even if the name is given to another file meanwhile. After
    // a failed open only the path is left to ask. A negative owner is not recorded.
    if ((err ? m_files.lookUp(m_path, lockFile, Links::Refuse) : m_files.statusOfOpen(file, lockFile)) == 0 &&
        lockFile.owner >= 0) {
        finding.owner = lockFile.owner;
        const auto account = Accounts::byId(lockFile.owner);
        finding.ownerName = account ? account->name : QString::number(lockFile.owner);
    }
    // Set ahead of the checks, so that both early returns below carry it; Held is set only after
    // the content has been decoded.
    finding.state = LockFinding::State::Unreadable;
    if (err) {
        finding.reason = fileErrorText(err);
        return finding;
    }
    const auto holder = decode(file.read(MaxLockFile));
    if (!holder) {
        finding.reason = file.error() != QFileDevice::NoError
                             ? file.errorString()
                             : QCoreApplication::translate("EditorLock", "it is not an editor's lock file");
        return finding;
    }
    finding.state = LockFinding::State::Held;
    finding.holder = *holder;
    return finding;
}

LockDecision EditorLock::decide(const LockFinding& finding, const ProcessInfo::Writer& us, const QString& ourHost,
                                const std::function<std::optional<quint64>(qint64)>& startOf, const QDateTime& now)
{
    using Action = LockDecision::Action;
    // Comes before the lock's state: where the folder cannot be written, even a lock whose writer
    // is gone cannot be replaced.
    if (!finding.folderWritable)
        return {Action::ReadOnly, QCoreApplication::translate(
                                      "EditorLock", "The folder of this test file cannot be written, so the editor can "
                                                    "neither note that the file is open nor save it safely. It is "
                                                    "opened read-only.")};
    switch (finding.state) {
    case LockFinding::State::None:
        return {Action::Take, {}};
    case LockFinding::State::Unreadable:
        return {Action::Ask, QCoreApplication::translate(
                                 "EditorLock", "This test file may be open in another editor: the lock file beside it "
                                               "cannot be read (%1).")
                                 .arg(finding.reason)};
    case LockFinding::State::Held:
        break;
    }
    const LockHolder& h = finding.holder;
    // Cloned lab machines share a machine id; only the same id, boot and host name make the
    // lock's writer one of this machine's own processes, whose end can be seen from here.
    const bool here = !h.machineId.isEmpty() && h.machineId == us.machineId && !h.bootId.isEmpty() &&
                      h.bootId == us.bootId && !h.host.isEmpty() && h.host == ourHost;
    const ProcessInfo::WriterState writer =
        here ? ProcessInfo::stateOf({h.machineId, h.bootId, h.processId, h.startTime}, us, startOf)
             : ProcessInfo::WriterState::Elsewhere;
    // The one case in which an existing lock is replaced without a question. A writer that still
    // runs, or cannot be judged from here, leads to Ask.
    if (writer == ProcessInfo::WriterState::Gone)
        return {Action::TakeOver, {}};
    QString text =
        QCoreApplication::translate("EditorLock", "This test file is open in the editor of %1 (%2) on %3 since %4.")
            .arg(h.fullName, h.account, h.host, when(h.since));
    // What the lock says is what its writer wrote; whose file it is, only the file system says.
    if (!finding.ownerName.isEmpty()) {
        if (finding.ownerName == h.account)
            text += QCoreApplication::translate("EditorLock", " The lock file belongs to the account %1.")
                        .arg(finding.ownerName);
        else
            text += QCoreApplication::translate(
                        "EditorLock", "\n\nBut the lock file belongs to the account %1, not to %2: what it says "
                                      "may not be true.")
                        .arg(finding.ownerName, h.account);
    }
    // Only for a lock from elsewhere does its age help the user judge; it compares that computer's
    // clock with ours.
    if (writer == ProcessInfo::WriterState::Elsewhere)
        text += QCoreApplication::translate(
                    "EditorLock", "\n\nThat computer wrote its lock %1 ago; whether its editor still runs cannot be "
                                  "told from here.")
                    .arg(age(h.since.secsTo(now)));
    return {Action::Ask, text};
}

// Writes our lock and returns 0 or an errno value. Without replacing, the exclusive create is made
// on the lock's own path, so of two editors that start together one gets EEXIST. With replacing,
// the finished file is renamed over the old lock. m_written and m_token are set only on success,
// so a failed call leaves nothing for release to remove.
int EditorLock::take(bool replacing, const QByteArray& replacedToken)
{
    const QString& path = m_path;
    const QString folder = QFileInfo(path).absolutePath();
    LockHolder me = ourselves();
    me.replaces = replacedToken;
    const QByteArray bytes = encode(me);
    int err = 0;
    QString made = path;
    std::unique_ptr<FileHandle> file;
    // A replacement is made under a name of its own first: one another account left in the
    // way stays where it is and is not ours to remove.
    for (int attempt = 0; !file && attempt < 16; ++attempt) {
        if (replacing)
            made = path + u'.' + QString::number(QRandomGenerator::system()->generate(), 16) + QStringLiteral(".new");
        file = m_files.createExclusive(made, NewFileAccess::OwnerOnly, err);
        // Only a replacement may try again after EEXIST, as each round picks a new random name. On
        // the lock's own path EEXIST means that another lock is there, and claim has to look at
        // it.
        if (!file && (err != EEXIST || !replacing))
            return err;
    }
    if (!file)
        return err;
    FileStatus test;
    // The file starts out open to its owner only; with the test file's access, others who can read
    // the test file can also read who holds it.
    if (m_files.lookUp(m_testFile, test) == 0)
        file->copyAccess(test);
    err = file->writeAt(0, bytes.constData(), bytes.size());
    if (!err)
        err = file->sync();
    file.reset();
    // The rename comes after the flush and the close, so what takes the old lock's place is a
    // complete lock.
    if (!err && replacing)
        err = m_files.rename(made, path);
    if (err) {
        // Removes only what this call created: the temporary file of a replacement or the new lock
        // itself, not the older lock.
        m_files.unlink(made);
        return err;
    }
    m_files.syncFolder(folder); // a lock that a power cut takes away costs only a question
    m_written = bytes;
    m_token = me.token;
    return 0;
}

void EditorLock::release()
{
    if (!m_written)
        return;
    const QString& path = m_path;
    QFile file;
    // The content is compared before the name is removed, so a lock that another editor has put
    // there since stays in place.
    if (m_files.openForReading(file, path, Links::Refuse) == 0 && file.read(MaxLockFile) == *m_written) {
        file.close();
        if (m_files.unlink(path) == 0)
            m_files.syncFolder(QFileInfo(path).absolutePath());
    }
    // Given up even if the file could not be removed, so a second call, such as the destructor's,
    // does nothing.
    m_written.reset();
}

// Kept as a replaceable function so that the wait in claim can be swapped for another one.
std::function<void(int)> EditorLock::pause = [](int ms) { QThread::msleep(ulong(ms)); };

bool EditorLock::stillOurs() const
{
    if (!m_written)
        return false;
    QFile file;
    // The token is among the compared bytes, so even a later lock of the same user on the same
    // computer differs. A lock that is gone or cannot be opened counts as not ours.
    return m_files.openForReading(file, m_path, Links::Refuse) == 0 && file.read(MaxLockFile) == *m_written;
}

QString EditorLock::notOursText() const
{
    // Looks afresh, because the text should name whoever holds the lock now; if the lock is gone
    // or unreadable, only its path can be given.
    const LockFinding finding = look();
    if (finding.state == LockFinding::State::Held)
        return QCoreApplication::translate("EditorLock",
                                           "Another editor made its lock on this test file at the same moment as "
                                           "this one: it is open in the editor of %1 (%2) on %3 since %4.")
            .arg(finding.holder.fullName, finding.holder.account, finding.holder.host, when(finding.holder.since));
    return QCoreApplication::translate("EditorLock",
                                       "The lock file %1 was replaced or removed just after this editor made it, so "
                                       "another editor may have this test file open.")
        .arg(m_path);
}

bool EditorLock::replacedKnowingly() const
{
    const LockFinding finding = look();
    // The other lock carries our token when its editor read our lock before replacing it, so it
    // was no race and this editor may go on. The test for an empty m_token matters: a lock without
    // a replaces line would otherwise match it.
    return finding.state == LockFinding::State::Held && !m_token.isEmpty() && finding.holder.replaces == m_token;
}

// Asks once, before the first write, whether the lock is still ours. A caller that gets false must
// stop writing for good: m_written is then empty, and a later call would return true at the first
// test.
bool EditorLock::confirmBeforeWrite(Dialogs& dialogs, QWidget* parent)
{
    // True also for an editor that holds no lock, as when claim allowed editing beside another
    // account's lock file.
    if (!m_written || m_confirmed)
        return true;
    if (stillOurs() || replacedKnowingly()) {
        // Remembered, so that later writes do not read the lock file again.
        m_confirmed = true;
        return true;
    }
    const QString text = notOursText();
    m_written.reset(); // the lock file there is not ours to remove
    dialogs.message(parent,
                    text + QCoreApplication::translate("EditorLock",
                                                       "\n\nThis change is not saved into the test file, and the file "
                                                       "is written no more from this editor. What you typed stays "
                                                       "on the screen."),
                    QString(), MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

// Returns how the test file may be opened, after telling the user about anything unusual. held is
// set only when our lock was made and read back; every other return leaves it as the caller passed
// it, and the local lock object is destroyed.
EditorLock::Claim EditorLock::claim(Dialogs& dialogs, QWidget* parent, FileSystem& files, const QString& testFile,
                                    std::unique_ptr<EditorLock>& held)
{
    using Action = LockDecision::Action;
    auto lock = std::make_unique<EditorLock>(files, testFile);
    // Twice at most: another editor may make its lock between our look and our own.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const LockFinding finding = lock->look();
        const LockDecision decision = decide(finding, ProcessInfo::self(), LocalSystem::hostName(),
                                             ProcessInfo::startTime, QDateTime::currentDateTimeUtc());
        bool replacing = false;
        switch (decision.action) {
        case Action::Take:
            break;
        case Action::TakeOver:
            replacing = true;
            break;
        case Action::ReadOnly:
            dialogs.message(parent, decision.text);
            return Claim::ReadOnly;
        case Action::Ask:
            switch (dialogs.message(parent, decision.text, QString(), MsgButtons::ReadOnlyAnywayCancel,
                                    MsgIcon::Exclamation)) {
            case MsgAnswer::ReadOnly:
                return Claim::ReadOnly;
            case MsgAnswer::Anyway:
                replacing = true;
                break;
            // Any answer other than the two above opens nothing.
            default:
                return Claim::Cancelled;
            }
            break;
        }
        const int err =
            lock->take(replacing, finding.state == LockFinding::State::Held ? finding.holder.token : QByteArray());
        // Another editor's lock appeared after our look found none. The next round reads it and
        // decides by what it says.
        if (err == EEXIST && !replacing)
            continue;
        // Another account's lock in a folder that keeps each account's files its own: the
        // teacher may write the test file all the same, only nobody can be told.
        if (replacing && (err == EPERM || err == EACCES) && finding.owner >= 0 &&
            finding.owner != ProcessInfo::fileAccountId()) {
            dialogs.message(parent, QCoreApplication::translate(
                                        "EditorLock", "The lock file %1 belongs to the account %2 and cannot be "
                                                      "replaced (%3), so another editor that opens this test file "
                                                      "will not be told that it is open here. It is opened for "
                                                      "editing all the same.")
                                        .arg(lock->m_path, finding.ownerName, fileErrorText(err)));
            // Editing without a lock: held is not set here, so callers must not take Editing to
            // mean that there is one.
            return Claim::Editing;
        }
        if (err) {
            dialogs.message(
                parent, QCoreApplication::translate("EditorLock",
                                                    "The lock file %1 cannot be written (%2), so another editor would "
                                                    "not be told that this test file is open. It is opened read-only.")
                            .arg(lock->m_path, fileErrorText(err)));
            return Claim::ReadOnly;
        }
        // Where another computer's exclusive create may have raced ours, its bytes show only
        // once the share's caches have run out: read back after that, through a fresh open.
        const Mounts::Mount place = files.mountOf(testFile);
        // With an attribute cache of 3000 ms the wait is 3500 ms; a file system that is not a
        // share is read back at once.
        if (place.share())
            pause(place.attributeCacheMs + 500);
        if (!lock->stillOurs() && !lock->replacedKnowingly()) {
            const QString text = lock->notOursText();
            // Cleared so that the destructor leaves the other editor's lock file alone.
            lock->m_written.reset();
            dialogs.message(parent, text + QCoreApplication::translate("EditorLock", " It is opened read-only."),
                            QString(), MsgButtons::Ok, MsgIcon::Exclamation);
            return Claim::ReadOnly;
        }
        held = std::move(lock);
        return Claim::Editing;
    }
    // Reached only when both rounds ended in EEXIST, each time after a look that found no lock.
    return Claim::Cancelled;
}
