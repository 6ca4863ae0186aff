#include "report/LabReport.h"

#include "exercise/Exercise.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "picture/LabPictures.h"
#include "picture/PicturePainter.h"
#include "picture/Practice.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/Palette.h"
#include "platform/SaveFile.h"
#include "representations/Conversions.h"
#include "spanning/SpanningSteps.h"
#include "traversal/TraversalSteps.h"
#include "traversal/Traversals.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

using platform::CellGrid;
using platform::printColours;

namespace report {

namespace {

QString noInput()
{
    return QCoreApplication::translate("report::LabReport", "Datele nu au fost introduse inca.");
}

// This and the two helpers below leave out the block's last member, `lines`, which painting reads
// only for a Room block.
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
    // Blank cells are skipped wherever they stand, so a row with "2", an emptied cell and "5"
    // reads "2, 5".
    QStringList texts;
    for (int c = first; c < grid.colCount(); ++c)
        if (!grid.cell(c, row).isEmpty())
            texts << grid.cell(c, row);
    return texts.join(QStringLiteral(", "));
}

// Labs 2 to 4: each vertex with an entry and its list.
Block listTable(const CellGrid &grid)
{
    // Row r belongs to vertex r + 1, and column 0 is not read. A vertex without entries gets no
    // line here, unlike in listBlock(), which gives one to every row of its grid.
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
    // Body rows start at 1 because row 0 has gone into the header. Blank cells are kept, so that
    // every value stays under its own column.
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

// The input is lab 1's three grids, not the list grid.
bool keepsRepresentations(const exercise::Input &input)
{
    return exercise::kindOf(input.lab).grids() == exercise::LabKind::Grids::Representations;
}

// Where a walk stopped: the cell whose text is not a number.
Block stoppedAt(const platform::ConversionError &error)
{
    // Rows count from 0 in the grid and from 1 for the reader, but the column is printed as it is,
    // because the list entries begin at column 1: row 2, column 3 reads "rindul 3, coloana 3".
    return paragraph(QCoreApplication::translate("report::LabReport", "Oprit la celula (rindul %1, coloana %2): %3")
                         .arg(error.row + 1)
                         .arg(error.col)
                         .arg(error.message()));
}

// The signed entries of a change: "-3, +5".
QString signedEntries(const QStringList &left, const QStringList &joined)
{
    QStringList texts;
    for (const QString &text : left)
        texts << u'-' + text;
    for (const QString &text : joined)
        texts << u'+' + text;
    return texts.join(QStringLiteral(", "));
}

// What a step did to a stack or to the order: the entries taken off the top
// (the topmost first), then those put on.
QString topChange(const QStringList &before, const QStringList &after)
{
    qsizetype same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same])
        ++same;
    QStringList left = before.mid(same);
    std::reverse(left.begin(), left.end());
    return signedEntries(left, after.mid(same));
}

// What a step did to a queue: the entries gone from its front, then those
// that joined its back.
QString queueChange(const QStringList &before, const QStringList &after)
{
    qsizetype gone = 0;
    const auto staysAhead = [&](qsizetype k) {
        if (before.size() - k > after.size())
            return false;
        for (qsizetype i = k; i < before.size(); ++i)
            if (before[i] != after[i - k])
                return false;
        return true;
    };
    while (!staysAhead(gone))
        ++gone;
    return signedEntries(before.mid(0, gone), after.mid(before.size() - gone));
}

QStringList waiting(const traversal::Frame &frame, bool breadthFirst)
{
    return adjlist::numberTexts(breadthFirst ? frame.queue() : frame.stack);
}

