#include "picture/GifWriter.h"

#include "picture/PicturePainter.h"
#include "platform/Exceptions.h"
#include "platform/Palette.h"

#include <QColor>
#include <QIODevice>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <limits>

namespace picture {

namespace {

// The colours from `a` towards `b` in `steps` equal parts, both ends left out.
void addRamp(QList<QRgb> &out, QRgb a, QRgb b, int steps)
{
    for (int k = 1; k < steps; ++k) {
        const auto mix = [&](int x, int y) { return (x * (steps - k) + y * k + steps / 2) / steps; };
        out << qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
    }
}

// The blends of three colours where antialiased edges meet (the highlight's
// outline, the ink and the ground), on a lattice of sixths inside them.
void addTriangle(QList<QRgb> &out, QRgb a, QRgb b, QRgb c)
{
    constexpr int kParts = 6;
    for (int i = 1; i < kParts; ++i)
        for (int j = 1; i + j < kParts; ++j) {
            const int k = kParts - i - j;
            const auto mix = [&](int x, int y, int z) { return (x * i + y * j + z * k + kParts / 2) / kParts; };
            out << qRgb(mix(qRed(a), qRed(b), qRed(c)), mix(qGreen(a), qGreen(b), qGreen(c)),
                        mix(qBlue(a), qBlue(b), qBlue(c)));
        }
}

} // namespace

QList<QRgb> pictureGifPalette()
{
    // The frames are painted in the print palette: paper and ink stand for
    // the white and the black.
    const platform::Palette &colours = platform::printColours();
    const QRgb kWhite = colours.paper.rgb(), kBlack = colours.ink.rgb();
    const QRgb kFollowed = colours.followed.rgb(), kFaint = colours.faint.rgb(), kFaded = colours.faded.rgb();
    const QRgb kVisited = colours.visited.rgb(), kHighlight = colours.highlight.rgb(), kBadge = colours.badge.rgb();
    const QRgb labelHighlight = colours.highlight.darker(125).rgb();
    QList<QRgb> out;
    // Every grey the picture uses, and greys 3 apart between black and white:
    // the ink, the bold, faint and faded edges, the visited fill and their
    // blends with one another and with white are all grey.
    for (int v = 0; v <= 255; v += 3)
        out << qRgb(v, v, v);
    for (QRgb grey : {kFollowed, kFaint, kFaded, kVisited})
        out << (grey | 0xff000000u);
    // The highlighted vertex and edge on white, on the ink, on the visited
    // fill; the badges' blue on white and on the ink; the highlighted label.
    out << (kHighlight | 0xff000000u) << (kBadge | 0xff000000u) << labelHighlight;
    addRamp(out, kHighlight, kWhite, 32);
    addRamp(out, kHighlight, kBlack, 16);
    addRamp(out, kHighlight, kVisited, 16);
    addRamp(out, kHighlight, kFaint, 8);
    addRamp(out, kBadge, kWhite, 32);
    addRamp(out, kBadge, kBlack, 8);
    addRamp(out, labelHighlight, kWhite, 16);
    addTriangle(out, kHighlight, kBlack, kWhite);
    addTriangle(out, kHighlight, kBlack, kVisited);
    addTriangle(out, kBadge, kBlack, kWhite);
    QList<QRgb> unique;
    for (QRgb c : std::as_const(out))
        if (!unique.contains(c | 0xff000000u))
            unique << (c | 0xff000000u);
    return unique.mid(0, GifWriter::kKeep);
}

ColourMap::ColourMap(const QList<QRgb> &palette) : m_palette(palette), m_cache(1 << 16) {}

// Distances weigh green most and red least, as the eye tells them apart.
int ColourMap::nearest(QRgb colour) const
{
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < m_palette.size(); ++i) {
        const QRgb p = m_palette[i];
        const long dr = qRed(p) - qRed(colour), dg = qGreen(p) - qGreen(colour), db = qBlue(p) - qBlue(colour);
        const long d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    return best;
}

int ColourMap::indexOf(QRgb colour)
{
    colour |= 0xff000000u;
    Slot &slot = m_cache[(colour * 0x9E3779B1u) >> 16];
    if (slot.index < 0 || slot.colour != colour) {
        slot.colour = colour;
        slot.index = nearest(colour);
    }
    return slot.index;
}

void ColourMap::map(const QImage &image, std::vector<uchar> &indexes)
{
    const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    indexes.resize(std::size_t(w) * std::size_t(h));
    uchar *out = indexes.data();
    // Long runs of one colour (the white ground) cost one comparison a pixel.
    QRgb last = 0;
    int lastIndex = -1;
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x] | 0xff000000u;
            if (c != last || lastIndex < 0) {
                last = c;
                lastIndex = indexOf(c);
            }
            *out++ = uchar(lastIndex);
        }
    }
}

