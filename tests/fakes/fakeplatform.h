#pragma once

#include "fakedialogs.h"
#include "fakefilesystem.h"
#include "platform.h"

#include <QImage>
#include <QMap>

#include <functional>

#include <vector>

// Values in [0, 1) given in advance; after them, a fixed pseudo-random sequence.
class FakeRandom : public RandomSource
{
public:
    void setSequence(std::vector<double> values)
    {
        m_values = std::move(values);
        m_at = 0;
    }
    void seedFromTimeOfDay() override { ++m_seeds; }
    double next() override;
    int seeds() const { return m_seeds; }
    int drawn() const { return m_drawn; }

private:
    std::vector<double> m_values;
    size_t m_at = 0;
    int m_seeds = 0;
    int m_drawn = 0;
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

class FakeClock : public Clock
{
public:
    QTime time{12, 0, 0};
    QDate date{2026, 12, 22};
    qint64 steady = 1'000'000;

    QTime timeOfDay() const override { return time; }
    QDate today() const override { return date; }
    qint64 steadyMilliseconds() const override { return steady; }
    // Moves both clocks on together.
    void advance(qint64 ms)
    {
        steady += ms;
        time = time.addMSecs(int(ms % 86'400'000));
    }
};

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
    std::vector<QImage> printed;                  // what reached the "printer"
    std::vector<std::pair<QString, QImage>> pdfs; // what was saved as PDF
    bool printWindow(QWidget* window, QString* error) override;
    bool saveWindowAsPdf(QWidget* window, const QString& path, QString* error) override;
};

class FakeMedia : public MediaControl
{
public:
    QStringList commands;
    // Result code for a command that starts with the given verb ("Open", "Play", "Close"); 0 otherwise.
    QMap<QString, std::uint32_t> failVerb;
    QMap<std::uint32_t, QString> texts;
    std::function<void(const QString&)> onCommand; // e.g. to check input is blocked while "playing"

    std::uint32_t sendString(const QString& command) override;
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
