// The settings file as the File menu's marks and Continue read it: one rule for both.
#include "settingsfile.h"
#include "testenv.h"
#include "testsystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class tst_SettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

void tst_SettingsFile::read_data()
{
    QTest::addColumn<QString>("kind");       // "file": content below; else what stands under the name
    QTest::addColumn<QByteArray>("content"); // for "file", "link" and "unreadable"
    QTest::addColumn<bool>("disabled");      // selecting the test file is disabled
    QTest::addColumn<QString>("predefined"); // "-": none
    const QString none = QStringLiteral("-");

    QTest::newRow("absent") << "absent" << QByteArray() << false << none;
    QTest::newRow("quoted path with a comma")
        << "file" << QByteArray("\"/tests/algebra, part 1.txt\"\r\n") << true << "/tests/algebra, part 1.txt";
    QTest::newRow("bare path: up to the comma") << "file" << QByteArray("/tests/a,b.txt\r\n") << true << "/tests/a";
    QTest::newRow("no line end") << "file" << QByteArray("\"/tests/a.txt\"") << true << "/tests/a.txt";
    QTest::newRow("only the first line") << "file" << QByteArray("\"/tests/a.txt\"\r\n\"/tests/b.txt\"\r\n") << true
                                         << "/tests/a.txt";
    QTest::newRow("file system encoding") << "file" << QFile::encodeName(QStringLiteral("\"/tests/\u00e9t\u00e9.txt\""))
                                          << true << QStringLiteral("/tests/\u00e9t\u00e9.txt");
    QTest::newRow("empty first line: an empty name") << "file" << QByteArray("\r\n") << true << "";
    QTest::newRow("empty file: disabled, but names nothing") << "file" << QByteArray() << true << none;
    QTest::newRow("a link to a settings file")
        << "link" << QByteArray("\"/tests/a.txt\"\r\n") << true << "/tests/a.txt";
    QTest::newRow("a link to nothing") << "dangling" << QByteArray() << false << none;
    QTest::newRow("a folder of that name") << "folder" << QByteArray() << false << none;
    QTest::newRow("a FIFO of that name: never opened") << "fifo" << QByteArray() << false << none;
    QTest::newRow("unreadable for the learner") << "unreadable" << QByteArray("\"/tests/a.txt\"\r\n") << false << none;
}

void tst_SettingsFile::read()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, disabled);
    QFETCH(QString, predefined);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = SettingsFile::path(folder.path());
    QCOMPARE(path, folder.filePath(QStringLiteral("quorrel.fil")));
    auto write = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    if (kind == u"file" || kind == u"unreadable") {
        QVERIFY(write(path, content));
    } else if (kind == u"link") {
        const QString target = folder.filePath(QStringLiteral("kept.fil"));
        QVERIFY(write(target, content));
        QVERIFY(QFile::link(target, path));
    } else if (kind == u"dangling") {
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone.fil")), path));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"fifo") {
        QCOMPARE(TestSystem::makeFifo(path), 0);
    }
    if (kind == u"unreadable")
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // Root reads every file: the learner's account does not.
    std::optional<TestEnv::AsOrdinaryUser> learner;
    if (kind == u"unreadable") {
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
        learner.emplace();
    }

    QCOMPARE(SettingsFile::selectingDisabled(folder.path()), disabled);
    const std::optional<QString> expected = predefined == u"-" ? std::nullopt : std::optional<QString>(predefined);
    QCOMPARE(SettingsFile::predefinedTestFile(folder.path()), expected);
}

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
