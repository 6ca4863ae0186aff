#include "report/LabReport.h"

#include "exercise/Exercise.h"
#include "picture/LabPictures.h"
#include "picture/PicturePainter.h"
#include "picture/Practice.h"
#include "platform/convert.h"
#include "platform/exceptions.h"
#include "platform/palette.h"
#include "platform/savefile.h"
#include "representations/Conversions.h"
#include "spanning/SpanningSteps.h"
#include "traversal/TraversalSteps.h"
#include "traversal/Traversals.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <tuple>

using platform::CellGrid;
using platform::printColours;

namespace report {

namespace {

QString noInput()
{
    return QCoreApplication::translate("report::LabReport", "Datele nu au fost introduse inca.");
}

Block heading(const QString &text)
{
    return Block{Block::Kind::Heading, text, {}, {}};
}

Block paragraph(const QString &text)
{
    return Block{Block::Kind::Text, text, {}, {}};
}

Block table(const QStringList &header, const QList<QStringList> &rows)
{
    return Block{Block::Kind::Table, {}, header, rows};
}

// Commas between the numbers of a table cell: blanks alone get lost when the
// PDF's text is read back.
QString joined(const QList<int> &values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts.join(QStringLiteral(", "));
}

// The non-empty cells of columns `first` on of a row, as the grid shows them;
// commas keep "2" and "0" from reading as "20".
QString rowEntries(const CellGrid &grid, int row, int first)
{
    QStringList texts;
    for (int c = first; c < grid.colCount(); ++c)
        if (!grid.cell(c, row).isEmpty())
            texts << grid.cell(c, row);
    return texts.join(QStringLiteral(", "));
}

// Labs 2 to 4: each vertex with an entry and its list.
Block listTable(const CellGrid &grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < qMin(adjlist::kRows, grid.rowCount()); ++r) {
        const QString entries = rowEntries(grid, r, 1);
        if (!entries.isEmpty())
            rows << QStringList{QString::number(r + 1), entries};
    }
    return table({QCoreApplication::translate("report::LabReport", "Virful"),
                  QCoreApplication::translate("report::LabReport", "Lista de adiacenta")},
                 rows);
}

} // namespace

// A matrix of lab 1: its first row is the header.
Block matrixBlock(const CellGrid &grid)
{
    QStringList header;
    for (int c = 0; c < grid.colCount(); ++c)
        header << grid.cell(c, 0);
    QList<QStringList> rows;
    for (int r = 1; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.colCount(); ++c)
            row << grid.cell(c, r);
        rows << row;
    }
    return table(header, rows);
}

// Lab 1's list: vertex and successors.
Block listBlock(const CellGrid &grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < grid.rowCount(); ++r)
        rows << QStringList{grid.cell(0, r), rowEntries(grid, r, 1)};
    return table({QCoreApplication::translate("report::LabReport", "Virful"),
                  QCoreApplication::translate("report::LabReport", "Succesorii")},
                 rows);
}

