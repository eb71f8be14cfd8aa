// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessdialog.h"
#include "accessfiles.h"
#include "authorizecodefile.h"
#include "fakeplatform.h"
#include "filesystem.h"
#include "helptext.h"
#include "localfile.h"
#include "runstate.h"
#include "settingsfile.h"
#include "testenv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

using namespace AccessFiles;

// The three files of a state folder as the accounts of a school meet them: two teachers of
// one group and a learner outside it, each acting through the file system as that account.
// A link planted under a state file's name is never written through; a teacher replaces what
// another teacher (or root) made; whatever the umask, the files are made readable by everyone
// and, in a setgid group folder, writable by the group; a FIFO under a name never holds anyone.
class tst_StateFileWrites : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void plantedLinkIsRefused_data();
    void plantedLinkIsRefused();
    void anotherTeacherReplaces_data();
    void anotherTeacherReplaces();
    void fifoNeverHolds_data();
    void fifoNeverHolds();

private:
    QString folder() const { return m_root->filePath(QStringLiteral("state")); }
    std::unique_ptr<QTemporaryDir> m_root;
};

namespace {

struct Account
{
    quint32 user;
    quint32 group;
};

constexpr quint32 Teachers = 61000;
constexpr Account Root{0, 0};
constexpr Account Teacher1{61001, Teachers};
constexpr Account Teacher2{61002, Teachers};
constexpr Account Learner{61003, 61003};

// File access as the account while it lives (root: as the test itself).
class As
{
public:
    explicit As(Account account)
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

// The process's file-creation mask while it lives.
class Umask
{
public:
    explicit Umask(quint32 mask) : m_old(TestSystem::setFileCreationMask(mask)) {}
    ~Umask() { TestSystem::setFileCreationMask(m_old); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    quint32 m_old;
};

enum class StateFile { Code, Settings, AutoHelp };

const char* nameOf(StateFile file)
{
    switch (file) {
    case StateFile::Code:
        return ProgramFolder::AuthorizeCodeFileName;
    case StateFile::Settings:
        return ProgramFolder::SettingsFileName;
    case StateFile::AutoHelp:
        return ProgramFolder::AutoHelpFileName;
    }
    return "";
}

// What each program writes there, the way it writes it: a new code stored, the predefined
// test file fixed, auto help switched off. The error as the program words it.
bool writeStateFile(StateFile file, const QString& folder, QString& error)
{
    switch (file) {
    case StateFile::Code: {
        AuthorizeCodeFile code(systemFileSystem());
        code.load(folder, QStringLiteral("plover"));
        return code.store(QStringLiteral("heron"), &error);
    }
    case StateFile::Settings: {
        // The disable flow of the runner's access dialog, the initial code typed.
        FakePlatform fake(RunState::ProgramTitle);
        fake.dialogs.setAutoAcceptOk(true);
        fake.dialogs.answerOpen(QStringLiteral("/srv/tests/fixed.txt"));
        RunState state;
        state.programFolder = folder;
        QWidget mainWindow;
        showAccessDialog(&mainWindow, state, fake.platform, SelectionRequest::Disable, {});
        QWidget* dialog = openDialog();
        if (!dialog)
            return false;
        dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("plover"));
        dialog->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        const bool done = !openDialog();
        deleteDialogs();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList shown = fake.dialogs.shownTexts();
        error = shown.isEmpty() ? QString() : shown.last();
        const SettingsFile::Predefined fixed = SettingsFile::predefinedTestFile(systemFileSystem(), folder);
        return done && fixed.outcome == SettingsFile::Predefined::Outcome::Named &&
               fixed.testFile == u"/srv/tests/fixed.txt"_qs;
    }
    case StateFile::AutoHelp: {
        QString reason;
        const bool done = AutoHelp::switchOff(systemFileSystem(), folder, &reason);
        error = QStringLiteral("Auto help stays on: the file %1 could not be created (%2).")
                    .arg(QDir::toNativeSeparators(AutoHelp::markerFile(folder)), reason);
        return done;
    }
    }
    return false;
}

quint32 modeOf(const QString& path)
{
    return quint32(std::filesystem::symlink_status(nativePath(path)).permissions()) & 07777;
}

bool setMode(const QString& path, quint32 mode)
{
    std::error_code ec;
    std::filesystem::permissions(nativePath(path), std::filesystem::perms(mode), ec);
    return !ec;
}

// A folder of the account's own, made as that account.
QString homeOf(const QString& root, Account account, const char* name)
{
    const As as(account);
    const QString home = QDir(root).filePath(QString::fromLatin1(name));
    return QDir().mkdir(home) && setMode(home, 0700) ? home : QString();
}

} // namespace

void tst_StateFileWrites::init()
{
    QUORREL_REQUIRE_SERVICE(TestSystem::isSuperUser(), "needs root to act as the teachers' and the learner's accounts");
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(setMode(m_root->path(), 01777)); // like /tmp: each account makes its own folder there
    // The installed layout: root's folder of the teachers' group, handing its group on.
    {
        const As administrator({0, Teachers});
        QVERIFY(QDir().mkdir(folder()));
    }
    QVERIFY(setMode(folder(), 02775));
}

void tst_StateFileWrites::plantedLinkIsRefused_data()
{
    QTest::addColumn<int>("file"); // a StateFile
    QTest::addColumn<quint32>("writer");
    QTest::addColumn<quint32>("victim"); // whose file the link points at
    QTest::newRow("the code file: a teacher stores a code over the other teacher's marks")
        << int(StateFile::Code) << Teacher1.user << Teacher2.user;
    QTest::newRow("the settings file: a teacher fixes the test over the other teacher's marks")
        << int(StateFile::Settings) << Teacher1.user << Teacher2.user;
    QTest::newRow("the auto-help marker: a learner switches help off over her own essay")
        << int(StateFile::AutoHelp) << Learner.user << Learner.user;
    QTest::newRow("the settings file: root fixes the test over a file of root's")
        << int(StateFile::Settings) << Root.user << Root.user;
    QTest::newRow("the code file: root stores a code over a file of root's")
        << int(StateFile::Code) << Root.user << Root.user;
}

// A teacher plants a link under a state file's name; whoever writes that file next refuses
// it, names it, and leaves the file the link points at as it was.
void tst_StateFileWrites::plantedLinkIsRefused()
{
    QFETCH(int, file);
    QFETCH(quint32, writer);
    QFETCH(quint32, victim);
    const auto account = [](quint32 user) {
        return user == Teacher1.user   ? Teacher1
               : user == Teacher2.user ? Teacher2
               : user == Learner.user  ? Learner
                                       : Root;
    };
    const QString home = homeOf(m_root->path(), account(victim), "home");
    QVERIFY(!home.isEmpty());
    const QString target = QDir(home).filePath(QStringLiteral("marks.csv"));
    const QByteArray marks("name;mark\r\nAda;1\r\n");
    {
        const As owner(account(victim));
        QVERIFY(write(target, marks));
        QVERIFY(setMode(target, 0600));
    }
    const QString name = path(folder(), nameOf(StateFile(file)));
    {
        const As planter(Teacher1);
        QVERIFY(QFile::link(target, name));
    }

    QString error;
    bool written = true;
    {
        const As as(account(writer));
        written = writeStateFile(StateFile(file), folder(), error);
    }
    QVERIFY(!written);
    QVERIFY2(error.contains(QDir::toNativeSeparators(name)), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("symbolic link")), qPrintable(error));
    QCOMPARE(read(target), marks);
    QCOMPARE(modeOf(target), 0600u);
    QVERIFY(QFileInfo(name).isSymLink());
    // Nothing was left beside it.
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.new")}, QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList());
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"marks.csv"});
}

