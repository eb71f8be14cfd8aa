#include "process.h"

#include <QFileInfo>
#include <QProcess>

namespace {

class SystemProcessLauncher : public ProcessLauncher
{
public:
    bool start(const QString& programFile, QString* error) override
    {
        const QFileInfo info(programFile);
        if (!info.isFile() || !info.isExecutable()) {
            if (error)
                *error = info.exists() ? QStringLiteral("it is not a program") : QStringLiteral("it does not exist");
            return false;
        }
        QProcess process;
        process.setProgram(programFile);
        process.setWorkingDirectory(info.absolutePath());
        qint64 pid = 0;
        if (!process.startDetached(&pid)) {
            if (error)
                *error = process.errorString();
            return false;
        }
        return true;
    }
};

} // namespace

std::unique_ptr<ProcessLauncher> makeSystemProcessLauncher()
{
    return std::make_unique<SystemProcessLauncher>();
}