namespace {

Block matrixTable(const CellGrid &grid)
{
    return matrixBlock(grid);
}

Block lab1ListTable(const CellGrid &grid)
{
    return listBlock(grid);
}

// Where a walk stopped: the cell whose text is not a number.
Block stoppedAt(const platform::ConversionError &error)
{
    return paragraph(QCoreApplication::translate("report::LabReport", "Oprit la celula (rindul %1, coloana %2): %3")
                         .arg(error.row + 1)
                         .arg(error.col)
                         .arg(error.message()));
}

void addWalk(Report &report, const traversal::Trace &trace, bool breadthFirst)
{
    const traversal::Walk walk = breadthFirst ? traversal::Walk::BreadthFirst : traversal::Walk::DepthFirst;
    report.picture = picture::walkPicture(trace, breadthFirst).picture;
    report.blocks << heading(QCoreApplication::translate("report::LabReport", "Rezultatul"));
    report.blocks << paragraph(QCoreApplication::translate("report::LabReport", "Ordinea de vizitare: ") +
                               trace.order.join(u' '));
    if (trace.error)
        report.blocks << stoppedAt(*trace.error);
    report.blocks << heading(QCoreApplication::translate("report::LabReport", "Pasii algoritmului"));
    const traversal::Frames all(trace, walk);
    QList<QStringList> rows;
    for (int i = 1; i < all.size(); ++i) {
        const traversal::Frame f = all.at(i);
        rows << QStringList{QString::number(i), f.vertex > 0 ? QString::number(f.vertex) : QString(),
                            joined(breadthFirst ? f.queue() : f.stack), f.order.join(QStringLiteral(", "))};
    }
    report.blocks << table({QCoreApplication::translate("report::LabReport", "Pasul"),
                            QCoreApplication::translate("report::LabReport", "Virful"),
                            breadthFirst ? QCoreApplication::translate("report::LabReport", "Coada")
                                         : QCoreApplication::translate("report::LabReport", "Stiva"),
                            QCoreApplication::translate("report::LabReport", "Ordinea pina acum")},
                           rows);
}

void addSpanning(Report &report, const spanning::Trace &trace)
{
    report.picture = picture::spanningPicture(trace).picture;
    report.blocks << heading(QCoreApplication::translate("report::LabReport", "Rezultatul"));
    if (!trace.refusal.isEmpty())
        report.blocks << paragraph(trace.refusal);
    if (trace.error)
        report.blocks << stoppedAt(*trace.error);
    report.blocks << heading(QCoreApplication::translate("report::LabReport", "Arborele pastrat"));
    report.blocks << listTable(spanning::gridAfter(trace));
    // The order the tree grew in, which the kept lists do not show.
    if (!spanning::treeEdges(trace).isEmpty())
        report.blocks << paragraph(
            QCoreApplication::translate("report::LabReport", "Muchiile arborelui, in ordinea adaugarii: ") +
            spanning::edgesText(trace));
    report.blocks << heading(QCoreApplication::translate("report::LabReport", "Celulele golite"));
    QList<QStringList> emptied;
    for (const adjlist::CellPos &cell : trace.emptied)
        emptied << QStringList{QString::number(cell.row + 1), QString::number(cell.col),
                               trace.input.cell(cell.col, cell.row)};
    if (emptied.isEmpty())
        report.blocks << paragraph(QCoreApplication::translate("report::LabReport", "Nicio celula golita."));
    else
        report.blocks << table({QCoreApplication::translate("report::LabReport", "Rindul"),
                                QCoreApplication::translate("report::LabReport", "Coloana"),
                                QCoreApplication::translate("report::LabReport", "Virful sters")},
                               emptied);
    report.blocks << heading(QCoreApplication::translate("report::LabReport", "Nivelurile"));
    QList<QStringList> levels;
    for (int i = 0; i < trace.levels.size(); ++i)
        levels << QStringList{QString::number(i), joined(trace.levels[i])};
    report.blocks << table({QCoreApplication::translate("report::LabReport", "Nivelul"),
                            QCoreApplication::translate("report::LabReport", "Virfurile")},
                           levels);
}

// The student's checks on the graph, when there were any.
void addAttempts(Report &report, const QList<picture::Attempt> &attempts)
{
    if (attempts.isEmpty())
        return;
    report.blocks << heading(QCoreApplication::translate("report::LabReport", "Verificare"));
    QList<QStringList> rows;
    for (int i = 0; i < attempts.size(); ++i) {
        const picture::Attempt &a = attempts[i];
        rows << QStringList{QString::number(i + 1), a.question, a.answer, a.verdict};
    }
    report.blocks << table({QCoreApplication::translate("report::LabReport", "Nr."),
                            QCoreApplication::translate("report::LabReport", "Intrebarea"),
                            QCoreApplication::translate("report::LabReport", "Raspunsul tau"),
                            QCoreApplication::translate("report::LabReport", "Verdictul")},
                           rows);
}

// Labs 2 to 4: the run the windows show, or a fresh one over the grid. After
// lab 4's "Afisare rezultat  " the grid holds the tree: the input is the run's.
void addListLab(Report &report, const exercise::Input &input, const exercise::Run &lastRun,
                const QList<picture::Attempt> &attempts)
{
    const exercise::Run run = lastRun.isEmpty() ? exercise::runOf(input) : lastRun;
    report.blocks << heading(
        QCoreApplication::translate("report::LabReport", "Datele de intrare: listele de adiacenta"));
    if (run.tree) {
        report.blocks << listTable(run.tree->input);
        addSpanning(report, *run.tree);
    } else if (run.walk) {
        report.blocks << listTable(run.walk->input);
        addWalk(report, *run.walk, input.lab == exercise::Lab::BreadthFirst);
    }
    addAttempts(report, attempts);
}

void addConversion(Report &report, const QString &title, const representations::Conversion &conversion, bool list)
{
    report.blocks << heading(title);
    report.blocks << (list ? lab1ListTable(conversion.target) : matrixTable(conversion.target));
    if (conversion.error)
        report.blocks << paragraph(conversion.error->message());
}

void addLab1(Report &report, const exercise::Representations &r)
{
    using namespace representations;
    using exercise::Method;
    const QString &arcs = r.arcs;
    const int m = qMax(0, platform::tryStrToInt(arcs).value_or(0));
    // The graph as the picture window draws it: from the grid that shows,
    // which after a conversion is the conversion's result, not the input.
    report.picture = picture::digraphPicture(r.shown, r.grid(r.shown)).picture;
    switch (r.method) {
    case Method::Incidence: {
        const int n = matrixVertexCount(r.incidence);
        CellGrid adj, list;
        setUpAdjacencyGrid(adj, n);
        setUpListGrid(list, n);
        report.blocks << heading(QCoreApplication::translate("report::LabReport",
                                                             "Datele de intrare: matricea de incidenta"))
                      << matrixTable(r.incidence);
        addConversion(report, QCoreApplication::translate("report::LabReport", "Matricea de adiacenta"),
                      incidenceToAdjacency(r.incidence, adj), false);
        addConversion(report, QCoreApplication::translate("report::LabReport", "Lista de adiacenta"),
                      incidenceToList(r.incidence, list), true);
        break;
    }
    case Method::Adjacency: {
        const int n = matrixVertexCount(r.adjacency);
        CellGrid inc, list;
        setUpIncidenceGrid(inc, n, m);
        setUpListGrid(list, n);
        report.blocks << heading(QCoreApplication::translate("report::LabReport",
                                                             "Datele de intrare: matricea de adiacenta"))
                      << matrixTable(r.adjacency);
        addConversion(report, QCoreApplication::translate("report::LabReport", "Matricea de incidenta"),
                      adjacencyToIncidence(r.adjacency, inc, arcs), false);
        addConversion(report, QCoreApplication::translate("report::LabReport", "Lista de adiacenta"),
                      adjacencyToList(r.adjacency, list), true);
        break;
    }
    case Method::List: {
        const int n = listVertexCount(r.list);
        CellGrid inc, adj;
        setUpIncidenceGrid(inc, n, m);
        setUpAdjacencyGrid(adj, n);
        report.blocks << heading(
                             QCoreApplication::translate("report::LabReport", "Datele de intrare: lista de adiacenta"))
                      << lab1ListTable(r.list);
        addConversion(report, QCoreApplication::translate("report::LabReport", "Matricea de incidenta"),
                      listToIncidence(r.list, inc, arcs), false);
        addConversion(report, QCoreApplication::translate("report::LabReport", "Matricea de adiacenta"),
                      listToAdjacency(r.list, adj), false);
        break;
    }
    }
}

} // namespace

