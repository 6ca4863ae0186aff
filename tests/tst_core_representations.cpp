// Lab 1's conversions on the core alone: each source method into each other
// representation, a bad list cell that stops a conversion, and the arcs a
// conversion reads, which rebuild its target.
//
// Grid data is written as support/GraphText.h's data rows.
#include "GraphText.h"
#include "representations/Conversions.h"
#include "support/RandomGrids.h"

#include <QRandomGenerator>
#include <QTest>

using namespace representations;

// Conversions are tested in two ways: tables of small graphs with the outcome written out, and
// random graphs whose reported arcs must rebuild the target. Both build a source grid, let
// convert() choose the conversion and compare data cells, so labels hardly matter; only
// listError() checks one. The slots share no state.
class TestCoreRepresentations : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs these by name: conversions_data() fills the table, then conversions() runs
    // once per row. Renaming one without the other cuts the test off from its data.
    void conversions_data();
    void conversions();
    void listError_data();
    void listError();
    void arcsRebuildTarget();
};

// Row 0 of a list grid already holds vertex 1's list. In both matrices row 0 holds the labels x1,
// x2 and so on, so their data starts at row 1.
static int firstDataRow(const QString &method)
{
    return method == QLatin1String("list") ? 0 : 1;
}

// The grid of the method as "OK" sets it up, with the data written over it.
static CellGrid sourceGrid(const QString &method, int n, int m, const QString &rows)
{
    CellGrid g(2, 2);
    if (method == QLatin1String("inc"))
        setUpIncidenceGrid(g, n, m);
    else if (method == QLatin1String("adj"))
        setUpAdjacencyGrid(g, n);
    else
        setUpListGrid(g, n);
    setDataRows(g, firstDataRow(method), rows);
    // A text just beyond the grid must never be read.
    g.setCell(g.colCount(), 0, QStringLiteral("abc"));
    // A list conversion that ran past the last row or column would stop at this text, and
    // conversions() rejects any error. The positions come from the grid's counts, so they must be
    // taken after set-up.
    g.setCell(1, g.rowCount(), QStringLiteral("abc"));
    return g;
}

static QString shownData(const CellGrid &g, const QString &method)
{
    return dataRows(g, firstDataRow(method));
}

// The two names must differ: each branch tests for one target and takes the other for granted, so
// list to list would run listToAdjacency(). The arc count stays text and reaches only the
// conversions that build an incidence matrix.
static Conversion convert(const QString &from, const QString &to, const CellGrid &source, const QString &arc)
{
    const CellGrid target(2, 2);
    if (from == u"inc")
        return to == u"adj" ? incidenceToAdjacency(source, target) : incidenceToList(source, target);
    if (from == u"adj")
        return to == u"inc" ? adjacencyToIncidence(source, target, arc) : adjacencyToList(source, target);
    return to == u"inc" ? listToIncidence(source, target, arc) : listToAdjacency(source, target);
}

