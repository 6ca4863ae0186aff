// Saving and opening exercises on the largest inputs: opening a file into the
// exercise, its grid painted; and the autosave's share of the UI thread (the
// snapshot of every exercise and handing it to the writer's thread).
//
// TERVALO_BENCH_REPS=N   timed runs per row (default 21)
#include "bench/BenchTiming.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseFile.h"
#include "shell/Autosave.h"
#include "shell/ExerciseFiles.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kOpenTargetMs = 50.0;
constexpr double kAutosaveTargetMs = 2.0;

// Lab 4's fullest grid: 99 vertices listing 13 others each.
exercise::Input fullLists(exercise::Lab lab)
{
    exercise::Input input = exercise::initialInput(lab);
    input.entered = true;
    for (int v = 1; v <= 99; ++v) {
        input.lists.setCell(0, v - 1, QString::number(v));
        for (int k = 1; k <= 13; ++k)
            input.lists.setCell(k, v - 1, QString::number((v - 1 + k * 7) % 99 + 1));
    }
    return input;
}

// Lab 1 at 10 vertices and 10 arcs, every grid filled.
exercise::Input fullRepresentations()
{
    exercise::Input input = exercise::initialInput(exercise::Lab::Representations);
    input.entered = true;
    exercise::Representations &r = input.representations;
    r.vertices = QStringLiteral("10");
    r.arcs = QStringLiteral("10");
    r.incidence = platform::CellGrid(11, 11);
    r.adjacency = platform::CellGrid(11, 11);
    r.list = platform::CellGrid(11, 11);
    for (int i = 1; i <= 10; ++i) {
        const int j = i % 10 + 1;
        r.incidence.setCell(i, i, QStringLiteral("1"));
        r.incidence.setCell(i, j, QStringLiteral("-1"));
        for (int c = 1; c <= 10; ++c) {
            r.adjacency.setCell(c, i, c == j ? QStringLiteral("1") : QStringLiteral("0"));
            r.list.setCell(c, i, c == 1 ? QString::number(j) : QString());
        }
    }
    return input;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int reps = bench::runsPerRow(21);
    TervaloSession session;
    QTemporaryDir dir;
    shell::ExerciseFiles *files = shell::fMain->files();

    struct Row {
        const char *name;
        exercise::Input input;
    } rows[] = {{"lab 1, 10 x 10, every grid", fullRepresentations()},
                {"lab 2, 99 x 13 entries", fullLists(exercise::Lab::DepthFirst)},
                {"lab 4, 99 x 13 entries", fullLists(exercise::Lab::SpanningTree)}};

    std::printf("%-34s %12s %5s %8s  %s\n", "Opening a file, grid painted", "median (ms)", "runs", "target", "met");
    for (const Row &row : rows) {
        const QString file = dir.filePath(QStringLiteral("lucrare%1.tervalo").arg(exercise::labNumber(row.input.lab)));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(exercise::writeExercise(row.input)) < 0)
            return 1;
        out.close();
        exercise::Exercise *exercise = files->exerciseOf(row.input.lab);
        const double ms = bench::medianMs(
            reps,
            [&] {
                if (!files->openFile(file))
                    std::abort();
                exercise->window()->repaint();
            },
            [&] {
                // From the start state, so that every open changes every cell.
                exercise->setInput(exercise::initialInput(row.input.lab));
                QApplication::processEvents();
            });
        if (!(exercise->input() == row.input))
            return 1;
        std::printf("%-34s %12.3f %5d %8.0f  %s\n", row.name, ms, reps, kOpenTargetMs,
                    ms <= kOpenTargetMs ? "yes" : "NO");
    }

    // Every exercise full at once: the largest snapshot there can be.
    for (const Row &row : rows)
        files->exerciseOf(row.input.lab)->setInput(row.input);
    files->exerciseOf(exercise::Lab::BreadthFirst)->setInput(fullLists(exercise::Lab::BreadthFirst));
    shell::Autosave *autosave = shell::fMain->autosave();
    const double ms = bench::medianMs(
        reps, [&] { autosave->saveNow(); }, [&] { autosave->flush(); });
    autosave->flush();
    if (!QFile::exists(autosave->fileName()))
        return 1;
    std::printf("%-34s %12.3f %5d %8.0f  %s\n", "Autosave, UI thread, 4 exercises", ms, reps, kAutosaveTargetMs,
                ms <= kAutosaveTargetMs ? "yes" : "NO");
    return 0;
}