// Every step as its own change of the stack or queue and of the order: a
// row stays short however far the walk has gone, and the whole state is set
// where a page goes on.
void addSteps(Report &report, const traversal::Trace &trace, bool breadthFirst)
{
    const traversal::Walk walk = breadthFirst ? traversal::Walk::BreadthFirst : traversal::Walk::DepthFirst;
    const auto all = std::make_shared<const traversal::Frames>(trace, walk);
    QList<QStringList> rows;
    rows.reserve(all->size());
    traversal::Frame before = all->first();
    for (qsizetype i = 1; i < all->size(); ++i) {
        const traversal::Frame f = all->at(i);
        const QStringList was = waiting(before, breadthFirst), is = waiting(f, breadthFirst);
        rows << QStringList{QString::number(i), f.vertex > 0 ? QString::number(f.vertex) : QString(),
                            breadthFirst ? queueChange(was, is) : topChange(was, is), topChange(before.order, f.order)};
        before = f;
    }
    Block steps = table({QCoreApplication::translate("report::LabReport", "Pasul"),
                         QCoreApplication::translate("report::LabReport", "Virful"),
                         breadthFirst ? QCoreApplication::translate("report::LabReport", "Coada")
                                      : QCoreApplication::translate("report::LabReport", "Stiva"),
                         QCoreApplication::translate("report::LabReport", "Ordinea")},
                        rows);
    steps.stateBefore = [all, walk](qsizetype row) {
        const traversal::Frame f = all->at(row);
        return QCoreApplication::translate("report::LabReport", "Inainte de pasul %1: %2; %3")
            .arg(row + 1)
            .arg(traversal::stripLine(f, walk), traversal::orderLine(f));
    };
    report.blocks << steps;
}

void addWalk(Report &report, const traversal::Trace &trace, bool breadthFirst)
{
    report.picture = picture::walkPicture(trace, breadthFirst).picture;
    report.blocks << heading(QCoreApplication::translate("report::LabReport", "Rezultatul"));
    report.blocks << paragraph(QCoreApplication::translate("report::LabReport", "Ordinea de vizitare: ") +
                               trace.order.join(u' '));
    if (trace.error)
        report.blocks << stoppedAt(*trace.error);
    report.blocks << heading(QCoreApplication::translate("report::LabReport", "Pasii algoritmului"));
    addSteps(report, trace, breadthFirst);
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
        addWalk(report, *run.walk, exercise::kindOf(input.lab).walk() == traversal::Walk::BreadthFirst);
    }
    addAttempts(report, attempts);
}

// The table comes before the error message, so that the cells filled before a conversion stopped
// are still shown. `list` chooses the layout of the target grid.
void addConversion(Report &report, const QString &title, const representations::Conversion &conversion, bool list)
{
    report.blocks << heading(title);
    report.blocks << (list ? lab1ListTable(conversion.target) : matrixTable(conversion.target));
    if (conversion.error)
        report.blocks << paragraph(conversion.error->message());
}

// Prints the representation that was entered and then the two others, converted anew from it. The
// conversions work with grids set up here, so the report does not depend on which conversions the
// user has run.
void addLab1(Report &report, const exercise::Representations &r)
{
    using namespace representations;
    using exercise::Method;
    const QString &arcs = r.arcs;
    // Text that is not a number, or a negative one, counts as no arcs here: "abc" and "-3" both
    // give 0. This number only sizes the incidence grid; the conversions receive the text itself.
    const int m = qMax(0, platform::tryStrToInt(arcs).value_or(0));
    // The graph as the picture window draws it: from the grid that shows,
    // which after a conversion is the conversion's result, not the input.
    report.picture = picture::digraphPicture(r.shown, r.grid(r.shown)).picture;
    switch (r.method) {
    case Method::Incidence: {
        // The vertex count is derived from the entered grid, and both target grids are set up for
        // it before the conversions are called. The other two cases follow the same order.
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
    if (keepsRepresentations(input))
        addLab1(report, input.representations);
    else
        addListLab(report, input, lastRun, attempts);
    report.layout = picture::GraphvizLayout::layout(report.picture);
    return report;
}

// Reads the state of a live exercise and passes it to the overload above. A null exercise gives a
// report that has only the student, the date and the sentence about missing input.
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
    // After lab 4 the grid may hold the tree instead of the graph, so the attempts are looked up
    // for the graph that the run started from.
    const platform::CellGrid &graph = run.tree ? run.tree->input : input.lists;
    return buildReport(input, run, picture::attemptsOn(exercise->window(), graph), student, date);
}

QList<Block> inputBlocks(const exercise::Input &input)
{
    using exercise::Method;
    if (!keepsRepresentations(input))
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

// Wider than any page, in device units: a line this wide never wraps.
constexpr double kUnbounded = 1e6;

// Lays the text out in lines no wider than `width`; its size.
QSizeF layOut(QTextLayout &layout, double width)
{
    QSizeF size(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, size.height()));
        size = QSizeF(std::max(size.width(), line.naturalTextWidth()), size.height() + line.height());
    }
    layout.endLayout();
    return size;
}

