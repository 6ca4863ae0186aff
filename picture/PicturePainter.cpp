#include "picture/PicturePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace picture {

using platform::Palette;

namespace {

constexpr double kMargin = 8.0;   // target units around the drawing
constexpr double kRoom = 12.0;    // layout units around the bounds, for badges and pens
constexpr double kMaxScale = 2.0; // a small graph does not fill a large window with huge circles

constexpr double kLegendFont = 11.0; // device pixels, whatever the drawing's scale
constexpr double kBadgeFont = 12.0;  // layout units: a badge's digits as tall as a name's
constexpr double kLegendMinScale = 0.7;
constexpr double kSample = 13.0; // a legend sample's circle, or its line's length
constexpr double kRing = 2.6;    // how far a waiting vertex's second ring stands out

// A font as tall as `size` layout units, whatever the device's resolution.
QFont fontOf(const QPaintDevice *device, double size, bool bold = false,
             const QStringList &families = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")})
{
    QFont f;
    f.setFamilies(families);
    const int dpi = device ? device->logicalDpiY() : 96;
    f.setPointSizeF(size * 72.0 / std::max(1, dpi));
    f.setBold(bold);
    // Hinting would snap glyphs to the unscaled pixel grid and jiggle them.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

struct EdgeLook {
    QColor colour;
    double width;
    Qt::PenStyle line;
};

// The highlighted edge's width, the widest: badges keep clear of it.
constexpr double kCurrentWidth = 3.6;

EdgeLook lookOf(EdgeStyle style, const Palette &colours)
{
    switch (style) {
    case EdgeStyle::Followed:
        return {colours.followed, 2.4, Qt::SolidLine};
    case EdgeStyle::Faint:
        return {colours.faint, 0.9, Qt::DashLine};
    case EdgeStyle::Current:
        return {colours.highlight, kCurrentWidth, Qt::SolidLine};
    case EdgeStyle::Normal:
        break;
    }
    return {colours.ink, 1.1, Qt::SolidLine};
}

// The arrowhead from the spline's end to the tip; empty when it has no length.
QPolygonF arrowHead(const QPointF &base, const QPointF &tip, double lineWidth)
{
    const QPointF d = tip - base;
    const double length = std::hypot(d.x(), d.y());
    if (!(length > 0.01) || !finite(base) || !finite(tip))
        return {};
    // Graphviz leaves 10 * arrowsize points for the head; a bold line needs a
    // wider one to show its tip.
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    const double half = std::max(length * 0.36, lineWidth * 1.6);
    return QPolygonF({tip, base + normal * half, base - normal * half});
}

// True when every control point lies on the chord, within a tenth of a point.
bool isStraight(const QList<QPointF> &pts)
{
    const QPointF a = pts.first(), b = pts.last();
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1.0)
        return false; // a loop starts and ends near the same place
    for (const QPointF &p : pts) {
        const QPointF v = p - a;
        const double along = (v.x() * d.x() + v.y() * d.y()) / length;
        const double across = std::abs(v.x() * d.y() - v.y() * d.x()) / length;
        if (across > 0.1 || along < -0.1 || along > length + 0.1)
            return false;
    }
    return true;
}

QPen penOf(const EdgeLook &look)
{
    QPen pen(look.colour, look.width, look.line, Qt::FlatCap, Qt::RoundJoin);
    if (look.line == Qt::DashLine)
        pen.setDashPattern({4.0 / look.width, 3.0 / look.width});
    return pen;
}

bool drawable(const Layout::Spline &spline)
{
    return spline.points.size() >= 4 && std::all_of(spline.points.begin(), spline.points.end(), finite);
}

// Where an edge's points go. On a PDF page each coordinate is written as a
// number of nine digits, and a dense graph's page is mostly those numbers:
// there the points go through the painter's transform to the device's dots
// (a twelfth of a millimetre at 300 dpi), which a page holds in four digits
// and compresses in far less time. Elsewhere they are left as they are.
class EdgePoints {
public:
    explicit EdgePoints(QPainter &painter)
        : m_painter(painter), m_toDots(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf &&
                                       painter.worldTransform().isAffine())
    {
        if (!m_toDots)
            return;
        m_transform = painter.worldTransform();
        m_scale = std::sqrt(std::abs(m_transform.determinant()));
        painter.save();
        painter.resetTransform();
    }
    ~EdgePoints()
    {
        if (m_toDots)
            m_painter.restore();
    }
    EdgePoints(const EdgePoints &) = delete;
    EdgePoints &operator=(const EdgePoints &) = delete;

    QPointF operator()(const QPointF &p) const
    {
        if (!m_toDots)
            return p;
        const QPointF d = m_transform.map(p);
        return {std::round(d.x()), std::round(d.y())};
    }
    // A width in layout units as the painter now takes it.
    double width(double w) const { return m_toDots ? w * m_scale : w; }
    bool onPage() const { return m_toDots; }
    // The point in the device's dots, not rounded.
    QPointF exact(const QPointF &p) const { return m_toDots ? m_transform.map(p) : p; }

private:
    QPainter &m_painter;
    bool m_toDots;
    QTransform m_transform;
    double m_scale = 1.0;
};

// Whether the circles are painted opaque over the edges in every state, so
// that nothing drawn inside one shows.
bool opaqueCircles(const Palette &colours)
{
    return colours.paper.alpha() == 255 && colours.visited.alpha() == 255 && colours.highlight.alpha() == 255;
}

// Where a straight edge's end may go on a page: on to the centre of the
// vertex it touches, under that vertex's opaque circle, when the edge points
// at the centre. The page looks the same, and its ends become the few
// centres, which the page's compression matches at once instead of searching
// its window for every new number. The end as it is, otherwise.
QPointF hiddenEnd(const Layout &layout, int vertex, const QPointF &end, const QPointF &other)
{
    if (vertex < 0 || vertex >= layout.nodes.size())
        return end;
    const Layout::Node &node = layout.nodes[vertex];
    const QPointF centre = node.centre;
    const QPointF along = end - other;
    const double length = std::hypot(along.x(), along.y());
    if (!finite(centre) || !(length > 0))
        return end;
    const QPointF toCentre = centre - end;
    const double radius = std::min(node.size.width(), node.size.height()) / 2;
    const double ahead = (toCentre.x() * along.x() + toCentre.y() * along.y()) / length;
    const double aside = std::abs(toCentre.x() * along.y() - toCentre.y() * along.x()) / length;
    constexpr double kOnLine = 0.1; // layout units: a 60th of a millimetre on the slides
    // Graphviz ends an edge up to about half a unit outside the circle; the
    // thinnest outline covers 0.6 units outside it.
    constexpr double kUnderOutline = 0.6;
    if (ahead < 0 || aside > kOnLine || std::hypot(toCentre.x(), toCentre.y()) > radius + kUnderOutline)
        return end;
    return centre;
}

// The lines of one style in an order that repeats the most bytes from line
// to line: one stroke of one pen, so any order looks the same.
void sortLines(QList<QLineF> &lines, bool fromEnd)
{
    const auto key = [fromEnd](const QLineF &l) {
        const QPointF a = fromEnd ? l.p2() : l.p1(), b = fromEnd ? l.p1() : l.p2();
        return std::make_tuple(a.x(), a.y(), b.x(), b.y());
    };
    std::sort(lines.begin(), lines.end(), [&](const QLineF &a, const QLineF &b) { return key(a) < key(b); });
}

// The edges of one style: the lines in one call, since Qt strokes a wide
// line many times faster than a wide curve and a dense graph's edges come as
// straight curves; then the curves; then the arrowheads over them. On a page
// a line's end without an arrowhead goes on under its circle (a dashed line
// keeps its start, where its dashes begin), and the lines and the arrowheads
// go in an order that compresses fast.
void paintEdges(QPainter &painter, const Picture &picture, const Layout &layout, qsizetype count, EdgeStyle style,
                const Palette &colours)
{
    const EdgeLook look = lookOf(style, colours);
    const EdgePoints at(painter);
    const bool dashed = look.line != Qt::SolidLine;
    const bool hide = at.onPage() && opaqueCircles(colours);
    QPen pen = penOf(look);
    pen.setWidthF(at.width(look.width));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QList<QLineF> lines;
    for (qsizetype i = 0; i < count; ++i) {
        const Layout::Spline &spline = layout.edges[i];
        const Edge &edge = picture.edges[i];
        if (edge.style != style || !drawable(spline))
            continue;
        const QList<QPointF> &pts = spline.points;
        if (isStraight(pts)) {
            QPointF from = pts.first(), to = pts.last();
            if (hide && edge.from != edge.to) {
                if (!dashed && !(edge.directed && spline.hasArrowAtFrom))
                    from = hiddenEnd(layout, edge.from, pts.first(), pts.last());
                if (!(edge.directed && spline.hasArrowAtTo))
                    to = hiddenEnd(layout, edge.to, pts.last(), pts.first());
            }
            lines.append(QLineF(at(from), at(to)));
            continue;
        }
        QPainterPath path(at(pts[0]));
        for (qsizetype k = 1; k + 2 < pts.size(); k += 3)
            path.cubicTo(at(pts[k]), at(pts[k + 1]), at(pts[k + 2]));
        painter.drawPath(path);
    }
    if (at.onPage())
        sortLines(lines, dashed);
    painter.drawLines(lines);
    painter.setPen(QPen(look.colour, at.width(0.8), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(look.colour);
    QList<QPolygonF> heads;
    const auto arrow = [&](const QPointF &base, const QPointF &tip) {
        QPolygonF head = arrowHead(base, tip, look.width);
        for (QPointF &corner : head)
            corner = at(corner);
        if (!head.isEmpty())
            heads.append(head);
    };
    for (qsizetype i = 0; i < count; ++i) {
        const Layout::Spline &spline = layout.edges[i];
        const Edge &edge = picture.edges[i];
        if (edge.style != style || !edge.directed || !drawable(spline))
            continue;
        if (spline.hasArrowAtTo)
            arrow(spline.points.last(), spline.arrowAtTo);
        if (spline.hasArrowAtFrom)
            arrow(spline.points.first(), spline.arrowAtFrom);
    }
    // Arrowheads of one colour look the same in any order; by their tips,
    // those at one vertex go together.
    if (at.onPage())
        std::sort(heads.begin(), heads.end(), [](const QPolygonF &a, const QPolygonF &b) {
            return std::make_pair(a.first().x(), a.first().y()) < std::make_pair(b.first().x(), b.first().y());
        });
    if (!at.onPage() || look.colour.alpha() != 255) {
        for (const QPolygonF &head : heads)
            painter.drawPolygon(head);
        return;
    }
    // On a page, all of them as one path: turned the same way and filled by
    // winding, they cover what they cover one by one in an opaque colour,
    // and the page says once what it said for each.
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (QPolygonF head : heads) {
        const QPointF a = head[1] - head[0], b = head[2] - head[0];
        if (a.x() * b.y() - a.y() * b.x() < 0)
            std::swap(head[1], head[2]);
        all.addPolygon(head);
        all.closeSubpath();
    }
    painter.drawPath(all);
}

// A short text on the paper's colour, centred on a point, so that lines under
// it do not cross it.
void paintTag(QPainter &painter, const QPointF &centre, const QString &text, const QFont &font, const QColor &colour,
              const QColor &ground)
{
    if (text.isEmpty() || !finite(centre))
        return;
    const QFontMetricsF fm(font, painter.device());
    const double w = fm.horizontalAdvance(text);
    const double h = fm.ascent() + fm.descent();
    const QRectF box(centre.x() - w / 2, centre.y() - h / 2, w, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRect(box.adjusted(-1.0, 0.0, 1.0, 0.0));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(box.left(), box.top() + fm.ascent()), text);
}

// A vertex's look: the state shows in the fill and the outline both, so
// that grey print keeps it: current over waiting over visited. Waiting is a
// second ring around the circle: a dashed pen would cost a hundred circles'
// worth of stroking on every step.
struct VertexLook {
    QPen outline;
    QColor fill;
    bool ring = false;
    QColor name;
};

VertexLook vertexLook(const Vertex &v, const Palette &colours)
{
    const bool marked = v.current || v.visited || v.waiting;
    const QColor ink = v.faded && !marked ? colours.faded : colours.ink;
    VertexLook look{QPen(ink, 1.2), colours.paper, v.waiting && !v.current, ink};
    if (v.current) {
        look.outline.setWidthF(3.2);
        look.fill = colours.highlight;
    } else if (v.visited || v.waiting) {
        look.fill = colours.visited;
    }
    // A name stays legible on any fill: the light ink of a dark look would
    // fade on the orange of the current vertex.
    if (marked)
        look.name = platform::clearerOn(look.fill, ink, colours.paper);
    return look;
}

void paintVertex(QPainter &painter, const Vertex &v, const Layout::Node &node, const QFont &nameFont,
                 const Palette &colours)
{
    if (!finite(node.centre))
        return;
    const QRectF circle(node.centre - QPointF(node.size.width() / 2, node.size.height() / 2), node.size);
    const VertexLook look = vertexLook(v, colours);
    painter.setPen(look.outline);
    painter.setBrush(look.fill);
    painter.drawEllipse(circle);
    if (look.ring) {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(-kRing, -kRing, kRing, kRing));
    }
    painter.setFont(nameFont);
    painter.setPen(look.name);
    painter.drawText(circle, Qt::AlignCenter, v.name);
}

// A one-line name's glyphs and their box in a circle of that size, placed as
// drawText(circle, Qt::AlignCenter, name) places them, laid out once for
// each name, font and size: a page of a dense graph draws a hundred names,
// and laying each out again for every page took a fifth of its time.
struct LaidName {
    QRectF box; // from the circle's top left
    QList<QGlyphRun> runs;
};

const LaidName &laidName(const QFont &font, const QPaintDevice *device, const QSizeF &circle, const QString &name)
{
    thread_local QFont lastFont;
    thread_local const QPaintDevice *lastDevice = nullptr;
    thread_local std::map<std::tuple<double, double, QString>, LaidName> laid;
    if (!(font == lastFont) || device != lastDevice || laid.size() > 1000) {
        laid.clear();
        lastFont = font;
        lastDevice = device;
    }
    const auto key = std::make_tuple(circle.width(), circle.height(), name);
    auto it = laid.find(key);
    if (it != laid.end())
        return it->second;
    LaidName out;
    out.box = QFontMetricsF(font, device).boundingRect(QRectF(QPointF(), circle), Qt::AlignCenter, name);
    QTextLayout layout(name, font, const_cast<QPaintDevice *>(device));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF());
    layout.endLayout();
    out.runs = layout.glyphRuns();
    return laid.emplace(key, out).first->second;
}

bool oneLine(const QString &name)
{
    return !name.contains(QLatin1Char('\n')) && !name.contains(QChar::LineSeparator);
}

// A circle on a page in its dots, as QPainterPath::addEllipse draws it (from
// the right, four quarters), each point rounded to a dot (a twelfth of a
// millimetre at 300 dpi): four-digit numbers that the page holds and
// compresses in far less time than nine-digit ones.
QPainterPath circleInDots(const QPointF &centre, double rx, double ry)
{
    constexpr double k = 0.5522847498; // a quarter circle's control points
    const double x = centre.x(), y = centre.y();
    const auto at = [](double px, double py) { return QPointF(std::round(px), std::round(py)); };
    QPainterPath path(at(x + rx, y));
    path.cubicTo(at(x + rx, y + k * ry), at(x + k * rx, y + ry), at(x, y + ry));
    path.cubicTo(at(x - k * rx, y + ry), at(x - rx, y + k * ry), at(x - rx, y));
    path.cubicTo(at(x - rx, y - k * ry), at(x - k * rx, y - ry), at(x, y - ry));
    path.cubicTo(at(x + k * rx, y - ry), at(x + rx, y - k * ry), at(x + rx, y));
    path.closeSubpath();
    return path;
}

// On a page whose circles and names keep clear of each other: every circle
// first, in the page's dots, then every name over them, from glyphs laid out
// once. The same look as circle, name, circle, name, with one change of
// coordinates in place of two a vertex. False, with nothing painted, where
// a circle, its ring or its name could touch another vertex's.
bool paintVerticesOnPage(QPainter &painter, const Picture &picture, const Layout &layout, qsizetype count,
                         const QFont &nameFont, const Palette &colours)
{
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Pdf)
        return false;
    const QPaintDevice *device = painter.device();
    QList<QRectF> reach; // each vertex's circle, ring, outline and name
    for (qsizetype i = 0; i < count; ++i) {
        const Layout::Node &node = layout.nodes[i];
        if (!finite(node.centre) || !oneLine(picture.vertices[i].name))
            return false;
        const QRectF circle(node.centre - QPointF(node.size.width() / 2, node.size.height() / 2), node.size);
        const QRectF name = laidName(nameFont, device, node.size, picture.vertices[i].name).box;
        constexpr double kOutline = 3.2 / 2; // the widest outline's half
        reach << circle.adjusted(-kRing - kOutline, -kRing - kOutline, kRing + kOutline, kRing + kOutline)
                     .united(name.translated(circle.topLeft()));
    }
    for (qsizetype i = 0; i < count; ++i)
        for (qsizetype j = i + 1; j < count; ++j)
            if (reach[i].intersects(reach[j]))
                return false;
    {
        const EdgePoints at(painter);
        for (qsizetype i = 0; i < count; ++i) {
            const Layout::Node &node = layout.nodes[i];
            const VertexLook look = vertexLook(picture.vertices[i], colours);
            const QPointF centre = at.exact(node.centre);
            const double rx = at.width(node.size.width() / 2), ry = at.width(node.size.height() / 2);
            QPen outline = look.outline;
            outline.setWidthF(at.width(outline.widthF()));
            painter.setPen(outline);
            painter.setBrush(look.fill);
            painter.drawPath(circleInDots(centre, rx, ry));
            if (look.ring) {
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(circleInDots(centre, rx + at.width(kRing), ry + at.width(kRing)));
            }
        }
    }
    painter.setFont(nameFont);
    for (qsizetype i = 0; i < count; ++i) {
        const Layout::Node &node = layout.nodes[i];
        const LaidName &name = laidName(nameFont, device, node.size, picture.vertices[i].name);
        painter.setPen(vertexLook(picture.vertices[i], colours).name);
        const QPointF topLeft = node.centre - QPointF(node.size.width() / 2, node.size.height() / 2);
        for (const QGlyphRun &run : name.runs)
            painter.drawGlyphRun(topLeft + name.box.topLeft(), run);
    }
    return true;
}

// The directions in which each vertex's edges leave its circle, as angles.
QList<QList<double>> edgeDirections(const Picture &picture, const Layout &layout, qsizetype vertexCount)
{
    QList<QList<double>> out(vertexCount);
    auto leave = [&](int v, const QPointF &at, const QPointF &towards) {
        const QPointF d = towards - at;
        if (v >= 0 && v < vertexCount && (d.x() != 0 || d.y() != 0) && finite(d))
            out[v].append(std::atan2(d.y(), d.x()));
    };
    const qsizetype count = std::min(picture.edges.size(), layout.edges.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QList<QPointF> &pts = layout.edges[i].points;
        if (pts.size() < 4)
            continue;
        leave(picture.edges[i].from, pts[0], pts[1]);
        leave(picture.edges[i].to, pts[pts.size() - 1], pts[pts.size() - 2]);
    }
    return out;
}

// The distance between a box and a segment; 0 where they meet.
double distanceToSegment(const QRectF &box, const QLineF &segment)
{
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return 0.0;
    const QLineF sides[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    const auto pointToSegment = [](const QPointF &p, const QLineF &l) {
        const QPointF d = l.p2() - l.p1();
        const double length2 = d.x() * d.x() + d.y() * d.y();
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / length2, 0.0, 1.0) : 0.0;
        const QPointF off = p - (l.p1() + d * t);
        return std::sqrt(off.x() * off.x() + off.y() * off.y());
    };
    double best = std::numeric_limits<double>::max();
    for (const QLineF &side : sides) {
        if (side.intersects(segment) == QLineF::BoundedIntersection)
            return 0.0;
        best = std::min({best, pointToSegment(side.p1(), segment), pointToSegment(segment.p1(), side),
                         pointToSegment(segment.p2(), side)});
    }
    return best;
}

// The distance between a box and a circle's rim; 0 where they meet.
double distanceToCircle(const QRectF &box, const QPointF &centre, double radius)
{
    const double dx = std::max({box.left() - centre.x(), 0.0, centre.x() - box.right()});
    const double dy = std::max({box.top() - centre.y(), 0.0, centre.y() - box.bottom()});
    return std::max(0.0, std::sqrt(dx * dx + dy * dy) - radius);
}

// The distance between two boxes; 0 where they meet.
double distanceToBox(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({b.left() - a.right(), 0.0, a.left() - b.right()});
    const double dy = std::max({b.top() - a.bottom(), 0.0, a.top() - b.bottom()});
    return std::sqrt(dx * dx + dy * dy);
}

double distanceToPolygon(const QRectF &box, const QPolygonF &polygon)
{
    double best = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < polygon.size(); ++i)
        best = std::min(best, distanceToSegment(box, QLineF(polygon[i], polygon[(i + 1) % polygon.size()])));
    return best;
}