// clang-format off
void TestCoreRepresentations::conversions_data()
{
    // Values in a row must follow this column order; virf becomes n and arc becomes m. In an
    // incidence grid each row is an arc, -1 at its start and 1 at its end. In an adjacency grid
    // the row is the start and the column the end.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("virf");
    QTest::addColumn<QString>("arc");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    // Row 1 is the arc 1 to 3 and row 2 the arc 1 to 2, so vertex 1 lists 3 before 2.
    QTest::newRow("incidence to list: arc order") << "inc" << "3" << "2" << "-1 0 1/-1 1 0" << "list" << "3 2 0/0 _ _/0 _ _";
    QTest::newRow("adjacency to list: vertex order") << "adj" << "3" << "2" << "0 1 1/0 0 0/0 0 0" << "list" << "2 3 0/0 _ _/0 _ _";
    // With no -1 the arc is a loop, and the last 1 decides where: 1 0 1 sets row 3, column 3.
    QTest::newRow("typed 1 in x1 and x3: loop on x3") << "inc" << "3" << "1" << "1 0 1" << "adj" << "0 0 0/0 0 0/0 0 1";
    QTest::newRow("single 1 in x2: loop on x2") << "inc" << "3" << "1" << "0 1 0" << "list" << "0 _ _/2 0 _/0 _ _";
    QTest::newRow("single -1: loop") << "inc" << "2" << "1" << "-1 0" << "adj" << "1 0/0 0";
    QTest::newRow("last -1 wins") << "inc" << "3" << "1" << "-1 -1 1" << "adj" << "0 0 0/0 0 1/0 0 0";
    QTest::newRow("01 and 2 are no marks") << "inc" << "3" << "2" << "01 0 0/0 2 0" << "adj" << "0 0 0/0 0 0/0 0 0";
    QTest::newRow("no arcs: every list ends at once") << "inc" << "3" << "2" << "01 0 0/0 2 0" << "list" << "0 _ _/0 _ _/0 _ _";
    QTest::newRow("same arc twice: one 1") << "inc" << "3" << "2" << "-1 1 0/-1 1 0" << "adj" << "0 1 0/0 0 0/0 0 0";
    QTest::newRow("same arc twice: one entry") << "inc" << "3" << "2" << "-1 1 0/-1 1 0" << "list" << "2 0 _/0 _ _/0 _ _";
    QTest::newRow("adjacency 2 and 11 are no arcs") << "adj" << "2" << "2" << "2 11/0 1" << "inc" << "0 1/0 0";
    // Row by row the arcs are 1 to 2, 1 to 3 and 2 to 1, but m = 1 leaves a row for the first
    // alone.
    QTest::newRow("adjacency: arcs after m dropped") << "adj" << "3" << "1" << "0 1 1/1 0 0/0 0 0" << "inc" << "-1 1 0";
    QTest::newRow("adjacency: full row, no 0") << "adj" << "2" << "3" << "1 1/0 0" << "list" << "1 2/0 _";
    QTest::newRow("list: arcs after m dropped") << "list" << "3" << "2" << "2 3 0/3 0 _/0 _ _" << "inc" << "-1 1 0/-1 0 1";
    QTest::newRow("list: arc rows after the last stay 0") << "list" << "3" << "4" << "2 0 _/0 _ _/0 _ _" << "inc" << "-1 1 0/0 0 0/0 0 0/0 0 0";
    QTest::newRow("list: successor beyond n, adjacency") << "list" << "3" << "2" << "5 0 _/0 _ _/0 _ _" << "adj" << "0 0 0/0 0 0/0 0 0";
    // Vertex 5 has no column when n = 3, yet the arc still takes row 1 and keeps its -1 under x1.
    // The adjacency matrix of the same list shows nothing.
    QTest::newRow("list: successor beyond n, incidence") << "list" << "3" << "2" << "5 0 _/0 _ _/0 _ _" << "inc" << "-1 0 0/0 0 0";
    QTest::newRow("list: loop and repeated successor") << "list" << "2" << "3" << "1 1/0 _" << "inc" << "1 0/1 0/0 0";
    // List 1 ends at its leading 0, so its 2 and 3 give no arcs. List entries count by value,
    // unlike matrix marks, so 02 is a loop at vertex 2.
    QTest::newRow("list: 0 first, 02 is 2") << "list" << "3" << "3" << "0 2 3/02 0 _/0 _ _" << "adj" << "0 0 0/0 1 0/0 0 0";
    QTest::newRow("list: negative ends the list") << "list" << "3" << "3" << "2 -1 3/0 _ _/0 _ _" << "adj" << "0 1 0/0 0 0/0 0 0";
    // A list that fills all n cells needs no closing 0. The arcs are 1 to 1, 1 to 2, 2 to 2 and 2
    // to 1; with m = 3 the fourth is dropped.
    QTest::newRow("list: a row full of successors ends after n") << "list" << "2" << "3" << "1 2/2 1" << "inc" << "1 0/-1 1/0 1";
    QTest::newRow("list: full rows to adjacency") << "list" << "2" << "3" << "1 2/2 1" << "adj" << "1 1/1 1";
}
// clang-format on

void TestCoreRepresentations::conversions()
{
    QFETCH(QString, method);
    QFETCH(QString, virf);
    QFETCH(QString, arc);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    const CellGrid grid = sourceGrid(method, virf.toInt(), arc.toInt(), source);
    const Conversion c = convert(method, target, grid, arc);
    QVERIFY(!c.error);
    QCOMPARE(shownData(c.target, target), expected);
}

// A bad list cell stops the conversion there: the target is sized, labelled
// and initialised, with the arcs read before.
// clang-format off
void TestCoreRepresentations::listError_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("partial");
    QTest::newRow("2 then empty, adjacency") << "adj" << "2 _ _/0 _ _/0 _ _" << "''" << "0 1 0/0 0 0/0 0 0";
    QTest::newRow("2 then empty, incidence") << "inc" << "2 _ _/0 _ _/0 _ _" << "''" << "-1 1 0/0 0 0/0 0 0";
    QTest::newRow("bad text in row 2") << "adj" << "2 3 0/1 abc _/0 _ _" << "'abc'" << "0 1 1/1 0 0/0 0 0";
    // Three arcs already fill the m = 3 rows when 7a is met, and it still counts as an error: m
    // limits what is written, not what is read.
    QTest::newRow("bad text after m arcs") << "inc" << "2 3 0/1 7a _/0 _ _" << "'7a'" << "-1 1 0/-1 0 1/1 -1 0";
    QTest::newRow("empty row") << "adj" << "3 0 _/_ _ _/0 _ _" << "''" << "0 0 1/0 0 0/0 0 0";
    QTest::newRow("blank after a number") << "adj" << "2 _ _/0 _ _/0 _ _" << "''" << "0 1 0/0 0 0/0 0 0";
    QTest::newRow("beyond 32 bits") << "inc" << "99999999999 _ _/0 _ _/0 _ _" << "'99999999999'" << "0 0 0/0 0 0/0 0 0";
}
// clang-format on

