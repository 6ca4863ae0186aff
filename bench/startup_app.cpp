// One start of the program (or of a bare Qt skeleton, built with
// TERVALO_SKELETON or TERVALO_SKELETON_TEXTS): the process runs until the main window's first paint
// has been handled, with every window created, and then exits. It prints
// the CLOCK_MONOTONIC time of that moment in nanoseconds, so that the
// benchmark can time the start without the exit.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#if !defined(TERVALO_SKELETON) && !defined(TERVALO_SKELETON_TEXTS)
#include "platform/FontWarmUp.h"
#include "shell/UTervalo.h"

using namespace shell;
#endif

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstPaint : public QObject {
public:
    QWidget *m_main = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && !m_seen && widget && widget->window() == m_main) {
            m_seen = true;
            // Once this paint, and the rest of the frame it begins, has been
            // handled and flushed.
            QTimer::singleShot(0, qApp, [] {
                std::printf("first-frame %lld\n", monotonicNs());
                std::fflush(stdout);
                // For a profiler, which should see the start and not the
                // tear-down.
                if (qEnvironmentVariableIsSet("TERVALO_BENCH_EXIT_AT_FRAME"))
                    std::_Exit(0);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

#ifdef TERVALO_SKELETON_TEXTS
QFont font(const char *family, int pixels, bool bold = false, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
#endif

#if defined(TERVALO_SKELETON) || defined(TERVALO_SKELETON_TEXTS)
// The least a program of this shape needs: a fixed-size main window with an
// MDI area, four empty maximised children, one hidden dialog and one text
// label, so that the skeleton pays for the first font as the program does.
// Built with TERVALO_SKELETON_TEXTS it shows, instead of that label, every
// text of the program's first frame in the font its window asks for: what
// any program with these windows pays for its text through Qt.
QWidget *createSkeleton()
{
    auto *main = new QWidget;
    main->setFixedSize(527, 401);
    auto *area = new QMdiArea(main);
    area->setGeometry(0, 74, 527, 309);
    [[maybe_unused]] QWidget *front = nullptr;
    for (int i = 0; i < 4; ++i) {
        front = new QWidget;
        area->addSubWindow(front)->showMaximized();
    }
#ifdef TERVALO_SKELETON_TEXTS
    // The fallback families, as platform::installFontSubstitutes gives them.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    const struct {
        bool inLab;
        const char *text;
        QFont font;
    } texts[] = {
        {false, "TVL", font("Verdana", 27, true)},
        {false, "TVL", font("Verdana", 27, true)},
        {false, "Inform., gr. A1", font("Verdana", 12, true)},
        {false, "Inform., gr. A1", font("Verdana", 12, true)},
        {false, "Echipa Tervalo", font("Verdana", 11, true)},
        {false, "Echipa Tervalo", font("Verdana", 11, true)},
        {false, "Ostrana - Lucrari de laborator  ", font("MS Sans Serif", 13, true)},
        {false, "Lucrare Nr.1 Lucrare Nr.2 Lucrare Nr.3 Lucrare Nr.4", font("MS Sans Serif", 11)},
        {false, " Laborator, 2026  Autori: echipa Tervalo", font("MS Sans Serif", 11)},
        {true, " Date initiale   Metoda de definire ", font("MS Sans Serif", 11, true)},
        {true, "Numarul de virfuri: Numarul de arcuri: 7 8 OK", font("MS Sans Serif", 13)},
        {true, "Matricea de incidenta Matricea de adiacenta Lista de adiacenta", font("MS Sans Serif", 13)},
        {true, "Maximum virfuri - 10 Maximum arcuri - 10", font("Arial", 11)},
        {true, "Lucrarea de laborator Nr.1", font("Arial", 16, true)},
        {true, "Tema:", font("Arial", 13, true)},
        {true, "Pastrarea grafurilor in memoria calculatorului", font("Arial", 13)},
        {true, "Echipa Tervalo", font("Arial", 12, true)},
        {true, "tervalo@example.org", font("Arial", 12, true, true)},
    };
    int y[2] = {0, 0};
    for (const auto &t : texts) {
        auto *label = new QLabel(QString::fromLatin1(t.text), t.inLab ? front : main);
        label->setFont(t.font);
        label->move(0, y[t.inLab]);
        y[t.inLab] += t.inLab ? 28 : 12;
    }
#else
    new QLabel(QStringLiteral("Lucrari de laborator"), main);
#endif
    new QDialog(main);
    main->show();
    return main;
}
#endif

} // namespace

int main(int argc, char **argv)
{
#if !defined(TERVALO_SKELETON) && !defined(TERVALO_SKELETON_TEXTS)
    // As the program starts.
    platform::startFontWarmUp();
#endif
    QApplication app(argc, argv);
    FirstPaint firstPaint;
#if defined(TERVALO_SKELETON) || defined(TERVALO_SKELETON_TEXTS)
    firstPaint.m_main = createSkeleton();
#else
    createTervaloWindows();
    firstPaint.m_main = fMain;
#endif
    app.installEventFilter(&firstPaint);
    // Never hang a benchmark; under valgrind a start takes a hundred times
    // as long, so the benchmark may give more time.
    const int limitMs = qEnvironmentVariableIsSet("TERVALO_BENCH_LIMIT_MS")
                            ? qEnvironmentVariableIntValue("TERVALO_BENCH_LIMIT_MS")
                            : 10000;
    QTimer::singleShot(limitMs, &app, [] {
        std::fprintf(stderr, "no frame painted in time\n");
        QCoreApplication::exit(3);
    });
    return app.exec();
}
