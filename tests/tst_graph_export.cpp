// A lab's graph written for other programs (the edge list, the adjacency
// matrix, DOT, GraphML, TikZ), and those programs reading it: Graphviz's dot
// and gvpr, networkx, pdflatex. A program that is missing fails the test
// and names its package.
#include "adjlist/AdjListLab.h"
#include "adjlist/ListGrid.h"
#include "classwork/Code.h"
#include "classwork/CodeInput.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseRun.h"
#include "formats/GraphExport.h"
#include "picture/GraphvizLayout.h"
#include "picture/PictureWindow.h"
#include "picture/TikzExport.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/SaveFile.h"
#include "platform/StringGrid.h"
#include "representations/ULab_01.h"
#include "shell/ExerciseFiles.h"
#include "shell/GraphExportAction.h"
#include "shell/UTervalo.h"
#include "support/GraphText.h"
#include "support/LabInputs.h"
#include "support/TestSupport.h"
#include "traversal/TraversalSteps.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using exercise::Input;
using exercise::Lab;
using exercise::Method;
using formats::ExportFormat;
using formats::Graph;

// The table of exportFromTheMenu has a column of this type, and QTest::addColumn and QFETCH carry
// values through Qt's meta-type system.
Q_DECLARE_METATYPE(ExportFormat)