Report buildReport(const exercise::Input &input, const exercise::Run &lastRun, const QList<picture::Attempt> &attempts,
                   const Student &student, const QDate &date)
{
    Report report;
    report.student = student;
    report.date = date;
    const exercise::Heading heading = exercise::headingOf(input.lab);
    report.title = heading.title;
    report.theme = QCoreApplication::translate("report::LabReport", "Tema: ") + heading.theme();
    report.code = input.code;
    report.hasInput = input.entered;
    if (!report.hasInput) {
        report.blocks = {paragraph(noInput())};
        return report;
    }
    if (input.lab == exercise::Lab::Representations)
        addLab1(report, input.representations);
    else
        addListLab(report, input, lastRun, attempts);
    report.layout = picture::GraphvizLayout::layout(report.picture);
    return report;
}

Report buildReport(const exercise::Exercise *exercise, const Student &student, const QDate &date)
{
    if (!exercise) {
        Report report;
        report.student = student;
        report.date = date;
        report.blocks = {paragraph(noInput())};
        return report;
    }
    const exercise::Input input = exercise->input();
    const exercise::Run run = exercise->lastRun();
    const platform::CellGrid &graph = run.tree ? run.tree->input : input.lists;
    return buildReport(input, run, picture::attemptsOn(exercise->window(), graph), student, date);
}

