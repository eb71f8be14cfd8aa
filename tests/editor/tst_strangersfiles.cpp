// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What another account leaves beside a teacher's test, or in the way to it, as real accounts
// of a shared tests folder: a note that is not the file's own is never acted on and never
// stops a load, a file under a name the editor makes never stops a save, a link another
// account put in the way is not followed, and a lock says whose file it is.
#include "editorlock.h"
#include "plainview.h"
#include "processinfo.h"
#include "recordjournal.h"
#include "testenv.h"
#include "testfile.h"
#include "testfilebuilder.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int L = TestRecord::RecordLength;

struct Account
{
    quint32 user;
    quint32 group;
    const char* name; // as the user database gives it; a number where it has none
};

// Two accounts every Debian system has, one of them in the other's group (bin), and two that
// no database knows. The teacher writes as the group bin, as a school's teachers share one.
constexpr Account Root{0, 0, "root"};
constexpr Account Teacher{1, 2, "daemon"};
constexpr Account Colleague{2, 2, "bin"}; // of the group bin
constexpr Account Stranger{61002, 61002, "61002"};
constexpr Account Learner{61003, 61003, "61003"};

// File access as the account while it lives (root: as the test itself).
class As
{
public:
    explicit As(const Account& account)
    {
        if (account.user != 0 || account.group != 0) {
            m_changed = TestSystem::accessFilesAs(account.user, account.group);
            if (!m_changed)
                qFatal("cannot access files as account %u", account.user);
        }
    }
    ~As()
    {
        if (m_changed)
            TestSystem::accessFilesAsSelf();
    }
    As(const As&) = delete;
    As& operator=(const As&) = delete;

private:
    bool m_changed = false;
};

bool writeAs(const Account& account, const QString& path, const QByteArray& bytes, quint32 mode)
{
    const As as(account);
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() &&
           (f.close(), TestSystem::setMode(path, mode) == 0);
}

// A folder made by one account with the access a school gives it, in a folder of the test's.
QString makeFolder(const QString& path, const Account& owner, quint32 mode)
{
    {
        const As as(owner);
        if (!QDir().mkdir(path))
            return {};
    }
    return TestSystem::setMode(path, mode) == 0 ? path : QString();
}

const QByteArray Old = joined(numberedTest(3)); // 4 records
const QByteArray Forged = [] {
    QByteArray bytes = joined(numberedTest(3)).mid(L, L);
    bytes.replace(0, 12, "Forged right");
    return bytes;
}();

RecordJournal::Entry savedRecord3()
{
    RecordJournal::Entry e;
    e.offset = 2 * L;
    e.oldLength = Old.size();
    e.oldBytes = Old.mid(2 * L, L);
    e.processId = 999999999; // no such process
    return e;
}

// A note as editors before boot ids and start times wrote it.
QByteArray inEarlierFormat(const RecordJournal::Entry& e)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("QRLJRNL1", 8);
    out << e.offset << e.oldLength << e.processId << qint32(e.machineId.size()) << qint32(e.oldBytes.size());
    out.writeRawData(e.machineId.constData(), int(e.machineId.size()));
    out.writeRawData(e.oldBytes.constData(), int(e.oldBytes.size()));
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString strangerSaid(const QString& note, const QString& reason, const QString& owner)
{
    return QStringLiteral("%1 stands beside this test file under the name of the editor's note of an unfinished save, "
                          "but it cannot be this file's own: %2. It belongs to the account %3. It is not acted on, "
                          "and the test file is used as it stands.")
        .arg(note, reason, owner);
}

const QString InTheWay = QStringLiteral("%1, a file of the account %2, stands under a name that the editor makes "
                                        "beside this test file for its own use. It is left as it is, and the editor "
                                        "saves the test file through a file of its own instead.");

LockHolder headTeacher()
{
    return {QStringLiteral("head"),
            QStringLiteral("The Head Teacher"),
            QStringLiteral("office-pc"),
            "another machine",
            4242,
            QDateTime::currentDateTimeUtc().addSecs(-3600),
            "t",
            {},
            0,
            {}};
}

} // namespace

class tst_StrangersFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void notes_data();
    void notes();
    void savesGoRound_data();
    void savesGoRound();
    void links_data();
    void links();
    void textIsNoTestFile();
    void forgedLock();
    void lockThatCannotBeReplaced();

private:
    // The shared tests folder, as root made it with mode.
    QString sharedFolder(quint32 mode, const Account& owner = Root)
    {
        return makeFolder(m_root->filePath(QStringLiteral("tests")), owner, mode);
    }
    std::unique_ptr<QTemporaryDir> m_root;
};

