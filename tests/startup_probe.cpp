// The program's start-up with a window builder that can fail, for
// tst_startup: run as a child process, it prints every box shown and a line
// when the event loop runs, and ends with the program's exit status.
// argv[1] says where building fails: "never", "first" (before any window) or
// "last" (after every window, with fMain set). "texts" builds the windows in
// the language the program chose from the rest of the command line (--lang)
// and the settings, and prints the main window's launch captions.
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/Translations.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

using namespace shell;

int main(int argc, char **argv)
{
    ScriptedModalUi ui;
    platform::Application::instance().setModalUi(&ui);
    const QByteArray where = argc > 1 ? QByteArray(argv[1]) : QByteArray("never");
    // The program's own command line is the rest: argv[1] is the probe's.
    QList<char *> programArgv{argv[0]};
    for (int i = 2; i < argc; ++i)
        programArgv << argv[i];
    programArgv << nullptr;
    int programArgc = int(programArgv.size()) - 1;
    const int status = runTervalo(programArgc, programArgv.data(), [&] {
        if (where == "first")
            throw platform::Exception(QStringLiteral("Pornire esuata"));
        // The language runTervalo installed, as it would build the windows.
        createTervaloWindows(platform::installedLanguage());
        if (where == "texts")
            for (QToolButton *button : {fMain->sbLab01, fMain->sbLab02, fMain->sbLab03, fMain->spLab04})
                std::printf("%s: %s\n", qPrintable(button->objectName()), qPrintable(button->text()));
        // Ends the event loop at once, if it is run at all.
        QTimer::singleShot(0, [] {
            std::printf("event loop\n");
            std::fflush(stdout);
            QApplication::quit();
        });
        if (where == "last")
            throw platform::Exception(QStringLiteral("Fereastra nu a putut fi creata"));
    });
    for (const ScriptedModalUi::Box &box : ui.boxes)
        std::printf("%s: %s: %s\n", box.error ? "error" : "message", qPrintable(box.caption), qPrintable(box.text));
    platform::Application::instance().setModalUi(nullptr);
    return status;
}