QList<Block> inputBlocks(const exercise::Input &input)
{
    using exercise::Method;
    if (input.lab != exercise::Lab::Representations)
        return {heading(QCoreApplication::translate("report::LabReport", "Datele de intrare: listele de adiacenta")),
                listTable(input.lists)};
    const exercise::Representations &r = input.representations;
    switch (r.method) {
    case Method::Incidence:
        return {heading(QCoreApplication::translate("report::LabReport", "Datele de intrare: matricea de incidenta")),
                matrixTable(r.incidence)};
    case Method::Adjacency:
        return {heading(QCoreApplication::translate("report::LabReport", "Datele de intrare: matricea de adiacenta")),
                matrixTable(r.adjacency)};
    case Method::List:
        break;
    }
    return {heading(QCoreApplication::translate("report::LabReport", "Datele de intrare: lista de adiacenta")),
            lab1ListTable(r.list)};
}

namespace {

// Lays blocks out down the pages of a device, in its own units.
class Pager {
public:
    Pager(QPagedPaintDevice &device, QPainter &painter)
        : m_device(device), m_painter(painter), m_orientation(device.pageLayout().orientation())
    {
        m_pt = device.logicalDpiY() / 72.0;
        measurePage();
    }

    double pt() const { return m_pt; }
    double width() const { return m_width; }
    double y() const { return m_y; }
    void advance(double h) { m_y += h; }
    double room() const { return m_bottom - m_y; }
    int pages() const { return m_page; }

    // Starts a new page when h does not fit under what stands.
    void need(double h)
    {
        if (m_y + h > m_bottom && m_y > 0)
            newPage();
    }
    void newPage()
    {
        footer();
        m_device.newPage();
        ++m_page;
        m_y = 0;
    }
    // A page turned the given way; the report's own pages keep the way the
    // device started with.
    void newPage(QPageLayout::Orientation orientation)
    {
        footer();
        m_device.setPageOrientation(orientation);
        m_device.newPage();
        measurePage();
        ++m_page;
        m_y = 0;
    }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    // The room under the page's top for a page turned the given way, in
    // points, the page number's room left out.
    QSizeF pageRoom(QPageLayout::Orientation orientation) const
    {
        QPageLayout layout = m_device.pageLayout();
        layout.setOrientation(orientation);
        return layout.paintRect(QPageLayout::Point).size() - QSizeF(0, kFooterRoom);
    }
    void footer()
    {
        m_painter.setFont(font(8));
        m_painter.setPen(printColours().pageText);
        m_painter.drawText(QRectF(0, m_device.height() - 12 * m_pt, m_width, 12 * m_pt), Qt::AlignCenter,
                           QCoreApplication::translate("report::LabReport", "Pagina %1").arg(m_page));
    }
    QFont font(double points, bool bold = false) const
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    }
    QFontMetricsF metrics(const QFont &f) const { return QFontMetricsF(f, &m_device); }

    // Text wrapped to the width, kept whole on one page.
    void text(const QString &text, const QFont &f, double spaceAfter, Qt::Alignment align = Qt::AlignLeft)
    {
        const QRectF box = metrics(f).boundingRect(QRectF(0, 0, m_width, 1e9), Qt::TextWordWrap | align, text);
        need(box.height());
        m_painter.setFont(f);
        m_painter.drawText(QRectF(0, m_y, m_width, box.height()), Qt::TextWordWrap | align, text);
        m_y += box.height() + spaceAfter * m_pt;
    }

    // Ruled lines to write on: `lines` of them, at least three on a page.
    void ruled(int lines)
    {
        const double step = 22 * m_pt;
        need(3 * step);
        const int count = qMax(1, qMin(lines, int(room() / step)));
        m_painter.setPen(QPen(printColours().rule, 0.5 * m_pt));
        for (int i = 1; i <= count; ++i)
            m_painter.drawLine(QPointF(0, m_y + i * step), QPointF(m_width, m_y + i * step));
        m_y += count * step + 8 * m_pt;
    }

