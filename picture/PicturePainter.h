#pragma once

#include "picture/GraphvizLayout.h"
#include "picture/Picture.h"

#include <QRectF>
#include <QTransform>

class QPainter;

namespace picture {

// Paints a picture on its layout into the target rectangle of any painter
// (a widget, an image, a printer, an SVG file) as vectors: white ground,
// black outlines, the marks in their colours. The drawing keeps its aspect
// ratio, sits in the middle with a margin and is never blown up past twice
// its natural size.
void paintPicture(QPainter &painter, const QRectF &target, const Picture &picture, const Layout &layout);

// Where paintPicture puts layout coordinates inside target.
QTransform pictureTransform(const QRectF &target, const Layout &layout);

// The same drawing at a caller-given scale (target units a layout point, no
// cap), centred in target and cut off where it is larger: a view that zooms
// and scrolls. It takes the layout's bounds and 20 points on each side, times
// the scale.
void paintPictureScaled(QPainter &painter, const QRectF &target, double scale, const Picture &picture,
                        const Layout &layout);

// The colours, for callers and tests that look for them.
namespace colours {
inline constexpr unsigned kInk = 0xff000000;       // outlines, names, normal edges
inline constexpr unsigned kFollowed = 0xff1a1a1a;  // bold edges
inline constexpr unsigned kFaint = 0xffb4b4b4;     // removed edges
inline constexpr unsigned kHighlight = 0xffe8820c; // the current edge and vertex
inline constexpr unsigned kBadge = 0xff1f4fa8;     // the small texts beside vertices
inline constexpr unsigned kFaded = 0xff9a9a9a;     // faded vertices
} // namespace colours

} // namespace picture
