// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

// The programs' icons for the desktop: drawn at every size by the code that draws the
// window icon, and written by the build into the hicolor theme.
class tst_Icons : public QObject
{
    Q_OBJECT
private slots:
    void anySize_data();
    void anySize();
    void followsTheWindowIcon();
    void builtTheme_data();
    void builtTheme();
    void scalableNeedsNoFont();
};

void tst_Icons::anySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void tst_Icons::anySize()
{
    QFETCH(int, size);
    const QImage runner = Pictures::iconImage(size, Pictures::IconBadge::Tick);
    const QImage editor = Pictures::iconImage(size, Pictures::IconBadge::Pencil);
    const QImage results = Pictures::iconImage(size, Pictures::IconBadge::Bars);
    QCOMPARE(runner.size(), QSize(size, size));
    QCOMPARE(editor.size(), QSize(size, size));
    QCOMPARE(results.size(), QSize(size, size));
    // The navy ground in each corner, inside the frame.
    const int in = qMax(2, size / 10);
    const int out = size - 1 - in;
    for (const QPoint at : {QPoint(in, in), QPoint(out, in), QPoint(in, out)})
        QCOMPARE(QColor(runner.pixel(at)), paletteColour(1));
    QVERIFY(runner != editor);
    QVERIFY(results != runner && results != editor);
}

// Scaled up, the icon is the same picture: the same colour wherever the small one has a
// plain area of one colour.
void tst_Icons::followsTheWindowIcon()
{
    const QImage small = Pictures::iconImage();
    const QImage big = Pictures::iconImage(256, Pictures::IconBadge::Tick);
    int compared = 0;
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            const QRgb c = small.pixel(x, y);
            bool plain = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    plain = plain && small.pixel(x + dx, y + dy) == c;
            if (!plain)
                continue;
            ++compared;
            QCOMPARE(QColor(big.pixel(x * 8 + 4, y * 8 + 4)).name(), QColor(c).name());
        }
    }
    QVERIFY2(compared > 300, qPrintable(QString::number(compared)));
}

void tst_Icons::builtTheme_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    for (const char* name : {"org.quorrel.quorrel1", "org.quorrel.pennick", "org.quorrel.results"})
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(size)))
                << QString::fromLatin1(name) << size;
}

void tst_Icons::builtTheme()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    const QString path =
        QStringLiteral("%1/%2x%2/apps/%3.png").arg(QStringLiteral(QUORREL_ICON_THEME)).arg(size).arg(name);
    QImage image;
    QVERIFY2(image.load(path), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    // At its own size the runner's is the window icon itself.
    if (size == Pictures::IconSize && name.endsWith(u"quorrel1"))
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                 Pictures::iconImage().convertToFormat(QImage::Format_RGB32));
}

// The letter is an outline, so the scalable icon looks the same where its font is missing.
void tst_Icons::scalableNeedsNoFont()
{
    for (const char* name : {"org.quorrel.quorrel1", "org.quorrel.pennick", "org.quorrel.results"}) {
        QFile svg(
            QStringLiteral("%1/scalable/apps/%2.svg").arg(QStringLiteral(QUORREL_ICON_THEME), QLatin1String(name)));
        QVERIFY2(svg.open(QIODevice::ReadOnly), qPrintable(svg.fileName()));
        const QByteArray text = svg.readAll();
        QVERIFY(text.contains("viewBox=\"0 0 32 32\""));
        QVERIFY(text.contains("<path"));
        QVERIFY2(!text.contains("<text"), name);
    }
}

QTEST_MAIN(tst_Icons)
#include "tst_icons.moc"
