// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latinkey.h"

#include <QKeyEvent>
#include <QTest>

// Feeds hand-made key events to the free function latinLetterKey and compares the Qt key that
// comes back with an expected one. Qt Test first calls the _data slot to fill a table, then runs
// the test slot once for each row. The platform is passed in as a name, so X11, Wayland and
// Windows rows can run on one machine without a keyboard or a window.
class tst_LatinKey : public QObject
{
    Q_OBJECT
private slots:
    void latinLetterKey_data();
    void latinLetterKey();
};

void tst_LatinKey::latinLetterKey_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("key");          // what the layout makes of the key
    QTest::addColumn<quint32>("scanCode"); // X11 key code, or the PC scan code on Windows
    QTest::addColumn<quint32>("virtualKey");
    QTest::addColumn<int>("expected");

    QTest::newRow("US layout A") << "xcb" << int(Qt::Key_A) << 38u << 0x61u << int(Qt::Key_A);
    QTest::newRow("AZERTY A, on QWERTY's Q key") << "xcb" << int(Qt::Key_A) << 24u << 0x61u << int(Qt::Key_A);
    QTest::newRow("Cyrillic EF on the A key") << "xcb" << 0x424 << 38u << 0x6c6u << int(Qt::Key_A);
    QTest::newRow("Cyrillic I on the B key") << "xcb" << 0x418 << 56u << 0x6e9u << int(Qt::Key_B);
    QTest::newRow("Cyrillic ES on the C key") << "xcb" << 0x421 << 54u << 0x6f3u << int(Qt::Key_C);
    QTest::newRow("Cyrillic VE on the D key") << "xcb" << 0x412 << 40u << 0x6d7u << int(Qt::Key_D);
    QTest::newRow("Cyrillic TE on the N key") << "xcb" << 0x422 << 57u << 0x6d4u << int(Qt::Key_N);
    QTest::newRow("Cyrillic U on the E key") << "xcb" << 0x423 << 26u << 0x6d5u << int(Qt::Key_E);
    QTest::newRow("Cyrillic short I on the Q key") << "xcb" << 0x419 << 24u << 0x6eau << int(Qt::Key_Q);
    QTest::newRow("Cyrillic EM on the V key") << "xcb" << 0x41c << 55u << 0x6cdu << int(Qt::Key_V);
    QTest::newRow("Greek alpha under Wayland") << "wayland" << 0x391 << 38u << 0x7e1u << int(Qt::Key_A);
    // This position has no Latin letter to fall back on, so 0x425 has to come back unchanged.
    QTest::newRow("Cyrillic HA on the [ key stays") << "xcb" << 0x425 << 34u << 0x6e8u << 0x425;
    QTest::newRow("F1 stays") << "xcb" << int(Qt::Key_F1) << 67u << 0xffbeu << int(Qt::Key_F1);
    QTest::newRow("a digit stays") << "xcb" << int(Qt::Key_1) << 10u << 0x31u << int(Qt::Key_1);
    // In the Windows rows the virtual key is itself the expected letter, unlike in the Cyrillic
    // xcb rows.
    QTest::newRow("Windows, Cyrillic on the A key") << "windows" << 0x424 << 0x1eu << quint32('A') << int(Qt::Key_A);
    QTest::newRow("Windows, Cyrillic on the N key") << "windows" << 0x422 << 0x31u << quint32('N') << int(Qt::Key_N);
    QTest::newRow("a platform without native codes") << "offscreen" << 0x424 << 0u << 0u << 0x424;
}

// The question screen's keys are the same physical keys in every keyboard layout.
void tst_LatinKey::latinLetterKey()
{
    QFETCH(QString, platform);
    QFETCH(int, key);
    QFETCH(quint32, scanCode);
    QFETCH(quint32, virtualKey);
    QFETCH(int, expected);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, scanCode, virtualKey, 0);
    // The leading :: is needed: inside this class the plain name would find the test slot, which
    // takes no arguments.
    QCOMPARE(::latinLetterKey(event, platform), expected);
}

QTEST_GUILESS_MAIN(tst_LatinKey)
#include "tst_latinkey.moc"