namespace {

// Debian's own, which python3-networkx installs for: not a python3 that
// another installation puts earlier on the path.
constexpr char kPython[] = "/usr/bin/python3";

// What runTool brings back. The status stays -1 unless the program ended normally, so a crash, a
// timeout and a program that did not start all fail a check for status 0; `started` is what tells
// a missing program from a failing one.
struct Tool {
    bool started = false;
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// A real program, run to its end; `started` is false when it is not there.
Tool runTool(const QString &program, const QStringList &arguments, const QString &folder = {},
             const QByteArray &input = {})
{
    // A local QProcess: its destructor kills a program that is still running, so the early return
    // after a timeout leaves nothing behind.
    QProcess process;
    // With no folder given the program runs in the test's own working directory; pdflatex and its
    // companions need the folder, since their file names are relative.
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Tool tool;
    // Ten seconds to start; on failure the default Tool goes back, with started false and both
    // outputs empty.
    if (!process.waitForStarted(10000))
        return tool;
    // Set before the wait for the end, so that a program which starts and then hangs is reported
    // as a bad status and not as a missing package.
    tool.started = true;
    process.write(input);
    // Sends end of file. dot and gvpr read their graph from standard input until it ends, so
    // without this they would wait until the time below runs out.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        return tool;
    // An exit code has a meaning just after a normal exit; a crash is written as -1, which no
    // caller accepts.
    tool.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    tool.out = process.readAllStandardOutput();
    tool.err = process.readAllStandardError();
    return tool;
}

// A macro and not a function because QVERIFY2 returns from the function it stands in, which must
// be the test itself. The program and package must be string literals: they are joined to the
// message by the compiler.
#define VERIFY_TOOL(tool, program, package)                                                                            \
    QVERIFY2((tool).started, program " is missing: install the Debian package " package " (scripts/install-deps.sh)")

// The edge list's pairs as "x y" lines, both ends sorted for an undirected graph.
QStringList pairsOf(const QString &edgeList, bool directed)
{
    // The first line holds the counts of vertices and edges and must go: left in, a header "3 2"
    // would pass for an arc from 3 to 2. The text must have that line, as removeFirst needs a list
    // that is not empty.
    QStringList lines = edgeList.split(u'\n', Qt::SkipEmptyParts);
    lines.removeFirst();
    if (!directed)
        for (QString &line : lines) {
            const QStringList ends = line.split(u' ');
            if (ends[0].toInt() > ends[1].toInt())
                line = ends[1] + u' ' + ends[0];
        }
    return lines;
}

// The graphs the real programs are given: every lab's example and a few
// codes' graphs, lab 1 in each of its grids.
QList<QPair<QString, Input>> sampleInputs()
{
    // Read by the dot, networkx and pdflatex tests, so a sample added here reaches all three. The
    // name beside the input is what a failed check prints.
    QList<QPair<QString, Input>> samples;
    for (int lab : {2, 3, 4})
        samples << qMakePair(QStringLiteral("lab %1's example").arg(lab), exampleInput(lab));
    for (const char *code : {"L1-N8ZUR", "L2-PX5UF", "L2-YEUA4", "L3-9JPYT", "L4-J63QC", "L4-U3UUH"})
        samples << qMakePair(QString::fromLatin1(code), codeInput(QString::fromLatin1(code)));
    // Each lab's largest codes too.
    for (const exercise::LabKind *kind : exercise::labKinds()) {
        // The largest size the lab's kind allows, with a fixed last number, so that the same code
        // is asked for on each run.
        const QString code = classwork::formatCode({kind->number(), kind->sizes().max, 4711});
        samples << qMakePair(code, codeInput(code));
    }
    // Rows are parted by "/". In a row -1 marks where the arc leaves and 1 where it enters, and a
    // lone 1 is a loop: here 1 to 2, 2 to 3, 1 to 1 and 4 to 3, so the programs meet a loop too.
    samples << qMakePair(
        QStringLiteral("lab 1, incidence"),
        representationsInput(Method::Incidence, 4, QStringLiteral("-1 1 0 0/0 -1 1 0/1 0 0 0/0 0 1 -1")));
    samples << qMakePair(QStringLiteral("lab 1, list"),
                         representationsInput(Method::List, 3, QStringLiteral("2 3/3/1")));
    return samples;
}

// A file that cannot be opened reads as empty bytes, the same as an empty file. A caller that
// compares two results must therefore also check that one of them is not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared, and calls a slot once for each
// row of the slot with the same name and "_data" after it. The later slots start real programs or
// drive the lab windows.
class TestGraphExport : public QObject {
    Q_OBJECT
private slots:
    // The pair of names ties the table to its test; renaming one without the other leaves the test
    // without its rows.
    void labGraphs_data();
    void labGraphs();
    void noGraphBeforeItIsEntered();
    void formatsByName_data();
    void formatsByName();
    void oddNamesReadBack_data();
    void oddNamesReadBack();
    void dotRendersEveryExport();
    void networkxFindsTheSameGraphAndWalks();
    void pdflatexCompilesEveryPicture();
    void exportFromTheMenu_data();
    void exportFromTheMenu();
    void exportFromLabOne();
    void realSaveDialog();
    void exportRefusals();
};

// The graph of each lab's input, as its edge list, the cells left out, and
// the matrix of the same arcs.
void TestGraphExport::labGraphs_data()
{
    // edgeList is the whole expected text, counts line included; skipped is how many cells are
    // reported as no vertex; renumbered is the text that tells which names got another number,
    // empty when none did.
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("edgeList");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("renumbered");

    // Adds a row for labs 2 to 4. The lists are written "vertex: neighbours; ..." and the two last
    // arguments default to nothing skipped and nothing renumbered.
    const auto tree = [](int lab, const char *name, const char *lists, const char *edges, int skipped = 0,
                         const char *renumbered = "") {
        QTest::newRow(name) << listInput(lab, QString::fromUtf8(lists)) << QString::fromLatin1(edges) << skipped
                            << QString::fromLatin1(renumbered);
    };
    // "4 3" is four vertices and three arcs. 4 has no list of its own but is a vertex because 2
    // names it.
    tree(2, "lab 2, lists in order", "1: 2, 3; 2: 4", "4 3\n1 2\n1 3\n2 4\n");
    // The 3 after the 0 is not read, so there is no arc from 1 to 3; 3 still has its own arc to 4.
    tree(3, "lab 3, a list ends at 0", "1: 2, 0, 3; 3: 4", "4 2\n1 2\n3 4\n");
    // An empty cell ends the list as 0 does: 3 is not reached and the graph stops at two vertices.
    tree(3, "lab 3, a list ends at an empty cell", "1: 2, _, 3", "2 1\n1 2\n");
    // A cell that is no number does not end the list. It is counted as skipped and the 3 after it
    // still gives an arc.
    tree(2, "lab 2, a cell that is no number", "1: 2, x, 3", "3 2\n1 2\n1 3\n", 1);
    // The numbers between 1 and 5 become vertices as well, without arcs, so the count is 5 and not
    // 2.
    tree(2, "lab 2, a gap in the numbers", "1: 5", "5 1\n1 5\n");
    // 1 and 2 keep their numbers, then -1 and 150 take the next ones, 3 and 4, in the order they
    // are met. The arcs stay in list order, so 1 3 and 1 4 come before 1 2.
    tree(2, "lab 2, vertices with no row", "1: -1, 150, 2", "4 3\n1 3\n1 4\n1 2\n", 0, "-1 -> 3, 150 -> 4");
    // Three cells are skipped: one with a blank inside, one in quotes and one lone backslash. The
    // 2 with an extra blank before it still counts as a number.
    tree(3, "lab 3, blanks, quotes, backslashes", "1:  2, a b, \"q\", \\, 3", "3 2\n1 2\n1 3\n", 3);
    // An empty grid still has vertex 1, so the expected text is one vertex and no arc.
    tree(2, "lab 2, an empty grid", "", "1 0\n");
    // Both ends name each edge here, four entries in all, and the text holds two edges.
    tree(4, "lab 4, each edge once", "1: 2, 3; 2: 1; 3: 1", "3 2\n1 2\n1 3\n");
    // A pair is written from the list that names it first; the edges come in
    // the order that gives 3's list back (2 before 1).
    tree(4, "lab 4, the first list names the edge", "1: 3; 2: 3; 3: 2, 1", "3 2\n2 3\n1 3\n");
    // No order can serve all three lists: 1 wants 1-2 before 1-3, 3 wants 1-3 before 2-3, and 2
    // wants 2-3 before 1-2. The edges then stay in the order in which they were first named.
    tree(4, "lab 4, lists that go round keep the first naming", "1: 2, 3; 2: 3, 1; 3: 1, 2", "3 3\n1 2\n1 3\n2 3\n");
    // 1 wants 1-2 before 1-3 and 3 wants 3-4 before 1-3. Both can be met, so 3-4 moves ahead of
    // 1-3 although 1-3 was named earlier.
    tree(4, "lab 4, a later list puts an edge first", "1: 2, 3; 2: 1; 3: 4, 1; 4: 3", "4 3\n1 2\n3 4\n1 3\n");
    // One end is enough: 2 has no list that names 1, and the edge is still there.
    tree(4, "lab 4, named at one end", "1: 2", "2 1\n1 2\n");
    // 1 names the pair twice and 2 names it once. That gives two parallel edges, not one and not
    // three.
    tree(4, "lab 4, a pair twice", "1: 2, 2; 2: 1", "2 2\n1 2\n1 2\n");
    // Unlike in lab 3, an empty cell or a 0 does not end a list: 3 is still read. Neither cell
    // counts as skipped.
    tree(4, "lab 4, empty and 0 cells passed over", "1: _, 2, 0, 3; 2: 1; 3: 1", "3 2\n1 2\n1 3\n");
    // A negative number is skipped here, where lab 2 gives it a new number; together with the x
    // that makes two.
    tree(4, "lab 4, no vertex and no number", "1: -3, 2, x; 2: 1", "2 1\n1 2\n", 2);
    // A loop has both ends in one list, so a single naming makes the one edge 1 1.
    tree(4, "lab 4, a loop", "1: 1, 2; 2: 1", "2 2\n1 1\n1 2\n");
    // 05 and 01 are read as the numbers 5 and 1, so the two lists name the same edge.
    tree(4, "lab 4, leading zeros", "1: 05; 5: 01", "5 1\n1 5\n");
    tree(4, "lab 4, an empty grid", "", "1 0\n");

    // Adds a row for lab 1. Here n is given, not found from the cells; "/" parts the rows and "_"
    // stands for an empty cell.
    const auto lab1 = [](const char *name, Method method, int n, const char *rows, const char *edges, int skipped = 0) {
        QTest::newRow(name) << representationsInput(method, n, QString::fromLatin1(rows)) << QString::fromLatin1(edges)
                            << skipped << QString();
    };
    // Three arcs from three rows: -1 under 1 and 1 under 2 is the arc 1 2, the second row is 2 3,
    // and the third, with a 1 alone, is the loop 1 1.
    lab1("lab 1, incidence", Method::Incidence, 3, "-1 1 0/0 -1 1/1 0 0", "3 3\n1 2\n2 3\n1 1\n");
    // The row of zeros adds no arc and is not reported. In the last row the -1 is in column 3, so
    // the arc runs from 3 to 2.
    lab1("lab 1, an unmarked incidence row", Method::Incidence, 3, "-1 1 0/0 0 0/0 1 -1", "3 2\n1 2\n3 2\n");
    lab1("lab 1, adjacency", Method::Adjacency, 3, "0 1 1/0 0 1/1 0 0", "3 4\n1 2\n1 3\n2 3\n3 1\n");
    // Only the 1 in row 2, column 1 is an arc. The x and the 2 are passed over without being
    // counted as skipped.
    lab1("lab 1, adjacency reads only 1", Method::Adjacency, 2, "x 2/1 _", "2 1\n2 1\n");
    // The 0 ends the list of 2, so its 1 gives no arc, while the x in the list of 3 is skipped and
    // the 1 after it is read.
    lab1("lab 1, list", Method::List, 3, "2 3/3 0 1/x 1", "3 4\n1 2\n1 3\n2 3\n3 1\n", 1);
    // With n = 2 the 5 is no vertex: it is skipped and reported, not given a new number as lab 2
    // does with 150.
    lab1("lab 1, list past n", Method::List, 2, "2 5/1", "2 2\n1 2\n2 1\n", 1);
    // n was given, so two vertices stand without arcs, where an empty grid of lab 2 gives one.
    lab1("lab 1, an empty list", Method::List, 2, "_/_", "2 0\n");
}

void TestGraphExport::labGraphs()
{
    QFETCH(Input, input);
    QFETCH(QString, edgeList);
    QFETCH(int, skipped);
    QFETCH(QString, renumbered);
    const formats::LabGraph lab = formats::graphOfInput(input);
    QVERIFY(!lab.notEntered);
    const Graph &g = lab.graph;
    QCOMPARE(QString::fromUtf8(formats::edgeListText(g)), edgeList);
    QCOMPARE(lab.skipped.size(), skipped);
    // The count alone would also pass for other messages, so the wording of each is checked.
    for (const QString &line : lab.skipped)
        QVERIFY2(line.contains(QLatin1String("nu este un numar de virf")), qPrintable(line));
    QCOMPARE(formats::renumbering(g), renumbered);
    QCOMPARE(g.directed, exercise::kindOf(input.lab).graph() != exercise::LabKind::Graph::Undirected);

    // The matrix holds a 1 exactly where a pair joins its row and column.
    const QStringList pairs = pairsOf(edgeList, true);
    // The first number of the counts line. It comes from the expected text and not from the graph,
    // so the matrix is checked against the table.
    const int n = edgeList.section(u' ', 0, 0).toInt();
    // Empty parts are kept on purpose: the newline after the last row leaves one empty string, and
    // taking it off below proves that the text ends in exactly one newline.
    QStringList rows = QString::fromUtf8(formats::matrixText(g)).split(u'\n');
    QCOMPARE(rows.takeFirst(), QString::number(n));
    QCOMPARE(rows.takeLast(), QString());
    QCOMPARE(rows.size(), n);
    for (int i = 1; i <= n; ++i) {
        const QStringList cells = rows[i - 1].split(u' ');
        QCOMPARE(cells.size(), n);
        for (int j = 1; j <= n; ++j) {
            const QString ij = QStringLiteral("%1 %2").arg(i).arg(j), ji = QStringLiteral("%1 %2").arg(j).arg(i);
            // An undirected pair is written once but must fill both cells, so it is looked for
            // both ways round. contains() does not count, so a pair written twice still expects a
            // plain 1.
            const bool joined = pairs.contains(ij) || (!g.directed && pairs.contains(ji));
            QVERIFY2(cells[j - 1] == (joined ? u"1" : u"0"),
                     qPrintable(QStringLiteral("row %1 column %2").arg(i).arg(j)));
        }
    }
    // Every format says the graph is of the same vertices, each once.
    const QString dot = QString::fromUtf8(formats::dotText(g));
    QVERIFY(dot.startsWith(g.directed ? QLatin1String("digraph {\n") : QLatin1String("graph {\n")));
    // Counts the edge signs, so parallel edges must be written as often as the edge list has them.
    QCOMPARE(dot.count(g.directed ? QLatin1String(" -> ") : QLatin1String(" -- ")), pairs.size());
    const QString graphml = QString::fromUtf8(formats::graphMlText(g));
    QCOMPARE(graphml.count(QLatin1String("<node ")), n);
    QCOMPARE(graphml.count(QLatin1String("<edge ")), pairs.size());
}

void TestGraphExport::noGraphBeforeItIsEntered()
{
    // Runs over all the kinds, so a lab added to labKinds() is checked without a change here.
    for (const exercise::LabKind *kind : exercise::labKinds()) {
        const Input input = exercise::initialInput(kind->lab());
        QVERIFY(formats::graphOfInput(input).notEntered);
        // Empty bytes are how graphFile answers for an input that has not been entered.
        const picture::GraphFile file = picture::graphFile(input, {}, ExportFormat::Tikz);
        QVERIFY(file.bytes.isEmpty());
    }
}

// --format's names and the formats the extensions name.
void TestGraphExport::formatsByName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isName");
    // An int and not the enum, because "no format" needs a value of its own.
    QTest::addColumn<int>("format"); // -1: none
    // The text is also the row's name, so it must differ from row to row.
    const auto row = [](const char *text, bool isName, int format) {
        QTest::newRow(text) << QString::fromLatin1(text) << isName << format;
    };
    row("lista", true, int(ExportFormat::EdgeList));
    // Names are matched without regard to case; the test then expects the small letters back.
    row("MATRICE", true, int(ExportFormat::Matrix));
    row("dot", true, int(ExportFormat::Dot));
    row("graphml", true, int(ExportFormat::GraphMl));
    row("tikz", true, int(ExportFormat::Tikz));
    row("pdf", true, -1);
    row("graf.in", false, int(ExportFormat::EdgeList));
    row("graf.TXT", false, int(ExportFormat::EdgeList));
    row("graf.gv", false, int(ExportFormat::Dot));
    // The folder ends in .dot, but the extension of the file itself decides.
    row("dosar.dot/graf.graphml", false, int(ExportFormat::GraphMl));
    row("raport/desen.tex", false, int(ExportFormat::Tikz));
    // Without an extension no format can be told, and an unknown one such as .xml is not taken for
    // GraphML.
    row("graf", false, -1);
    row("graf.xml", false, -1);
}

void TestGraphExport::formatsByName()
{
    QFETCH(QString, text);
    QFETCH(bool, isName);
    QFETCH(int, format);
    const std::optional<ExportFormat> found =
        isName ? formats::formatNamed(text) : formats::exportFormatOfFileName(text);
    QCOMPARE(found ? int(*found) : -1, format);
    // The way back: nameOf must give the name that formatNamed accepted, so "MATRICE" comes back
    // as "matrice". File names are left out, since several extensions lead to one format.
    if (found && isName)
        QCOMPARE(formats::nameOf(*found), text.toLower());
}

// Names that DOT must quote, and that XML must escape, come back whole
// from Graphviz's own parser (gvpr) and from networkx's GraphML reader.
void TestGraphExport::oddNamesReadBack_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("directed");
    QTest::newRow("numbers") << QStringList{"1", "-1", "150", "0"} << true;
    // DOT's keywords hold in capitals as well as small letters, so "Graph" needs quotes like
    // "node"; "1a" needs them because an unquoted name may not start with a digit unless it is a
    // number.
    QTest::newRow("blanks and keywords") << QStringList{"a b", "node", "Graph", "x1", "1a"} << false;
    QTest::newRow("quotes") << QStringList{"\"q\"", "it's", "<b>", "a&b"} << true;
    // In a DOT string a backslash before a quote escapes the quote, so the name that ends in a
    // backslash could swallow its own closing quote, and the last name has both signs side by
    // side.
    QTest::newRow("backslashes") << QStringList{"a\\b", "end\\", "c\\\\d", "e\\\"f"} << true;
    QTest::newRow("letters beyond ASCII") << QStringList{"Ștefan", "virf-ă", "λ"} << false;
}

