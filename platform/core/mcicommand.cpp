// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mcicommand.h"

#include <QList>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The words are views into text, so they are valid only as long as its characters are.
QList<QStringView> words(QStringView text)
{
    QList<QStringView> result;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        // Blanks at the end leave start at the end of the text; without this test they would add
        // an empty word. "Play  a.wav wait " gives three words.
        if (i > start)
            result.append(text.sliced(start, i - start));
    }
    return result;
}

bool sameWord(QStringView word, QLatin1String keyword)
{
    return word.compare(keyword, Qt::CaseInsensitive) == 0;
}

} // namespace

MciCommand MciCommand::parse(QStringView command)
{
    MciCommand result;
    const QList<QStringView> w = words(command);
    if (w.isEmpty()) {
        result.error = MciError::UnknownCommand;
        return result;
    }
    if (sameWord(w[0], QLatin1String("open"))) {
        result.verb = Verb::Open;
    } else if (sameWord(w[0], QLatin1String("play"))) {
        result.verb = Verb::Play;
    } else if (sameWord(w[0], QLatin1String("close"))) {
        result.verb = Verb::Close;
    } else {
        result.error = MciError::UnknownCommand;
        return result;
    }
    // "Close" alone ends here, with the verb already set but no name, so callers must look at
    // error before using name.
    if (w.size() < 2) {
        result.error = MciError::MissingName;
        return result;
    }
    // Copied, so that the result may outlive the command text.
    result.name = w[1].toString();

    // Play blocks until the end, so it needs "wait"; no other command takes keywords.
    const qsizetype keywords = w.size() - 2;
    // "Play a.wav" has no keyword and lacks its wait; "Play a.wav wait now" has two, one too many.
    // For "Open my song.wav" the name is "my" and "song.wav" is left over as a keyword.
    if (result.verb == Verb::Play) {
        if (keywords == 0)
            result.error = MciError::MissingWait;
        else if (keywords > 1 || !sameWord(w[2], QLatin1String("wait")))
            result.error = MciError::UnexpectedWord;
    } else if (keywords > 0) {
        result.error = MciError::UnexpectedWord;
    }
    return result;
}
