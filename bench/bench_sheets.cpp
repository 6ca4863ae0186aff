// A class's sheets and key for 30 students written as PDFs, and its Moodle
// question bank of 30 questions, each lab at its largest size (offscreen):
// the graphs, their layouts, the pages or the PNG pictures.
#include "bench/BenchTiming.h"
#include "report/ClassSheets.h"
#include "report/MoodleBank.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    // Qt needs a QGuiApplication before fonts and text can be used for painting, so it comes ahead
    // of all the report work.
    QGuiApplication app(argc, argv);
    const int reps = bench::runsPerRow(5);
    // The limit is for a whole class in one run, in both tables: 3000 ms over 30 students leaves
    // 100 ms for each.
    constexpr double kTargetMs = 3000.0;
    QTemporaryDir dir;
    std::printf("%-44s %12s %5s %8s  %s\n", "Sheets and key", "median (ms)", "runs", "target", "met");
    for (int lab = classwork::kFirstLab; lab <= classwork::kLastLab; ++lab) {
        const int size = classwork::sizeRange(lab).max;
        // Handing out the codes is timed along with both PDFs. The last argument changes with i,
        // so the runs don't all repeat one call.
        const double median = bench::medianMs(reps, [&](int i) {
            const QList<report::ClassMember> members =
                report::assignCodes(report::numberedNames(30), lab, size, quint32(i + 1));
            // Each run and each lab reuses these two file names, so the folder holds one pair at a
            // time and goes away with dir.
            report::writeSheets(members, dir.filePath(QStringLiteral("fise.pdf")));
            report::writeKey(members, dir.filePath(QStringLiteral("cheie.pdf")));
        });
        // Kept in a named variable because printf reads the bytes through constData().
        const QByteArray name =
            QStringLiteral("30 sheets and the key, lab %1, %2 vertices").arg(lab).arg(size).toUtf8();
        std::printf("%-44s %12.1f %5d %8.0f  %s\n", name.constData(), median, reps, kTargetMs,
                    median <= kTargetMs ? "yes" : "NO");
    }
    std::printf("\n%-44s %12s %5s %8s  %s\n", "Moodle bank", "median (ms)", "runs", "target", "met");
    for (int lab = classwork::kFirstLab; lab <= classwork::kLastLab; ++lab) {
        const int size = classwork::sizeRange(lab).max;
        // One timed run covers assigning the codes and writing all 30 questions to a single XML
        // file.
        const double median = bench::medianMs(reps, [&](int i) {
            report::writeMoodleBank(report::assignCodes(report::numberedNames(30), lab, size, quint32(i + 1)),
                                    dir.filePath(QStringLiteral("banca.xml")));
        });
        const QByteArray name = QStringLiteral("30 questions, lab %1, %2 vertices").arg(lab).arg(size).toUtf8();
        std::printf("%-44s %12.1f %5d %8.0f  %s\n", name.constData(), median, reps, kTargetMs,
                    median <= kTargetMs ? "yes" : "NO");
    }
    // A "NO" in the tables does not change the exit status.
    return 0;
}
