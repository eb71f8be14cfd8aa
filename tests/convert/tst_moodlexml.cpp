// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert.h"
#include "convertsummary.h"
#include "filesystem.h"
#include "records.h"
#include "testfilebuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using Convert::Format;

namespace {

QString quiz(const QString& questions)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n") + questions +
           QStringLiteral("</quiz>\n");
}

// A multichoice question on one line, its answers' fractions and texts as given.
QString multichoice(const QStringList& fractions, const QString& extra = {})
{
    // The columns expected in malformed_data() are counted on this exact text, so another wording
    // here moves them. The extra elements go between the question text and the answers.
    QString q = QStringLiteral("<question type=\"multichoice\"><questiontext format=\"plain_text\"><text>Q</text>"
                               "</questiontext>") +
                extra;
    // The texts are numbered by position, whatever the fraction: a2 in an expected row is the
    // second answer of the document, which shows where the reader has put it.
    for (qsizetype i = 0; i < fractions.size(); ++i)
        q += QStringLiteral("<answer fraction=\"%1\"><text>a%2</text></answer>").arg(fractions[i]).arg(i + 1);
    return q + QStringLiteral("</question>\n");
}

// Spells a note as "kind line: text", for instance "skipped 3: 1 answer; ...". Whatever is neither
// a warning nor skipped comes out as "error", so a further kind of note would appear under that
// word.
QStringList notesOf(const Notes& notes)
{
    QStringList out;
    for (const Note& n : notes)
        out.append(QStringLiteral("%1 %2: %3")
                       .arg(n.kind == Note::Warning   ? "warning"
                            : n.kind == Note::Skipped ? "skipped"
                                                      : "error")
                       .arg(n.origin)
                       .arg(n.text));
    return out;
}

// A file that cannot be opened gives an empty array, just as an empty file does. The caller
// notices through the XML reader, which reports an error for a document that ends before it
// starts.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Drives the Moodle XML format of Convert in both directions. The two table tests build documents
// with quiz() and multichoice(), hand them to readText() and compare the questions and the notes.
// The other two start from records or questions, write them as XML and read that XML back, so
// there the reader and the writer are checked against each other.
class tst_MoodleXml : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void malformed_data();
    void malformed();
    void sampleTestReadsBack();
    void textsXmlCannotHold();

private:
    // Holds sample.xml and back.txt of the round trip. The directory is removed with its files
    // when the test object is destroyed.
    QTemporaryDir m_dir;
};

