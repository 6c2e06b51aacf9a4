/*
 * Asks the user questions through modal Qt dialogs: messages, a line of text, files and folders.
 * The program's own enums are translated to Qt's on the way in, and the pressed button is
 * translated back on the way out. Opening and saving share one routine that differs only in a few
 * settings. Each dialog takes its parent from owner() and, where no title is given, the product
 * title. A cancelled file or folder choice is reported as an empty string.
 */
#include "platform/qt/QtPrompts.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "platform/FileDialogFilter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    }
    // Reached only by a value outside the listed cases; the box then has no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The answer of a box closed without a button: what its escape key means.
MsgAnswer closedAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}

// Every box carries the product name with its version.
QString productTitle()
{
    // The catalogue can be asked only once the application object exists; before that, a message
    // falls back to Qt's display name.
    return app::IsCreated() ? app::catalogue().ProdName() : QApplication::applicationDisplayName();
}

QString titleOr(const QString& title)
{
    return title.isEmpty() ? productTitle() : title;
}

}  // namespace

void QtPrompts::SetOwner(QWidget* owner) { m_owner = owner; }

QWidget* QtPrompts::owner() const
{
    if (m_owner)
        return m_owner;
    // This may be null when no window of the program is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

MsgAnswer QtPrompts::Message(const QString& text, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox box(boxIcon(icon), productTitle(), text, boxButtons(buttons), owner());
    box.setWindowModality(Qt::ApplicationModal);
    // Enter gives the affirmative answer. The default must be one of the buttons boxButtons
    // supplies, so sets with Yes use Yes and the others use Ok.
    box.setDefaultButton(buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel
                             ? QMessageBox::Yes
                             : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    // A result that matches none of the buttons counts as a closed box: for YesNo it gives No, for
    // YesNoCancel it gives Cancel.
    default: return closedAnswer(buttons);
    }
}

bool QtPrompts::Input(const QString& prompt, const QString& title, const QString& defaultValue,
                      QString& value)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(owner(), titleOr(title), prompt,
                                                 QLineEdit::Normal, defaultValue, &ok);
    // After a cancel the caller's value is untouched. An empty text confirmed with OK still counts
    // as an answer, so callers must check the result and not the text.
    if (ok)
        value = answer;
    return ok;
}

QString QtPrompts::runFileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(owner(), titleOr(request.title));
    dialog.setWindowModality(Qt::ApplicationModal);
    // Qt's own dialog, so that filters, the default extension and the
    // overwrite question behave alike on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening accepts only one that does.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);

    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The filter can be selected only after the list has been set, since it is chosen by its
        // text.
        dialog.selectNameFilter(QtSelectedFilter(filters, request.filterIndex));
    }
    QString ext = request.defaultExt;
    // ".sav" and "sav" both end up as "sav", the form used for the dialog's suffix and for the
    // final call below.
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (!ext.isEmpty())
        dialog.setDefaultSuffix(ext);
    // A folder that no longer exists is ignored, and the dialog opens in its own default place.
    if (!request.initialDir.isEmpty() && QDir(request.initialDir).exists())
        dialog.setDirectory(request.initialDir);
    // Comes after the folder is set, so that a bare file name is taken to lie in that folder.
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return {};
    return WithDefaultExtension(chosen.first(), ext);
}

QString QtPrompts::OpenFile(const FileDialogRequest& request)
{
    return runFileDialog(request, false);
}

QString QtPrompts::SaveFile(const FileDialogRequest& request)
{
    return runFileDialog(request, true);
}

QString QtPrompts::PickFolder(const QString& title, const QString& initialDir)
{
    // Returns an empty string on cancel, as the file dialogs do. Qt's own dialog is used here as
    // well.
    return QFileDialog::getExistingDirectory(owner(), titleOr(title), initialDir,
                                             QFileDialog::ShowDirsOnly
                                                 | QFileDialog::DontUseNativeDialog);
}