    void table(const QStringList &header, const QList<QStringList> &rows)
    {
        const QFont body = font(9);
        const QFont bold = font(9, true);
        const int cols = header.size();
        const double pad = 3 * m_pt;
        // Each column's natural width; the widest give way when they do not fit.
        QList<double> widths(cols, 0);
        for (int c = 0; c < cols; ++c) {
            // A point to spare, so that rounding never wraps a text that fits.
            widths[c] = metrics(bold).horizontalAdvance(header[c]) + 2 * pad + m_pt;
            for (const QStringList &row : rows)
                widths[c] = qMax(widths[c], metrics(body).horizontalAdvance(row.value(c)) + 2 * pad + m_pt);
        }
        fitWidths(widths);
        auto rowHeight = [&](const QStringList &cells, const QFont &f) {
            double h = metrics(f).height();
            for (int c = 0; c < cols; ++c)
                h = qMax(h, metrics(f)
                                .boundingRect(QRectF(0, 0, widths[c] - 2 * pad, 1e9), Qt::TextWordWrap, cells.value(c))
                                .height());
            return h + 2 * pad;
        };
        const double headerHeight = rowHeight(header, bold);
        auto drawRow = [&](const QStringList &cells, const QFont &f, double h, bool shaded) {
            m_painter.setFont(f);
            double x = 0;
            for (int c = 0; c < cols; ++c) {
                const QRectF cell(x, m_y, widths[c], h);
                if (shaded)
                    m_painter.fillRect(cell, printColours().tableHeader);
                m_painter.setPen(QPen(printColours().pageText, 0.5 * m_pt));
                m_painter.drawRect(cell);
                m_painter.drawText(cell.adjusted(pad, pad, -pad, -pad), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                   cells.value(c));
                x += widths[c];
            }
            m_y += h;
        };
        need(headerHeight + (rows.isEmpty() ? 0 : rowHeight(rows.first(), body)));
        drawRow(header, bold, headerHeight, true);
        for (const QStringList &row : rows) {
            const double h = rowHeight(row, body);
            if (m_y + h > m_bottom) {
                newPage();
                drawRow(header, bold, headerHeight, true);
            }
            drawRow(row, body, h, false);
        }
        m_y += 8 * m_pt;
    }

private:
    static constexpr double kFooterRoom = 18; // points under the text for the page number

    void measurePage()
    {
        m_width = m_device.width();
        m_bottom = m_device.height() - kFooterRoom * m_pt;
    }

    void fitWidths(QList<double> &widths) const
    {
        double total = 0;
        for (double w : widths)
            total += w;
        if (total <= m_width)
            return;
        // Columns narrower than a fair share keep their width; the others
        // share what is left in proportion.
        const double fair = m_width / widths.size();
        double narrow = 0, wide = 0;
        for (double w : widths)
            (w <= fair ? narrow : wide) += w;
        const double scale = (m_width - narrow) / wide;
        for (double &w : widths)
            if (w > fair)
                w *= scale;
    }

    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    QPageLayout::Orientation m_orientation;
    double m_pt = 1;
    double m_width = 0;
    double m_bottom = 0;
    double m_y = 0;
    int m_page = 1;
};

// Printed, no text of the picture is smaller than 6 points: its smallest is
// a badge, drawn kLabelFontSize points high at scale 1.
constexpr double kSmallestTextPt = 6.0;
constexpr double kLegibleScale = kSmallestTextPt / picture::GraphvizLayout::kLabelFontSize;
constexpr double kMostScale = 2.0;    // a small graph is not blown up past twice its size
constexpr double kPicturePad = 20.0;  // layout points that paintPictureScaled leaves around the bounds
constexpr double kPieceGap = 10.0;    // points between the pieces of a cut picture
constexpr double kCaptionRoom = 24.0; // points for the caption over a picture page
constexpr double kAboveFooter = 8.0;  // points kept free between a picture page and its number
QString pictureCaption()
{
    return QCoreApplication::translate("report::LabReport", "Desenul grafului");
}

QSizeF pictureSize(const picture::Layout &layout, double scale)
{
    return (layout.bounds.size() + QSizeF(2 * kPicturePad, 2 * kPicturePad)) * scale;
}

