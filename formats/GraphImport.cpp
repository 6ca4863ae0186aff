/*
 * Turns the bytes of a graph text into the input of a lab. importBytes settles the format, from
 * the file name's verdict if it has one and otherwise from the content, then sends the bytes to
 * one reader. The readers give a Graph whose arcs are pairs of positions in its names, counted
 * from 0, or an error and no graph. graphInput then numbers the vertices from 1, builds a
 * neighbour list for each, checks the lab's limits and fills in the lab's input. Exercise files
 * and list texts skip that route and go to the exercise layer's own reader.
 */
#include "formats/GraphImport.h"

#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "representations/Conversions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

using exercise::Input;
using exercise::Lab;
using exercise::LabKind;

namespace formats {

namespace {

GraphRead failed(int line, const QString &message)
{
    GraphRead r;
    r.line = line;
    r.error = exercise::lineMessage(line, message);
    return r;
}

// The text's lines that hold something, each with its number from 1.
struct Line {
    int number;
    QStringList words;
};

// The lines split into words at blanks, tabs, commas and semicolons (a
// spreadsheet's rows pasted), blank lines left out.
std::optional<GraphRead> wordLines(const QByteArray &bytes, QList<Line> &out)
{
    // Returns a failure to hand on, or nothing when `out` is filled. After a success `out` holds
    // at least one line, so callers may take lines.first() without a test.
    QStringList lines;
    int line = 0;
    if (const std::optional<QString> fault = exercise::textLines(bytes, lines, line))
        return failed(line, *fault);
    // A run of separators counts as one, so "1, 2" and "1;;2" both give two words.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList words = lines[i].split(separators, Qt::SkipEmptyParts);
        // Numbered by position in the whole text, blank lines counted, so that a message points at
        // the line the user sees in an editor.
        if (!words.isEmpty())
            out << Line{int(i + 1), words};
    }
    if (out.isEmpty())
        return failed(0, QCoreApplication::translate("GraphImport", "Textul este gol."));
    return std::nullopt;
}

// A whole number of at most six digits, nothing else.
std::optional<int> number(const QString &word)
{
    return exercise::smallNumber(word, 6);
}

QStringList numberNames(int n)
{
    QStringList names;
    names.reserve(n);
    for (int i = 1; i <= n; ++i)
        names << QString::number(i);
    return names;
}

// `n` is the highest valid vertex number, not the word's position; the word is quoted as it was
// written.
QString vertexFault(const QString &word, int n)
{
    return QCoreApplication::translate("GraphImport", "\"%1\" nu este un virf (virfurile sint de la 1 la %2).")
        .arg(word)
        .arg(n);
}

} // namespace