// What a badge must keep clear of: the other vertices and the arrowheads
// that point at them.
struct Obstacles {
    struct Circle {
        int vertex;
        QPointF centre;
        double radius;
    };
    struct Head {
        int vertex; // the one it points at
        QPolygonF shape;
        QRectF bounds;
    };
    QList<Circle> circles;
    QList<Head> heads;

    // Those of other vertices than `own` that reach into the region: all a
    // badge placed in it can come near.
    Obstacles within(const QRectF &region, int own) const
    {
        Obstacles o;
        for (const Circle &c : circles)
            if (c.vertex != own && distanceToCircle(region, c.centre, c.radius) == 0.0)
                o.circles.append(c);
        for (const Head &h : heads)
            if (h.vertex != own && region.intersects(h.bounds))
                o.heads.append(h);
        return o;
    }

    // Whether the box keeps farther than `limit` from all of them.
    bool clearOf(const QRectF &box, double limit) const
    {
        for (const Circle &c : circles)
            if (distanceToCircle(box, c.centre, c.radius) <= limit)
                return false;
        for (const Head &h : heads)
            if (distanceToBox(box, h.bounds) <= limit && distanceToPolygon(box, h.shape) <= limit)
                return false;
        return true;
    }

    // How near the box comes to any of them.
    double clearance(const QRectF &box) const
    {
        double best = std::numeric_limits<double>::max();
        for (const Circle &c : circles)
            best = std::min(best, distanceToCircle(box, c.centre, c.radius));
        for (const Head &h : heads)
            best = std::min(best, distanceToPolygon(box, h.shape));
        return best;
    }
};