void TestGraphExport::oddNamesReadBack()
{
    QFETCH(QStringList, names);
    QFETCH(bool, directed);
    // Built by hand and not from a lab's input, to reach the writers with names of any kind. The
    // arcs join neighbours in the list, 0-1, 1-2 and so on; as no vertex starts more than one, the
    // order of the edges read back is not in doubt.
    Graph g;
    g.names = names;
    g.directed = directed;
    for (int k = 0; k + 1 < names.size(); ++k)
        g.arcs << qMakePair(k, k + 1);

    // Prints one name to a line, which works because none of the names holds a newline. The order
    // is compared too, so the vertices must be written in the order of names.
    const Tool nodes = runTool(QStringLiteral("gvpr"), {QStringLiteral("N{print($.name)}")}, {}, formats::dotText(g));
    VERIFY_TOOL(nodes, "gvpr", "graphviz");
    QVERIFY2(nodes.status == 0, nodes.err.constData());
    QCOMPARE(QString::fromUtf8(nodes.out).split(u'\n', Qt::SkipEmptyParts), names);
    const Tool edges = runTool(QStringLiteral("gvpr"), {QStringLiteral("E{print($.tail.name, \" > \", $.head.name)}")},
                               {}, formats::dotText(g));
    QVERIFY2(edges.status == 0, edges.err.constData());
    QStringList expected;
    // arcs holds indexes into names, counted from 0, not the names or the numbers written in the
    // files.
    for (const auto &[from, to] : g.arcs)
        expected << names[from] + QStringLiteral(" > ") + names[to];
    QCOMPARE(QString::fromUtf8(edges.out).split(u'\n', Qt::SkipEmptyParts), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("g.graphml"));
    platform::saveWholeFile(path, formats::graphMlText(g));
    // The three answers come in one JSON array: vertices, edges, directed or not. json.dumps
    // writes letters beyond ASCII as escapes, so the output does not depend on the locale of the
    // run.
    const Tool python = runTool(QString::fromLatin1(kPython),
                                {QStringLiteral("-c"),
                                 QStringLiteral("import sys, json, networkx as nx\n"
                                                "G = nx.read_graphml(sys.argv[1])\n"
                                                "print(json.dumps([list(G.nodes), [list(e) for e in G.edges], "
                                                "G.is_directed()]))"),
                                 path});
    VERIFY_TOOL(python, "python3", "python3-networkx");
    QVERIFY2(python.status == 0, python.err.constData());
    const QJsonArray read = QJsonDocument::fromJson(python.out).array();
    QCOMPARE(read.at(0).toVariant().toStringList(), names);
    QCOMPARE(read.at(1).toArray().size(), g.arcs.size());
    for (int k = 0; k < g.arcs.size(); ++k) {
        QStringList ends = read.at(1).toArray().at(k).toVariant().toStringList();
        QStringList ours{names[g.arcs[k].first], names[g.arcs[k].second]};
        // An undirected edge has no first end, and networkx may give it either way round; both
        // sides are sorted before they are compared.
        if (!directed) {
            ends.sort();
            ours.sort();
        }
        QCOMPARE(ends, ours);
    }
    QCOMPARE(read.at(2).toBool(), directed);
}

