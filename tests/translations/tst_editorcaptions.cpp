// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeplatform.h"
#include "mnuedit.h"
#include "recordstore.h"
#include "testfile.h"
#include "testrecord.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// The editor's captions and the test file's field names are read in the teacher's language:
// none reaches the screen, a box's accessible name or a message in English where the catalogue
// of the language in force translates it.
class tst_EditorCaptions : public QObject
{
    Q_OBJECT
private slots:
    void captionsAreTranslated_data();
    void captionsAreTranslated();
    void fieldNamesAreTranslated_data();
    void fieldNamesAreTranslated();
};

namespace {

const QStringList Languages = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("ja"),
                               QStringLiteral("ru")};

// What one view of the editor shows beside its boxes: "Label3" -> "Correct Ans. " and the box's
// accessible name, for the window as built, the header record and a question record.
QMap<QString, QString> shownCaptions()
{
    QTemporaryDir dir;
    FakePlatform fake{QStringLiteral("ZOLVEN EDITOR1")};
    mnuedit editor(fake.platform, dir.path(), [] {});
    QMap<QString, QString> shown;
    auto collect = [&](const QString& view) {
        for (int i = 1; i <= 11; ++i) {
            const auto* label = editor.findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
            QVERIFY(label);
            if (label->isHidden() && view != u"built")
                continue;
            shown.insert(view + QStringLiteral("/Label%1").arg(i), label->text());
            if (label->buddy())
                shown.insert(view + QStringLiteral("/Label%1 name").arg(i), label->buddy()->accessibleName());
        }
    };
    collect(QStringLiteral("built"));
    editor.store().setCurRecord(1);
    editor.ArrangeFields();
    collect(QStringLiteral("header"));
    editor.store().setCurRecord(2);
    editor.ArrangeFields();
    collect(QStringLiteral("question"));
    return shown;
}

// Whether the catalogue says something else than the English for this text, in either context.
bool translates(const QTranslator& translator, const QString& english)
{
    for (const char* context : {"mnuedit", "TestFile"}) {
        for (const QString& text : {english, english.trimmed(), english + u':'}) {
            const QString t = translator.translate(context, text.toUtf8().constData());
            if (!t.isEmpty() && t != text)
                return true;
        }
    }
    return false;
}

void addLanguages()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

void tst_EditorCaptions::captionsAreTranslated_data()
{
    addLanguages();
}

void tst_EditorCaptions::captionsAreTranslated()
{
    QFETCH(QString, language);
    const QMap<QString, QString> english = shownCaptions();
    QVERIFY(english.value(QStringLiteral("built/Label3")) == u"Correct Ans. ");
    QVERIFY(english.value(QStringLiteral("header/Label1")) == u"Title");
    QVERIFY(english.value(QStringLiteral("question/Label5")) == u"Wrong Ans1.");

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("quorrel_") + language, QStringLiteral(QUORREL_STAGE_DIR "/translations")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QMap<QString, QString> local = shownCaptions();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(local.keys(), english.keys());
    QStringList untranslated;
    int checked = 0;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (it.value().isEmpty() || !translates(translator, it.value()))
            continue;
        ++checked;
        if (local.value(it.key()) == it.value())
            untranslated << QStringLiteral("%1 \"%2\"").arg(it.key(), it.value());
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    // Every caption of the three views has a translation in each catalogue (Japanese and
    // Russian share no word with the English; French shares only "Question").
    QVERIFY2(checked >= 30, qPrintable(QString::number(checked)));
}

void tst_EditorCaptions::fieldNamesAreTranslated_data()
{
    addLanguages();
}

// Every field name a message or the converter's dump can name, header and question alike.
void tst_EditorCaptions::fieldNamesAreTranslated()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("quorrel_") + language, QStringLiteral(QUORREL_STAGE_DIR "/translations")));
    QStringList english;
    for (qint64 record : {1, 2})
        for (int f = 1; f <= TestRecord::FieldCount; ++f)
            english << TestFile::fieldName(record, f);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QStringList local;
    for (qint64 record : {1, 2})
        for (int f = 1; f <= TestRecord::FieldCount; ++f)
            local << TestFile::fieldName(record, f);
    QCoreApplication::removeTranslator(&translator);

    QStringList untranslated;
    for (qsizetype i = 0; i < english.size(); ++i)
        if (translates(translator, english[i]) && local[i] == english[i])
            untranslated << english[i];
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u", ")));
    // The names stay apart: no two fields of a record read the same but the sound files'.
    for (int base : {0, TestRecord::FieldCount}) {
        QSet<QString> seen;
        for (int f = 0; f < TestRecord::FieldCount; f += 2) {
            QVERIFY2(!seen.contains(local[base + f]), qPrintable(local[base + f]));
            seen.insert(local[base + f]);
        }
    }
}

QTEST_MAIN(tst_EditorCaptions)
#include "tst_editorcaptions.moc"
