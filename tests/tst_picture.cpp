// The graph picture: Graphviz's layout read back, the view that paints it,
// and saving it as PNG or SVG.
#include "classwork/CodeInput.h"
#include "picture/GraphView.h"
#include "picture/GraphvizLayout.h"
#include "picture/LabPictures.h"
#include "picture/PictureExport.h"
#include "picture/PicturePainter.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "support/GraphText.h"
#include "support/RandomGrids.h"
#include "support/SamplePictures.h"
#include "support/TestSupport.h"
#include "traversal/Traversals.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

using namespace picture;
using Engine = GraphvizLayout::Engine;

// Builds sample graphs, has GraphvizLayout place them, and checks the coordinates that come back;
// other tests go on to paint or export the result and check pixels and files. Most tests take
// their cases from a table, which is why Picture and Engine are declared as metatypes here: they
// have to travel through its columns. A Layout keeps its nodes and edges at the same indices as
// the Picture's vertices and edges, so one index serves both, and its y grows downwards. Small
// helpers measure splines, boxes and colours, so that a test can state a visual rule as a number.
Q_DECLARE_METATYPE(picture::Picture)
Q_DECLARE_METATYPE(picture::GraphvizLayout::Engine)

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these private slots in the order declared. A slot ending in _data is not a test
    // itself: it runs before the slot of the same name without the ending, which then runs once
    // per row. Rename the two together, as QFETCH looks its columns up by the names given there.
    void treeIsTopDown_data();
    void treeIsTopDown();
    void childrenFollowTheirList_data();
    void childrenFollowTheirList();
    void generatedChildrenFollowTheirLists();
    void typedChildrenFollowTheirLists();
    void ranksAreRows_data();
    void ranksAreRows();
    void loopsAndParallelEdgesAreDistinct_data();
    void loopsAndParallelEdgesAreDistinct();
    void arrowsPointAtTheirHeads_data();
    void arrowsPointAtTheirHeads();
    void everythingInsideTheBounds_data();
    void everythingInsideTheBounds();
    void engineFollowsTheShape_data();
    void engineFollowsTheShape();
    void randomPicturesLayOutAndPaint();
    void marksRepaintStructureRelayouts_data();
    void marksRepaintStructureRelayouts();
    void viewScalesWithoutClipping();
    void marksArePainted();
    void statesTellApartInGrey();
    void legendIsInRowsUnderTheDrawing();
    void badgesSitNearestTheirVertex_data();
    void badgesSitNearestTheirVertex();
    void exportWritesLoadableFiles_data();
    void exportWritesLoadableFiles();
    void exportFailureLeavesNoFile_data();
    void exportFailureLeavesNoFile();
    void saveDialogChoosesTheFormat_data();
    void saveDialogChoosesTheFormat();
    void screenshots();
};

namespace {

// The new image's pixels are uninitialised and are not filled here, so the comparisons made on the
// result rest on paintPicture covering the whole target, background included.
QImage render(const Picture &p, const Layout &l, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintPicture(painter, QRectF(image.rect()), p, l);
    return image;
}

// Catches NaN as well as infinity, which ordinary range comparisons on a broken coordinate could
// let through or report as something else.
bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The point half-way along a spline's middle piece.
QPointF middleOf(const Layout::Spline &s)
{
    // A spline of n cubic pieces has 3n + 1 points, neighbouring pieces sharing one. Seven points
    // make 2 pieces, so k = 3 and points 3 to 6 are taken; four points make 1 piece and k = 0.
    // With fewer than four points the indices run past the end, so callers check the size first.
    const qsizetype pieces = (s.points.size() - 1) / 3;
    const qsizetype k = 3 * (pieces / 2);
    const QPointF p0 = s.points[k], c1 = s.points[k + 1], c2 = s.points[k + 2], p1 = s.points[k + 3];
    // A cubic Bézier curve at t = 1/2: the Bernstein weights there are 1/8, 3/8, 3/8 and 1/8.
    return (p0 + 3 * c1 + 3 * c2 + p1) / 8;
}

// Pixels of one colour (within a tolerance) inside a rectangle.
int countColour(const QImage &image, const QRect &area, QRgb colour, int tolerance = 40)
{
    int n = 0;
    // Clipping to the image keeps pixel() within range when a caller's area hangs over the border;
    // an area wholly outside counts 0.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // The tolerance bounds the sum of the three channel differences, not each one alone.
            // With 40, a pixel off by 13 in every channel (39) counts and one off by 14 in every
            // channel (42) does not.
            const QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qRed(colour)) + std::abs(qGreen(c) - qGreen(colour)) +
                    std::abs(qBlue(c) - qBlue(colour)) <=
                tolerance)
                ++n;
        }
    return n;
}

// The smallest rectangle holding every pixel that is not white.
QRect inked(const QImage &image)
{
    // Starts null, and united() with a null rectangle gives the other one back, so the first inked
    // pixel sets the box. An image that is white throughout returns the null rectangle, which
    // callers can test with isEmpty() or isValid().
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

Picture reversedTree(int n, quint32 seed)
{
    // Only the ends of the edges are swapped: the root and the order of the edges stay, so the
    // parent is now found in "to" and the child in "from".
    Picture p = samples::tree(n, seed);
    for (Edge &e : p.edges)
        std::swap(e.from, e.to);
    return p;
}

// The vertices whose children do not stand left to right in the order of
// their lists, each with the order drawn; "" when none. A vertex's children
// are those its list names first when the lists are read breadth-first from
// the root, as the picture's edges run in the lists' order.
QString childrenOutOfOrder(const Picture &p, const Layout &l)
{
    // Rebuilds the tree from the edges alone, independently of the layout, then compares it with
    // the x coordinates. The picture must have a valid root, since it indexes "seen" straight
    // away.
    QHash<int, QList<int>> children;
    QList<bool> seen(p.vertices.size(), false);
    QList<int> queue{p.root};
    seen[p.root] = true;
    // The queue grows while it is walked, so it is read by index: a range-for over it would hold
    // iterators that append() may invalidate.
    for (int k = 0; k < queue.size(); ++k) {
        for (const Edge &e : p.edges) {
            // A vertex belongs to the first list that reaches it; later arcs to it are passed
            // over. With "1: 3, 2; 2: 5, 4, 3; 3: 6", vertex 3 is taken by 1, so the children of 2
            // are 5 and 4, and 3 places no demand on the order under 2.
            if (e.from != queue[k] || seen[e.to])
                continue;
            seen[e.to] = true;
            children[e.from].append(e.to);
            queue.append(e.to);
        }
    }
    QStringList wrong;
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        const QList<int> &c = it.value();
        for (int k = 1; k < c.size(); ++k) {
            // Neighbours must stand strictly left to right; two children at the same x are
            // reported too. Comparing neighbours is enough, since the order then holds along the
            // whole list.
            if (l.nodes[c[k - 1]].centre.x() < l.nodes[c[k]].centre.x())
                continue;
            // Sorted in a copy, so the message shows the order drawn. The break after it gives one
            // entry per parent, however many of its pairs are out of order.
            QList<int> drawn = c;
            std::sort(drawn.begin(), drawn.end(),
                      [&](int a, int b) { return l.nodes[a].centre.x() < l.nodes[b].centre.x(); });
            QStringList names;
            for (int v : drawn)
                names << p.vertices[v].name;
            wrong << p.vertices[it.key()].name + QStringLiteral(": ") + names.join(u' ');
            break;
        }
    }
    return wrong.join(QStringLiteral("; "));
}

} // namespace