Obstacles obstaclesOf(const Picture &picture, const Layout &layout, qsizetype vertexCount)
{
    Obstacles o;
    for (qsizetype i = 0; i < vertexCount; ++i) {
        const Layout::Node &node = layout.nodes[i];
        if (finite(node.centre))
            o.circles.append({int(i), node.centre, node.size.width() / 2});
    }
    const qsizetype count = std::min(picture.edges.size(), layout.edges.size());
    for (qsizetype i = 0; i < count; ++i) {
        const Edge &edge = picture.edges[i];
        const Layout::Spline &spline = layout.edges[i];
        if (!edge.directed || !drawable(spline))
            continue;
        // The widest head, whatever the edge's mark, so that marks never move a badge.
        const double width = kCurrentWidth;
        const auto add = [&](int vertex, const QPointF &base, const QPointF &tip) {
            const QPolygonF shape = arrowHead(base, tip, width);
            if (!shape.isEmpty())
                o.heads.append({vertex, shape, shape.boundingRect()});
        };
        if (spline.hasArrowAtTo)
            add(edge.to, spline.points.last(), spline.arrowAtTo);
        if (spline.hasArrowAtFrom)
            add(edge.from, spline.points.first(), spline.arrowAtFrom);
    }
    return o;
}

// Touching the circle, on the side where its edges leave the
// most room (up and to the right unless an edge leaves there), among the
// sides where the badge is nearer its own vertex than anything of another's;
// where there is no such side, on the one that comes closest to it.
QRectF badgeBox(const QString &badge, int own, const Layout::Node &node, const QList<double> &edges,
                const Obstacles &obstacles, const QFontMetricsF &fm)
{
    // The eight plain sides first, then those between them.
    static const QList<double> kSides = [] {
        QList<double> sides = {-M_PI / 4, -3 * M_PI / 4, M_PI / 4, 3 * M_PI / 4, 0, M_PI, -M_PI / 2, M_PI / 2};
        for (int k = 0; k < 8; ++k)
            sides.append(M_PI / 8 + k * M_PI / 4);
        return sides;
    }();
    // On the outline, so that it reads as the vertex's own: over a waiting
    // vertex's second ring, which shows on the other sides.
    constexpr double kGap = 0.5;
    const double w = fm.horizontalAdvance(badge) + 2.0;
    const double h = fm.ascent() + fm.descent();
    const double radius = node.size.width() / 2;
    // A long badge may also lean to one side of the direction.
    const auto boxAt = [&](double side, double shift) {
        const QPointF u(std::cos(side), std::sin(side));
        const QPointF across = QPointF(-u.y(), u.x()) * shift;
        const auto at = [&](double reach) {
            const QPointF centre = node.centre + u * reach + across;
            return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
        };
        // The box's centre so far out that its nearest side or corner just
        // clears the circle, found by halving: the gap grows with the reach.
        double low = 0, high = radius + kGap + w + h;
        for (int k = 0; k < 24; ++k) {
            const double mid = (low + high) / 2;
            (distanceToCircle(at(mid), node.centre, radius) < kGap ? low : high) = mid;
        }
        return at(high);
    };
    const auto roomOf = [&](double side) {
        double room = M_PI;
        for (double e : edges)
            room = std::min(room, std::abs(std::remainder(side - e, 2 * M_PI)));
        return room;
    };
    const QList<double> shifts = w > 2 * h ? QList<double>{0.0, (w - h) / 2, -(w - h) / 2} : QList<double>{0.0};
    // Every box below lies within radius + gap + w + h of the centre; what
    // is farther off than a badge's size beyond that cannot decide a side.
    const double around = radius + kGap + 2 * (w + h) + 8.0;
    const Obstacles near =
        obstacles.within(QRectF(node.centre - QPointF(around, around), node.centre + QPointF(around, around)), own);
    QRectF best;
    double bestRoom = -1;
    for (double shift : shifts) {
        for (double side : kSides) {
            const double room = roomOf(side);
            if (room <= bestRoom + 0.2) // only a clearly freer side, else the earlier one
                continue;
            const QRectF box = boxAt(side, shift);
            // Clearly nearer its own circle than anything else.
            if (near.clearOf(box, distanceToCircle(box, node.centre, radius) + 4.0)) {
                best = box;
                bestRoom = room;
            }
        }
        if (bestRoom >= 0)
            return best;
    }
    QRectF closest;
    double closestMargin = -std::numeric_limits<double>::max();
    for (double shift : shifts)
        for (double side : kSides) {
            const QRectF box = boxAt(side, shift);
            const double margin = near.clearance(box) - distanceToCircle(box, node.centre, radius);
            if (margin > closestMargin) {
                closest = box;
                closestMargin = margin;
            }
        }
    return closest;
}