void tst_StrangersFiles::init()
{
    QUORREL_REQUIRE_SERVICE(TestSystem::isSuperUser(), "the accounts' files need root to make");
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QCOMPARE(TestSystem::setMode(m_root->path(), 0755), 0);
}

void tst_StrangersFiles::notes_data()
{
    QTest::addColumn<quint32>("testMode");
    QTest::addColumn<int>("planter"); // 0 the teacher, 1 a colleague of the group, 2 a stranger
    QTest::addColumn<quint32>("noteMode");
    QTest::addColumn<QByteArray>("note");    // its bytes; "fifo": a FIFO
    QTest::addColumn<QByteArray>("planted"); // the test file as it stands beside the note
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("runnerLoads");
    QTest::addColumn<QString>("reason"); // why it is a stranger's; empty: it is the file's own

    QByteArray torn = Old;
    torn.replace(2 * L + 100, 512, QByteArray(512, 'T'));
    const RecordJournal::Entry saved = savedRecord3();
    const QByteArray note = RecordJournal::encode(saved);
    const QString numbers = QStringLiteral("its numbers do not fit the test file as it is now");
    const QString notTheirs = QStringLiteral("its owner could not have written the test file");

    QTest::newRow("own note") << 0644u << 0 << 0644u << note << torn << true << false << QString();
    QTest::newRow("own note in the earlier format")
        << 0644u << 0 << 0644u << inEarlierFormat(saved) << torn << true << false << QString();
    QTest::newRow("a colleague's 0664 note of a group-writable test")
        << 0664u << 1 << 0664u << note << torn << true << false << QString();

    RecordJournal::Entry cut;
    cut.processId = 999999999;
    QTest::newRow("cut to 0 records") << 0644u << 0 << 0644u << RecordJournal::encode(cut) << Old << false << true
                                      << numbers;
    QTest::newRow("another's, cut to 0 records")
        << 0644u << 2 << 0644u << RecordJournal::encode(cut) << Old << false << true << notTheirs;
    RecordJournal::Entry forged = saved;
    forged.offset = L;
    forged.oldBytes = Forged;
    QTest::newRow("another's forged record")
        << 0644u << 2 << 0644u << RecordJournal::encode(forged) << Old << false << true << notTheirs;
    QTest::newRow("a colleague's note of a test only its owner writes")
        << 0644u << 1 << 0644u << RecordJournal::encode(forged) << Old << false << true << notTheirs;
    RecordJournal::Entry huge = cut;
    huge.offset = Old.size();
    huge.oldLength = 10995116277760; // 10 TB
    QTest::newRow("huge old length") << 0644u << 0 << 0644u << RecordJournal::encode(huge) << Old << false << true
                                     << numbers;
    huge.oldLength = Old.size() + 1500000000;
    QTest::newRow("1.5 GB old length") << 0644u << 0 << 0644u << RecordJournal::encode(huge) << Old << false << true
                                       << numbers;
    QTest::newRow("own note everyone may write")
        << 0644u << 0 << 0666u << note << torn << false << true << QStringLiteral("everyone may write it");
    QTest::newRow("own note the group may write, not the test")
        << 0644u << 0 << 0664u << note << torn << false << true
        << QStringLiteral("a group that may not write the test file may write it");
    QTest::newRow("another's FIFO") << 0644u << 2 << 0644u << QByteArray("fifo") << Old << false << true
                                    << QStringLiteral("it is not a regular file");

    // Process 1 always runs; only its start time tells whether it is the note's writer.
    const ProcessInfo::Writer us = ProcessInfo::self();
    RecordJournal::Entry first = saved;
    first.machineId = us.machineId;
    first.bootId = us.bootId;
    first.processId = 1;
    first.startTime = ProcessInfo::startTime(1).value_or(0) + 1;
    QTest::newRow("process 1, another start")
        << 0644u << 0 << 0644u << RecordJournal::encode(first) << torn << true << false << QString();
    first.startTime -= 1;
    // Its writer runs: left to it, and the load waits for the record to be put right.
    QTest::newRow("process 1, its own start")
        << 0644u << 0 << 0644u << RecordJournal::encode(first) << torn << false << false << QString();
}

