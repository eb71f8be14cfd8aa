// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// HTML as a learner should read it: the text without tags, entities decoded, paragraphs, line breaks and
// list items as line breaks, runs of white space as one blank. Parsed by libxml2's HTML parser.
namespace HtmlText {

enum class Breaks {
    Html,   // a line break in the source is white space like any other
    Written // a line break in the source is kept, as the platform's auto-format shows it
};

struct Plain
{
    QString text;
    QStringList media;     // left out: "the image 'map.png'", "the sound 'a.mp3'"
    QStringList links;     // link targets, left out; the text of the link stays
    bool markup = false;   // the source is clean HTML: it held an HTML element, a comment or an entity
    bool tags = false;     // it held an HTML element or a comment, which the text no longer shows
    qsizetype cutFrom = 0; // the source's length in UTF-8 when only its first MaxSourceBytes were read
    bool tooDeep = false;  // elements nested deeper than the parser goes: the rest of the source is lost
};

// What the parser is given of one text: a field holds 256 characters, and the parser's time grows
// faster than the source (many attributes on one element, say).
constexpr qsizetype MaxSourceBytes = 64 * 1024;

Plain toPlain(QStringView html, Breaks breaks = Breaks::Html);

// True when reading the text as HTML would change it: it holds an element HTML knows, a comment or an
// entity. "2 < 3", "AT&T" and "x<y" are no HTML.
bool looksLikeHtml(QStringView text);

// The text as HTML that reads back as the text: & < > as entities.
QString escape(QStringView text);

} // namespace HtmlText
