// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Command strings of the sound interface, from bytes in any of the code pages: they give a verb and a name, or an error
// with a text of at most 128 characters; a command that is understood reads the same
// when it is written back in the form the programs send.
#include "codepage.h"
#include "mcicommand.h"
#include "mcierror.h"
#include "require.h"

#include <QString>

#include <cstdint>

namespace {

const char* verbText(MciCommand::Verb verb)
{
    switch (verb) {
    case MciCommand::Verb::Open:
        return "Open ";
    case MciCommand::Verb::Play:
        return "Play ";
    case MciCommand::Verb::Close:
        return "Close ";
    }
    return "";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte picks the code page the rest is read in, as a sound name from a test file is.
    if (size < 1)
        return 0;
    const QList<int> pages = CodePage::supportedNumbers();
    const CodePage codePage = *CodePage::fromNumber(pages[data[0] % pages.size()]);
    const QString command =
        codePage.decode(QByteArrayView(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    const MciCommand parsed = MciCommand::parse(command);
    if (parsed.error != MciError::None) {
        const QString text = mciErrorText(code(parsed.error));
        require(!text.isEmpty() && text.size() <= 128, "every error has a text of at most 128 characters");
        require(code(parsed.error) < 65536, "an error code fits 16 bits");
        return 0;
    }
    require(!parsed.name.isEmpty(), "a command that is understood names its device");
    require(!parsed.name.contains(' '), "a name holds no blank");

    // The command as the programs send it, for this verb and name, reads back the same.
    QString again = QString::fromLatin1(verbText(parsed.verb));
    again += parsed.name;
    if (parsed.verb == MciCommand::Verb::Play)
        again += QStringLiteral(" wait");
    const MciCommand reparsed = MciCommand::parse(again);
    require(reparsed.error == MciError::None, "the command as the programs send it is understood");
    require(reparsed.verb == parsed.verb && reparsed.name == parsed.name, "verb and name read back");
    return 0;
}
