#include "fakefilesystem.h"
#include "posixfilesystem.h"
#include "qtfilesystem.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The file interface as both implementations keep it, and the whole-range calls over
// short transfers, interruptions and a disk that fills.
class tst_FileSystem : public QObject
{
    Q_OBJECT
private slots:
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
};

namespace {

std::unique_ptr<FileSystem> make(const QString& implementation)
{
#ifdef Q_OS_UNIX
    if (implementation == u"posix")
        return std::make_unique<PosixFileSystem>();
#endif
    Q_UNUSED(implementation);
    return std::make_unique<QtFileSystem>();
}

void addImplementations()
{
    QTest::addColumn<QString>("implementation");
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

const char* const Implementations[] = {"posix", "qt"};

} // namespace

void tst_FileSystem::readsAndWrites_data()
{
    addImplementations();
    for (const char* name : Implementations)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_FileSystem::readsAndWrites()
{
    QFETCH(QString, implementation);
    auto files = make(implementation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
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
    QCOMPARE(size, 15);
    QByteArray buffer(15, 'x');
    qint64 done = 0;
    QCOMPARE(file->readAt(0, buffer.data(), 15, done), 0);
    QCOMPARE(done, 15);
    QCOMPARE(buffer, QByteArray("hello\0\0\0\0\0world", 15));
    QCOMPARE(file->readAt(12, buffer.data(), 10, done), 0);
    QCOMPARE(done, 3); // the end came first
    QCOMPARE(buffer.first(3), QByteArray("rld"));
    QCOMPARE(file->truncate(4), 0);
    QCOMPARE(file->sync(), 0);
    file.reset();

    // An existing file keeps its content when opened.
    file = files->open(path, err);
    QVERIFY(file);
    QCOMPARE(read(path), QByteArray("hell"));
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
        QCOMPARE(read(path), QByteArray("mine"));
        // Nobody else may look at it while it is being filled.
        QCOMPARE(QFile::permissions(path) &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        return;
    }
    QVERIFY(!file);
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

void tst_FileSystem::names()
{
    QFETCH(QString, implementation);
    auto files = make(implementation);
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a")), b = dir.filePath(QStringLiteral("b"));
    const QString link = dir.filePath(QStringLiteral("link")), folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(write(a, "new"));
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
    QCOMPARE(files->resolved(b), QFileInfo(b).canonicalFilePath());
    QVERIFY(files->resolved(a).isEmpty());

    QVERIFY(QFile::link(b, link));
    QCOMPARE(files->resolved(link), QFileInfo(b).canonicalFilePath());
    QCOMPARE(files->unlink(link), 0); // the link itself, not what it names
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(read(b), QByteArray("new"));
    QCOMPARE(files->unlink(folder), EISDIR);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(files->unlink(b), 0);
    QCOMPARE(files->unlink(b), ENOENT);
}

void tst_FileSystem::replaceSmallFile_data()
{
    addImplementations();
    QTest::addColumn<QString>("standing");
    QTest::addColumn<int>("err"); // 0: replaced
    for (const char* name : Implementations) {
        const QString n = QString::fromLatin1(name);
        QTest::addRow("%s, nothing there", name) << n << "nothing" << 0;
        QTest::addRow("%s, a file, its permissions kept", name) << n << "file" << 0;
        QTest::addRow("%s, through a link", name) << n << "link" << 0;
        QTest::addRow("%s, a folder in its place", name) << n << "folder" << EISDIR;
        QTest::addRow("%s, a file kept read-only", name) << n << "read-only" << EACCES;
    }
}

void tst_FileSystem::replaceSmallFile()
{
    QFETCH(QString, implementation);
    QFETCH(QString, standing);
    QFETCH(int, err);
    auto files = make(implementation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorrel.fil"));
    const QString target = dir.filePath(QStringLiteral("target.fil"));
    const auto kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    if (standing == u"file" || standing == u"read-only") {
        QVERIFY(write(path, "old content that is longer"));
        QVERIFY(QFile::setPermissions(path, standing == u"file" ? kept : QFile::ReadOwner | QFile::ReadOther));
    }
    if (standing == u"link") {
        QVERIFY(write(target, "old"));
        QVERIFY(QFile::link(target, path));
    }
    if (standing == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quorrel.fil")));
    const QStringList before = entries(dir.path());

    int result = -1;
    {
        // Root may write anything; a file kept read-only is met by an ordinary account.
        std::optional<TestEnv::AsOrdinaryUser> teacher;
        if (standing == u"read-only") {
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
            teacher.emplace();
        }
        result = files->replaceSmallFile(path, "\"C:\\tests\\a.txt\"\r\n");
    }
    QCOMPARE(result, err);
    // No temporary file is left behind, whatever happened.
    QCOMPARE(entries(dir.path()), standing == u"nothing" ? QStringList{"quorrel.fil"} : before);
    if (err) {
        if (standing == u"read-only")
            QCOMPARE(read(path), QByteArray("old content that is longer"));
        else
            QVERIFY(QFileInfo(path).isDir());
        return;
    }
    const QString holder = standing == u"link" ? target : path;
    QCOMPARE(read(holder), QByteArray("\"C:\\tests\\a.txt\"\r\n"));
    if (standing == u"link")
        QVERIFY(QFileInfo(path).isSymLink());
    if (standing == u"file")
        QCOMPARE(QFile::permissions(path) & QFileDevice::Permissions(0xF0FF), kept); // not the user bits
}

void tst_FileSystem::wholeRanges_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("err");     // what the whole write gives
    QTest::addColumn<int>("written"); // bytes that reached the file
    QTest::addColumn<int>("calls");   // write calls made
    QTest::newRow("short writes") << "short" << 0 << 100 << 15;
    QTest::newRow("interrupted three times") << "eintr" << 0 << 100 << 4;
    QTest::newRow("the disk fills") << "full" << ENOSPC << 40 << 2;
    QTest::newRow("a write that takes nothing") << "nothing" << ENOSPC << 40 << 2;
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
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 26);
    QCOMPARE(file->writeAt(0, bytes.constData(), bytes.size()), err);
    QCOMPARE(files.calls(FileCall::Write), calls);
    QCOMPARE(read(path), bytes.first(written));

    // Reads go on through short reads and interruptions alike.
    files.clearFaults();
    files.shortReads(9).failNext(FileCall::Read, EINTR, 2);
    QByteArray back(written, 'x');
    qint64 done = 0;
    QCOMPARE(file->readAt(0, back.data(), written, done), 0);
    QCOMPARE(done, written);
    QCOMPARE(back, bytes.first(written));
}

void tst_FileSystem::replaceSmallFileFailures_data()
{
    using K = FileEvent::Kind;
    QTest::addColumn<int>("call"); // a FileCall; -1: the disk fills; -2: nothing goes wrong
    QTest::addColumn<int>("err");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<K>>("steps"); // what reached the disk, when it was replaced
    const QList<K> whole{K::Create, K::Write, K::Sync, K::Rename, K::SyncFolder};
    QTest::newRow("nothing goes wrong") << -2 << 0 << 0 << whole;
    QTest::newRow("no room for the new file") << -1 << ENOSPC << ENOSPC << QList<K>{};
    QTest::newRow("the flush fails") << int(FileCall::Sync) << EIO << EIO << QList<K>{};
    QTest::newRow("the rename is refused") << int(FileCall::Rename) << EXDEV << EXDEV << QList<K>{};
    QTest::newRow("the new file cannot be made") << int(FileCall::Create) << EACCES << EACCES << QList<K>{};
    QTest::newRow("the folder cannot be flushed")
        << int(FileCall::SyncFolder) << EINVAL << 0 << whole.first(whole.size() - 1);
}

// A replacement that fails leaves the old file and nothing beside it; the steps of one
// that succeeds come in the order that makes it survive a crash.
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
    QCOMPARE(files.replaceSmallFile(path, "the new line\r\n"), result);
    QCOMPARE(entries(dir.path()), QStringList{"quorrel.pws"});
    QCOMPARE(read(path), result ? QByteArray("old") : QByteArray("the new line\r\n"));
    if (result)
        return;
    QList<FileEvent::Kind> kinds;
    for (const FileEvent& e : files.events())
        kinds << e.kind;
    QCOMPARE(kinds, steps);
    QCOMPARE(files.events()[3].to, recordedPath(path));
}

QTEST_GUILESS_MAIN(tst_FileSystem)
#include "tst_filesystem.moc"
