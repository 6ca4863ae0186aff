// A lab's graph written in every format that can be read (the edge list,
// the adjacency matrix, DOT, GraphML) and read back into the same lab, from
// a file and as pasted text: the lists come back as the lab reads them. The
// edge list, DOT and GraphML keep each list's order; a matrix holds no order,
// so its lists come back in increasing order.
#include "GraphText.h"
#include "LabInputs.h"
#include "adjlist/ListGrid.h"
#include "classwork/Code.h"
#include "classwork/CodeInput.h"
#include "exercise/ExerciseInput.h"
#include "exercise/LabKinds.h"
#include "formats/GraphExport.h"
#include "formats/GraphImport.h"
#include "picture/GraphvizLayout.h"

#include <QApplication>
#include <QTest>

using exercise::Input;
using exercise::Lab;
using exercise::Method;
using formats::ExportFormat;
using formats::Format;

Q_DECLARE_METATYPE(exercise::Input)

namespace {

// Each list sorted: what a matrix gives back.
QString sortedLists(const QString &lists)
{
    QStringList out;
    for (const QString &item : lists.split(QLatin1String("; "), Qt::SkipEmptyParts)) {
        const QString vertex = item.section(u':', 0, 0);
        QList<int> entries;
        for (const QString &e : item.section(u':', 1).split(u',', Qt::SkipEmptyParts))
            entries << e.trimmed().toInt();
        std::sort(entries.begin(), entries.end());
        QStringList texts;
        for (int e : std::as_const(entries))
            texts << QString::number(e);
        out << vertex + QStringLiteral(": ") + texts.join(QLatin1String(", "));
    }
    return out.join(QLatin1String("; "));
}

// What the lab reads of an input: labs 2 to 4 their lists in the notation,
// lab 1 its arcs as an edge list, each vertex's arcs together in the order
// of its list (the list method's order).
QString labLists(const Input &input)
{
    if (exercise::kindOf(input.lab).grids() == exercise::LabKind::Grids::Lists)
        return listsOf(input.lists);
    formats::Graph g = formats::graphOfInput(input).graph;
    std::stable_sort(g.arcs.begin(), g.arcs.end(), [](auto a, auto b) { return a.first < b.first; });
    return QString::fromUtf8(formats::edgeListText(g)).replace(u'\n', QLatin1String(" / "));
}

const ExportFormat kReadable[] = {ExportFormat::EdgeList, ExportFormat::Matrix, ExportFormat::Dot,
                                  ExportFormat::GraphMl};

// The format a file of it is opened as, by its name's extension: DOT and
// GraphML by theirs, the edge list and the matrix (".txt") by their text.
std::optional<Format> formatByName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Dot:
        return Format::Dot;
    case ExportFormat::GraphMl:
        return Format::GraphMl;
    default:
        return std::nullopt;
    }
}

} // namespace

class TestGraphRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void readsBackTheSameLists_data();
    void readsBackTheSameLists();
};

