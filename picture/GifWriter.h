#pragma once

#include <QList>
#include <QSize>
#include <QtGui/qrgb.h>
#include <memory>
#include <vector>

class QImage;
class QIODevice;

// Animated GIF files of graph pictures, written frame by frame through
// GIFLIB (Qt reads GIF but does not write it).
namespace picture {

// The one palette of every frame: the picture's own colours exactly, and the
// blends that antialiasing makes of them (a ramp of greys for the ink and
// the grey marks, ramps from the highlight and the badges' blue to white, to
// black and to the visited grey), 255 colours at most; index 255 is left for
// the pixels that a frame keeps from the one before.
QList<QRgb> pictureGifPalette();

// Each colour to its nearest in a palette, remembered once found, so that a
// frame of a few thousand distinct colours costs one search for each.
class ColourMap {
public:
    explicit ColourMap(const QList<QRgb> &palette);

    const QList<QRgb> &palette() const { return m_palette; }
    // The nearest colour's index (the first of equals); alpha is ignored.
    int indexOf(QRgb colour);
    // The image (RGB32 or ARGB32) as palette indexes, row after row.
    void map(const QImage &image, std::vector<uchar> &indexes);
    // The same for a frame that follows `before` (of its size and format),
    // whose indexes `indexes` holds: only the pixels that differ from it are
    // looked up, so a step that marks one vertex costs that vertex.
    void mapChanges(const QImage &image, const QImage &before, std::vector<uchar> &indexes);

private:
    int nearest(QRgb colour) const;

    QList<QRgb> m_palette;
    struct Slot {
        QRgb colour = 0;
        int index = -1;
    };
    std::vector<Slot> m_cache;
};

// A looping animated GIF on any device, written as the frames come: it keeps
// only the last frame, to write of each new one just the rectangle that
// changed, with the pixels that stayed transparent. Throws EWriteError when
// the device refuses bytes.
class GifWriter {
public:
    // Writes the header, the palette (at most 255 colours) and the loop.
    GifWriter(QIODevice *device, const QSize &size, const QList<QRgb> &palette);
    ~GifWriter();
    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;

    QSize size() const { return m_size; }
    // One frame as palette indexes (size().width() * size().height()),
    // shown for delayMs (kept in hundredths of a second, at least one).
    void addFrame(const std::vector<uchar> &indexes, int delayMs);
    // Writes the trailer; nothing may be added after it.
    void finish();

    // The index that stands for "as in the frame before".
    static constexpr int kKeep = 255;

private:
    struct File;
    void check(int result);

    std::unique_ptr<File> m_file;
    QSize m_size;
    std::vector<uchar> m_last;
    bool m_first = true;
};

} // namespace picture