void TestCoreRepresentations::listError()
{
    QFETCH(QString, target);
    QFETCH(QString, list);
    QFETCH(QString, error);
    QFETCH(QString, partial);
    // With n and m both 3, either target has three data rows and columns plus one of labels, so
    // the 4 by 4 check below fits both.
    const Conversion c =
        convert(QStringLiteral("list"), target, sourceGrid(QStringLiteral("list"), 3, 3, list), QStringLiteral("3"));
    QVERIFY(c.error);
    QCOMPARE(QStringLiteral("'%1'").arg(c.error->text), error);
    QCOMPARE(c.error->message(), QStringLiteral("%1 is not a valid integer value").arg(error));
    QCOMPARE(c.target.colCount(), 4);
    QCOMPARE(c.target.rowCount(), 4);
    QCOMPARE(c.target.cell(3, 0), QStringLiteral("x3"));
    QCOMPARE(shownData(c.target, target), partial);
}

// For random matrices and lists, the arcs a conversion reports, written into
// an empty target of its kind, give exactly its data cells.
void TestCoreRepresentations::arcsRebuildTarget()
{
    const quint32 seed = testSeed();
    QRandomGenerator rng(seed);
    static const char *const methods[] = {"inc", "adj", "list"};
    for (int i = 0; i < 300; ++i) {
        const int n = 1 + int(rng.bounded(10)), m = 1 + int(rng.bounded(10));
        const QString from = QString::fromLatin1(methods[rng.bounded(3)]);
        QString to;
        do
            to = QString::fromLatin1(methods[rng.bounded(3)]);
        while (to == from);
        CellGrid source(2, 2);
        if (from == u"inc")
            setUpIncidenceGrid(source, n, m);
        else if (from == u"adj")
            setUpAdjacencyGrid(source, n);
        else
            setUpListGrid(source, n);
        for (int k = 0; k < 15; ++k) {
            static const char *const marks[] = {"1", "-1", "0", "01", "2"};
            // Rows run from 0 to the larger of n and m, so a mark can also land on a matrix's
            // label row or below the last data row.
            const int c = 1 + int(rng.bounded(quint32(n))), r = int(rng.bounded(quint32(qMax(n, m) + 1)));
            // List entries run from 0 to n + 1, which brings in both the end mark and a successor
            // that does not exist. Of the matrix marks, 01 and 2 stand for no arc.
            source.setCell(c, r,
                           from == u"list" ? QString::number(rng.bounded(quint32(n + 2)))
                                           : QString::fromLatin1(marks[rng.bounded(5)]));
        }
        const QString context = QStringLiteral("seed %1, input %2: %3 to %4").arg(seed).arg(i).arg(from, to);
        const Conversion c = convert(from, to, source, QString::number(m));
        if (c.error)
            continue; // an unfinished list: nothing to rebuild
        // The arcs rebuild the target.
        if (to == u"adj") {
            CellGrid rebuilt(2, 2);
            setUpAdjacencyGrid(rebuilt, n);
            for (const Arc &a : c.arcs)
                if (a.to <= n)
                    rebuilt.setCell(a.to, a.from, QStringLiteral("1"));
            QVERIFY2(shownData(rebuilt, to) == shownData(c.target, to), qPrintable(context));
        } else if (to == u"inc") {
            CellGrid rebuilt(2, 2);
            setUpIncidenceGrid(rebuilt, n, m);
            for (const Arc &a : c.arcs) {
                if (a.number > m)
                    continue;
                // The -1 must go in before the 1: for a loop both writes hit the same cell, and
                // the 1 has to remain.
                if (a.from <= n)
                    rebuilt.setCell(a.from, a.number, QStringLiteral("-1"));
                if (a.to <= n)
                    rebuilt.setCell(a.to, a.number, QStringLiteral("1"));
            }
            QVERIFY2(shownData(rebuilt, to) == shownData(c.target, to), qPrintable(context));
        } else {
            // Each vertex lists its distinct successors in the order of its arcs.
            QList<QStringList> lists(n);
            // Arcs 1 to 2, 1 to 2 and 1 to 3 give the list 2, 3. The bound on from is tested first
            // because it guards the index into lists.
            for (const Arc &a : c.arcs)
                if (a.from <= n && !lists[a.from - 1].contains(QString::number(a.to)))
                    lists[a.from - 1] << QString::number(a.to);
            for (int r = 0; r < n; ++r)
                for (int k = 0; k < lists[r].size(); ++k)
                    QVERIFY2(c.target.cell(k + 1, r) == lists[r][k], qPrintable(context));
        }
    }
}

// The generated main() sets up a QCoreApplication, so no display is needed. The class is declared
// in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestCoreRepresentations)
#include "tst_core_representations.moc"