void TestGraphRoundTrip::readsBackTheSameLists_data()
{
    QTest::addColumn<Input>("input");
    // What the lab reads after the edge list, DOT or GraphML, and after the
    // matrix; "=" for the input's own lists, "sorted" for them sorted.
    QTest::addColumn<QString>("pairsGive");
    QTest::addColumn<QString>("matrixGives");
    // Some of the names were renumbered on the way (the formats that keep
    // names say so when read back).
    QTest::addColumn<bool>("renamed");

    const auto row = [](const char *name, const Input &input, const char *pairs = "=", const char *matrix = "sorted",
                        bool renamed = false) {
        QTest::newRow(name) << input << QString::fromUtf8(pairs) << QString::fromUtf8(matrix) << renamed;
    };
    for (int lab : {2, 3})
        row(qPrintable(QStringLiteral("lab %1's example").arg(lab)), exampleInput(lab));
    row("lab 4's example", exampleInput(4));
    for (const char *code : {"L2-PX5UF", "L2-YEUA4", "L3-9JPYT", "L4-J63QC", "L4-U3UUH"})
        row(code, codeInput(QString::fromLatin1(code)));
    for (const exercise::LabKind *kind : exercise::labKinds()) {
        if (kind->grids() != exercise::LabKind::Grids::Lists)
            continue;
        const QString code = classwork::formatCode({kind->number(), kind->sizes().max, 4711});
        row(qPrintable(code), codeInput(code));
    }
    row("lab 2, lists against their numbers' order", listInput(2, QStringLiteral("1: 6, 5; 5: 2, 3; 6: 4")));
    row("lab 3, a chain through the whole grid", listInput(3, chainPast99().section(QLatin1String("; 99:"), 0, 0)));

    // Odd cells: what names no vertex is left out (as the picture leaves it),
    // a walk's list ends at its first empty cell or 0, a gap in the numbers
    // is a vertex with no list.
    row("lab 2, a word and a blank in a list", listInput(2, QStringLiteral("1: 2, x, 3;  2: a b, 4")), "1: 2, 3; 2: 4",
        "1: 2, 3; 2: 4");
    row("lab 3, a list ends at 0 and at an empty cell", listInput(3, QStringLiteral("1: 2, 0, 3; 2: 4, _, 5")),
        "1: 2; 2: 4", "1: 2; 2: 4");
    row("lab 2, a gap in the numbers", listInput(2, QStringLiteral("1: 7, 3")), "=", "1: 3, 7");
    row("lab 2, vertices with no row, renumbered", listInput(2, QStringLiteral("1: 150, -1, 2")), "1: 4, 3, 2",
        "1: 2, 3, 4", true);
    row("lab 4, empty and 0 cells passed over", listInput(4, QStringLiteral("1: _, 2, 0, 3; 2: 1; 3: 1")),
        "1: 2, 3; 2: 1; 3: 1", "1: 2, 3; 2: 1; 3: 1");
    row("lab 4, a list that puts a later edge first", listInput(4, QStringLiteral("1: 2, 3; 2: 1; 3: 4, 1; 4: 3")));
    // Lists that go round hold no one order of the edges: the graph comes
    // back whole, each list in the order its edges were first named.
    row("lab 4, lists that go round", listInput(4, QStringLiteral("1: 2, 3; 2: 3, 1; 3: 1, 2")),
        "1: 2, 3; 2: 1, 3; 3: 1, 2", "sorted");
    // An edge named at one end only is an edge: both ends list it.
    row("lab 4, an edge named at one end", listInput(4, QStringLiteral("1: 2, 3; 3: 1")), "1: 2, 3; 2: 1; 3: 1",
        "1: 2, 3; 2: 1; 3: 1");

    // Lab 1 from each of its grids; its lists come back in the list method
    // (a matrix in the adjacency method), each vertex's arcs together.
    row("lab 1, incidence", representationsInput(Method::Incidence, 3, QStringLiteral("0 -1 1/-1 1 0/1 0 -1")),
        "3 3 / 1 2 / 2 3 / 3 1 / ", "=");
    row("lab 1, adjacency", representationsInput(Method::Adjacency, 3, QStringLiteral("0 1 1/0 0 1/1 0 0")), "=", "=");
    row("lab 1, list out of order", representationsInput(Method::List, 4, QStringLiteral("4 2/1/_/3 1")), "=",
        "4 5 / 1 2 / 1 4 / 2 1 / 4 1 / 4 3 / ");
    row("lab 1, code L1-N8ZUR", codeInput(QStringLiteral("L1-N8ZUR")), "=", "sorted");
}

void TestGraphRoundTrip::readsBackTheSameLists()
{
    QFETCH(Input, input);
    QFETCH(QString, pairsGive);
    QFETCH(QString, matrixGives);
    QFETCH(bool, renamed);
    const bool lists = exercise::kindOf(input.lab).grids() == exercise::LabKind::Grids::Lists;
    const QString own = labLists(input);
    const auto expected = [&](const QString &wanted) {
        if (wanted == u"=")
            return own;
        if (wanted == u"sorted") {
            if (lists)
                return sortedLists(own);
            formats::Graph g = formats::graphOfInput(input).graph;
            std::sort(g.arcs.begin(), g.arcs.end());
            return QString::fromUtf8(formats::edgeListText(g)).replace(u'\n', QLatin1String(" / "));
        }
        return wanted;
    };
    const formats::Graph graph = formats::graphOfInput(input).graph;
    QVERIFY(!graph.names.isEmpty());
    for (const ExportFormat format : kReadable) {
        const std::optional<QByteArray> text = formats::textOf(graph, format);
        QVERIFY(text);
        const QString want = expected(format == ExportFormat::Matrix ? matrixGives : pairsGive);
        for (const bool pasted : {false, true}) {
            const QString how = formats::nameOf(format) + (pasted ? QStringLiteral(", pasted") : QString());
            const formats::Import back = formats::importBytes(*text, pasted ? std::nullopt : formatByName(format),
                                                              input.lab, &picture::GraphvizLayout::readDot, false);
            QVERIFY2(back.input, qPrintable(how + u' ' + back.error + u'\n' + QString::fromUtf8(*text)));
            QCOMPARE(back.input->lab, input.lab);
            QVERIFY2(labLists(*back.input) == want, qPrintable(how + QStringLiteral(": ") + labLists(*back.input) +
                                                               QStringLiteral(" against ") + want));
            // The edge list and the matrix number the vertices 1..n as they
            // write them; DOT and GraphML keep the names, so reading says how
            // it numbered them.
            const bool keepsNames = format == ExportFormat::Dot || format == ExportFormat::GraphMl;
            QCOMPARE(!back.renaming.isEmpty(), renamed && keepsNames);
        }
    }
}

QTEST_MAIN(TestGraphRoundTrip)
#include "tst_graph_roundtrip.moc"
