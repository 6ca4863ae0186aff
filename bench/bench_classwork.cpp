// A whole class on the core alone: drawing an exercise code's graph, and
// checking a class's CSV of 1,000 answers into its verdict CSV.
//
// TERVALO_BENCH_REPS=N   timed runs per row (default 21)
#include "bench/BenchTiming.h"
#include "classwork/ClassCheck.h"
#include "classwork/Solution.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace classwork;

namespace {

constexpr double kGraphTargetMs = 1.0;
constexpr double kClassTargetMs = 1000.0;

void row(const char *name, double ms, int runs, double target)
{
    std::printf("%-44s %12.3f %5d %8.0f  %s\n", name, ms, runs, target, ms <= target ? "yes" : "NO");
}

// 1,000 students over the four labs at their preset sizes, the key's answer
// each; a third of them with two items swapped (wrong in labs 2 and 3, where
// order counts).
QString classCsv()
{
    QRandomGenerator rng(1000);
    QString csv = QStringLiteral("nume,cod,raspuns\n");
    for (int i = 0; i < 1000; ++i) {
        const int lab = 1 + i % 4;
        const Code code{lab, sizeRange(lab).preset, rng.bounded(kSeedCount)};
        QString answer = expectedAnswer(solutionOf(code));
        if (rng.bounded(3) == 0) {
            QStringList items = answer.split(u' ');
            items.swapItemsAt(1, items.size() - 1);
            answer = items.join(u' ');
        }
        csv += csvLine({QStringLiteral("Student %1").arg(i + 1), formatCode(code), answer});
    }
    return csv;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int reps = bench::runsPerRow(21);

    std::printf("%-44s %12s %5s %8s  %s\n", "Class work", "median (ms)", "runs", "target", "met");
    // Each run draws another seed, so no run repeats the one before.
    const struct {
        const char *name;
        int lab;
    } labs[] = {{"graph of a code, lab 1, 10 vertices", 1},
                {"graph of a code, lab 2, 16 vertices", 2},
                {"graph of a code, lab 3, 16 vertices", 3},
                {"graph of a code, lab 4, 12 vertices", 4}};
    for (const auto &lab : labs) {
        const int size = sizeRange(lab.lab).max;
        const double ms = bench::medianMs(reps, [&](int i) {
            const Code code{lab.lab, size, quint32(i * 977) % kSeedCount};
            if (lab.lab == 1)
                directedGraphOfCode(code);
            else
                listGridOfCode(code);
        });
        row(lab.name, ms, reps, kGraphTargetMs);
    }
    const double exercise = bench::medianMs(reps, [](int i) {
        solutionOf(Code{4, sizeRange(4).max, quint32(i * 977) % kSeedCount});
    });
    row("graph and extraction, lab 4, 12 vertices", exercise, reps, kGraphTargetMs);

    const QString csv = classCsv();
    int correct = 0;
    const int classReps = qMax(3, reps / 4);
    const double check = bench::medianMs(classReps, [&](int) {
        const ClassCheck result = checkClassCsv(csv);
        correct = result.count(Outcome::Correct);
        verdictsCsv(result);
    });
    row("check 1,000 answers (CSV in, CSV out)", check, classReps, kClassTargetMs);
    std::printf("(%d of the 1,000 answers right)\n", correct);
    return 0;
}