void TestPicture::treeIsTopDown_data()
{
    QTest::addColumn<Picture>("picture");
    // The check needs to know which end is the parent because an arc's direction says nothing
    // about it: in the second row the arcs point up to the root, and the root must still be on
    // top.
    QTest::addColumn<bool>("parentFirst"); // each edge runs parent to child
    QTest::newRow("arcs away from the root") << samples::tree(30, 1) << true;
    QTest::newRow("arcs towards the root") << reversedTree(30, 2) << false;
    // Dropping the arrows leaves "from" as the parent, so this row is read like the first.
    Picture undirected = samples::tree(20, 3);
    for (Edge &e : undirected.edges)
        e.directed = false;
    QTest::newRow("undirected") << undirected << true;
    QTest::newRow("largest tree") << samples::tree(99, 4) << true;
}

void TestPicture::treeIsTopDown()
{
    QFETCH(Picture, picture);
    QFETCH(bool, parentFirst);
    const Layout l = GraphvizLayout::layout(picture);
    QVERIFY(l.ok);
    // Pins the engine as well as the shape: every row is a tree, up to 99 vertices, and a tree has
    // to go to plain dot.
    QCOMPARE(l.engine, QStringLiteral("dot"));
    for (const Edge &e : std::as_const(picture.edges)) {
        const int parent = parentFirst ? e.from : e.to;
        const int child = parentFirst ? e.to : e.from;
        QVERIFY2(l.nodes[parent].centre.y() < l.nodes[child].centre.y(),
                 qPrintable(QStringLiteral("%1 not above %2").arg(parent).arg(child)));
    }
}

// The children as the lists give them, whatever else the graph holds.
void TestPicture::childrenFollowTheirList_data()
{
    // The lists are chosen so that numerical order and list order disagree; a layout that sorted
    // children by name would fail.
    QTest::addColumn<QString>("lists");
    QTest::addColumn<QString>("hung"); // "a>b": b drawn below a
    QTest::newRow("descending") << QStringLiteral("1: 6, 5; 5: 4, 3, 2") << QStringLiteral("1>5 5>2");
    QTest::newRow("shuffled, deep") << QStringLiteral("1: 7, 2, 9; 7: 8, 3; 2: 6; 9: 5, 4; 3: 10")
                                    << QStringLiteral("7>3 3>10");
    // The repeated 4 counts once as a child, at its first place, so the order expected under 1 is
    // 4, 3, 2.
    QTest::newRow("a vertex listed twice") << QStringLiteral("1: 4, 3, 4, 2; 3: 5") << QStringLiteral("1>4 3>5");
    QTest::newRow("a child reached from elsewhere")
        << QStringLiteral("1: 3, 2; 2: 5, 4, 3; 3: 6") << QStringLiteral("1>3 2>4 3>6");
    QTest::newRow("arcs back and across")
        << QStringLiteral("1: 4, 2, 3; 2: 1, 6, 5; 3: 2; 4: 7; 7: 1") << QStringLiteral("1>2 2>6 4>7");
}

void TestPicture::childrenFollowTheirList()
{
    QFETCH(QString, lists);
    QFETCH(QString, hung);
    const Picture p = treePicture(listGrid(lists)).picture;
    // The shortest rows name exactly five children, the repeated 4 included, so arcs lost while
    // reading the lists fail here instead of leaving less to check.
    QVERIFY(p.edges.size() >= 5);
    // Finds a vertex by its name, as the rows give names and the layout has indices. The name must
    // be in the picture: for an unknown one the search ends at cend() and the index is past the
    // last node.
    const auto at = [&](const Layout &l, const QString &name) {
        const auto v = std::find_if(p.vertices.cbegin(), p.vertices.cend(),
                                    [&](const Vertex &vertex) { return vertex.name == name; });
        return l.nodes[int(v - p.vertices.cbegin())].centre;
    };
    // The engine the shape gets (dot for a tree, dot on the trees past it),
    // and dot on the trees for every shape.
    for (Engine engine : {Engine::Auto, Engine::Ranked}) {
        // Both engines get the same picture, and the failure messages start with the engine's name
        // to tell the two passes apart.
        const Layout l = GraphvizLayout::layout(p, engine);
        QVERIFY(l.ok);
        const QString wrong = childrenOutOfOrder(p, l);
        QVERIFY2(wrong.isEmpty(), qPrintable(l.engine + QStringLiteral(": ") + wrong));
        // And under the vertex whose list names them, whatever arc points back.
        for (const QString &pair : hung.split(u' ')) {
            const QStringList ends = pair.split(u'>');
            // Order from left to right alone would accept a child drawn level with its parent or
            // above it, which an arc back to the root could cause; hence the separate check on y.
            QVERIFY2(at(l, ends[0]).y() < at(l, ends[1]).y(), qPrintable(l.engine + QStringLiteral(": ") + pair));
        }
    }
}

// 200 codes of labs 2 and 3 at every size they come in: the picture that the
// window, the sheets, the report and the slides lay out.
void TestPicture::generatedChildrenFollowTheirLists()
{
    for (int lab : {2, 3}) {
        const classwork::SizeRange sizes = classwork::sizeRange(lab);
        // Without this an empty or reversed range would skip the loops below and the test would
        // pass having laid out nothing.
        QVERIFY(sizes.min >= 1 && sizes.max > sizes.min);
        for (int size = sizes.min; size <= sizes.max; ++size) {
            for (quint32 seed = 0; seed < 200; ++seed) {
                // The size is mixed into the number so that the same step of the inner loop gives
                // different codes at different sizes: step 2 is 279 at size 5 and 280 at size 6.
                const classwork::Code code{lab, size, seed * 137 + quint32(size)};
                const Picture p = exercisePicture(classwork::inputOfCode(code), {}).picture;
                QCOMPARE(p.vertices.size(), size);
                const Layout l = GraphvizLayout::layout(p);
                QVERIFY(l.ok);
                const QString wrong = childrenOutOfOrder(p, l);
                // The message carries the formatted code, from which the same input can be
                // generated again.
                QVERIFY2(wrong.isEmpty(), qPrintable(classwork::formatCode(code) + QStringLiteral(" draws ") + wrong));
            }
        }
    }
}

