#pragma once

#include "picture/GraphvizLayout.h"
#include "picture/Picture.h"

#include <QAbstractScrollArea>
#include <QPoint>

class QPainter;

namespace picture {

// Shows a picture painted as vectors on every paint, so that it stays sharp
// at any scale. A new graph starts fitted to the view, but never smaller than
// its names stay legible: a graph too large for that scrolls. Ctrl+wheel,
// Ctrl+plus and Ctrl+minus zoom, Ctrl+0 fits again, dragging pans.
// A new picture is laid out again only when its structure differs; new marks
// are just painted, at the same zoom and place.
class GraphView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit GraphView(QWidget *parent = nullptr);
    void setPicture(const Picture &picture);
    const Picture &picture() const { return m_picture; }
    const Layout &layout() const { return m_layout; }
    // How many layouts the view has asked for, to tell a relayout from a repaint.
    int layoutCount() const { return m_layoutCount; }

    // Paints the shown picture, fitted, into any painter's target rectangle:
    // printing, PDF or SVG get the whole picture whatever the zoom.
    void paint(QPainter &painter, const QRectF &target) const;

    // Screen pixels a layout point: a vertex's name is kNodeFontSize times it.
    double scale() const { return m_scale; }
    // The drawing and its legend, in the viewport's coordinates.
    QRectF contentRect() const;
    // While fitted, the scale follows the view's size.
    bool isFitted() const { return m_fitted; }
    // The fitted scale: the whole picture in the view, at most twice its
    // natural size and never below kLegibleScale.
    double fitScale() const;
    // Names at least this many pixels high.
    static constexpr double kLegibleNamePixels = 9.0;
    static constexpr double kLegibleScale = kLegibleNamePixels / GraphvizLayout::kNodeFontSize;

    void zoomIn();
    void zoomOut();
    void fitToView();
    // Zooms by the factor, keeping the picture's point under `anchor` (in
    // the viewport) where it is.
    void zoomBy(double factor, const QPointF &anchor);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void relayout();
    void createShortcuts();
    void setScale(double scale);
    void updateScrollBars();
    void updateCursor();
    QSizeF drawingSize(double scale) const;
    QSizeF contentSize(double scale, double viewWidth) const;
    double wholeScale() const;
    // Where the content's top-left corner lies in the viewport.
    QPointF contentOrigin() const;

    Picture m_picture;
    Layout m_layout;
    int m_layoutCount = 0;
    double m_scale = 1.0;
    bool m_fitted = true;
    bool m_dragging = false;
    QPoint m_dragFrom;
};

} // namespace picture