// What the badges' places depend on: not the marks, which change at every
// step of the player while the places stay.
struct BadgeInput {
    QStringList badges;
    QList<std::tuple<int, int, bool>> edges;
    Layout layout;
    int dpi = 0;

    bool operator==(const BadgeInput &other) const
    {
        if (badges != other.badges || edges != other.edges || dpi != other.dpi ||
            layout.nodes.size() != other.layout.nodes.size() || layout.edges.size() != other.layout.edges.size())
            return false;
        for (qsizetype i = 0; i < layout.nodes.size(); ++i)
            if (layout.nodes[i].centre != other.layout.nodes[i].centre ||
                layout.nodes[i].size != other.layout.nodes[i].size)
                return false;
        for (qsizetype i = 0; i < layout.edges.size(); ++i) {
            const Layout::Spline &a = layout.edges[i], &b = other.layout.edges[i];
            if (a.points != b.points || a.hasArrowAtTo != b.hasArrowAtTo || a.hasArrowAtFrom != b.hasArrowAtFrom ||
                a.arrowAtTo != b.arrowAtTo || a.arrowAtFrom != b.arrowAtFrom)
                return false;
        }
        return true;
    }
};

QList<QRectF> placeBadges(const Picture &picture, const Layout &layout, const QFont &badgeFont,
                          const QPaintDevice *device)
{
    const qsizetype vertexCount = std::min(picture.vertices.size(), layout.nodes.size());
    QList<QRectF> boxes(vertexCount);
    const QFontMetricsF fm = device ? QFontMetricsF(badgeFont, device) : QFontMetricsF(badgeFont);
    const QList<QList<double>> directions = edgeDirections(picture, layout, vertexCount);
    const Obstacles obstacles = obstaclesOf(picture, layout, vertexCount);
    for (qsizetype i = 0; i < vertexCount; ++i) {
        const Vertex &v = picture.vertices[i];
        const Layout::Node &node = layout.nodes[i];
        if (!v.badge.isEmpty() && finite(node.centre))
            boxes[i] = badgeBox(v.badge, int(i), node, directions[i], obstacles, fm);
    }
    return boxes;
}