// The picture under the header, as wide as the page: true when it fits there
// with its text legible, in a box no taller than the report's picture height
// (330 points) or, failing
// that, in one as tall as a page.
bool paintPictureInFlow(Pager &pager, QPainter &painter, const Report &report)
{
    const double pt = pager.pt();
    const double width = pager.width() / pt;
    const QRectF bounds = report.layout.bounds;
    const double ratio = bounds.width() > 0 ? bounds.height() / bounds.width() : 1.0;
    // The painter never blows a picture up past twice its size: a small
    // graph gets a box no taller than that, not a page of white.
    const double natural = 2 * bounds.height() + 24;
    const double height = qBound(60.0, qMin(width * ratio, natural), qMax(60.0, report.pictureHeight));
    const double scale = picture::pictureTransform(QRectF(0, 0, width, height), report.layout).m11();
    const QSizeF page = pager.pageRoom(pager.orientation()) - QSizeF(0, kCaptionRoom);
    const QSizeF whole = pictureSize(report.layout, 1.0);
    const double tallScale = std::min({width / whole.width(), page.height() / whole.height(), kMostScale});
    if (scale < kLegibleScale && tallScale < kLegibleScale) {
        pager.need(60 * pt);
        pager.text(pictureCaption(), pager.font(12, true), 4);
        pager.text(QCoreApplication::translate(
                       "report::LabReport",
                       "Desenul este prea mare pentru aceasta pagina: il gasiti la sfirsitul raportului."),
                   pager.font(10), 10);
        return false;
    }
    const QFont caption = pager.font(12, true);
    const double captionHeight = pager.metrics(caption).height() + 4 * pt;
    // Painted in points, as on a screen, so that lines, names and the size
    // cap come out as the picture window draws them.
    if (scale >= kLegibleScale) {
        pager.need(captionHeight + height * pt);
        pager.text(pictureCaption(), caption, 4);
        painter.save();
        painter.translate(0, pager.y());
        painter.scale(pt, pt);
        picture::paintPicture(painter, QRectF(0, 0, width, height), report.picture, report.layout);
        painter.restore();
        pager.advance(height * pt + 10 * pt);
        return true;
    }
    const QSizeF size = pictureSize(report.layout, tallScale);
    pager.need(captionHeight + size.height() * pt);
    pager.text(pictureCaption(), caption, 4);
    painter.save();
    painter.translate(0, pager.y());
    painter.scale(pt, pt);
    picture::paintPictureScaled(painter, QRectF(QPointF((width - size.width()) / 2, 0), size), tallScale,
                                report.picture, report.layout);
    painter.restore();
    pager.advance(size.height() * pt + 10 * pt);
    return true;
}

// How a picture too large for the flow goes on pages of its own: turned the
// way it takes fewer pages, whole where it fits legibly, else cut in pieces
// at the legible scale. Narrow pieces of a tall picture stand side by side,
// flat pieces of a wide one one under the other.
struct PiecePlan {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double scale = 1;
    QSizeF whole;       // the picture at the scale, in points
    QSizeF piece;       // one piece, in points
    double overlap = 0; // points that neighbouring pieces share
    int across = 1;     // pieces from left to right
    int down = 1;       // and from top to bottom
    int columns = 1;    // pieces on a page
    int rows = 1;

    int pieces() const { return across * down; }
    int perPage() const { return columns * rows; }
    int pages() const { return (pieces() + perPage() - 1) / perPage(); }
};

int piecesAlong(double whole, double piece, double overlap)
{
    if (whole <= piece)
        return 1;
    return 1 + int(std::ceil((whole - piece) / (piece - overlap) - 1e-9));
}

PiecePlan planPieces(const QSizeF &room, QPageLayout::Orientation orientation, const picture::Layout &layout)
{
    PiecePlan plan;
    plan.orientation = orientation;
    const QSizeF whole = pictureSize(layout, 1.0);
    const double fit = std::min({room.width() / whole.width(), room.height() / whole.height(), kMostScale});
    plan.scale = std::max(fit, kLegibleScale);
    plan.whole = whole * plan.scale;
    plan.piece = QSizeF(std::min(plan.whole.width(), room.width()), std::min(plan.whole.height(), room.height()));
    if (fit >= kLegibleScale)
        return plan;
    // Pieces share the widest circle, so that each vertex shows whole in one.
    double widest = 0;
    for (const picture::Layout::Node &node : layout.nodes)
        widest = std::max({widest, node.size.width(), node.size.height()});
    plan.overlap = std::min((widest + 8) * plan.scale, std::min(plan.piece.width(), plan.piece.height()) / 2);
    plan.across = piecesAlong(plan.whole.width(), plan.piece.width(), plan.overlap);
    plan.down = piecesAlong(plan.whole.height(), plan.piece.height(), plan.overlap);
    plan.columns = std::max(1, int((room.width() + kPieceGap) / (plan.piece.width() + kPieceGap)));
    plan.rows = std::max(1, int((room.height() + kPieceGap) / (plan.piece.height() + kPieceGap)));
    return plan;
}