// Lists typed any which way, arcs back, across and to the vertex itself:
// the children still in their lists' order.
void TestPicture::typedChildrenFollowTheirLists()
{
    const quint32 first = testSeed();
    for (quint32 k = 0; k < 300; ++k) {
        const quint32 seed = first + k;
        QRandomGenerator rng(seed);
        RandomLists shape;
        // Sizes run from 3 to 32 and lengths from 1 to 6. As 6 divides 30, the pair repeats every
        // 30 steps, so the 300 steps give ten random graphs for each of 30 shapes.
        shape.vertices = 3 + int(k % 30);
        shape.maxLength = 1 + int(k % 6);
        const Picture p = treePicture(randomListGrid(rng, shape)).picture;
        const Layout l = GraphvizLayout::layout(p);
        QVERIFY(l.ok);
        const QString wrong = childrenOutOfOrder(p, l);
        // The seed is reported because the arcs come from it. The shape comes from k, so
        // rebuilding a failing graph takes both: k is the seed less the run's first one.
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("seed %1, %2: %3").arg(seed).arg(l.engine, wrong)));
    }
}

void TestPicture::ranksAreRows_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<Engine>("engine");
    const Picture small = samples::dense(12, 3, 5, true);
    const Picture large = samples::dense(99, 13, 11, true);
    QTest::newRow("small, dot") << small << Engine::Dot;
    QTest::newRow("small, dot on the trees") << small << Engine::Ranked;
    QTest::newRow("99 x 13, chosen") << large << Engine::Auto;
    // Ranks alone, no root and no edge between them: still top to bottom.
    Picture bare;
    for (int i = 0; i < 6; ++i)
        bare.vertices.append(Vertex{QString::number(i), {}, false, false});
    // The ranks run against the vertex numbers, 5 on top and 0, 1, 2 at the bottom, so the rows
    // have to come from this list and not from the order of the vertices.
    bare.ranks = {{5}, {3, 4}, {0, 1, 2}};
    QTest::newRow("ranks without edges") << bare << Engine::Auto;
}

void TestPicture::ranksAreRows()
{
    QFETCH(Picture, picture);
    QFETCH(Engine, engine);
    const Layout l = GraphvizLayout::layout(picture, engine);
    QVERIFY(l.ok);
    // Lower than any y a layout gives, so the first rank passes the comparison with the one before
    // it.
    double above = -1e9;
    for (const QList<int> &rank : std::as_const(picture.ranks)) {
        // The first vertex sets the row's height for the rest, so a rank may not be empty here.
        const double y = l.nodes[rank.first()].centre.y();
        for (int v : rank)
            QCOMPARE(l.nodes[v].centre.y(), y);
        QVERIFY2(y > above, "a rank is not below the one before it");
        above = y;
    }
}

void TestPicture::loopsAndParallelEdgesAreDistinct_data()
{
    QTest::addColumn<Engine>("engine");
    QTest::newRow("dot") << Engine::Dot;
    QTest::newRow("neato") << Engine::Neato;
    QTest::newRow("sfdp") << Engine::Sfdp;
    QTest::newRow("dot on the trees") << Engine::Ranked;
}

void TestPicture::loopsAndParallelEdgesAreDistinct()
{
    QFETCH(Engine, engine);
    Picture p = samples::smallDirected(); // u5 (3 -> 3) and u10 (6 -> 6) loops, u6 and u7 both 3 -> 4
    // Ranked lays the graph out on trees and needs a root to grow them from; the other engines are
    // given none, -1, so that they see the plain graph.
    p.root = engine == Engine::Ranked ? 0 : -1;
    const Layout l = GraphvizLayout::layout(p, engine);
    QVERIFY(l.ok);
    // Edge indices count from 0, so 4 and 9 are the loops u5 and u10.
    for (int loop : {4, 9}) {
        const Layout::Spline &s = l.edges[loop];
        QVERIFY2(s.points.size() >= 4, "a loop has no spline");
        const Layout::Node &v = l.nodes[p.edges[loop].from];
        // Both ends at its circle, and the curve going out of it.
        QVERIFY(distance(s.points.first(), v.centre) < v.size.width());
        // The limit is the circle's full width, so an end may lie up to one radius beyond the rim.
        // Where there is an arrowhead the spline stops at its base and the tip is kept apart, so
        // the tip is the end that counts.
        QVERIFY(distance(s.hasArrowAtTo ? s.arrowAtTo : s.points.last(), v.centre) < v.size.width());
        // Half the width is the radius: the middle of the curve must be outside the circle, or the
        // loop would be hidden behind its vertex.
        QVERIFY(distance(middleOf(s), v.centre) > v.size.width() / 2);
    }
    const Layout::Spline &a = l.edges[5], &b = l.edges[6];
    QVERIFY(a.points.size() >= 4 && b.points.size() >= 4);
    // Both arcs join the same two circles, so their ends tell nothing; they are compared half-way,
    // where they should bulge apart.
    QVERIFY2(distance(middleOf(a), middleOf(b)) > 4.0, "parallel arcs drawn on top of each other");
    QVERIFY(a.hasLabel && b.hasLabel);
    QVERIFY(l.edges[4].hasLabel);
}

void TestPicture::arrowsPointAtTheirHeads_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<Engine>("engine");
    QTest::newRow("tree, arcs towards the root") << reversedTree(25, 6) << Engine::Auto;
    QTest::newRow("directed, dot") << samples::smallDirected() << Engine::Dot;
    QTest::newRow("directed, neato") << samples::smallDirected() << Engine::Neato;
    Picture ranked = samples::dense(40, 4, 9, true);
    // Turning every second edge round makes arcs go both up and down the ranks, so a layout that
    // flips edges to fit its ranks must put the arrowhead back at the real head.
    for (qsizetype i = 0; i < ranked.edges.size(); ++i) {
        ranked.edges[i].directed = true;
        if (i % 2)
            std::swap(ranked.edges[i].from, ranked.edges[i].to);
    }
    QTest::newRow("ranked, both ways") << ranked << Engine::Ranked;
}

void TestPicture::arrowsPointAtTheirHeads()
{
    QFETCH(Picture, picture);
    QFETCH(Engine, engine);
    const Layout l = GraphvizLayout::layout(picture, engine);
    QVERIFY(l.ok);
    for (qsizetype i = 0; i < picture.edges.size(); ++i) {
        const Edge &e = picture.edges[i];
        const Layout::Spline &s = l.edges[i];
        // For a loop head and tail are the same vertex, so the checks below could not tell its two
        // ends apart.
        if (e.from == e.to)
            continue;
        QVERIFY2(s.hasArrowAtTo && !s.hasArrowAtFrom, qPrintable(QStringLiteral("edge %1 arrows").arg(i)));
        const Layout::Node &head = l.nodes[e.to];
        const Layout::Node &tail = l.nodes[e.from];
        // Radius plus 2 units of slack for the outline and rounding. The tip is measured, not the
        // end of the spline, which stops short of it by the length of the arrowhead.
        QVERIFY2(distance(s.arrowAtTo, head.centre) < head.size.width() / 2 + 2.0,
                 qPrintable(QStringLiteral("edge %1: the arrow is not at its head").arg(i)));
        // The points must run from "from" to "to" even where the arc climbs the ranks; a reversed
        // list would start at the head and fail here.
        QVERIFY2(distance(s.points.first(), tail.centre) < tail.size.width() / 2 + 2.0,
                 qPrintable(QStringLiteral("edge %1 does not start at its tail").arg(i)));
    }
}

