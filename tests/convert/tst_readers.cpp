// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert.h"
#include "convertsummary.h"
#include "filesystem.h"
#include "textinput.h"

#include <QTest>

using Convert::Format;
// Feeds GIFT, Aiken, CSV and Moodle XML text to Convert::readText and compares the questions and
// notes that come out with tables of short strings. The read table checks a note's line and kind,
// the noted table also its wording. Two further tables send a quiz through Convert::writeText and
// back through readText, one of them also pinning the exact text written. The last tests take an
// export file through TextInput::readFile and check how TextInput decodes UTF-8. A Notes object is
// handed to each call and collects what the call has to say.
Q_DECLARE_METATYPE(Convert::Format)

class tst_Readers : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void noted_data();
    void noted();
    void writtenTextReadsBack_data();
    void writtenTextReadsBack();
    void writtenAsThePlatformReads_data();
    void writtenAsThePlatformReads();
    void platformExport();
    void notUtf8();
};

// The first field of an expected question is the line it starts on, so these rows test line
// counting as well as parsing. The correct answer comes second wherever it stood in the input, and
// the wrong ones keep their order.
void tst_Readers::read_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("questions"); // line|question|correct|wrong 1|wrong 2|wrong 3[|sound]
    QTest::addColumn<QStringList>("notes");

    const auto G = Format::Gift;
    // The raw string hands the backslashes to the reader unchanged: \{1\} becomes {1}, and \n, a
    // backslash and a letter in the input, becomes a line break.
    QTest::newRow("gift escapes") << G << R"(Q \{1\} \: \~ \= \# \\ a\nb {=r\~1 ~w\=1 ~w\#2 ~w\}3})"
                                  << QStringList{"1|Q {1} : ~ = # \\ a\nb|r~1|w=1|w#2|w}3"} << QStringList{};
    // Only known escapes lose their backslash: \: turns into a colon, but \t is none of them, so
    // \temp stays whole instead of gaining a tab.
    QTest::newRow("gift unknown escape kept")
        << G << R"(Path C\:\temp {=a ~b ~c ~d})" << QStringList{"1|Path C:\\temp|a|b|c|d"} << QStringList{};
    QTest::newRow("gift blank line inside the answers")
        << G << "// made by hand\n::T1:: Q?\n{\n  =a\n  ~b\n\n" // a blank line ends the question early
        << QStringList{} << QStringList{"2 skipped"};
    // A real line break in the question is read as a blank, unlike the escape \n, which gives a
    // line break.
    QTest::newRow("gift answers on their own lines")
        << G << "// made by hand\n::T1::  Two\nlines? {\n  =a\n  ~b\n  ~c\n  ~d\n}\n"
        << QStringList{"2|Two lines?|a|b|c|d"} << QStringList{};
    // Text after the closing brace makes the answers a gap, shown as five underscores. The correct
    // answer is second in the input but first in the result.
    QTest::newRow("gift missing word") << G << "Grant is {~buried =entombed ~living ~gone} in the tomb."
                                       << QStringList{"1|Grant is _____ in the tomb.|entombed|buried|living|gone"}
                                       << QStringList{};
    QTest::newRow("gift missing word first") << G << "{=A ~B ~C ~D} is the first letter."
                                             << QStringList{"1|_____ is the first letter.|A|B|C|D"} << QStringList{};
    QTest::newRow("gift CR LF and CR") << G << "Q1 {=a ~b ~c ~d}\r\n\r\nQ2 {=e ~f ~g ~h}\r\rQ3 {=i ~j ~k ~l}"
                                       << QStringList{"1|Q1|a|b|c|d", "3|Q2|e|f|g|h", "5|Q3|i|j|k|l"} << QStringList{};
    // An arrow makes a matching pair only in the right place; in an answer marked ~ it is plain
    // text.
    QTest::newRow("gift arrow in a wrong answer")
        << G << "Q {=a ~b -> c ~d ~e}" << QStringList{"1|Q|a|b -> c|d|e"} << QStringList{};
    QTest::newRow("gift five answers") << G << "\n\nQ {=a ~b ~c ~d ~e}" << QStringList{} << QStringList{"3 skipped"};
    // Without a marker of its own an answer is read as the question is, so <p>r</p> gives r. With
    // [plain] the tags of <b>x</b> stay, and with [markdown] the stars of **m** go.
    QTest::newRow("gift answers take the question's marker or their own")
        << G << "[html]<p>Q &amp; A</p>{~[plain]<b>x</b> =%100%<p>r</p> ~%0%w ~[markdown]**m**}"
        << QStringList{"1|Q & A|r|<b>x</b>|w|m"} << QStringList{};
    // Just the first marker counts: after [plain], the [html] is part of the question's text. An
    // answer holding only a marker becomes an empty wrong answer, without a note.
    QTest::newRow("gift markers are never kept") << G << "[plain][html]Q{=[moodle]a\\nb ~[plain] ~[markdown]\\[x\\] ~d}"
                                                 << QStringList{"1|[html]Q|a\nb||[x]|d"} << QStringList{};
    // The weight decides, not the sign: ~%100.0%a is the correct answer although it starts with ~.
    // Weights are compared as numbers, so 0.0 equals 0.
    QTest::newRow("gift weights of 100 and 0") << G << "Q {=%100%a ~%0%b ~%0.0%c ~d}\n\nQ {~%100.0%a ~b ~c ~d}"
                                               << QStringList{"1|Q|a|b|c|d", "3|Q|a|b|c|d"} << QStringList{};
    // One weight other than 0 or 100 is enough to skip the question, whether it is negative or
    // positive.
    QTest::newRow("gift partial and negative weights")
        << G << "Q {=a ~%-50%b ~c ~d}\n\nQ {~%50%a =b ~c ~d}" << QStringList{} << QStringList{"1 skipped", "3 skipped"};
    // Emptiness is judged after the markup is gone: the paragraph holds a single blank, so nothing
    // is left to ask.
    QTest::newRow("gift text of markup only")
        << G << "[html]<p> </p>{=a ~b ~c ~d}" << QStringList{} << QStringList{"1 skipped"};
    QTest::newRow("gift without a marker: HTML only when clean")
        << G << "Is <b>2</b> &lt; 3?{=yes ~no ~x<y ~AT&T}\n\nIs 2 < 3?{=<b>yes</b> ~no ~a<b ~c}"
        << QStringList{"1|Is 2 < 3?|yes|no|x<y|AT&T", "3|Is 2 < 3?|yes|no|a<b|c"} << QStringList{"1 warning"};

    const auto A = Format::Aiken;
    // ANSWER: C moves the third option to the front and leaves the others in order, which gives
    // three, one, two, four.
    QTest::newRow("aiken") << A << "What?\nA. one\nB. two\nC. three\nD. four\nANSWER: C\n"
                           << QStringList{"1|What?|three|one|two|four"} << QStringList{};
    QTest::newRow("aiken brackets, no blank lines, lower-case answer")
        << A << "Q1\nA) a\nB) b\nC) c\nD) d\nANSWER: b\nQ2\nA. e\nB. f\nC. g\nD. h\nANSWER:D"
        << QStringList{"1|Q1|b|a|c|d", "7|Q2|h|e|f|g"} << QStringList{};
    QTest::newRow("aiken letters without blanks, ANSWER: without a blank")
        << A << "Q\nA)a\nB.b\nC) c\nD. d\nANSWER:c" << QStringList{"1|Q|c|a|b|d"} << QStringList{};
    // After option D a line that is no option opens the next question. Q1 is then given up for
    // want of an ANSWER: line, and Q2 is not lost with it.
    QTest::newRow("aiken four options, then the next question")
        << A << "Q1\nA. a\nB. b\nC. c\nD. d\nQ2\nA. e\nB. f\nC. g\nD. h\nANSWER: A" << QStringList{"6|Q2|e|f|g|h"}
        << QStringList{"1 skipped"};
    QTest::newRow("aiken question over two lines") << A << "Long\nquestion\nA. a\nB. b\nC. c\nD. d\nANSWER: A"
                                                   << QStringList{"1|Long question|a|b|c|d"} << QStringList{};
    // Each bad block gives exactly one note at its first line, and reading goes on with the next
    // block. After only two options, "stray line" opens no question of its own. The last block
    // ends with the input, without a line break. A line added to one block shifts the numbers of
    // all that follow.
    QTest::newRow("aiken wrong shapes") << A
                                        << "Three\nA. a\nB. b\nC. c\nANSWER: A\n\n"                   // line 1
                                           "Five\nA. a\nB. b\nC. c\nD. d\nE. e\nANSWER: A\n\n"        // line 7
                                           "Gap\nA. a\nB. b\nD. d\nE. e\nANSWER: A\n\n"               // line 15
                                           "Letter\nA. a\nB. b\nC. c\nD. d\nANSWER: E\n\n"            // line 22
                                           "Stray\nA. a\nB. b\nstray line\nC. c\nD. d\nANSWER: A\n\n" // line 29
                                           "ANSWER: B\n\n"                                            // line 37
                                           "Unfinished\nA. a\nB. b\nC. c\nD. d\n\n"                   // line 39
                                           "Good\nA. a\nB. b\nC. c\nD. d\nANSWER: D\n"                // line 45
                                           "At the end\nA. a"                                         // line 51
                                        << QStringList{"45|Good|d|a|b|c"}
                                        << QStringList{"1 skipped",  "7 skipped",  "15 skipped", "22 skipped",
                                                       "29 skipped", "37 skipped", "39 skipped", "51 skipped"};

    const auto C = Format::Csv;
    const QString head = QStringLiteral("Question,Correct,Wrong 1,Wrong 2,Wrong 3,Sound\r\n");
    QTest::newRow("csv quoting") << C
                                 << head + "\"a, b\",\"say \"\"hi\"\"\",\"two\nlines\",w2,w3,s.wav\r\n"
                                           "next,r,x,y,z\r\n,,,,,\r\n\r\n"
                                 << QStringList{"2|a, b|say \"hi\"|two\nlines|w2|w3|s.wav", "4|next|r|x|y|z"}
                                 << QStringList{};
    // Text after a closing quote and a row that is too short lose the question; text in a seventh
    // column costs only a warning, and q2 is kept.
    QTest::newRow("csv row numbers are lines")
        << C << head + "q,r,a,b,c\n\"bad\"x,r,a,b,c\nshort,r,a\nq2,r,a,b,c,,extra\n"
        << QStringList{"2|q|r|a|b|c", "5|q2|r|a|b|c"} << QStringList{"3 skipped", "4 skipped", "5 warning"};
    // The first six cells are empty, but the row does not count as blank, since the text in the
    // seventh would vanish without a word.
    QTest::newRow("csv text only after the sixth column") << C << head + ",,,,,,stray\nq,r,a,b,c\n"
                                                          << QStringList{"3|q|r|a|b|c"} << QStringList{"2 skipped"};
    // The open quote takes in everything up to the end of the input, so q2 is part of the bad row
    // and gets neither a question nor a note.
    QTest::newRow("csv unclosed quote") << C << head + "q,r,a,b,c\n\"open,r,a,b,c\nq2,r,a,b,c\n"
                                        << QStringList{"2|q|r|a|b|c"} << QStringList{"3 skipped"};
    // Two cells of the row lose markup, yet there is one warning for the line. AT&T is no entity
    // and stays.
    QTest::newRow("csv cells of HTML") << C << head + "<p>What is 2 &amp; 2?</p>,<b>4</b>,3,5,AT&T\n"
                                       << QStringList{"2|What is 2 & 2?|4|3|5|AT&T"} << QStringList{"2 warning"};
    QTest::newRow("csv no header row") << C << "q1,r,a,b,c\nq2,r,a,b,c\n"
                                       << QStringList{"2|q2|r|a|b|c"} << QStringList{"1 warning"};
}

