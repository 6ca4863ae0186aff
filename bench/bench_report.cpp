// The lab report of the largest inputs written to an A4 PDF: gathering the
// report from the exercise window (its walk or extraction and the picture's
// layout) and painting every page into the file. A chain of 50 vertices
// against the chain of 99, run by turns, shows how the report grows with the
// walk's steps.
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
// Twice the steps take at most this many times as long: near linear.
constexpr double kTargetRatio = 2.2;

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

// A chain 1 - 2 - ... - n as lists.
QString chainOf(int n)
{
    QStringList chain;
    for (int v = 1; v < n; ++v)
        chain << QStringLiteral("%1: %2").arg(v).arg(v + 1);
    return chain.join(QStringLiteral("; "));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Lab 2's report of the long chain and of the short one, by turns so that
// the machine's load falls on both alike; the medians and the median ratio.
struct Growth {
    double longMs = 0;
    double shortMs = 0;
    double ratio = 0;
};

Growth growth(int runs, int longChain, int shortChain, const QString &fileName)
{
    std::vector<double> longMs, shortMs, ratios;
    for (int i = 0; i < runs; ++i) {
        setLists(*traversal::fLab02->StrGrid1->gridModel(), chainOf(longChain));
        longMs.push_back(medianMs(1, traversal::fLab02, fileName));
        setLists(*traversal::fLab02->StrGrid1->gridModel(), chainOf(shortChain));
        shortMs.push_back(medianMs(1, traversal::fLab02, fileName));
        ratios.push_back(longMs.back() / shortMs.back());
    }
    return {median(longMs), median(shortMs), median(ratios)};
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
    click(traversal::fLab02->btnData);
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

    const auto print = [reps](const char *name, double ms) {
        std::printf("%-32s %12.2f %5d %8.0f  %s\n", name, ms, reps, kTargetMs, ms <= kTargetMs ? "yes" : "NO");
    };
    std::printf("%-32s %12s %5s %8s  %s\n", "Report to PDF", "median (ms)", "runs", "target", "met");
    const Growth chain = growth(reps, 99, 50, file);
    print("lab 2, chain of 99 vertices", chain.longMs);
    print("lab 2, chain of 50 vertices", chain.shortMs);
    print("lab 4, 99 x 13 entries", medianMs(reps, spanning::fLab04, file));
    std::printf("%-32s %12.2f %5d %8s  %s\n", "lab 2, chain 99 / chain 50", chain.ratio, reps, "<= 2.2",
                chain.ratio <= kTargetRatio ? "yes" : "NO");
    return 0;
}