// A table cell's text, shaped once on the device: it gives the column its
// width and the row its height, and is drawn from the same lines. Only a
// text wider than its column is laid out again, wrapped to it.
class CellText {
public:
    CellText(const QString &text, const QFont &font, const QPaintDevice *device) : m_device(device)
    {
        // The grid's cells may hold line breaks, which a layout keeps only
        // as line separators.
        QString shown = text;
        shown.replace(u'\n', QChar::LineSeparator);
        m_line = newLayout(shown, font);
        m_natural = layOut(*m_line, kUnbounded);
    }
    double naturalWidth() const { return m_natural.width(); }
    double height(double width) const { return laidTo(width).height; }
    void draw(QPainter &painter, const QPointF &at, double width) const { laidTo(width).layout->draw(&painter, at); }

private:
    struct Laid {
        const QTextLayout *layout;
        double height;
    };
    std::unique_ptr<QTextLayout> newLayout(const QString &text, const QFont &font) const
    {
        auto layout = std::make_unique<QTextLayout>(text, font, m_device);
        // Keeps the shaped glyphs past endLayout() for the drawing, which
        // would otherwise shape the text again.
        layout->setCacheEnabled(true);
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::WordWrap);
        layout->setTextOption(option);
        return layout;
    }
    Laid laidTo(double width) const
    {
        if (width >= m_natural.width())
            return {m_line.get(), m_natural.height()};
        if (!m_wrapped)
            m_wrapped = newLayout(m_line->text(), m_line->font());
        if (m_wrappedWidth != width) {
            m_wrappedHeight = layOut(*m_wrapped, width).height();
            m_wrappedWidth = width;
        }
        return {m_wrapped.get(), m_wrappedHeight};
    }

    const QPaintDevice *m_device;
    std::unique_ptr<QTextLayout> m_line;
    QSizeF m_natural;
    mutable std::unique_ptr<QTextLayout> m_wrapped;
    mutable double m_wrappedWidth = -1;
    mutable double m_wrappedHeight = 0;
};

// A table block with every cell's text shaped, the header as row -1.
class LaidTable {
public:
    LaidTable(const Block &block, const QFont &body, const QFont &bold, const QPaintDevice *device)
        : m_block(block), m_columns(block.header.size())
    {
        m_bodyHeight = QFontMetricsF(body, device).height();
        m_headerHeight = QFontMetricsF(bold, device).height();
        m_cells.reserve(std::size_t((block.rows.size() + 1) * m_columns));
        for (qsizetype c = 0; c < m_columns; ++c)
            m_cells.emplace_back(block.header[c], bold, device);
        for (const QStringList &row : block.rows)
            for (qsizetype c = 0; c < m_columns; ++c)
                m_cells.emplace_back(row.value(c), body, device);
    }
    const Block &block() const { return m_block; }
    qsizetype columns() const { return m_columns; }
    qsizetype rows() const { return m_block.rows.size(); }
    const CellText &cell(qsizetype row, qsizetype col) const
    {
        return m_cells[std::size_t((row + 1) * m_columns + col)];
    }
    // The text's height in the row's tallest cell, its columns `widths` wide
    // inside their padding.
    double textHeight(qsizetype row, const QList<double> &widths) const
    {
        double h = row < 0 ? m_headerHeight : m_bodyHeight;
        for (qsizetype c = 0; c < m_columns; ++c)
            h = std::max(h, cell(row, c).height(widths[c]));
        return h;
    }

private:
    const Block &m_block;
    qsizetype m_columns;
    std::vector<CellText> m_cells;
    double m_bodyHeight = 0;
    double m_headerHeight = 0;
};

// Lays blocks out down the pages of a device, in its own units.
class Pager {
public:
    // The painter must already be active on the device, and both must outlive the pager, which
    // keeps references to them. The pager starts at the top of page 1, so the first page needs no
    // newPage().
    Pager(QPagedPaintDevice &device, QPainter &painter)
        : m_device(device), m_painter(painter), m_orientation(device.pageLayout().orientation())
    {
        // Device units in one point: at 300 dots per inch this is 300 / 72, about 4.17.
        m_pt = device.logicalDpiY() / 72.0;
        measurePage();
    }

