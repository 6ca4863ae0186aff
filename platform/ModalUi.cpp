/*
 * Shows the program's messages, questions and file dialogs with Qt's own widgets, each holding its
 * caller until the user closes it. The two file dialogs take their starting state from the
 * caller's struct and write back to it only after a confirmed choice, so cancelling leaves it as
 * it was. A question is answered by an index into the caller's list of answers, not by a Qt button
 * code.
 */
#include "platform/ModalUi.h"

#include "platform/SaveDialog.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

static void showBox(QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    // Without this Qt guesses the format, and a text with tags in it would be shown as markup.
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
    fd.setObjectName(QStringLiteral("dlgSalvare"));
    fd.setAcceptMode(QFileDialog::AcceptSave);
    fd.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog: the same on every desktop and under the offscreen platform.
    fd.setOption(QFileDialog::DontUseNativeDialog);
    // Choosing an existing file raises no question here, so a true result can name a file that is
    // already there.
    fd.setOption(QFileDialog::DontConfirmOverwrite);
    fd.setNameFilter(dialog.nameFilter());
    fd.setDefaultSuffix(dialog.extension());
    if (!dialog.selectedFilter.isEmpty())
        fd.selectNameFilter(dialog.selectedFilter);
    if (!dialog.fileName.isEmpty()) {
        const QFileInfo last(dialog.fileName);
        // "/tmp/a/x.txt" opens the folder /tmp/a with x.txt filled in; a relative name fills in
        // its last part and leaves the folder to Qt.
        if (last.isAbsolute())
            fd.setDirectory(last.absolutePath());
        fd.selectFile(last.fileName());
    }
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return false;
    dialog.fileName = dialog.withDefaultExtension(fd.selectedFiles().constFirst());
    dialog.selectedFilter = fd.selectedNameFilter();
    return true;
}

bool RealModalUi::openFile(OpenDialog &dialog, QWidget *parent)
{
    QFileDialog fd(parent);
    fd.setObjectName(QStringLiteral("dlgDeschidere"));
    fd.setAcceptMode(QFileDialog::AcceptOpen);
    fd.setFileMode(dialog.folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
    fd.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.folder)
        fd.setOption(QFileDialog::ShowDirsOnly);
    else
        fd.setNameFilters(dialog.filters);
    if (!dialog.fileName.isEmpty()) {
        // Only the folder is taken over from the last choice; unlike in saveFile, no file is
        // preselected.
        const QFileInfo last(dialog.fileName);
        if (last.isAbsolute())
            fd.setDirectory(last.absolutePath());
    }
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return false;
    dialog.fileName = fd.selectedFiles().constFirst();
    return true;
}

int RealModalUi::ask(const Question &question, QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, question.caption, question.text, QMessageBox::NoButton,
                    parent ? parent : QApplication::activeWindow());
    box.setObjectName(question.name);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton *> buttons;
    for (const Question::Answer &answer : question.answers) {
        // One role for all keeps the buttons in the order given.
        QPushButton *button = box.addButton(answer.text, QMessageBox::ActionRole);
        button->setObjectName(answer.name);
        buttons << button;
    }
    // An index outside the answers, such as -1, sets no default button; the same holds for the
    // escape button below.
    if (question.defaultAnswer >= 0 && question.defaultAnswer < buttons.size())
        box.setDefaultButton(static_cast<QPushButton *>(buttons[question.defaultAnswer]));
    if (question.escapeAnswer >= 0 && question.escapeAnswer < buttons.size())
        box.setEscapeButton(buttons[question.escapeAnswer]);
    box.exec();
    // Buttons were added in the order of the answers, so a button's position is its answer's
    // index: the second gives 1. If none of them was clicked, indexOf gives -1 and the escape
    // answer stands in, which may itself be -1.
    const int chosen = int(buttons.indexOf(box.clickedButton()));
    return chosen >= 0 ? chosen : question.escapeAnswer;
}

int RealModalUi::execModal(QDialog *dialog)
{
    return dialog->exec();
}

} // namespace platform
