// Graphs read from other programs' formats, on the core alone: each reader
// on good texts gives the graph they hold, on bad ones a message that names
// the line; the sniffer tells the formats apart; and a graph goes into each
// lab's grids, or is refused with the lab's limit named.
#include "GraphText.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "formats/GraphImport.h"

#include <QTest>

using namespace formats;
using exercise::Lab;

// Lets a Format be a column of test data, as goodTexts and badTexts use it with addColumn and
// QFETCH.
Q_DECLARE_METATYPE(formats::Format)

class TestCoreGraphImport : public QObject {
    Q_OBJECT
private slots:
    void goodTexts_data();
    void goodTexts();
    void badTexts_data();
    void badTexts();
    void sniffs_data();
    void sniffs();
    void intoLabs_data();
    void intoLabs();
    void lab1Representations_data();
    void lab1Representations();
    void overLimits_data();
    void overLimits();
    void renaming_data();
    void renaming();
    void byFileName();
};

namespace {

// A format without a case here gives an empty result with no graph, so a row that names one fails
// in goodTexts at its first check.
GraphRead readAs(Format format, const QByteArray &bytes)
{
    switch (format) {
    case Format::EdgeList:
        return readEdgeList(bytes);
    case Format::Matrix:
        return readMatrix(bytes);
    case Format::ListText:
        return readListGraph(bytes);
    case Format::GraphMl:
        return readGraphMl(bytes);
    default:
        return {};
    }
}

// "a b c | a>b b>c | pairs directed": names, arcs by name, source, direction.
QString described(const Graph &g)
{
    // Arcs hold positions in names, counted from 0: with names 1 2 3, the arc (0, 1) is written
    // "1>2". A position outside the names shows as "?" and so fails the comparison legibly.
    QStringList arcs;
    for (const auto &arc : g.arcs)
        arcs << g.names.value(arc.first, QStringLiteral("?")) + u'>' + g.names.value(arc.second, QStringLiteral("?"));
    // A graph without arcs leaves two spaces between the bars, as in "1 2 |  | pairs directed".
    return QStringLiteral("%1 | %2 | %3 %4")
        .arg(g.names.join(u' '), arcs.join(u' '), g.source == Graph::Source::Pairs ? "pairs" : "lists",
             g.directed ? "directed" : "undirected");
}

QByteArray graphMl(const QByteArray &body, const QByteArray &edgeDefault = "directed")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
           "<graph id=\"G\" edgedefault=\"" +
           edgeDefault + "\">\n" + body + "</graph>\n</graphml>\n";
}

// An edge list of n vertices and the given pairs.
QByteArray edgeList(int n, const QList<QPair<int, int>> &pairs)
{
    // The head takes its count from the list itself, so the two cannot disagree. Vertices are
    // numbered from 1, unlike the positions in Graph::arcs.
    QByteArray text = QByteArray::number(n) + ' ' + QByteArray::number(pairs.size()) + '\n';
    for (const auto &p : pairs)
        text += QByteArray::number(p.first) + ' ' + QByteArray::number(p.second) + '\n';
    return text;
}

} // namespace

