// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mnuedit.h"

#include "pictures.h"

#include "editorpassword.h"
#include "fieldlinebox.h"
#include "fieldtextbox.h"
#include "firstpaint.h"
#include "geometry.h"
#include "lockdialog.h"
#include "platform.h"
#include "recordlayout.h"
#include "scripttext.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds the editor's window from two tables of places and joins it to a RecordStore. One index
// from 0 to 10 ties a field box to its label, its places and its entry in RecordLayout. Clicks and
// changes in the boxes go to the store, which is given this window as its RecordView, the
// interface for reading and filling the boxes and for arranging them for the current record. The
// program calls start() from its event loop, which shows the window and goes on to Open File.
// Every way out ends in endProgram(), where m_ended lets the work be done once.
struct Place
{
    int left, top, width, height;
    const char* caption;
};

// Label i+1 and FieldBoxes(i), in twips, with the design captions.
constexpr std::array<Place, 11> LabelPlaces = {{
    {0, 360, 1095, 795, QT_TRANSLATE_NOOP("mnuedit", "Question ")},
    {0, 1320, 1095, 255, QT_TRANSLATE_NOOP("mnuedit", "Sound File :")},
    {0, 1680, 1095, 795, QT_TRANSLATE_NOOP("mnuedit", "Correct Ans. ")},
    {0, 2520, 1095, 255, QT_TRANSLATE_NOOP("mnuedit", "Sound File :")},
    {0, 3000, 1095, 795, QT_TRANSLATE_NOOP("mnuedit", "Wrong Ans1")},
    {0, 3840, 1095, 255, QT_TRANSLATE_NOOP("mnuedit", "Sound File :")},
    {0, 4320, 1095, 795, QT_TRANSLATE_NOOP("mnuedit", "Wrong Ans2")},
    {0, 5160, 1095, 255, QT_TRANSLATE_NOOP("mnuedit", "Sound File :")},
    {0, 5640, 1095, 795, QT_TRANSLATE_NOOP("mnuedit", "Wrong Ans3")},
    {0, 6480, 1095, 255, QT_TRANSLATE_NOOP("mnuedit", "Sound File :")},
    {0, 0, 3975, 255, QT_TRANSLATE_NOOP("mnuedit", "Question Number:")},
}};
// Row i is the box that goes with row i of LabelPlaces, so the two tables have to keep the same
// order. The captions are null because place() reads the four numbers alone.
constexpr std::array<Place, 11> BoxPlaces = {{
    {1080, 360, 6915, 795, nullptr},
    {1080, 1200, 3855, 375, nullptr},
    {1080, 1680, 6915, 795, nullptr},
    {1080, 2520, 3855, 375, nullptr},
    {1110, 3000, 6885, 795, nullptr},
    {1080, 3840, 3855, 375, nullptr},
    {1080, 4320, 6915, 795, nullptr},
    {1080, 5160, 3855, 375, nullptr},
    {1080, 5640, 6915, 795, nullptr},
    {1080, 6480, 3855, 375, nullptr},
    {3960, 0, 675, 315, nullptr},
}};

constexpr int TextBoxLimit = 512;
// A display that never shows the window does not hold up the Open dialog longer than this.
constexpr int FirstPaintLimitMs = 500;
constexpr int SoundBoxLimit = 20;
constexpr int NumberBoxLimit = 2;

// Even boxes below 10 hold the question and the answers in several lines; odd ones hold a sound
// file's name in one. Box 8 is a text box and 9 is not; 10 is even as well, but it is the question
// number, so the second condition keeps it a line box.
bool isTextBox(int box)
{
    return box % 2 == 0 && box < 10;
}

QRect place(const Place& p)
{
    return twipsRect(p.left, p.top, p.width, p.height);
}

} // namespace

