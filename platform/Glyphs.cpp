#include "platform/Glyphs.h"

#include "platform/Palette.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace platform::glyphs {

namespace {

// Glyphs are drawn on a 16-unit square.
constexpr int kUnits = 16;

using Draw = std::function<void(QPainter &, const Palette &)>;

// Draws its glyph each time it is asked, in the colours of the look in use:
// a switch of look repaints the buttons with glyphs that follow it, and a
// large size gets them drawn at its own pixels rather than enlarged.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Draw draw) : m_draw(std::move(draw)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }

    // `size` in the screen's pixels: QIcon asks for the size times the
    // screen's ratio and sets the ratio on what it gets.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(0u); // transparent
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(qreal(size.width()) / kUnits, qreal(size.height()) / kUnits);
        m_draw(p, colours());
        p.end();
        QPixmap pm = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            // The greyed twin for the disabled state, as the style makes it.
            QStyleOption option;
            option.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        return pm;
    }

    // As large as asked, up to the square it is drawn on: a 16 px glyph, as
    // the buttons have always shown (at a larger size, as many more pixels).
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return size.boundedTo(QSize(kUnits, kUnits));
    }

    QIconEngine *clone() const override { return new GlyphEngine(m_draw); }
    QString key() const override { return QStringLiteral("tervalo-glyph"); }

private:
    Draw m_draw;
};

QIcon glyph(Draw draw)
{
    return QIcon(new GlyphEngine(std::move(draw)));
}

} // namespace

QIcon table()
{
    // Filled rectangles only, so that a larger size is the same picture in
    // more pixels: the frame, the cells, the title bar, the rules.
    return glyph([](QPainter &p, const Palette &c) {
        p.fillRect(QRectF(1, 2, 14, 12), c.glyphInk);
        p.fillRect(QRectF(2, 3, 12, 10), c.glyphPaper);
        p.fillRect(QRectF(2, 3, 12, 2), c.glyphAccent);
        for (int y = 8; y < 13; y += 3)
            p.fillRect(QRectF(2, y, 12, 1), c.glyphInk);
        for (int x = 5; x < 14; x += 4)
            p.fillRect(QRectF(x, 5, 1, 8), c.glyphInk);
    });
}

QIcon checkMark()
{
    return glyph([](QPainter &p, const Palette &c) {
        QPen pen(c.glyphGood, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6, 12.5), QPointF(13.5, 3.5)}));
    });
}

QIcon cross()
{
    return glyph([](QPainter &p, const Palette &c) {
        QPen pen(c.glyphBad, 2.6, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

QIcon saveToDisk()
{
    return glyph([](QPainter &p, const Palette &c) {
        // the diskette
        p.setPen(c.glyphInk);
        p.setBrush(c.glyphAccent);
        p.drawRect(QRectF(5.5, 6.5, 10, 9));
        p.setBrush(c.glyphPaper);
        p.drawRect(QRectF(7.5, 6.5, 6, 3.5));
        p.setBrush(c.glyphShutter);
        p.drawRect(QRectF(8, 12, 5, 3.5));
        // the page
        p.setPen(c.glyphInk);
        p.setBrush(c.glyphPaper);
        p.drawRect(QRectF(0.5, 0.5, 6, 8));
        // the arrow from the page into the diskette
        QPen arrow(c.glyphBad, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(arrow);
        p.drawLine(QPointF(4, 4), QPointF(10.5, 4));
        p.drawPolyline(QPolygonF({QPointF(8.5, 2), QPointF(10.5, 4), QPointF(8.5, 6)}));
    });
}

QIcon reset()
{
    return glyph([](QPainter &p, const Palette &c) {
        QPen pen(c.glyphGood, 2.0, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        const QRectF circle(2.5, 2.5, 11, 11);
        p.drawArc(circle, 20 * 16, 140 * 16);
        p.drawArc(circle, 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(c.glyphGood);
        // arrow heads at the end of each arc
        p.drawPolygon(QPolygonF({QPointF(0.5, 6), QPointF(5.5, 6), QPointF(3, 9.5)}));
        p.drawPolygon(QPolygonF({QPointF(15.5, 10), QPointF(10.5, 10), QPointF(13, 6.5)}));
    });
}

// The ball is worked out pixel by pixel rather than painted: a painter hands
// a large antialiased fill to a pool of threads, which the icon, made before
// the first window, would start for nothing else. A disc filled with a radial
// gradient under a rim whose pen is centred on the disc's edge, each edge's
// coverage taken from the pixel centre's distance to it.
QPixmap greenBallPixmap(int size)
{
    const Palette &c = colours();
    using Rgb = std::array<float, 3>;
    const auto rgb = [](const QColor &colour) {
        return Rgb{float(colour.redF()), float(colour.greenF()), float(colour.blueF())};
    };
    const Rgb lightest = rgb(c.ballLight), middle = rgb(c.ballMiddle), darkest = rgb(c.ballShade), rim = rgb(c.ballRim);
    const float s = float(size);
    const float centre = s * 0.5f, radius = s * 0.44f, halfPen = std::max(0.8f, s / 20) / 2;
    const float lightX = s * 0.35f, lightY = s * 0.32f, spread = s * 0.65f;
    const auto covered = [](float edge, float distance) { return std::clamp(edge - distance + 0.5f, 0.0f, 1.0f); };
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float py = float(y) + 0.5f;
        for (int x = 0; x < size; ++x) {
            const float px = float(x) + 0.5f;
            const float d = std::sqrt((px - centre) * (px - centre) + (py - centre) * (py - centre));
            const float fill = covered(radius, d);
            const float pen = covered(radius + halfPen, d) - covered(radius - halfPen, d);
            // The gradient's stops: the light at 0, the middle at 0.35, the shade at 1.
            const float t =
                std::min(1.0f, std::sqrt((px - lightX) * (px - lightX) + (py - lightY) * (py - lightY)) / spread);
            const bool inner = t < 0.35f;
            const Rgb &from = inner ? lightest : middle;
            const Rgb &to = inner ? middle : darkest;
            const float f = inner ? t / 0.35f : (t - 0.35f) / 0.65f;
            // Premultiplied: the rim over the filled disc.
            const float under = fill * (1 - pen);
            const auto channel = [&](int i) {
                return int(
                    255 * (rim[size_t(i)] * pen + (from[size_t(i)] + (to[size_t(i)] - from[size_t(i)]) * f) * under) +
                    0.5f);
            };
            line[x] = qRgba(channel(0), channel(1), channel(2), int(255 * (pen + under) + 0.5f));
        }
    }
    return QPixmap::fromImage(image);
}

QIcon graph()
{
    return glyph([](QPainter &p, const Palette &c) {
        const QPointF nodes[] = {{8, 3}, {3.5, 12.5}, {12.5, 12.5}};
        p.setPen(QPen(c.glyphInk, 1.2));
        p.drawLine(nodes[0], nodes[1]);
        p.drawLine(nodes[0], nodes[2]);
        p.drawLine(nodes[1], nodes[2]);
        p.setBrush(c.glyphAccent);
        for (const QPointF &n : nodes)
            p.drawEllipse(n, 2.6, 2.6);
    });
}

QIcon greenBall()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(greenBallPixmap(size));
    return icon;
}

} // namespace platform::glyphs