void TestPicture::everythingInsideTheBounds_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<Engine>("engine");
    const QList<QPair<const char *, Picture>> pictures = {
        {"tree", samples::tree(40, 8, 40)},
        {"directed", samples::smallDirected()},
        {"ranked", samples::dense(30, 5, 4, true)},
        {"plain", samples::dense(30, 5, 4, false)},
    };
    // Four pictures by four engines, 16 rows. The engine is named outright in each, so the check
    // does not depend on which one a shape would be given.
    for (const auto &[name, p] : pictures)
        for (Engine engine : {Engine::Dot, Engine::Ranked, Engine::Neato, Engine::Sfdp})
            QTest::addRow("%s, %s", name, qPrintable(GraphvizLayout::engineName(engine))) << p << engine;
}

void TestPicture::everythingInsideTheBounds()
{
    QFETCH(Picture, picture);
    QFETCH(Engine, engine);
    const Layout l = GraphvizLayout::layout(picture, engine);
    QVERIFY(l.ok);
    QCOMPARE(l.nodes.size(), picture.vertices.size());
    QCOMPARE(l.edges.size(), picture.edges.size());
    // A hundredth of a unit of slack all round, since a vertex may lie flush with the bounds and
    // rounding could put it just past them.
    const QRectF bounds = l.bounds.adjusted(-0.01, -0.01, 0.01, 0.01);
    for (const Layout::Node &n : l.nodes) {
        // Nodes are stored as centre and size, so the box is rebuilt from them; checking centres
        // alone would let half a circle hang outside.
        const QRectF box(n.centre - QPointF(n.size.width() / 2, n.size.height() / 2), n.size);
        QVERIFY2(bounds.contains(box), "a vertex outside the bounds");
    }
    for (const Layout::Spline &s : l.edges) {
        QVERIFY2(!s.points.isEmpty(), "an edge without a spline");
        for (const QPointF &pt : s.points)
            QVERIFY2(bounds.contains(pt), "a spline outside the bounds");
        if (s.hasLabel)
            QVERIFY(bounds.contains(
                QRectF(s.labelCentre - QPointF(s.labelSize.width() / 2, s.labelSize.height() / 2), s.labelSize)));
    }
}

void TestPicture::engineFollowsTheShape_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QString>("engine");
    QTest::newRow("tree") << samples::tree(99, 1) << "dot";
    QTest::newRow("small directed") << samples::smallDirected() << "dot";
    // Builds the largest graph past a tree that still goes to dot: the tree's edges plus exactly
    // kDotExtraEdges. The next row adds a single edge and must change engine, so the pair pins the
    // limit from both sides.
    Picture fewCycles = samples::tree(99, 5);
    for (int i = 0; i < GraphvizLayout::kDotExtraEdges; ++i)
        fewCycles.edges.append(Edge{i, 98 - i, {}, false, EdgeStyle::Normal});
    fewCycles.root = -1;
    QTest::newRow("tree and a few more edges") << fewCycles << "dot";
    Picture moreCycles = fewCycles;
    moreCycles.edges.append(Edge{50, 51, {}, false, EdgeStyle::Normal});
    QTest::newRow("one edge too many for dot") << moreCycles << "sfdp";
    // The same edges with a root again: past the limit, a rooted picture goes to dot on the trees,
    // and sfdp is left for those without a root.
    moreCycles.root = 0;
    QTest::newRow("one edge too many, ranked") << moreCycles << "dot+nop";
    QTest::newRow("dense") << samples::dense(99, 13, 3, false) << "sfdp";
    QTest::newRow("dense, ranked") << samples::dense(99, 13, 3, true) << "dot+nop";
}

void TestPicture::engineFollowsTheShape()
{
    QFETCH(Picture, picture);
    QFETCH(QString, engine);
    QCOMPARE(GraphvizLayout::layout(picture).engine, engine);
}

void TestPicture::randomPicturesLayOutAndPaint()
{
    const quint32 first = quint32(qEnvironmentVariableIntValue("TERVALO_PICTURE_SEED"));
    // The variable moves the run to other seeds; unset, it reads as 0. Setting it to a seed
    // reported by a failure puts that picture first.
    for (quint32 seed = first; seed < first + 120; ++seed) {
        const Picture p = samples::random(seed);
        // Goes round the engines by number, so the enum's values must run from 0 to 4. The 120
        // seeds give each engine 24 pictures.
        const Engine engine = Engine(seed % 5);
        const Layout l = GraphvizLayout::layout(p, engine);
        const QByteArray where = "seed " + QByteArray::number(seed);
        QVERIFY2(l.ok, where);
        QCOMPARE(l.nodes.size(), p.vertices.size());
        QCOMPARE(l.edges.size(), p.edges.size());
        QVERIFY2(std::isfinite(l.bounds.width()) && std::isfinite(l.bounds.height()), where);
        for (const Layout::Node &n : l.nodes)
            QVERIFY2(finite(n.centre) && n.size.width() > 0, where);
        for (qsizetype i = 0; i < l.edges.size(); ++i) {
            const Layout::Spline &s = l.edges[i];
            for (const QPointF &pt : s.points)
                QVERIFY2(finite(pt), where);
            // These are checked even for an edge without arrow or label, so fields that do not
            // apply must still hold finite numbers.
            QVERIFY2(finite(s.arrowAtTo) && finite(s.arrowAtFrom) && finite(s.labelCentre), where);
            // The random pictures may hold edges whose ends are no vertices. Such an edge keeps
            // its place in l.edges, so that indices still match, but has no points; an edge with
            // two valid ends must have some.
            const bool valid = isValidVertex(p, p.edges[i].from) && isValidVertex(p, p.edges[i].to);
            QVERIFY2(valid == !s.points.isEmpty(), where + " edge " + QByteArray::number(i));
        }
        // Painted small and not examined further: the aim is that painting gets through odd
        // pictures, such as those with edges that have no spline.
        const QImage image = render(p, l, QSize(200, 150));
        QVERIFY2(!image.isNull(), where);
    }
}

