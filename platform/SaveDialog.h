#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// A save-file dialog's settings and its last chosen name. The name stays
// between runs of the dialog, so the next one offers it again.
struct SaveDialog {
    QString fileName;
    QString filter;     // "Text file (*.txt)|*.txt": description and pattern
    QString defaultExt; // "*.txt" or "txt": added to a name typed without one
    // Of a filter of several (";;" between them): the one the dialog opens
    // on, and after it the one the student chose; empty for the first.
    QString selectedFilter = {};

    // Runs the dialog modally through the modal seam; true and fileName set
    // when a name is confirmed. Defined with the other modal calls, in
    // Dialogs.cpp, so that the seam's real dialog can read these settings
    // without the two including each other.
    bool execute(QWidget *parent = nullptr);

    QString nameFilter() const; // the filter as the dialog shows it
    QString extension() const;  // "txt"
    QString withDefaultExtension(const QString &name) const;
};

// An open-file dialog's settings and its last chosen name, kept between runs
// of the dialog so that the next one opens in the same folder.
struct OpenDialog {
    QString fileName;
    QStringList filters; // "Exercitiu Tervalo (*.tervalo)", one a line of the dialog's list
    bool folder = false; // a folder is chosen, not a file

    // Runs the dialog modally; true and fileName set when a file is chosen.
    // Defined in Dialogs.cpp, as SaveDialog::execute is.
    bool execute(QWidget *parent = nullptr);
};

} // namespace platform