// The places of the last picture's badges are kept: a step of the player
// paints the same layout and badges again.
QList<QRectF> badgeBoxes(const Picture &picture, const Layout &layout, const QFont &badgeFont,
                         const QPaintDevice *device)
{
    const qsizetype vertexCount = std::min(picture.vertices.size(), layout.nodes.size());
    if (std::none_of(picture.vertices.begin(), picture.vertices.begin() + vertexCount,
                     [](const Vertex &v) { return !v.badge.isEmpty(); }))
        return QList<QRectF>(vertexCount);
    BadgeInput input;
    for (const Vertex &v : picture.vertices)
        input.badges << v.badge;
    for (const Edge &e : picture.edges)
        input.edges << std::tuple(e.from, e.to, e.directed);
    input.layout = layout;
    input.dpi = device ? device->logicalDpiY() : 0;
    thread_local BadgeInput lastInput;
    thread_local QList<QRectF> lastBoxes;
    if (!(input == lastInput)) {
        lastBoxes = placeBadges(picture, layout, badgeFont, device);
        lastInput = input;
    }
    return lastBoxes;
}

void paintBadge(QPainter &painter, const QString &badge, const QRectF &box, const QFont &badgeFont,
                const Palette &colours)
{
    if (!box.isValid())
        return;
    paintTag(painter, box.center(), badge, badgeFont, colours.badge, colours.tagGround);
}

