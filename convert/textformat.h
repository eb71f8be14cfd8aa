// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz.h"

#include <array>
#include <optional>

// How the texts of an import are written, and what a learner reads of them: the runner shows plain text.
namespace TextFormat {

enum class Kind {
    Auto,     // nothing says: read as the platform's auto-format when it holds HTML, else as written
    Plain,    // as written
    Html,     // HTML
    Moodle,   // HTML whose line breaks show, the platform's auto-format
    Markdown, // emphasis marks taken away
};

// GIFT's markers without their brackets: html, moodle, plain, markdown.
std::optional<Kind> ofGiftMarker(QStringView name);
// The format attribute of Moodle XML: html, moodle_auto_format, plain_text, markdown.
std::optional<Kind> ofMoodleXml(QStringView name);

// **bold**, __bold__, *stress* and _stress_ without their marks; \* stays a *.
QString withoutEmphasis(QStringView markdown);

struct Source
{
    QString text;
    Kind kind = Kind::Auto;
};

// The texts of one input file as a learner should read them.
class Reader
{
public:
    explicit Reader(Notes& notes) : m_notes(notes) {}

    // Fills q's question and answers (in that order: question, correct, three wrong) from the sources,
    // warning at q.origin about what is left out. Returns why the question cannot be asked (a text that
    // held only an image, say), or an empty string.
    QString fill(Question& q, const std::array<Source, 5>& sources);

private:
    Notes& m_notes;
    bool m_autoNoted = false;
};

} // namespace TextFormat