    double pt() const { return m_pt; }
    double width() const { return m_width; }
    double y() const { return m_y; }
    // Moves down without looking at the page's end; callers make room with need() first.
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
        const QRectF line(0, m_device.height() - 12 * m_pt, m_width, 12 * m_pt);
        m_painter.drawText(line, Qt::AlignCenter,
                           QCoreApplication::translate("report::LabReport", "Pagina %1").arg(m_page));
        if (!m_footnote.isEmpty())
            m_painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, m_footnote);
    }
    // The note on the footers from the current page on.
    void setFootnote(const QString &note) { m_footnote = note; }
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
        // The box is measured with the same width and flags as the drawing below; a difference
        // between them could wrap the text otherwise and let it run over its box. The huge height
        // means that only the width limits it.
        const QRectF box = metrics(f).boundingRect(QRectF(0, 0, m_width, 1e9), Qt::TextWordWrap | align, text);
        need(box.height());
        m_painter.setFont(f);
        m_painter.drawText(QRectF(0, m_y, m_width, box.height()), Qt::TextWordWrap | align, text);
        m_y += box.height() + spaceAfter * m_pt;
    }

    // Ruled lines to write on: `lines` of them, at least three on a page.
    void ruled(int lines)
    {
        const double step = kRuleStep * m_pt;
        need(3 * step);
        const int count = qMax(1, qMin(lines, int(room() / step)));
        m_painter.setPen(QPen(printColours().rule, 0.5 * m_pt));
        for (int i = 1; i <= count; ++i)
            m_painter.drawLine(QPointF(0, m_y + i * step), QPointF(m_width, m_y + i * step));
        m_y += count * step + 8 * m_pt;
    }

    // Every cell of a table block shaped, for measuring and drawing it.
    LaidTable lay(const Block &block) const { return LaidTable(block, font(9), font(9, true), &m_device); }

    void table(const LaidTable &table)
    {
        QList<double> widths = columnWidths(table);
        fitWidths(widths);
        const double headerHeight = rowHeight(table, -1, widths);
        need(headerHeight + (table.rows() == 0 ? 0 : rowHeight(table, 0, widths)));
        drawRow(0, table, -1, widths, headerHeight);
        m_y += headerHeight;
        for (qsizetype r = 0; r < table.rows(); ++r) {
            const double h = rowHeight(table, r, widths);
            if (m_y + h > m_bottom) {
                newPage();
                if (table.block().stateBefore)
                    stateLine(table.block().stateBefore(r));
                drawRow(0, table, -1, widths, headerHeight);
                m_y += headerHeight;
            }
            drawRow(0, table, r, widths, h);
            m_y += h;
        }
        m_y += 8 * m_pt;
    }

    // The table's rows shared out over `groups` tables side by side, each
    // with the header, the first ones a row longer where they do not share
    // out evenly; 0 when they do not fit across the page.
    double tableHeight(const LaidTable &table, int groups) const
    {
        QList<double> widths = columnWidths(table);
        if (groups <= 1) {
            fitWidths(widths);
            return groupHeight(table, widths, 0, table.rows()) + 8 * m_pt;
        }
        if (!fitsAcross(widths, groups))
            return 0;
        double tallest = 0;
        for (int g = 0; g < groups; ++g)
            tallest = qMax(tallest, groupHeight(table, widths, firstRow(table.rows(), groups, g),
                                                firstRow(table.rows(), groups, g + 1)));
        return tallest + 8 * m_pt;
    }
    // Drawn as tableHeight measures it, on the page as it stands.
    void tableInGroups(const LaidTable &table, int groups)
    {
        if (groups <= 1) {
            this->table(table);
            return;
        }
        const QList<double> widths = columnWidths(table);
        const double headerHeight = rowHeight(table, -1, widths);
        const double top = m_y;
        double bottom = top;
        for (int g = 0; g < groups; ++g) {
            const double x = g * (sum(widths) + kGroupGap * m_pt);
            m_y = top;
            drawRow(x, table, -1, widths, headerHeight);
            m_y += headerHeight;
            for (qsizetype r = firstRow(table.rows(), groups, g); r < firstRow(table.rows(), groups, g + 1); ++r) {
                const double h = rowHeight(table, r, widths);
                drawRow(x, table, r, widths, h);
                m_y += h;
            }
            bottom = qMax(bottom, m_y);
        }
        m_y = bottom + 8 * m_pt;
    }
    // The most tables side by side that the rows give and the page holds.
    int mostGroups(const LaidTable &table) const
    {
        const QList<double> widths = columnWidths(table);
        int groups = 1;
        while (groups < table.rows() && fitsAcross(widths, groups + 1))
            ++groups;
        return groups;
    }

    double textHeight(const QString &text, const QFont &f, double spaceAfter) const
    {
        return metrics(f).boundingRect(QRectF(0, 0, m_width, 1e9), Qt::TextWordWrap, text).height() + spaceAfter * m_pt;
    }
    static constexpr double kRuleStep = 22; // points between the ruled lines
    double ruledHeight(int lines) const { return (lines * kRuleStep + 8) * m_pt; }

