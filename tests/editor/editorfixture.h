// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakeplatform.h"
#include "mnuedit.h"
#include "testfilebuilder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The Record Editor window over fakes, in a folder of its own; ending the program is counted.
struct EditorFixture
{
    QTemporaryDir dir;
    FakePlatform fake{QStringLiteral("ZOLVEN EDITOR1")};
    int ends = 0;
    int accessDialogs = 0;   // shown by the stand-in
    bool acceptCode = false; // what the stand-in answers
    std::unique_ptr<mnuedit> window;
    QString savedFolder = QDir::currentPath();

    EditorFixture() : EditorFixture(QString()) {}
    explicit EditorFixture(const QString& folder)
    {
        const QString programFolder = folder.isEmpty() ? dir.path() : folder;
        window = std::make_unique<mnuedit>(fake.platform, programFolder, [this] { ++ends; });
        window->setAccessDialog([this](bool& codeAccepted) {
            ++accessDialogs;
            codeAccepted = acceptCode;
        });
    }
    // The real access dialog instead of the stand-in.
    void useAccessDialog() { window->setAccessDialog({}); }
    ~EditorFixture()
    {
        window.reset();
        QDir::setCurrent(savedFolder);
    }

    QString path(const QString& name = QStringLiteral("test.txt")) const { return dir.filePath(name); }

    // Start-up with an existing file chosen in the Open dialog.
    void startWith(const QString& file)
    {
        fake.dialogs.answerOpen(file);
        window->start();
    }

    template <class T = QWidget> T* child(const QString& name) const
    {
        T* w = window->findChild<T*>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
    QWidget* box(int i) const { return child(QStringLiteral("FieldBoxes%1").arg(i)); }
    QString boxText(int i) const { return window->boxText(i); }
    // Replaces a box's text the way typing does: focus, select all, type.
    void type(int i, const QString& text)
    {
        QWidget* b = box(i);
        b->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(b))
            line->selectAll();
        else
            static_cast<QPlainTextEdit*>(b)->selectAll();
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(b, c.toLatin1());
            else // the key table knows ASCII only; the text of the event is what counts
                QTest::sendKeyEvent(QTest::Click, b, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void click(const char* button)
    {
        QTest::mouseClick(child<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    QString label(int i) const { return child<QLabel>(QStringLiteral("Label%1").arg(i))->text(); }
    QByteArray bytes(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TestRecord record(const QString& file, int k) const
    {
        TestRecord r;
        r.setBytes(bytes(file).sliced(TestRecord::offsetOf(k), TestRecord::RecordLength));
        return r;
    }
    QStringList problems() const { return fake.dialogs.problems(); }
};