constexpr double kLegendSpace = 10.0, kAfterSample = 3.0, kStub = 8.0;

QFont legendFont(const QPaintDevice *device)
{
    return fontOf(device, kLegendFont, false, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

// The current vertex's sample has the arc being read coming into it.
double sampleWidth(LegendEntry::Mark mark)
{
    return mark == LegendEntry::Mark::Current ? kStub + kSample : kSample;
}

void paintSample(QPainter &painter, LegendEntry::Mark mark, double x, const QFont &font, const Palette &colours)
{
    const double sample = sampleWidth(mark);
    switch (mark) {
    case LegendEntry::Mark::Visited:
    case LegendEntry::Mark::Waiting:
    case LegendEntry::Mark::Current: {
        Vertex v;
        v.visited = mark == LegendEntry::Mark::Visited;
        v.waiting = mark == LegendEntry::Mark::Waiting;
        v.current = mark == LegendEntry::Mark::Current;
        if (v.current) {
            painter.setPen(penOf(lookOf(EdgeStyle::Current, colours)));
            painter.drawLine(QPointF(x, 0), QPointF(x + kStub + 2, 0));
        }
        // A waiting vertex's ring stays within the sample's width.
        const double d = v.waiting ? kSample - 1 - 2 * kRing : kSample - 3;
        paintVertex(painter, v, {QPointF(x + sample - kSample / 2, 0), QSizeF(d, d)}, font, colours);
        break;
    }
    case LegendEntry::Mark::Kept:
    case LegendEntry::Mark::Removed:
        painter.setPen(
            penOf(lookOf(mark == LegendEntry::Mark::Kept ? EdgeStyle::Followed : EdgeStyle::Faint, colours)));
        painter.drawLine(QPointF(x, 0), QPointF(x + kSample, 0));
        break;
    }
}

// A sample of each mark with its name, in rows along the bottom of the
// target, as planLegend lays them out.
void paintLegend(QPainter &painter, const QRectF &strip, const QList<LegendEntry> &legend, const Palette &colours)
{
    if (legend.isEmpty() || strip.width() <= 0 || strip.height() <= 0)
        return;
    const LegendPlan plan = planLegend(legend, strip.width(), painter.device());
    const QFont font = legendFont(painter.device());
    const QFontMetricsF fm(font, painter.device());
    painter.save();
    painter.setClipRect(strip, Qt::IntersectClip);
    painter.setFont(font);
    for (qsizetype i = 0; i < legend.size(); ++i) {
        const QRectF item = plan.items[i];
        painter.save();
        painter.translate(strip.left() + item.left(), strip.top() + item.center().y());
        painter.scale(plan.scale, plan.scale);
        paintSample(painter, legend[i].mark, 0, font, colours);
        painter.setPen(colours.ink);
        painter.drawText(QPointF(sampleWidth(legend[i].mark) + kAfterSample, (fm.ascent() - fm.descent()) / 2),
                         plan.texts[i]);
        painter.restore();
    }
    painter.restore();
}

double legendRowHeight()
{
    return std::round(kLegendFont * 1.9);
}

} // namespace

// Item after item while a row has room, each row centred; shrunk a little
// only where one item alone is wider than a row, and cut with "..." only
// where it is wider still.
LegendPlan planLegend(const QList<LegendEntry> &legend, double width, const QPaintDevice *device)
{
    LegendPlan plan;
    if (legend.isEmpty())
        return plan;
    const QFontMetricsF fm = device ? QFontMetricsF(legendFont(device), device) : QFontMetricsF(legendFont(device));
    const double room = std::max(1.0, width - 2 * kMargin);
    QList<double> widths;
    double widest = 0;
    for (const LegendEntry &e : legend) {
        widths << sampleWidth(e.mark) + kAfterSample + fm.horizontalAdvance(e.text);
        widest = std::max(widest, widths.last());
    }
    plan.scale = std::clamp(room / widest, kLegendMinScale, 1.0);
    // Rows of item indices.
    QList<QList<qsizetype>> rows(1);
    double x = 0;
    for (qsizetype i = 0; i < legend.size(); ++i) {
        const double w = std::min(widths[i] * plan.scale, room);
        if (!rows.last().isEmpty() && x + kLegendSpace * plan.scale + w > room) {
            rows.append(QList<qsizetype>());
            x = 0;
        }
        x += (rows.last().isEmpty() ? 0.0 : kLegendSpace * plan.scale) + w;
        rows.last() << i;
    }
    const double rowHeight = legendRowHeight();
    plan.items.resize(legend.size());
    plan.texts.resize(legend.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QList<double> shown;
        double total = -kLegendSpace * plan.scale;
        for (qsizetype i : rows[r]) {
            shown << std::min(widths[i] * plan.scale, room);
            total += shown.last() + kLegendSpace * plan.scale;
        }
        double at = kMargin + std::max(0.0, (room - total) / 2);
        for (qsizetype k = 0; k < rows[r].size(); ++k) {
            const qsizetype i = rows[r][k];
            plan.items[i] = QRectF(at, r * rowHeight, shown[k], rowHeight);
            const double textRoom = shown[k] / plan.scale - sampleWidth(legend[i].mark) - kAfterSample;
            plan.texts[i] = fm.elidedText(legend[i].text, Qt::ElideRight, textRoom + 0.5);
            at += shown[k] + kLegendSpace * plan.scale;
        }
    }
    plan.height = rows.size() * rowHeight;
    return plan;
}

double legendHeight(const Picture &picture, double width)
{
    return picture.legend.isEmpty() ? 0.0 : planLegend(picture.legend, width, nullptr).height;
}

QRectF drawingArea(const QRectF &target, const Picture &picture)
{
    return target.adjusted(0, 0, 0, -std::min(legendHeight(picture, target.width()), target.height()));
}

QList<QRectF> badgeBoxes(const Picture &picture, const Layout &layout, const QPaintDevice *device)
{
    return badgeBoxes(picture, layout, fontOf(device, kBadgeFont, true), device);
}

QTransform pictureTransform(const QRectF &target, const Layout &layout)
{
    const QRectF room = layout.bounds.adjusted(-kRoom, -kRoom, kRoom, kRoom);
    const QRectF inner = target.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (room.width() <= 0 || room.height() <= 0 || inner.width() <= 0 || inner.height() <= 0)
        return QTransform::fromTranslate(target.center().x(), target.center().y());
    const double scale = std::min({inner.width() / room.width(), inner.height() / room.height(), kMaxScale});
    QTransform t;
    t.translate(inner.center().x(), inner.center().y());
    t.scale(scale, scale);
    t.translate(-room.center().x(), -room.center().y());
    return t;
}

namespace {

// The drawing in layout coordinates, mapped by `transform` into `area` and
// clipped there: edges, their labels, vertices, badges.
void paintDrawing(QPainter &painter, const QRectF &area, const QTransform &transform, const Picture &picture,
                  const Layout &layout, const Palette &colours)
{
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setTransform(transform, true);

    const qsizetype edgeCount = std::min(picture.edges.size(), layout.edges.size());
    // From the faint ones up, so that a highlighted edge lies on top.
    for (EdgeStyle style : {EdgeStyle::Faint, EdgeStyle::Normal, EdgeStyle::Followed, EdgeStyle::Current})
        paintEdges(painter, picture, layout, edgeCount, style, colours);

    const QPaintDevice *device = painter.device();
    const QFont labelFont = fontOf(device, GraphvizLayout::kLabelFontSize + 1.0);
    for (qsizetype i = 0; i < edgeCount; ++i) {
        const Layout::Spline &s = layout.edges[i];
        const Edge &e = picture.edges[i];
        if (s.hasLabel && !e.label.isEmpty() && !s.points.isEmpty()) {
            const QColor colour = e.style == EdgeStyle::Faint     ? colours.faded
                                  : e.style == EdgeStyle::Current ? colours.highlight.darker(125)
                                                                  : colours.ink;
            paintTag(painter, s.labelCentre, e.label, labelFont, colour, colours.tagGround);
        }
    }

    const QFont nameFont = fontOf(device, GraphvizLayout::kNodeFontSize);
    const QFont badgeFont = fontOf(device, kBadgeFont, true);
    const qsizetype vertexCount = std::min(picture.vertices.size(), layout.nodes.size());
    if (!paintVerticesOnPage(painter, picture, layout, vertexCount, nameFont, colours))
        for (qsizetype i = 0; i < vertexCount; ++i)
            paintVertex(painter, picture.vertices[i], layout.nodes[i], nameFont, colours);
    // Over every circle, so that no neighbour hides a badge.
    const QList<QRectF> badges = badgeBoxes(picture, layout, badgeFont, device);
    for (qsizetype i = 0; i < vertexCount; ++i)
        paintBadge(painter, picture.vertices[i].badge, badges[i], badgeFont, colours);
    painter.restore();
}

// The paper, the drawing through `transform` above the legend's line, the
// legend at a size of its own whatever the transform.
void paintWith(QPainter &painter, const QRectF &target, const QTransform &transform, const Picture &picture,
               const Layout &layout, const Palette &colours)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(target, colours.paper);
    const QRectF area = drawingArea(target, picture);
    paintDrawing(painter, area, transform, picture, layout, colours);
    paintLegend(painter, QRectF(area.bottomLeft(), target.bottomRight()), picture.legend, colours);
    painter.restore();
}

} // namespace

void paintPicture(QPainter &painter, const QRectF &target, const Picture &picture, const Layout &layout,
                  const Palette &colours)
{
    paintWith(painter, target, pictureTransform(drawingArea(target, picture), layout), picture, layout, colours);
}

void paintPictureScaled(QPainter &painter, const QRectF &target, double scale, const Picture &picture,
                        const Layout &layout, const Palette &colours)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    const QRectF area = drawingArea(target, picture);
    QTransform t;
    t.translate(area.center().x(), area.center().y());
    t.scale(scale, scale);
    t.translate(-layout.bounds.center().x(), -layout.bounds.center().y());
    paintWith(painter, target, t, picture, layout, colours);
}

} // namespace picture