private:
    static constexpr double kFooterRoom = 18; // points under the text for the page number
    static constexpr double kGroupGap = 12;   // points between tables side by side
    static constexpr double kCellPad = 3;     // points around a cell's text

    // Where group g of `groups` begins among n rows.
    static qsizetype firstRow(qsizetype n, int groups, int g) { return (g * n + groups - 1) / groups; }

    static double sum(const QList<double> &values)
    {
        double total = 0;
        for (double v : values)
            total += v;
        return total;
    }

    // Each column's natural width.
    QList<double> columnWidths(const LaidTable &table) const
    {
        const double pad = kCellPad * m_pt;
        QList<double> widths(table.columns(), 0);
        for (qsizetype c = 0; c < table.columns(); ++c) {
            // A point to spare, so that rounding never wraps a text that fits.
            for (qsizetype r = -1; r < table.rows(); ++r)
                widths[c] = qMax(widths[c], table.cell(r, c).naturalWidth() + 2 * pad + m_pt);
        }
        return widths;
    }
    bool fitsAcross(const QList<double> &widths, int groups) const
    {
        return groups * sum(widths) + (groups - 1) * kGroupGap * m_pt <= m_width;
    }
    // The widths inside the cells' padding.
    QList<double> innerWidths(const QList<double> &widths) const
    {
        QList<double> inner = widths;
        for (double &w : inner)
            w -= 2 * kCellPad * m_pt;
        return inner;
    }
    // Row -1 is the header.
    double rowHeight(const LaidTable &table, qsizetype row, const QList<double> &widths) const
    {
        return table.textHeight(row, innerWidths(widths)) + 2 * kCellPad * m_pt;
    }
    double groupHeight(const LaidTable &table, const QList<double> &widths, qsizetype first, qsizetype end) const
    {
        double h = rowHeight(table, -1, widths);
        for (qsizetype r = first; r < end; ++r)
            h += rowHeight(table, r, widths);
        return h;
    }
    // One row at x, from the current y; row -1 is the header.
    void drawRow(double x, const LaidTable &table, qsizetype row, const QList<double> &widths, double h)
    {
        const bool isHeader = row < 0;
        const double pad = kCellPad * m_pt;
        for (qsizetype c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, m_y, widths[c], h);
            if (isHeader)
                m_painter.fillRect(cell, printColours().tableHeader);
            m_painter.setPen(QPen(printColours().pageText, 0.5 * m_pt));
            m_painter.drawRect(cell);
            table.cell(row, c).draw(m_painter, cell.topLeft() + QPointF(pad, pad), widths[c] - 2 * pad);
            x += widths[c];
        }
    }
    // The whole state over a table's repeated header, across the page.
    void stateLine(const QString &text)
    {
        QFont f = font(9);
        f.setItalic(true);
        const CellText state(text, f, &m_device);
        m_painter.setPen(printColours().pageText);
        state.draw(m_painter, QPointF(0, m_y), m_width);
        m_y += state.height(m_width) + 3 * m_pt;
    }

    // Repeated after each turn of the page, since width and height change places. The bottom
    // leaves out the strip where footer() writes.
    void measurePage()
    {
        m_width = m_device.width();
        m_bottom = m_device.height() - kFooterRoom * m_pt;
    }

    // Example: with a page 300 wide and columns of 50, 200 and 200, the fair share is 100. The 50
    // stays, the wide ones share the remaining 250 at the scale 250 / 400 = 0.625, and each
    // becomes 125. `wide` cannot be zero here, because a total above the page's width needs at
    // least one column above the fair share. A table without columns returns before the division.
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
    QString m_footnote;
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