// The part of the picture that a piece shows (in layout points): its
// vertices and edges that reach into it, so that a page holds no hidden copy
// of the rest.
void cropTo(const QRectF &area, const picture::Picture &picture, const picture::Layout &layout,
            picture::Picture &partPicture, picture::Layout &partLayout)
{
    const qsizetype vertexCount = std::min(picture.vertices.size(), layout.nodes.size());
    QList<int> index(vertexCount, -1);
    auto keep = [&](int v) {
        if (v < 0 || v >= vertexCount)
            return -1;
        if (index[v] < 0) {
            index[v] = int(partPicture.vertices.size());
            partPicture.vertices << picture.vertices[v];
            partLayout.nodes << layout.nodes[v];
        }
        return index[v];
    };
    partLayout.bounds = layout.bounds;
    partLayout.ok = layout.ok;
    partLayout.engine = layout.engine;
    for (int v = 0; v < vertexCount; ++v) {
        const picture::Layout::Node &node = layout.nodes[v];
        const QRectF box(node.centre - QPointF(node.size.width(), node.size.height()), node.size * 2);
        if (box.intersects(area)) // the badge beside the circle too
            keep(v);
    }
    const qsizetype edgeCount = std::min(picture.edges.size(), layout.edges.size());
    for (qsizetype i = 0; i < edgeCount; ++i) {
        const picture::Layout::Spline &spline = layout.edges[i];
        QRectF reach = spline.points.isEmpty() ? QRectF() : QRectF(spline.points.first(), QSizeF(0, 0));
        for (const QPointF &p : spline.points)
            reach = reach.united(QRectF(p, QSizeF(0, 0)));
        if (spline.hasLabel)
            reach = reach.united(QRectF(spline.labelCentre, QSizeF(0, 0)));
        if (spline.points.isEmpty() || !reach.adjusted(-12, -12, 12, 12).intersects(area))
            continue;
        picture::Edge edge = picture.edges[i];
        edge.from = keep(edge.from);
        edge.to = keep(edge.to);
        if (edge.from < 0 || edge.to < 0)
            continue;
        partPicture.edges << edge;
        partLayout.edges << spline;
    }
}

// The picture on pages of its own at the end of the report.
void paintPicturePages(Pager &pager, QPainter &painter, const Report &report)
{
    const double pt = pager.pt();
    const QFont caption = pager.font(12, true);
    const double captionHeight = pager.metrics(caption).height() / pt + 4;
    PiecePlan plan;
    bool first = true;
    for (QPageLayout::Orientation orientation :
         {pager.orientation(),
          pager.orientation() == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait}) {
        const QSizeF room = pager.pageRoom(orientation) - QSizeF(0, captionHeight + kAboveFooter);
        const PiecePlan candidate = planPieces(room, orientation, report.layout);
        // Fewer pages, else fewer cuts, else larger, else as the report stands.
        const auto rank = [](const PiecePlan &p) { return std::make_tuple(p.pages(), p.pieces(), -p.scale); };
        if (first || rank(candidate) < rank(plan))
            plan = candidate;
        first = false;
    }
    const QSizeF room = pager.pageRoom(plan.orientation) - QSizeF(0, captionHeight + kAboveFooter);
    const bool cut = plan.pieces() > 1;
    for (int k = 0; k < plan.pieces(); ++k) {
        const int slot = k % plan.perPage();
        if (slot == 0) {
            pager.newPage(plan.orientation);
            painter.setPen(printColours().pageText);
            pager.text(k == 0 ? pictureCaption()
                              : pictureCaption() + QCoreApplication::translate("report::LabReport", " (continuare)"),
                       caption, 4);
        }
        // Pieces row by row of the picture; on the page, side by side.
        const int i = k % plan.across, j = k / plan.across;
        const QPointF at(std::min(i * (plan.piece.width() - plan.overlap), plan.whole.width() - plan.piece.width()),
                         std::min(j * (plan.piece.height() - plan.overlap), plan.whole.height() - plan.piece.height()));
        const int used = std::min(plan.perPage(), plan.pieces() - (k - slot));
        const int usedColumns = std::min(plan.columns, used);
        const double left = (room.width() - usedColumns * plan.piece.width() - (usedColumns - 1) * kPieceGap) / 2;
        const QPointF place(left + (slot % plan.columns) * (plan.piece.width() + kPieceGap),
                            (slot / plan.columns) * (plan.piece.height() + kPieceGap));
        picture::Picture partPicture;
        picture::Layout partLayout;
        const QRectF area(report.layout.bounds.topLeft() - QPointF(kPicturePad, kPicturePad) + at / plan.scale,
                          plan.piece / plan.scale);
        cropTo(area, report.picture, report.layout, partPicture, partLayout);
        painter.save();
        painter.translate(0, pager.y());
        painter.scale(pt, pt);
        painter.translate(place);
        const QRectF frame(QPointF(0, 0), plan.piece);
        painter.setClipRect(frame);
        picture::paintPictureScaled(painter, QRectF(-at, plan.whole), plan.scale, partPicture, partLayout);
        painter.setClipping(false);
        if (cut) {
            painter.setPen(QPen(printColours().rule, 0.6));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(frame);
        }
        painter.restore();
    }
}

} // namespace

