#pragma once

#include "picture/GraphvizLayout.h"
#include "picture/Picture.h"

#include <QWidget>

class QPainter;

namespace picture {

// Shows a picture, scaled to the widget with its aspect ratio kept, painted
// as vectors on every paint so that it stays sharp at any scale factor.
// A new picture is laid out again only when its structure differs; new marks
// are just painted.
class GraphView : public QWidget {
    Q_OBJECT

public:
    explicit GraphView(QWidget *parent = nullptr);

    void setPicture(const Picture &picture);
    const Picture &picture() const { return m_picture; }
    const Layout &layout() const { return m_layout; }
    // How many layouts the view has asked for, to tell a relayout from a repaint.
    int layoutCount() const { return m_layoutCount; }

    // Paints the shown picture into any painter's target rectangle: printing,
    // PDF or SVG get what the window shows.
    void paint(QPainter &painter, const QRectF &target) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void relayout();

    Picture m_picture;
    Layout m_layout;
    int m_layoutCount = 0;
};

} // namespace picture