void tst_StrangersFiles::notes()
{
    QFETCH(quint32, testMode);
    QFETCH(int, planter);
    QFETCH(quint32, noteMode);
    QFETCH(QByteArray, note);
    QFETCH(QByteArray, planted);
    QFETCH(bool, applied);
    QFETCH(bool, runnerLoads);
    QFETCH(QString, reason);
    const Account& by = planter == 0 ? Teacher : planter == 1 ? Colleague : Stranger;
    const QString folder = sharedFolder(0777);
    QVERIFY(!folder.isEmpty());
    const QString file = QDir(folder).filePath(QStringLiteral("test.txt"));
    const QString notePath = RecordJournal::pathFor(file);
    QVERIFY(writeAs(Teacher, file, planted, testMode));
    if (note == "fifo") {
        const As as(by);
        QCOMPARE(TestSystem::makeFifo(notePath), 0);
    } else {
        QVERIFY(writeAs(by, notePath, note, noteMode));
    }

    {
        const As as(Learner);
        const TestFile::LoadResult loaded = TestFile::load(systemFileSystem(), file, CodePage());
        QCOMPARE(bool(loaded.content), runnerLoads);
    }

    const As as(Teacher);
    StoreFixture f;
    f.dialogs.answerOpen(file);
    if (!reason.isEmpty())
        f.dialogs.answerMessage(MsgAnswer::No); // the folder lets the teacher remove it; kept
    else if (applied)
        f.dialogs.answerMessage(MsgAnswer::Ok);
    f.store.OpenFile_Click();
    QVERIFY(f.store.isOpen());
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    QCOMPARE(fileBytes(file), applied ? Old : planted);
    QCOMPARE(QFileInfo::exists(notePath), !applied);
    const QStringList said = f.dialogs.shownTexts().mid(1);
    if (!reason.isEmpty()) {
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first(), strangerSaid(notePath, reason, QString::fromLatin1(by.name)) +
                                   QStringLiteral("\n\nDo you want to remove it?"));
        QCOMPARE(f.dialogs.shown().back().buttons, MsgButtons::YesNo);
    } else if (applied) {
        QCOMPARE(said, QStringList{QStringLiteral("Record 3 of this test file was being saved when an editor "
                                                  "stopped. It has been put back as it was before that save.")});
    } else {
        QVERIFY(said.isEmpty());
    }
}

void tst_StrangersFiles::savesGoRound_data()
{
    QTest::addColumn<QString>("name"); // what another account left in a sticky folder
    QTest::addColumn<bool>("fifo");
    QTest::newRow("note") << QStringLiteral(".test.txt.journal") << false;
    QTest::newRow("note, a FIFO") << QStringLiteral(".test.txt.journal") << true;
    QTest::newRow("temporary file") << QString::fromLatin1(RecordStore::TemporaryFileName) << false;
}

// Saved in place, deleted, rewritten at Exit: every save goes round the file, said once.
void tst_StrangersFiles::savesGoRound()
{
    QFETCH(QString, name);
    QFETCH(bool, fifo);
    const QString folder = sharedFolder(01777);
    QVERIFY(!folder.isEmpty());
    const QString file = QDir(folder).filePath(QStringLiteral("test.txt"));
    const QString planted = QDir(folder).filePath(name);
    QVERIFY(writeAs(Teacher, file, Old, 0644));
    if (fifo) {
        const As as(Stranger);
        QCOMPARE(TestSystem::makeFifo(planted), 0);
    } else {
        QVERIFY(writeAs(Stranger, planted, "not yours", 0644));
    }

    const As as(Teacher);
    StoreFixture f;
    f.dialogs.setAutoAcceptOk(true); // the word about the stranger's note, which the sticky folder keeps theirs
    f.open(file);
    QVERIFY(f.store.isOpen());
    QVERIFY(!f.store.readOnly());
    f.showRecord(2);
    f.view.boxes[0] = QStringLiteral("Changed");
    f.store.Next();
    f.store.Delete(); // record 3
    QVERIFY(f.store.Exit());
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    QCOMPARE(f.view.ends, 0);
    const QByteArray bytes = fileBytes(file);
    QCOMPARE(bytes.size(), 3 * L);
    QCOMPARE(TestRecord::fieldOf(bytes.constData() + L, 1, CodePage()), QStringLiteral("Changed"));
    QCOMPARE(bytes.mid(2 * L), Old.mid(3 * L));
    QCOMPARE(QFileInfo(file).ownerId(), Teacher.user);
    QCOMPARE(f.dialogs.shownTexts().count(InTheWay.arg(planted, QString::fromLatin1(Stranger.name))), 1);
    if (!fifo)
        QCOMPARE(fileBytes(planted), QByteArray("not yours"));
    // Nothing of the editor's is left beside the test.
    QStringList left{name, QStringLiteral("test.txt")};
    left.sort();
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), left);
}

