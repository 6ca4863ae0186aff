#pragma once

#include "platform/SaveDialog.h"

#include <QString>
#include <QStringList>

namespace platform {

// The plain message box: the text, one OK button, no icon, the application
// title as caption. Returns once the student has closed it.
void showMessage(const QString &text);

// Writes each line followed by CR LF, replacing the file whole. Throws
// EFCreateError when the file cannot be created and EWriteError when writing
// fails part-way, which leaves the file as it was; under their first line the
// message names the file and the system's reason.
void saveLinesToFile(const QStringList &lines, const QString &fileName);

} // namespace platform
