// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli.h"
#include "convert.h"
#include "filesystem.h"
#include "formats.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// The format table is what the command line and its usage text are made of: every row is named in the
// usage, and taken by --from, --to and its extension.
class tst_Formats : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eachFormat_data();
    void eachFormat();
    void formatOfFile_data();
    void formatOfFile();
    void refusedFormatNamesEvery();

private:
    int run(const QStringList& args, QString* err = nullptr);
    // One folder serves all slots and data rows and is removed when the test object goes. Files
    // such as q.txt therefore stay from row to row, and each row has to rewrite its inputs.
    QTemporaryDir m_dir;
};

// Runs a command line in this process, on the real file system, and returns its exit status. What
// goes to the standard output stream is collected and dropped; the error text is handed back only
// when err is given, and replaces what it held.
int tst_Formats::run(const QStringList& args, QString* err)
{
    QString out;
    QString said;
    QTextStream o(&out);
    QTextStream e(&said);
    const int status = Cli::run(args, o, e, m_dir.path(), {}, systemFileSystem());
    e.flush();
    if (err)
        *err = said;
    return status;
}

void tst_Formats::initTestCase()
{
    // A failure here keeps the other slots from running. They loop over the format table, and with
    // an empty one those loops would check nothing.
    QVERIFY(m_dir.isValid());
    QVERIFY(!Convert::formats().empty());
}

void tst_Formats::eachFormat_data()
{
    QTest::addColumn<int>("row");
    // A row carries only its index into the table, which eachFormat looks up again. newRow takes a
    // C string, so the option's characters must end in a null.
    for (std::size_t k = 0; k < Convert::formats().size(); ++k)
        QTest::newRow(Convert::formats()[k].option.data()) << int(k);
}

