// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakedialogs.h"
#include "fakefilesystem.h"
#include "opendatafile.h"
#include "recordstore.h"
#include "recordview.h"
#include "testrecord.h"

#include <QDir>
#include <QFile>

#include <array>

// Field boxes without a window, for the record store alone.
class PlainView : public RecordView
{
public:
    std::array<QString, TestRecord::FieldCount> boxes;
    RecordStore* store = nullptr;
    int arranged = 0;
    bool fileIO = false;
    int accessChecks = 0;
    int ends = 0;

    QString boxText(int box) const override { return boxes.at(box); }
    void setBoxText(int box, const QString& text) override
    {
        boxes.at(box) = text;
        if (store)
            store->markEdited();
    }
    void ArrangeFields() override { ++arranged; }
    void focusFirstBox() override {}
    void setFileIOEnabled(bool enabled) override { fileIO = enabled; }
    void accessCheck() override { ++accessChecks; }
    void endProgram() override
    {
        ++ends;
        if (store)
            store->closeFile();
    }
    QWidget* dialogParent() override { return nullptr; }
};

// A record store over one test file, opened as a user would through the Open dialog.
struct StoreFixture
{
    FakeDialogs dialogs{QStringLiteral("ZOLVEN EDITOR1")};
    FakeFileSystem files;
    FileOpening opening{dialogs, files};
    PlainView view;
    RecordStore store{dialogs, opening, view, CodePage()};
    QString savedFolder = QDir::currentPath();

    StoreFixture() { view.store = &store; }
    ~StoreFixture() { QDir::setCurrent(savedFolder); }

    // An existing file opens without a question.
    void open(const QString& path)
    {
        dialogs.answerOpen(path);
        store.OpenFile_Click();
    }
    void showRecord(int k)
    {
        store.setCurRecord(k);
        store.ShowRecord();
    }
};

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
