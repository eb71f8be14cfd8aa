// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Record Editor on the largest test file it supports (32 767 records): Open File up to
// the header shown in the window, against reading the file's bytes; Exit's rewrite and
// Delete of record 2, against a plain copy of the same file flushed to disk; and saving
// then showing one record.
#include "dialogs.h"
#include "filesystem.h"
#include "mnuedit.h"
#include "opendatafile.h"
#include "platform.h"
#include "ratioreporter.h"
#include "rawread.h"
#include "recordstore.h"
#include "recordview.h"
#include "testrecord.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

constexpr int Records = 32767;

class AnswerAll : public Dialogs
{
public:
    QString file;
    MsgAnswer message(QWidget*, const QString&, const QString&, MsgButtons, MsgIcon) override { return MsgAnswer::Ok; }
    QString input(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(QWidget*, const FileDialogRequest&) override { return file; }
};

class Boxes : public RecordView
{
public:
    std::array<QString, TestRecord::FieldCount> boxes;
    QString boxText(int box) const override { return boxes[box]; }
    void setBoxText(int box, const QString& text) override { boxes[box] = text; }
    void ArrangeFields() override {}
    void focusFirstBox() override {}
    void setFileIOEnabled(bool) override {}
    void accessCheck() override {}
    void endProgram() override {}
    QWidget* dialogParent() override { return nullptr; }
};

struct BigFile
{
    QTemporaryDir dir;
    QString original = dir.filePath(QStringLiteral("original.txt"));
    QString test = dir.filePath(QStringLiteral("test.txt"));
    QString copy = dir.filePath(QStringLiteral("copy.txt"));

    BigFile()
    {
        QFile f(original);
        f.open(QIODevice::WriteOnly);
        for (int k = 1; k <= Records; ++k) {
            TestRecord r;
            r.setField(1, QStringLiteral("Question %1").arg(k), CodePage());
            r.setField(3, QStringLiteral("Right %1").arg(k), CodePage());
            r.setField(11, QString::number(k - 1).left(2), CodePage());
            f.write(r.bytes().data(), TestRecord::RecordLength);
        }
    }
    static BigFile& get()
    {
        static BigFile file;
        return file;
    }
};

// Through the same file system the editor writes through, so that only the work differs.
bool copyWithSync(const QString& from, const QString& to)
{
    FileSystem& fs = systemFileSystem();
    int err = 0;
    const auto in = fs.open(from, err);
    const auto out = fs.open(to, err);
    if (!in || !out || out->truncate(0) != 0)
        return false;
    std::vector<char> buffer(1 << 20);
    qint64 offset = 0;
    qint64 n = 0;
    do {
        if (in->readAt(offset, buffer.data(), qint64(buffer.size()), n) != 0 ||
            out->writeAt(offset, buffer.data(), n) != 0)
            return false;
        offset += n;
    } while (n > 0);
    return out->sync() == 0;
}

void BM_CopyWithFsync(benchmark::State& state)
{
    BigFile& big = BigFile::get();
    for (auto _ : state) {
        if (!copyWithSync(big.original, big.copy)) {
            state.SkipWithError("the copy failed");
            break;
        }
    }
}

// A fresh copy of the big file, open in a record store with record k shown.
struct OpenedCopy
{
    OpenedCopy(const BigFile& big, int k)
        : dialogs(fileFor(big)), opening(dialogs, systemFileSystem()), store(dialogs, opening, view, CodePage())
    {
        store.OpenFile_Click();
        store.setCurRecord(k);
        store.ShowRecord();
    }
    static AnswerAll fileFor(const BigFile& big)
    {
        QFile::remove(big.test);
        QFile::copy(big.original, big.test);
        AnswerAll answers;
        answers.file = big.test;
        return answers;
    }
    AnswerAll dialogs;
    FileOpening opening;
    Boxes view;
    RecordStore store;
};

void BM_ReadBytes(benchmark::State& state)
{
    BigFile& big = BigFile::get();
    const qint64 size = QFileInfo(big.original).size();
    for (auto _ : state)
        if (readWholeFile(big.original) != size) {
            state.SkipWithError("cannot read the test file");
            return;
        }
}

// The Record Editor window as the program builds it, its Open dialog answered with the test.
struct EditorWindow
{
    explicit EditorWindow(const QString& file)
    {
        dialogs.file = file;
        window.setAccessDialog([](bool& accepted) { accepted = true; });
    }
    AnswerAll dialogs;
    SystemPlatform system{dialogs, QCoreApplication::applicationDirPath()};
    mnuedit window{system.platform(), QDir::currentPath(), [] {}};
};

// From the click of Open File to the header record in the window's boxes.
void BM_OpenFile(benchmark::State& state)
{
    BigFile& big = BigFile::get();
    QFile::remove(big.test);
    QFile::copy(big.original, big.test);
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<EditorWindow>(big.test);
        state.ResumeTiming();
        editor->window.store().OpenFile_Click();
        if (editor->window.store().lastRecord() != Records) {
            state.SkipWithError("the file was not opened");
            return;
        }
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
}

// Exit with the header edited: the record is saved and the file rewritten.
void BM_ExitRewrite(benchmark::State& state)
{
    BigFile& big = BigFile::get();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(big.test);
        QFile::copy(big.original, big.test);
        auto editor = std::make_unique<EditorWindow>(big.test);
        editor->window.store().OpenFile_Click();
        editor->window.setBoxText(0, QStringLiteral("Edited"));
        state.ResumeTiming();
        editor->window.ExitButton_Click();
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
}

void BM_DeleteRecord2(benchmark::State& state)
{
    BigFile& big = BigFile::get();
    for (auto _ : state) {
        state.PauseTiming();
        OpenedCopy copy(big, 2);
        state.ResumeTiming();
        copy.store.Delete();
        benchmark::DoNotOptimize(copy.store.lastRecord());
    }
}

void BM_SaveAndShowRecord(benchmark::State& state)
{
    BigFile& big = BigFile::get();
    OpenedCopy copy(big, Records / 2);
    RecordStore& store = copy.store;
    Boxes& view = copy.view;
    int n = 0;
    for (auto _ : state) {
        view.boxes[0] = QStringLiteral("Edited %1").arg(++n); // every save writes
        store.SaveRecord();
        store.ShowRecord();
    }
}

} // namespace

BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyWithFsync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_ExitRewrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_DeleteRecord2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_SaveAndShowRecord)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The window is built as the program builds it, on no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio("Editor Open File of 32 767 records / reading its bytes", "BM_OpenFile/real_time",
                        "BM_ReadBytes", 1.5);
    reporter.printRatio("Editor Exit's rewrite / copying the file with an fsync",
                        "BM_ExitRewrite/iterations:10/real_time", "BM_CopyWithFsync/iterations:10/real_time", 1.5);
    return 0;
}
