/*
 * Hands the program's dialogs to the application's current ModalUi, works out filters and
 * extensions for them, and writes lines of text to a file. A SaveDialog passes itself along, so
 * the chosen name comes back in its own fileName.
 */
#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/modalui.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

void showMessage(const QString &text)
{
    Application &app = Application::instance();
    app.modal().message(app.title(), text);
}

bool SaveDialog::execute(QWidget *parent)
{
    return Application::instance().modal().saveFile(*this, parent);
}

bool OpenDialog::execute(QWidget *parent)
{
    return Application::instance().modal().openFile(*this, parent);
}

QString SaveDialog::nameFilter() const
{
    // The part before the first bar: "Text file (*.txt)|*.txt" gives "Text file (*.txt)".
    return filter.section(u'|', 0, 0);
}

QString SaveDialog::extension() const
{
    QString ext = defaultExt;
    // "*.txt" loses "*" and then "."; "*.*" leaves nothing, so no extension is added.
    while (ext.startsWith(u'*') || ext.startsWith(u'.'))
        ext.remove(0, 1);
    return ext;
}

QString SaveDialog::withDefaultExtension(const QString &name) const
{
    const QString ext = extension();
    // With "txt" as default, "a.csv" stays and "a" becomes "a.txt".
    if (ext.isEmpty() || name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + u'.' + ext;
}

void saveLinesToFile(const QStringList &lines, const QString &fileName)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }

    QFile file(fileName);
    // Unbuffered, so a failing write is seen here and not at close.
    if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw EFCreateError(fileName);

    qint64 written = 0;
    // A write may take fewer bytes than offered, so the next one goes on from there. Zero counts
    // as failure, or the loop might never end.
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            file.close();
            throw EWriteError();
        }
        written += n;
    }
    file.close();
}

} // namespace platform