void tst_MoodleXml::read_data()
{
    // QFETCH finds a column by its name and type at run time, so a column renamed here and not in
    // read() still compiles and fails only when the test runs.
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("questions"); // line|question|correct|wrong 1|wrong 2|wrong 3
    QTest::addColumn<QStringList>("notes");     // kind line: text

    // The summary puts the right answer first wherever it stood: a4 has fraction 100, then a1 to
    // a3 follow in document order. A question without <single> is taken as one with a single right
    // answer.
    QTest::newRow("right answer last, no <single>")
        << quiz(multichoice({"0", "0", "0", "100"})) << QStringList{"3|Q|a4|a1|a2|a3"} << QStringList{};
    QTest::newRow("three answers") << quiz(multichoice({"100", "0", "0"})) << QStringList{}
                                   << QStringList{"skipped 3: 3 answers; a test question has four, one right and "
                                                  "three wrong"};
    // There are four answers and one is at 100, so the count gives no reason to refuse; the
    // fraction -33.33333 alone does, and the note quotes it as written.
    QTest::newRow("partial marks") << quiz(multichoice({"100", "0", "0", "-33.33333"})) << QStringList{}
                                   << QStringList{
                                          "skipped 3: an answer at fraction -33.33333: partial marks do not "
                                          "fit a test, where one answer is right (100) and three are wrong (0)"};
    QTest::newRow("no right answer") << quiz(multichoice({"0", "0", "0", "0"})) << QStringList{}
                                     << QStringList{"skipped 3: 0 answers at fraction 100; a test question has one "
                                                    "right answer and three at 0"};
    // The answers would fit a test, one at 100 and three at 0, so <single> alone decides here. The
    // next row does the same with 0, the other spelling of false, and each note quotes the
    // spelling found.
    QTest::newRow("multiple response")
        << quiz(multichoice({"100", "0", "0", "0"}, "<single>false</single>")) << QStringList{}
        << QStringList{"skipped 3: a multiple-response question (<single>false</single>) does not fit a test"};
    QTest::newRow("multiple response as a number")
        << quiz(multichoice({"100", "0", "0", "0"}, "<single>0</single>")) << QStringList{}
        << QStringList{"skipped 3: a multiple-response question (<single>0</single>) does not fit a test"};
    QTest::newRow("one answer") << quiz(multichoice({"100"})) << QStringList{}
                                << QStringList{"skipped 3: 1 answer; a test question has four, one right and "
                                               "three wrong"};
    QTest::newRow("other types by name and line")
        << quiz("<question type=\"essay\"/>\n<question type=\"matching\"/>\n<question type=\"numerical\"/>\n"
                "<question type=\"ddwtos\"/>\n<question/>\n")
        << QStringList{}
        << QStringList{"skipped 3: an essay question (type \"essay\") does not fit a test",
                       "skipped 4: a matching question (type \"matching\") does not fit a test",
                       "skipped 5: a numerical question (type \"numerical\") does not fit a test",
                       "skipped 6: a question (type \"ddwtos\") does not fit a test",
                       "skipped 7: a question without a type does not fit a test"};
    QTest::newRow("only the first category is noted")
        << quiz("<question type=\"category\"><category><text>a</text></category></question>\n" +
                multichoice({"100", "0", "0", "0"}) +
                "<question type=\"category\"><category><text>b</text></category></question>\n")
        << QStringList{"4|Q|a1|a2|a3|a4"}
        << QStringList{"warning 3: categories are ignored; the test's title comes from --title or the file name"};
    // Escaped twice: the HTML shows the tags as text.
    QTest::newRow("unknown format, unknown elements")
        << quiz("<question type=\"multichoice\"><tags><tag><text>x</text></tag></tags>\n"
                "<questiontext format=\"wiki_like\"><text>A &amp;lt;b&amp;gt;bold&amp;lt;/b&amp;gt; one</text>"
                "</questiontext><answer fraction=\"100\"><text>r</text></answer><answer fraction=\"0\"><text>w1</text>"
                "</answer><answer fraction=\"0\"><text>w2</text></answer><answer><text>w3</text></answer></question>\n")
        << QStringList{"3|A <b>bold</b> one|r|w1|w2|w3"}
        << QStringList{"warning 3: the text format \"wiki_like\" is unknown; the text is read as HTML"};
    // The tags are real child elements here, not escaped text, so the reader has to gather the
    // characters from all levels: "Which ", "one" and "?". The last answer has no fraction and
    // counts as a wrong one.
    QTest::newRow("XHTML inside <text>")
        << quiz("<question type=\"multichoice\"><questiontext format=\"html\"><text><p>Which <b>one</b>?</p></text>"
                "</questiontext><answer fraction=\"100\"><text>r</text></answer><answer fraction=\"0\"><text>w1</text>"
                "</answer><answer fraction=\"0\"><text>w2</text></answer><answer><text>w3</text></answer></question>\n")
        << QStringList{"3|Which one?|r|w1|w2|w3"} << QStringList{};
}

void tst_MoodleXml::read()
{
    QFETCH(QString, document);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, notes);

    Notes got;
    const auto read = Convert::readText(document, Format::MoodleXml, got);
    // Both lists are compared whole, so a question that is dropped without a note fails the row
    // just as a note too many does.
    QCOMPARE(summary(read), questions);
    QCOMPARE(notesOf(got), notes);
}