void tst_StateFileWrites::anotherTeacherReplaces_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<quint32>("first"); // who made the file
    QTest::addColumn<int>("firstMode"); // -1: as the program makes it; else made so by hand, as before
    QTest::addColumn<int>("umask");     // both teachers'
    QTest::addColumn<bool>("groupFolder");
    for (StateFile file : {StateFile::Code, StateFile::Settings, StateFile::AutoHelp}) {
        const char* n = nameOf(file);
        const int f = int(file);
        QTest::addRow("%s, made by a teacher", n) << f << Teacher1.user << -1 << 022 << true;
        QTest::addRow("%s, made by a teacher, umask 077", n) << f << Teacher1.user << -1 << 077 << true;
        QTest::addRow("%s, a teacher's 0644 file", n) << f << Teacher1.user << 0644 << 022 << true;
        QTest::addRow("%s, root's 0644 file", n) << f << Root.user << 0644 << 022 << true;
        QTest::addRow("%s, made by root, umask 077", n) << f << Root.user << -1 << 077 << true;
        QTest::addRow("%s, in a folder without setgid, umask 077", n) << f << Teacher1.user << -1 << 077 << false;
    }
}

// What one teacher (or root) made, the other teacher of the group replaces: the replace needs
// the right to write the folder, nothing more. The files are 0664 in a setgid group folder
// and 0644 elsewhere, whatever the umask, so the learner reads them all.
void tst_StateFileWrites::anotherTeacherReplaces()
{
    QFETCH(int, file);
    QFETCH(quint32, first);
    QFETCH(int, firstMode);
    QFETCH(int, umask);
    QFETCH(bool, groupFolder);
    if (!groupFolder)
        QVERIFY(setMode(folder(), 0777)); // a portable folder anyone may write: no group handed on
    const QString name = path(folder(), nameOf(StateFile(file)));
    const quint32 expected = groupFolder ? 0664 : 0644;
    const Account maker = first == Root.user ? Root : Teacher1;
    const Umask mask{quint32(umask)};

    QString error;
    {
        const As as(maker);
        QVERIFY2(writeStateFile(StateFile(file), folder(), error), qPrintable(error));
    }
    QCOMPARE(modeOf(name), expected);
    if (firstMode >= 0)
        QVERIFY(setMode(name, quint32(firstMode))); // as the program made it before

    {
        const As as(Teacher2);
        QVERIFY2(writeStateFile(StateFile(file), folder(), error), qPrintable(error));
    }
    QCOMPARE(modeOf(name), expected);
    const QFileInfo made(name);
    QCOMPARE(made.ownerId(), Teacher2.user);
    if (groupFolder)
        QCOMPARE(made.groupId(), Teachers);

    // The learner reads what the teachers left.
    const As learner(Learner);
    const LocalFile::Contents seen = LocalFile::readRegular(systemFileSystem(), name, 4096, Links::Refuse);
    QCOMPARE(int(seen.outcome), int(LocalFile::Contents::Outcome::Read));
    QVERIFY(!seen.bytes.isEmpty());
    if (StateFile(file) == StateFile::Code)
        QVERIFY(codeInForce(folder(), QStringLiteral("heron")));
}