void tst_Readers::read()
{
    QFETCH(Format, format);
    QFETCH(QString, input);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, notes);

    Notes got;
    const auto read = Convert::readText(input, format, got);
    // The questions come first, so when both lists are wrong only the difference in questions is
    // reported.
    QCOMPARE(summary(read), questions);
    QCOMPARE(summary(got), notes);
}

// What a reader says about a question, word for word.
void tst_Readers::noted_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("questions"); // line|question|correct|wrong 1|wrong 2|wrong 3
    QTest::addColumn<QStringList>("notes");     // kind line: text

    const auto G = Format::Gift;
    // 80 000 attributes, 870 KB: the parser is handed the first 64 KB only, and the teacher is told.
    QStringList attributes;
    // Numbering the attributes keeps their names distinct.
    for (int i = 0; i < 80000; ++i)
        attributes.append(QStringLiteral("a%1=\"1\"").arg(i));
    const QString manyAttributes = u'<' + QStringLiteral("p ") + attributes.join(u' ') + QStringLiteral(">Q</p>");
    // Taken from the built text, so the expected notes follow if the attribute count changes. With
    // 80000 it is 868898 bytes: 868889 for the attributes and the blanks between them, 9 for the
    // rest.
    const qsizetype bytes = manyAttributes.toUtf8().size();
    // The first 65536 bytes end inside the opening tag, so the Q behind it is never reached and
    // the question has no text.
    QTest::newRow("gift HTML of 870 KB, text at its end")
        << G << "[html]" + manyAttributes + " {=a ~b ~c ~d}" << QStringList{}
        << QStringList{QStringLiteral("skipped 1: the question is %1 bytes of HTML; only its first 65536 are read, "
                                      "and they hold no text")
                           .arg(bytes)};
    // "Which?" lies within the bytes that are read, so the question is kept and the note is a
    // warning. It adds 6 bytes to the count; the [html] marker is not counted.
    QTest::newRow("gift HTML of 870 KB, text before it")
        << G << "[html]Which?" + manyAttributes + " {=a ~b ~c ~d}" << QStringList{"1|Which?|a|b|c|d"}
        << QStringList{QStringLiteral("warning 1: the question is %1 bytes of HTML; only its first 65536 are read")
                           .arg(bytes + 6)};
    QTest::newRow("gift general feedback") << G << "Q {=a ~b ~c ~d ####Well done}" << QStringList{"1|Q|a|b|c|d"}
                                           << QStringList{"warning 1: general feedback (####) is left out"};
    // Two kinds of feedback give two notes for the same line, answer feedback first.
    QTest::newRow("gift answer and general feedback")
        << G << "Q {=a#yes ~b ~c ~d ####Well done}" << QStringList{"1|Q|a|b|c|d"}
        << QStringList{"warning 1: answer feedback (#) is left out", "warning 1: general feedback (####) is left out"};
    // The reason given is the missing ~ answers, not the weight of 50, although that would also
    // rule the question out.
    QTest::newRow("gift short answer with weights")
        << G << "Q {=%100%cat =%50%kitten}" << QStringList{}
        << QStringList{"skipped 1: a short-answer question (only = answers) does not fit a test"};
    // The markup is only 2101 bytes (300 times 3, 1, and 300 times 4), so it is the depth that
    // counts here, not the length limit.
    QTest::newRow("gift HTML nested deeper than the parser goes")
        << G
        << "[html]" + QStringLiteral("<b>").repeated(300) + "x" + QStringLiteral("</b>").repeated(300) +
               " {=a ~b ~c ~d}"
        << QStringList{} << QStringList{"skipped 1: the question is HTML nested too deeply to be read"};

    const auto A = Format::Aiken;
    // Two faults of one question share one note, joined by a semicolon.
    QTest::newRow("aiken four options lettered otherwise, then the next question")
        << A << "Q1\nA. a\nB. b\nC. c\nE. e\nQ2\nA. f\nB. g\nC. h\nD. i\nANSWER: A" << QStringList{"6|Q2|f|g|h|i"}
        << QStringList{"skipped 1: the options are lettered A, B, C, E, not A, B, C, D; no ANSWER: line before the "
                       "next question"};
    QTest::newRow("aiken ANSWER: line of two letters, alone")
        << A << "ANSWER: A, B\n\nQ\nA. a\nB. b\nC. c\nD. d\nANSWER: A" << QStringList{"3|Q|a|b|c|d"}
        << QStringList{"skipped 1: an ANSWER: line without a question"};
    // The whole rest of the line must be the letter; the B at its start is not picked out.
    QTest::newRow("aiken ANSWER: line of words")
        << A << "Q\nA. a\nB. b\nC. c\nD. d\nANSWER: B is right\n\nQ2\nA. e\nB. f\nC. g\nD. h\nANSWER: D"
        << QStringList{"8|Q2|h|e|f|g"} << QStringList{"skipped 1: the answer 'B is right' is not one of A, B, C, D"};
    QTest::newRow("aiken empty ANSWER: line") << A << "Q\nA. a\nB. b\nC. c\nD. d\nANSWER:" << QStringList{}
                                              << QStringList{"skipped 1: the ANSWER: line names no option"};
    QTest::newRow("aiken one option") << A << "Q\nA. a\nANSWER: A" << QStringList{}
                                      << QStringList{"skipped 1: 1 option; a test question has four, A to D"};
}

