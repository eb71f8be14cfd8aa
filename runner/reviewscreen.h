// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage.h"
#include "reviewplan.h"

#include <QWidget>

#include <array>
#include <vector>

class MarkerBox;
class QLabel;
class ThreeDButton;
struct RunState;

// The review after a run: one question at a time, in the question screen's colours and fonts,
// its answers where the learner saw them, the first pick and the right answer marked. It
// holds the result screen it belongs to until the learner goes back.
class ReviewScreen : public QWidget
{
    Q_OBJECT
public:
    // practiceOffered: the last question offers a second go at the questions missed.
    ReviewScreen(const RunState& state, std::vector<ReviewItem> items, bool practiceOffered, QWidget* resultScreen);

    int current() const { return m_current; }
    int count() const { return int(m_items.size()); }
    void showItem(int index);

signals:
    void backRequested();
    void practiseRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls(const RunState& state);
    QString markText(const ReviewItem& item, int place) const;
    static bool moves(int key);

    std::vector<ReviewItem> m_items;
    bool m_practiceOffered = false;
    int m_current = 0;

    QLabel* m_Label1 = nullptr;
    std::array<QLabel*, 4> m_answers{};
    std::array<QLabel*, 4> m_letters{};
    std::array<MarkerBox*, 4> m_markers{};
    QLabel* m_position = nullptr;
    QLabel* m_verdict = nullptr;
    ThreeDButton* m_previous = nullptr;
    ThreeDButton* m_next = nullptr;
    ThreeDButton* m_practise = nullptr;
    ThreeDButton* m_back = nullptr;
    CodePage m_codePage;
};
