// The editor's window on a screen of two device pixels to the pixel: its size in device pixels,
// no caption cut off.
#include "editorfixture.h"
#include "geometry.h"
#include "hidpicheck.h"

class tst_hidpieditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), HiDpi::Ratio); }
    void windowSize();
    void captionsFit();
};

void tst_hidpieditor::windowSize()
{
    EditorFixture editor;
    editor.window->show();
    HiDpi::checkWindowSize(editor.window.get(), QSize(twips(9585), twips(6915)));
}

void tst_hidpieditor::captionsFit()
{
    EditorFixture editor;
    editor.window->show();
    HiDpi::checkCaptionsFit(editor.window.get());
}

QUORREL_HIDPI_MAIN(tst_hidpieditor)

#include "tst_hidpieditor.moc"
