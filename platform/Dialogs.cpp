#include "platform/Dialogs.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/ModalUi.h"
#include "platform/SaveFile.h"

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

void saveLinesToFile(const QStringList &lines, const QString &fileName)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }

    // Lab 1's messages keep their own first line; the file, the system's
    // reason and what to do follow on the next.
    WriteFailure failure;
    switch (writeWholeFile(fileName, bytes, &failure)) {
    case FileWrite::NotCreated:
        throw EFCreateError(fileName, EFCreateError(fileName).message() + u'\n' + failure.message());
    case FileWrite::WriteFailed:
        throw EWriteError(EWriteError().message() + u'\n' + failure.message());
    case FileWrite::Written:
        break;
    }
}

} // namespace platform
