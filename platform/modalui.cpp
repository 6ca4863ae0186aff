/*
 * Shows the real Qt dialogs and waits until each is closed. Both message boxes share showBox and
 * differ only in their icon; saveFile copies a SaveDialog's settings into a file dialog and, once
 * a name is confirmed, writes that name back.
 */
#include "platform/modalui.h"

#include "platform/savedialog.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace platform {

static void showBox(QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    // Left to itself Qt guesses the format, and a text that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void RealModalUi::message(const QString &caption, const QString &text)
{
    showBox(QMessageBox::NoIcon, caption, text);
}

void RealModalUi::error(const QString &caption, const QString &text)
{
    showBox(QMessageBox::Critical, caption, text);
}

bool RealModalUi::saveFile(SaveDialog &dialog, QWidget *parent)
{
    QFileDialog fd(parent);
    fd.setAcceptMode(QFileDialog::AcceptSave);
    fd.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog: the same on every desktop and under the offscreen platform.
    fd.setOption(QFileDialog::DontUseNativeDialog);
    fd.setOption(QFileDialog::DontConfirmOverwrite);
    fd.setNameFilter(dialog.nameFilter());
    fd.setDefaultSuffix(dialog.extension());
    if (!dialog.fileName.isEmpty()) {
        const QFileInfo last(dialog.fileName);
        // A relative name leaves the directory at Qt's choice and only fills in the name.
        if (last.isAbsolute())
            fd.setDirectory(last.absolutePath());
        fd.selectFile(last.fileName());
    }
    // On cancel the SaveDialog keeps its earlier name.
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return false;
    dialog.fileName = dialog.withDefaultExtension(fd.selectedFiles().constFirst());
    return true;
}

int RealModalUi::execModal(QDialog *dialog)
{
    return dialog->exec();
}

} // namespace platform
