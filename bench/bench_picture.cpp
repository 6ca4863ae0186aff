// Layout and painting of graph pictures on the largest inputs the exercises
// allow: the time from a new picture to its first painted frame in a real
// GraphView, a repaint after new marks, and each Graphviz engine's layout
// alone, which is what the choice of engine rests on.
//
// Usage: bench_picture [NAME-PART]   only the rows whose name contains it
// TERVALO_BENCH_REPS=N               timed runs per row (default 11)
// TERVALO_BENCH_SLOW=0               skip dot on the dense graphs (seconds to minutes each)
#include "bench/BenchTiming.h"
#include "picture/GraphView.h"
#include "picture/GraphvizLayout.h"
#include "support/SamplePictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using picture::EdgeStyle;
using picture::GraphView;
using picture::GraphvizLayout;
using picture::Picture;
using Engine = picture::GraphvizLayout::Engine;

namespace {

constexpr double kFirstPaintMs = 100.0;
constexpr double kRepaintMs = 16.0;
constexpr double kNoTarget = 0.0;

struct Row {
    QString name;
    QString engine;
    double medianMs;
    int runs;
    double targetMs; // kNoTarget: for comparison only
};

std::vector<Row> g_rows;
QString g_filter;
int g_reps = 11;

bool wanted(const QString &name)
{
    return g_filter.isEmpty() || name.contains(g_filter, Qt::CaseInsensitive);
}

// The median of `runs` timed calls of action, `before` each untimed.
double median(int runs, const std::function<void()> &action, const std::function<void()> &before = {})
{
    return bench::medianMs(runs, action, [&] {
        if (before)
            before();
        QCoreApplication::processEvents();
    });
}

struct Input {
    QString name;
    Picture picture;
};

// A new picture shown in the view up to its painted frame: the layout and
// the first paint, as a student waits for them.
void firstPaint(GraphView &view, const Input &in)
{
    const QString name = QStringLiteral("layout + first paint: ") + in.name;
    if (!wanted(name))
        return;
    const double ms = median(
        g_reps,
        [&] {
            view.setPicture(in.picture);
            view.repaint();
        },
        [&] {
            view.setPicture(Picture{});
            view.repaint();
        });
    g_rows.push_back({name, view.layout().engine, ms, g_reps, kFirstPaintMs});
}

// New marks on the shown picture: only a repaint.
void repaint(GraphView &view, const Input &in)
{
    const QString name = QStringLiteral("new marks, repaint: ") + in.name;
    if (!wanted(name))
        return;
    view.setPicture(in.picture);
    view.repaint();
    const int layouts = view.layoutCount();
    int step = 0;
    const double ms = median(g_reps, [&] {
        Picture marked = in.picture;
        ++step;
        if (!marked.edges.isEmpty())
            marked.edges[step % marked.edges.size()].style = EdgeStyle::Current;
        marked.vertices[step % marked.vertices.size()].current = true;
        marked.vertices[step % marked.vertices.size()].badge = QString::number(step);
        view.setPicture(marked);
        view.repaint();
    });
    const bool relaidOut = view.layoutCount() != layouts;
    g_rows.push_back({name + (relaidOut ? QStringLiteral(" (LAID OUT AGAIN)") : QString()), view.layout().engine, ms,
                      g_reps, kRepaintMs});
}

// Dot on the dense inputs takes seconds: one run of those is told.
void layoutAlone(const Input &in, Engine engine)
{
    const QString name = QStringLiteral("layout alone: ") + in.name;
    if (!wanted(name))
        return;
    QString used;
    auto run = [&] { used = GraphvizLayout::layout(in.picture, engine).engine; };
    const double once = median(1, run);
    if (once > 500.0) {
        g_rows.push_back({name, used, once, 1, kNoTarget});
        return;
    }
    g_rows.push_back({name, used, median(g_reps, run), g_reps, kNoTarget});
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        g_filter = QString::fromLocal8Bit(argv[1]);
    g_reps = bench::runsPerRow(g_reps);
    const bool slow = qEnvironmentVariable("TERVALO_BENCH_SLOW") != QLatin1String("0");

    const std::vector<Input> inputs = {
        {QStringLiteral("tree, 99 vertices"), samples::tree(99, 3, 99)},
        {QStringLiteral("99 x 13 entries"), samples::dense(99, 13, 11, false)},
        {QStringLiteral("99 x 13 entries, ranked"), samples::dense(99, 13, 11, true)},
        {QStringLiteral("directed 10 x 10, loops, parallel"), samples::smallDirected()},
    };
    // Where dot stops paying: the engine rule's threshold, layout alone.
    const std::vector<Input> middle = {
        {QStringLiteral("99 x 2 entries"), samples::dense(99, 2, 11, false)},
        {QStringLiteral("99 x 3 entries"), samples::dense(99, 3, 11, false)},
        {QStringLiteral("99 x 4 entries"), samples::dense(99, 4, 11, false)},
        {QStringLiteral("99 x 4 entries, ranked"), samples::dense(99, 4, 11, true)},
    };

    // The first layout of the process loads Graphviz's plugins.
    {
        QElapsedTimer timer;
        timer.start();
        GraphvizLayout::layout(inputs.back().picture);
        g_rows.push_back({QStringLiteral("first layout of the process (Graphviz starts)"), QStringLiteral("dot"),
                          double(timer.nsecsElapsed()) / 1e6, 1, kNoTarget});
    }

    GraphView view;
    view.resize(1000, 700);
    view.show();
    for (const Input &in : inputs)
        firstPaint(view, in);
    for (const Input &in : inputs)
        repaint(view, in);

    std::vector<Input> all = inputs;
    all.insert(all.end(), middle.begin(), middle.end());
    for (const Input &in : all) {
        const bool dense = in.picture.edges.size() - in.picture.vertices.size() > 150;
        for (Engine engine : {Engine::Dot, Engine::Ranked, Engine::Neato, Engine::Sfdp}) {
            if (dense && engine == Engine::Dot && !slow)
                continue;
            layoutAlone(in, engine);
        }
    }
    for (const Input &in : middle)
        layoutAlone(in, Engine::Auto);

    int width = 0;
    for (const Row &r : g_rows)
        width = std::max(width, int(r.name.size()));
    std::printf("%-*s %-8s %12s %5s %10s  %s\n", width, "Picture", "engine", "median (ms)", "runs", "target", "met");
    for (const Row &r : g_rows) {
        const bool target = r.targetMs > 0;
        std::printf("%-*s %-8s %12.2f %5d %10s  %s\n", width, qPrintable(r.name), qPrintable(r.engine), r.medianMs,
                    r.runs, target ? qPrintable(QString::number(r.targetMs, 'f', 0)) : "-",
                    target ? (r.medianMs <= r.targetMs ? "yes" : "NO") : "");
    }
    return 0;
}