void TestPicture::marksRepaintStructureRelayouts_data()
{
    // Each row carries the change itself as a function, so one test body serves them all.
    QTest::addColumn<std::function<void(Picture &)>>("change");
    QTest::addColumn<bool>("relayout");
    using Change = std::function<void(Picture &)>;
    // The lambda is wrapped in Change because the row operator takes the type of what it is given,
    // and that must be the column's type; a bare lambda has a type of its own.
    QTest::newRow("badge") << Change([](Picture &p) { p.vertices[2].badge = QStringLiteral("5"); }) << false;
    QTest::newRow("current vertex") << Change([](Picture &p) { p.vertices[1].current = true; }) << false;
    QTest::newRow("faded vertex") << Change([](Picture &p) { p.vertices[1].faded = true; }) << false;
    QTest::newRow("edge style") << Change([](Picture &p) { p.edges[0].style = EdgeStyle::Faint; }) << false;
    // From here on the changes alter what the layout is computed from: a name or label takes up
    // room, and ends, direction, root and ranks move vertices or arrows.
    QTest::newRow("vertex name") << Change([](Picture &p) { p.vertices[0].name = QStringLiteral("100"); }) << true;
    QTest::newRow("edge label") << Change([](Picture &p) { p.edges[1].label = QStringLiteral("u9"); }) << true;
    QTest::newRow("edge end") << Change([](Picture &p) { p.edges[1].to = 9; }) << true;
    QTest::newRow("direction") << Change([](Picture &p) { p.edges[2].directed = false; }) << true;
    QTest::newRow("new edge") << Change([](Picture &p) {
        p.edges.append(Edge{1, 8, {}, true, EdgeStyle::Normal});
    }) << true;
    QTest::newRow("root") << Change([](Picture &p) { p.root = 2; }) << true;
    QTest::newRow("ranks") << Change([](Picture &p) { p.ranks = {{0}, {1, 2}}; }) << true;
}

void TestPicture::marksRepaintStructureRelayouts()
{
    QFETCH(std::function<void(Picture &)>, change);
    QFETCH(bool, relayout);
    GraphView view;
    view.resize(400, 300);
    const Picture before = samples::smallDirected();
    view.setPicture(before);
    QCOMPARE(view.layoutCount(), 1);
    // Taken before the change, so that the last check can prove the new picture reached the screen
    // even when no new layout was made.
    const QImage first = view.grab().toImage();
    Picture after = before;
    change(after);
    view.setPicture(after);
    // The count covers the view's whole life, the first picture included, so 1 means the layout
    // was reused and 2 that it was computed once more.
    QCOMPARE(view.layoutCount(), relayout ? 2 : 1);
    QCOMPARE(view.picture(), after);
    QVERIFY2(view.grab().toImage() != first, "the change is not painted");
}

void TestPicture::viewScalesWithoutClipping()
{
    Picture p = samples::tree(15, 7, 15);
    GraphView view;
    view.setPicture(p);
    // Too small for its names to stay legible: it keeps them so and scrolls.
    view.resize(160, 120);
    QVERIFY(!view.grab().isNull()); // a hidden widget hears of its size when drawn
    // The scale stops exactly at the legible minimum instead of shrinking to fit, and the overflow
    // shows up as scroll range.
    QCOMPARE(view.scale(), GraphView::kLegibleScale);
    QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    QRect previous;
    for (const QSize size : {QSize(400, 300), QSize(600, 450), QSize(900, 700)}) {
        view.resize(size);
        // RGB32 has no alpha of its own, so white reads as exactly the value that inked() compares
        // with.
        const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(view.scale() > GraphView::kLegibleScale);
        // grab() delivers device pixels, so this equality needs one device pixel to a widget unit.
        QCOMPARE(image.size(), size);
        const QRect ink = inked(image);
        QVERIFY2(!ink.isEmpty(), "nothing painted");
        // Nothing touches the edges of the widget: a margin all round.
        QVERIFY(image.rect().adjusted(3, 3, -3, -3).contains(ink));
        // Larger in a larger window, in proportion.
        if (!previous.isNull()) {
            QVERIFY(ink.height() > previous.height());
            // Compared with the previous size, within 15 percent: after a ratio of 2.0, values
            // between 1.7 and 2.3 pass. The three windows have nearly the same proportions, but
            // whole pixels and margins shift the ink a little.
            const double was = double(previous.width()) / previous.height();
            const double now = double(ink.width()) / ink.height();
            QVERIFY2(std::abs(was - now) < 0.15 * was, "the aspect ratio changed");
        }
        previous = ink;
    }
}

void TestPicture::marksArePainted()
{
    Picture p = samples::smallDirected();
    const Layout l = GraphvizLayout::layout(p);
    const QSize size(500, 700);
    // Must be given the same rectangle that render() paints into; with another the sampled spots
    // would miss the vertices.
    const QTransform at = pictureTransform(QRectF(QPointF(0, 0), QSizeF(size)), l);
    auto around = [&](const QPointF &layoutPoint, int radius) {
        const QPoint c = at.map(layoutPoint).toPoint();
        return QRect(c - QPoint(radius, radius), c + QPoint(radius, radius));
    };

    QImage image = render(p, l, size);
    // The current vertex filled with the highlight, the others white inside.
    QVERIFY(countColour(image, around(l.nodes[3].centre, 4), platform::printColours().highlight.rgb()) > 20);
    // The absence is checked too: a painter that filled all vertices with the highlight would pass
    // the line above. Radius 4 gives a 9 by 9 square, 81 pixels, well inside the circle.
    QCOMPARE(countColour(image, around(l.nodes[0].centre, 4), platform::printColours().highlight.rgb()), 0);
    // The current arc u7 in the highlight colour along its middle.
    QVERIFY(countColour(image, around(middleOf(l.edges[6]), 4), platform::printColours().highlight.rgb()) > 0);

    // A badge appears beside its vertex, in its colour.
    const QRect beside = around(l.nodes[1].centre, 30);
    // Zero before the badge is set, so the pixels counted afterwards can come from nothing but the
    // badge.
    QCOMPARE(countColour(image, beside, platform::printColours().badge.rgb()), 0);
    p.vertices[1].badge = QStringLiteral("12");
    image = render(p, l, size);
    QVERIFY(countColour(image, beside, platform::printColours().badge.rgb()) > 5);

    // An edge label is drawn where the layout put it; without text, nothing is.
    const QRect label = around(l.edges[1].labelCentre, 5);
    // The wide tolerance takes in the grey edges of smoothed letters: up to 66 in each channel
    // still counts as dark.
    const int withLabel = countColour(image, label, qRgb(0, 0, 0), 200);
    // The layout is kept, so the same spot is read with and without the text, and the arcs passing
    // through it cancel out.
    p.edges[1].label.clear();
    image = render(p, l, size);
    QVERIFY(withLabel > countColour(image, label, qRgb(0, 0, 0), 200) + 3);
}

void TestPicture::exportWritesLoadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("svg");
    QTest::newRow("png") << "Desen.png" << false;
    QTest::newRow("svg") << "Desen.svg" << true;
    QTest::newRow("upper-case svg") << "DESEN.SVG" << true;
    // The ending picks the format but is not rewritten: the file keeps the name Desen.bmp and
    // holds a PNG.
    QTest::newRow("other extension as png") << "Desen.bmp" << false;
}

void TestPicture::exportWritesLoadableFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, svg);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const Picture p = samples::dense(12, 3, 5, true);
    const Layout l = GraphvizLayout::layout(p);
    const QSize size(640, 480);
    savePicture(p, l, path, size);
    // Exactly one file, under the name asked for: a temporary file left behind or an ending added
    // would show here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    if (svg) {
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), size);
        QImage image(size, QImage::Format_RGB32);
        // The document is drawn over this image, whose pixels start uninitialised; without the
        // white, inked() would count leftovers as drawing.
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QVERIFY(inked(image).width() > size.width() / 2);
    } else {
        QImage image;
        // The format is forced, so the contents decide and not the name, which in one row ends in
        // .bmp.
        QVERIFY(image.load(path, "PNG"));
        QCOMPARE(image.size(), size);
        QVERIFY(inked(image).width() > size.width() / 2);
    }
}

