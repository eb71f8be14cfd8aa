// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakefilesystem.h"
#include "posixfilesystem.h"
#include "qtfilesystem.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>

// The file interface as both implementations keep it, the whole-range calls over short
// transfers, interruptions and a disk that fills, and the replacement of a small file under
// the rule for the programs' state files and the one for a user's file.
class tst_FileSystem : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared. A slot ending in _data builds the table for
    // its namesake, which then runs once for each row.
    void readsAndWrites_data();
    void readsAndWrites();
    void createExclusive_data();
    void createExclusive();
    void names_data();
    void names();
    void replaceSmallFile_data();
    void replaceSmallFile();
    void wholeRanges_data();
    void wholeRanges();
    void replaceSmallFileFailures_data();
    void replaceSmallFileFailures();
    void madeWithItsFinalAccess_data();
    void madeWithItsFinalAccess();
    void openForReading_data();
    void openForReading();
    void makeFolder_data();
    void makeFolder();
    void folderFlushedAfterRename_data();
    void folderFlushedAfterRename();
};

namespace {

// The POSIX layer is built on Unix alone; elsewhere the name "posix" falls through to the Qt
// layer, so its rows still run.
std::unique_ptr<FileSystem> make(const QString& implementation)
{
#ifdef Q_OS_UNIX
    if (implementation == u"posix")
        return std::make_unique<PosixFileSystem>();
#endif
    Q_UNUSED(implementation);
    return std::make_unique<QtFileSystem>();
}

// Must be called before a test adds its other columns, because a row's values are streamed in
// column order and the implementation comes first.
void addImplementations()
{
    QTest::addColumn<QString>("implementation");
}

// Reads through QFile, so the layer under test does not vouch for itself. The marker for a file
// that cannot be opened makes a missing file differ from an empty one in a comparison.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Makes the file or empties an existing one first. QFile closes it on return, so the bytes are
// there for whoever opens it next.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Hidden and system entries are listed as well, so a temporary file with a leading dot, a FIFO or
// a link to nothing cannot be overlooked. Sorting by name makes two listings comparable.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

const char* const Implementations[] = {"posix", "qt"};

// The permission bits as the system keeps them, setgid included (Qt's leave it out).
quint32 modeOf(const QString& path)
{
    // Does not follow a link: the caller passes the target when it wants the mode of the file
    // behind one.
    return quint32(std::filesystem::symlink_status(nativePath(path)).permissions()) & 07777;
}

// Sets the exact bits, setgid included, whatever the process's mask. The error code overload turns
// a failure into false instead of an exception.
bool chmodFolder(const QString& path, quint32 mode)
{
    std::error_code ec;
    std::filesystem::permissions(nativePath(path), std::filesystem::perms(mode), ec);
    return !ec;
}

// Opens in a thread of its own, so that an open that waits fails the test instead of holding
// it: after a generous while the FIFO is opened from here for writing, which ends the wait.
int openBounded(FileSystem& files, QFile& file, const QString& path, Links links)
{
    // The launch policy is given because a deferred call would not start until get(), and the wait
    // below would then have nothing to time.
    auto opening = std::async(std::launch::async, [&] { return files.openForReading(file, path, links); });
    if (opening.wait_for(std::chrono::seconds(30)) == std::future_status::ready)
        return opening.get();
    QFile writer(path);
    writer.open(QIODevice::WriteOnly);
    // The thread works on the caller's file and path by reference, so it must have finished before
    // this function returns.
    opening.wait();
    return -1000; // it waited
}

// The process's file-creation mask while it lives.
class Mask
{
public:
    // The mask belongs to the whole process, so it also governs files made by other threads while
    // this lives. Keep the scope to the call under test, and do the set-up outside it.
    explicit Mask(quint32 mask) : m_old(TestSystem::setFileCreationMask(mask)) {}
    ~Mask() { TestSystem::setFileCreationMask(m_old); }
    // A copy would set the old mask a second time when it went, perhaps over a newer one.
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;

private:
    quint32 m_old;
};

} // namespace

void tst_FileSystem::readsAndWrites_data()
{
    addImplementations();
    for (const char* name : Implementations)
        QTest::newRow(name) << QString::fromLatin1(name);
}

