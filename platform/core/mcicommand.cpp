#include "mcicommand.h"

#include <QList>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QList<QByteArrayView> words(QByteArrayView text)
{
    QList<QByteArrayView> result;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        if (i > start)
            result.append(text.sliced(start, i - start));
    }
    return result;
}

bool sameWord(QByteArrayView word, QByteArrayView keyword)
{
    return word.compare(keyword, Qt::CaseInsensitive) == 0;
}

} // namespace

MciCommand MciCommand::parse(QByteArrayView command)
{
    MciCommand result;
    const QList<QByteArrayView> w = words(command);
    if (w.isEmpty()) {
        result.error = MciError::UnknownCommand;
        return result;
    }
    if (sameWord(w[0], "open")) {
        result.verb = Verb::Open;
    } else if (sameWord(w[0], "play")) {
        result.verb = Verb::Play;
    } else if (sameWord(w[0], "close")) {
        result.verb = Verb::Close;
    } else {
        result.error = MciError::UnknownCommand;
        return result;
    }
    if (w.size() < 2) {
        result.error = MciError::MissingName;
        return result;
    }
    result.name = w[1].toByteArray();

    // Play blocks until the end, so it needs "wait"; no other command takes keywords.
    const qsizetype keywords = w.size() - 2;
    if (result.verb == Verb::Play) {
        if (keywords == 0)
            result.error = MciError::MissingWait;
        else if (keywords > 1 || !sameWord(w[2], "wait"))
            result.error = MciError::UnexpectedWord;
    } else if (keywords > 0) {
        result.error = MciError::UnexpectedWord;
    }
    return result;
}