void TestPicture::exportFailureLeavesNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    // The folder "lipsa" is not created by the test, while "dosar.png" is made below as a folder,
    // so its name is already taken.
    QTest::newRow("missing folder, png") << "lipsa/Desen.png"
                                         << "dosarul nu exista";
    QTest::newRow("missing folder, svg") << "lipsa/Desen.svg"
                                         << "dosarul nu exista";
    QTest::newRow("name of a folder") << "dosar.png"
                                      << "este un dosar";
}

void TestPicture::exportFailureLeavesNoFile()
{
    QFETCH(QString, name);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dosar.png")));
    const QString path = dir.filePath(name);
    const Picture p = samples::smallDirected();
    const Layout l = GraphvizLayout::layout(p);
    try {
        savePicture(p, l, path, QSize(300, 200));
        // Reached only if savePicture returns normally; it ends the test, so a silent failure
        // cannot pass for a reported one.
        QFAIL("no error for a file that cannot be created");
    } catch (const platform::EFCreateError &e) {
        // Compared by its beginning, so the message may go on after the cause.
        QVERIFY2(e.message().startsWith(QStringLiteral("Fisierul %1 nu poate fi creat (%2).").arg(path, cause)),
                 qPrintable(e.message()));
    }
    // Nothing half-written, no temporary file left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("dosar.png")});
    QVERIFY(QDir(dir.filePath(QStringLiteral("dosar.png"))).isEmpty());
}

void TestPicture::saveDialogChoosesTheFormat_data()
{
    QTest::addColumn<QString>("answer"); // empty: cancelled
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("svg");
    QTest::newRow("png") << "Graf.png"
                         << "Graf.png" << false;
    QTest::newRow("svg") << "Graf.svg"
                         << "Graf.svg" << true;
    QTest::newRow("no extension") << "Graf"
                                  << "Graf.png" << false;
    // The ending .v2 is part of the name, not a format, so .png is appended to it and does not
    // replace it.
    QTest::newRow("another extension") << "Graf.v2"
                                       << "Graf.v2.png" << false;
    QTest::newRow("cancelled") << ""
                               << "" << false;
}

void TestPicture::saveDialogChoosesTheFormat()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(bool, svg);
    QTemporaryDir dir;
    ScriptedModalUi ui;
    // From here on dialogs are answered from the script instead of being shown, which would leave
    // the test waiting for a user.
    platform::Application::instance().setModalUi(&ui);
    if (answer.isEmpty())
        ui.saveAnswers.append(std::nullopt);
    else
        ui.saveAnswers.append(dir.filePath(answer));
    GraphView view;
    view.resize(320, 240);
    view.setPicture(samples::tree(9, 2, 9));
    platform::SaveDialog dialog = pictureSaveDialog();
    const bool saved = savePictureAs(view, dialog);
    // Done before the first comparison, because a failed QCOMPARE returns at once and the
    // application would be left pointing at a local object that is gone.
    platform::Application::instance().setModalUi(nullptr);

    // Holds for the cancelled row too: the suggestion is made before the answer is known.
    QCOMPARE(ui.offeredNames, QStringList{QStringLiteral("Desen.png")});
    QCOMPARE(saved, !answer.isEmpty());
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    if (!saved) {
        QVERIFY(files.isEmpty());
        return;
    }
    QCOMPARE(files, QStringList{written});
    // The dialog ends up with the name really written, ending included, so "Graf" comes back as
    // "Graf.png" with its full path.
    QCOMPARE(dialog.fileName, dir.filePath(written));
    if (svg) {
        // The picture is saved at the size of the view, 320 by 240.
        QCOMPARE(QSvgRenderer(dir.filePath(written)).defaultSize(), QSize(320, 240));
    } else {
        QImage image;
        QVERIFY(image.load(dir.filePath(written), "PNG"));
        QCOMPARE(image.size(), QSize(320, 240));
    }
}

namespace {

// The grey a printer makes of a colour.
int greyOf(QRgb c)
{
    // qGray weighs the channels 11, 16 and 5 out of 32, so a pixel that is already grey comes back
    // at its own level.
    return qGray(c);
}

// The distance from a box to a circle's rim, 0 where they meet.
double boxToCircle(const QRectF &box, const QPointF &centre, double radius)
{
    // Each term is 0 while the centre lies within the box's span on that axis. For a box from (0,
    // 0) to (10, 10) and a circle of radius 2 at (13, 14), dx = 3 and dy = 4, so the centre is 5
    // away and the rim 3. An overlap is cut off at 0.
    const double dx = std::max({box.left() - centre.x(), 0.0, centre.x() - box.right()});
    const double dy = std::max({box.top() - centre.y(), 0.0, centre.y() - box.bottom()});
    return std::max(0.0, std::hypot(dx, dy) - radius);
}

// The distance from a box to a point.
double boxToPoint(const QRectF &box, const QPointF &p)
{
    return boxToCircle(box, p, 0.0);
}

// The distance from a box to a segment, sampled finely along it.
double boxToSegment(const QRectF &box, const QPointF &a, const QPointF &b)
{
    // Takes 41 points, both ends included. The result is never too small and at most an eightieth
    // of the segment's length too large, since no point of it is further than half a step from a
    // sample.
    double best = std::numeric_limits<double>::max();
    for (int k = 0; k <= 40; ++k)
        best = std::min(best, boxToPoint(box, a + (b - a) * (k / 40.0)));
    return best;
}

} // namespace