// The room a picture takes at a scale, its margin included: bounds of 100 by 60 at scale 1 take
// 140 by 100 points.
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
    // Everything below is reckoned in points and multiplied by pt only when it is handed to the
    // pager.
    const double pt = pager.pt();
    const double width = pager.width() / pt;
    const QRectF bounds = report.layout.bounds;
    const double ratio = bounds.width() > 0 ? bounds.height() / bounds.width() : 1.0;
    // The painter never blows a picture up past twice its size: a small
    // graph gets a box no taller than that, not a page of white.
    const double natural = 2 * bounds.height() + 24;
    // Example: bounds of 100 by 100 on a page 480 points wide would ask for 480, but `natural`
    // limits the box to 2 * 100 + 24 = 224, which is still under a class sheet's 230. The outer
    // qMax keeps the upper bound from falling below 60, as qBound() requires.
    const double height = qBound(60.0, qMin(width * ratio, natural), qMax(60.0, report.pictureHeight));
    const double scale = picture::pictureTransform(QRectF(0, 0, width, height), report.layout).m11();
    const QSizeF page = pager.pageRoom(pager.orientation()) - QSizeF(0, kCaptionRoom);
    const QSizeF whole = pictureSize(report.layout, 1.0);
    // The largest scale at which the whole picture fits on one page of the report's own
    // orientation, under its caption. It is used only when the lower box above would make the text
    // too small.
    const double tallScale = std::min({width / whole.width(), page.height() / whole.height(), kMostScale});
    // False tells paintOne() to draw the picture after the blocks. The caption and a notice take
    // its place here, so the caller must not add them again.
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
        // Room for caption and picture is asked for together, so that no page break parts them. It
        // must also happen before the painter is moved and scaled: a page break draws the footer,
        // which would come out displaced.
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
    // The page-high box, with the picture centred between the margins. Its height may push it onto
    // the next page, leaving the header alone on the first.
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
    // Rounded up, so that a last page only partly filled counts: 5 pieces at 2 a page take 3
    // pages.
    int pages() const { return (pieces() + perPage() - 1) / perPage(); }
};