void TestCoreGraphImport::goodTexts_data()
{
    // The expected graph is written in the form that described() gives.
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("graph");
    QTest::newRow("graf.in") << Format::EdgeList << QByteArray("3 3\n1 2\n2 3\n3 1\n")
                             << "1 2 3 | 1>2 2>3 3>1 | pairs directed";
    // Blank lines before and after the head are passed over, so "4 2" is still the first line that
    // counts.
    QTest::newRow("graf.in, CR LF, blank lines, tabs, no last line end")
        << Format::EdgeList << QByteArray("\r\n4 2\r\n\r\n1\t4\r\n  4 3  ") << "1 2 3 4 | 1>4 4>3 | pairs directed";
    // The reader does not merge anything: the head's 3 counts the repeat and the loop, and all
    // three arcs come out. Removing repeats is left to the step into a lab.
    QTest::newRow("graf.in, repeated arc and a loop kept as read")
        << Format::EdgeList << QByteArray("2 3\n1 2\n1 2\n2 2\n") << "1 2 | 1>2 1>2 2>2 | pairs directed";
    QTest::newRow("graf.in, no edges") << Format::EdgeList << QByteArray("2 0\n") << "1 2 |  | pairs directed";
    // Arcs come row by row: the first row, 0 1 1, gives 1>2 and 1>3. A matrix is marked as lists,
    // which lab 4 later treats differently from pairs.
    QTest::newRow("matrix with its count")
        << Format::Matrix << QByteArray("3\n0 1 1\n0 0 1\n1 0 0\n") << "1 2 3 | 1>2 1>3 2>3 3>1 | lists directed";
    QTest::newRow("matrix without its count, commas")
        << Format::Matrix << QByteArray("0,1\r\n1,0\r\n") << "1 2 | 1>2 2>1 | lists directed";
    // A lone 0 could also be a count of no vertices; it has to be taken as the one cell of a
    // matrix.
    QTest::newRow("matrix of one vertex, no count") << Format::Matrix << QByteArray("0\n") << "1 |  | lists directed";
    // The closing 0 ends a list and is no neighbour, so "2 - 0" leaves vertex 2 without arcs.
    QTest::newRow("list text with lab 1's end marks")
        << Format::ListText << QByteArray("1 - 2 3 0 \n2 - 0 \n3 - 1 \n") << "1 2 3 | 1>2 1>3 3>1 | lists directed";
    // The edge names b before b is declared, so the ends can be judged only after the whole graph
    // has been read.
    QTest::newRow("GraphML directed, an edge before its node")
        << Format::GraphMl << graphMl("<node id=\"a\"/>\n<edge source=\"a\" target=\"b\"/>\n<node id=\"b\"/>\n")
        << "a b | a>b | pairs directed";
    // An undirected edge stays one arc in the order written, 2>1. It is doubled only on the way
    // into a lab.
    QTest::newRow("GraphML undirected with data and keys")
        << Format::GraphMl
        << graphMl("<node id=\"1\"><data key=\"d0\">x</data></node><node id=\"2\"/><node id=\"3\"/>\n"
                   "<edge id=\"e1\" source=\"2\" target=\"1\"/><edge source=\"3\" target=\"2\"/>\n",
                   "undirected")
        << "1 2 3 | 2>1 3>2 | pairs undirected";
    // The edges overrule the graph's default: as each of them says directed, the whole graph
    // counts as directed.
    QTest::newRow("GraphML: every edge says directed")
        << Format::GraphMl
        << graphMl("<node id=\"x\"/><node id=\"y\"/><edge source=\"y\" target=\"x\" directed=\"true\"/>", "undirected")
        << "x y | y>x | pairs directed";
    // One graph has one direction, so a mixture becomes directed and its undirected edge p-q turns
    // into two arcs, p>q and q>p.
    QTest::newRow("GraphML: mixed edges, the undirected one both ways")
        << Format::GraphMl
        << graphMl("<node id=\"p\"/><node id=\"q\"/><node id=\"r\"/>"
                   "<edge source=\"p\" target=\"q\" directed=\"false\"/><edge source=\"q\" target=\"r\"/>")
        << "p q r | p>q q>p q>r | pairs directed";
    QTest::newRow("GraphML: entities of XML itself, a comment")
        << Format::GraphMl << graphMl("<!-- x --><node id=\"a&amp;b\"/><node id=\"&lt;c&gt;\"/>")
        << "a&b <c> |  | pairs directed";
}

// Each text goes first to the reader of its own format and then, with no format given, to the
// sniffer, which must arrive at the same one.
void TestCoreGraphImport::goodTexts()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, text);
    QFETCH(QString, graph);
    const GraphRead r = readAs(format, text);
    QVERIFY2(r.graph, qPrintable(r.error));
    QCOMPARE(described(*r.graph), graph);
    QVERIFY(r.error.isEmpty());
    // Pasted text is told apart as the file's name would tell it.
    if (format != Format::GraphMl || text.startsWith("<"))
        QCOMPARE(sniffFormat(text), std::optional<Format>(format));
}

