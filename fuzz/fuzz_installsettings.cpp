// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The installation settings file of any content, every key of it: never a crash; the code
// page is always one these programs convert, and a refused value says so and leaves 1252;
// the state folder is always a clean absolute folder; a key that is not there gives its
// default; and a good line after whatever came before is the one that holds, unless a problem
// says why it cannot.
#include "installsettings.h"
#include "programfolder.h"
#include "require.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// A program folder with the settings file of bytes in it and a folder a state= line may name.
// QSettings keeps what it read of a file by the file's name and trusts it while its size and
// time look the same, so every file gets a folder of its own: no input reads another's.
class ProgramFolderOf
{
public:
    explicit ProgramFolderOf(QByteArrayView bytes)
    {
        static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-installsettings-XXXXXX"));
        require(dir.isValid(), "a folder for the program folders");
        static qint64 made = 0;
        m_path = dir.path() + QStringLiteral("/%1").arg(++made);
        require(QDir().mkpath(m_path + QStringLiteral("/sub")), "a program folder with a state folder inside");
        QFile file(ProgramFolder::file(m_path, QString::fromLatin1(ProgramFolder::InstallSettingsFileName)));
        require(file.open(QIODevice::WriteOnly), "the settings file can be written");
        require(file.write(bytes.data(), bytes.size()) == bytes.size(), "the settings file takes the bytes");
    }
    ~ProgramFolderOf() { QDir(m_path).removeRecursively(); }
    ProgramFolderOf(const ProgramFolderOf&) = delete;
    ProgramFolderOf& operator=(const ProgramFolderOf&) = delete;

    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// A key can only be there if its name is: QSettings undoes %XX in names, so those count too.
bool mayName(QByteArrayView bytes, const char* name)
{
    return bytes.contains('%') || bytes.toByteArray().toLower().contains(name);
}

void checkCodePage(const InstallSettings::CodePageSetting& setting)
{
    require(CodePage::supportedNumbers().contains(setting.codePage.number()) && setting.codePage.isAvailable(),
            "the code page is one these programs convert");
    if (!setting.problem.isEmpty()) {
        require(setting.codePage == CodePage(), "a refused code page leaves 1252");
        require(setting.problem.contains(QStringLiteral("codepage=")) &&
                    setting.problem.contains(QString::fromLatin1(ProgramFolder::InstallSettingsFileName)),
                "a refused code page names the setting and the file");
    }
}

void checkStateFolder(const QString& folder)
{
    // "" is the root of the file system, as for the program folder.
    const QString file = ProgramFolder::file(folder, QStringLiteral("quorrel.fil"));
    require(QDir::isAbsolutePath(file), "the state folder is absolute");
    require(QDir::cleanPath(file) == file, "the state folder is clean: no '.', '..', doubled or trailing '/'");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProgramFolderOf program(bytes);
    const QString& folder = program.path();

    const InstallSettings::CodePageSetting codePage = InstallSettings::codePage(folder);
    checkCodePage(codePage);
    if (!mayName(bytes, "codepage"))
        require(codePage.codePage == CodePage() && codePage.problem.isEmpty(), "no codepage= line: 1252");
    const InstallSettings::StateFolder state = InstallSettings::stateFolder(folder);
    require(!state.folder.isEmpty() || !state.usable(), "a state folder that is not known is not used");
    if (!state.folder.isEmpty())
        checkStateFolder(state.folder);
    if (!mayName(bytes, "state"))
        require(state.folder == folder && state.usable(), "no state= line: the program folder");
    const QString code = InstallSettings::initialAuthorizeCode(folder);
    if (!mayName(bytes, "initial_code"))
        require(code == QString::fromLatin1(InstallSettings::ShippedInitialAuthorizeCode),
                "no initial_code= line: the shipped code");

    // The file is read up to a limit; what follows the input must still be read for this.
    if (size > 32 * 1024)
        return 0;
    // The lines after a line end of the input's own are whole lines whatever came before:
    // an input that ends in a backslash joins the next line to its last one.
    QByteArray more = bytes.toByteArray();
    more += "\n\n[folders]\nstate=sub\n[files]\ncodepage=936\n[authorize]\ninitial_code=fuzz\n";
    const ProgramFolderOf programMore(more);
    const QString& folderMore = programMore.path();
    const InstallSettings::StateFolder stateMore = InstallSettings::stateFolder(folderMore);
    require(stateMore.folder == ProgramFolder::file(folderMore, QStringLiteral("sub")) ||
                (stateMore.folder.isEmpty() && !stateMore.usable()),
            "the last state= line holds, or a problem says why not");
    // A file that cannot be read as a whole may be refused, but never in silence.
    const InstallSettings::CodePageSetting good = InstallSettings::codePage(folderMore);
    require(good.codePage.number() == 936 || !good.problem.isEmpty(),
            "the last codepage= line holds, or a problem says why not");
    if (good.problem.isEmpty())
        require(InstallSettings::initialAuthorizeCode(folderMore) == QStringLiteral("fuzz"),
                "in a file that is read, the last initial_code= line holds");
    return 0;
}
