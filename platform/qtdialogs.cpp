// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

// Room a title bar takes besides its text: the window icon and three buttons.
constexpr int TitleBarButtonsWidth = 120;

} // namespace

// Reads the filter as description and pattern fields taking turns between bars, and builds one Qt
// name filter from each pair: "Text (*.txt)|*.txt|All files|*.*" becomes "Text (*.txt)" and "All
// files (*)".
QStringList nameFiltersFrom(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    // A last description without a pattern field is dropped. An empty filter splits into one empty
    // part, so the result is an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            // In Qt "*.*" matches only names with a dot in them; "*" also shows files without an
            // extension.
            patterns << (pattern == u"*.*" ? QStringLiteral("*") : pattern);
        }
        const QString bracketed = QStringLiteral("(%1)").arg(patterns.join(u' '));
        // Qt reads the patterns from the last parentheses: keep a description that already
        // ends in them as written, otherwise put the real patterns in their place.
        if (!description.endsWith(bracketed)) {
            if (description.endsWith(u')')) {
                const qsizetype open = description.lastIndexOf(u'(');
                // With "Tests (*.tst)" and the patterns "*.tst;*.bak" the description is cut to
                // "Tests" and ends up as "Tests (*.tst *.bak)". Where the parenthesis opens at the
                // very start, or none opens, the text is kept whole, as a cut would leave no
                // description.
                if (open > 0)
                    description = description.left(open).trimmed();
            }
            description += u' ' + bracketed;
        }
        result << description;
    }
    return result;
}

QString resolveInitialFolder(const QString& folder)
{
    // Only the bare root is translated, in either letter case; a longer path such as "c:\tests" is
    // returned unchanged.
    if (folder.compare(u"c:\\", Qt::CaseInsensitive) == 0)
        return QDir::rootPath();
    return folder;
}

// Builds the box for the wanted buttons, runs it modally and turns the outcome into a MsgAnswer.
// Buttons with texts of their own are recognised by pointer, standard ones by the code exec()
// returns. The box owns its buttons, so the pointers are good only inside this method.
MsgAnswer QtDialogs::message(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                             MsgIcon icon)
{
    QMessageBox box(parent);
    box.setWindowTitle(titleOr(title));
    box.setText(text);
    // Left to detect the format itself, Qt would render a text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(icon == MsgIcon::Information   ? QMessageBox::Information
                : icon == MsgIcon::Exclamation ? QMessageBox::Warning
                                               : QMessageBox::NoIcon);
    // These stay null unless their case below adds them, so the checks after exec() pass over
    // buttons this box does not have.
    QAbstractButton* readOnly = nullptr;
    QAbstractButton* anyway = nullptr;
    QAbstractButton* reload = nullptr;
    QAbstractButton* saveCopy = nullptr;
    switch (buttons) {
    case MsgButtons::ReloadSaveCopy:
        reload = box.addButton(QCoreApplication::translate("Dialogs", "Reload"), QMessageBox::DestructiveRole);
        saveCopy =
            box.addButton(QCoreApplication::translate("Dialogs", "Save mine as a copy"), QMessageBox::AcceptRole);
        box.setDefaultButton(qobject_cast<QPushButton*>(saveCopy));
        // Escape or closing the window counts as saving a copy, so dismissing the box cannot
        // choose Reload.
        box.setEscapeButton(saveCopy);
        break;
    case MsgButtons::ReadOnlyAnywayCancel:
        readOnly = box.addButton(QCoreApplication::translate("Dialogs", "Open read-only"), QMessageBox::AcceptRole);
        anyway = box.addButton(QCoreApplication::translate("Dialogs", "Open anyway"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(qobject_cast<QPushButton*>(readOnly));
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    // Wide enough for its title: with a short text, such as the short help's "help", the window
    // manager's buttons would otherwise cut the program title short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // Bold is usually the wider face, so the measure also suits a title bar that draws its
        // text bold.
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarButtonsWidth;
        // QMessageBox fixes its own size from its layout, so a minimum width set on the box would
        // not hold. A spacer of no height in a new last row, across all columns, widens the layout
        // instead: a title 200 pixels wide asks for 320.
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    const int answer = box.exec();
    // For a button added with its own text, exec() returns no standard button code, so
    // clickedButton() has to tell.
    if (readOnly && box.clickedButton() == readOnly)
        return MsgAnswer::ReadOnly;
    if (anyway && box.clickedButton() == anyway)
        return MsgAnswer::Anyway;
    if (reload && box.clickedButton() == reload)
        return MsgAnswer::Reload;
    // Reload has been ruled out above, so whatever else ended this box, closing it included, is
    // answered as a copy.
    if (saveCopy)
        return MsgAnswer::SaveCopy;
    switch (answer) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    default:
        // Escape on a box with only OK still means OK.
        return buttons == MsgButtons::Ok      ? MsgAnswer::Ok
               : buttons == MsgButtons::YesNo ? MsgAnswer::No
                                              : MsgAnswer::Cancel;
    }
}

// Returns an empty string on Cancel, so a caller testing isEmpty() cannot tell that from a blank
// text accepted with OK.
QString QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog box(parent);
    box.setWindowTitle(titleOr(title));
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setInputMode(QInputDialog::TextInput);
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue();
}

QString QtDialogs::openFile(QWidget* parent, const FileDialogRequest& request)
{
    // Qt's own dialog, not the desktop's: it behaves the same everywhere and a screen reader can read it.
    QFileDialog dialog(parent, request.title, resolveInitialFolder(request.initialFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(nameFiltersFrom(request.filter));
    // setSidebarUrls() replaces Qt's standard side bar, so without places that one is left alone.
    if (!request.places.isEmpty()) {
        QList<QUrl> urls;
        for (const QString& folder : request.places)
            urls << QUrl::fromLocalFile(folder);
        dialog.setSidebarUrls(urls);
    }
    switch (request.mode) {
    case FileDialogRequest::Mode::OpenExisting:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // The dialog accepts only a file that exists.
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogRequest::Mode::OpenOrNew:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // AnyFile also accepts a typed name that does not exist yet, while the dialog still
        // presents itself as one for opening.
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case FileDialogRequest::Mode::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    }
    // The empty check also guards constFirst() below, which needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}