GraphRead readEdgeList(const QByteArray &bytes)
{
    QList<Line> lines;
    if (std::optional<GraphRead> fault = wordLines(bytes, lines))
        return *fault;
    const Line &head = lines.first();
    // The word count is tested before the words are indexed. A first line of one or three words
    // leaves both values empty and ends in the same message as a word that is no number.
    const std::optional<int> n = head.words.size() == 2 ? number(head.words[0]) : std::nullopt;
    const std::optional<int> m = head.words.size() == 2 ? number(head.words[1]) : std::nullopt;
    if (!n || !m)
        return failed(head.number, QCoreApplication::translate(
                                       "GraphImport",
                                       "prima linie trebuie sa fie \"n m\": numarul de virfuri si numarul de muchii."));
    // Checked before numberNames builds a name per vertex, so a huge count costs nothing.
    if (*n < 1 || *n > kMaxReadVertices)
        return failed(head.number,
                      QCoreApplication::translate("GraphImport", "numarul de virfuri trebuie sa fie de la 1 la %1.")
                          .arg(kMaxReadVertices));
    // The head is at index 0 and the edges at 1 to m, so lines[m + 1] is the first surplus line:
    // with "4 2" and three edges, lines[3] is the one named.
    if (lines.size() - 1 > *m)
        return failed(
            lines[*m + 1].number,
            QCoreApplication::translate("GraphImport", "sint mai multe muchii decit anunta prima linie (%1).").arg(*m));
    // The text ends too early, so there is no edge line to blame and the message points at the
    // head that announced the count.
    if (lines.size() - 1 < *m)
        return failed(head.number,
                      QCoreApplication::translate("GraphImport", "prima linie anunta %1 muchii, dar urmeaza %2.")
                          .arg(*m)
                          .arg(lines.size() - 1));
    Graph g;
    g.names = numberNames(*n);
    // Marks the arcs as pairs written once. graphInput may then enter them in both ends' lists,
    // which it doesn't do for Source::Lists.
    g.source = Graph::Source::Pairs;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const Line &line = lines[i];
        if (line.words.size() != 2)
            return failed(line.number, QCoreApplication::translate(
                                           "GraphImport", "o muchie se scrie \"x y\": doua virfuri, nu %1 cuvinte.")
                                           .arg(line.words.size()));
        int ends[2];
        for (int k = 0; k < 2; ++k) {
            const std::optional<int> v = number(line.words[k]);
            if (!v || *v < 1 || *v > *n)
                return failed(line.number, vertexFault(line.words[k], *n));
            // The text counts vertices from 1, the arcs index `names` from 0: "1 3" becomes the
            // pair (0, 2).
            ends[k] = *v - 1;
        }
        g.arcs << qMakePair(ends[0], ends[1]);
    }
    GraphRead r;
    r.graph = g;
    return r;
}

GraphRead readMatrix(const QByteArray &bytes)
{
    QList<Line> lines;
    if (std::optional<GraphRead> fault = wordLines(bytes, lines))
        return *fault;
    // A first line of one value is the count, unless it is the whole matrix.
    qsizetype first = 0;
    // Without a count line the width of the first row gives n, and the other rows are held to it.
    int n = int(lines.first().words.size());
    // A text that is just "0" is the matrix of one vertex without arcs, so it must not be taken as
    // a count. In "2", "0 1", "1 0" the first line is the count and the rows start at index 1.
    if (n == 1 && (lines.size() > 1 || lines.first().words.first() != QLatin1String("0"))) {
        const std::optional<int> count = number(lines.first().words.first());
        if (!count || *count < 1 || *count > kMaxReadVertices)
            return failed(
                lines.first().number,
                QCoreApplication::translate("GraphImport", "prima linie este numarul de virfuri, de la 1 la %1.")
                    .arg(kMaxReadVertices));
        n = *count;
        first = 1;
    }
    // Row counts are settled before the rows are read, so the loop below can index lines[first +
    // i] for all n rows.
    if (lines.size() - first > n)
        return failed(
            lines[first + n].number,
            QCoreApplication::translate("GraphImport", "matricea are %1 rinduri; aici incepe un rind in plus.").arg(n));
    if (lines.size() - first < n)
        return failed(lines.last().number, QCoreApplication::translate(
                                               "GraphImport", "matricea are %1 rinduri, dar textul se termina dupa %2.")
                                               .arg(n)
                                               .arg(lines.size() - first));
    Graph g;
    g.names = numberNames(n);
    // A matrix states both directions itself, with a 1 at (i, j) and another at (j, i), so its
    // arcs must not be mirrored later.
    g.source = Graph::Source::Lists;
    for (int i = 0; i < n; ++i) {
        const Line &line = lines[first + i];
        if (line.words.size() != n)
            return failed(line.number,
                          QCoreApplication::translate("GraphImport", "rindul %1 are %2 valori; trebuie %3.")
                              .arg(i + 1)
                              .arg(line.words.size())
                              .arg(n));
        // Going through the columns from left to right gives each vertex its neighbours in
        // increasing order: the row "0 1 1" of vertex 1 yields (0, 1), then (0, 2).
        for (int j = 0; j < n; ++j) {
            const QString &w = line.words[j];
            if (w != QLatin1String("0") && w != QLatin1String("1"))
                return failed(line.number,
                              QCoreApplication::translate("GraphImport", "\"%1\" nu este 0 sau 1.").arg(w));
            if (w == QLatin1String("1"))
                g.arcs << qMakePair(i, j);
        }
    }
    GraphRead r;
    r.graph = g;
    return r;
}