// dot draws every DOT we write, with a node for each vertex.
void TestGraphExport::dotRendersEveryExport()
{
    for (const auto &[name, input] : sampleInputs()) {
        const formats::LabGraph lab = formats::graphOfInput(input);
        const Tool dot = runTool(QStringLiteral("dot"), {QStringLiteral("-Tsvg")}, {}, formats::dotText(lab.graph));
        VERIFY_TOOL(dot, "dot", "graphviz");
        QVERIFY2(dot.status == 0, qPrintable(name + u' ' + QString::fromUtf8(dot.err)));
        // dot can write a warning and still exit with 0, so anything on its error output fails the
        // test as well.
        QVERIFY2(dot.err.isEmpty(), qPrintable(name + u' ' + QString::fromUtf8(dot.err)));
        QVERIFY2(dot.out.contains("<svg"), qPrintable(name));
        // dot gives each node and each edge of the SVG its own group with this class. Parallel
        // edges and loops count one by one, so the numbers must match the graph exactly.
        QCOMPARE(dot.out.count("class=\"node\""), lab.graph.names.size());
        QCOMPARE(dot.out.count("class=\"edge\""), lab.graph.arcs.size());
    }
}

// networkx reads our GraphML and our edge list to the same graph, and its
// walks over it, its neighbours in the order the edges were inserted, give
// lab 2's depth-first order, lab 3's breadth-first order and lab 4's tree.
void TestGraphExport::networkxFindsTheSameGraphAndWalks()
{
    // Takes one file of jobs and answers with one result for each, in order. Edges are compared in
    // multigraphs, since a plain graph would merge parallel ones; e[:2] drops the key that a
    // multigraph adds to an edge. The walks run over `simple`, filled line by line from the edge
    // list, because networkx visits neighbours in the order they were inserted. The tree job walks
    // H instead, built from the lists themselves, and sameEdges shows that H joins the same pairs
    // as the GraphML.
    static const char *script = R"(
import sys, json
import networkx as nx
out = []
for job in json.load(open(sys.argv[1])):
    G = nx.read_graphml(job["graphml"], node_type=int)
    lines = open(job["edges"]).read().split("\n")
    n, m = map(int, lines[0].split())
    E = nx.MultiDiGraph() if job["directed"] else nx.MultiGraph()
    E.add_nodes_from(range(1, n + 1))
    E.add_edges_from(nx.parse_edgelist(lines[1:m + 1], nodetype=int, data=False,
                                       create_using=nx.MultiDiGraph if job["directed"] else nx.MultiGraph).edges())
    simple = nx.DiGraph() if job["directed"] else nx.Graph()
    simple.add_nodes_from(range(1, n + 1))
    for line in lines[1:m + 1]:
        x, y = map(int, line.split())
        simple.add_edge(x, y)
    r = {"nodes": list(G.nodes), "edges": sorted(sorted(e[:2]) if not job["directed"] else list(e[:2]) for e in G.edges),
         "listNodes": list(E.nodes), "listEdges": sorted(sorted(e[:2]) if not job["directed"] else list(e[:2]) for e in E.edges),
         "directed": G.is_directed()}
    if job["walk"] == "dfs":
        r["order"] = list(nx.dfs_preorder_nodes(simple, 1))
    elif job["walk"] == "bfs":
        r["order"] = [1] + [v for u, v in nx.bfs_edges(simple, 1)]
        r["tree"] = [list(e) for e in nx.bfs_tree(simple, 1).edges]
    elif job["walk"] == "tree":
        # An undirected graph keeps one order for an edge's two ends: each
        # vertex's own list order is that of a digraph of both halves.
        H = nx.DiGraph()
        H.add_nodes_from(G.nodes)
        for v, ws in job["lists"]:
            for w in ws:
                H.add_edge(v, w)
        r["sameEdges"] = set(map(frozenset, H.to_undirected().edges)) == set(map(frozenset, G.edges))
        r["tree"] = [list(e) for e in nx.bfs_edges(H, 1)]
    out.append(r)
print(json.dumps(out))
)";
    QTemporaryDir dir;
    // All the samples go into one run of Python; a result belongs to its sample by position alone.
    QJsonArray jobs;
    QList<QPair<QString, Input>> samples = sampleInputs();
    // Lists in increasing order, where a neighbour's insertion order is its list's order.
    samples << qMakePair(QStringLiteral("lab 4, a cycle and a chord"),
                         listInput(4, QStringLiteral("1: 2, 4; 2: 1, 3, 4; 3: 2, 4; 4: 1, 2, 3")));
    // Lists that are not in increasing order: depth first gives 1 3 5 4 6 2 7 8, where a walk that
    // sorted the neighbours would go from 1 to 2.
    samples << qMakePair(QStringLiteral("lab 2, a deep tree"),
                         listInput(2, QStringLiteral("1: 3, 2; 3: 5, 4; 4: 6; 2: 7, 8")));
    // Breadth first by list order gives 1 4 3 2 9 8 5 7 6; the vertices of one level come in the
    // order of their parents' lists.
    samples << qMakePair(QStringLiteral("lab 3, a wide tree"),
                         listInput(3, QStringLiteral("1: 4, 3, 2; 4: 9, 8; 2: 5; 5: 7, 6")));
    // Both lists run parallel to samples, one entry for each turn of the loop, and are read by the
    // same index once Python has answered.
    QList<exercise::Run> runs;
    QList<Graph> graphs;
    for (int k = 0; k < samples.size(); ++k) {
        const Input &input = samples[k].second;
        const Graph g = formats::graphOfInput(input).graph;
        const QString graphml = dir.filePath(QStringLiteral("g%1.graphml").arg(k));
        const QString edges = dir.filePath(QStringLiteral("g%1.in").arg(k));
        platform::saveWholeFile(graphml, formats::graphMlText(g));
        platform::saveWholeFile(edges, formats::edgeListText(g));
        const exercise::LabKind &kind = exercise::kindOf(input.lab);
        // Not every kind has a walk. One that has none and is not undirected stays "none", which
        // matches no branch of the script, so just its vertices and edges are compared.
        const std::optional<traversal::Walk> walk = kind.walk();
        QString what = QStringLiteral("none");
        if (kind.graph() == exercise::LabKind::Graph::Undirected)
            what = QStringLiteral("tree");
        else if (walk)
            what = *walk == traversal::Walk::BreadthFirst ? QStringLiteral("bfs") : QStringLiteral("dfs");
        QJsonObject job{{"graphml", graphml}, {"edges", edges}, {"directed", g.directed}, {"walk", what}};
        if (what == u"tree") {
            // Each list's neighbours, in the order the extraction reads them.
            QJsonArray lists;
            // Rows count from 0 and vertices from 1, hence row + 1 below; column 0 is not part of
            // the list. Entries of another kind than Vertex are passed over and do not stop the
            // reading, as lab 4 needs.
            for (int row = 0; row < adjlist::kRows; ++row) {
                QJsonArray entries;
                for (int col = 1; col <= adjlist::kListCols; ++col) {
                    const adjlist::Entry entry = adjlist::graphEntry(input.lists.cell(col, row));
                    if (entry.kind == adjlist::EntryKind::Vertex)
                        entries.append(entry.vertex);
                }
                // A vertex without neighbours sends no list. The script still has it, because H
                // takes its vertices from the GraphML first.
                if (!entries.isEmpty())
                    lists.append(QJsonArray{row + 1, entries});
            }
            job.insert(QStringLiteral("lists"), lists);
        }
        jobs.append(job);
        // The lab's own result for the same input, to be held against the order or the tree that
        // networkx finds.
        runs << exercise::runOf(input);
        graphs << g;
    }
    const QString jobsPath = dir.filePath(QStringLiteral("jobs.json"));
    platform::saveWholeFile(jobsPath, QJsonDocument(jobs).toJson());
    const Tool python =
        runTool(QString::fromLatin1(kPython), {QStringLiteral("-c"), QString::fromLatin1(script), jobsPath});
    VERIFY_TOOL(python, "python3", "python3-networkx");
    QVERIFY2(python.status == 0, python.err.constData());
    const QJsonArray results = QJsonDocument::fromJson(python.out).array();
    // Checked before the loop, which reads the results by index.
    QCOMPARE(results.size(), samples.size());

    for (int k = 0; k < samples.size(); ++k) {
        const QString &name = samples[k].first;
        const Graph &g = graphs[k];
        const QJsonObject r = results.at(k).toObject();
        QList<int> names;
        for (const QString &v : g.names)
            names << v.toInt();
        QVariantList ourEdges;
        QList<QList<int>> sorted;
        // Brought to the form the script uses: the ends of an undirected edge in increasing order,
        // then the whole list sorted. Arcs 3 1 and 1 2 become 1 2 and 1 3. Order no longer
        // matters, but the number of parallel edges does.
        for (const auto &[from, to] : g.arcs) {
            QList<int> e{names[from], names[to]};
            if (!g.directed)
                std::sort(e.begin(), e.end());
            sorted << e;
        }
        std::sort(sorted.begin(), sorted.end());
        for (const QList<int> &e : sorted)
            ourEdges << QVariant(QVariantList{e[0], e[1]});
        // Reads one level of an array of numbers; used for the vertices, the walk's order and the
        // two ends of an edge.
        const auto ints = [](const QJsonValue &v) {
            QList<int> out;
            for (const QJsonValue &x : v.toArray())
                out << x.toInt();
            return out;
        };
        // Not sorted on either side: the vertices must come in the graph's own order, in both
        // files.
        QVERIFY2(ints(r["nodes"]) == names, qPrintable(name));
        QVERIFY2(ints(r["listNodes"]) == names, qPrintable(name));
        QVERIFY2(r["edges"].toArray().toVariantList() == ourEdges, qPrintable(name));
        QVERIFY2(r["listEdges"].toArray().toVariantList() == ourEdges, qPrintable(name));
        QVERIFY2(r["directed"].toBool() == g.directed, qPrintable(name));

        const exercise::Run &run = runs[k];
        // The script gives an order for "dfs" and "bfs" jobs alone, and then the lab's run must
        // have a walk too.
        if (r.contains("order")) {
            QVERIFY(run.walk);
            QList<int> order;
            for (const QString &v : run.walk->order)
                order << v.toInt();
            QVERIFY2(ints(r["order"]) == order, qPrintable(name));
        }
        if (run.tree) {
            // The Join steps flattened to from, to, from, to. The script's edges are flattened the
            // same way, so the edges must agree in direction and in the order they were joined,
            // not just as a set. Steps of other kinds are left out.
            QList<int> joined;
            for (const spanning::Step &step : run.tree->steps)
                if (step.kind == spanning::StepKind::Join)
                    joined << step.vertex << step.value;
            QList<int> theirs;
            for (const QJsonValue &e : r["tree"].toArray())
                theirs << ints(e);
            // Checked first: if the lists and the GraphML did not describe the same pairs,
            // comparing the trees would say nothing about the walk.
            QVERIFY2(r["sameEdges"].toBool(), qPrintable(name));
            QVERIFY2(theirs == joined, qPrintable(name));
        }
    }
}

