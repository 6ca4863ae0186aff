#include "picture/GraphView.h"

#include "picture/PicturePainter.h"

#include <QPainter>

namespace picture {

GraphView::GraphView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraphView::setPicture(const Picture &picture)
{
    const bool sameLayout = m_layoutCount > 0 && sameStructure(m_picture, picture);
    m_picture = picture;
    if (!sameLayout)
        relayout();
    update();
}

void GraphView::relayout()
{
    m_layout = GraphvizLayout::layout(m_picture);
    ++m_layoutCount;
    updateGeometry();
}

void GraphView::paint(QPainter &painter, const QRectF &target) const
{
    paintPicture(painter, target, m_picture, m_layout);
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
    QPainter painter(this);
    paint(painter, QRectF(rect()));
}

} // namespace picture