// Each piece after the first adds only piece - overlap. A length of 1000 with pieces of 400
// sharing 50 needs 1 + ceil(600 / 350) = 3. The overlap must be smaller than the piece;
// planPieces() holds it to half. The small subtraction keeps a rounding error just above a whole
// number from adding a piece.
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
    // The scale at which the whole picture fits this page. If it is legible, the picture stays in
    // one piece and the counts of 1 stand; otherwise the legible scale is used and the picture
    // becomes larger than the page in at least one direction.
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
    // The cap at half a piece guarantees that each piece moves forward, even when a circle is
    // nearly as large as the piece.
    plan.overlap = std::min((widest + 8) * plan.scale, std::min(plan.piece.width(), plan.piece.height()) / 2);
    plan.across = piecesAlong(plan.whole.width(), plan.piece.width(), plan.overlap);
    plan.down = piecesAlong(plan.whole.height(), plan.piece.height(), plan.overlap);
    // The gap is added on both sides because n pieces have only n - 1 gaps. A room of 490 with
    // pieces of 150 gives int(500 / 160) = 3, and they take 3 * 150 + 2 * 10 = 470.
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
    // Maps a vertex of the whole picture to its place in the part, or -1 while it has none. keep()
    // adds a vertex at its first use and returns the same place afterwards. Vertices and nodes are
    // appended together, so that their positions stay matched.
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
    // The bounds of the whole picture are kept on purpose: the painter places the part by them, so
    // its vertices land exactly where they would in the full drawing.
    partLayout.bounds = layout.bounds;
    partLayout.ok = layout.ok;
    partLayout.engine = layout.engine;
    for (int v = 0; v < vertexCount; ++v) {
        const picture::Layout::Node &node = layout.nodes[v];
        // Twice the node's size around its centre: a circle 30 wide gets a box reaching 30 to each
        // side, 15 beyond its edge.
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
        // A copy, because its ends must be renumbered for the part. keep() also brings in an end
        // that lies outside the area, so that the edge still refers to a vertex; the clipping
        // hides what falls outside the piece.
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

// ---- a class's sheet on one page ----

// The layout mirrored over its diagonal: a tree grown downwards grows to the
// right, its children in order from the top, and the names stay upright.
picture::Layout turnedLayout(const picture::Layout &layout)
{
    const auto flip = [](const QPointF &p) { return QPointF(p.y(), p.x()); };
    picture::Layout turned = layout;
    const QRectF b = layout.bounds;
    turned.bounds = QRectF(b.y(), b.x(), b.height(), b.width());
    for (picture::Layout::Node &node : turned.nodes) {
        node.centre = flip(node.centre);
        node.size.transpose();
    }
    for (picture::Layout::Spline &spline : turned.edges) {
        for (QPointF &point : spline.points)
            point = flip(point);
        spline.arrowAtFrom = flip(spline.arrowAtFrom);
        spline.arrowAtTo = flip(spline.arrowAtTo);
        spline.labelCentre = flip(spline.labelCentre);
    }
    return turned;
}

// A picture at this scale or more needs no turn and no ruled line less: its
// names print at 8 points.
constexpr double kGoodScale = 8.0 / picture::GraphvizLayout::kNodeFontSize;
// Nor is it printed larger than the report's picture height makes it, once
// its names are at their natural size.
constexpr double kNaturalScale = 1.0;
constexpr int kRoomLines[] = {8, 6, 4}; // the answer's ruled lines, most first

// The report's tables, each shaped once for all the fitting and drawing;
// none for a block that is no table.
using Tables = std::vector<std::optional<LaidTable>>;

Tables layTables(const Pager &pager, const Report &report)
{
    Tables tables;
    tables.reserve(std::size_t(report.blocks.size()));
    for (const Block &block : report.blocks) {
        if (block.kind == Block::Kind::Table)
            tables.emplace_back(pager.lay(block));
        else
            tables.emplace_back();
    }
    return tables;
}

double captionHeight(const Pager &pager)
{
    return pager.metrics(pager.font(12, true)).height() + 4 * pager.pt();
}

// The height of the blocks, the input's tables set `groups` side by side and
// the answer's room `lines` high; 0 when the tables do not fit across.
double blocksHeight(const Pager &pager, const Report &report, const Tables &tables, int groups, int lines)
{
    double total = 0;
    for (qsizetype i = 0; i < report.blocks.size(); ++i) {
        const Block &block = report.blocks[i];
        switch (block.kind) {
        case Block::Kind::Heading:
            total += pager.textHeight(block.text, pager.font(12, true), 4);
            break;
        case Block::Kind::Text:
            total += pager.textHeight(block.text, pager.font(10), 8);
            break;
        case Block::Kind::Table: {
            const double h = pager.tableHeight(*tables[std::size_t(i)], groups);
            if (h <= 0)
                return 0;
            total += h;
            break;
        }
        case Block::Kind::Room:
            total += pager.ruledHeight(lines);
            break;
        }
    }
    return total;
}

int mostGroups(const Pager &pager, const Tables &tables)
{
    int most = 1;
    for (const std::optional<LaidTable> &table : tables)
        if (table)
            most = std::max(most, pager.mostGroups(*table));
    return most;
}

// The picture as large as the room under `room` points of the page allows.
double fittedScale(const Pager &pager, const Report &report, const picture::Layout &layout, double room)
{
    const double pt = pager.pt();
    const QSizeF whole = pictureSize(layout, 1.0);
    const double height = room / pt - picture::legendHeight(report.picture, pager.width() / pt) - 10;
    if (whole.width() <= 0 || whole.height() <= 0 || height <= 0)
        return 0;
    return std::min({pager.width() / pt / whole.width(), height / whole.height(), kMostScale});
}

// The arrangements in the order a reader likes them: the most room for the
// answer, the picture upright, the table in one column. The first whose
// picture comes out at a good size wins; failing that, the largest picture.
SheetFit fitUnderHeader(const Pager &pager, const Report &report, const Tables &tables)
{
    const bool hasPicture = report.hasInput && !report.picture.vertices.isEmpty();
    const double room = pager.room();
    const picture::Layout turned = turnedLayout(report.layout);
    const int groupsMost = mostGroups(pager, tables);
    SheetFit best;
    for (int lines : kRoomLines) {
        for (bool turn : {false, true}) {
            if (turn && !hasPicture)
                continue;
            for (int groups = 1; groups <= groupsMost; ++groups) {
                const double blocks = blocksHeight(pager, report, tables, groups, lines);
                if (blocks <= 0 || blocks > room)
                    continue;
                SheetFit fit{true, 0, turn, groups, lines};
                if (!hasPicture)
                    return fit;
                fit.scale =
                    fittedScale(pager, report, turn ? turned : report.layout, room - blocks - captionHeight(pager));
                if (fit.scale >= kGoodScale)
                    return fit;
                if (fit.scale > best.scale)
                    best = fit;
            }
        }
    }
    // A picture smaller than half its legible size says nothing: the sheet
    // runs on like a report instead.
    if (hasPicture && best.fits && best.scale < legibleScale(report.picture) / 2)
        best = SheetFit{};
    return best;
}

void paintSheetPicture(Pager &pager, QPainter &painter, const Report &report, const SheetFit &fit)
{
    const double pt = pager.pt();
    const picture::Layout layout = fit.turned ? turnedLayout(report.layout) : report.layout;
    const QSizeF whole = pictureSize(layout, 1.0);
    const double scale = std::min(fit.scale, std::max(kNaturalScale, report.pictureHeight / whole.height()));
    const double width = pager.width() / pt;
    // The legend in rows across the page, the drawing centred above it.
    const QSizeF size(width, pictureSize(layout, scale).height() + picture::legendHeight(report.picture, width));
    pager.text(pictureCaption(), pager.font(12, true), 4);
    painter.save();
    painter.translate(0, pager.y());
    painter.scale(pt, pt);
    picture::paintPictureScaled(painter, QRectF(QPointF(0, 0), size), scale, report.picture, layout);
    painter.restore();
    pager.advance(size.height() * pt + 10 * pt);
}

// The blocks in their order. On a sheet, `fit` says how the table is set
// and how many lines the room keeps, so that everything shares one page.
void paintBlocks(Pager &pager, QPainter &painter, const Report &report, const Tables &tables,
                 const SheetFit *fit = nullptr)
{
    for (qsizetype i = 0; i < report.blocks.size(); ++i) {
        const Block &block = report.blocks[i];
        painter.setPen(printColours().pageText);
        switch (block.kind) {
        case Block::Kind::Heading:
            // A heading never ends a page alone.
            if (!fit)
                pager.need(60 * pager.pt());
            pager.text(block.text, pager.font(12, true), 4);
            break;
        case Block::Kind::Text:
            pager.text(block.text, pager.font(10), 8);
            break;
        case Block::Kind::Table:
            if (fit)
                pager.tableInGroups(*tables[std::size_t(i)], fit->groups);
            else
                pager.table(*tables[std::size_t(i)]);
            break;
        case Block::Kind::Room:
            pager.ruled(fit ? fit->lines : block.lines);
            break;
        }
    }
}

} // namespace

