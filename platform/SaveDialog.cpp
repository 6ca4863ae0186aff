/*
 * Derives the filter text, the bare extension and the completed name from the dialog's settings.
 */
#include "platform/SaveDialog.h"

#include <QFileInfo>

namespace platform {

QString SaveDialog::nameFilter() const
{
    return filter.section(u'|', 0, 0);
}

QString SaveDialog::extension() const
{
    QString ext = defaultExt;
    // "*.txt" loses '*', then '.', and gives "txt".
    while (ext.startsWith(u'*') || ext.startsWith(u'.'))
        ext.remove(0, 1);
    return ext;
}

QString SaveDialog::withDefaultExtension(const QString &name) const
{
    const QString ext = extension();
    // "notes" becomes "notes.txt"; "notes.md" stays.
    if (ext.isEmpty() || name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + u'.' + ext;
}

} // namespace platform