// The initialisers rely on the order of the members in the class: the code page is read through
// m_programFolder, since the parameter has been moved from by then, and the store needs both
// m_opening and the code page. The store receives *this before buildControls() has made any box,
// so its constructor must not call back into the view. The dialog parent is set here, ahead of any
// opening, so that messages stand over this window.
mnuedit::mnuedit(Platform& platform, QString programFolder, std::function<void()> endProgram, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_platform(platform),
      m_programFolder(std::move(programFolder)), m_endProgram(std::move(endProgram)),
      m_codePageSetting(InstallSettings::codePage(m_programFolder)), m_opening(platform.dialogs, platform.files),
      m_store(std::make_unique<RecordStore>(platform.dialogs, m_opening, *this, m_codePageSetting.codePage))
{
    setObjectName(QStringLiteral("mnuedit"));
    setWindowTitle(tr("Record Editor"));
    setWindowIcon(Pictures::windowIcon(Pictures::IconBadge::Pencil));
    setFont(platformFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFixedSize(twips(9585), twips(6915));
    m_opening.setDialogParent(this);
    m_store->setProgramFolder(m_programFolder);
    buildControls();
}

// Members go in reverse order, so the store is destroyed before the FileOpening it was given. The
// boxes, labels and buttons are child widgets, which QWidget deletes afterwards.
mnuedit::~mnuedit() = default;

void mnuedit::buildControls()
{
    const QFont boxFont =
        scriptFont(platformFont(QStringLiteral("Times New Roman"), 8.25, true), m_codePageSetting.codePage);
    for (int i = 0; i < 11; ++i) {
        QWidget* box = nullptr;
        if (isTextBox(i)) {
            auto* text = new FieldTextBox(TextBoxLimit, this);
            connect(text, &QPlainTextEdit::textChanged, this, [this] { m_store->markEdited(); });
            box = text;
        } else {
            auto* line = new FieldLineBox(i == 10 ? NumberBoxLimit : SoundBoxLimit, this);
            connect(line, &QLineEdit::textChanged, this, [this] { m_store->markEdited(); });
            box = line;
        }
        box->setObjectName(QStringLiteral("FieldBoxes%1").arg(i));
        box->setGeometry(place(BoxPlaces[i]));
        // The number box keeps the font it inherits from the window; the others need one chosen
        // for the code page of the test files.
        if (i < 10)
            box->setFont(boxFont);
        m_FieldBoxes[i] = box;

        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(place(LabelPlaces[i]));
        label->setWordWrap(true);
        label->setAlignment(i == 10 ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        label->setBuddy(box);
        m_labels[i] = label;
        setCaption(i, tr(LabelPlaces[i].caption));
    }

    auto* records = new QLabel(tr("RECORDS"), this);
    records->setObjectName(QStringLiteral("Label12"));
    records->setGeometry(twipsRect(8280, 60, 975, 255));
    records->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Label12 has no box beside it. It must not be passed to setCaption() or showBox(), whose
    // index also goes into m_FieldBoxes, which ends at 10.
    m_labels[11] = records;

    m_FileIOFrame = new QGroupBox(this);
    m_FileIOFrame->setObjectName(QStringLiteral("FileIOFrame"));
    m_FileIOFrame->setGeometry(twipsRect(8040, 240, 1515, 4035));
    m_FileIOFrame->setAccessibleName(tr("RECORDS"));
    // Disabling the frame disables the four record buttons inside it, until
    // setFileIOEnabled(true). Open File and Exit are children of the window itself and stay
    // usable.
    m_FileIOFrame->setEnabled(false);

    //: Button: adds a new question record at the end of the test file.
    connect(button("AddRecord", tr("Add"), m_FileIOFrame, twipsRect(240, 300, 1095, 675)), &QPushButton::clicked, this,
            [this] { m_store->Add(); });
    connect(button("DeleteRecord", tr("Delete"), m_FileIOFrame, twipsRect(240, 1200, 1095, 735)), &QPushButton::clicked,
            this, [this] { m_store->Delete(); });
    connect(button("PreviousRecord", tr("Previous"), m_FileIOFrame, twipsRect(240, 2160, 1095, 735)),
            &QPushButton::clicked, this, [this] { m_store->Previous(); });
    connect(button("NextRecord", tr("Next"), m_FileIOFrame, twipsRect(240, 3120, 1095, 675)), &QPushButton::clicked,
            this, [this] { m_store->Next(); });
    connect(button("OpenFile", tr("Open File"), this, twipsRect(8040, 5400, 1515, 495)), &QPushButton::clicked, this,
            [this] { m_store->OpenFile_Click(); });
    connect(button("ExitButton", tr("Exit"), this, twipsRect(8040, 6000, 1515, 495)), &QPushButton::clicked, this,
            &mnuedit::ExitButton_Click);
}

QPushButton* mnuedit::button(const char* name, const QString& caption, QWidget* parent, QRect geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

// A box is announced by its label's caption, without the colon and blanks of the design captions.
void mnuedit::setCaption(int label, const QString& caption)
{
    m_labels[label]->setText(caption);
    // "Sound File :" loses its colon to become "Sound File ", and the second trim then gives
    // "Sound File".
    QString name = caption.trimmed();
    if (name.endsWith(u':'))
        name = name.chopped(1).trimmed();
    // A blank caption leaves the box with the name it had, so that it is not left nameless to a
    // screen reader.
    if (!name.isEmpty())
        m_FieldBoxes[label]->setAccessibleName(name);
}

void mnuedit::showBox(int box, bool shown)
{
    m_FieldBoxes[box]->setVisible(shown);
    // Label 10 stays when its box is hidden, so a caption can stand at the top of the window
    // without a number beside it.
    m_labels[box]->setVisible(shown || box == 10);
}

void mnuedit::start()
{
    centreOnScreen(this);
    m_store->setCurrentFolder(m_programFolder);
    show();
    // The Open dialog takes a while to build; the window is painted first, so that it is seen at once.
    waitUntilPainted(this, FirstPaintLimitMs);
    // The program may have been ended while the paint was awaited; no message or Open dialog may
    // come up after that.
    if (m_ended)
        return;
    for (const QString& problem : InstallSettings::startProblems(m_programFolder, m_codePageSetting))
        m_platform.dialogs.message(this, problem, QString(), MsgButtons::Ok, MsgIcon::Exclamation);
    m_store->OpenFile_Click();
}

QString mnuedit::boxText(int box) const
{
    if (auto* text = qobject_cast<FieldTextBox*>(m_FieldBoxes[box]))
        return text->text();
    // The cast holds because buildControls() makes each box either a FieldTextBox or a
    // FieldLineBox, and the latter is a QLineEdit.
    return static_cast<QLineEdit*>(m_FieldBoxes[box])->text();
}

// A changed text in a line box emits textChanged here just as typing does, so markEdited() is
// called too; code that loads a record through this has to reckon with that.
void mnuedit::setBoxText(int box, const QString& text)
{
    // A Hebrew or Arabic text starts at the right edge, and so does typing into an empty box.
    if (box < 10)
        m_FieldBoxes[box]->setLayoutDirection(textDirection(text, m_codePageSetting.codePage));
    if (auto* t = qobject_cast<FieldTextBox*>(m_FieldBoxes[box]))
        t->setText(text);
    else
        static_cast<QLineEdit*>(m_FieldBoxes[box])->setText(text);
}

void mnuedit::ArrangeFields()
{
    const RecordStore& s = *m_store;
    const RecordLayout layout =
        RecordLayout::of(s.dataFileName(), s.curRecord(), s.lastRecord(), s.questionFontSize(), s.readOnly());
    setWindowTitle(layout.title);
    for (QWidget* box : m_FieldBoxes) {
        if (auto* t = qobject_cast<QPlainTextEdit*>(box))
            t->setReadOnly(layout.readOnly);
        else if (auto* l = qobject_cast<QLineEdit*>(box))
            l->setReadOnly(layout.readOnly);
    }
    // The buttons are found by the object names given in buildControls(). A name changed in one
    // place alone would leave the button enabled for a read-only file, without any error. Previous
    // and Next are not touched.
    for (const char* name : {"AddRecord", "DeleteRecord"})
        if (auto* b = m_FileIOFrame->findChild<QPushButton*>(QLatin1String(name)))
            b->setEnabled(!layout.readOnly);
    for (int i = 0; i < RecordLayout::Boxes; ++i) {
        // A size of 0 leaves the box's font as it is, since QFont takes no point size below 1.
        if (layout.points[i] > 0) {
            QFont f = m_FieldBoxes[i]->font();
            f.setPointSize(layout.points[i]);
            m_FieldBoxes[i]->setFont(f);
        }
        showBox(i, layout.shown[i]);
        if (layout.captions[i])
            setCaption(i, *layout.captions[i]);
    }
    // The number is written in the question view alone; otherwise box 10 keeps its old text.
    if (layout.question)
        setBoxText(10, layout.numberText);
}

void mnuedit::focusFirstBox()
{
    // A tool window is not given the focus back when a box over it closes; typing goes here.
    if (isVisible())
        activateWindow();
    // Box 0 is always a FieldTextBox, see isTextBox(). With all of its text selected, the first
    // key typed replaces it.
    auto* box = static_cast<FieldTextBox*>(m_FieldBoxes[0]);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void mnuedit::setFileIOEnabled(bool enabled)
{
    m_FileIOFrame->setEnabled(enabled);
}

void mnuedit::accessCheck()
{
    // A run that has so far only created new files is not asked for the code. The first confirmed
    // open of an existing file brings the dialog up, which receives m_codeAccepted by reference;
    // once that is true, later files open without asking.
    if (!m_opening.ExistingFileOpened() || m_codeAccepted)
        return;
    if (m_accessDialog)
        m_accessDialog(m_codeAccepted);
    else
        showEditorAccessDialog(this, m_platform, m_programFolder, m_codeAccepted, [this] { endProgram(); });
}

void mnuedit::endProgram()
{
    if (m_ended)
        return;
    // Set before the file is closed and the callback runs, so that a close or a second end
    // arriving meanwhile finds the work already begun.
    m_ended = true;
    m_store->closeFile();
    m_endProgram();
}

void mnuedit::ExitButton_Click()
{
    // When the store's Exit() returns false, the window stays open and the program goes on.
    if (m_store->Exit())
        endProgram();
}

// Closing the window always ends the program. A close asked for from outside (the window
// manager) goes the way of Exit, so that the record being edited is not lost.
void mnuedit::closeEvent(QCloseEvent* event)
{
    if (m_ended) {
        event->accept();
        return;
    }
    // The event is refused in both cases, because the callback of endProgram() takes the window
    // away, and Exit() may still decide to stay. A close() called by the program itself is not
    // spontaneous and ends without asking Exit().
    event->ignore();
    if (event->spontaneous())
        requestClose();
    else
        endProgram();
}

// While the access dialog holds the window, nothing may be written.
void mnuedit::requestClose()
{
    // endProgram() is called directly here because ExitButton_Click() would first run the store's
    // Exit(). The backdrop's close request comes this way too.
    if (LockDialog::holding(this))
        endProgram();
    else
        ExitButton_Click();
}