void tst_Readers::noted()
{
    QFETCH(Format, format);
    QFETCH(QString, input);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, notes);

    Notes got;
    const auto read = Convert::readText(input, format, got);
    QCOMPARE(summary(read), questions);
    // Unlike read(), this compares the full wording, so a changed message has to be changed in the
    // table too.
    QCOMPARE(spelled(got), notes);
}

void tst_Readers::writtenTextReadsBack_data()
{
    QTest::addColumn<Format>("format");
    // One character, or the word tab. It matters for the CSV rows; the others pass a comma.
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("question"); // question, correct, wrong 1 to 3, sound

    // A line that starts with // is a comment in GIFT, so unescaped the question would disappear
    // on reading.
    QTest::newRow("gift comment-like text")
        << Format::Gift << "," << QStringList{"// not a comment", "a", "b", "c", "d", ""};
    // Each text imitates a different mark: a format marker, an answer block, a matching arrow, a
    // weight and a title.
    QTest::newRow("gift markup-like text")
        << Format::Gift << "," << QStringList{"[html] <b>", "{=x}", "a -> b", "50%", "::t::", ""};
    // The line break at the very end must survive too. The second wrong-side trap is "\\n", a
    // backslash and an n, which must not come back as a line break.
    QTest::newRow("gift line breaks") << Format::Gift << "," << QStringList{"one\ntwo\n", "a\nb", "\\n", "c", "d", ""};
    QTest::newRow("gift HTML-like text") << Format::Gift << ","
                                         << QStringList{"<b>bold</b> &amp;", "<i>r</i>", "%100%x",
                                                        "[html]y",           "a &lt; b", ""};
    // The question has nothing special in it, so the answers must be protected without help from
    // it.
    QTest::newRow("gift HTML-like answers")
        << Format::Gift << "," << QStringList{"plain", "<i>r</i>", "&amp;", "[html]y", "%50%z", ""};
    QTest::newRow("aiken HTML-like text")
        << Format::Aiken << "," << QStringList{"<b>bold</b> here", "&amp;", "x", "y", "z", ""};
    QTest::newRow("csv HTML-like text") << Format::Csv << ","
                                        << QStringList{"<p>para</p>\nnext", "a&nbsp;b", "c", "d", "e", ""};
    // The sequence ]]> would end a CDATA section early if it were written into one as it is.
    QTest::newRow("moodlexml markup-like text")
        << Format::MoodleXml << "," << QStringList{"<b>x</b> & y < z ]]>", "a\nb", "&amp;", "d", "\"e\"", ""};
    // Read naively, the question's first line would be taken for option A.
    QTest::newRow("aiken option-like question")
        << Format::Aiken << "," << QStringList{"A. is this an option?", "B. no", "c", "d", "e", ""};
    // With a semicolon as delimiter the roles change: a;b and the sound name need quoting, x,y
    // does not.
    QTest::newRow("csv semicolons") << Format::Csv << ";" << QStringList{"a;b", "\"q\"", "x,y", "c", "d", "s;1.wav"};
    // The CR LF in the first text must come back as CR LF, and the lone LF in the second as LF.
    QTest::newRow("csv line breaks") << Format::Csv << "," << QStringList{"one\r\ntwo", "a\nb", "c", "d", "e", ""};
    QTest::newRow("csv tabs") << Format::Csv << "tab" << QStringList{"a\tb", "c", "d", "e", "f", ""};
}

