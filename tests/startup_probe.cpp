// The program's start-up with a window builder that can fail, for
// tst_startup: run as a child process, it prints every box shown and a line
// when the event loop runs, and ends with the program's exit status.
// argv[1] says where building fails: "never", "first" (before any window) or
// "last" (after every window, with fMain set).
#include "platform/application.h"
#include "platform/exceptions.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

using namespace shell;

int main(int argc, char **argv)
{
    ScriptedModalUi ui;
    platform::Application::instance().setModalUi(&ui);
    const QByteArray where = argc > 1 ? QByteArray(argv[1]) : QByteArray("never");
    // The program's own command line holds no file: argv[1] is the probe's.
    int programArgc = 1;
    const int status = RunTervalo(programArgc, argv, [&] {
        if (where == "first")
            throw platform::Exception(QStringLiteral("Pornire esuata"));
        CreateTervaloWindows();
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