void TestCoreGraphImport::badTexts_data()
{
    // Lines are counted in the text as given, blank ones included, so that the user finds the
    // number in an editor.
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line"); // 0: the whole text
    QTest::addColumn<QString>("says");
    QTest::newRow("edge list: empty") << Format::EdgeList << QByteArray(" \n\r\n") << 0 << "Textul este gol";
    QTest::newRow("edge list: head of three")
        << Format::EdgeList << QByteArray("\n3 2 1\n1 2\n") << 2 << "prima linie trebuie sa fie \"n m\"";
    QTest::newRow("edge list: no vertices") << Format::EdgeList << QByteArray("0 0\n") << 1 << "de la 1 la 9999";
    QTest::newRow("edge list: a word for m") << Format::EdgeList << QByteArray("3 doi\n") << 1 << "\"n m\"";
    // The bad pair is the third line with content but the fourth of the text, because the blank
    // line counts.
    QTest::newRow("edge list: vertex past n") << Format::EdgeList << QByteArray("3 2\n1 2\r\n\r\n2 4\r\n") << 4
                                              << "\"4\" nu este un virf (virfurile sint de la 1 la 3)";
    QTest::newRow("edge list: vertex 0") << Format::EdgeList << QByteArray("3 1\n0 2\n") << 2
                                         << "\"0\" nu este un virf";
    QTest::newRow("edge list: a sign") << Format::EdgeList << QByteArray("3 1\n1 -2\n") << 2 << "\"-2\"";
    QTest::newRow("edge list: three on a line")
        << Format::EdgeList << QByteArray("3 1\n1 2 3\n") << 2 << "nu 3 cuvinte";
    QTest::newRow("edge list: more edges than m")
        << Format::EdgeList << QByteArray("3 1\n1 2\n2 3\n") << 3 << "mai multe muchii decit anunta prima linie (1)";
    // Missing edges are reported at the head, where the promise of 3 stands, whereas one edge too
    // many is reported at that edge.
    QTest::newRow("edge list: fewer edges than m")
        << Format::EdgeList << QByteArray("3 3\n1 2\n2 3\n") << 1 << "prima linie anunta 3 muchii, dar urmeaza 2";
    QTest::newRow("edge list: not UTF-8") << Format::EdgeList << QByteArray("2 1\n1 \xc3\n") << 2 << "UTF-8";
    // The length 8 takes in the final NUL, which a plain C string would lose. No single line is
    // blamed, hence 0.
    QTest::newRow("edge list: NUL") << Format::EdgeList << QByteArray("2 1\n1 2\0", 8) << 0 << "octeti nuli";
    QTest::newRow("matrix: count a word") << Format::Matrix << QByteArray("n\n0 1\n") << 1 << "numarul de virfuri";
    QTest::newRow("matrix: short row") << Format::Matrix << QByteArray("3\n0 1 0\n0 1\n0 0 0\n") << 3
                                       << "rindul 2 are 2 valori; trebuie 3";
    QTest::newRow("matrix: a 2") << Format::Matrix << QByteArray("2\n0 1\n2 0\n") << 3 << "\"2\" nu este 0 sau 1";
    // Without a count the first row sets the size, here 2, so the third row is the one too many.
    QTest::newRow("matrix: a row too many")
        << Format::Matrix << QByteArray("0 1\n1 0\n1 1\n") << 3 << "un rind in plus";
    QTest::newRow("matrix: rows missing") << Format::Matrix << QByteArray("4\n0 1 0 0\n\n1 0 0 0\n") << 4
                                          << "matricea are 4 rinduri, dar textul se termina dupa 2";
    QTest::newRow("list text: not 1 -") << Format::ListText << QByteArray("2 - 1\n") << 1 << "\"1 - \"";
    QTest::newRow("list text: a name") << Format::ListText << QByteArray("1 - 2\n2 - b\n") << 2
                                       << "\"b\" nu este un virf";
    QTest::newRow("list text: past n") << Format::ListText << QByteArray("1 - 3\n2 - \n") << 1
                                       << "\"3\" nu este un virf (virfurile sint de la 1 la 2)";
    QTest::newRow("GraphML: not well formed")
        << Format::GraphMl << QByteArray("<graphml>\n<graph>\n<node id='a'>\n") << 4 << "nu este bine format";
    QTest::newRow("GraphML: a DTD")
        << Format::GraphMl
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE g [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>\n"
                      "<graphml><graph><node id=\"&b;\"/></graph></graphml>")
        << 2 << "<!DOCTYPE>";
    QTest::newRow("GraphML: an external entity's reference")
        << Format::GraphMl << QByteArray("<graphml><graph>\n<node id=\"&ext;\"/></graph></graphml>") << 2 << "ext";
    QTest::newRow("GraphML: another root") << Format::GraphMl << QByteArray("<svg>\n</svg>") << 1 << "<graphml>";
    QTest::newRow("GraphML: no graph") << Format::GraphMl << QByteArray("<graphml>\n</graphml>") << 0
                                       << "niciun element <graph>";
    QTest::newRow("GraphML: node without id") << Format::GraphMl << graphMl("<node/>") << 4 << "atribut id";
    QTest::newRow("GraphML: node twice") << Format::GraphMl << graphMl("<node id=\"a\"/>\n<node id=\"a\"/>") << 5
                                         << "nodul \"a\" apare a doua oara";
    QTest::newRow("GraphML: unknown end")
        << Format::GraphMl << graphMl("<node id=\"a\"/>\n\n<edge source=\"a\" target=\"z\"/>\n") << 6
        << "nodul \"z\", care nu exista";
    QTest::newRow("GraphML: edge without target")
        << Format::GraphMl << graphMl("<edge source=\"a\"/>") << 4 << "source si target";
    QTest::newRow("GraphML: odd edgedefault") << Format::GraphMl << graphMl("", "both") << 3 << "\"both\"";
    QTest::newRow("GraphML: odd directed")
        << Format::GraphMl << graphMl("<node id=\"a\"/>\n<edge source=\"a\" target=\"a\" directed=\"da\"/>") << 5
        << "\"da\"";
    QTest::newRow("GraphML: a nested graph")
        << Format::GraphMl << graphMl("<node id=\"a\">\n<graph id=\"in\"/></node>") << 5 << "incluse in noduri";
    QTest::newRow("GraphML: a second graph")
        << Format::GraphMl << QByteArray("<graphml><graph/>\n<graph/></graphml>") << 2 << "al doilea";
    QTest::newRow("GraphML: a hyperedge") << Format::GraphMl << graphMl("<hyperedge/>") << 4 << "hipermuchiile";
    // The 70 elements are never closed, so the text is also not well formed; the depth has to be
    // noticed before its end is reached.
    QByteArray deep = "<graphml>";
    for (int i = 0; i < 70; ++i)
        deep += "<x>";
    QTest::newRow("GraphML: nested too deep") << Format::GraphMl << deep << 1 << "prea adinc";
}

