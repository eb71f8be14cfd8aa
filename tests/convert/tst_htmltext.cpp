// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "htmltext.h"
#include "textformat.h"

#include <QTest>

using HtmlText::Breaks;
// Checks how HTML and light markup turn into plain text, and how plain text is told apart from
// HTML. Each data slot fills a table and its partner runs once per row, comparing one call's
// result with the expected column. Three ideas hang together here: looksLikeHtml decides whether
// text is markup at all, toPlain reads markup leniently, and escape must produce something the
// first accepts and the second turns back into the same text. Declaring the metatype lets Breaks
// travel through the test table as a column.
Q_DECLARE_METATYPE(HtmlText::Breaks)

// What a learner reads of the HTML that learning platforms write.
class tst_HtmlText : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the rows for a slot by its name plus "_data", so renaming one of a pair
    // without the other leaves the test without its table.
    void toPlain_data();
    void toPlain();
    void notHtml_data();
    void notHtml();
    void escapedReadsBack_data();
    void escapedReadsBack();
    void markdown_data();
    void markdown();
};

void tst_HtmlText::toPlain_data()
{
    // Rows must stream their values in this column order and with exactly these types, while
    // QFETCH looks columns up by name.
    QTest::addColumn<QString>("html");
    QTest::addColumn<Breaks>("breaks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("media"); // then "link:" and each link target

    const auto H = Breaks::Html;
    const auto W = Breaks::Written;
    QTest::newRow("entities") << "<p>What is 2 &amp; 2 &lt; 5?</p>" << H << "What is 2 & 2 < 5?" << QStringList{};
    // Decimal 8364 and hexadecimal 20AC are the same code point, so both forms must give the euro
    // sign; 65 gives A.
    QTest::newRow("numeric entities") << "&#8364;&#x20AC; &#65;&quot;&apos;&#39;" << H << "€€ A\"''" << QStringList{};
    // U+00A0 must come through as itself, not be folded into an ordinary blank as other white
    // space is.
    QTest::newRow("non-breaking space") << "<b>10</b>&nbsp;km" << H << "10\u00A0km" << QStringList{};
    QTest::newRow("entity without semicolon or unknown")
        << "<i>AT&T</i> &copy &bogus;" << H << "AT&T &copy &bogus;" << QStringList{};
    // A closing tag followed directly by an opening one, as in </p><p>, makes one line break and
    // not two.
    QTest::newRow("paragraphs, br and list items") << "<p>One</p><p>Two<br>Three</p><ul><li>a</li><li>b</li></ul>after"
                                                   << H << "One\nTwo\nThree\na\nb\nafter" << QStringList{};
    // Two br give an empty line between a and b, but the last one leaves no trailing break.
    QTest::newRow("two br are two line breaks") << "a<br><br/>b<br>" << H << "a\n\nb" << QStringList{};
    QTest::newRow("white space runs") << "  <p>\n\ta \n\t b  </p>\n<p>  c</p> " << H << "a b\nc" << QStringList{};
    QTest::newRow("space between inline elements") << "<b>x</b> <i>y</i><b>z</b>" << H << "x yz" << QStringList{};
    QTest::newRow("table cells and rows")
        << "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>" << H << "a b\nc" << QStringList{};
    QTest::newRow("pre keeps its blanks") << "<pre>x  =  1\ny = 2</pre>" << H << "x  =  1\ny = 2" << QStringList{};
    QTest::newRow("script, style and comments")
        << "<style>p{}</style>a<script>alert(1)</script><!-- no -->b" << H << "ab" << QStringList{};
    // The name comes from src even though alt is present: the @@PLUGINFILE@@/ prefix goes and %20
    // becomes a blank. Compare the next row, where alt is the fallback.
    QTest::newRow("image only") << "<p><img src=\"@@PLUGINFILE@@/map%20of%20Europe.png\" alt=\"Map\"></p>" << H << ""
                                << QStringList{"the image 'map of Europe.png'"};
    QTest::newRow("image without source")
        << "Look: <img alt=\"a cat\">" << H << "Look:" << QStringList{"the image 'a cat'"};
    // Text inside audio and video is meant for browsers that cannot play them, so it must not
    // reach the learner's text. The video's name comes from its nested source element.
    QTest::newRow("sound and video") << "<audio controls src=\"q.mp3\">No sound here</audio>Hear it. "
                                        "<video><source src=\"clip.mp4\">No video</video>"
                                     << H << "Hear it." << QStringList{"the sound 'q.mp3'", "the video 'clip.mp4'"};
    // Embedded content leaves a blank where it stood, so the words around it do not run together.
    QTest::newRow("embedded page") << "a<iframe src=\"https://example.org/x\"></iframe>b" << H << "a b"
                                   << QStringList{"the embedded content 'https://example.org/x'"};
    QTest::newRow("an object names its data") << "a<object data=\"film.swf\"><param name=\"q\"></object>b" << H << "a b"
                                              << QStringList{"the embedded content 'film.swf'"};
    // A link target goes into links, not media, and loses the same prefix as an image source.
    QTest::newRow("link text kept") << "<a href=\"@@PLUGINFILE@@/talk.mp3\">Listen</a> first" << H << "Listen first"
                                    << QStringList{"link:", "talk.mp3"};
    QTest::newRow("a written line break is blank in HTML")
        << "line one\nline two <b>x</b>" << H << "line one line two x" << QStringList{};
    QTest::newRow("auto-format keeps written line breaks")
        << "line one\r\nline two <b>x</b>\n\nthree" << W << "line one\nline two x\n\nthree" << QStringList{};
    // Even with Breaks::Written, the newline between </p> and <p> adds nothing to the paragraph's
    // own break; otherwise an empty line would appear between a and b.
    QTest::newRow("auto-format: a line break beside a paragraph is that paragraph's") << "<p>a</p>\n<p>b</p>\n"
                                                                                      << W << "a\nb" << QStringList{};
    QTest::newRow("source closes the wrapper") << "a</quorrel-fragment>b<b>c</b>" << H << "a\nbc" << QStringList{};
    // The explicit length of 11 bytes is needed because fromUtf8 would otherwise stop at the zero.
    // The zero character comes out as U+FFFD.
    QTest::newRow("a zero character") << QString::fromUtf8("a\0b<b>c</b>", 11) << H << "a\uFFFDbc" << QStringList{};
}

void tst_HtmlText::toPlain()
{
    QFETCH(QString, html);
    QFETCH(Breaks, breaks);
    QFETCH(QString, text);
    QFETCH(QStringList, media);

    const HtmlText::Plain p = HtmlText::toPlain(html, breaks);
    QCOMPARE(p.text, text);
    QStringList got = p.media;
    // The marker joins both lists in one column and is added only when there are links, so a row
    // without it also proves that links is empty.
    if (!p.links.isEmpty())
        got << QStringLiteral("link:") << p.links;
    QCOMPARE(got, media);
}

void tst_HtmlText::notHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("less than") << "Is 2 < 3?";
    // The part "<b and b>" has the shape of a tag with attributes, yet nothing closes it, so the
    // text must stay as written.
    QTest::newRow("no blank before the letter") << "Is a<b and b>c?";
    QTest::newRow("at the end") << "Is c>a<b";
    QTest::newRow("a link-like tag") << "if x<a then y";
    // One bare ampersand is enough to refuse the whole text, although toPlain itself accepts AT&T
    // inside markup. The check is stricter than the reader.
    QTest::newRow("not all markup is clean") << "AT&T <b>sells</b>";
    QTest::newRow("a tag left open") << "Which tag makes text bold: <b>?";
    QTest::newRow("an entity and an ampersand") << "&amp; is written for &";
    QTest::newRow("ampersand") << "AT&T and R&D";
    QTest::newRow("entity-like word") << "Tom &Jerry; &";
    QTest::newRow("heart") << "I <3 maths";
    QTest::newRow("arrow") << "a -> b, c <- d";
    QTest::newRow("plain") << "What is the capital of France?";
}

