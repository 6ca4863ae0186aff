// Graphs from other programs' formats on the largest input a lab takes: 99
// vertices of 13 neighbours each as an edge list, a matrix, a list text, DOT
// and GraphML, each read and made the lab's input (DOT through the Graphviz
// module); and the edge list pasted into lab 4 by "Lipire graf", its grid
// painted.
//
// TERVALO_BENCH_REPS=N   timed runs per row (default 21)
#include "bench/BenchTiming.h"
#include "exercise/Exercise.h"
#include "formats/GraphImport.h"
#include "picture/GraphvizLayout.h"
#include "shell/ExerciseFiles.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <cstdio>

namespace {

constexpr double kTargetMs = 20.0;
constexpr int kVertices = 99;
constexpr int kPerList = 13;

// Vertex v's k-th neighbour: v + 1 to v + 13, round past 99; every list
// holds 13 in a directed lab. For lab 4 the edge list gives each edge once,
// six on from each vertex: twelve in each list, since 99 vertices of 13
// neighbours each would hold an odd sum of ends.
int neighbour(int v, int k)
{
    return (v - 1 + k) % kVertices + 1;
}

QByteArray edgeList(bool onceEach)
{
    QByteArray pairs;
    int m = 0;
    for (int v = 1; v <= kVertices; ++v)
        for (int k = 1; k <= kPerList; ++k)
            if (!onceEach || k <= kPerList / 2) {
                pairs += QByteArray::number(v) + ' ' + QByteArray::number(neighbour(v, k)) + '\n';
                ++m;
            }
    return QByteArray::number(kVertices) + ' ' + QByteArray::number(m) + '\n' + pairs;
}

QByteArray matrix()
{
    QByteArray text = QByteArray::number(kVertices) + '\n';
    for (int v = 1; v <= kVertices; ++v) {
        QByteArray row(2 * kVertices, ' ');
        for (int w = 0; w < kVertices; ++w)
            row[2 * w] = '0';
        for (int k = 1; k <= kPerList; ++k)
            row[2 * (neighbour(v, k) - 1)] = '1';
        text += row.trimmed() + '\n';
    }
    return text;
}

QByteArray listText()
{
    QByteArray text;
    for (int v = 1; v <= kVertices; ++v) {
        text += QByteArray::number(v) + " - ";
        for (int k = 1; k <= kPerList; ++k)
            text += QByteArray::number(neighbour(v, k)) + ' ';
        text += '\n';
    }
    return text;
}

QByteArray dot()
{
    QByteArray text = "digraph G {\n";
    for (int v = 1; v <= kVertices; ++v)
        for (int k = 1; k <= kPerList; ++k)
            text += "  " + QByteArray::number(v) + " -> " + QByteArray::number(neighbour(v, k)) + ";\n";
    return text + "}\n";
}

QByteArray graphMl()
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
                      "<graph id=\"G\" edgedefault=\"directed\">\n";
    for (int v = 1; v <= kVertices; ++v)
        text += "<node id=\"" + QByteArray::number(v) + "\"/>\n";
    for (int v = 1; v <= kVertices; ++v)
        for (int k = 1; k <= kPerList; ++k)
            text += "<edge source=\"" + QByteArray::number(v) + "\" target=\"" + QByteArray::number(neighbour(v, k)) +
                    "\"/>\n";
    return text + "</graph>\n</graphml>\n";
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int reps = bench::runsPerRow(21);
    struct Row {
        const char *name;
        formats::Format format;
        QByteArray bytes;
        exercise::Lab lab;
        int perList; // what each list holds after: 12 for an undirected 99-vertex regular graph
    } rows[] = {
        {"edge list, lab 2", formats::Format::EdgeList, edgeList(false), exercise::Lab::DepthFirst, kPerList},
        {"edge list, lab 4 (both lists)", formats::Format::EdgeList, edgeList(true), exercise::Lab::SpanningTree,
         kPerList - 1},
        {"adjacency matrix, lab 3", formats::Format::Matrix, matrix(), exercise::Lab::BreadthFirst, kPerList},
        {"list text, lab 2", formats::Format::ListText, listText(), exercise::Lab::DepthFirst, kPerList},
        {"DOT (Graphviz), lab 2", formats::Format::Dot, dot(), exercise::Lab::DepthFirst, kPerList},
        {"GraphML, lab 3", formats::Format::GraphMl, graphMl(), exercise::Lab::BreadthFirst, kPerList},
    };
    std::printf("%-34s %8s %12s %5s %8s  %s\n", "Import of 99 x 13", "bytes", "median (ms)", "runs", "target", "met");
    for (const Row &row : rows) {
        formats::Import in;
        const double ms = bench::medianMs(reps, [&] {
            in = formats::importBytes(row.bytes, row.format, row.lab, picture::GraphvizLayout::readDot, false);
        });
        // Every list full: the import read the whole graph.
        if (!in.input || in.input->lists.cell(row.perList, kVertices - 1).isEmpty() ||
            !in.input->lists.cell(row.perList + 1, kVertices - 1).isEmpty()) {
            std::printf("%s: %s\n", row.name, qPrintable(in.error));
            return 1;
        }
        std::printf("%-34s %8lld %12.3f %5d %8.0f  %s\n", row.name, qlonglong(row.bytes.size()), ms, reps, kTargetMs,
                    ms <= kTargetMs ? "yes" : "NO");
    }

    // The whole of "Lipire graf" on the real window.
    TervaloSession session;
    shell::ExerciseFiles *files = shell::fMain->files();
    exercise::Exercise *lab4 = files->exerciseOf(exercise::Lab::SpanningTree);
    platform::bringToFront(lab4->window());
    QApplication::clipboard()->setText(QString::fromLatin1(edgeList(true)));
    const double ms = bench::medianMs(
        reps,
        [&] {
            if (!files->pasteGraph())
                std::abort();
            lab4->window()->repaint();
        },
        [&] {
            lab4->setInput(exercise::initialInput(exercise::Lab::SpanningTree));
            QApplication::processEvents();
        });
    std::printf("%-34s %8lld %12.3f %5d %8.0f  %s\n", "Lipire graf, lab 4, grid painted",
                qlonglong(edgeList(true).size()), ms, reps, kTargetMs, ms <= kTargetMs ? "yes" : "NO");
    return 0;
}