// Every lab's picture, plain and with its result, and a picture of names
// that LaTeX must escape, \input into one minimal article: pdflatex compiles
// it and each picture takes one page.
void TestGraphExport::pdflatexCompilesEveryPicture()
{
    QTemporaryDir dir;
    QStringList pictures;
    // Numbers the files by how many there are so far and records the name, so the length of
    // pictures is also the number of pages expected.
    const auto add = [&](const QByteArray &tikz) {
        const QString name = QStringLiteral("desen%1.tex").arg(pictures.size());
        platform::saveWholeFile(dir.filePath(name), tikz);
        pictures << name;
    };
    QList<Input> inputs;
    for (const auto &[name, input] : sampleInputs())
        inputs << input;
    for (const Input &input : std::as_const(inputs)) {
        // An empty run asks for the plain picture, which must not mention the styles of a result.
        const QByteArray plain = picture::tikzOfInput(input, {});
        QVERIFY(plain.contains("\\begin{tikzpicture}"));
        QVERIFY(!plain.contains("tree edge"));
        add(plain);
        const exercise::Run run = exercise::runOf(input);
        // An input whose run gives no result has its plain picture alone.
        if (run.isEmpty())
            continue;
        const QByteArray marked = picture::tikzOfInput(input, run);
        QVERIFY(marked.contains("tree edge/.style"));
        // Lab 4's tree marks the edges left out of it; a walk marks the order of the visits
        // instead.
        QVERIFY(marked.contains(run.tree ? "removed edge" : "order"));
        add(marked);
    }
    picture::Picture odd;
    // Each name holds signs with a meaning of their own in LaTeX; unescaped, the % would turn the
    // rest of its line into a comment and the braces would vanish.
    for (const char *name : {"50%", "a_b", "{x}", "\\", "#1", "$5", "~^&"}) {
        picture::Vertex v;
        v.name = QString::fromLatin1(name);
        odd.vertices << v;
    }
    // The first two numbers are indexes into vertices: an edge from "50%" to "a_b" with an
    // underscore in its label, a loop on "a_b", and a faint edge between "{x}" and the backslash.
    odd.edges << picture::Edge{0, 1, QStringLiteral("u_1"), true} << picture::Edge{1, 1, {}, true}
              << picture::Edge{2, 3, {}, false, picture::EdgeStyle::Faint};
    // The badge has a comma, which parts options in TikZ. It is set before the layout is computed
    // below, so both see the same picture.
    odd.vertices[4].badge = QStringLiteral("1,2");
    add(picture::tikzText(odd, picture::GraphvizLayout::layout(odd), QStringLiteral("100% _test_")));

    QByteArray document = "\\documentclass{article}\n\\usepackage{tikz}\n\\begin{document}\n";
    // The page break after each picture is what lets the number of pages be compared with the
    // number of pictures.
    for (const QString &p : std::as_const(pictures))
        document += "\\input{" + p.toUtf8() + "}\n\\clearpage\n";
    // As the picture's own comment tells a student to fit a wide one.
    document += "\\resizebox{\\linewidth}{!}{\\input{" + pictures.first().toUtf8() + "}}\n\\clearpage\n";
    // The first picture is used a second time, made to fit the line, and gives one page more;
    // listing it again keeps the count equal to the pages.
    pictures << pictures.first();
    document += "\\end{document}\n";
    platform::saveWholeFile(dir.filePath(QStringLiteral("raport.tex")), document);
    // nonstopmode keeps LaTeX from waiting at its prompt, and halt-on-error makes the first error
    // end the run with a status other than 0. It runs in the temporary folder, where the relative
    // \input names are found and raport.pdf is written.
    const Tool latex = runTool(
        QStringLiteral("pdflatex"),
        {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"), QStringLiteral("raport.tex")},
        dir.path());
    VERIFY_TOOL(latex, "pdflatex", "texlive-latex-base and texlive-pictures");
    // pdflatex reports errors on its standard output, and since it stops at the first one, the end
    // of that text is the part to show.
    QVERIFY2(latex.status == 0, latex.out.right(3000).constData());
    // The copy is made when screenshotPath gives a path. The old file is removed first, because
    // QFile::copy does not overwrite.
    if (const QString shot = screenshotPath(QStringLiteral("graph_export_tikz.pdf")); !shot.isEmpty()) {
        QFile::remove(shot);
        QFile::copy(dir.filePath(QStringLiteral("raport.pdf")), shot);
    }
    // The status is not looked at here; output without a "Pages:" line fails just below and is
    // shown.
    const Tool info = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("raport.pdf")}, dir.path());
    VERIFY_TOOL(info, "pdfinfo", "poppler-utils");
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.out));
    QVERIFY2(pages.hasMatch(), info.out.constData());
    QCOMPARE(pages.captured(1).toInt(), pictures.size());
    // The "-" sends the text to standard output in place of a file.
    const Tool text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("raport.pdf"), QStringLiteral("-")}, dir.path());
    VERIFY_TOOL(text, "pdftotext", "poppler-utils");
    const QString words = QString::fromUtf8(text.out);
    // An underscore is a rule in LaTeX's first font, which has no text to extract.
    for (const char *name : {"50%", "{x}", "\\", "#1", "$5"})
        QVERIFY2(words.contains(QString::fromLatin1(name)), name);
}

