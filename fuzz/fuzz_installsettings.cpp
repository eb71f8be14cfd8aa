// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The installation settings file of any content, through every reader the programs use:
// initialAuthorizeCode, stateFolder, testsFolder, results, codePage, language and
// startProblems. They share one line reader (a section line, key=value lines, ; or # comment
// lines, blanks around a value gone, double quotes keeping them, the last line of a key
// holding). Never a crash; a folder is always clean and absolute, never a Qt resource; a key
// that is not there gives its default; the start problems are the code page's and the state
// folder's, in that order; and lines after whatever the input holds are the ones that hold,
// a folder named with a leading ':' taken from the folder it is relative to.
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

// A program folder with the settings file of bytes in it and a folder "sub" a state= line
// may name; each input its own folder, so that none reads another's.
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

// A key can only be there if its name is (the reader undoes no escapes in names).
bool mayName(QByteArrayView bytes, const char* name)
{
    return bytes.toByteArray().toLower().contains(name);
}

// "" is the root of the file system, as for the program folder.
void checkFolder(const QString& folder, const char* what)
{
    const QString file = ProgramFolder::file(folder, QStringLiteral("x"));
    require(!folder.startsWith(u':'), what);
    require(QDir::isAbsolutePath(file) && !file.startsWith(u':'), what);
    require(QDir::cleanPath(file) == file, what);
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

// Every reader on one program folder, and the rules that hold whatever the file says.
struct Read
{
    QString code;
    InstallSettings::CodePageSetting codePage;
    InstallSettings::StateFolder state;
    QString tests;
    InstallSettings::ResultsSetting results;
    std::optional<QString> language;
    QStringList problems;
};

Read readAll(const QString& folder)
{
    Read r;
    r.code = InstallSettings::initialAuthorizeCode(folder);
    r.codePage = InstallSettings::codePage(folder);
    checkCodePage(r.codePage);
    r.state = InstallSettings::stateFolder(folder);
    require(!r.state.folder.isEmpty() || !r.state.usable(), "a state folder that is not known is not used");
    if (!r.state.folder.isEmpty())
        checkFolder(r.state.folder, "the state folder is clean and absolute");
    r.tests = InstallSettings::testsFolder(folder);
    if (!r.tests.isEmpty())
        checkFolder(r.tests, "the tests folder is clean and absolute");
    r.results = InstallSettings::results(folder);
    if (r.results.folder.isEmpty()) {
        require(!r.results.problem.isEmpty() && r.results.problem == r.state.problem,
                "a results folder that is not known says why: the state folder's problem");
    } else {
        require(r.results.problem.isEmpty(), "a known results folder has no problem");
        checkFolder(r.results.folder, "the results folder is clean and absolute");
    }
    r.language = InstallSettings::language(folder);
    if (r.language)
        require(!r.language->isEmpty() && *r.language == r.language->trimmed() && !r.language->contains(u'-'),
                "a language is a tag: not empty, no blanks around it, _ for -");
    r.problems = InstallSettings::startProblems(folder, r.codePage);
    QStringList expected;
    if (!r.codePage.problem.isEmpty())
        expected << r.codePage.problem;
    if (!r.state.usable())
        expected << r.state.problem;
    require(r.problems == expected, "the start problems: the code page's, then the state folder's");
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProgramFolderOf program(bytes);
    const QString& folder = program.path();
    const Read read = readAll(folder);

    if (!mayName(bytes, "codepage"))
        require(read.codePage.codePage == CodePage() && read.codePage.problem.isEmpty(), "no codepage= line: 1252");
    if (!mayName(bytes, "state"))
        require(read.state.folder == folder && read.state.usable(), "no state= line: the program folder");
    if (!mayName(bytes, "initial_code"))
        require(read.code == QString::fromLatin1(InstallSettings::ShippedInitialAuthorizeCode),
                "no initial_code= line: the shipped code");
    if (!mayName(bytes, "tests"))
        require(read.tests.isEmpty(), "no tests= line: no tests folder");
    if (!mayName(bytes, "record"))
        require(read.results.record, "no record= line: runs are recorded");
    // The package's state folder keeps its results beside it, where no teacher can rename them.
    if (!mayName(bytes, "folder") && read.state.usable())
        require(read.results.folder == (read.state.folder == QLatin1String(InstallSettings::SystemStateFolder)
                                            ? QString::fromLatin1(InstallSettings::SystemResultsFolder)
                                            : ProgramFolder::file(read.state.folder, QStringLiteral("results"))),
                "no folder= line: results in the state folder, or the package's beside it");
    if (!mayName(bytes, "language"))
        require(!read.language, "no language= line: the system's language");

    // The file is read up to a limit; what follows the input must still be read for this.
    if (size > 32 * 1024)
        return 0;
    // Lines after a line end of the input's own are whole lines whatever came before. The
    // folders start with ':', which is an ordinary name here, never one of Qt's resources.
    QByteArray more = bytes.toByteArray();
    more += "\n\xEF\xBB\xBF[folders]\nstate=sub\ntests=:t/..\n[results]\nfolder=:r\nrecord=NO\n[files]\ncodepage=936\n"
            "[authorize]\ninitial_code=fuzz\n[ui]\nlanguage= pt-BR \n";
    const ProgramFolderOf programMore(more);
    const QString& folderMore = programMore.path();
    const Read last = readAll(folderMore);
    const QString sub = ProgramFolder::file(folderMore, QStringLiteral("sub"));
    require(last.state.folder == sub && last.state.usable(), "the last state= line holds");
    require(last.codePage.codePage.number() == 936 && last.codePage.problem.isEmpty(), "the last codepage= line holds");
    require(last.code == QStringLiteral("fuzz"), "the last initial_code= line holds");
    require(last.tests == folderMore, "the last tests= line holds, :t/.. inside the program folder");
    require(last.results.folder == ProgramFolder::file(sub, QStringLiteral(":r")) && !last.results.record,
            "the last folder= and record= lines hold, :r inside the state folder");
    require(last.language == QStringLiteral("pt_BR"), "the last language= line holds");
    require(last.problems.isEmpty(), "good last lines leave no start problem");
    return 0;
}
