/*
 * Turns a laid-out picture into a PNG or SVG file. The saving functions first build the whole
 * output in memory, PNG through an image and SVG through a paint device on a buffer, and hand the
 * bytes to one shared writer only once encoding or painting has succeeded. Both kinds draw with
 * the same painting function and the same size limits, so they differ only in the container. The
 * dialog entry point settles the file name first, since its extension then picks the kind.
 */
#include "picture/PictureExport.h"

#include "picture/GraphView.h"
#include "picture/PicturePainter.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Palette.h"
#include "platform/Printing.h"
#include "platform/SaveFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace picture {

namespace {

bool isSvg(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

bool isPng(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
}

// Writes the bytes under a temporary name in the same folder and renames it
// into place only when all of them are written.
void writeWhole(const QByteArray &bytes, const QString &fileName)
{
    platform::saveWholeFile(fileName, bytes);
}

// QSvgGenerator gives the drawing's size in millimetres at its resolution,
// which viewers read back at another; in pixels it opens at the size asked.
QByteArray inPixels(QByteArray svg, const QSize &pixels)
{
    const qsizetype open = svg.indexOf("<svg");
    const qsizetype close = open < 0 ? -1 : svg.indexOf('>', open);
    // With no complete opening tag the bytes go back unchanged.
    if (close < 0)
        return svg;
    QString head = QString::fromUtf8(svg.mid(open, close - open));
    // The lookbehind wants white space before the name, so that an attribute such as
    // stroke-width="1" does not match.
    static const QRegularExpression width(QStringLiteral("(?<=\\s)width=\"[^\"]*\""));
    static const QRegularExpression height(QStringLiteral("(?<=\\s)height=\"[^\"]*\""));
    // Only the opening tag is searched, so the widths and heights of shapes inside the drawing
    // stay as they are.
    head.replace(width, QStringLiteral("width=\"%1\"").arg(pixels.width()));
    head.replace(height, QStringLiteral("height=\"%1\"").arg(pixels.height()));
    return svg.left(open) + head.toUtf8() + svg.mid(close);
}

QSize usable(const QSize &size)
{
    // A 0 x 0 size becomes 1 x 1, and 20000 x 600 becomes 16384 x 600: each side is limited by
    // itself, so the proportions may change.
    return size.expandedTo(QSize(1, 1)).boundedTo(QSize(16384, 16384));
}

} // namespace

QByteArray pngBytes(const Picture &picture, const Layout &layout, const QSize &size)
{
    QImage image(usable(size), QImage::Format_RGB32);
    image.fill(platform::printColours().paper);
    {
        // The block ends the painter before the image is encoded below.
        QPainter painter(&image);
        paintPicture(painter, QRectF(image.rect()), picture, layout);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

void savePng(const Picture &picture, const Layout &layout, const QString &fileName, const QSize &size)
{
    const QByteArray bytes = pngBytes(picture, layout, size);
    // Thrown before anything is written, so a file already under that name is left alone.
    if (bytes.isEmpty())
        throw platform::EFCreateError(fileName);
    writeWhole(bytes, fileName);
}

void saveSvg(const Picture &picture, const Layout &layout, const QString &fileName, const QSize &size)
{
    const QSize pixels = usable(size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool painted = platform::paintSvg(
        &buffer, pixels, QCoreApplication::translate("picture::PictureExport", "Desenul grafului"),
        [&](QPainter &painter) { paintPicture(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), picture, layout); });
    if (!painted)
        throw platform::EFCreateError(fileName);
    writeWhole(inPixels(bytes, pixels), fileName);
}

void savePicture(const Picture &picture, const Layout &layout, const QString &fileName, const QSize &size)
{
    if (isSvg(fileName))
        saveSvg(picture, layout, fileName, size);
    else
        savePng(picture, layout, fileName, size);
}

QString pictureFileName(const QString &chosen)
{
    // Case does not matter: "a.SVG" stays, "a" becomes "a.png", and "a.jpg" becomes "a.jpg.png".
    if (chosen.isEmpty() || isSvg(chosen) || isPng(chosen))
        return chosen;
    return chosen + QStringLiteral(".png");
}

platform::SaveDialog pictureSaveDialog()
{
    return {QCoreApplication::translate("picture::PictureExport", "Desen.png"),
            QCoreApplication::translate("picture::PictureExport", "Imagine PNG (*.png);;Desen SVG (*.svg)|*.png"),
            QStringLiteral("*.png")};
}

bool savePictureAs(const GraphView &view, platform::SaveDialog &dialog, QWidget *parent)
{
    if (!dialog.execute(parent))
        return false;
    // Stored in the dialog before the write, so the completed name stays there even if saving
    // throws.
    dialog.fileName = pictureFileName(dialog.fileName);
    savePicture(view.picture(), view.layout(), dialog.fileName, view.size());
    return true;
}

} // namespace picture