void tst_Formats::eachFormat()
{
    QFETCH(int, row);
    const Convert::FormatEntry& entry = Convert::formats()[std::size_t(row)];
    QCOMPARE(Convert::nameOf(entry.format), QString(entry.title));

    const QString usage = Cli::usage();
    QVERIFY2(usage.contains(QStringLiteral("[--from ")) && usage.contains(QStringLiteral("[--to ")), qPrintable(usage));
    // Takes the names between an opening such as "[--from " and the next ']', split at '|':
    // "[--from a|b]" gives a and b. The check above must come first, as indexOf gives -1 for a
    // missing opening and the cut would start at a wrong place.
    const auto listed = [&](const QString& option) {
        const qsizetype at = usage.indexOf(option) + option.size();
        return usage.mid(at, usage.indexOf(u']', at) - at).split(u'|');
    };
    // The comparison works both ways: a format with a reader must be listed, and one without a
    // reader must not be. The next line does the same for writers.
    QCOMPARE(listed(QStringLiteral("[--from ")).contains(QString(entry.option)), entry.read != nullptr);
    QCOMPARE(listed(QStringLiteral("[--to ")).contains(QString(entry.option)), entry.write != nullptr);
    // Only 200 characters are searched, so the description of the formats has to fit in that
    // window.
    const QString formatLine = usage.mid(usage.indexOf(QStringLiteral("--from, --to FORMAT")), 200);
    // Matches whole words: a space, a comma or the window's start before, and a space, comma or
    // semicolon after. "gift" is thus not found inside ".gift", and escape() keeps the extension's
    // dot from matching any character.
    const auto says = [&](const QString& word) {
        return formatLine.contains(QRegularExpression(QStringLiteral("(^|[ ,])") + QRegularExpression::escape(word) +
                                                      QStringLiteral("[ ,;]")));
    };
    QVERIFY2(says(entry.option), qPrintable(formatLine));
    QVERIFY2(says(u'.' + QString(entry.extension)), qPrintable(formatLine));

    // The format's own text, read by its extension and by its name, and written by its name.
    Quiz quiz;
    quiz.title = QStringLiteral("Rivers");
    quiz.questions.push_back({QStringLiteral("Which river flows through Vienna"),
                              QStringLiteral("Danube"),
                              {QStringLiteral("Rhine"), QStringLiteral("Elbe"), QStringLiteral("Oder")},
                              {},
                              1});
    Notes notes;
    // From here on the row needs a writer, and for the imports below a reader too.
    const QString text = entry.write(quiz, notes, u',');
    const QString byExtension = m_dir.filePath(QStringLiteral("q.") + entry.extension);
    const QString unnamed = m_dir.filePath(QStringLiteral("q.txt"));
    // Both files hold the same text; only the first has an ending that tells the format. Each is
    // closed at the end of its turn, before the imports read it.
    for (const QString& path : {byExtension, unnamed}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    const QString test = m_dir.filePath(QStringLiteral("t.txt"));
    QString err;
    QCOMPARE(run({QStringLiteral("import"), byExtension, QStringLiteral("-o"), test}, &err), int(Convert::Done));
    QVERIFY2(err.contains(QStringLiteral("1 question written")), qPrintable(err));
    // The upper-case name shows that --from ignores case, and q.txt that the option alone is
    // enough to choose the format.
    QCOMPARE(run({QStringLiteral("import"), QStringLiteral("--from"), QString(entry.option).toUpper(), unnamed,
                  QStringLiteral("-o"), test, QStringLiteral("--force")},
                 &err),
             int(Convert::Done));
    QCOMPARE(run({QStringLiteral("export"), QStringLiteral("--to"), QString(entry.option), test}, &err),
             int(Convert::Done));
    // No --to here: the output's extension has to choose the format.
    const QString back = m_dir.filePath(QStringLiteral("back.") + entry.extension);
    QCOMPARE(run({QStringLiteral("export"), test, QStringLiteral("-o"), back}, &err), int(Convert::Done));
    QFile written(back);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Compares the first three bytes with the UTF-8 byte order mark. The result must equal the
    // flag, so a mark that the table doesn't announce fails as well.
    QCOMPARE(written.read(3) == "\xEF\xBB\xBF", entry.byteOrderMark);
}

void tst_Formats::formatOfFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("format"); // its --from name; empty: the name tells none
    for (const Convert::FormatEntry& entry : Convert::formats()) {
        const QString ending = entry.extension;
        // Three names for each format: its extension behind a folder, the extension in capitals,
        // and the option name used as an ending.
        QTest::newRow(qPrintable(ending)) << QStringLiteral("a/b.") + ending << QString(entry.option);
        QTest::newRow(qPrintable(ending.toUpper())) << QStringLiteral("B.") + ending.toUpper() << QString(entry.option);
        QTest::newRow(qPrintable(QStringLiteral("named ") + entry.option))
            << QStringLiteral("b.") + entry.option << QString(entry.option);
    }
    QTest::newRow("txt") << "questions.txt" << QString();
    QTest::newRow("none") << "questions" << QString();
    // The dot belongs to the folder, so only the last part of the path may be searched for an
    // ending.
    QTest::newRow("a dot folder") << "old.gift/questions" << QString();
    QTest::newRow("unknown") << "questions.doc" << QString();
}

void tst_Formats::formatOfFile()
{
    QFETCH(QString, path);
    QFETCH(QString, format);
    const auto found = Convert::formatOfFile(path);
    // No format found becomes an empty string, which is what the rows without a format expect;
    // entryOf is called only on a found one.
    QCOMPARE(found ? QString(Convert::entryOf(*found).option) : QString(), format);
}

// Covers two ways to a refusal: an unknown name after --from, and an output ending that tells no
// format when --to is absent. This slot writes neither input file, so the Usage status has to come
// from the format.
void tst_Formats::refusedFormatNamesEvery()
{
    QString err;
    QCOMPARE(run({QStringLiteral("import"), QStringLiteral("--from"), QStringLiteral("doc"), QStringLiteral("q.txt"),
                  QStringLiteral("-o"), QStringLiteral("t.txt")},
                 &err),
             int(Convert::Usage));
    QString noFormat;
    QCOMPARE(run({QStringLiteral("export"), QStringLiteral("t.txt"), QStringLiteral("-o"), QStringLiteral("t.doc")},
                 &noFormat),
             int(Convert::Usage));
    for (const QString& name : Convert::formatOptions()) {
        QVERIFY2(err.contains(name), qPrintable(err));
        QVERIFY2(noFormat.contains(name), qPrintable(noFormat));
    }
}

// Runs with a QCoreApplication, so no display is needed. The .moc include follows because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_Formats)
#include "tst_formats.moc"