// The number of rows fixes n, so a cell may name a vertex whose own row comes later. Arcs keep the
// order of the cells in their row.
GraphRead readListGraph(const QByteArray &bytes)
{
    const exercise::ListTextResult list = exercise::readListText(bytes);
    if (!list.list) {
        GraphRead r;
        r.error = list.error;
        r.line = list.line;
        return r;
    }
    const int n = int(list.list->rows.size());
    Graph g;
    g.names = numberNames(n);
    g.source = Graph::Source::Lists;
    for (int i = 0; i < n; ++i) {
        for (const QString &cell : list.list->rows[i]) {
            if (cell == QLatin1String("0"))
                break; // the end mark that lab 1 writes after a short list
            const std::optional<int> v = number(cell);
            if (!v || *v < 1 || *v > n)
                return failed(i + 1, vertexFault(cell, n));
            g.arcs << qMakePair(i, *v - 1);
        }
    }
    GraphRead r;
    r.graph = g;
    return r;
}

namespace {

// The nesting that any GraphML a program writes stays well within.
constexpr int kMaxXmlDepth = 64;

// Reads the XML in one pass, keeping nodes at once and edges as text until finish() can resolve
// them. m_depth and m_graphDepth tell which elements are direct children of the graph. An object
// serves for one run(), since the stream is used up and the collected nodes stay.
class GraphMlReader {
public:
    explicit GraphMlReader(const QByteArray &bytes) : m_xml(bytes) {}

    GraphRead run()
    {
        // atEnd() also becomes true on a parse error, so leaving the loop doesn't mean that the
        // document was read whole; hasError() below decides.
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            // The document type comes before the root element, so the text is refused before any
            // node or edge is taken from it.
            if (token == QXmlStreamReader::DTD)
                return fail(QCoreApplication::translate("GraphImport",
                                                        "un fisier GraphML nu poate avea o declaratie <!DOCTYPE>."));
            if (token == QXmlStreamReader::EntityReference)
                return fail(
                    QCoreApplication::translate("GraphImport", "entitatea &%1; nu este cunoscuta.").arg(m_xml.name()));
            if (token == QXmlStreamReader::StartElement) {
                // Counted before start() runs, so the root element sees depth 1, a <graph> in it
                // depth 2 and that graph's nodes depth 3.
                if (++m_depth > kMaxXmlDepth)
                    return fail(QCoreApplication::translate(
                                    "GraphImport", "elementele sint incluse unul in altul prea adinc (cel mult %1).")
                                    .arg(kMaxXmlDepth));
                if (std::optional<GraphRead> f = start())
                    return *f;
            } else if (token == QXmlStreamReader::EndElement) {
                // The depth already excludes the element being closed, hence the + 1 in the
                // comparison. Resetting m_graphDepth makes later elements count as outside the
                // graph, while m_seenGraph stays set so that a second graph is still noticed.
                --m_depth;
                if (m_xml.name() == QLatin1String("graph") && m_graphDepth == m_depth + 1)
                    m_graphDepth = -1;
            }
        }
        // Must come before finish(): a text cut off in the middle has already given some nodes and
        // edges, and would pass for a smaller graph.
        if (m_xml.hasError())
            return fail(QCoreApplication::translate("GraphImport", "textul XML nu este bine format (%1).")
                            .arg(m_xml.errorString()));
        if (!m_seenGraph)
            return failed(
                0, QCoreApplication::translate("GraphImport", "Textul GraphML nu contine niciun element <graph>."));
        return finish();
    }

private:
    // The stream counts lines in 64 bits and GraphRead holds an int, so the number is capped
    // rather than wrapped.
    GraphRead fail(const QString &message) { return failed(int(qMin<qint64>(m_xml.lineNumber(), INT_MAX)), message); }