// Text that looks like the format's own marks is written so that it reads back as it was.
void tst_Readers::writtenTextReadsBack()
{
    QFETCH(Format, format);
    QFETCH(QString, delimiter);
    QFETCH(QStringList, question);

    // front() needs a delimiter that is not empty, so no row may leave that column blank.
    const QChar d = delimiter == u"tab" ? QChar(u'\t') : delimiter.front();
    Quiz quiz;
    // Six entries are read without a size check, so a row without a sound must still give an empty
    // sixth one.
    Question q{question[0], question[1], {question[2], question[3], question[4]}, question[5], 2};
    quiz.questions.push_back(q);
    Notes notes;
    const QString text = Convert::writeText(quiz, format, notes, d);
    // The same Notes object goes on to readText, so it must be empty here for the next check to
    // speak of reading alone.
    QVERIFY(notes.empty());
    const auto back = Convert::readText(text, format, notes, d);
    QVERIFY2(notes.empty(), qPrintable(text));
    // Guards the front() below, which is undefined on an empty container. The cast gives both
    // sides of QCOMPARE the same type.
    QCOMPARE(back.size(), std::size_t(1));
    const Question& r = back.front();
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE((QStringList{r.text, r.correct, r.wrong[0], r.wrong[1], r.wrong[2], r.sound}), question);
}