namespace {

void paintOne(Pager &pager, QPainter &painter, const Report &report)
{
    const double pt = pager.pt();
    painter.setPen(printColours().pageText);
    pager.text(report.title, pager.font(16, true), 2, Qt::AlignHCenter);
    pager.text(report.theme, pager.font(12), report.code.isEmpty() ? 10 : 4, Qt::AlignHCenter);
    if (!report.code.isEmpty())
        pager.text(QCoreApplication::translate("report::LabReport", "Codul exercitiului: ") + report.code,
                   pager.font(12, true), 10, Qt::AlignHCenter);
    if (report.forStudent) {
        pager.text(QCoreApplication::translate("report::LabReport", "Studentul: ") + report.student.name,
                   pager.font(10), 1);
        pager.text(QCoreApplication::translate("report::LabReport", "Grupa: ") + report.student.group, pager.font(10),
                   1);
        pager.text(QCoreApplication::translate("report::LabReport", "Data: ") +
                       report.date.toString(QStringLiteral("dd.MM.yyyy")),
                   pager.font(10), 4);
    }
    painter.setPen(QPen(printColours().pageText, 0.8 * pt));
    painter.drawLine(QPointF(0, pager.y()), QPointF(pager.width(), pager.y()));
    pager.advance(10 * pt);

    const bool hasPicture = report.hasInput && !report.picture.vertices.isEmpty();
    const bool pictureAtEnd = hasPicture && !paintPictureInFlow(pager, painter, report);

    for (const Block &block : report.blocks) {
        painter.setPen(printColours().pageText);
        switch (block.kind) {
        case Block::Kind::Heading:
            // A heading never ends a page alone.
            pager.need(60 * pt);
            pager.text(block.text, pager.font(12, true), 4);
            break;
        case Block::Kind::Text:
            pager.text(block.text, pager.font(10), 8);
            break;
        case Block::Kind::Table:
            pager.table(block.header, block.rows);
            break;
        case Block::Kind::Room:
            pager.ruled(block.lines);
            break;
        }
    }
    if (pictureAtEnd)
        paintPicturePages(pager, painter, report);
}

} // namespace

int paintReport(QPagedPaintDevice &device, const Report &report)
{
    return paintReports(device, {report});
}

int paintReports(QPagedPaintDevice &device, const QList<Report> &reports)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Pager pager(device, painter);
    for (qsizetype i = 0; i < reports.size(); ++i) {
        if (i > 0)
            pager.newPage(pager.orientation());
        paintOne(pager, painter, reports[i]);
    }
    pager.footer();
    return pager.pages();
}

void writePdf(const Report &report, const QString &fileName)
{
    writePdf(QList<Report>{report}, fileName);
}

void writePdf(const QList<Report> &reports, const QString &fileName)
{
    // A failure leaves no half-written report.
    platform::saveWholeFile(fileName, [&reports](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setTitle(reports.isEmpty() ? QString() : reports.first().title);
        writer.setCreator(QStringLiteral("Tervalo"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 14),
                                         QPageLayout::Millimeter));
        paintReports(writer, reports);
        return true;
    });
}

} // namespace report
