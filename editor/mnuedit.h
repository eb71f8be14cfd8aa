// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "installsettings.h"
#include "opendatafile.h"
#include "recordstore.h"
#include "recordview.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
struct Platform;

// The Record Editor window: the field boxes of one record in the header view
// (record 1) or the question view (records 2 and later), and the record buttons. The code
// page of the test files is the installation's, read when the window is made.
class mnuedit : public QWidget, public RecordView
{
    Q_OBJECT
public:
    // endProgram closes every window and ends the program; it is called at most once.
    mnuedit(Platform& platform, QString programFolder, std::function<void()> endProgram, QWidget* parent = nullptr);
    ~mnuedit() override;

    // The program's start: centred, the program folder current, shown, a code page setting that
    // was refused said so, then Open File.
    void start();

    void ExitButton_Click();
    // A close asked for from outside (window manager, task bar).
    void requestClose();

    // The access dialog that the access check shows; a test puts a stand-in here.
    using AccessDialog = std::function<void(bool& codeAccepted)>;
    void setAccessDialog(AccessDialog dialog) { m_accessDialog = std::move(dialog); }

    RecordStore& store() { return *m_store; }
    FileOpening& opening() { return m_opening; }
    bool CodeAccepted() const { return m_codeAccepted; }
    bool ended() const { return m_ended; }

    QString boxText(int box) const override;
    void setBoxText(int box, const QString& text) override;
    void ArrangeFields() override;
    void focusFirstBox() override;
    void setFileIOEnabled(bool enabled) override;
    void accessCheck() override;
    void endProgram() override;
    QWidget* dialogParent() override { return this; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QPushButton* button(const char* name, const QString& caption, QWidget* parent, QRect geometry);
    void setCaption(int label, const QString& caption);
    void showBox(int box, bool shown);

    Platform& m_platform;
    QString m_programFolder;
    std::function<void()> m_endProgram;
    InstallSettings::CodePageSetting m_codePageSetting;
    FileOpening m_opening;
    std::unique_ptr<RecordStore> m_store;
    AccessDialog m_accessDialog;
    bool m_codeAccepted = false;
    bool m_ended = false;

    std::array<QWidget*, 11> m_FieldBoxes{};
    std::array<QLabel*, 12> m_labels{}; // Label1 .. Label12
    QGroupBox* m_FileIOFrame = nullptr;
};
