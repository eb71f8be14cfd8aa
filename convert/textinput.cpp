// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textinput.h"

#include "localfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace TextInput {

std::optional<QString> decodeUtf8(QByteArrayView bytes, QString* error)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (!decoder.hasError())
        return text;
    // Find the line so that the teacher can look at it; decoding line by line is only done on failure.
    qint64 line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // The line end goes along: a sequence cut short by the end of the input is not yet an error. The
        // result must be taken, or nothing is decoded.
        QStringDecoder one(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = one(bytes.sliced(start, end - start).toByteArray() + '\n');
        if (one.hasError())
            break;
        ++line;
        start = end + 1;
    }
    if (error)
        *error =
            QCoreApplication::translate("TextInput", "line %1 is not UTF-8 text; save the file as UTF-8 and try again")
                .arg(line);
    return std::nullopt;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start).toString());
    return lines;
}

std::optional<QString> readFile(FileSystem& files, const QString& path, QString* error)
{
    auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QFile file;
    QString why;
    if (!LocalFile::openRegular(files, file, path, &why))
        return failed(QStringLiteral("%1: %2").arg(path, why));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(QCoreApplication::translate("TextInput", "%1: cannot be read: %2").arg(path, file.errorString()));
    auto text = decodeUtf8(bytes, &why);
    if (!text)
        return failed(QStringLiteral("%1: %2").arg(path, why));
    return text;
}

} // namespace TextInput