// "Exportare graf..." from a lab window's keys: the filter chosen (or the
// name's own extension) gives the format, a name without an extension gets
// the format's.
void TestGraphExport::exportFromTheMenu_data()
{
    // filter is an index into GraphExportAction::filters(): 0 edge list, 1 matrix, 2 DOT, 3
    // GraphML, 4 TikZ. typed is the answer to the dialog and written the file expected; result
    // shows the lab's result first, and fromPicture presses the keys in the picture window.
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("fromPicture");
    QTest::newRow("edge list") << 2 << 0 << "graf" << ExportFormat::EdgeList << "graf.txt" << false << false;
    // .txt by itself means the edge list, but the matrix can have that extension too, so the
    // filter chosen decides.
    QTest::newRow("matrix, .txt") << 3 << 1 << "graf.txt" << ExportFormat::Matrix << "graf.txt" << false << false;
    // .dot belongs to one format, so the name wins over the filter.
    QTest::newRow("matrix filter, a .dot name")
        << 4 << 1 << "graf.dot" << ExportFormat::Dot << "graf.dot" << false << false;
    QTest::newRow("matrix filter, an .in name")
        << 2 << 1 << "graf.in" << ExportFormat::Matrix << "graf.in" << false << false;
    QTest::newRow("GraphML filter, a .tex name")
        << 3 << 3 << "desen.tex" << ExportFormat::Tikz << "desen.tex" << false << false;
    // An extension that names no format leaves the choice to the filter and is kept, with no .tex
    // added after it.
    QTest::newRow("TikZ filter, another extension")
        << 3 << 4 << "desen.tikz" << ExportFormat::Tikz << "desen.tikz" << false << false;
    QTest::newRow("dot") << 4 << 2 << "graf" << ExportFormat::Dot << "graf.dot" << false << false;
    QTest::newRow("graphml") << 2 << 3 << "g" << ExportFormat::GraphMl << "g.graphml" << false << false;
    QTest::newRow("tikz, plain") << 3 << 4 << "desen" << ExportFormat::Tikz << "desen.tex" << false << false;
    QTest::newRow("tikz, the result shown") << 4 << 4 << "desen" << ExportFormat::Tikz << "desen.tex" << true << false;
    QTest::newRow("tikz, lab 2's result") << 2 << 4 << "walk.tex" << ExportFormat::Tikz << "walk.tex" << true << false;
    QTest::newRow("from the picture window") << 4 << 4 << "p.tex" << ExportFormat::Tikz << "p.tex" << true << true;
    QTest::newRow("dot from the picture window") << 3 << 2 << "p" << ExportFormat::Dot << "p.dot" << false << true;
}