// One file is taken through its life: made by the open, written with a gap, read past its end, cut
// short, flushed and opened again.
void tst_FileSystem::readsAndWrites()
{
    QFETCH(QString, implementation);
    auto files = make(implementation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    // Starts at a value other than 0, so the comparison below shows that a successful open sets
    // it.
    int err = -1;
    auto file = files->open(path, err);
    QVERIFY(file);
    QCOMPARE(err, 0);
    qint64 size = -1;
    QCOMPARE(file->size(size), 0);
    QCOMPARE(size, 0);
    QCOMPARE(file->writeAt(0, "hello", 5), 0);
    QCOMPARE(file->writeAt(10, "world", 5), 0); // past the end: the gap reads as zeros
    QCOMPARE(file->size(size), 0);
    // The second write starts at 10 and is 5 long, so the file ends at 15 with bytes 5 to 9
    // unwritten.
    QCOMPARE(size, 15);
    // Filled with 'x' so that the zeros of the gap must come from the read and not from the
    // buffer.
    QByteArray buffer(15, 'x');
    qint64 done = 0;
    QCOMPARE(file->readAt(0, buffer.data(), 15, done), 0);
    QCOMPARE(done, 15);
    QCOMPARE(buffer, QByteArray("hello\0\0\0\0\0world", 15));
    // Ten bytes are asked for at 12 and the file ends at 15, so 3 come back. Meeting the end is no
    // error; done is what tells.
    QCOMPARE(file->readAt(12, buffer.data(), 10, done), 0);
    QCOMPARE(done, 3); // the end came first
    QCOMPARE(buffer.first(3), QByteArray("rld"));
    QCOMPARE(file->truncate(4), 0);
    QCOMPARE(file->sync(), 0);
    // Closes the file, so the next open starts from what is stored under the name.
    file.reset();

    // An existing file keeps its content when opened.
    file = files->open(path, err);
    QVERIFY(file);
    QCOMPARE(read(path), QByteArray("hell"));
    // An open makes a missing file but not the folder above it.
    QVERIFY(!files->open(dir.filePath(QStringLiteral("missing/t.txt")), err));
    QCOMPARE(err, ENOENT);
}

void tst_FileSystem::createExclusive_data()
{
    addImplementations();
    QTest::addColumn<QString>("standing"); // what stands under the name
    for (const char* name : Implementations) {
        for (const char* standing : {"nothing", "a file", "a link to a file", "a link to nothing", "a folder"})
            QTest::addRow("%s, %s", name, standing) << QString::fromLatin1(name) << QString::fromLatin1(standing);
    }
}

void tst_FileSystem::createExclusive()
{
    QFETCH(QString, implementation);
    QFETCH(QString, standing);
    auto files = make(implementation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.tmp"));
    // What the link points at. In the row with a link to nothing it is not made, so finding it
    // afterwards would show that the link was followed.
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    if (standing == u"a file")
        QVERIFY(write(path, "kept"));
    if (standing == u"a link to a file") {
        QVERIFY(write(victim, "somebody else's"));
        QVERIFY(QFile::link(victim, path));
    }
    if (standing == u"a link to nothing")
        QVERIFY(QFile::link(victim, path));
    if (standing == u"a folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("new.tmp")));

    int err = -1;
    auto file = files->createExclusive(path, NewFileAccess::OwnerOnly, err);
    if (standing == u"nothing") {
        QVERIFY(file);
        QCOMPARE(file->writeAt(0, "mine", 4), 0);
        // Read through a second handle while the first is open and has not been flushed: the
        // written bytes must be visible to others at once.
        QCOMPARE(read(path), QByteArray("mine"));
        // Nobody else may look at it while it is being filled.
        QCOMPARE(QFile::permissions(path) &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        return;
    }
    QVERIFY(!file);
    // The same error whatever stands there, a folder and a link to nothing included: the name
    // itself is taken, and what it leads to does not matter.
    QCOMPARE(err, EEXIST);
    if (standing == u"a file")
        QCOMPARE(read(path), QByteArray("kept"));
    if (standing == u"a link to a file")
        QCOMPARE(read(victim), QByteArray("somebody else's"));
    if (standing == u"a link to nothing")
        QVERIFY(!QFileInfo::exists(victim));
}

void tst_FileSystem::names_data()
{
    addImplementations();
    for (const char* name : Implementations)
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Lookups, renames, resolving and removal in one run, each step building on the names the one
// before left.
void tst_FileSystem::names()
{
    QFETCH(QString, implementation);
    auto files = make(implementation);
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a")), b = dir.filePath(QStringLiteral("b"));
    const QString link = dir.filePath(QStringLiteral("link")), folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(write(a, "new"));
    // Stands under the target name so that the rename has a file to replace.
    QVERIFY(write(b, "old"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    FileStatus status;
    QCOMPARE(files->lookUp(a, status), 0);
    QCOMPARE(status.kind, FileKind::Regular);
    QCOMPARE(status.size, 3);
    QCOMPARE(files->lookUp(folder, status), 0);
    QCOMPARE(status.kind, FileKind::Folder);
    QCOMPARE(files->lookUp(dir.filePath(QStringLiteral("missing")), status), ENOENT);

    QCOMPARE(files->rename(a, b), 0); // over the old one
    QCOMPARE(read(b), QByteArray("new"));
    QVERIFY(!QFileInfo::exists(a));
    // Compared with the canonical path, since the temporary folder may itself be reached through a
    // link.
    QCOMPARE(files->resolved(b), QFileInfo(b).canonicalFilePath());
    // The rename took this name away, and a path that does not exist resolves to an empty string.
    QVERIFY(files->resolved(a).isEmpty());

    QVERIFY(QFile::link(b, link));
    QCOMPARE(files->resolved(link), QFileInfo(b).canonicalFilePath());
    QCOMPARE(files->unlink(link), 0); // the link itself, not what it names
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(read(b), QByteArray("new"));
    // Both implementations must give this same error and leave the folder standing.
    QCOMPARE(files->unlink(folder), EISDIR);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(files->unlink(b), 0);
    // The second removal finds nothing, which is reported and not passed over.
    QCOMPARE(files->unlink(b), ENOENT);
}

// Each row pairs a rule with what stands under the name, the mask and the folder, and gives the
// result and final mode. A state file gets 0644, or 0664 in a setgid folder, while a user's file
// follows the mask or the file it replaces.
void tst_FileSystem::replaceSmallFile_data()
{
    addImplementations();
    QTest::addColumn<int>("rule"); // a ReplaceRule
    QTest::addColumn<QString>("standing");
    QTest::addColumn<int>("umask");
    QTest::addColumn<bool>("groupFolder"); // the folder is setgid
    QTest::addColumn<int>("err");          // 0: replaced
    QTest::addColumn<int>("mode");         // the new file's permission bits
    const int state = int(ReplaceRule::StateFile), user = int(ReplaceRule::UserFile);
    // Results of the file layer itself, used in the same column as the system's error numbers.
    const int link = FileSystem::LinkRefused, other = FileSystem::NotRegularFile;
    for (const char* name : Implementations) {
        const QString n = QString::fromLatin1(name);
        auto row = [&](const char* what, int rule, const char* standing, int umask, bool group, int err, int mode) {
            QTest::addRow("%s, %s", name, what)
                << n << rule << QString::fromLatin1(standing) << umask << group << err << mode;
        };
        row("state file, nothing there", state, "nothing", 022, false, 0, 0644);
        // Under this mask an ordinary new file would be 0600; 0644 shows that a state file does
        // not depend on the mask.
        row("state file, nothing there, umask 077", state, "nothing", 077, false, 0, 0644);
        row("state file, setgid folder, umask 077", state, "nothing", 077, true, 0, 0664);
        // The old file has mode 0600 and the new one 0644: a state file does not take over the
        // access of the one it replaces.
        row("state file, a file of the owner's alone", state, "file", 022, false, 0, 0644);
        row("state file, a file in a setgid folder", state, "file", 022, true, 0, 0664);
        // The replacement takes the name in the folder, so the old file's own write permission
        // does not stop it. The last row has the same file under the user's rule, where it does.
        row("state file, a file kept read-only", state, "read-only", 022, false, 0, 0644);
        row("state file, a link to a file", state, "link", 022, false, link, 0);
        row("state file, a link to nothing", state, "dangling", 022, false, link, 0);
        // From here the mode of a failing row is not looked at, as the test returns before
        // comparing it.
        row("state file, a folder in its place", state, "folder", 022, false, EISDIR, 0);
        row("state file, a FIFO in its place", state, "fifo", 022, false, other, 0);
        // 0666 without the bits of 027 leaves 0640.
        row("user's file, nothing there, the mask applies", user, "nothing", 027, false, 0, 0640);
        row("user's file, a file, its permissions kept", user, "file", 022, false, 0, 0640);
        // A user's file may be reached through a link: the target is replaced with its mode of
        // 0640 kept, and the link stays.
        row("user's file, through a link", user, "link", 022, false, 0, 0640);
        row("user's file, a folder in its place", user, "folder", 022, false, EISDIR, 0);
        row("user's file, a file kept read-only", user, "read-only", 022, false, EACCES, 0);
    }
}

void tst_FileSystem::replaceSmallFile()
{
    QFETCH(QString, implementation);
    QFETCH(int, rule);
    QFETCH(QString, standing);
    QFETCH(int, umask);
    QFETCH(bool, groupFolder);
    QFETCH(int, err);
    QFETCH(int, mode);
    auto files = make(implementation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorrel.fil"));
    const QString target = dir.filePath(QStringLiteral("target.fil"));
    // 26 bytes against the 18 of the new content, so a file overwritten in place without being cut
    // would show its old tail.
    const QByteArray old("old content that is longer");
    if (standing == u"file" || standing == u"read-only") {
        QVERIFY(write(path, old));
        // Gives 0404 for the read-only case, 0600 for a state file and 0640 for a user's file. The
        // last two must agree with the rows: 0600 has to change to 0644, and 0640 has to survive.
        QVERIFY(QFile::setPermissions(path, standing == u"read-only" ? QFile::ReadOwner | QFile::ReadOther
                                            : rule == int(ReplaceRule::StateFile)
                                                ? QFile::ReadOwner | QFile::WriteOwner
                                                : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    if (standing == u"link") {
        QVERIFY(write(target, old));
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(target, path));
    }
    if (standing == u"dangling")
        QVERIFY(QFile::link(target, path));
    if (standing == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quorrel.fil")));
    if (standing == u"fifo")
        QCOMPARE(TestSystem::makeFifo(path), 0);
    // 02775 is the setgid bit with full access for owner and group, the kind of folder for which
    // the rows expect 0664.
    if (groupFolder)
        QVERIFY(chmodFolder(dir.path(), 02775));
    // Taken after the set-up is complete, so any difference later comes from the replacement.
    const QStringList before = entries(dir.path());

    int result = -1;
    {
        // The block ends the mask and the change of account before the checks, which then run with
        // the test's usual rights. The account is declared second, so it is given back first.
        const Mask mask{quint32(umask)};
        // Root may write anything; a file kept read-only is met by an ordinary account that
        // may write the folder.
        std::optional<TestEnv::AsOrdinaryUser> teacher;
        if (standing == u"read-only") {
            // The account needs to make files in this folder, which QTemporaryDir gives to its
            // owner alone. With the folder open to all, a refusal can come only from the file's
            // own permissions.
            QVERIFY(chmodFolder(dir.path(), 0777));
            teacher.emplace();
        }
        result = files->replaceSmallFile(path, "\"C:\\tests\\a.txt\"\r\n", ReplaceRule(rule));
    }
    QCOMPARE(result, err);
    // No temporary file is left behind, whatever happened.
    QCOMPARE(entries(dir.path()), standing == u"nothing" ? QStringList{"quorrel.fil"} : before);
    if (err) {
        if (standing == u"read-only")
            QCOMPARE(read(path), old);
        if (standing == u"folder")
            QVERIFY(QFileInfo(path).isDir());
        if (standing == u"link" || standing == u"dangling")
            QVERIFY(QFileInfo(path).isSymLink());
        if (standing == u"link")
            QCOMPARE(read(target), old); // what the link points at is never touched
        if (standing == u"dangling")
            QVERIFY(!QFileInfo::exists(target));
        return;
    }
    // Where the new content must be: behind a link it is the target, since the link itself stays
    // in place.
    const QString holder = standing == u"link" ? target : path;
    QCOMPARE(read(holder), QByteArray("\"C:\\tests\\a.txt\"\r\n"));
    if (standing == u"link")
        QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(modeOf(holder), quint32(mode));
}

// Each row names one fault and how a write of 100 bytes should end under it. The number of calls
// tells a write that goes on from one that gives up.
void tst_FileSystem::wholeRanges_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("err");     // what the whole write gives
    QTest::addColumn<int>("written"); // bytes that reached the file
    QTest::addColumn<int>("calls");   // write calls made
    // Fourteen writes of 7 bytes make 98, and a fifteenth brings the last 2.
    QTest::newRow("short writes") << "short" << 0 << 100 << 15;
    // Three calls fail with EINTR and the fourth writes all 100 bytes.
    QTest::newRow("interrupted three times") << "eintr" << 0 << 100 << 4;
    // The first call is cut to the 40 bytes there is room for and the second fails; what was
    // written before stays in the file.
    QTest::newRow("the disk fills") << "full" << ENOSPC << 40 << 2;
    // The second call reports success with no bytes taken. The whole write must turn that into an
    // error, or it would go round forever.
    QTest::newRow("a write that takes nothing") << "nothing" << ENOSPC << 40 << 2;
    // Unlike an interruption, a device error is not tried again: one call, and nothing written.
    QTest::newRow("device error") << "eio" << EIO << 0 << 1;
}

void tst_FileSystem::wholeRanges()
{
    QFETCH(QString, fault);
    QFETCH(int, err);
    QFETCH(int, written);
    QFETCH(int, calls);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    FakeFileSystem files;
    int openErr = 0;
    // Two interruptions and then the open that succeeds make the three calls counted below.
    files.failNext(FileCall::Open, EINTR, 2);
    auto file = files.open(path, openErr);
    QVERIFY(file); // an interrupted open is tried again
    QCOMPARE(files.calls(FileCall::Open), 3);

    if (fault == u"short")
        files.shortWrites(7);
    if (fault == u"eintr")
        files.failNext(FileCall::Write, EINTR, 3);
    if (fault == u"full")
        files.failAfterBytes(40);
    if (fault == u"nothing")
        files.failAfterBytes(40, 0);
    if (fault == u"eio")
        files.failNext(FileCall::Write, EIO);
    QByteArray bytes(100, '\0');
    // The letters repeat every 26 bytes, which the 7-byte pieces do not divide evenly, so a piece
    // lost or put in the wrong place shows in the comparison.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 26);
    QCOMPARE(file->writeAt(0, bytes.constData(), bytes.size()), err);
    QCOMPARE(files.calls(FileCall::Write), calls);
    // The file holds exactly the first part of the data, with no gap and nothing beyond it.
    QCOMPARE(read(path), bytes.first(written));

    // Reads go on through short reads and interruptions alike.
    files.clearFaults();
    // With 100 bytes to read, the cap of 9 takes at least twelve successful reads, after two that
    // are interrupted.
    files.shortReads(9).failNext(FileCall::Read, EINTR, 2);
    // Sized to what was written. In the device error row that is 0 bytes, and a read of nothing
    // must succeed too.
    QByteArray back(written, 'x');
    qint64 done = 0;
    QCOMPARE(file->readAt(0, back.data(), written, done), 0);
    QCOMPARE(done, written);
    QCOMPARE(back, bytes.first(written));
}

// Each row breaks one step of replacing a state file. The steps list the events of a replacement
// that took place, or are empty when the old file must still be there.
void tst_FileSystem::replaceSmallFileFailures_data()
{
    using K = FileEvent::Kind;
    QTest::addColumn<int>("call"); // a FileCall; -1: the disk fills; -2: nothing goes wrong
    QTest::addColumn<int>("err");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<K>>("steps"); // what reached the disk; empty: the old file stays
    // The content is flushed before the rename, so the name cannot come to stand for a file whose
    // bytes are not on the disk; the folder comes last because that flush is what keeps the
    // rename.
    const QList<K> whole{K::Create, K::Write, K::Sync, K::Rename, K::SyncFolder};
    // The same without the folder flush: a flush that fails is not recorded.
    const QList<K> unflushed = whole.first(whole.size() - 1);
    QTest::newRow("nothing goes wrong") << -2 << 0 << 0 << whole;
    // The test leaves room for 3 of the 14 bytes, so the new file is begun and has to be taken
    // away again.
    QTest::newRow("no room for the new file") << -1 << ENOSPC << ENOSPC << QList<K>{};
    // The rename must not happen after this, since the new content is not known to be on the disk.
    QTest::newRow("the flush fails") << int(FileCall::Sync) << EIO << EIO << QList<K>{};
    QTest::newRow("the rename is refused") << int(FileCall::Rename) << EXDEV << EXDEV << QList<K>{};
    QTest::newRow("the new file cannot be made") << int(FileCall::Create) << EACCES << EACCES << QList<K>{};
    // EINVAL and ENOTSUP mean that this file system has no such flush, so the replacement counts
    // as done. Any other error, as in the last row, is passed on although the new file stands.
    QTest::newRow("a file system that cannot flush a folder (EINVAL)")
        << int(FileCall::SyncFolder) << EINVAL << 0 << unflushed;
    QTest::newRow("a file system that cannot flush a folder (ENOTSUP)")
        << int(FileCall::SyncFolder) << ENOTSUP << 0 << unflushed;
    // The new file stands, but a power cut could still take the rename back: no success.
    QTest::newRow("the folder flush fails") << int(FileCall::SyncFolder) << EIO << EIO << unflushed;
}

// A replacement that fails leaves the old file and nothing beside it, unless only the
// folder flush failed; the steps of one that replaced it come in the order that makes it
// survive a crash.
void tst_FileSystem::replaceSmallFileFailures()
{
    QFETCH(int, call);
    QFETCH(int, err);
    QFETCH(int, result);
    QFETCH(QList<FileEvent::Kind>, steps);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorrel.pws"));
    QVERIFY(write(path, "old"));
    FakeFileSystem files;
    if (call == -1)
        files.failAfterBytes(3, err);
    else if (call >= 0)
        files.failNext(FileCall(call), err);
    QCOMPARE(files.replaceSmallFile(path, "the new line\r\n", ReplaceRule::StateFile), result);
    // Holds for each row: the temporary file has been renamed away or removed.
    QCOMPARE(entries(dir.path()), QStringList{"quorrel.pws"});
    QCOMPARE(read(path), steps.isEmpty() ? QByteArray("old") : QByteArray("the new line\r\n"));
    QList<FileEvent::Kind> kinds;
    for (const FileEvent& e : files.events())
        kinds << e.kind;
    // A failed replacement may still have recorded the making, filling and removal of its
    // temporary file, so its events are not compared.
    if (steps.isEmpty())
        return;
    QCOMPARE(kinds, steps);
    // The comparison above has fixed the order, so index 3 is the rename and index 4, where there
    // is one, the folder flush.
    QCOMPARE(files.events()[3].to, recordedPath(path));
    if (steps.contains(FileEvent::Kind::SyncFolder))
        QCOMPARE(files.events()[4].path, recordedPath(dir.path()));
}

// The old modes and masks are chosen to differ from what must come out, so that neither can
// produce the final mode by chance in the state file rows with a mask of 077 or an old mode of
// 0600.
void tst_FileSystem::madeWithItsFinalAccess_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("oldMode");
    QTest::addColumn<int>("umask");
    QTest::addColumn<bool>("groupFolder");
    QTest::addColumn<int>("finalMode");
    const int state = int(ReplaceRule::StateFile), user = int(ReplaceRule::UserFile);
    QTest::newRow("state file") << state << 0600 << 022 << false << 0644;
    QTest::newRow("state file, umask 077") << state << 0644 << 077 << false << 0644;
    QTest::newRow("state file, setgid folder") << state << 0644 << 022 << true << 0664;
    QTest::newRow("state file, setgid folder, umask 077") << state << 0664 << 077 << true << 0664;
    QTest::newRow("user's private file") << user << 0600 << 022 << false << 0600;
    // With a mask of 0 nothing is taken off by the system: the new file has to ask for few enough
    // bits itself.
    QTest::newRow("user's file for the group") << user << 0640 << 000 << false << 0640;
}

// Replacing a file makes the new one with no more access than it ends with, from the very
// first moment: a state file with its final access at once, a user's file its owner's alone
// until the old file's access is copied. Nobody can open it in between.
void tst_FileSystem::madeWithItsFinalAccess()
{
    QFETCH(int, rule);
    QFETCH(int, oldMode);
    QFETCH(int, umask);
    QFETCH(bool, groupFolder);
    QFETCH(int, finalMode);
    QTemporaryDir dir;
    if (groupFolder)
        QVERIFY(chmodFolder(dir.path(), 02775));
    const QString path = dir.filePath(QStringLiteral("autohelp.fil"));
    QVERIFY(write(path, "old"));
    std::filesystem::permissions(nativePath(path), std::filesystem::perms(oldMode));
    FakeFileSystem files;
    {
        const Mask mask{quint32(umask)};
        QCOMPARE(files.replaceSmallFile(path, "\"autohelp\"\r\n", ReplaceRule(rule)), 0);
    }
    QCOMPARE(modeOf(path), quint32(finalMode));
    QVERIFY(!files.events().empty());
    // The first event must be the making of the new file, so nothing was changed on the disk
    // before it. Its mode was read as soon as the file existed.
    const FileEvent& made = files.events().front();
    QCOMPARE(made.kind, FileEvent::Kind::Create);
    // Leaves the bits the new file had beyond its final ones. Made with 0600 and ending at 0640 it
    // gives 0 and passes; made with 0644 it would leave 0004 and fail. The message shows the mode
    // in octal.
    QVERIFY2((made.mode & ~quint32(finalMode)) == 0, qPrintable(QString::number(made.mode, 8)));
    if (rule == int(ReplaceRule::StateFile))
        QCOMPARE(made.mode, quint32(finalMode));
}

// The rows cross what stands under the name with the two ways to treat a link.
void tst_FileSystem::openForReading_data()
{
    addImplementations();
    QTest::addColumn<QString>("standing");
    QTest::addColumn<int>("links"); // a Links
    QTest::addColumn<int>("err");
    const int follow = int(Links::Follow), refuse = int(Links::Refuse);
    for (const char* name : Implementations) {
        const QString n = QString::fromLatin1(name);
        auto row = [&](const char* standing, int links, int err) {
            QTest::addRow("%s, %s, links %s", name, standing, links == follow ? "followed" : "refused")
                << n << QString::fromLatin1(standing) << links << err;
        };
        // None of these is a link, so both settings must give the same result.
        for (int links : {follow, refuse}) {
            row("a file", links, 0);
            row("nothing", links, ENOENT);
            row("a folder", links, EISDIR);
            row("a FIFO", links, FileSystem::NotRegularFile);
        }
        row("a link to a file", follow, 0);
        row("a link to a file", refuse, FileSystem::LinkRefused);
        row("a link to nothing", follow, ENOENT);
        // Refused as a link before its target matters: ENOENT here would mean that it had been
        // followed.
        row("a link to nothing", refuse, FileSystem::LinkRefused);
        row("a link to a FIFO", follow, FileSystem::NotRegularFile);
        row("a link to a FIFO", refuse, FileSystem::LinkRefused);
    }
}

// Opening for reading never waits, whatever stands under the name; it gives the file that
// was checked, or nothing.
void tst_FileSystem::openForReading()
{
    QFETCH(QString, implementation);
    QFETCH(QString, standing);
    QFETCH(int, links);
    QFETCH(int, err);
    auto files = make(implementation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorrel.fil"));
    const QString target = dir.filePath(QStringLiteral("target"));
    // Where the file or FIFO is made: under the link's target when there is a link, else under the
    // name itself.
    const QString made = standing.startsWith(u"a link") ? target : path;
    // Matches "a link to a file" as well, and the FIFO test below works the same way. For "a link
    // to nothing" neither matches, so the target stays missing.
    if (standing.endsWith(u"a file"))
        QVERIFY(write(made, "\"t.txt\"\r\n"));
    if (standing == u"a folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quorrel.fil")));
    if (standing.endsWith(u"a FIFO"))
        QCOMPARE(TestSystem::makeFifo(made), 0);
    if (standing.startsWith(u"a link"))
        QVERIFY(QFile::link(target, path));

    QFile file;
    // Bounded because opening a FIFO for reading normally waits for a writer, and none comes here.
    const int result = openBounded(*files, file, path, Links(links));
    QCOMPARE(result, err);
    // After a refusal the caller's QFile must be closed, so nothing can be read from it by
    // mistake.
    QCOMPARE(file.isOpen(), err == 0);
    if (err == 0)
        QCOMPARE(file.readAll(), QByteArray("\"t.txt\"\r\n"));
}

// The rows vary what is in the way and whether missing parents may be made. Unless a row says
// otherwise, they may.
void tst_FileSystem::makeFolder_data()
{
    addImplementations();
    QTest::addColumn<QString>("standing");
    QTest::addColumn<QString>("name"); // under the test's folder
    QTest::addColumn<int>("err");
    QTest::addColumn<FileSystem::Parents>("parents");
    for (const char* implementation : Implementations) {
        const QString n = QString::fromLatin1(implementation);
        auto row = [&](const char* what, const char* standing, const char* name, int err,
                       FileSystem::Parents parents = FileSystem::Parents::Make) {
            QTest::addRow("%s, %s", implementation, what)
                << n << QString::fromLatin1(standing) << QString::fromLatin1(name) << err << parents;
        };
        row("new", "nothing", "new", 0);
        // A folder that is already there is success, so callers need not look first.
        row("existing", "a folder", "new", 0);
        row("parents missing", "nothing", "a/b/c", 0);
        row("the last level only, parents missing", "nothing", "a/b/c", ENOENT, FileSystem::Parents::MustExist);
        row("the last level only", "nothing", "new", 0, FileSystem::Parents::MustExist);
        // A link that leads to a folder counts as the folder; one that leads nowhere is in the
        // way, as a later row has it.
        row("a link to a folder", "a link to a folder", "new", 0);
        row("a file in the way", "a file", "new", EEXIST);
        row("a link to nothing in the way", "a link to nothing", "new", EEXIST);
        // Here the name "a" is a file, so nothing can be made below it; the error differs from
        // that of a file under the last name.
        row("a file above it", "a file above", "a/b/c", ENOTDIR);
        row("no permission above it", "a read-only folder above", "a/b/c", EACCES);
    }
}

// Folders are made with their missing parents, as any program makes them; whatever stands in
// the way is left as it was.
void tst_FileSystem::makeFolder()
{
    QFETCH(QString, implementation);
    QFETCH(QString, standing);
    QFETCH(QString, name);
    QFETCH(int, err);
    QFETCH(FileSystem::Parents, parents);
    auto files = make(implementation);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The first level of "a/b/c", for the rows where the obstacle is above the folder asked for.
    const QString above = dir.filePath(QStringLiteral("a"));
    const QString target = dir.filePath(QStringLiteral("target"));
    if (standing == u"a folder")
        QVERIFY(QDir(dir.path()).mkdir(name));
    if (standing == u"a file")
        QVERIFY(write(path, "kept"));
    if (standing == u"a file above")
        QVERIFY(write(above, "kept"));
    if (standing == u"a link to a folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target")));
    if (standing.startsWith(u"a link"))
        QVERIFY(QFile::link(target, path));
    if (standing == u"a read-only folder above") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a")));
        // 0555 lets the folder be listed and entered but nothing be made in it.
        QVERIFY(chmodFolder(above, 0555));
    }

    int result = -1;
    {
        // A new folder's 0777 without the bits of 027 is the 0750 looked for below.
        const Mask mask{027};
        // Root may write anywhere: the folder it may not write is met by an ordinary account.
        std::optional<TestEnv::AsOrdinaryUser> teacher;
        if (standing == u"a read-only folder above") {
            // The account must be able to pass through the temporary folder to reach "a";
            // otherwise the refusal could come from the wrong folder.
            QVERIFY(chmodFolder(dir.path(), 0777));
            teacher.emplace();
        }
        result = files->makeFolder(path, parents);
    }
    QCOMPARE(result, err);
    if (err == 0) {
        QVERIFY(QFileInfo(path).isDir());
        // Each folder made, the parents too, under the user's mask.
        if (standing == u"nothing") {
            // Climbs from the folder asked for to just below the temporary one: for "a/b/c" it
            // checks c, b and a, for "new" a single folder.
            for (QString made = path; made != dir.path(); made = QFileInfo(made).path())
                QCOMPARE(modeOf(made), 0750u);
        }
        if (standing == u"a link to a folder")
            QVERIFY(QFileInfo(path).isSymLink());
        return;
    }
    if (standing == u"a file")
        QCOMPARE(read(path), QByteArray("kept"));
    if (standing == u"a file above")
        QCOMPARE(read(above), QByteArray("kept"));
    if (standing == u"a link to nothing") {
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(!QFileInfo::exists(target));
    }
    // Not even the first missing level may have been made.
    if (standing == u"a read-only folder above")
        QCOMPARE(entries(above), QStringList());
    if (parents == FileSystem::Parents::MustExist)
        QVERIFY(!QFileInfo::exists(above)); // no parent made
}

void tst_FileSystem::folderFlushedAfterRename_data()
{
    QTest::addColumn<QString>("rule");
    QTest::newRow("a state file") << "state";
    QTest::newRow("a user's file") << "user";
}

// The fake file system records a folder flush wherever the code asks for one; this sees the
// real layer's own system calls (under strace): after the new file is renamed onto the name,
// the folder that holds it is opened and flushed, or a power cut could bring the old one back.
void tst_FileSystem::folderFlushedAfterRename()
{
#ifndef Q_OS_UNIX
    QSKIP("the system calls are watched with strace");
#endif
    QFETCH(QString, rule);
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    QUORREL_REQUIRE_SERVICE(!strace.isEmpty(), "strace, which watches the system calls, is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder of its own below the temporary one, so its flush cannot be mistaken for one of the
    // folder that holds the log.
    const QString folder = dir.filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/quorrel.fil");
    QVERIFY(write(target, "old\n"));
    const QString log = dir.filePath(QStringLiteral("calls.log"));

    QProcess traced;
    // The leak checker of a sanitizer build cannot run under a tracer and would fail the child.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Added to the options already set, with a colon between, so the other settings of the run
    // stay in force.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
    traced.setProcessEnvironment(environment);
    // Follows threads and child processes, and writes the calls to a file so that standard error
    // is left for messages. Just the opens, renames and flushes are traced, which keeps the log
    // short enough to show when the test fails.
    traced.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), log, QStringLiteral("-e"),
                          QStringLiteral("trace=open,openat,rename,renameat,renameat2,fsync"),
                          QStringLiteral(REPLACE_CHILD), target, rule});
    QVERIFY(traced.waitForFinished(60000));
    const QByteArray errors = traced.readAllStandardError();
    // A machine that forbids tracing (no ptrace in a container) cannot show it.
    QUORREL_REQUIRE_SERVICE(!errors.contains("Operation not permitted"), "strace may not trace here");
    // strace ends with the exit code of the program it ran, so 0 means both that the tracing
    // worked and that the file was replaced.
    QVERIFY2(traced.exitCode() == 0, errors.constData());
    QFile calls(log);
    QVERIFY(calls.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(calls.readAll()).split(u'\n');

    // With the quotes the whole path must match, so a temporary file or a longer path that begins
    // the same way does not.
    const QString quotedTarget = u'"' + target + u'"';
    const QString quotedFolder = u'"' + folder + u'"';
    qsizetype renamed = -1;
    // Finds the first rename onto the target that succeeded. The word alone also matches renameat
    // and renameat2, whichever the C library uses.
    for (qsizetype i = 0; i < lines.size() && renamed < 0; ++i)
        if (lines[i].contains(QStringLiteral("rename")) && lines[i].contains(quotedTarget) &&
            lines[i].trimmed().endsWith(QStringLiteral("= 0")))
            renamed = i;
    QVERIFY2(renamed >= 0, qPrintable(lines.join(u'\n')));
    // The second group catches the descriptor: a line ending in "/state", O_RDONLY|O_DIRECTORY) =
    // 5 gives 5. The start is left open because a line may begin with the process id.
    const QRegularExpression opened(QStringLiteral("open(at)?\\(.*") + QRegularExpression::escape(quotedFolder) +
                                    QStringLiteral(", [^)]*O_DIRECTORY[^)]*\\) = (\\d+)$"));
    QString folderFd;
    bool flushed = false;
    // Starts after the rename, since a folder flushed before it says nothing about whether the new
    // name is on the disk.
    for (qsizetype i = renamed + 1; i < lines.size() && !flushed; ++i) {
        const QString line = lines[i].trimmed();
        // The latest open of the folder counts. A flush is accepted only for its descriptor, so
        // flushing the new file itself does not pass for flushing the folder.
        if (const QRegularExpressionMatch m = opened.match(line); m.hasMatch())
            folderFd = m.captured(2);
        else if (!folderFd.isEmpty() &&
                 QRegularExpression(QStringLiteral("fsync\\(%1\\) *= 0$").arg(folderFd)).match(line).hasMatch())
            flushed = true;
    }
    QVERIFY2(flushed, qPrintable(QStringLiteral("no flush of %1 after the rename:\n").arg(folder) +
                                 lines.mid(renamed).join(u'\n')));
}

// Runs with a core application and no GUI, so the test needs no display.
QTEST_GUILESS_MAIN(tst_FileSystem)
#include "tst_filesystem.moc"
