// One of the program's writers, on the real windows, in a process of its
// own, for tst_files: it runs as another user on a filesystem that the test
// mounted and filled. `save_probe WRITER FILE` writes FILE through WRITER
// ("exercise": Ctrl+S on lab 2; "lab1": lab 1's list; "report": the lab
// report; "picture": the graph's picture) and prints each message the
// student would see, a line "error: TEXT" each, its line breaks as "|".
// `save_probe autosave` starts the program with the environment's folders,
// types into lab 4, waits for the autosave, prints "place: FOLDER", each box
// and "ready", and runs until it is killed.
#include "exercise/Exercise.h"
#include "picture/GraphvizLayout.h"
#include "picture/PictureExport.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "report/LabReport.h"
#include "representations/ULab_01.h"
#include "shell/Autosave.h"
#include "shell/ExerciseFiles.h"
#include "shell/UTervalo.h"
#include "support/SamplePictures.h"
#include "support/TestSupport.h"
#include "traversal/ULab_02.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTest>
#include <cstdio>

using representations::fLab01;
using shell::fMain;
using traversal::fLab02;

namespace {

void write(const QByteArray &writer, const QString &file, TervaloSession &session)
{
    if (writer == "exercise") {
        platform::bringToFront(fLab02);
        click(fLab02->btnData);
        session.ui.saveAnswers << file;
        fMain->files()->save();
    } else if (writer == "lab1") {
        platform::bringToFront(fLab01);
        click(fLab01->BitBtn1);
        session.ui.saveAnswers << file;
        click(fLab01->spSave);
    } else if (writer == "report") {
        platform::Application::instance().guard([&] {
            report::writePdf(report::buildReport(exercise::Exercise::of(fLab02), {}, QDate(2026, 3, 12)), file);
        });
    } else if (writer == "picture") {
        platform::Application::instance().guard([&] {
            const picture::Picture p = samples::smallDirected();
            picture::savePicture(p, picture::GraphvizLayout::layout(p), file, QSize(300, 200));
        });
    } else {
        std::printf("unknown writer %s\n", writer.constData());
    }
}

} // namespace

int autosaveUntilKilled()
{
    ScriptedModalUi ui;
    platform::Application::instance().setModalUi(&ui);
    shell::createTervaloWindows();
    shell::startTervalo({});
    typeIntoLab(4, 1, 0, QStringLiteral("3"));
    const bool written = QTest::qWaitFor([] { return QFile::exists(fMain->autosave()->fileName()); }, 3000);
    fMain->autosave()->flush();
    std::printf("written: %s\nplace: %s\n", written ? "yes" : "no", qPrintable(fMain->autosave()->place()));
    for (const ScriptedModalUi::Box &box : ui.boxes)
        std::printf("box: %s\n", qPrintable(QString(box.text).replace(u'\n', u'|')));
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "autosave")
        return autosaveUntilKilled();
    if (argc != 3) {
        std::printf("usage: save_probe WRITER FILE\n");
        return 2;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    TervaloSession session;
    write(QByteArray(argv[1]), QString::fromLocal8Bit(argv[2]), session);
    for (const QString &error : session.ui.errors())
        std::printf("error: %s\n", qPrintable(QString(error).replace(u'\n', u'|')));
    return 0;
}