namespace {

void paintHeader(Pager &pager, QPainter &painter, const Report &report)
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
}

void paintOne(Pager &pager, QPainter &painter, const Report &report)
{
    pager.setFootnote(report.footnote);
    paintHeader(pager, painter, report);
    const Tables tables = layTables(pager, report);
    if (report.onePage) {
        const SheetFit fit = fitUnderHeader(pager, report, tables);
        if (fit.fits) {
            if (report.hasInput && !report.picture.vertices.isEmpty())
                paintSheetPicture(pager, painter, report, fit);
            paintBlocks(pager, painter, report, tables, &fit);
            return;
        }
    }

    const bool hasPicture = report.hasInput && !report.picture.vertices.isEmpty();
    const bool pictureAtEnd = hasPicture && !paintPictureInFlow(pager, painter, report);

    paintBlocks(pager, painter, report, tables);
    if (pictureAtEnd)
        paintPicturePages(pager, painter, report);
}

} // namespace

namespace {

void setUpWriter(QPdfWriter &writer)
{
    writer.setCreator(QStringLiteral("Tervalo"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 14),
                                     QPageLayout::Millimeter));
}

} // namespace

SheetFit fitSheet(const Report &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpWriter(writer);
    QPainter painter(&writer);
    Pager pager(writer, painter);
    paintHeader(pager, painter, report);
    return fitUnderHeader(pager, report, layTables(pager, report));
}

double legibleScale(const picture::Picture &picture)
{
    bool small = false;
    for (const picture::Edge &edge : picture.edges)
        small = small || !edge.label.isEmpty();
    for (const picture::Vertex &vertex : picture.vertices)
        small = small || !vertex.badge.isEmpty();
    return kSmallestTextPt / (small ? picture::GraphvizLayout::kLabelFontSize : picture::GraphvizLayout::kNodeFontSize);
}

int paintReport(QPagedPaintDevice &device, const Report &report)
{
    return paintReports(device, {report});
}

// One painter and one pager serve all the reports, so the pages are numbered through. An empty
// list still gives one page, with only its number on it.
int paintReports(QPagedPaintDevice &device, const QList<Report> &reports)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Pager pager(device, painter);
    for (qsizetype i = 0; i < reports.size(); ++i) {
        // Passing the orientation turns the page back when the report before ended with turned
        // picture pages.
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
        setUpWriter(writer);
        paintReports(writer, reports);
        return true;
    });
}

} // namespace report
