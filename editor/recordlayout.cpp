#include "recordlayout.h"

#include "recordstore.h"

#include <QCoreApplication>

namespace {

// Captions of Label1..Label11 per view; nullptr: label and box hidden.
constexpr std::array<const char*, RecordLayout::Boxes> HeaderCaptions = {
    QT_TRANSLATE_NOOP("RecordLayout", "Title"),
    QT_TRANSLATE_NOOP("RecordLayout", "Font Size"),
    QT_TRANSLATE_NOOP("RecordLayout", "Introduction #1"),
    nullptr,
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("RecordLayout", "Help #1 Text"),
    nullptr,
    nullptr,
    nullptr,
    ""};
constexpr std::array<const char*, RecordLayout::Boxes> QuestionCaptions = {
    QT_TRANSLATE_NOOP("RecordLayout", "Question"),       nullptr,
    QT_TRANSLATE_NOOP("RecordLayout", "Correct Ans."),   nullptr,
    QT_TRANSLATE_NOOP("RecordLayout", "Wrong Ans1."),    nullptr,
    QT_TRANSLATE_NOOP("RecordLayout", "Wrong Ans2."),    nullptr,
    QT_TRANSLATE_NOOP("RecordLayout", "Wrong Ans3."),    nullptr,
    QT_TRANSLATE_NOOP("RecordLayout", "Question Number")};
// The header's texts, and a question's whose Font Size is no positive whole number.
constexpr int PlainPoints = 12;
constexpr int NumberBox = 10;

} // namespace

RecordLayout RecordLayout::of(const QString& dataFileName, qint64 curRecord, qint64 lastRecord,
                              const QString& questionFontSize)
{
    RecordLayout layout;
    //: The editor's caption: the test file's name, then ": Question  2 of  5" (the numbers follow with a blank before
    //: each).
    layout.title = dataFileName + QCoreApplication::translate("RecordLayout", ": Question ") +
                   RecordStore::withLeadingBlank(curRecord - 1) + QCoreApplication::translate("RecordLayout", " of ") +
                   RecordStore::withLeadingBlank(lastRecord - 1);
    layout.question = curRecord != 1;
    const auto& captions = layout.question ? QuestionCaptions : HeaderCaptions;
    for (int i = 0; i < Boxes; ++i) {
        // The header has no question number: its box goes, its label stays, emptied.
        layout.shown[i] = captions[i] != nullptr && (layout.question || i != NumberBox);
        if (captions[i])
            layout.captions[i] = QCoreApplication::translate("RecordLayout", captions[i]);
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