void TestCoreGraphImport::badTexts()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, says);
    const GraphRead r = readAs(format, text);
    QVERIFY2(!r.graph, "a bad text gave a graph");
    // The line is given twice, as a number and as the start of the message, and the two must
    // agree. For 0 no such start is checked.
    QCOMPARE(r.line, line);
    QVERIFY2(r.error.contains(says), qPrintable(r.error));
    if (line > 0)
        QVERIFY2(r.error.startsWith(QStringLiteral("Linia %1: ").arg(line)), qPrintable(r.error));
    // Nothing goes into a lab, and the message is the reader's (a list text
    // goes in as it always did, its cells' texts kept).
    for (Lab lab : {Lab::Representations, Lab::SpanningTree}) {
        if (format == Format::ListText)
            break;
        // The format is passed on, so the sniffer has no say: a broken text could look like
        // another format or like none.
        const Import in = importBytes(text, format, lab, {}, false);
        QVERIFY(!in.input);
        // The import must hand on the reader's message unchanged, with nothing added for the lab.
        QCOMPARE(in.error, r.error);
    }
}

void TestCoreGraphImport::sniffs_data()
{
    // The format is stored as an int so that -1 can stand for an empty answer.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("own exercise file") << QByteArray("# x\ntervalo 1\nlucrarea 2\nsfirsit\n") << int(Format::Exercise);
    QTest::newRow("list text") << QByteArray("1 - 2 \n2 - \n") << int(Format::ListText);
    QTest::newRow("XML after blanks") << QByteArray("\n  <?xml version='1.0'?><graphml/>") << int(Format::GraphMl);
    QTest::newRow("digraph") << QByteArray("digraph { 1 -> 2 }") << int(Format::Dot);
    // Three kinds of comment come before the first word, and the keywords count in capitals too.
    QTest::newRow("strict graph after comments")
        << QByteArray("// a\n/* b\n c */ # d\n  STRICT graph g { a -- b }") << int(Format::Dot);
    // The keyword must be a whole word: "graphs" begins with "graph" but does not open a DOT text.
    QTest::newRow("graph named like a word") << QByteArray("graphs are fun") << -1;
    QTest::newRow("edge list") << QByteArray("5 1\n1 2\n") << int(Format::EdgeList);
    // Two rows of two numbers have the shape of a square matrix, but the 2 cannot be a cell, so
    // the first row is read as a head.
    QTest::newRow("edge list whose pairs are 0/1 lookalikes") << QByteArray("2 1\n1 1\n") << int(Format::EdgeList);
    QTest::newRow("matrix with count") << QByteArray("2\n0 1\n1 0\n") << int(Format::Matrix);
    QTest::newRow("square 0/1 matrix") << QByteArray("0 1 1\n1 0 1\n1 1 0\n") << int(Format::Matrix);
    QTest::newRow("prose") << QByteArray("Tema 3: graful din figura") << -1;
    QTest::newRow("empty") << QByteArray("  \n") << -1;
    // Three numbers are no "n m" head, and values other than 0 and 1 are no matrix row.
    QTest::newRow("three numbers, not 0/1") << QByteArray("3 4 5\n") << -1;
}