void tst_Readers::writtenAsThePlatformReads_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QStringList>("question"); // question, correct, wrong 1 to 3
    QTest::addColumn<QString>("written");      // the question's lines as written, after the title

    // The platform reads GIFT without a marker as HTML: a < or & anywhere is marked plain.
    QTest::newRow("gift, a type in angle brackets")
        << Format::Gift << QStringList{"List<String> names;", "a", "b", "c", "d"}
        << "[plain]List<String> names; {\n=a\n~b\n~c\n~d\n}\n";
    QTest::newRow("gift, less and greater than")
        << Format::Gift << QStringList{"Is a<b and b>c?", "yes", "no", "x", "y"}
        << "[plain]Is a<b and b>c? {\n=yes\n~no\n~x\n~y\n}\n";
    // The & in the question puts [plain] there, and the answers take it over, so &amp; and < are
    // written without markers of their own.
    QTest::newRow("gift, an entity-like answer")
        << Format::Gift << QStringList{"Which is written for &?", "&amp;", "AT&T", "<", "b"}
        << "[plain]Which is written for &? {\n=&amp;\n~AT&T\n~<\n~b\n}\n";
    // The question needs no marker, so only the answer with < in it gets one and the other three
    // stay bare.
    QTest::newRow("gift, only an answer")
        << Format::Gift << QStringList{"Which?", "a<b", "c", "d", "e"} << "Which? {\n=[plain]a<b\n~c\n~d\n~e\n}\n";
    // The platform reads Aiken as plain text: what is written is what the learner sees.
    QTest::newRow("aiken, tags and entities as they are")
        << Format::Aiken << QStringList{"Which tag is <b>bold</b>?", "&amp;", "a<b", "AT&T", "x"}
        << "Which tag is <b>bold</b>?\nA. &amp;\nB. a<b\nC. AT&T\nD. x\nANSWER: A\n\n";
}

