// Every step of the longest run written for a lecture: lab 2's chain through
// all 99 vertices (about 500 steps), as an animated GIF 800 px wide and as
// PDF slides; the time per frame or page, and how much the process's peak
// memory grows while the GIF is written (frames go to the file as they are
// made, never held all at once).
//
// TERVALO_BENCH_REPS=N   timed runs per row (default 3)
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
constexpr double kSlidesTargetMsPerPage = 10.0;
constexpr double kMemoryTargetMb = 100.0;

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

    const double before = statusMb("VmRSS:");
    resetPeak();
    if (!picture::writeGif(deck, gif, {800, 700}))
        return 1;
    const double growth = statusMb("VmHWM:") - before;
    const double gifMs = bench::medianMs(reps, [&] { picture::writeGif(deck, gif, {800, 700}); }) / n;
    const double slidesMs = bench::medianMs(reps, [&] { picture::writeSlides(deck, pdf); }) / n;

    std::printf("Steps export, chain of 99 (%d steps)  %12s %5s %8s  %s\n", n, "median", "runs", "target", "met");
    std::printf("%-40s %12.2f %5d %8.0f  %s\n", "GIF at 800 px, ms per frame", gifMs, reps, kGifTargetMsPerFrame,
                gifMs <= kGifTargetMsPerFrame ? "yes" : "NO");
    std::printf("%-40s %12.1f %5d %8.0f  %s\n", "GIF, peak memory growth (MB)", growth, 1, kMemoryTargetMb,
                growth < kMemoryTargetMb ? "yes" : "NO");
    std::printf("%-40s %12.2f %5d %8.0f  %s\n", "Slides PDF, ms per page", slidesMs, reps, kSlidesTargetMsPerPage,
                slidesMs <= kSlidesTargetMsPerPage ? "yes" : "NO");
    return 0;
}