void TestCoreGraphImport::sniffs()
{
    QFETCH(QByteArray, text);
    QFETCH(int, format);
    const std::optional<Format> f = sniffFormat(text);
    QCOMPARE(f ? int(*f) : -1, format);
    if (format < 0) {
        // Pasted, such a text is refused by name; opened as a file, it is a
        // list text as it always was.
        const Import pasted = importBytes(text, std::nullopt, Lab::DepthFirst, {}, false);
        QVERIFY(!pasted.input);
        QVERIFY2(pasted.error.contains(QStringLiteral("format cunoscut")), qPrintable(pasted.error));
        const Import opened = importBytes(text, std::nullopt, Lab::DepthFirst, {}, true);
        // The expected error is taken from readAnyFile itself, so the two ways stay equal whatever
        // that reader says, even if it accepts the text.
        QCOMPARE(opened.error, exercise::readAnyFile(text, Lab::DepthFirst).error);
    }
}

void TestCoreGraphImport::intoLabs_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("lists");
    const QByteArray homework("5 6\n1 2\n1 3\n2 4\n3 4\n4 5\n2 1\n");
    // Neighbours keep the order of the text: 2 4 comes before 2 1, so the list of 2 is 4, 1.
    // Vertex 5 has no neighbours and is left out of the expected text.
    QTest::newRow("lab 2, directed as read") << 2 << homework << "1: 2, 3; 2: 4, 1; 3: 4; 4: 5";
    QTest::newRow("lab 3, directed as read") << 3 << homework << "1: 2, 3; 2: 4, 1; 3: 4; 4: 5";
    // Each pair writes both ends as it is read: 1 2 gives 2 to vertex 1 and 1 to vertex 2. The
    // last pair, 2 1, would repeat both entries and adds nothing.
    QTest::newRow("lab 4, each pair into both lists, the repeat once")
        << 4 << homework << "1: 2, 3; 2: 1, 4; 3: 1, 4; 4: 2, 3, 5; 5: 4";
    // Both ends of a loop are the same list, so the mirrored entry would be a second 1.
    QTest::newRow("lab 4, a loop written once") << 4 << QByteArray("2 2\n1 1\n1 2\n") << "1: 1, 2; 2: 1";
    // Mirroring is for pairs only. A matrix already states each list, so even in lab 4 vertex 2
    // does not get 1 back.
    QTest::newRow("lab 4, a matrix as it stands") << 4 << QByteArray("2\n0 1\n0 0\n") << "1: 2";
    QTest::newRow("lab 2, an undirected GraphML both ways")
        << 2 << graphMl("<node id='1'/><node id='2'/><node id='3'/><edge source='1' target='3'/>", "undirected")
        << "1: 3; 3: 1";
    // x is no vertex, yet a list text passes into the grid cell by cell, so it stays for the
    // student to see.
    QTest::newRow("lab 3, a list text keeps its cells") << 3 << QByteArray("1 - 2 x \n2 - \n") << "1: 2, x";
    QTest::newRow("lab 2, 99 vertices of 13") << 2 <<
        [] {
            // Fills the grid to both of its limits. Each vertex points at the next 13, going round
            // after 99: for v = 98 the first two are 99 and 1. No loop or repeat can arise, so
            // nothing is merged.
            QList<QPair<int, int>> pairs;
            for (int v = 1; v <= 99; ++v)
                for (int k = 1; k <= 13; ++k)
                    pairs << qMakePair(v, (v + k - 1) % 99 + 1);
            return edgeList(99, pairs);
        }() <<
        [] {
            QStringList rows;
            for (int v = 1; v <= 99; ++v) {
                QStringList entries;
                for (int k = 1; k <= 13; ++k)
                    entries << QString::number((v + k - 1) % 99 + 1);
                rows << QStringLiteral("%1: %2").arg(v).arg(entries.join(QLatin1String(", ")));
            }
            return rows.join(QLatin1String("; "));
        }();
}