// Text that only looks a little like markup is taken as written, every character kept.
void tst_HtmlText::notHtml()
{
    QFETCH(QString, text);
    QVERIFY(!HtmlText::looksLikeHtml(text));
    Notes notes;
    TextFormat::Reader texts(notes);
    Question q;
    // Goes through the question reader as well, since a correct looksLikeHtml is of no use if
    // filling the question still changes the text.
    QVERIFY(texts.fill(q, {{{text}, {"a"}, {"b"}, {"c"}, {"d"}}}).isEmpty());
    QCOMPARE(q.text, text);
    QVERIFY(notes.empty());
}

void tst_HtmlText::escapedReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a tag as text") << "Which tag makes text bold: <b>this</b>?";
    QTest::newRow("an entity as text") << "&lt; stands for less than";
    QTest::newRow("with line breaks") << "<br> breaks\na line";
    QTest::newRow("non-breaking space") << "&nbsp;is\u00A0this";
}

// Writers put such text as HTML that a reader turns back into the text.
void tst_HtmlText::escapedReadsBack()
{
    QFETCH(QString, text);
    // Confirms that the row is worth testing: unescaped, this text would be taken for HTML.
    QVERIFY(HtmlText::looksLikeHtml(text));
    const QString escaped = HtmlText::escape(text);
    // The escaped form must be recognised as HTML too, or a reader would take it as written and
    // show the escapes to the learner.
    QVERIFY(HtmlText::looksLikeHtml(escaped));
    // Written mode keeps a raw line break as a break; in Html mode it would become a blank.
    QCOMPARE(HtmlText::toPlain(escaped, Breaks::Written).text, text);
}

void tst_HtmlText::markdown_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("text");
    QTest::newRow("bold") << "**bold** and __bold__"
                          << "bold and bold";
    QTest::newRow("stress") << "*it* and _it_"
                            << "it and it";
    QTest::newRow("bold stress") << "***both***"
                                 << "both";
    // Asterisks mark emphasis even inside a word, but underscores there do not, so names such as
    // snake_case_name survive.
    QTest::newRow("inside a word") << "un*frigging*believable snake_case_name"
                                   << "unfriggingbelievable snake_case_name";
    QTest::newRow("blanks around are no marks") << "2 * 3 * 4 and a _ b _ c"
                                                << "2 * 3 * 4 and a _ b _ c";
    QTest::newRow("unclosed") << "**not closed and *not either"
                              << "**not closed and *not either";
    // The backslash is dropped and the mark after it stays as a plain character.
    QTest::newRow("escaped marks") << "\\*kept\\* and \\_kept\\_"
                                   << "*kept* and _kept_";
    QTest::newRow("a list mark") << "* item"
                                 << "* item";
}

void tst_HtmlText::markdown()
{
    QFETCH(QString, markdown);
    QFETCH(QString, text);
    QCOMPARE(TextFormat::withoutEmphasis(markdown), text);
}

QTEST_GUILESS_MAIN(tst_HtmlText)
#include "tst_htmltext.moc"
