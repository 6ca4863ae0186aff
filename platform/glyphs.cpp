/*
 * Draws the program's icons with QPainter at run time, so no image files are loaded here. The
 * 16-pixel icons each hand a drawing function to paint, which supplies a transparent pixmap and an
 * antialiasing painter and wraps the result. The green ball is drawn separately because its shape
 * scales with the size asked for. Shapes drawn later cover earlier ones, so the order of the calls
 * matters.
 */
#include "platform/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace platform::glyphs {

static QIcon paint(int size, const std::function<void(QPainter &)> &draw)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Painting has to end before the pixmap is copied into the icon.
    p.end();
    return QIcon(pm);
}

QIcon table()
{
    return paint(16, [](QPainter &p) {
        // Whole-pixel lines stay crisp without antialiasing, which would spread each over two
        // pixel rows.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(1, 2, 14, 12, Qt::white);
        p.fillRect(1, 2, 14, 3, QColor(0, 0, 160));
        p.setPen(QColor(96, 96, 96));
        // A one-pixel outline covers one pixel more than its width and height, so 13 by 11 frames
        // the 14 by 12 fill exactly.
        p.drawRect(1, 2, 13, 11);
        for (int y = 8; y < 13; y += 3)
            p.drawLine(2, y, 13, y);
        for (int x = 5; x < 14; x += 4)
            p.drawLine(x, 5, x, 12);
    });
}

QIcon checkMark()
{
    return paint(16, [](QPainter &p) {
        QPen pen(QColor(0, 150, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6, 12.5), QPointF(13.5, 3.5)}));
    });
}

QIcon cross()
{
    return paint(16, [](QPainter &p) {
        QPen pen(QColor(210, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

QIcon saveToDisk()
{
    return paint(16, [](QPainter &p) {
        // the diskette
        p.setPen(QColor(30, 30, 90));
        p.setBrush(QColor(60, 70, 150));
        // The half-pixel offsets put the one-pixel outline on pixel centres, which keeps it sharp
        // under antialiasing.
        p.drawRect(QRectF(5.5, 6.5, 10, 9));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 6.5, 6, 3.5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(8, 12, 5, 3.5));
        // the page
        p.setPen(QColor(90, 90, 90));
        p.setBrush(Qt::white);
        // Drawn after the diskette, so the page hides the corner where the two overlap.
        p.drawRect(QRectF(0.5, 0.5, 6, 8));
        // the red arrow from the page into the diskette
        QPen arrow(QColor(220, 0, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(arrow);
        p.drawLine(QPointF(4, 4), QPointF(10.5, 4));
        p.drawPolyline(QPolygonF({QPointF(8.5, 2), QPointF(10.5, 4), QPointF(8.5, 6)}));
    });
}

QIcon reset()
{
    return paint(16, [](QPainter &p) {
        const QColor green(0, 140, 0);
        QPen pen(green, 2.0, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        const QRectF circle(2.5, 2.5, 11, 11);
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: this arc
        // runs from 20 to 160 degrees and the next from 200 to 340, leaving gaps for the arrow
        // heads.
        p.drawArc(circle, 20 * 16, 140 * 16);
        p.drawArc(circle, 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        // arrow heads at the end of each arc
        p.drawPolygon(QPolygonF({QPointF(0.5, 6), QPointF(5.5, 6), QPointF(3, 9.5)}));
        p.drawPolygon(QPolygonF({QPointF(15.5, 10), QPointF(10.5, 10), QPointF(13, 6.5)}));
    });
}

QPixmap greenBallPixmap(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The gradient's centre lies up and to the left of the ball's, which gives the lit spot.
    QRadialGradient g(QPointF(s * 0.35, s * 0.32), s * 0.65);
    g.setColorAt(0.0, QColor(210, 255, 200));
    g.setColorAt(0.35, QColor(60, 200, 60));
    g.setColorAt(1.0, QColor(0, 90, 0));
    // The outline grows with the ball but never gets thinner than 0.8: it is 0.8 wide at size 16
    // and 3.2 at 64.
    p.setPen(QPen(QColor(0, 70, 0), qMax<qreal>(0.8, s / 20)));
    p.setBrush(g);
    p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
    p.end();
    return pm;
}

QIcon graph()
{
    return paint(16, [](QPainter &p) {
        const QPointF nodes[] = {{8, 3}, {3.5, 12.5}, {12.5, 12.5}};
        p.setPen(QPen(QColor(40, 40, 40), 1.2));
        p.drawLine(nodes[0], nodes[1]);
        p.drawLine(nodes[0], nodes[2]);
        p.drawLine(nodes[1], nodes[2]);
        // The edges are already drawn, so the filled vertices cover their ends.
        p.setBrush(QColor(40, 86, 155));
        for (const QPointF &n : nodes)
            p.drawEllipse(n, 2.6, 2.6);
    });
}

QIcon greenBall()
{
    QIcon icon;
    // Each size is drawn afresh, so the icon need not scale one picture to serve these four.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(greenBallPixmap(size));
    return icon;
}

} // namespace platform::glyphs
