// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakedialogs.h"

namespace {

// Answers dialogs from a queue of steps that a test fills beforehand. The answer methods each add
// one step for one kind of dialog; message, input and openFile record what was shown, then ask
// take for the front step and run its function. Unless it is an OK box accepted automatically, a
// dialog that finds no step of its own kind at the front is noted as a problem and gets a fixed
// fallback, so the calling code carries on and the test learns of it from problems.
QString kindName(ShownDialog::Kind kind)
{
    switch (kind) {
    case ShownDialog::Message:
        return QStringLiteral("message box");
    case ShownDialog::Input:
        return QStringLiteral("input box");
    case ShownDialog::OpenFile:
        return QStringLiteral("file dialog");
    }
    return {};
}

} // namespace

FakeDialogs& FakeDialogs::answerMessage(MsgAnswer answer)
{
    // A fixed answer is wrapped in a function, so the script holds one form of step and the dialog
    // methods need no second path.
    return answerMessage([answer](const ShownDialog&) { return answer; });
}

FakeDialogs& FakeDialogs::answerMessage(std::function<MsgAnswer(const ShownDialog&)> answer)
{
    m_script.push_back({ShownDialog::Message, std::move(answer), {}});
    return *this;
}

FakeDialogs& FakeDialogs::answerInput(const QString& text)
{
    return answerInput([text](const ShownDialog&) { return text; });
}

FakeDialogs& FakeDialogs::answerInput(std::function<QString(const ShownDialog&)> answer)
{
    m_script.push_back({ShownDialog::Input, {}, std::move(answer)});
    return *this;
}

FakeDialogs& FakeDialogs::answerOpen(const QString& path)
{
    return answerOpen([path](const ShownDialog&) { return path; });
}

FakeDialogs& FakeDialogs::answerOpen(std::function<QString(const ShownDialog&)> answer)
{
    m_script.push_back({ShownDialog::OpenFile, {}, std::move(answer)});
    return *this;
}

QStringList FakeDialogs::shownTexts() const
{
    QStringList texts;
    for (const ShownDialog& d : m_shown)
        texts << d.text;
    return texts;
}

QStringList FakeDialogs::problems() const
{
    // Works on a copy, so asking twice does not list the unused answers twice.
    QStringList all = m_problems;
    for (const Step& s : m_script)
        all << QStringLiteral("an answer for a %1 was never used").arg(kindName(s.kind));
    return all;
}

const FakeDialogs::Step* FakeDialogs::take(ShownDialog::Kind kind, const ShownDialog& shown)
{
    // Only the front step counts. One of another kind is left in place: with an input answer
    // scripted, a message box is noted as a problem and the answer still waits for the next input
    // box.
    if (m_script.empty() || m_script.front().kind != kind) {
        m_problems
            << QStringLiteral("unscripted %1: \"%2\" (title \"%3\")").arg(kindName(kind), shown.text, shown.title);
        return nullptr;
    }
    // Moved out before pop_front destroys it; the returned pointer holds good until the next take.
    m_current = std::move(m_script.front());
    m_script.pop_front();
    return &m_current;
}

MsgAnswer FakeDialogs::message(QWidget*, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon)
{
    ShownDialog d;
    d.kind = ShownDialog::Message;
    d.text = text;
    d.title = title.isEmpty() ? m_programTitle : title;
    d.buttons = buttons;
    d.icon = icon;
    // Recorded before the answer is sought, so an answer function already finds this dialog last
    // in shown().
    m_shown.push_back(d);
    // A message answer at the front still goes first, so a test can script an OK box even with
    // automatic acceptance on.
    if (m_autoOk && buttons == MsgButtons::Ok && (m_script.empty() || m_script.front().kind != ShownDialog::Message))
        return MsgAnswer::Ok;
    if (const Step* step = take(ShownDialog::Message, d))
        return step->message(d);
    // take has already noted the problem; this only gives the caller something to go on with.
    return buttons == MsgButtons::Ok               ? MsgAnswer::Ok
           : buttons == MsgButtons::YesNo          ? MsgAnswer::No
           : buttons == MsgButtons::ReloadSaveCopy ? MsgAnswer::SaveCopy
                                                   : MsgAnswer::Cancel;
}

QString FakeDialogs::input(QWidget*, const QString& prompt, const QString& title, const QString& defaultText)
{
    ShownDialog d;
    d.kind = ShownDialog::Input;
    d.text = prompt;
    d.title = title.isEmpty() ? m_programTitle : title;
    d.buttons = MsgButtons::OkCancel;
    d.defaultText = defaultText;
    m_shown.push_back(d);
    if (const Step* step = take(ShownDialog::Input, d))
        return step->text(d);
    return {};
}

QString FakeDialogs::openFile(QWidget*, const FileDialogRequest& request)
{
    ShownDialog d;
    d.kind = ShownDialog::OpenFile;
    d.text = request.title;
    d.title = request.title;
    d.request = request;
    m_shown.push_back(d);
    if (const Step* step = take(ShownDialog::OpenFile, d))
        return step->text(d);
    return {};
}
