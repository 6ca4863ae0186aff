// The step player of labs 2 to 4 on the largest input: 99 vertices, each
// listing 13 others. One step forward or back, up to the picture with the
// algorithm's state drawn (visited, waiting, current, lab 4's tree so far)
// and the lab's grid painted again, as a student waits for it; then the same
// with the result shown (labs 2 and 3: 99 order badges placed).
//
// Usage: bench_player                TERVALO_BENCH_REPS=N timed steps (default 51)
#include "bench/BenchTiming.h"
#include "picture/GraphView.h"
#include "picture/PictureWindow.h"
#include "picture/StepPlayer.h"
#include "platform/Forms.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kStepMs = 16.0;

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Vertex v lists v + 1 to v + 13, round past 99: every walk reaches all 99.
void fill(adjlist::TAdjListLab *lab)
{
    platform::bringToFront(lab);
    click(lab->btnData);
    for (int v = 1; v <= 99; ++v)
        for (int k = 1; k <= 13; ++k)
            lab->StrGrid1->setCell(k, v - 1, QString::number((v - 1 + k) % 99 + 1));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int reps = bench::runsPerRow(51);
    TervaloSession session;
    std::printf("%-46s %7s %7s %12s %5s %10s  %s\n", "Player step", "steps", "marked", "median (ms)", "runs", "target",
                "met");
    const struct {
        const char *name;
        adjlist::TAdjListLab *lab;
    } labs[] = {{"lab 2", traversal::fLab02}, {"lab 3", traversal::fLab03}, {"lab 4", spanning::fLab04}};
    for (const auto &l : labs) {
        for (bool result : {false, true}) {
            fill(l.lab);
            if (!shell::fMain->pictureWindow() || !shell::fMain->pictureWindow()->isVisible())
                shell::fMain->sbDesen->click();
            picture::PictureWindow *w = shell::fMain->pictureWindow();
            w->resize(1000, 900);
            if (result)
                click(l.lab->btnRez);
            w->refresh();
            picture::StepPlayer *p = w->player();
            const int steps = int(p->stepCount());
            auto redraw = [&] {
                w->view()->repaint();
                l.lab->StrGrid1->viewport()->repaint();
            };
            p->toStart();
            for (int k = 0; k < steps / 2; ++k)
                p->forward();
            redraw();
            QCoreApplication::processEvents();
            for (bool forward : {true, false}) {
                std::vector<double> ms;
                QElapsedTimer timer;
                for (int i = 0; i < reps; ++i) {
                    QCoreApplication::processEvents();
                    timer.start();
                    forward ? p->forward() : p->back();
                    redraw();
                    ms.push_back(double(timer.nsecsElapsed()) / 1e6);
                }
                // How many vertices the step draws in a state, to show that it does.
                int marked = 0;
                for (const picture::Vertex &v : w->view()->picture().vertices)
                    marked += v.visited || v.waiting || v.current ? 1 : 0;
                const double m = median(ms);
                std::printf(
                    "%-46s %7d %7d %12.2f %5d %10.0f  %s\n",
                    qPrintable(QStringLiteral("%1%2: one step %3, redrawn")
                                   .arg(QLatin1String(l.name), result ? QStringLiteral(", result shown") : QString(),
                                        forward ? QStringLiteral("forward") : QStringLiteral("back"))),
                    steps, marked, m, reps, kStepMs, m <= kStepMs ? "yes" : "NO");
            }
        }
        platform::bringToFront(l.lab);
    }
    return 0;
}