void tst_StrangersFiles::links_data()
{
    QTest::addColumn<quint32>("folderMode");
    QTest::addColumn<int>("folderOwner"); // 0 root, 1 the colleague
    QTest::addColumn<int>("linkOwner");   // 0 root, 1 the colleague, 2 a stranger, 3 the teacher
    QTest::addColumn<int>("way");         // where the link stands: 0 the file's name, 1 a folder on the way, 2 a folder
                                          // on the way the teacher's own link to it leads
    QTest::addColumn<bool>("followed");

    QTest::newRow("a stranger's, in a folder everyone writes") << 0777u << 0 << 2 << 0 << false;
    QTest::newRow("a stranger's, in a sticky folder") << 01777u << 0 << 2 << 0 << false;
    QTest::newRow("a colleague's, in a group-writable folder") << 02775u << 0 << 1 << 0 << false;
    QTest::newRow("a stranger's folder link on the way") << 0777u << 0 << 2 << 1 << false;
    QTest::newRow("a stranger's, behind the teacher's own") << 0777u << 0 << 2 << 2 << false;
    QTest::newRow("the teacher's own") << 0777u << 0 << 3 << 0 << true;
    QTest::newRow("root's") << 0777u << 0 << 0 << 0 << true;
    QTest::newRow("the folder owner's") << 0777u << 1 << 1 << 0 << true;
    QTest::newRow("a stranger's, in a folder only its owner writes") << 0755u << 2 << 2 << 0 << true;
}

// The teacher's own file, reached by a name in a shared folder: a text of theirs (45 bytes)
// where the link is refused, a test where it is followed.
void tst_StrangersFiles::links()
{
    QFETCH(quint32, folderMode);
    QFETCH(int, folderOwner);
    QFETCH(int, linkOwner);
    QFETCH(int, way);
    QFETCH(bool, followed);
    const Account owners[] = {Root, Colleague, Stranger, Teacher};
    QCOMPARE(TestSystem::setMode(m_root->path(), 0777), 0); // for the accounts to make their folders in
    const QString privateFolder = makeFolder(m_root->filePath(QStringLiteral("private")), Teacher, 0755);
    QVERIFY(!privateFolder.isEmpty());
    const QString target = QDir(privateFolder).filePath(QStringLiteral("notes.txt"));
    const QByteArray content = followed ? Old : QByteArray("Phone the dentist; the marks go out on Monday\n");
    QVERIFY(writeAs(Teacher, target, content, 0644));
    const QString folder = makeFolder(m_root->filePath(QStringLiteral("tests")), owners[folderOwner], 0777);
    QVERIFY(!folder.isEmpty());
    const QString link = QDir(folder).filePath(way > 0 ? QStringLiteral("sub") : QStringLiteral("test.txt"));
    {
        const As as(owners[linkOwner]);
        QVERIFY(QFile::link(way > 0 ? privateFolder : target, link));
    }
    QString opened = way > 0 ? QDir(link).filePath(QStringLiteral("notes.txt")) : link;
    if (way == 2) {
        const QString own = QDir(privateFolder).filePath(QStringLiteral("test.txt"));
        const As as(Teacher);
        QVERIFY(QFile::link(opened, own));
        opened = own;
    }
    QCOMPARE(TestSystem::setMode(folder, folderMode), 0);
    QCOMPARE(TestSystem::setMode(m_root->path(), 0755), 0);

    const As as(Teacher);
    StoreFixture f;
    f.dialogs.answerOpen(opened);
    if (followed)
        f.dialogs.setAutoAcceptOk(true); // a folder the teacher may not write is opened read-only, after a word
    else
        f.dialogs.answerMessage(MsgAnswer::Ok).answerOpen(QString()); // the Open dialog again, cancelled
    f.store.OpenFile_Click();
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    if (followed) {
        QVERIFY(f.store.isOpen());
        QCOMPARE(f.store.lastRecord(), 4);
        return;
    }
    QVERIFY(!f.store.isOpen());
    QCOMPARE(f.view.ends, 1);
    QCOMPARE(f.dialogs.shownTexts().at(1),
             QStringLiteral("%1 is reached through the link %2, which belongs to the account %3 and stands in a "
                            "folder that others may write. The editor does not follow it, so that nobody can lead it "
                            "to write into another file of yours.")
                 .arg(opened, link, QString::fromLatin1(owners[linkOwner].name)));
    QCOMPARE(f.dialogs.shown().at(2).kind, ShownDialog::OpenFile);
    QCOMPARE(fileBytes(target), content);
    QCOMPARE(QDir(privateFolder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(u"notes"),
             QStringList{QStringLiteral("notes.txt")});
    QCOMPARE(QDir(privateFolder).entryList(QDir::Hidden | QDir::Files).filter(u"lock"), QStringList());
}

// Content, but not one whole record: no test, neither shown as an empty one nor rewritten.
void tst_StrangersFiles::textIsNoTestFile()
{
    const QString file = m_root->filePath(QStringLiteral("notes.txt"));
    const QByteArray text("Phone the dentist; the marks go out on Monday\n");
    QVERIFY(writeAs(Root, file, text, 0644));
    StoreFixture f;
    f.dialogs.answerOpen(file).answerMessage(MsgAnswer::Ok).answerOpen(QString());
    f.store.OpenFile_Click();
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    QCOMPARE(f.dialogs.shownTexts().at(1), QStringLiteral("%1 is not a test file: it is not empty, but it does not "
                                                          "hold one whole record. It is left as it is.")
                                               .arg(file));
    QCOMPARE(f.dialogs.shown().at(2).kind, ShownDialog::OpenFile);
    QVERIFY(!f.store.isOpen());
    QCOMPARE(f.view.ends, 1);
    QCOMPARE(fileBytes(file), text);
    QCOMPARE(QDir(m_root->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("notes.txt")});
}

void tst_StrangersFiles::forgedLock()
{
    const QString folder = sharedFolder(0777);
    QVERIFY(!folder.isEmpty());
    const QString file = QDir(folder).filePath(QStringLiteral("test.txt"));
    QVERIFY(writeAs(Teacher, file, Old, 0644));
    const LockHolder head = headTeacher();
    QVERIFY(writeAs(Stranger, EditorLock::pathFor(file), EditorLock::encode(head), 0644));

    const As as(Teacher);
    StoreFixture f;
    f.dialogs.answerOpen(file).answerMessage(MsgAnswer::ReadOnly);
    f.store.OpenFile_Click();
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    const QString asked = f.dialogs.shownTexts().at(1);
    QVERIFY2(asked.startsWith(QStringLiteral("This test file is open in the editor of The Head Teacher (head) on "
                                             "office-pc since ")),
             qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("\n\nBut the lock file belongs to the account 61002, not to head: what it "
                                           "says may not be true.")),
             qPrintable(asked));
    QVERIFY(f.store.readOnly());
}