// A vertex in each state, rendered and turned grey: the four fills and
// outlines differ in grey alone.
void TestPicture::statesTellApartInGrey()
{
    Picture p = samples::tree(4, 1);
    // Edges are drawn up to the rims measured below, so they are made alike; a heavier style at
    // one vertex would add to its count.
    for (Edge &e : p.edges)
        e.style = EdgeStyle::Normal;
    p.vertices[1].visited = true;
    // The states build up: a waiting vertex is visited too, and the current one is all three, so
    // the painter has to pick the strongest mark.
    p.vertices[2].visited = p.vertices[2].waiting = true;
    p.vertices[3].visited = p.vertices[3].waiting = p.vertices[3].current = true;
    const Layout l = GraphvizLayout::layout(p);
    const QSize size(400, 400);
    const QImage grey = render(p, l, size).convertToFormat(QImage::Format_Grayscale8);
    const QTransform at = pictureTransform(QRectF(QPointF(0, 0), QSizeF(size)), l);
    // The horizontal factor serves for both axes, as the drawing is scaled evenly and not turned.
    const double scale = at.m11();
    // The fill just beside the name, and the darkness along the rim.
    auto fill = [&](int v) {
        // The circle's edge is at 0.5 of the height from the centre, so 0.32 falls inside it but
        // below the name: on a circle 40 pixels high, 12.8 down with the rim at 20.
        const QPointF c = at.map(l.nodes[v].centre) + QPointF(0, l.nodes[v].size.height() * scale * 0.32);
        return greyOf(grey.pixel(c.toPoint()));
    };
    auto rim = [&](int v) {
        const QPointF c = at.map(l.nodes[v].centre);
        // Samples a ring from 3 pixels inside the rim to 8 outside, 12 steps at each of 360
        // degrees. The result counts samples, not pixels, so it means something only beside
        // another vertex's count. The reach outwards is what takes in a second outline.
        const double r = l.nodes[v].size.width() / 2 * scale;
        int dark = 0;
        for (int k = 0; k < 360; ++k)
            for (double dr = -3; dr <= 8; dr += 1) {
                const QPointF q = c + QPointF(std::cos(k * M_PI / 180), std::sin(k * M_PI / 180)) * (r + dr);
                dark += greyOf(grey.pixel(q.toPoint())) < 100 ? 1 : 0;
            }
        return dark;
    };
    // Fills: white, then the visited grey, then the highlight darker still.
    QVERIFY2(fill(0) > 240, qPrintable(QString::number(fill(0))));
    QVERIFY(fill(1) < fill(0) - 30 && fill(2) == fill(1));
    QVERIFY2(fill(3) < fill(1) - 30, qPrintable(QStringLiteral("%1 %2").arg(fill(3)).arg(fill(1))));
    // Outlines: the waiting one doubled, the current one heavier, the others
    // thin.
    QVERIFY(std::abs(rim(0) - rim(1)) < rim(0) / 5);
    // Half as much again as a single outline: a doubled line that merged into a slightly thicker
    // one would not reach it.
    QVERIFY2(rim(2) > rim(1) * 3 / 2, qPrintable(QStringLiteral("%1 %2").arg(rim(2)).arg(rim(1))));
    QVERIFY2(rim(3) > rim(2), qPrintable(QStringLiteral("%1 %2").arg(rim(3)).arg(rim(2))));
}

// The legend takes a line of its own under the drawing, which shrinks to
// make room; a legend too long for the width goes on in more rows, each item
// whole, and is cut only where one item alone is wider than the picture.
void TestPicture::legendIsInRowsUnderTheDrawing()
{
    Picture p = samples::tree(6, 2);
    const Layout l = GraphvizLayout::layout(p);
    const QSize size(420, 300);
    const QRectF target(QPointF(0, 0), QSizeF(size));
    // Without a legend nothing is set aside: the drawing gets the whole target.
    QCOMPARE(drawingArea(target, p), target);
    using Mark = LegendEntry::Mark;
    p.legend = {{Mark::Visited, QStringLiteral("vizitat")},
                {Mark::Waiting, QStringLiteral("in stiva")},
                {Mark::Current, QStringLiteral("curent")},
                {Mark::Kept, QStringLiteral("in arbore")}};
    const QRectF area = drawingArea(target, p);
    QVERIFY(area.height() < target.height() && area.height() > target.height() - 40);
    QCOMPARE(area.topLeft(), target.topLeft());
    QCOMPARE(area.width(), target.width());
    const QImage withLegend = render(p, l, size);
    // Above the line, the drawing as it is without a legend in that room.
    Picture bare = p;
    bare.legend.clear();
    // Pixel for pixel, which works because the area starts at the same corner as the target:
    // rendering into an image of its rounded size uses the same coordinates.
    QCOMPARE(withLegend.copy(area.toRect()), render(bare, l, area.toRect().size()));
    // What is left below the area. If its last row is 275 in a picture 300 high, the strip starts
    // at 276 and is 24 high.
    const QRect strip(0, area.toRect().bottom() + 1, size.width(), size.height() - area.toRect().bottom() - 1);
    const QRect line = inked(withLegend.copy(strip));
    QVERIFY(line.width() > 150 && line.height() < strip.height());
    // The highlight's sample and the visited grey are there.
    QVERIFY(countColour(withLegend, strip, platform::printColours().highlight.rgb()) > 5);
    // A tighter tolerance than for the highlight, since a wide band around a grey would also take
    // in greys from smoothed text.
    QVERIFY(countColour(withLegend, strip, platform::printColours().visited.rgb(), 10) > 5);
    // Narrower, more rows of whole items, side by side within the width.
    QList<int> rows;
    for (const double width : {420.0, 250.0, 160.0, 110.0}) {
        const LegendPlan plan = planLegend(p.legend, width);
        // Without a width legendHeight gives the height of one row, so the quotient is the number
        // of rows. The widths shrink along the loop and the count may not fall.
        rows << int(std::lround(plan.height / legendHeight(p)));
        QVERIFY(rows.size() == 1 || rows.last() >= rows[rows.size() - 2]);
        // At scale 1 with whole texts, the room must come from more rows, not from smaller or
        // shortened items.
        QCOMPARE(plan.scale, 1.0);
        QCOMPARE(legendHeight(p, width), plan.height);
        for (qsizetype i = 0; i < p.legend.size(); ++i) {
            QCOMPARE(plan.texts[i], p.legend[i].text);
            QVERIFY(plan.items[i].left() >= 0 && plan.items[i].right() <= width);
            for (qsizetype k = 0; k < i; ++k)
                QVERIFY(!plan.items[k].intersects(plan.items[i]));
        }
    }
    QCOMPARE(rows.first(), 1);
    QCOMPARE(rows.last(), int(p.legend.size())); // one item a row
    // Long texts in a narrow picture: in rows, inside it.
    for (LegendEntry &e : p.legend)
        e.text = e.text.repeated(4);
    const QSize narrow(200, 300);
    const QImage cut = render(p, l, narrow);
    const QRectF narrowArea = drawingArea(QRectF(QPointF(0, 0), QSizeF(narrow)), p);
    const QRect narrowStrip(0, narrowArea.toRect().bottom() + 1, narrow.width(),
                            narrow.height() - narrowArea.toRect().bottom() - 1);
    const QRect cutLine = inked(cut.copy(narrowStrip));
    QVERIFY(cutLine.isValid() && cutLine.right() < narrow.width() - 4);
    // More than twice the height of the single line measured above, so the long texts did wrap
    // instead of being cut to one row.
    QVERIFY(cutLine.height() > 2 * line.height());
}

