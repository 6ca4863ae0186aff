#pragma once

#include "picture/GraphvizLayout.h"
#include "picture/Picture.h"
#include "platform/Dialogs.h"

#include <QByteArray>
#include <QSize>
#include <QString>

class QWidget;

namespace picture {

class GraphView;

// Writes the picture as a PNG image or an SVG drawing of the given size in
// pixels, the kind chosen by the name's extension (".svg", anything else
// PNG). The file appears whole or not at all: it is written beside its
// final name and renamed into place. Throws platform::EFCreateError when the
// file cannot be created or written.
void savePicture(const Picture &picture, const Layout &layout, const QString &fileName, const QSize &size);
// The PNG image itself, on white paper; empty when it cannot be encoded.
QByteArray pngBytes(const Picture &picture, const Layout &layout, const QSize &size);
void savePng(const Picture &picture, const Layout &layout, const QString &fileName, const QSize &size);
void saveSvg(const Picture &picture, const Layout &layout, const QString &fileName, const QSize &size);

// The save dialog's first settings: "Desen.png" offered, PNG and SVG. The
// window that saves keeps it, so that the next save offers the last name.
platform::SaveDialog pictureSaveDialog();

// Asks for a file name through the dialog and writes the view's picture at
// the view's size. A name without either extension gets ".png". Returns
// false when the student cancelled.
bool savePictureAs(const GraphView &view, platform::SaveDialog &dialog, QWidget *parent = nullptr);

// The file name the dialog's answer is written to.
QString pictureFileName(const QString &chosen);

} // namespace picture