void TestCoreGraphImport::intoLabs()
{
    QFETCH(int, lab);
    QFETCH(QByteArray, text);
    QFETCH(QString, lists);
    const Import in = importBytes(text, std::nullopt, Lab(lab), {}, false);
    QVERIFY2(in.input, qPrintable(in.error));
    QCOMPARE(in.input->lab, Lab(lab));
    QVERIFY(in.input->entered);
    // Both sides are brought to one form by helpers, so the spacing of the expected text does not
    // matter.
    QCOMPARE(listsOf(in.input->lists), normalLists(lists));
    // All 99 rows are numbered, also those past the graph's own vertices.
    for (int r = 0; r < 99; ++r)
        QCOMPARE(in.input->lists.cell(0, r), QString::number(r + 1)); // "Introducere date" done
    // The vertices in these rows are already named 1 to n, so there is nothing to report as
    // renamed.
    QVERIFY(in.renaming.isEmpty());
}

void TestCoreGraphImport::lab1Representations_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("rows"); // the method's grid from row 1 (adjacency) or 0 (list)
    // The source picks the method: a graph that came as a matrix fills the adjacency grid, one
    // that came as pairs fills the lists. In the expected rows "/" parts the rows and "_" is an
    // empty cell.
    QTest::newRow("matrix into the adjacency method")
        << QByteArray("3\n0 1 1\n0 0 0\n1 0 0\n") << int(exercise::Method::Adjacency) << "3 3"
        << "0 1 1/0 0 0/1 0 0";
    // The grid is n cells wide. Vertex 1 has 2 neighbours in 3 cells, so a 0 follows them; vertex
    // 2 has none and starts with the 0.
    QTest::newRow("edge list into the list method, lists ended by 0")
        << QByteArray("3 3\n1 2\n1 3\n3 1\n") << int(exercise::Method::List) << "3 3"
        << "2 3 0/0 _ _/1 0 _";
    // Vertex 1 has as many neighbours as the row has cells, so there is no room for the 0 and none
    // is expected.
    QTest::newRow("full list needs no end mark")
        << QByteArray("2 3\n1 1\n1 2\n2 1\n") << int(exercise::Method::List) << "2 3"
        << "1 2/1 0";
    // Both counts stand exactly at the limit of 10 and must still be accepted; overLimits has the
    // 11s.
    QTest::newRow("10 vertices, 10 arcs")
        << edgeList(10, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 1}})
        << int(exercise::Method::List) << "10 10" << [] {
               QStringList rows;
               // Vertex 10 leads back to 1, since 10 % 10 + 1 is 1. One neighbour, the end mark
               // and eight empty cells make up the ten of a row.
               for (int v = 1; v <= 10; ++v)
                   rows << QString::number(v % 10 + 1) + QStringLiteral(" 0 _ _ _ _ _ _ _ _");
               return rows.join(u'/');
           }();
}

