// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakedialogs.h"
#include "fakefilesystem.h"
#include "fakerules.h"
#include "platform.h"

#include <QImage>
#include <QMap>

#include <functional>

#include <vector>

class FakeLauncher : public ProcessLauncher
{
public:
    bool succeed = true;
    QString failure = QStringLiteral("it does not exist");
    QStringList started;
    qint64 nextPid = 4000;
    int activateFailures = 0; // how many looks find no window to activate yet
    QList<qint64> activated;  // every look, by process
    bool start(const QString& programFile, QString* error, qint64* pid) override
    {
        started << programFile;
        if (!succeed && error)
            *error = failure;
        if (succeed && pid)
            *pid = ++nextPid;
        return succeed;
    }
    bool activate(qint64 pid) override
    {
        activated << pid;
        return activateFailures-- <= 0;
    }
};

class FakePrinter : public WindowPrinter
{
public:
    bool succeed = true;
    QString failure = QStringLiteral("No printer is installed.");
    std::vector<QImage> printed;                           // what reached the "printer"
    std::vector<std::pair<QString, QImage>> pdfs;          // what was saved as PDF
    std::vector<std::pair<QString, QByteArray>> documents; // PDF documents printed, by title
    bool printWindow(QWidget* window, QString* error) override;
    bool saveWindowAsPdf(QWidget* window, const QString& path, QString* error) override;
    bool printPdf(const QByteArray& pdf, const QString& title, QString* error) override;
};

class FakeMedia : public MediaControl
{
public:
    QStringList commands;
    // Result code for a command that starts with the given verb ("Open", "Play", "Close"); 0 otherwise.
    QMap<QString, std::uint32_t> failVerb;
    QMap<std::uint32_t, QString> texts;
    std::function<void(const QString&)> onCommand; // e.g. to check input is blocked while "playing"

    QStringList soundFolders;

    std::uint32_t sendString(const QString& command) override;
    void setSoundFolders(const QStringList& folders) override { soundFolders = folders; }
    QString errorText(std::uint32_t code) const override { return texts.value(code); }
};

// All fakes together, handed to a form as its Platform.
struct FakePlatform
{
    explicit FakePlatform(const QString& programTitle = QStringLiteral("PROGRAM")) : dialogs(programTitle) {}
    FakeDialogs dialogs;
    FakeRandom random;
    FakeClock clock;
    FakeLauncher launcher;
    FakePrinter printer;
    FakeMedia media;
    FakeFileSystem files; // the real file system until a test asks for a fault
    Platform platform{dialogs, random, clock, launcher, printer, media, files};
};