// In a sticky folder another account's lock stays theirs: the teacher edits all the same, told
// that the other editor will not know.
void tst_StrangersFiles::lockThatCannotBeReplaced()
{
    const QString folder = sharedFolder(01777);
    QVERIFY(!folder.isEmpty());
    const QString file = QDir(folder).filePath(QStringLiteral("test.txt"));
    const QString lock = EditorLock::pathFor(file);
    QVERIFY(writeAs(Teacher, file, Old, 0644));
    const QByteArray planted = EditorLock::encode(headTeacher());
    QVERIFY(writeAs(Stranger, lock, planted, 0644));

    const As as(Teacher);
    StoreFixture f;
    f.dialogs.answerOpen(file).answerMessage(MsgAnswer::Anyway).answerMessage(MsgAnswer::Ok);
    f.store.OpenFile_Click();
    QVERIFY2(f.dialogs.problems().isEmpty(), qPrintable(f.dialogs.problems().join(u'\n')));
    QCOMPARE(f.dialogs.shownTexts().at(2),
             QStringLiteral("The lock file %1 belongs to the account 61002 and cannot be replaced (Operation not "
                            "permitted), so another editor that opens this test file will not be told that it is "
                            "open here. It is opened for editing all the same.")
                 .arg(lock));
    QVERIFY(f.store.isOpen());
    QVERIFY(!f.store.readOnly());
    QVERIFY(!f.store.holdsLockFile());
    f.showRecord(2);
    f.view.boxes[0] = QStringLiteral("Changed");
    f.store.Next();
    QVERIFY(f.store.Exit());
    QCOMPARE(TestRecord::fieldOf(fileBytes(file).constData() + L, 1, CodePage()), QStringLiteral("Changed"));
    QCOMPARE(fileBytes(lock), planted);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral(".test.txt.lock"), QStringLiteral("test.txt")}));
}

QTEST_GUILESS_MAIN(tst_StrangersFiles)
#include "tst_strangersfiles.moc"