void TestCoreGraphImport::lab1Representations()
{
    QFETCH(QByteArray, text);
    QFETCH(int, method);
    QFETCH(QString, counts);
    QFETCH(QString, rows);
    const Import in = importBytes(text, std::nullopt, Lab::Representations, {}, false);
    QVERIFY2(in.input, qPrintable(in.error));
    const exercise::Representations &r = in.input->representations;
    QVERIFY(in.input->entered);
    QCOMPARE(int(r.method), method);
    // The page on show must be the one that was filled, or the student would open an empty grid.
    QCOMPARE(r.shown, r.method);
    QCOMPARE(r.vertices + u' ' + r.arcs, counts);
    const int n = r.vertices.toInt();
    const platform::CellGrid &grid = r.grid(r.method);
    // The adjacency grid keeps its headings in row 0, so its data start in row 1. The list grid
    // has no such row.
    QCOMPARE(dataRows(grid, r.method == exercise::Method::Adjacency ? 1 : 0), rows);
    // The first column names the vertices: "x1" from row 1 in the adjacency grid, a plain "1" from
    // row 0 in the list grid.
    for (int v = 1; v <= n; ++v) {
        if (r.method == exercise::Method::Adjacency)
            QCOMPARE(grid.cell(0, v), QStringLiteral("x%1").arg(v));
        else
            QCOMPARE(grid.cell(0, v - 1), QString::number(v));
    }
}

void TestCoreGraphImport::overLimits_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("says");
    QTest::newRow("lab 1, 11 vertices") << 1 << QByteArray("11 0\n") << "11 virfuri; lucrarea 1 primeste cel mult 10";
    // Four vertices are well within the limit, so only the 11 arcs can cause the refusal.
    QTest::newRow("lab 1, 11 arcs")
        << 1 << edgeList(4, {{1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 4}, {4, 1}, {4, 2}})
        << "11 arce; lucrarea 1 primeste cel mult 10";
    // Lab 1 counts arcs, and each undirected edge makes two, so 6 edges that look acceptable come
    // to 12.
    QTest::newRow("lab 1, 6 undirected edges are 12 arcs")
        << 1 << QByteArray("graph { 1 -- 2; 1 -- 3; 1 -- 4; 2 -- 3; 2 -- 4; 3 -- 4 }")
        << "12 arce; lucrarea 1 primeste cel mult 10";
    QTest::newRow("lab 2, 100 vertices") << 2 << QByteArray("100 0\n")
                                         << "100 virfuri; lucrarea 2 primeste cel mult 99";
    QTest::newRow("lab 3, 14 in one list") << 3 << [] {
        QList<QPair<int, int>> pairs;
        for (int k = 2; k <= 15; ++k)
            pairs << qMakePair(1, k);
        return edgeList(15, pairs);
    }() << "Virful 1 are 14 vecini; lucrarea 3 primeste cel mult 13";
    // Each of the vertices 1 to 14 has a single neighbour. Only the mirroring of lab 4 gathers 14
    // in the list of 15, so the limit has to be checked after it.
    QTest::newRow("lab 4, 14 by the other ends") << 4 << [] {
        QList<QPair<int, int>> pairs;
        for (int k = 1; k <= 14; ++k)
            pairs << qMakePair(k, 15);
        return edgeList(15, pairs);
    }() << "Virful 15 are 14 vecini; lucrarea 4 primeste cel mult 13";
}

