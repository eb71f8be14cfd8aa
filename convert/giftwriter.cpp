// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gift.h"

#include <QCoreApplication>

namespace Gift {

namespace {

// What the platform's HTML would change.
bool readAsHtml(const QString& text)
{
    return text.contains(u'<') || text.contains(u'&');
}

} // namespace

QString escape(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            continue; // a CR LF pair becomes one \n
        } else {
            if (isSpecial(c))
                out += u'\\';
            out += c;
        }
    }
    return out;
}

QString write(const Quiz& quiz, Notes& notes)
{
    QString out;
    out += QStringLiteral("// ") + QString(quiz.title).replace(u'\n', u' ').replace(u'\r', u' ') + u'\n';
    if (!quiz.intro.isEmpty() || !quiz.help.isEmpty())
        notes.push_back(
            {Note::Warning, 1,
             QCoreApplication::translate("GiftWriter", "the introduction and help texts have no place in GIFT")});
    for (const Question& q : quiz.questions) {
        if (!q.sound.isEmpty())
            notes.push_back(
                {Note::Warning, q.origin,
                 QCoreApplication::translate("GiftWriter", "the sound file '%1' has no place in GIFT").arg(q.sound)});
        // A line that starts with // is a comment, one that starts with [html] names a format, and the
        // platform reads a text without a marker as HTML, where "List<String>" loses its "<String>" and
        // "&amp;" becomes "&": [plain] keeps each as it is, for the answers too.
        const bool plain = q.text.startsWith(QStringLiteral("//")) || q.text.startsWith(u'[') || readAsHtml(q.text);
        out += u'\n' + (plain ? QStringLiteral("[plain]") : QString()) + escape(q.text) + QStringLiteral(" {\n");
        // An answer's own marker, or its weight, is read first.
        auto answer = [&](const QString& a) {
            const bool own = a.startsWith(u'[') || a.startsWith(u'%') || (!plain && readAsHtml(a));
            return (own ? QStringLiteral("[plain]") : QString()) + escape(a) + u'\n';
        };
        out += u'=' + answer(q.correct);
        for (const QString& w : q.wrong)
            out += u'~' + answer(w);
        out += QStringLiteral("}\n");
    }
    return out;
}

} // namespace Gift
