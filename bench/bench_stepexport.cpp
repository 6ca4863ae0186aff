// Every step of the longest runs written for a lecture. Lab 2's chain
// through all 99 vertices (about 500 steps), as an animated GIF 800 px and
// 2000 px (the widest) wide and as PDF slides: the time per frame or page,
// and how much the process's peak memory grows while the GIF is written
// (frames go to the file as they are made, never held all at once). Then the
// densest inputs that labs 2 and 4 take, 99 vertices listing 13 others each
// (thousands of steps), as slides: the whole file's time and the peak
// memory's growth, timed once.
//
// TERVALO_BENCH_REPS=N      timed runs per row of the chain (default 3)
// TERVALO_BENCH_KEEP=DIR     keep the dense slides there (lab2.pdf, lab4.pdf), to look at
// TERVALO_BENCH_DENSE_ONLY=1 only the dense slides' rows
// TERVALO_BENCH_DENSE_PAGES=N the dense slides stop after N pages (no file), to profile
#include "bench/BenchTiming.h"
#include "exercise/ExerciseInput.h"
#include "picture/StepExport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kGifTargetMsPerFrame = 20.0;
// The widest frame has 6.25 times the pixels of an 800 px one.
constexpr double kWideGifTargetMsPerFrame = 125.0;
constexpr double kSlidesTargetMsPerPage = 10.0;
constexpr double kMemoryTargetMb = 100.0;
constexpr double kDenseSlidesTargetS = 10.0;
constexpr double kDenseSlidesMemoryTargetMb = 20.0;

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The peak resident size starts again from the present one.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// How much the peak resident size grows while `run` runs, in megabytes.
template <class Run> double peakGrowthMb(Run run)
{
    const double before = statusMb("VmRSS:");
    resetPeak();
    run();
    return statusMb("VmHWM:") - before;
}

// 99 vertices, each listing 13 others.
exercise::Input denseInput(exercise::Lab lab)
{
    exercise::Input input = exercise::initialInput(lab);
    input.entered = true;
    for (int v = 1; v <= 99; ++v) {
        input.lists.setCell(0, v - 1, QString::number(v));
        for (int k = 1; k <= 13; ++k)
            input.lists.setCell(k, v - 1, QString::number((v + 7 * k - 1) % 99 + 1));
    }
    return input;
}

void row(const QByteArray &name, double value, int runs, double target, bool below)
{
    std::printf("%-40s %12.2f %5d %8.0f  %s\n", name.constData(), value, runs, target,
                (below ? value < target : value <= target) ? "yes" : "NO");
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int reps = bench::runsPerRow(3);
    exercise::Input chain = exercise::initialInput(exercise::Lab::DepthFirst);
    chain.entered = true;
    for (int v = 1; v <= 99; ++v) {
        chain.lists.setCell(0, v - 1, QString::number(v));
        if (v < 99)
            chain.lists.setCell(1, v - 1, QString::number(v + 1));
    }
    const picture::StepDeck deck(chain);
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("pasi.gif"));
    const QString pdf = dir.filePath(QStringLiteral("pasi.pdf"));
    const int n = deck.count();

    // The dense slides first, while the peak is the program's own: what a
    // command line run of them costs.
    struct Dense {
        QByteArray name;
        double seconds = 0;
        double growth = 0;
    };
    std::vector<Dense> dense;
    const QString keep = qEnvironmentVariable("TERVALO_BENCH_KEEP");
    for (const exercise::Lab lab : {exercise::Lab::DepthFirst, exercise::Lab::SpanningTree}) {
        const picture::StepDeck steps(denseInput(lab));
        Dense d;
        d.name = QStringLiteral("lab %1, %2 pages").arg(exercise::labNumber(lab)).arg(steps.count()).toUtf8();
        const QString file = keep.isEmpty() ? pdf : keep + QStringLiteral("/lab%1.pdf").arg(exercise::labNumber(lab));
        d.growth = peakGrowthMb([&] {
            QElapsedTimer timer;
            timer.start();
            const int pages = qEnvironmentVariableIntValue("TERVALO_BENCH_DENSE_PAGES");
            picture::writeSlides(steps, file, [pages](int done, int) { return pages <= 0 || done < pages; });
            d.seconds = double(timer.nsecsElapsed()) / 1e9;
        });
        dense.push_back(d);
    }
    const auto printDense = [&] {
        std::printf("\nSlides of 99 x 13 entries, timed once  %12s %5s %8s  %s\n", "value", "runs", "target", "met");
        for (const Dense &d : dense) {
            row(d.name + ", s", d.seconds, 1, kDenseSlidesTargetS, false);
            row(d.name + ", peak memory growth (MB)", d.growth, 1, kDenseSlidesMemoryTargetMb, true);
        }
    };
    if (qEnvironmentVariableIntValue("TERVALO_BENCH_DENSE_ONLY") > 0) {
        printDense();
        return 0;
    }
    const double growth = peakGrowthMb([&] { picture::writeGif(deck, gif, {800, 700}); });
    const double wideGrowth = peakGrowthMb([&] { picture::writeGif(deck, gif, {2000, 700}); });
    const double gifMs = bench::medianMs(reps, [&] { picture::writeGif(deck, gif, {800, 700}); }) / n;
    const double wideMs = bench::medianMs(reps, [&] { picture::writeGif(deck, gif, {2000, 700}); }) / n;
    const double slidesMs = bench::medianMs(reps, [&] { picture::writeSlides(deck, pdf); }) / n;

    std::printf("Steps export, chain of 99 (%d steps)  %12s %5s %8s  %s\n", n, "median", "runs", "target", "met");
    row("GIF at 800 px, ms per frame", gifMs, reps, kGifTargetMsPerFrame, false);
    row("GIF at 800 px, peak memory growth (MB)", growth, 1, kMemoryTargetMb, true);
    row("GIF at 2000 px, ms per frame", wideMs, reps, kWideGifTargetMsPerFrame, false);
    row("GIF at 2000 px, peak memory growth (MB)", wideGrowth, 1, kMemoryTargetMb, true);
    row("Slides PDF, ms per page", slidesMs, reps, kSlidesTargetMsPerPage, false);

    printDense();
    return 0;
}
