#pragma once

#include <QString>

#include <memory>

// Starting another program file as a process of its own, without a shell.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // Returns false, with a reason a user can read, when the program could not be started.
    virtual bool start(const QString& programFile, QString* error) = 0;
};

std::unique_ptr<ProcessLauncher> makeSystemProcessLauncher();