    // Handles one start tag and returns a failure only when reading must stop. Elements it has no
    // case for, such as <key> or <data>, are passed over, though their depth still counts. Names
    // are compared without their namespace prefix.
    std::optional<GraphRead> start()
    {
        const auto name = m_xml.name();
        const int line = int(qMin<qint64>(m_xml.lineNumber(), INT_MAX));
        if (m_depth == 1 && name != QLatin1String("graphml"))
            return fail(
                QCoreApplication::translate("GraphImport", "elementul principal trebuie sa fie <graphml>, nu <%1>.")
                    .arg(name));
        if (name == QLatin1String("graph")) {
            // m_graphDepth is still set while the first graph is open, so a <graph> met then is
            // nested; after its end tag it is a second graph. Both are refused, with different
            // messages.
            if (m_seenGraph)
                return fail(
                    m_graphDepth >= 0
                        ? QCoreApplication::translate("GraphImport", "grafurile incluse in noduri nu se citesc.")
                        : QCoreApplication::translate("GraphImport",
                                                      "se citeste un singur graf; aici incepe al doilea."));
            m_seenGraph = true;
            m_graphDepth = m_depth;
            const QStringView kind = m_xml.attributes().value(QLatin1String("edgedefault"));
            // A missing edgedefault leaves m_defaultDirected true. The value is settled here,
            // before the graph's edges are met, because each edge copies it when it is read.
            if (kind == QLatin1String("undirected"))
                m_defaultDirected = false;
            else if (!kind.isEmpty() && kind != QLatin1String("directed"))
                return fail(QCoreApplication::translate("GraphImport",
                                                        "edgedefault este \"directed\" sau \"undirected\", nu \"%1\".")
                                .arg(kind));
            return std::nullopt;
        }
        // True for direct children of the open graph. A <node> or <edge> deeper down, for instance
        // inside a <data> element, is not taken as part of it.
        const bool inGraph = m_graphDepth >= 0 && m_depth == m_graphDepth + 1;
        // Refused rather than passed over, since skipping it would quietly give a graph with
        // connections lost.
        if (name == QLatin1String("hyperedge") && inGraph)
            return fail(QCoreApplication::translate("GraphImport", "hipermuchiile nu se citesc."));
        if (name == QLatin1String("node") && inGraph) {
            const QString id = m_xml.attributes().value(QLatin1String("id")).toString();
            if (id.isEmpty())
                return fail(QCoreApplication::translate("GraphImport", "un nod are nevoie de un atribut id."));
            if (m_index.contains(id))
                return fail(QCoreApplication::translate("GraphImport", "nodul \"%1\" apare a doua oara.").arg(id));
            if (m_names.size() >= kMaxReadVertices)
                return fail(QCoreApplication::translate("GraphImport", "graful are mai mult de %1 de noduri.")
                                .arg(kMaxReadVertices));
            // The index is the name's position in m_names, so it has to be taken before the name
            // is appended.
            m_index.insert(id, int(m_names.size()));
            m_names << id;
            return std::nullopt;
        }
        if (name == QLatin1String("edge") && inGraph) {
            const QXmlStreamAttributes a = m_xml.attributes();
            // Starts from the graph's default, which the edge's own `directed` attribute may
            // override below. The ends stay as ids, since their nodes may not have been read yet.
            PendingEdge e{line, a.value(QLatin1String("source")).toString(),
                          a.value(QLatin1String("target")).toString(), m_defaultDirected};
            if (e.source.isEmpty() || e.target.isEmpty())
                return fail(
                    QCoreApplication::translate("GraphImport", "o muchie are nevoie de atributele source si target."));
            const QStringView directed = a.value(QLatin1String("directed"));
            if (directed == QLatin1String("true"))
                e.directed = true;
            else if (directed == QLatin1String("false"))
                e.directed = false;
            else if (!directed.isEmpty())
                return fail(
                    QCoreApplication::translate("GraphImport", "directed este \"true\" sau \"false\", nu \"%1\".")
                        .arg(directed));
            m_edges << e;
        }
        return std::nullopt;
    }

