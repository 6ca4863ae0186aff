#include "picture/StepExport.h"

#include "exercise/ExerciseRun.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "picture/GifWriter.h"
#include "picture/LabPictures.h"
#include "picture/PicturePainter.h"
#include "picture/Practice.h"
#include "picture/StepMarks.h"
#include "platform/Exceptions.h"
#include "platform/Palette.h"
#include "platform/SaveFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <zlib.h>

namespace picture {

std::optional<StepsFormat> stepsFormatOf(const QString &fileName)
{
    // Only the text after the last dot counts, in either case, so "curs.v2.PDF" asks for slides
    // and a name without a dot gives no format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return StepsFormat::Slides;
    if (suffix == QLatin1String("gif"))
        return StepsFormat::Gif;
    return std::nullopt;
}

QString stepsExtension(StepsFormat format)
{
    return format == StepsFormat::Slides ? QStringLiteral("pdf") : QStringLiteral("gif");
}

StepDeck::StepDeck(const exercise::Input &input) : m_lab(input.lab)
{
    if (!input.entered || !exercise::kindOf(input.lab).hasSteps())
        return;
    m_run = LabRun(exercise::runOf(input), input.lab).playerRun();
    m_plain = exercisePicture(input, exercise::Run{}).picture;
    m_layout = GraphvizLayout::layout(m_plain);
}

PlayerStep StepDeck::step(int k) const
{
    // Has to come before the clamp: with no steps the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (isEmpty())
        return {};
    // Positions outside the run go to its nearest end: of 40 steps, -1 gives step 0 and 99 gives
    // step 39.
    return m_run.stepAt(std::clamp(k, 0, m_run.count - 1));
}

Picture StepDeck::picture(int k) const
{
    return markedPicture(m_plain, step(k));
}

QString StepDeck::title() const
{
    return exercise::headingOf(m_lab).title;
}

QString StepDeck::theme() const
{
    return exercise::headingOf(m_lab).theme();
}

QString stepCaption(int k, int count)
{
    return QCoreApplication::translate("picture::StepExport", "Pasul %1 din %2").arg(k + 1).arg(count);
}

namespace {

// Sizes in points; the painter draws a unit as a point.
constexpr double kHeaderHeight = 26.0;
constexpr double kGap = 10.0;
constexpr double kLeastBand = 80.0; // the strip, the order and the sentence
constexpr double kMostBand = 190.0;
constexpr double kCodeShare = 0.37; // of the width, for the pseudocode
constexpr double kTextSize = 14.0;
constexpr double kHeadingSize = 12.0;
constexpr double kCodeSize = 10.5;
constexpr double kSmallest = 6.0;

// A font `size` units high on the device, whatever its resolution.
QFont slideFont(const QPaintDevice *device, double size, bool bold = false, bool mono = false)
{
    QFont f;
    f.setFamilies(mono ? QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}
                       : QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    const int dpi = device ? device->logicalDpiY() : 96;
    // Undoes the conversion that Qt makes from points to device dots. At 300 dpi a size of 14
    // becomes 3.36 points, which is 14 dots again; the scale set on the painter then brings it to
    // 14 points on paper.
    f.setPointSizeF(size * 72.0 / std::max(1, dpi));
    f.setBold(bold);
    // Hinting fits glyphs to the dot grid at the unscaled size, which could make the text drawn
    // under a scaled painter differ from what was measured.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double wrappedHeight(const QFontMetricsF &metrics, double width, const QString &text)
{
    if (text.isEmpty())
        return 0.0;
    // The rectangle is tall enough not to limit the text, so only the width decides where the rows
    // break.
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

// A pseudocode line's number and indentation ("5.   "), which its wrapped
// rows hang from.
qsizetype hangOf(const QString &line)
{
    // Static, so that the pattern is compiled once though it is matched for each line at each size
    // tried. "12. if" gives 4, the digits, the dot and the space; a line without a number gives 0
    // and wraps from the column's edge.
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+\\.\\s+"));
    const QRegularExpressionMatch m = number.match(line);
    return m.hasMatch() ? m.capturedLength() : 0;
}

// The band's texts: the strip's lines and the order, the sentence, and the
// closing in bold.
struct Paragraph {
    QString text;
    bool bold;
    double after;
};

// A line longer than this keeps its label and its newest end: lab 4's
// emptied cells grow by a cell a step, and a thousand of them would fill the
// band in letters no one can read (and make each page's layout as long as
// the run so far).
constexpr qsizetype kMostLineChars = 800;

QString shortened(const QString &line)
{
    if (line.size() <= kMostLineChars)
        return line;
    const qsizetype colon = line.indexOf(QLatin1String(": "));
    const QString label = colon > 0 && colon < 40 ? line.left(colon + 2) : QString();
    QString tail = line.right(kMostLineChars - label.size() - 4);
    // From a whole entry on, where the entries are a list.
    const qsizetype comma = tail.indexOf(QLatin1String(", "));
    if (comma >= 0 && comma < 40)
        tail = tail.mid(comma + 2);
    return label + QStringLiteral("... ") + tail;
}

QList<Paragraph> bandOf(const PlayerStep &step)
{
    QList<Paragraph> paragraphs;
    for (const QString &line : step.strip)
        paragraphs << Paragraph{shortened(line), false, 1.0};
    if (!step.order.isEmpty())
        paragraphs << Paragraph{shortened(step.order), false, 1.0};
    if (!paragraphs.isEmpty())
        paragraphs.last().after = 5.0;
    paragraphs << Paragraph{step.narration, false, 3.0};
    if (!step.closing.isEmpty())
        paragraphs << Paragraph{step.closing, true, 0.0};
    return paragraphs;
}

// The height of each paragraph at the size; their sum with the space after.
double measure(const QList<Paragraph> &paragraphs, const QPaintDevice *device, double size, double width,
               QList<double> *heights = nullptr)
{
    const QFontMetricsF plain(slideFont(device, size), device);
    const QFontMetricsF bold(slideFont(device, size, true), device);
    double total = 0;
    for (const Paragraph &p : paragraphs) {
        const double h = wrappedHeight(p.bold ? bold : plain, width, p.text);
        // Heights are appended, not replaced: a caller that measures again with the same list must
        // clear it first, or the old size's heights stay in front.
        if (heights)
            *heights << h;
        // The space after the last paragraph counts too, so a sentence alone measures its own
        // height plus 3.
        total += h + p.after;
    }
    return total;
}

// One page's arrangement, worked out once for every step of a deck: where
// the picture, the pseudocode and the band under them go, and the size at
// which the pseudocode fits its column with any one of its lines in bold.
class SlidePainter {
public:
    SlidePainter(const StepDeck &deck, const QPaintDevice *device, const QRectF &page)
        : m_deck(deck), m_device(device), m_page(page)
    {
        const double top = page.top() + kHeaderHeight + kGap;
        // Room for the last step's texts, the longest as a rule, and a line
        // more for a longer sentence; a step that needs more gets a
        // smaller size.
        const double lineHeight = QFontMetricsF(slideFont(device, kTextSize), device).lineSpacing();
        // If the last step's texts measure 100 and a line is 16, the band is 116 high. Texts of 40
        // would give 56 and are raised to 80, and texts of 300 are held to 190 so that the picture
        // keeps its room.
        const double band =
            std::clamp(measure(bandOf(deck.step(deck.count() - 1)), device, kTextSize, page.width()) + lineHeight,
                       kLeastBand, kMostBand);
        m_band = QRectF(page.left(), page.bottom() - band, page.width(), band);
        // Header and band are placed first and the picture and the pseudocode share what is left
        // between them. On a page 800 wide the code gets 296, the gap 10 and the picture 494.
        const double middle = m_band.top() - kGap - top;
        const double codeWidth = page.width() * kCodeShare;
        m_picture = QRectF(page.left(), top, page.width() - codeWidth - kGap, middle);
        m_code = QRectF(m_picture.right() + kGap, top, codeWidth, middle);
        // Must stay last, as it measures against the column set just above.
        fitPseudocode();
    }

    void paint(QPainter &painter, int k) const
    {
        // Worked out once and shared by the parts below; asking the deck for picture(k) would work
        // the same step out a second time.
        const PlayerStep step = m_deck.step(k);
        // Paired with the restore at the end, so that pens, brushes, fonts and hints set for one
        // page do not reach the next.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintHeader(painter, k);
        paintPicture(painter, m_picture, markedPicture(m_deck.plain(), step), m_deck.layout());
        paintPseudocode(painter, step.line);
        paintBand(painter, step);
        painter.restore();
    }

private:
    void paintHeader(QPainter &painter, int k) const
    {
        const QFont captionFont = slideFont(m_device, 16, true);
        const QString caption = stepCaption(k, m_deck.count());
        const QFontMetricsF captionMetrics(captionFont, m_device);
        const double captionWidth = captionMetrics.horizontalAdvance(caption);
        const QRectF header(m_page.left(), m_page.top(), m_page.width(), kHeaderHeight);
        painter.setPen(platform::printColours().pageText);
        painter.setFont(captionFont);
        painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, caption);
        const QFont titleFont = slideFont(m_device, 13, true);
        const QString title = m_deck.title() + QStringLiteral(" - ") + m_deck.theme();
        const double room = header.width() - captionWidth - 2 * kGap;
        painter.setFont(titleFont);
        painter.drawText(QRectF(header.left(), header.top(), room, header.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(titleFont, m_device).elidedText(title, Qt::ElideRight, room));
        painter.setPen(QPen(platform::printColours().rule, 0.8));
        painter.drawLine(QPointF(m_page.left(), header.bottom() + 2), QPointF(m_page.right(), header.bottom() + 2));
    }

    // The rows of every line at the largest size that fits, each line as
    // tall as it is in bold, so that the lines keep their places as the
    // mark moves.
    void fitPseudocode()
    {
        const QStringList &lines = m_deck.pseudocode();
        // Tries 10.5, 10, 9.5 and so on down to 6. Size and heights are set together on each try,
        // so when no size fits, those of 6 remain in use.
        for (double size = kCodeSize; size >= kSmallest; size -= 0.5) {
            m_codeSize = size;
            m_codeHeights.clear();
            const QFontMetricsF plain(slideFont(m_device, size, false, true), m_device);
            const QFontMetricsF bold(slideFont(m_device, size, true, true), m_device);
            double total = headingHeight();
            for (const QString &line : lines) {
                const qsizetype hang = hangOf(line);
                const QString rest = line.mid(hang);
                // The number and indentation take their width from the column, and the rest wraps
                // in what remains. Bold is usually wider and can need another row: if a line takes
                // one row plain and two in bold, two are kept for it at each step. The 2 added is
                // the space between rows.
                const double h =
                    std::max(wrappedHeight(plain, m_code.width() - plain.horizontalAdvance(line.left(hang)), rest),
                             wrappedHeight(bold, m_code.width() - bold.horizontalAdvance(line.left(hang)), rest)) +
                    2.0;
                m_codeHeights << h;
                total += h;
            }
            if (total <= m_code.height())
                return;
        }
    }

    double headingHeight() const { return kHeadingSize * 1.6; }

    void paintPseudocode(QPainter &painter, int current) const
    {
        painter.setPen(platform::printColours().pageText);
        painter.setFont(slideFont(m_device, kHeadingSize, true));
        painter.drawText(QRectF(m_code.left(), m_code.top(), m_code.width(), headingHeight()),
                         Qt::AlignLeft | Qt::AlignTop, QCoreApplication::translate("picture::StepExport", "Pseudocod"));
        const QStringList &lines = m_deck.pseudocode();
        double y = m_code.top() + headingHeight();
        for (qsizetype i = 0; i < lines.size() && i < m_codeHeights.size(); ++i) {
            const bool marked = i == current;
            const QFont font = slideFont(m_device, m_codeSize, marked, true);
            const QFontMetricsF metrics(font, m_device);
            const QRectF row(m_code.left(), y, m_code.width(), m_codeHeights[i]);
            if (marked) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(platform::printColours().pseudocodeLine);
                painter.drawRect(row.adjusted(-2, 0, 2, 0));
            }
            const qsizetype hang = hangOf(lines[i]);
            const double indent = metrics.horizontalAdvance(lines[i].left(hang));
            painter.setPen(platform::printColours().pageText);
            painter.setFont(font);
            painter.drawText(QRectF(row.left(), row.top() + 1, indent + 1, row.height()), Qt::AlignLeft | Qt::AlignTop,
                             lines[i].left(hang).trimmed());
            painter.drawText(QRectF(row.left() + indent, row.top() + 1, row.width() - indent, row.height()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines[i].mid(hang));
            y += m_codeHeights[i];
        }
    }

    // The band's texts at the largest size at which all of them fit.
    void paintBand(QPainter &painter, const PlayerStep &step) const
    {
        const QList<Paragraph> paragraphs = bandOf(step);
        painter.setPen(QPen(platform::printColours().rule, 0.8));
        painter.drawLine(QPointF(m_band.left(), m_band.top() - kGap / 2),
                         QPointF(m_band.right(), m_band.top() - kGap / 2));
        const double size = bandSize(paragraphs) / 2.0;
        QList<double> heights;
        measure(paragraphs, m_device, size, m_band.width(), &heights);
        double y = m_band.top();
        painter.setPen(platform::printColours().pageText);
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            const Paragraph &p = paragraphs[i];
            const double height = std::min(heights[i], m_band.bottom() - y);
            if (height <= 0)
                break;
            painter.setFont(slideFont(m_device, size, p.bold));
            painter.drawText(QRectF(m_band.left(), y, m_band.width(), height),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, p.text);
            y += heights[i] + p.after;
        }
    }

    // The largest size, in half points, at which all the band's paragraphs
    // fit: the height only grows with the size, so halving the range finds
    // it. The size of the step before is tried first: the next step's texts
    // are much the same, and two measures then prove the same answer.
    int bandSize(const QList<Paragraph> &paragraphs) const
    {
        const auto fits = [&](int halfPoints) {
            return measure(paragraphs, m_device, halfPoints / 2.0, m_band.width()) <= m_band.height();
        };
        int low = int(kSmallest * 2), high = int(kTextSize * 2);
        if (fits(high))
            return m_lastBandSize = high;
        if (m_lastBandSize > low && m_lastBandSize < high && fits(m_lastBandSize) && !fits(m_lastBandSize + 1))
            return m_lastBandSize;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
        return m_lastBandSize = low;
    }

    const StepDeck &m_deck;
    const QPaintDevice *m_device;
    QRectF m_page;
    QRectF m_picture, m_code, m_band;
    double m_codeSize = kCodeSize;
    QList<double> m_codeHeights;
    mutable int m_lastBandSize = 0; // in half points
};

// The frame's texts in pixels: a 48th of the width, never smaller than a
// screen's small print nor larger than its headings.
constexpr double kGifLeastText = 12.0;
constexpr double kGifMostText = 24.0;
constexpr double kGifSmallest = 8.0; // a step whose texts need more room than the band's cap

double gifTextSize(int width)
{
    return std::clamp(width / 48.0, kGifLeastText, kGifMostText);
}

double gifMargin(double size)
{
    return std::round(size * 0.6);
}

// The caption in bold over the band's paragraphs.
QList<Paragraph> gifTextsOf(const StepDeck &deck, int k)
{
    QList<Paragraph> paragraphs{Paragraph{stepCaption(k, deck.count()), true, 2.0}};
    paragraphs << bandOf(deck.step(k));
    return paragraphs;
}

int gifPictureHeight(const StepDeck &deck, int width)
{
    Picture legendOnly;
    legendOnly.legend = deck.step(0).legend;
    const QRectF bounds = deck.layout().bounds;
    double height = width;
    if (bounds.width() > 0 && bounds.height() > 0) {
        // The painter's room around the drawing, and its cap of twice the
        // natural size.
        const QSizeF room = bounds.size() + QSizeF(40, 40);
        const double scale = std::min(width / room.width(), 2.0);
        height = room.height() * scale + legendHeight(legendOnly, width);
    }
    return int(std::lround(std::clamp(height, width / 2.0, double(width))));
}

// The texts of step k at the frame's size, or the largest smaller one at
// which they fit the band; painted from the band's top, cut at its bottom.
void paintGifTexts(QPainter &painter, const GifFrame &frame, const StepDeck &deck, int k)
{
    const QRectF band(frame.texts);
    painter.fillRect(band, platform::printColours().paper);
    painter.setPen(QPen(platform::printColours().rule, 1.0));
    painter.drawLine(QPointF(band.left(), band.top() + 0.5), QPointF(band.right() + 1, band.top() + 0.5));
    const double margin = gifMargin(frame.textSize);
    const QRectF room = band.adjusted(margin, margin, -margin, -margin);
    const QList<Paragraph> paragraphs = gifTextsOf(deck, k);
    const QPaintDevice *device = painter.device();
    double size = frame.textSize;
    QList<double> heights;
    while (measure(paragraphs, device, size, room.width(), &heights) > room.height() && size > kGifSmallest) {
        size -= 0.5;
        heights.clear();
    }
    painter.setPen(platform::printColours().ink);
    double y = room.top();
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const double height = std::min(heights[i], room.bottom() - y);
        if (height <= 0)
            break;
        painter.setFont(slideFont(device, size, paragraphs[i].bold));
        painter.drawText(QRectF(room.left(), y, room.width(), height), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         paragraphs[i].text);
        y += heights[i] + paragraphs[i].after;
    }
}

} // namespace

GifFrame gifFrame(const StepDeck &deck, int width)
{
    width = std::clamp(width, GifSettings::kMinWidth, GifSettings::kMaxWidth);
    GifFrame frame;
    frame.textSize = gifTextSize(width);
    const int pictureHeight = gifPictureHeight(deck, width);
    // The band fits the longest step's texts, so that no step's are cut or
    // made smaller; a run whose texts would need more than the picture's
    // height gets that, and its longest steps smaller texts.
    const QImage probe(1, 1, QImage::Format_RGB32);
    const double margin = gifMargin(frame.textSize);
    double texts = 0;
    for (int k = 0; k < deck.count(); ++k)
        texts = std::max(texts, measure(gifTextsOf(deck, k), &probe, frame.textSize, width - 2 * margin));
    const int band = int(std::ceil(std::min(texts + 2 * margin, double(pictureHeight))));
    frame.picture = QRect(0, 0, width, pictureHeight);
    frame.texts = QRect(0, pictureHeight, width, band);
    frame.size = QSize(width, pictureHeight + band);
    return frame;
}

void paintSlide(QPainter &painter, const QRectF &page, const StepDeck &deck, int k)
{
    // Arranges the page anew on each call, which suits a single slide; writeSlides keeps one
    // SlidePainter for the whole deck instead.
    SlidePainter(deck, painter.device(), page).paint(painter, k);
}

namespace {

// Through the program's one atomic writer: `write` returns false when the
// progress cancels, and then no file is written and an old one stays whole.
bool writeSteps(const QString &fileName, const std::function<bool(QIODevice &)> &write)
{
    bool cancelled = false;
    try {
        platform::saveWholeFile(fileName, [&](QIODevice &file) {
            // The flag lets the handler below tell a cancel, which becomes a plain false, from a
            // real write error, which is thrown on to the caller.
            cancelled = !write(file);
            return !cancelled;
        });
    } catch (const platform::EWriteError &) {
        if (cancelled)
            return false;
        throw;
    }
    return true;
}

} // namespace

namespace {
// Slides being written, on any thread.
std::atomic<int> slidesBeingWritten{0};
} // namespace

bool writeSlides(const StepDeck &deck, const QString &fileName, const StepProgress &progress)
{
    const int total = deck.count();
    slidesBeingWritten.fetch_add(1);
    const auto done = qScopeGuard([] { slidesBeingWritten.fetch_sub(1); });
    return writeSteps(fileName, [&](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setTitle(deck.title() + QCoreApplication::translate("picture::StepExport", " - pasii algoritmului"));
        writer.setCreator(QStringLiteral("Tervalo"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        const double pt = writer.resolution() / 72.0;
        const QRectF page(0, 0, writer.width() / pt, writer.height() / pt);
        painter.scale(pt, pt);
        const SlidePainter slides(deck, &writer, page);
        for (int k = 0; k < total; ++k) {
            if (k > 0)
                writer.newPage();
            slides.paint(painter, k);
            if (progress && !progress(k + 1, total))
                return false;
        }
        return painter.end();
    });
}

bool writeGif(const StepDeck &deck, const QString &fileName, const GifSettings &settings, const StepProgress &progress)
{
    const int total = deck.count();
    const int delay = std::clamp(settings.delayMs, GifSettings::kMinDelayMs, GifSettings::kMaxDelayMs);
    const GifFrame frame = gifFrame(deck, settings.width);
    const QSize size = frame.size;
    // This frame and the one before, whose pixels need no new look-up.
    QImage frames[2] = {QImage(size, QImage::Format_RGB32), QImage(size, QImage::Format_RGB32)};
    ColourMap colours(pictureGifPalette());
    std::vector<uchar> indexes;
    return writeSteps(fileName, [&](QIODevice &file) {
        GifWriter gif(&file, size, colours.palette());
        // Each frame is painted, mapped and written before the next is
        // made: the file's memory is two frames', however long the run.
        for (int k = 0; k < total; ++k) {
            QImage &image = frames[k % 2];
            {
                QPainter painter(&image);
                paintPicture(painter, QRectF(frame.picture), deck.picture(k), deck.layout());
                paintGifTexts(painter, frame, deck, k);
            }
            if (k == 0)
                colours.map(image, indexes);
            else
                colours.mapChanges(image, frames[(k + 1) % 2], indexes);
            gif.addFrame(indexes, delay);
            if (progress && !progress(k + 1, total))
                return false;
        }
        gif.finish();
        return true;
    });
}

} // namespace picture

// Qt's PDF writer compresses every page's content at zlib's default level,
// with no setting of its own; a dense run's slides spend half their time
// there. While slides are written, its streams take zlib's fastest level:
// the pages are the same, the file somewhat larger. Every other caller
// (the report, the sheets, PNG) keeps the level it asks for.
extern "C" int deflateInit_(z_streamp strm, int level, const char *version, int streamSize)
{
    if (level == Z_DEFAULT_COMPRESSION && picture::slidesBeingWritten.load(std::memory_order_relaxed) > 0)
        level = Z_BEST_SPEED;
    return deflateInit2_(strm, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, streamSize);
}