void tst_MoodleXml::malformed_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("error"); // the one note, at its line

    QTest::newRow("empty") << ""
                           << "1: line 1, column 0: Premature end of document (the XML is broken)";
    QTest::newRow("cut short") << quiz(multichoice({"100", "0", "0", "0"})).left(120)
                               << "3: line 3, column 74: Premature end of document (the XML is broken)";
    QTest::newRow("not a quiz") << "<html>\n<body/></html>"
                                << "1: line 1, column 6: the document is <html>, where a Moodle XML export is <quiz> "
                                   "(the XML is broken)";
    // XML allows one root element, so the second <quiz/> is an error although each of the two
    // would do alone. The reader has to go on past the first closing tag to see it.
    QTest::newRow("text after the quiz") << "<quiz/>\n<quiz/>"
                                         << "2: line 2, column 7: Extra content at end of "
                                            "document (the XML is broken)";
    QTest::newRow("plain text") << "Q {=a ~b ~c ~d}"
                                << "1: line 1, column 1: Start tag expected (the XML is broken)";
    // Each entity holds the one before it ten times: a is 10 characters, b 100, c 1 000, d 10 000
    // and e 100 000. The short reference to e must be refused by its expanded size, and column 25
    // is the place just after it.
    QTest::newRow("entities that multiply")
        << "<!DOCTYPE quiz [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
           "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
           "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>\n<quiz><question type=\"&e;\"/></quiz>"
        << "2: line 2, column 25: Entity expands to more characters than the entity expansion limit (the XML is "
           "broken)";
    // 100 000 elements, 700 KB: refused where the first one too many begins, never read to the end of the stack.
    const QString open = QStringLiteral("<question type=\"multichoice\"><questiontext format=\"html\"><text>");
    const int nested = 100000;
    // The opening tags up to <text> take 63 characters and each <b> takes 3, so the 257th <b>
    // begins after 63 + 256 * 3 = 831 characters. The column is computed from the string, so it
    // follows a change in the opening.
    QTest::newRow("nested deeper than any text")
        << quiz(open + QStringLiteral("<b>").repeated(nested) + u'x' + QStringLiteral("</b>").repeated(nested) +
                "</text></questiontext></question>\n")
        << QStringLiteral("3: line 3, column %1: the elements in a <text> are nested more than 256 deep")
               .arg(open.size() + 256 * 3);
    QTest::newRow("an external entity")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>\n<quiz>" +
               multichoice({"100", "0", "0", "0"}).replace("<text>Q</text>", "<text>Q &x;</text>") + "</quiz>\n"
        << "2: line 2, column 59: the document declares the entity 'x' as the file 'file:///etc/hostname'; an "
           "external entity is not read";
}

// A broken document gives no question and one clear error, never a crash.
void tst_MoodleXml::malformed()
{
    QFETCH(QString, document);
    QFETCH(QString, error);

    Notes notes;
    QVERIFY(Convert::readText(document, Format::MoodleXml, notes).empty());
    QCOMPARE(notesOf(notes), QStringList{"error " + error});
}