    // Edges may name nodes that come after them.
    GraphRead finish()
    {
        Graph g;
        g.names = m_names;
        g.source = Graph::Source::Pairs;
        bool anyDirected = false, anyUndirected = false;
        for (const PendingEdge &e : std::as_const(m_edges))
            (e.directed ? anyDirected : anyUndirected) = true;
        // One graph holds one kind of edge: where both are, each undirected
        // edge goes both ways.
        const bool mixed = anyDirected && anyUndirected;
        // Without edges the file's default is all there is to go by. With edges their own kinds
        // decide, and a single directed one makes the whole graph directed.
        g.directed = m_edges.isEmpty() ? m_defaultDirected : anyDirected;
        for (const PendingEdge &e : std::as_const(m_edges)) {
            // Once both ends are known to be in m_index, the value() calls below can't fall back
            // to 0 and tie the edge to the first node.
            for (const QString &end : {e.source, e.target})
                if (!m_index.contains(end))
                    return failed(e.line, QCoreApplication::translate("GraphImport",
                                                                      "muchia numeste nodul \"%1\", care nu exista.")
                                              .arg(end));
            const int from = m_index.value(e.source), to = m_index.value(e.target);
            g.arcs << qMakePair(from, to);
            // With a directed a-b and an undirected b-c, the arcs are a-b, b-c and c-b. An edge
            // from a vertex to itself is its own reverse and is written once.
            if (mixed && !e.directed && from != to)
                g.arcs << qMakePair(to, from);
        }
        GraphRead r;
        r.graph = g;
        return r;
    }

    struct PendingEdge {
        // Kept because an unknown end is found only in finish(), when the stream already stands at
        // the end of the text.
        int line;
        QString source;
        QString target;
        bool directed;
    };

    QXmlStreamReader m_xml;
    int m_depth = 0;
    int m_graphDepth = -1; // the depth of the graph being read, -1 outside it
    bool m_seenGraph = false;
    bool m_defaultDirected = true;
    QStringList m_names;
    // Each id's position in m_names; the two grow together, and the hash keeps the duplicate test
    // quick for thousands of nodes.
    QHash<QString, int> m_index;
    QList<PendingEdge> m_edges;
};

} // namespace

GraphRead readGraphMl(const QByteArray &bytes)
{
    // The same bounds as every text read from outside.
    QStringList lines;
    // The split lines are dropped; the call is there for its checks, and the XML stream then reads
    // the same bytes afresh.
    int line = 0;
    if (const std::optional<QString> fault = exercise::textLines(bytes, lines, line))
        return failed(line, *fault);
    return GraphMlReader(bytes).run();
}

// Compares the part after the last dot in lower case, so "graf.v2.GV" is DOT. With no answer
// importBytes goes on to sniffFormat.
std::optional<Format> formatOfFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("dot") || suffix == QLatin1String("gv"))
        return Format::Dot;
    if (suffix == QLatin1String("graphml") || suffix == QLatin1String("xml"))
        return Format::GraphMl;
    return std::nullopt;
}

namespace {

// The first word of a DOT text, past its comments: "graph", "digraph" or "strict".
bool beginsAsDot(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i].isSpace()) {
            ++i;
        } else if (text.mid(i, 2) == QLatin1String("//") || (text[i] == u'#')) {
            while (i < n && text[i] != u'\n')
                ++i;
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            // A comment that never closes leaves no first word to judge by.
            if (end < 0)
                return false;
            i = end + 2;
        } else {
            break;
        }
    }
    qsizetype end = i;
    // Stops at the first character that isn't a letter, so "graph{" is recognised without a space,
    // while "graphml" is one longer word and is not.
    while (end < n && (text[end].isLetter()))
        ++end;
    const QString word = text.mid(i, end - i).toLower();
    return word == QLatin1String("graph") || word == QLatin1String("digraph") || word == QLatin1String("strict");
}

