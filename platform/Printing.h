#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QSize>
#include <QString>
#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace platform {

// An SVG drawing of `size` pixels (its view box the same), written into
// `out` with `paint`. Qt Svg comes with the print module, on first use.
// Throws when the module cannot be had; false when the drawing cannot begin.
bool paintSvg(QIODevice *out, const QSize &size, const QString &title, const std::function<void(QPainter &)> &paint);

// The print dialog for a document of `pageSize` with `marginsMm` (in
// millimetres), named `docName`, its print-to-file name `fileName`, shown
// modally on `parent` through the modal seam. When it is accepted, `paint`
// paints the pages on the printer chosen. Qt Print Support comes with the
// print module, on first use; throws when the module cannot be had.
void printPages(const QPageSize &pageSize, const QMarginsF &marginsMm, const QString &docName, const QString &fileName,
                QWidget *parent, const std::function<void(QPagedPaintDevice &)> &paint);

} // namespace platform