void TestCoreGraphImport::overLimits()
{
    QFETCH(int, lab);
    QFETCH(QByteArray, text);
    QFETCH(QString, says);
    // A DOT reader for this one case, so the core alone decides the limit.
    const DotReader dot = [](const QByteArray &) {
        // Gives the same six edges as the DOT row whatever the bytes are, with positions from 0.
        // The other rows are edge lists and do not come here.
        Graph g;
        g.names = QStringList{"1", "2", "3", "4"};
        g.arcs = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
        g.directed = false;
        GraphRead r;
        r.graph = g;
        return r;
    };
    const Import in = importBytes(text, std::nullopt, Lab(lab), dot, false);
    QVERIFY(!in.input);
    QVERIFY2(in.error.contains(says), qPrintable(in.error));
    // A refusal must not leave behind a note about names for a graph that was not taken.
    QVERIFY(in.renaming.isEmpty());
}

void TestCoreGraphImport::renaming_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("lists"); // in lab 2
    QTest::addColumn<QString>("renaming");
    // The names are exactly 1, 2 and 3, so each goes to its own number and not to its place: the
    // first arc, from 3 to 1, lands in list 3.
    QTest::newRow("1..n in another order keep their numbers")
        << QStringList{"3", "1", "2"} << "3: 1; 1: 2" << QString();
    QTest::newRow("letters in order of appearance") << QStringList{"b", "a", "c"} << "1: 2; 2: 3"
                                                    << "b -> 1, a -> 2, c -> 3";
    // Since 7 is more than n = 3, the names are numbered by place. 1 and 2 receive the numbers
    // they had, so only the 7 is mentioned.
    QTest::newRow("numbers past n: only those that change are listed") << QStringList{"1", "2", "7"} << "1: 2; 2: 3"
                                                                       << "7 -> 3";
    // Names are compared as text: "01" is not "1", so it counts as renamed though its value is the
    // same.
    QTest::newRow("a leading zero is not a number kept") << QStringList{"01", "2"} << "1: 2"
                                                         << "01 -> 1";
}

void TestCoreGraphImport::renaming()
{
    QFETCH(QStringList, names);
    QFETCH(QString, lists);
    QFETCH(QString, renaming);
    Graph g;
    g.names = names;
    // The arcs join the first name to the second and the second to the third. With two names the
    // remainder would lead back to the first, so that case is cut to one arc below.
    g.arcs = {{0, 1}, {1, 2 % int(names.size())}};
    if (names.size() == 2)
        g.arcs = {{0, 1}};
    // The graph goes in directly, past the sniffer and the readers, so only the numbering of names
    // is at work.
    const Import in = graphInput(g, Lab::DepthFirst, Format::Dot);
    QVERIFY2(in.input, qPrintable(in.error));
    QCOMPARE(listsOf(in.input->lists), normalLists(lists));
    // Only the end is compared, the list and its full stop, which leaves the words before it free
    // to change.
    if (renaming.isEmpty())
        QVERIFY(in.renaming.isEmpty());
    else
        QVERIFY2(in.renaming.endsWith(renaming + u'.'), qPrintable(in.renaming));
}

void TestCoreGraphImport::byFileName()
{
    // Only the last ending counts, in either case of letters: a dot in a folder's name, a file
    // called just "dot" and "fara.dot.txt" do not decide a format. The answer -1 leaves the choice
    // to the content.
    const struct {
        const char *name;
        int format; // -1: by content
    } cases[] = {{"a.dot", int(Format::Dot)},
                 {"b.GV", int(Format::Dot)},
                 {"c.graphml", int(Format::GraphMl)},
                 {"/x.y/d.xml", int(Format::GraphMl)},
                 {"graf.in", -1},
                 {"lista.txt", -1},
                 {"Lucrarea2.tervalo", -1},
                 {"dot", -1},
                 {"fara.dot.txt", -1}};
    for (const auto &c : cases) {
        const std::optional<Format> f = formatOfFileName(QString::fromLatin1(c.name));
        QCOMPARE(f ? int(*f) : -1, c.format);
    }
}

QTEST_GUILESS_MAIN(TestCoreGraphImport)
#include "tst_core_graphimport.moc"
