#include "picture/PicturePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace picture {

namespace {

constexpr double kMargin = 8.0;   // target units around the drawing
constexpr double kRoom = 12.0;    // layout units around the bounds, for badges and pens
constexpr double kMaxScale = 2.0; // a small graph does not fill a large window with huge circles

// A font as tall as `size` layout units, whatever the device's resolution.
QFont fontOf(const QPainter &painter, double size, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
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

EdgeLook lookOf(EdgeStyle style)
{
    switch (style) {
    case EdgeStyle::Followed:
        return {QColor::fromRgba(colours::kFollowed), 2.4, Qt::SolidLine};
    case EdgeStyle::Faint:
        return {QColor::fromRgba(colours::kFaint), 0.9, Qt::DashLine};
    case EdgeStyle::Current:
        return {QColor::fromRgba(colours::kHighlight), 2.8, Qt::SolidLine};
    case EdgeStyle::Normal:
        break;
    }
    return {QColor::fromRgba(colours::kInk), 1.1, Qt::SolidLine};
}

void paintArrow(QPainter &painter, const QPointF &base, const QPointF &tip, const EdgeLook &look)
{
    const QPointF d = tip - base;
    const double length = std::hypot(d.x(), d.y());
    if (!(length > 0.01) || !finite(base) || !finite(tip))
        return;
    // Graphviz leaves 10 * arrowsize points for the head; a bold line needs a
    // wider one to show its tip.
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    const double half = std::max(length * 0.36, look.width * 1.6);
    const QPolygonF head({tip, base + normal * half, base - normal * half});
    painter.setPen(QPen(look.colour, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(look.colour);
    painter.drawPolygon(head);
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

// The edges of one style: the lines in one call, since Qt strokes a wide
// line many times faster than a wide curve and a dense graph's edges come as
// straight curves; then the curves; then the arrowheads over them.
void paintEdges(QPainter &painter, const Picture &picture, const Layout &layout, qsizetype count, EdgeStyle style)
{
    const EdgeLook look = lookOf(style);
    painter.setPen(penOf(look));
    painter.setBrush(Qt::NoBrush);
    QList<QLineF> lines;
    for (qsizetype i = 0; i < count; ++i) {
        const Layout::Spline &spline = layout.edges[i];
        if (picture.edges[i].style != style || !drawable(spline))
            continue;
        const QList<QPointF> &pts = spline.points;
        if (isStraight(pts)) {
            lines.append(QLineF(pts.first(), pts.last()));
            continue;
        }
        QPainterPath path(pts[0]);
        for (qsizetype k = 1; k + 2 < pts.size(); k += 3)
            path.cubicTo(pts[k], pts[k + 1], pts[k + 2]);
        painter.drawPath(path);
    }
    painter.drawLines(lines);
    for (qsizetype i = 0; i < count; ++i) {
        const Layout::Spline &spline = layout.edges[i];
        const Edge &edge = picture.edges[i];
        if (edge.style != style || !edge.directed || !drawable(spline))
            continue;
        if (spline.hasArrowAtTo)
            paintArrow(painter, spline.points.last(), spline.arrowAtTo, look);
        if (spline.hasArrowAtFrom)
            paintArrow(painter, spline.points.first(), spline.arrowAtFrom, look);
    }
}

// A short text on a white ground, centred on a point, so that lines under it
// do not cross it.
void paintTag(QPainter &painter, const QPointF &centre, const QString &text, const QFont &font, const QColor &colour)
{
    if (text.isEmpty() || !finite(centre))
        return;
    const QFontMetricsF fm(font, painter.device());
    const double w = fm.horizontalAdvance(text);
    const double h = fm.ascent() + fm.descent();
    const QRectF box(centre.x() - w / 2, centre.y() - h / 2, w, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(box.adjusted(-1.0, 0.0, 1.0, 0.0));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(box.left(), box.top() + fm.ascent()), text);
}

void paintVertex(QPainter &painter, const Vertex &v, const Layout::Node &node, const QFont &nameFont)
{
    if (!finite(node.centre))
        return;
    const QRectF circle(node.centre - QPointF(node.size.width() / 2, node.size.height() / 2), node.size);
    const QColor ink = v.faded && !v.current ? QColor::fromRgba(colours::kFaded) : QColor::fromRgba(colours::kInk);
    painter.setPen(QPen(ink, v.current ? 2.0 : 1.2));
    painter.setBrush(v.current ? QColor::fromRgba(colours::kHighlight) : QColor(Qt::white));
    painter.drawEllipse(circle);
    painter.setFont(nameFont);
    painter.setPen(ink);
    painter.drawText(circle, Qt::AlignCenter, v.name);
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

// Beside the circle where its edges leave the most room: up and to the right
// unless an edge leaves there, then the freest of the other sides.
void paintBadge(QPainter &painter, const Vertex &v, const Layout::Node &node, const QList<double> &edges,
                const QFont &badgeFont)
{
    if (v.badge.isEmpty() || !finite(node.centre))
        return;
    static constexpr double kSides[] = {-M_PI / 4, -3 * M_PI / 4, M_PI / 4, 3 * M_PI / 4, 0, M_PI, -M_PI / 2, M_PI / 2};
    double best = kSides[0];
    double bestRoom = -1;
    for (double side : kSides) {
        double room = M_PI;
        for (double e : edges)
            room = std::min(room, std::abs(std::remainder(side - e, 2 * M_PI)));
        if (room > bestRoom + 0.2) { // a clearly freer side, else the earlier one
            best = side;
            bestRoom = room;
        }
    }
    const QFontMetricsF fm(badgeFont, painter.device());
    const double w = fm.horizontalAdvance(v.badge) + 2.0;
    const double h = fm.ascent() + fm.descent();
    const QPointF u(std::cos(best), std::sin(best));
    // The box's centre so far out that its nearest side or corner just clears the circle.
    const double reach = node.size.width() / 2 + 1.5 + std::abs(u.x()) * w / 2 + std::abs(u.y()) * h / 2;
    paintTag(painter, node.centre + u * reach, v.badge, badgeFont, QColor::fromRgba(colours::kBadge));
}

} // namespace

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

void paintPicture(QPainter &painter, const QRectF &target, const Picture &picture, const Layout &layout)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(target, Qt::white);
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setTransform(pictureTransform(target, layout), true);

    const qsizetype edgeCount = std::min(picture.edges.size(), layout.edges.size());
    // From the faint ones up, so that a highlighted edge lies on top.
    for (EdgeStyle style : {EdgeStyle::Faint, EdgeStyle::Normal, EdgeStyle::Followed, EdgeStyle::Current})
        paintEdges(painter, picture, layout, edgeCount, style);

    const QFont labelFont = fontOf(painter, GraphvizLayout::kLabelFontSize + 1.0);
    for (qsizetype i = 0; i < edgeCount; ++i) {
        const Layout::Spline &s = layout.edges[i];
        const Edge &e = picture.edges[i];
        if (s.hasLabel && !e.label.isEmpty() && !s.points.isEmpty()) {
            const QColor colour = e.style == EdgeStyle::Faint     ? QColor::fromRgba(colours::kFaded)
                                  : e.style == EdgeStyle::Current ? QColor::fromRgba(colours::kHighlight).darker(125)
                                                                  : QColor::fromRgba(colours::kInk);
            paintTag(painter, s.labelCentre, e.label, labelFont, colour);
        }
    }

    const QFont nameFont = fontOf(painter, GraphvizLayout::kNodeFontSize);
    const QFont badgeFont = fontOf(painter, GraphvizLayout::kLabelFontSize, true);
    const qsizetype vertexCount = std::min(picture.vertices.size(), layout.nodes.size());
    for (qsizetype i = 0; i < vertexCount; ++i)
        paintVertex(painter, picture.vertices[i], layout.nodes[i], nameFont);
    // Over every circle, so that no neighbour hides a badge.
    const QList<QList<double>> directions = edgeDirections(picture, layout, vertexCount);
    for (qsizetype i = 0; i < vertexCount; ++i)
        paintBadge(painter, picture.vertices[i], layout.nodes[i], directions[i], badgeFont);
    painter.restore();
}

// paintPicture in a frame where its target is just the drawing's size at
// scale 1, so that its fit is exactly the caller's scale.
void paintPictureScaled(QPainter &painter, const QRectF &target, double scale, const Picture &picture,
                        const Layout &layout)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.center());
    painter.scale(scale, scale);
    const QSizeF size = layout.bounds.size() + QSizeF(2 * (kRoom + kMargin), 2 * (kRoom + kMargin));
    paintPicture(painter, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), picture, layout);
    painter.restore();
}

} // namespace picture
