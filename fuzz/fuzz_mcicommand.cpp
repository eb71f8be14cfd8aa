// Command strings of the sound interface: any bytes give a verb and a name, or an error
// with a text of at most 128 characters; a command that is understood reads the same
// when it is written back in the form the programs send.
#include "mcicommand.h"
#include "mcierror.h"
#include "require.h"

#include <QByteArray>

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
    const QByteArrayView command(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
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
    QByteArray again = verbText(parsed.verb);
    again += parsed.name;
    if (parsed.verb == MciCommand::Verb::Play)
        again += " wait";
    const MciCommand reparsed = MciCommand::parse(again);
    require(reparsed.error == MciError::None, "the command as the programs send it is understood");
    require(reparsed.verb == parsed.verb && reparsed.name == parsed.name, "verb and name read back");
    return 0;
}