void TestPicture::badgesSitNearestTheirVertex_data()
{
    QTest::addColumn<Picture>("picture");
    for (quint32 seed = 1; seed <= 6; ++seed) {
        // Sizes 21, 36, 51, 66, 81 and 96, each with its own seed.
        const int n = int(6 + seed * 15);
        QTest::addRow("tree of %d, seed %u", n, seed) << samples::tree(n, seed, n);
    }
    // A walk that went twice through some vertices: longer badges.
    Picture twice = samples::tree(40, 17, 40);
    // Every third vertex gets a second place after a comma, from ",41" at vertex 0 to ",80" at
    // vertex 39; the longer text makes a wider box that is harder to fit in.
    for (int i = 0; i < 40; i += 3)
        twice.vertices[i].badge += QStringLiteral(",%1").arg(41 + i);
    QTest::newRow("tree with places twice") << twice;
    QTest::newRow("largest tree") << samples::tree(99, 3, 99);
    QTest::newRow("small, ranked") << samples::dense(12, 3, 5, true);
    QTest::newRow("30, ranked") << samples::dense(30, 3, 2, true);
    QTest::newRow("99 x 13, ranked") << samples::dense(99, 13, 11, true);
    // Labs 2 and 3 with their result: the example, wide fans, a walk that
    // comes back to vertices.
    const QString example = listsOf(adjlist::exampleGrid(adjlist::exampleTree()));
    QStringList fans;
    // Numbers are handed out in order, 13 to a vertex: 1 gets 2 to 14, 2 gets 15 to 27, and so on.
    // The 98 children fill seven lists, and the eighth takes the last seven, 93 to 99.
    for (int v = 1, next = 2; next <= 99; ++v) {
        QStringList children;
        for (int k = 0; k < 13 && next <= 99; ++k)
            children << QString::number(next++);
        fans << QStringLiteral("%1: %2").arg(v).arg(children.join(QStringLiteral(", ")));
    }
    const struct {
        const char *name;
        QString lists;
    } walks[] = {{"the example", example},
                 {"fans of 13", fans.join(QStringLiteral("; "))},
                 {"back again", QStringLiteral("1: 2, 3, 4; 2: 3, 4, 5; 3: 4, 5; 4: 5, 1")}};
    for (const auto &w : walks) {
        // One grid feeds both walks, so they differ in the order of visiting and in the flag that
        // tells walkPicture which of the two it is given.
        const platform::CellGrid grid = listGrid(w.lists);
        QTest::addRow("%s, depth-first", w.name) << picture::walkPicture(traversal::depthFirst(grid), false).picture;
        QTest::addRow("%s, breadth-first", w.name) << picture::walkPicture(traversal::breadthFirst(grid), true).picture;
    }
}

// Every badge is nearer its own circle than any other vertex's circle and
// than any arrowhead that points at another vertex.
void TestPicture::badgesSitNearestTheirVertex()
{
    QFETCH(Picture, picture);
    const Layout l = GraphvizLayout::layout(picture);
    QVERIFY(l.ok);
    // Handed to badgeBoxes as the device to measure for; nothing here reads its pixels, so its
    // size does not matter.
    QImage device(10, 10, QImage::Format_RGB32);
    const QList<QRectF> boxes = badgeBoxes(picture, l, &device);
    QCOMPARE(boxes.size(), picture.vertices.size());
    int badges = 0;
    for (int i = 0; i < picture.vertices.size(); ++i) {
        if (picture.vertices[i].badge.isEmpty()) {
            // A vertex without a badge keeps its place in the list with an invalid box, so that
            // boxes and vertices share their indices.
            QVERIFY(!boxes[i].isValid());
            continue;
        }
        ++badges;
        const QRectF box = boxes[i];
        QVERIFY(box.isValid());
        // The yardstick for the rest of the loop: the gap between the badge and its own rim, 0 if
        // they touch.
        const double own = boxToCircle(box, l.nodes[i].centre, l.nodes[i].size.width() / 2);
        QVERIFY2(own < 5.0, qPrintable(QStringLiteral("badge %1 is %2 from its circle").arg(i).arg(own)));
        for (int j = 0; j < picture.vertices.size(); ++j) {
            if (j == i)
                continue;
            const double other = boxToCircle(box, l.nodes[j].centre, l.nodes[j].size.width() / 2);
            // Strictly greater, so a badge midway between two circles fails, as does one touching
            // both.
            QVERIFY2(
                other > own,
                qPrintable(
                    QStringLiteral("badge %1 (%2 from it) is %3 from vertex %4").arg(i).arg(own).arg(other).arg(j)));
        }
        for (int e = 0; e < picture.edges.size(); ++e) {
            const Edge &edge = picture.edges[e];
            const Layout::Spline &s = l.edges[e];
            if (!edge.directed || s.points.size() < 4)
                continue;
            // The head from the spline's end to the tip, as wide as a third of its length either side.
            const auto headDistance = [&](const QPointF &base, const QPointF &tip) {
                const QPointF d = tip - base;
                // Perpendicular to the arrow, 0.36 of its length to each side. For a head 10 long
                // that is 3.6 either way, a base 7.2 wide; the distance is then the least to the
                // triangle's three sides.
                const QPointF side = QPointF(-d.y(), d.x()) * 0.36;
                return std::min({boxToSegment(box, base + side, tip), boxToSegment(box, base - side, tip),
                                 boxToSegment(box, base + side, base - side)});
            };
            // A head pointing at this very vertex may be close: it cannot make the badge look like
            // another vertex's.
            if (s.hasArrowAtTo && edge.to != i)
                QVERIFY2(
                    headDistance(s.points.last(), s.arrowAtTo) > own,
                    qPrintable(QStringLiteral("badge %1 by the head of %2 -> %3").arg(i).arg(edge.from).arg(edge.to)));
            if (s.hasArrowAtFrom && edge.from != i)
                QVERIFY2(headDistance(s.points.first(), s.arrowAtFrom) > own,
                         qPrintable(QStringLiteral("badge %1 by the tail head of %2").arg(i).arg(e)));
        }
    }
    // Keeps a picture without badges from passing with nothing checked.
    QVERIFY(badges > 0);
}

void TestPicture::screenshots()
{
    // The rest writes images to be looked at by eye and compares nothing, so it runs only on
    // request.
    SKIP_UNLESS_SCREENSHOTS();
    struct Shot {
        const char *name;
        Picture picture;
        QSize size;
    };
    Picture tree = samples::tree(15, 7, 15);
    tree.vertices[4].current = true;
    tree.edges[3].style = EdgeStyle::Current;
    const Shot shots[] = {
        {"tree-badges", tree, {700, 450}},
        {"ranked-small", samples::dense(12, 3, 5, true), {700, 450}},
        {"directed-loops", samples::smallDirected(), {700, 450}},
        {"tree-99", samples::tree(99, 3, 99), {1200, 700}},
        {"dense-99", samples::dense(99, 13, 11, false), {1000, 1000}},
        {"dense-99-ranked", samples::dense(99, 13, 11, true), {1200, 800}},
        {"dense-30", samples::dense(30, 3, 2, false), {800, 600}},
    };
    for (const Shot &s : shots) {
        const Layout l = GraphvizLayout::layout(s.picture);
        savePicture(s.picture, l, screenshotPath(QLatin1String(s.name) + QStringLiteral(".png")), s.size);
    }
    // The window itself, at the screen's scale (QT_SCALE_FACTOR=2 for a sharp one).
    GraphView view;
    view.resize(420, 300);
    view.setPicture(samples::smallDirected());
    saveScreenshot(&view, QStringLiteral("view-directed"));
}

// Supplies main(), with the application object that the widgets and fonts need. The .moc file is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
