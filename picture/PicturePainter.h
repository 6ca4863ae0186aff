#pragma once

#include "picture/GraphvizLayout.h"
#include "picture/Picture.h"
#include "platform/Palette.h"

#include <QRectF>
#include <QTransform>
#include <limits>

class QPaintDevice;
class QPainter;

namespace picture {

// Paints a picture on its layout into the target rectangle of any painter
// (a widget, an image, a printer, an SVG file) as vectors, in the colours'
// picture roles: the paper, the ink, the marks. Pictures for paper and files
// take the print palette; the window passes its own. The drawing keeps its aspect
// ratio, sits in the middle with a margin and is never blown up past twice
// its natural size. A picture's legend goes in rows along the bottom of the
// target, as many as its width needs, at a size of its own.
void paintPicture(QPainter &painter, const QRectF &target, const Picture &picture, const Layout &layout,
                  const platform::Palette &colours = platform::printColours());

// Where paintPicture puts layout coordinates inside target: the drawing's
// area, the target less the legend's line at its bottom.
QTransform pictureTransform(const QRectF &target, const Layout &layout);
QRectF drawingArea(const QRectF &target, const Picture &picture);
// The height of the legend's rows under a drawing that wide (one row where
// it is unbounded); 0 without a legend.
double legendHeight(const Picture &picture, double width = std::numeric_limits<double>::infinity());

// Where the legend's items go in a strip that wide, for a painter on the
// device (null: the screen's resolution): each item's box from the strip's
// top left, its text as painted (cut with "..." only where one item alone
// is wider than the strip), the scale of the items and the rows' height.
struct LegendPlan {
    QList<QRectF> items;
    QStringList texts;
    double scale = 1.0;
    double height = 0.0;
};
LegendPlan planLegend(const QList<LegendEntry> &legend, double width, const QPaintDevice *device = nullptr);

// Where paintPicture puts each vertex's badge, in layout coordinates, for a
// painter on the device (null: the screen's resolution); an empty rectangle
// for a vertex without one. Each touches its circle's outline (up and to the
// right where no edge leaves there), nearer to it than to any other vertex
// or any arrowhead that points at another, wherever the layout leaves such
// a place.
QList<QRectF> badgeBoxes(const Picture &picture, const Layout &layout, const QPaintDevice *device = nullptr);

// The same drawing at a caller-given scale (target units a layout point, no
// cap), centred in target and cut off where it is larger: a view that zooms
// and scrolls. It takes the layout's bounds and 20 points on each side, times
// the scale.
void paintPictureScaled(QPainter &painter, const QRectF &target, double scale, const Picture &picture,
                        const Layout &layout, const platform::Palette &colours = platform::printColours());

} // namespace picture
