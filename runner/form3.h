// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reviewplan.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

struct RunState;
struct Platform;
class RunnerFlow;
class ReviewScreen;
class ThreeDPanel;

// The result screen. Constructing it runs its set-up from the run state; the application
// object shows it and closes the question screen and the main window.
class Form3 : public QWidget
{
    Q_OBJECT
public:
    Form3(RunState& state, Platform& platform, RunnerFlow& flow, QWidget* parent = nullptr);

    // Panel3D1 .. Panel3D9.
    ThreeDPanel* panel(int number) const { return m_panels.at(number - 1); }
    // Where the installation allows a review: the questions it shows, the rows a second go asks.
    const std::vector<ReviewItem>& reviewItems() const { return m_reviewItems; }
    const std::vector<int>& missedRows() const { return m_missedRows; }
    ReviewScreen* reviewScreen() const;
    void showReview();     // key R
    void practiseMissed(); // key P

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createPanels();
    void setUp();
    void certificateWithName(); // F2
    void printClicked();        // Panel3D3
    void showName(const QString& name);
    void printCertificate();
    void createReviewControls();
    bool reviewOffered() const;
    bool practiceOffered() const;

    RunState& m_state;
    Platform& m_platform;
    RunnerFlow& m_flow;
    std::array<ThreeDPanel*, 9> m_panels{};
    std::vector<ReviewItem> m_reviewItems;
    std::vector<int> m_missedRows;
    ThreeDPanel* m_reviewNote = nullptr;     // what the strip says; on a practice run, kept on the certificate
    ThreeDPanel* m_reviewButton = nullptr;   // REVIEW
    ThreeDPanel* m_practiseButton = nullptr; // Practise these again
    QPointer<ReviewScreen> m_reviewScreen;
};
