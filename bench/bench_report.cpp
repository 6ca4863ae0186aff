// The lab report of the largest inputs written to an A4 PDF: gathering the
// report from the exercise window (its walk or extraction and the picture's
// layout) and painting every page into the file.
//
// TERVALO_BENCH_REPS=N   timed runs per row (default 7)
#include "bench/BenchTiming.h"
#include "exercise/Exercise.h"
#include "report/LabReport.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab_02.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kTargetMs = 300.0;

double medianMs(int runs, platform::TForm *exercise, const QString &fileName)
{
    return bench::medianMs(
        runs,
        [&] {
            report::writePdf(report::buildReport(exercise::Exercise::of(exercise),
                                                 {QStringLiteral("Ana"), QStringLiteral("A-1")}, QDate::currentDate()),
                             fileName);
        },
        [&] { QFile::remove(fileName); });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int reps = bench::runsPerRow(7);
    TervaloSession session;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Raport.pdf"));

    // Lab 2: a chain through all 99 vertices, the longest walk (494 steps).
    QStringList chain;
    for (int v = 1; v < 99; ++v)
        chain << QStringLiteral("%1: %2").arg(v).arg(v + 1);
    click(traversal::fLab02->btnData);
    setLists(*traversal::fLab02->StrGrid1->gridModel(), chain.join(QStringLiteral("; ")));
    // Lab 4: every vertex lists 13 others, the fullest grid.
    QStringList dense;
    for (int v = 1; v <= 99; ++v) {
        QStringList entries;
        for (int k = 1; k <= 13; ++k)
            entries << QString::number((v - 1 + k * 7) % 99 + 1);
        dense << QStringLiteral("%1: %2").arg(v).arg(entries.join(QStringLiteral(", ")));
    }
    click(spanning::fLab04->btnData);
    setLists(*spanning::fLab04->StrGrid1->gridModel(), dense.join(QStringLiteral("; ")));

    struct Row {
        const char *name;
        platform::TForm *exercise;
    } rows[] = {{"lab 2, chain of 99 vertices", traversal::fLab02}, {"lab 4, 99 x 13 entries", spanning::fLab04}};
    std::printf("%-32s %12s %5s %8s  %s\n", "Report to PDF", "median (ms)", "runs", "target", "met");
    for (const Row &row : rows) {
        const double ms = medianMs(reps, row.exercise, file);
        std::printf("%-32s %12.2f %5d %8.0f  %s\n", row.name, ms, reps, kTargetMs, ms <= kTargetMs ? "yes" : "NO");
    }
    return 0;
}
