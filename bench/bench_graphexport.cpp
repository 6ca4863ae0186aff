// A lab's graph written for other programs, at the largest input: 99 rows
// listing 13 vertices each, as the edge list, the matrix, DOT, GraphML and
// TikZ (offscreen, as TikZ lays the picture out).
//
// TERVALO_BENCH_REPS=N   timed runs per row (default 21)
#include "adjlist/ListGrid.h"
#include "bench/BenchTiming.h"
#include "exercise/ExerciseInput.h"
#include "exercise/ExerciseRun.h"
#include "formats/GraphExport.h"
#include "picture/GraphvizLayout.h"
#include "picture/LabPictures.h"
#include "picture/TikzExport.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <cstdio>

namespace {

constexpr double kTargetMs = 20.0;

void row(const QString &name, double ms, int runs, double target)
{
    std::printf("%-52s %12.3f %5d %8.0f  %s\n", qPrintable(name), ms, runs, target, ms <= target ? "yes" : "NO");
}

// A row with no target of its own, for the record.
void recordRow(const QString &name, double ms, int runs)
{
    std::printf("%-52s %12.3f %5d %8s  %s\n", qPrintable(name), ms, runs, "-", "-");
}

// Every row lists 13 vertices of the 99, none twice in a row's list.
exercise::Input fullGrid(int lab)
{
    exercise::Input input = exercise::initialInput(exercise::Lab(lab));
    input.entered = true;
    QRandomGenerator rng(quint32(99 * lab));
    for (int r = 0; r < adjlist::kRows; ++r) {
        QList<int> listed;
        while (listed.size() < adjlist::kListCols) {
            const int v = 1 + int(rng.bounded(adjlist::kRows));
            if (v != r + 1 && !listed.contains(v))
                listed << v;
        }
        input.lists.setCell(0, r, QString::number(r + 1));
        for (int c = 0; c < listed.size(); ++c)
            input.lists.setCell(c + 1, r, QString::number(listed[c]));
    }
    return input;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int reps = bench::runsPerRow(21);
    std::printf("%-52s %12s %5s %8s  %s\n", "Graph export, 99 x 13", "median (ms)", "runs", "target", "met");
    using formats::ExportFormat;
    const struct {
        ExportFormat format;
        const char *name;
    } formatsTimed[] = {{ExportFormat::EdgeList, "edge list"},
                        {ExportFormat::Matrix, "matrix"},
                        {ExportFormat::Dot, "DOT"},
                        {ExportFormat::GraphMl, "GraphML"}};
    for (int lab : {2, 4}) {
        const exercise::Input input = fullGrid(lab);
        for (const auto &f : formatsTimed) {
            const double ms =
                bench::medianMs(reps, [&] { formats::textOf(formats::graphOfInput(input).graph, f.format); });
            row(QStringLiteral("lab %1, %2").arg(lab).arg(QLatin1String(f.name)), ms, reps, kTargetMs);
        }
        // TikZ over the picture's layout, which the picture window holds
        // already; the layout itself is the picture's own row (bench_picture).
        const exercise::Run run = exercise::runOf(input);
        const picture::LabPicture shown = picture::exercisePicture(input, run);
        const picture::Layout layout = picture::GraphvizLayout::layout(shown.picture);
        const double tikz = bench::medianMs(reps, [&] {
            picture::tikzText(picture::exercisePicture(input, run).picture, layout, QStringLiteral("x"));
        });
        row(QStringLiteral("lab %1, TikZ with the result, laid out").arg(lab), tikz, reps, kTargetMs);
        const int once = qMin(reps, 3);
        const double whole = bench::medianMs(once, [&] { picture::tikzOfInput(input, run); });
        recordRow(QStringLiteral("lab %1, TikZ with its layout").arg(lab), whole, once);
    }
    return 0;
}