bool allZeroOne(const QList<Line> &lines, qsizetype from)
{
    for (qsizetype i = from; i < lines.size(); ++i)
        for (const QString &w : lines[i].words)
            if (w != QLatin1String("0") && w != QLatin1String("1"))
                return false;
    return true;
}

} // namespace

// The order of the tests matters, since some texts fit several formats: the marked ones (exercise
// file, XML, DOT, list text) are tried before those made of bare numbers. It judges by shape alone
// and leaves errors in the detail to the reader chosen.
std::optional<Format> sniffFormat(const QByteArray &bytes)
{
    if (exercise::isExerciseFile(bytes))
        return Format::Exercise;
    // The head is enough to tell; the whole is read by the format's reader.
    const QByteArray headBytes = bytes.left(64 * 1024);
    const QString head = QString::fromUtf8(headBytes);
    const QString start = head.trimmed();
    if (start.startsWith(u'<'))
        return Format::GraphMl;
    if (beginsAsDot(head))
        return Format::Dot;
    QList<Line> lines;
    // A fault here means empty or unacceptable text. Its message is dropped, and the caller sees
    // just that no format fits.
    if (wordLines(bytes, lines))
        return std::nullopt;
    // Looks for the "-" as a word of its own, as in "1 - 2 3"; "1-2" is a single word and doesn't
    // match.
    if (lines.first().words.size() >= 2 && lines.first().words[1] == QLatin1String("-"))
        return Format::ListText;
    const QStringList &first = lines.first().words;
    for (const QString &w : first)
        if (!number(w))
            return std::nullopt;
    // One number alone on the first line is taken as a matrix's vertex count.
    if (first.size() == 1)
        return Format::Matrix;
    // Must precede the edge list test, because a 2 by 2 matrix also starts with two numbers: "0
    // 1", "1 0" is a matrix. "1 1", "1 1" would fit both formats and counts as a matrix.
    if (first.size() == lines.size() && allZeroOne(lines, 0))
        return Format::Matrix;
    if (first.size() == 2)
        return Format::EdgeList;
    // Three or more zeros and ones a line, but not as many lines as columns. It is still called a
    // matrix, so that readMatrix can name the row that is missing or in excess.
    return allZeroOne(lines, 0) ? std::optional<Format>(Format::Matrix) : std::nullopt;
}