void TestGraphExport::exportFromTheMenu()
{
    QFETCH(int, lab);
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(ExportFormat, format);
    QFETCH(QString, written);
    QFETCH(bool, result);
    QFETCH(bool, fromPicture);
    TervaloSession session;
    QTemporaryDir dir;
    adjlist::TAdjListLab *w = listLab(lab);
    platform::bringToFront(w);
    // Enters the lab's data; without it the export is refused, as exportRefusals shows.
    click(w->btnData);
    if (result)
        click(w->btnRez);
    exercise::Exercise *e = exerciseOf(lab);
    // Makes sure the clicks above brought about the state that the row asks for, before the export
    // is judged.
    QCOMPARE(e->lastRun().isEmpty(), !result);
    // The answers must be waiting before the keys are pressed, as the save dialog takes them from
    // here.
    session.ui.saveAnswers << dir.filePath(typed);
    session.ui.filterAnswers << shell::GraphExportAction::filters().at(filter);
    // The shortcut goes to the window that has the focus, so the focus decides which window's
    // export is tested.
    if (fromPicture) {
        shell::fMain->sbDesen->click();
        focusOn(shell::fMain->pictureWindow());
    } else {
        focusOn(w->StrGrid1);
    }
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    QCOMPARE(session.ui.saveDialogs, 1);
    QCOMPARE(session.ui.errors(), QStringList());
    const QByteArray bytes = readAll(dir.filePath(written));
    // Expected bytes come from graphFile itself: this test is about the way from the keys to the
    // file, and what the formats contain is checked in the tests above.
    QCOMPARE(bytes, picture::graphFile(e->input(), e->lastRun(), format).bytes);
    // A missing file reads as empty bytes, so two empty sides would otherwise agree.
    QVERIFY(!bytes.isEmpty());
    if (format == ExportFormat::Tikz)
        QCOMPARE(bytes.contains("tree edge"), result);
    // Nothing else may be left in the folder, neither a temporary file nor a second one with a
    // doubled extension.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
}