// What the learning platform makes of a text is what the test held.
void tst_Readers::writtenAsThePlatformReads()
{
    QFETCH(Format, format);
    QFETCH(QStringList, question);
    QFETCH(QString, written);
    Quiz quiz;
    quiz.questions.push_back({question[0], question[1], {question[2], question[3], question[4]}, {}, 2});
    Notes notes;
    const QString text = Convert::writeText(quiz, format, notes);
    // Comparing the end leaves out the title written before the question.
    QVERIFY2(text.endsWith(written), qPrintable(text));
    const auto back = Convert::readText(text, format, notes);
    QVERIFY(notes.empty());
    QCOMPARE(back.size(), std::size_t(1));
    // section() from field 1 drops the line number, which the table's question does not have.
    QCOMPARE(summary(back).front().section(u'|', 1), question.join(u'|'));
}

// What a learning platform writes: every question that does not fit is named by its line.
void tst_Readers::platformExport()
{
    QString error;
    const auto text =
        TextInput::readFile(systemFileSystem(), QStringLiteral(QUORREL_TEST_DATA "/convert/mixed.gift"), &error);
    // Must pass before text is dereferenced below.
    QVERIFY2(text, qPrintable(error));
    Notes notes;
    const auto questions = Convert::readText(*text, Format::Gift, notes);
    QCOMPARE(summary(questions), (QStringList{"4|What is the capital of France?|Paris|Lyon|Nice|Marseille",
                                              "26|Grant is _____ in Grant's tomb.|entombed|buried|living|cremated",
                                              "34|Last one, on one line|right|wrong one|wrong two|wrong three"}));
    QCOMPARE(summary(notes),
             (QStringList{"2 warning", "4 warning", "4 warning", "12 skipped", "14 skipped", "16 skipped", "22 skipped",
                          "24 skipped", "28 skipped", "30 skipped", "32 skipped"}));
    QCOMPARE(notes[1].text, QStringLiteral("answer feedback (#) is left out"));
    QCOMPARE(notes[2].text, QStringLiteral("general feedback (####) is left out"));
    QVERIFY(notes[3].text.contains(u"true/false"));
    QVERIFY(notes[4].text.contains(u"numeric"));
    QVERIFY(notes[5].text.contains(u"matching"));
    QVERIFY(notes[6].text.contains(u"1 right and 1 wrong"));
}

void tst_Readers::notUtf8()
{
    QString error;
    QVERIFY(!TextInput::decodeUtf8("line one\nline two\ncaf\xE9\n", &error));
    QVERIFY2(error.contains(u"line 3"), qPrintable(error));
    // The byte order mark in front must not reach the text. The literal is split because c and a
    // are hex digits and would otherwise be read as part of the \xBF escape.
    const auto text = TextInput::decodeUtf8("\xEF\xBB\xBF"
                                            "caf\xC3\xA9",
                                            &error);
    QCOMPARE(text, QStringLiteral("café"));
}

// A QCoreApplication is enough here, also for the rows that read HTML.
QTEST_GUILESS_MAIN(tst_Readers)
#include "tst_readers.moc"