namespace {

struct Limits {
    int vertices;
    int arcs;    // in all; 0: no limit of its own
    int perList; // 0: no limit of its own
};

// Lab 1's counts go up to 10; the list grid has 99 rows of 13 entries.
Limits limitsOf(const LabKind &kind)
{
    if (kind.grids() == LabKind::Grids::Representations)
        return {10, 10, 0};
    return {99, 0, 13};
}

// Vertices named 1..n keep their numbers; any other names are numbered in
// the order they come.
QList<int> numbering(const Graph &g, QString &renaming)
{
    const int n = int(g.names.size());
    QList<int> numbers(n, 0);
    QSet<int> seen;
    bool keep = true;
    for (int i = 0; i < n && keep; ++i) {
        const std::optional<int> v = number(g.names[i]);
        // Keeping the names needs n different numbers from 1 to n in plain form, so "2", "1", "3"
        // stay as they are. "01", a repeated number or one above n makes the whole graph be
        // renumbered.
        keep = v && *v >= 1 && *v <= n && QString::number(*v) == g.names[i] && !seen.contains(*v);
        if (keep) {
            seen.insert(*v);
            numbers[i] = *v;
        }
    }
    if (keep)
        return numbers;
    // Starts over for all vertices, overwriting numbers kept before the odd name turned up. For
    // "a", "2", "c" the numbers are 1, 2, 3 and the message lists "a -> 1, c -> 3", since "2"
    // didn't change.
    QStringList pairs;
    for (int i = 0; i < n; ++i) {
        numbers[i] = i + 1;
        if (g.names[i] != QString::number(i + 1))
            pairs << QStringLiteral("%1 -> %2").arg(g.names[i]).arg(i + 1);
    }
    if (!pairs.isEmpty())
        renaming = QCoreApplication::translate("GraphImport", "Virfurile au fost numerotate in ordinea aparitiei: %1.")
                       .arg(pairs.join(QLatin1String(", ")));
    return numbers;
}

// Each vertex's list, by number from 1 (row 0 unused).
QList<QList<int>> listsOf(const Graph &g, const QList<int> &numbers, bool bothWays)
{
    QList<QList<int>> lists(g.names.size() + 1);
    auto add = [&lists](int from, int to) {
        // Drops a repeated arc and keeps the first place it had, so list order follows the order
        // of the arcs. It also stops a mirrored loop from being listed twice.
        if (!lists[from].contains(to))
            lists[from] << to;
    };
    for (const QPair<int, int> &arc : g.arcs) {
        // Arcs whose ends are no position in `names` are left out instead of indexing past the
        // lists.
        if (arc.first < 0 || arc.first >= numbers.size() || arc.second < 0 || arc.second >= numbers.size())
            continue;
        const int from = numbers[arc.first], to = numbers[arc.second];
        add(from, to);
        // The pairs 1-2, 1-3, 2-3 taken both ways give the lists 1: 2 3, 2: 1 3 and 3: 1 2.
        if (bothWays)
            add(to, from);
    }
    return lists;
}

Import refused(const QString &message)
{
    Import r;
    r.error = message;
    return r;
}

// Carries the exercise layer's result over as it is, with `renaming` empty because no vertex was
// numbered here.
Import fromRead(const exercise::ReadResult &read)
{
    Import r;
    r.input = read.input;
    r.error = read.error;
    return r;
}

} // namespace

