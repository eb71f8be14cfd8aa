// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordlayout.h"

#include "recordstore.h"
#include "testfile.h"
#include "testrecord.h"

#include <QCoreApplication>

namespace {

// Whether the view shows field f (its Label and box); the sound file names are not shown.
bool showsField(bool question, int f)
{
    using F = TestRecord::Field;
    if (question)
        return f == F::Question || f == F::Correct || f == F::Wrong1 || f == F::Wrong2 || f == F::Wrong3 ||
               f == F::QuestionNumber;
    return f == F::Title || f == F::FontSize || f == F::Intro || f == F::Help || f == F::RecordMark;
}

// The header's texts, and a question's whose Font Size is no positive whole number.
constexpr int PlainPoints = 12;
constexpr int NumberBox = 10;

} // namespace

RecordLayout RecordLayout::of(const QString& dataFileName, qint64 curRecord, qint64 lastRecord,
                              const QString& questionFontSize, bool readOnly)
{
    RecordLayout layout;
    //: The editor's caption: the test file's name, then "Question  2 of  5": each number comes with a blank before
    //: it, as in "Question%1 of%2".
    layout.title = QCoreApplication::translate("RecordLayout", "%1: Question %2 of %3")
                       .arg(dataFileName, RecordStore::withLeadingBlank(curRecord - 1),
                            RecordStore::withLeadingBlank(lastRecord - 1));
    layout.readOnly = readOnly;
    if (readOnly)
        //: The editor's caption of a test file opened read-only.
        layout.title = QCoreApplication::translate("RecordLayout", "%1 (read-only)").arg(layout.title);
    layout.question = curRecord != 1;
    for (int i = 0; i < Boxes; ++i) {
        const int f = i + 1;
        if (!showsField(layout.question, f))
            continue;
        // The header has no question number: its box goes, its label stays, emptied.
        layout.shown[i] = layout.question || i != NumberBox;
        layout.captions[i] = layout.shown[i] ? TestFile::fieldName(curRecord, f) : QString();
    }
    if (layout.question) {
        bool ok = false;
        const int points = questionFontSize.toInt(&ok);
        // The question and its answers at the test's size; the sound boxes as they are.
        for (int i = 0; i < NumberBox; i += 2)
            layout.points[i] = ok && points > 0 ? points : PlainPoints;
        layout.numberText = QString::number(curRecord - 1);
    } else {
        for (int i = 0; i < NumberBox; ++i)
            layout.points[i] = PlainPoints;
    }
    return layout;
}