void tst_StateFileWrites::fifoNeverHolds_data()
{
    QTest::addColumn<int>("file");
    for (StateFile file : {StateFile::Code, StateFile::Settings, StateFile::AutoHelp})
        QTest::newRow(nameOf(file)) << int(file);
}

// A FIFO put under a state file's name, with nobody at its other end, holds no reader and
// no writer: each call comes back at once and says what stands there.
void tst_StateFileWrites::fifoNeverHolds()
{
    QFETCH(int, file);
    const QString name = path(folder(), nameOf(StateFile(file)));
    {
        const As planter(Teacher1);
        QCOMPARE(TestSystem::makeFifo(name), 0);
        QVERIFY(setMode(name, 0666));
    }
    // Each call in a thread of its own: one that waits fails the test after a generous while,
    // and is let go by a writer opening the FIFO.
    auto bounded = [&](const std::function<void()>& call) {
        auto running = std::async(std::launch::async, [&] {
            const As learner(Learner);
            call();
        });
        if (running.wait_for(std::chrono::seconds(30)) == std::future_status::ready)
            return true;
        // Both ends at once, so that neither a waiting reader nor a waiting writer is left.
        QFile other(name);
        other.open(QIODevice::ReadWrite);
        running.wait();
        return false;
    };

    LocalFile::Contents contents;
    QVERIFY(bounded([&] { contents = LocalFile::readRegular(systemFileSystem(), name, 4096, Links::Refuse); }));
    QCOMPARE(int(contents.outcome), int(LocalFile::Contents::Outcome::Unreadable));
    QCOMPARE(contents.reason, QStringLiteral("it is not a file"));

    QString reason;
    QVERIFY(bounded([&] {
        QFile opened;
        LocalFile::openRegular(systemFileSystem(), opened, name, &reason, Links::Refuse);
    }));
    QCOMPARE(reason, QStringLiteral("the file is not a regular file"));

    AuthorizeCodeFile::LoadReport report;
    if (StateFile(file) == StateFile::Code) {
        QVERIFY(
            bounded([&] { report = AuthorizeCodeFile(systemFileSystem()).load(folder(), QStringLiteral("plover")); }));
        QVERIFY(report.locked);
        QVERIFY2(report.error.contains(QDir::toNativeSeparators(name)), qPrintable(report.error));
    }
    if (StateFile(file) == StateFile::AutoHelp)
        QVERIFY(bounded([&] { AutoHelp::isOn(systemFileSystem(), folder()); }));

    // A teacher's write refuses it as well, and leaves it standing.
    QString error;
    bool written = true;
    {
        const As teacher(Teacher2);
        written = writeStateFile(StateFile(file), folder(), error);
    }
    QVERIFY(!written);
    QVERIFY2(error.contains(QDir::toNativeSeparators(name)), qPrintable(error));
    QCOMPARE(std::filesystem::symlink_status(nativePath(name)).type(), std::filesystem::file_type::fifo);
}

QTEST_MAIN(tst_StateFileWrites)
#include "tst_statefilewrites.moc"
