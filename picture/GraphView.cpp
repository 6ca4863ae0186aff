#include "picture/GraphView.h"

#include "picture/PicturePainter.h"
#include "platform/Palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace picture {

namespace {
constexpr double kStep = 1.25;    // one key press or wheel notch
constexpr double kMaxScale = 8.0; // a name 88 pixels high is as far as a zoom makes sense
constexpr double kMinScale = 0.2; // zooming out stops here, or where the whole picture fits
constexpr double kFitCap = 2.0;   // a small graph does not fill a large window with huge circles
constexpr double kPad = 16.0;     // layout points around the bounds: room for the outer badges and pens
} // namespace

GraphView::GraphView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    createShortcuts();
}

// On the window: the keys zoom wherever the keyboard is in it. A keyboard
// may offer one press as more than one of the keys (plus is shifted equal on
// many layouts): the same action, so taken as such.
void GraphView::createShortcuts()
{
    auto add = [this](const QList<QKeySequence> &keys, void (GraphView::*action)()) {
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
        connect(shortcut, &QShortcut::activatedAmbiguously, this, action);
    };
    add({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
         QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        &GraphView::zoomIn);
    add({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &GraphView::zoomOut);
    add({QKeySequence(Qt::CTRL | Qt::Key_0)}, &GraphView::fitToView);
}

void GraphView::setPicture(const Picture &picture)
{
    const bool sameLayout = m_layoutCount > 0 && sameStructure(m_picture, picture);
    m_picture = picture;
    if (!sameLayout)
        relayout();
    viewport()->update();
}

// Another graph: fitted again, from its top left corner.
void GraphView::relayout()
{
    m_layout = GraphvizLayout::layout(m_picture);
    ++m_layoutCount;
    updateGeometry();
    m_fitted = true;
    setScale(fitScale());
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void GraphView::paint(QPainter &painter, const QRectF &target) const
{
    paintPicture(painter, target, m_picture, m_layout, platform::colours());
}

// The drawing at the scale, with the room around it.
QSizeF GraphView::drawingSize(double scale) const
{
    return (m_layout.bounds.size() + QSizeF(2 * kPad, 2 * kPad)) * scale;
}

// The legend keeps its size at every scale, under the drawing, in rows as
// wide as the view (or the drawing, where that is wider).
QSizeF GraphView::contentSize(double scale, double viewWidth) const
{
    const QSizeF drawing = drawingSize(scale);
    const double wide = std::max(drawing.width(), viewWidth);
    return {wide, drawing.height() + legendHeight(m_picture, wide)};
}

QRectF GraphView::contentRect() const
{
    return {contentOrigin(), contentSize(m_scale, viewport()->width())};
}

// The largest scale at which the drawing and the legend fit the whole view.
double GraphView::wholeScale() const
{
    const QSizeF room = drawingSize(1.0);
    const QSizeF full(maximumViewportSize());
    const QSizeF view = full - QSizeF(0, legendHeight(m_picture, full.width()));
    if (room.width() <= 0 || room.height() <= 0 || view.width() <= 0 || view.height() <= 0)
        return 0;
    return std::min(view.width() / room.width(), view.height() / room.height());
}

double GraphView::fitScale() const
{
    const double whole = wholeScale();
    if (!(whole > 0))
        return 1.0;
    return std::clamp(whole, kLegibleScale, kFitCap);
}

void GraphView::zoomIn()
{
    zoomBy(kStep, QRectF(viewport()->rect()).center());
}

void GraphView::zoomOut()
{
    zoomBy(1 / kStep, QRectF(viewport()->rect()).center());
}

void GraphView::fitToView()
{
    m_fitted = true;
    setScale(fitScale());
}

void GraphView::zoomBy(double factor, const QPointF &anchor)
{
    // Out as far as the whole picture fits, even where names get small.
    const double whole = wholeScale();
    const double lowest = whole > 0 ? std::min(kMinScale, whole) : kMinScale;
    const double scale = std::clamp(m_scale * factor, lowest, kMaxScale);
    if (scale == m_scale)
        return;
    const QPointF point = (anchor - contentOrigin()) / m_scale; // in the unscaled content
    m_fitted = false;
    setScale(scale);
    // Scrolled so that the point is under the anchor again, where it can be.
    const QPointF wanted = point * m_scale - anchor;
    horizontalScrollBar()->setValue(int(std::lround(wanted.x())));
    verticalScrollBar()->setValue(int(std::lround(wanted.y())));
}

void GraphView::setScale(double scale)
{
    m_scale = scale;
    updateScrollBars();
    updateCursor();
    viewport()->update();
}

// The bars a picture needs: one where it is larger than the view, and then
// the other too where the first one's room makes it so. The ranges are
// reckoned from the view that the bars leave, so a picture that fits whole
// shows none, whatever showed before.
void GraphView::updateScrollBars()
{
    const QSize full = maximumViewportSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    const int wide = int(std::lround(drawingSize(m_scale).width()));
    // The legend's rows depend on the view's width, so on the bar beside it.
    const auto tallFor = [&](bool down) {
        return int(std::lround(contentSize(m_scale, full.width() - (down ? barWidth : 0)).height()));
    };
    bool across = false, down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = wide > full.width() - (down ? barWidth : 0);
        down = tallFor(down) > full.height() - (across ? barHeight : 0);
    }
    const int tall = tallFor(down);
    const QSize view(full.width() - (down ? barWidth : 0), full.height() - (across ? barHeight : 0));
    horizontalScrollBar()->setRange(0, across ? wide - view.width() : 0);
    horizontalScrollBar()->setPageStep(std::max(1, view.width()));
    verticalScrollBar()->setRange(0, down ? tall - view.height() : 0);
    verticalScrollBar()->setPageStep(std::max(1, view.height()));
}

void GraphView::updateCursor()
{
    const bool pans = horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0;
    if (!pans)
        viewport()->unsetCursor();
    else
        viewport()->setCursor(m_dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

// Centred where the content is smaller than the view, scrolled where larger.
QPointF GraphView::contentOrigin() const
{
    const QSize view = viewport()->size();
    const QSizeF content = contentSize(m_scale, view.width());
    const double x =
        content.width() <= view.width() ? (view.width() - content.width()) / 2 : -horizontalScrollBar()->value();
    const double y =
        content.height() <= view.height() ? (view.height() - content.height()) / 2 : -verticalScrollBar()->value();
    return {x, y};
}

QSize GraphView::sizeHint() const
{
    // The natural size, within what a screen holds.
    const QSizeF natural = m_layout.bounds.size() + QSizeF(48, 48);
    return QSize(std::clamp(int(natural.width()), 200, 1000), std::clamp(int(natural.height()), 150, 700));
}

QSize GraphView::minimumSizeHint() const
{
    return {120, 90};
}

void GraphView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), platform::colours().paper);
    paintPictureScaled(painter, contentRect(), m_scale, m_picture, m_layout, platform::colours());
}

void GraphView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fitted)
        m_scale = fitScale();
    setScale(m_scale);
}

void GraphView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        zoomBy(std::pow(kStep, notches), event->position());
    event->accept();
}

void GraphView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_dragFrom = event->position().toPoint();
    updateCursor();
    event->accept();
}

void GraphView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - m_dragFrom;
    m_dragFrom = at;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
    event->accept();
}

void GraphView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    updateCursor();
    event->accept();
}

void GraphView::scrollContentsBy(int, int)
{
    viewport()->update();
}

} // namespace picture
