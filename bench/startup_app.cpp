// One start of the program (or of a bare Qt skeleton, built with
// TERVALO_SKELETON): the process runs until the main window's first paint
// has been handled, with every window created, and then exits.
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#ifndef TERVALO_SKELETON
#include "shell/UTervalo.h"

using namespace shell;
#endif

namespace {

class FirstPaint : public QObject {
public:
    QWidget *m_main = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && !m_seen && widget && widget->window() == m_main) {
            m_seen = true;
            // Quit once this paint has been handled.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

#ifdef TERVALO_SKELETON
// The least a program of this shape needs: a fixed-size main window with an
// MDI area, four empty maximised children and one hidden dialog.
QWidget *createSkeleton()
{
    auto *main = new QWidget;
    main->setFixedSize(527, 401);
    auto *area = new QMdiArea(main);
    area->setGeometry(0, 74, 527, 309);
    for (int i = 0; i < 4; ++i)
        area->addSubWindow(new QWidget)->showMaximized();
    new QDialog(main);
    main->show();
    return main;
}
#endif

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
#ifdef TERVALO_SKELETON
    firstPaint.m_main = createSkeleton();
#else
    CreateTervaloWindows();
    firstPaint.m_main = fMain;
#endif
    app.installEventFilter(&firstPaint);
    QTimer::singleShot(10000, &app, &QCoreApplication::quit); // never hang a benchmark
    return app.exec();
}