// The sample test, exported for the platform, comes back through import as the same records; only the sound
// file names, which the platform's document has no place for, stay behind.
void tst_MoodleXml::sampleTestReadsBack()
{
    const QString testFile = QStringLiteral(QUORREL_SAMPLE_FILE);
    QFile staged(testFile);
    QVERIFY(staged.open(QIODevice::ReadOnly));
    std::vector<TestRecord> records;
    // Records are counted from 1, so record k goes to records[k - 1]. The first one holds the
    // title and font size of the test, and each later one holds a question.
    for (qint64 k = 1; k <= TestRecord::recordsIn(staged.size()); ++k) {
        TestRecord r;
        QVERIFY(r.read(staged, k));
        records.push_back(r);
    }
    // With the first record alone there would be no question to compare, and the round trip would
    // prove nothing.
    QVERIFY(records.size() > 1);

    const QString xml = m_dir.filePath("sample.xml");
    const auto out = Convert::exportFile(testFile, Format::MoodleXml, {}, xml, systemFileSystem());
    QCOMPARE(out.status, Convert::Done);
    QCOMPARE(out.questions, qint64(records.size() - 1));
    // Despite its name the list takes the text of each note of the export, so that a failure below
    // can print them all.
    QStringList sounds;
    for (const Note& n : out.notes)
        sounds.append(n.text);
    QVERIFY2(sounds.contains(QStringLiteral("the introduction and help texts have no place in Moodle XML")),
             qPrintable(sounds.join(u'\n')));
    QVERIFY2(sounds.contains(QStringLiteral("the sound file 'q01.wav' has no place in Moodle XML")),
             qPrintable(sounds.join(u'\n')));

    // What the platform needs of each question.
    QXmlStreamReader doc(contentOf(xml));
    QStringList seen;
    // For <question> and <answer> only the attributes are read, so the loop goes on into their
    // children. readElementText() moves to the closing tag, and for <category> it must include
    // child elements, because the title sits in a <text> inside and would otherwise raise an
    // error.
    while (!doc.atEnd()) {
        if (doc.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (doc.name() == u"question")
            seen.append(doc.attributes().value(QStringLiteral("type")).toString());
        else if (doc.name() == u"shuffleanswers" || doc.name() == u"single")
            seen.append(doc.name().toString() + u'=' + doc.readElementText());
        else if (doc.name() == u"answer")
            seen.append(doc.attributes().value(QStringLiteral("fraction")).toString() + u'/' +
                        doc.attributes().value(QStringLiteral("format")).toString());
        else if (doc.name() == u"category")
            seen.append(doc.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    // The loop also ends on an error, so without this check a half-read document would be judged
    // by its first entries alone.
    QVERIFY2(!doc.hasError(), qPrintable(doc.errorString()));
    // The category gives two entries and each question seven: type, single, shuffleanswers and
    // four answers. So the first question ends at index 8, the second starts at 9, and its answers
    // are at 12 to 15, where 100 comes second.
    QCOMPARE(seen.mid(0, 9),
             (QStringList{"category", "$course$/top/The Solar System", "multichoice", "single=true", "shuffleanswers=0",
                          "100/plain_text", "0/plain_text", "0/plain_text", "0/plain_text"}));
    // The right answer moves on one place from question to question.
    QCOMPARE(seen.mid(12, 4), (QStringList{"0/plain_text", "100/plain_text", "0/plain_text", "0/plain_text"}));

    // The import does not take the title from the document's category, and without this option it
    // would come from the file name. Title and font size are handed over from the original so that
    // the first record can match.
    Convert::Options options;
    options.title = records[0].field(1, CodePage());
    options.fontSize = records[0].field(2, CodePage());
    const QString back = m_dir.filePath("back.txt");
    const auto in = Convert::importFile(xml, Format::MoodleXml, options, back, systemFileSystem());
    QCOMPARE(in.status, Convert::Done);
    QCOMPARE(summary(in.notes), QStringList{"3 warning"}); // the category
    QFile file(back);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(TestRecord::recordsIn(file.size()), qint64(records.size()));
    for (qint64 k = 1; k <= qint64(records.size()); ++k) {
        // A copy is changed, never the record read from the sample. Fields 3 and 7 of the first
        // record and field 2 of each question do not survive the trip, so they are blanked;
        // everything else must be equal.
        TestRecord expected = records[k - 1];
        if (k == 1) {
            expected.setField(3, QString(), CodePage());
            expected.setField(7, QString(), CodePage());
        } else {
            expected.setField(2, QString(), CodePage());
        }
        TestRecord r;
        QVERIFY(r.read(file, k));
        QVERIFY2(r == expected, qPrintable(QStringLiteral("record %1: '%2'").arg(k).arg(r.field(1, CodePage()))));
    }
}

// Control characters that a test file may hold cannot go into XML; a CR can, as a reference.
void tst_MoodleXml::textsXmlCannotHold()
{
    Quiz q;
    // The literal is split after \x01 because a hexadecimal escape takes in every hex digit that
    // follows: joined with the b, it would be the one character 0x1B.
    q.questions.push_back({QStringLiteral("one\r\ntwo\rthree"),
                           QStringLiteral("a\x01"
                                          "b"),
                           {"c", "d", "e"},
                           {},
                           2});
    Notes notes;
    const QString xml = Convert::writeText(q, Format::MoodleXml, notes);
    QCOMPARE(notesOf(notes), QStringList{"warning 2: XML cannot hold control characters; each becomes '?'"});
    // The writer's warning would otherwise still be in the list, and the check that the reader
    // adds nothing would fail.
    notes.clear();
    const auto back = Convert::readText(xml, Format::MoodleXml, notes);
    QVERIFY(notes.empty());
    // An XML parser turns a literal CR LF or CR into LF, so both breaks can only come back
    // unchanged if each CR was written as a character reference. The control character is lost for
    // good and stays '?'.
    QCOMPARE(summary(back), QStringList{"3|one\r\ntwo\rthree|a?b|c|d|e"});
}

// This main() creates a QCoreApplication only, so the test needs no display. The .moc include must
// come after the class, which is declared in this source file.
QTEST_GUILESS_MAIN(tst_MoodleXml)
#include "tst_moodlexml.moc"