// Lab 1's graph is the one of the grid on view, from its own window's keys.
void TestGraphExport::exportFromLabOne()
{
    TervaloSession session;
    QTemporaryDir dir;
    using representations::fLab01;
    platform::bringToFront(fLab01);
    click(fLab01->BitBtn1);
    exercise::Exercise *e = exerciseOf(1);
    // A ring of three arcs, 1 to 2, 2 to 3 and 3 to 1, put in place of whatever the button
    // entered.
    e->setInput(representationsInput(Method::Adjacency, 3, QStringLiteral("0 1 0/0 0 1/1 0 0")));
    // Finds the grid that the method in use shows. isVisibleTo asks whether it would be visible if
    // the form were, so the answer does not depend on the form being on the screen.
    const auto shown = []() -> platform::TStringGrid * {
        return fLab01->StrGrid2->isVisibleTo(fLab01)   ? fLab01->StrGrid2
               : fLab01->StrGrid3->isVisibleTo(fLab01) ? fLab01->StrGrid3
                                                       : fLab01->StrGrid1;
    };
    focusOn(shown());
    // No filter is answered here; .gv alone leads to DOT.
    session.ui.saveAnswers << dir.filePath(QStringLiteral("lab1.gv"));
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    QCOMPARE(session.ui.errors(), QStringList());
    // The text is spelled out, not taken from the writer: the vertices come first, one statement
    // each, so one without arcs would appear too, and then the arcs in order.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("lab1.gv"))),
             QByteArray("digraph {\n  1;\n  2;\n  3;\n  1 -> 2;\n  2 -> 3;\n  3 -> 1;\n}\n"));
}

// The real save dialog, answered as a student would: it offers the five
// formats, and the one chosen in it is the one written.
void TestGraphExport::realSaveDialog()
{
    TervaloSession session;
    // Takes away the session's prepared answers, so that the real dialog opens.
    platform::Application::instance().setModalUi(nullptr);
    QTemporaryDir dir;
    adjlist::TAdjListLab *w = listLab(4);
    platform::bringToFront(w);
    click(w->btnData);
    focusOn(w->StrGrid1);
    QStringList filters;
    // Set up before the keys are pressed: a modal dialog holds up the code that opened it, so the
    // lines after pressKey are too late to answer it.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Another modal window, such as a message, is closed so that the test does not hang;
        // filters then stays empty and the comparison below fails.
        if (!dialog) {
            modal->close();
            return;
        }
        filters = dialog->nameFilters();
        dialog->selectNameFilter(shell::GraphExportAction::filters().at(3));
        // The name of the field inside Qt's own file dialog. If it is not found, the dialog is
        // rejected and the missing file fails the test.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!edit)
            return dialog->reject();
        // Typed without an extension, so the .graphml of the file read below comes from the filter
        // selected in the dialog.
        edit->setText(dir.filePath(QStringLiteral("real")));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    // Waits for the dialog to be gone before the results are read.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(filters, shell::GraphExportAction::filters());
    QCOMPARE(readAll(dir.filePath(QStringLiteral("real.graphml"))),
             picture::graphFile(exerciseOf(4)->input(), {}, ExportFormat::GraphMl).bytes);
}

// Nothing to export, a folder that takes no file, the exercise's own file:
// a message, and no file changes.
void TestGraphExport::exportRefusals()
{
    TervaloSession session;
    QTemporaryDir dir;
    adjlist::TAdjListLab *w = listLab(3);
    platform::bringToFront(w);
    // The focus alone, without a click: the window is open but its data has not been entered.
    focusOn(w->btnData);
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    // The refusal must come before the save dialog, not after a name has been chosen.
    QCOMPARE(session.ui.saveDialogs, 0);
    QCOMPARE(session.ui.messages().size(), 1);
    QVERIFY(session.ui.messages().first().contains(QLatin1String("nu are inca un graf introdus")));

    click(w->btnData);
    focusOn(w->StrGrid1);
    // Forgets the message of the step before, so the counts below belong to this export alone.
    session.ui.clear();
    session.ui.saveAnswers << dir.filePath(QStringLiteral("nu-exista/graf.in"));
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    QCOMPARE(session.ui.errors().size(), 1);
    QVERIFY2(session.ui.errors().first().contains(QLatin1String("graf.in")), qPrintable(session.ui.errors().first()));
    // The folder is not made for the sake of the file: a failed export leaves nothing behind.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nu-exista"))));

    const QString own = dir.filePath(QStringLiteral("tema.tervalo"));
    session.ui.clear();
    session.ui.saveAnswers << own;
    // Saves the exercise under this name, which makes it the exercise's own file; the export below
    // is then given the same path.
    shell::fMain->files()->saveAs();
    focusOn(w->StrGrid1);
    const QByteArray saved = readAll(own);
    // Shows that there was something to lose; two failed reads would also be equal at the end.
    QVERIFY(!saved.isEmpty());
    session.ui.clear();
    session.ui.saveAnswers << own;
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    QCOMPARE(session.ui.messages().size(), 1);
    QVERIFY(session.ui.messages().first().contains(QLatin1String("fisierul exercitiului")));
    QCOMPARE(readAll(own), saved);

    // A cell that names no vertex (from a file or a paste): written without
    // it, and the message names it.
    exerciseOf(3)->setInput(listInput(3, QStringLiteral("1: 2, x, 150")));
    session.ui.clear();
    session.ui.saveAnswers << dir.filePath(QStringLiteral("g.in"));
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    // The x is left out and 150 becomes 3, the next number after 2, so three vertices and two arcs
    // are written.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("g.in"))), QByteArray("3 2\n1 2\n1 3\n"));
    QCOMPARE(session.ui.messages().size(), 1);
    const QString note = session.ui.messages().first();
    // Places count from 1 and along the list: the x is the second neighbour in the list of 1. The
    // same single message must also tell that 150 was written as 3.
    QVERIFY2(note.contains(QLatin1String("(rindul 1, coloana 2): \"x\"")), qPrintable(note));
    QVERIFY2(note.contains(QLatin1String("150 -> 3")), qPrintable(note));
}

// Makes the main function, with the QApplication that the windows need, and runs the slots. The
// .moc file follows because a class with Q_OBJECT declared in a source file needs its generated
// code included there.
QTEST_MAIN(TestGraphExport)
#include "tst_graph_export.moc"