// Refuses a graph that is too large before building any input. `format` matters just for a matrix,
// which lab 1 shows by another method.
Import graphInput(const Graph &graph, Lab lab, Format format)
{
    const LabKind &kind = exercise::kindOf(lab);
    const Limits limits = limitsOf(kind);
    const int n = int(graph.names.size());
    if (n < 1)
        return refused(QCoreApplication::translate("GraphImport", "Graful nu are niciun virf."));
    if (n > limits.vertices)
        return refused(
            QCoreApplication::translate("GraphImport", "Graful are %1 virfuri; lucrarea %2 primeste cel mult %3.")
                .arg(n)
                .arg(kind.number())
                .arg(limits.vertices));
    Import result;
    const QList<int> numbers = numbering(graph, result.renaming);
    // Arcs from Source::Lists are complete and are never mirrored. Pairs are mirrored if either
    // side is undirected, so a directed file read into an undirected lab has its arcs entered at
    // both ends.
    const bool bothWays =
        graph.source == Graph::Source::Pairs && (kind.graph() == LabKind::Graph::Undirected || !graph.directed);
    const QList<QList<int>> lists = listsOf(graph, numbers, bothWays);
    int arcs = 0;
    for (int v = 1; v <= n; ++v) {
        // Counted from the finished lists, after repeats are dropped and pairs mirrored. In lab 1
        // an undirected edge between two vertices costs two arcs, so five fill its limit of 10 and
        // a sixth is refused.
        arcs += int(lists[v].size());
        if (limits.perList > 0 && lists[v].size() > limits.perList)
            return refused(QCoreApplication::translate(
                               "GraphImport", "Virful %1 are %2 vecini; lucrarea %3 primeste cel mult %4 intr-o lista.")
                               .arg(v)
                               .arg(lists[v].size())
                               .arg(kind.number())
                               .arg(limits.perList));
    }
    if (limits.arcs > 0 && arcs > limits.arcs)
        return refused(
            QCoreApplication::translate("GraphImport", "Graful are %1 arce; lucrarea %2 primeste cel mult %3.")
                .arg(arcs)
                .arg(kind.number())
                .arg(limits.arcs));
    const bool representations = kind.grids() == LabKind::Grids::Representations;
    if (representations && format == Format::Matrix) {
        Input input = exercise::initialInput(lab);
        input.entered = true;
        exercise::Representations &r = input.representations;
        r.method = r.shown = exercise::Method::Adjacency;
        r.vertices = QString::number(n);
        r.arcs = QString::number(arcs);
        // Sets the grid up for n vertices before the ones are written into it.
        representations::setUpAdjacencyGrid(r.adjacency, n);
        for (int v = 1; v <= n; ++v)
            for (int w : lists[v])
                r.adjacency.setCell(w, v, QStringLiteral("1"));
        result.input = input;
        return result;
    }
    // Lab 1's list and the list grid take the rows as a list text gives them.
    exercise::ListText text;
    for (int v = 1; v <= n; ++v) {
        QStringList cells;
        for (int w : lists[v])
            cells << QString::number(w);
        // A full list needs no end mark. With n = 3, the list 2 is written "2", "0", while 1 2 3
        // stays as it is; since repeats were dropped, no list is longer than n.
        if (representations && cells.size() < n)
            cells << QStringLiteral("0"); // where lab 1's list ends
        text.rows << cells;
    }
    const exercise::ReadResult read = exercise::listTextInput(text, lab);
    // listTextInput can still refuse the rows, and its message is then handed on unchanged.
    if (!read.input)
        return refused(read.error);
    result.input = read.input;
    return result;
}

// A format given by name wins over the content, which is looked at only without one. The result
// holds either an input or an error.
Import importBytes(const QByteArray &bytes, std::optional<Format> byName, Lab front, const DotReader &dot,
                   bool asListText)
{
    // Comes first, so that an oversized text is neither sniffed nor parsed.
    if (bytes.size() > exercise::kMaxFileBytes)
        return fromRead(exercise::readExercise(bytes)); // its message names the limit
    std::optional<Format> format = byName ? byName : sniffFormat(bytes);
    if (!format) {
        if (!asListText)
            return refused(QCoreApplication::translate(
                "GraphImport", "Textul nu este un graf intr-un format cunoscut: lista de muchii (\"n m\" si perechile "
                               "\"x y\"), matrice de adiacenta, lista de adiacenta (\"1 - ...\"), DOT sau GraphML."));
        format = Format::ListText;
    }
    GraphRead read;
    switch (*format) {
    case Format::Exercise:
    case Format::ListText:
        // As a file of these opened before: a list text keeps its cells' texts.
        return fromRead(exercise::readAnyFile(bytes, front));
    case Format::EdgeList:
        read = readEdgeList(bytes);
        break;
    case Format::Matrix:
        read = readMatrix(bytes);
        break;
    case Format::Dot:
        // An empty std::function throws when called, so a missing reader becomes an ordinary
        // refusal.
        read = dot ? dot(bytes)
                   : failed(0, QCoreApplication::translate("GraphImport", "Textele DOT nu pot fi citite aici."));
        break;
    case Format::GraphMl:
        read = readGraphMl(bytes);
        break;
    }
    if (!read.graph)
        return refused(read.error);
    // The format goes along so that graphInput can give a matrix lab 1's adjacency method.
    return graphInput(*read.graph, front, *format);
}

// Lists .in and .txt too, although formatOfFileName has no answer for them: their content decides.
QString graphFilter()
{
    return QCoreApplication::translate("GraphImport", "Grafuri (*.in *.txt *.dot *.gv *.graphml *.xml)");
}

} // namespace formats
