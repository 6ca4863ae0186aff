#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// The plain message box: the text, one OK button, no icon, the application
// title as caption. Returns once the student has closed it.
void showMessage(const QString &text);

// A save-file dialog's settings and its last chosen name. The name stays
// between runs of the dialog, so the next one offers it again.
struct SaveDialog {
    QString fileName;
    QString filter;     // "Text file (*.txt)|*.txt": description and pattern
    QString defaultExt; // "*.txt" or "txt": added to a name typed without one

    // Runs the dialog modally; true and fileName set when a name is confirmed.
    bool execute(QWidget *parent = nullptr);

    QString nameFilter() const; // the filter as the dialog shows it
    QString extension() const;  // "txt"
    QString withDefaultExtension(const QString &name) const;
};

// Writes each line followed by CR LF, replacing the file whole. Throws
// EFCreateError when the file cannot be created and EWriteError when writing
// fails part-way, which leaves the file as it was.
void saveLinesToFile(const QStringList &lines, const QString &fileName);

} // namespace platform
