// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessfiles.h"
#include "editorpassword.h"
#include "fakeplatform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace AccessFiles;

// The installed layout, for the editor: the code it checks and changes is the state
// folder's, and the program folder stays exactly as it was.
class tst_EditorStateFolder : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { deleteDialogs(); }
    void codeIsTheStateFolders();
};

void tst_EditorStateFolder::codeIsTheStateFolders()
{
    QTemporaryDir programs;
    QTemporaryDir state;
    QVERIFY(programs.isValid() && state.isValid());
    QVERIFY(write(path(programs.path(), ProgramFolder::InstallSettingsFileName),
                  "[folders]\nstate=" + QFile::encodeName(state.path()) + "\n"));
    QVERIFY(storeCode(state.path(), QStringLiteral("heron")));
    QVERIFY(storeCode(programs.path(), QStringLiteral("plover")));
    const auto before = folderContents(programs.path());
    FakePlatform fake(QStringLiteral("ZOLVEN EDITOR1"));
    QWidget editor;
    editor.show();
    bool accepted = false;

    showEditorAccessDialog(&editor, fake.platform, programs.path(), accepted, [] {});
    QWidget* dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(fake.dialogs.shown().empty()); // the state folder's code is not the temporary one
    dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    dialog->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("heron"));
    dialog->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("kite"));
    dialog->findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("kite"));
    fake.dialogs.answerMessage(MsgAnswer::Ok);
    dialog->findChild<QPushButton*>(QStringLiteral("Command3"))->click();

    QVERIFY(accepted);
    QVERIFY(codeInForce(state.path(), QStringLiteral("kite")));
    QCOMPARE(folderContents(programs.path()), before);
    QVERIFY2(fake.dialogs.problems().isEmpty(), qPrintable(fake.dialogs.problems().join(u'\n')));
}

QTEST_MAIN(tst_EditorStateFolder)
#include "tst_editorstatefolder.moc"