void ColourMap::mapChanges(const QImage &image, const QImage &before, std::vector<uchar> &indexes)
{
    const int w = image.width(), h = image.height();
    if (before.size() != image.size() || before.format() != image.format() || indexes.size() != std::size_t(w) * h ||
        (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)) {
        map(image, indexes);
        return;
    }
    const std::size_t rowBytes = std::size_t(w) * sizeof(QRgb);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        if (std::memcmp(line, was, rowBytes) == 0)
            continue;
        uchar *out = indexes.data() + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x)
            if (line[x] != was[x])
                out[x] = uchar(indexOf(line[x]));
    }
}

// An unfinished file is being thrown away: closing it sends its trailer to
// a device that will be discarded.
struct GifWriter::File {
    GifFileType *gif = nullptr;
    ~File()
    {
        if (gif)
            EGifCloseFile(gif, nullptr);
    }
};

namespace {

int writeBytes(GifFileType *gif, const GifByteType *bytes, int count)
{
    auto *device = static_cast<QIODevice *>(gif->UserData);
    const qint64 written = device->write(reinterpret_cast<const char *>(bytes), count);
    return written < 0 ? 0 : int(written);
}

} // namespace

GifWriter::GifWriter(QIODevice *device, const QSize &size, const QList<QRgb> &palette)
    : m_file(std::make_unique<File>()), m_size(size.expandedTo(QSize(1, 1)).boundedTo(QSize(65535, 65535)))
{
    int error = 0;
    m_file->gif = EGifOpen(device, writeBytes, &error);
    if (!m_file->gif)
        throw platform::EWriteError();
    EGifSetGifVersion(m_file->gif, true);
    ColorMapObject *map = GifMakeMapObject(256, nullptr);
    if (!map)
        throw platform::EWriteError();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() && i < kKeep ? palette[i] : platform::printColours().paper.rgb();
        map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    const int described = EGifPutScreenDesc(m_file->gif, m_size.width(), m_size.height(), 8, 0, map);
    GifFreeMapObject(map);
    check(described);
    // Loops for ever: the application block that browsers and viewers read.
    check(EGifPutExtensionLeader(m_file->gif, APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(m_file->gif, 11, "NETSCAPE2.0"));
    const GifByteType loop[3] = {1, 0, 0};
    check(EGifPutExtensionBlock(m_file->gif, 3, loop));
    check(EGifPutExtensionTrailer(m_file->gif));
}

GifWriter::~GifWriter() = default;

void GifWriter::check(int result)
{
    if (result != GIF_OK)
        throw platform::EWriteError();
}

void GifWriter::addFrame(const std::vector<uchar> &indexes, int delayMs)
{
    if (!m_file->gif)
        return;
    const int w = m_size.width(), h = m_size.height();
    if (indexes.size() != std::size_t(w) * std::size_t(h))
        return;
    // The rows and columns that differ from the frame before.
    int top = 0, bottom = h - 1, left = 0, right = w - 1;
    if (!m_first) {
        const auto row = [&](int y) { return std::size_t(y) * std::size_t(w); };
        while (top < h && std::memcmp(&indexes[row(top)], &m_last[row(top)], std::size_t(w)) == 0)
            ++top;
        if (top == h) {
            // Nothing changed: one kept pixel holds the frame's time.
            bottom = top = 0;
            left = right = 0;
        } else {
            while (bottom > top && std::memcmp(&indexes[row(bottom)], &m_last[row(bottom)], std::size_t(w)) == 0)
                --bottom;
            left = w - 1;
            right = 0;
            for (int y = top; y <= bottom; ++y) {
                const uchar *a = &indexes[row(y)], *b = &m_last[row(y)];
                int x = 0;
                while (x < left && a[x] == b[x])
                    ++x;
                left = std::min(left, x);
                int z = w - 1;
                while (z > right && a[z] == b[z])
                    --z;
                right = std::max(right, z);
            }
            right = std::max(right, left);
        }
    }
    GraphicsControlBlock control;
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = std::max(1, (delayMs + 5) / 10);
    control.TransparentColor = m_first ? NO_TRANSPARENT_COLOR : kKeep;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    check(EGifPutExtension(m_file->gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension));
    const int across = right - left + 1;
    check(EGifPutImageDesc(m_file->gif, left, top, across, bottom - top + 1, false, nullptr));
    std::vector<GifPixelType> line(std::size_t(across), GifPixelType{kKeep});
    for (int y = top; y <= bottom; ++y) {
        const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(left);
        if (m_first) {
            std::copy_n(&indexes[at], across, line.begin());
        } else {
            for (int x = 0; x < across; ++x)
                line[std::size_t(x)] = indexes[at + x] == m_last[at + x] ? GifPixelType(kKeep) : indexes[at + x];
        }
        check(EGifPutLine(m_file->gif, line.data(), across));
    }
    m_last = indexes;
    m_first = false;
}

void GifWriter::finish()
{
    if (!m_file->gif)
        return;
    int error = 0;
    const int closed = EGifCloseFile(m_file->gif, &error);
    m_file->gif = nullptr;
    check(closed);
}

} // namespace picture
