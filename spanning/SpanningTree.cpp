#include "spanning/SpanningTree.h"

#include "platform/convert.h"
#include "platform/exceptions.h"

#include <algorithm>
#include <iterator>

using namespace platform;

int VisitedList[kVisitedSize] = {};

bool NotVisited(const QString &text)
{
    for (int i = 0; i < kVisitedSize; ++i)
        if (IntToStr(VisitedList[i]) == text)
            return false;
    return true;
}

namespace {

// Digits with leading zeros name the vertex of their value, as the trivial
// test reads them: "05" is vertex 5 and "00" is "0", no neighbour. Plain
// decimal texts come back as they are.
QString vertexText(const QString &cell)
{
    if (cell.size() < 2 || cell[0] != u'0')
        return cell;
    for (QChar ch : cell)
        if (ch < u'0' || ch > u'9')
            return cell;
    qsizetype zeros = 0;
    while (zeros < cell.size() - 1 && cell[zeros] == u'0')
        ++zeros;
    return cell.mid(zeros);
}

bool isDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

// The vertices of one level, in order of joining. A level never holds more
// vertices than VisitedList, which the discovery checks first.
struct Level {
    int vertices[kVisitedSize] = {};
    int count = 0;
};

// Discovery, the passes and the emptying, on one grid.
class Extraction {
public:
    Extraction(StringGridModel &grid, const EmptiedCellHook &onEmptied)
        : m_grid(grid), m_onEmptied(onEmptied), m_lastCol(grid.ColCount() - 1)
    {
    }

    QString dryRun();
    void run();

private:
    enum class Found { Level, Stop, Refused };

    // A vertex above the grid has no row: its list reads as empty.
    bool hasRow(int vertex) const { return vertex >= 1 && vertex <= m_grid.RowCount(); }
    QString cell(int vertex, int col) const { return hasRow(vertex) ? m_grid.Cell(col, vertex - 1) : QString(); }
    QString entry(int vertex, int col) const { return vertexText(cell(vertex, col)); }
    void empty(int vertex, int col);
    void emptyFirst(int vertex, const QString &text);

    void startVisited();
    Found discover(const Level &current, Level &next, bool checking);
    void siblingPass(const Level &next);
    void secondParentPass(const Level &current, const Level &next);

    StringGridModel &m_grid;
    const EmptiedCellHook &m_onEmptied;
    const int m_lastCol;
    int m_visitedCount = 0;
    QString m_refusal;
};

void Extraction::empty(int vertex, int col)
{
    m_grid.SetCell(col, vertex - 1, QString());
    if (m_onEmptied)
        m_onEmptied(col, vertex - 1);
}

// Empties the first cell of the vertex's list that holds the text, if any.
void Extraction::emptyFirst(int vertex, const QString &text)
{
    for (int c = 1; c <= m_lastCol; ++c) {
        if (entry(vertex, c) == text) {
            empty(vertex, c);
            return;
        }
    }
}

void Extraction::startVisited()
{
    std::fill(std::begin(VisitedList), std::end(VisitedList), 0);
    VisitedList[0] = 1;
    m_visitedCount = 1;
}

// When checking, refuses what the run could not take instead of taking it
// ("-3", "+4", "$A" or " 3" name no vertex, though they are whole numbers), and
// stops quietly at a text that is no whole number: the real run raises the
// conversion error at that very cell.
Extraction::Found Extraction::discover(const Level &current, Level &next, bool checking)
{
    for (int i = 0; i < current.count; ++i) {
        const int u = current.vertices[i];
        for (int c = 1; c <= m_lastCol; ++c) {
            const QString x = entry(u, c);
            if (x.isEmpty() || x == QLatin1String("0") || !NotVisited(x))
                continue;
            int w = 0;
            if (checking) {
                try {
                    w = StrToInt(cell(u, c));
                } catch (const EConvertError &) {
                    return Found::Stop;
                }
                if (!isDigits(x)) {
                    m_refusal = QStringLiteral("EROARE: Lista virfului %1, coloana %2: \"%3\" nu este un numar de "
                                               "virf (1, 2, 3, ...)!")
                                    .arg(u)
                                    .arg(c)
                                    .arg(x);
                    return Found::Refused;
                }
            } else {
                w = StrToInt(cell(u, c)); // the message names the cell's own text
            }
            // Never true in the real run once the check has passed; kept there
            // too so that no run can write past the end of the arrays.
            if (m_visitedCount == kVisitedSize) {
                m_refusal =
                    QStringLiteral("EROARE: Din virful 1 se ajunge la mai mult de %1 de virfuri!").arg(kVisitedSize);
                return Found::Refused;
            }
            next.vertices[next.count++] = w;
            VisitedList[m_visitedCount++] = w;
        }
    }
    return Found::Level;
}

// Every entry of a in b's list goes, each with one entry of b in a's list.
void Extraction::siblingPass(const Level &next)
{
    for (int i = 0; i < next.count; ++i) {
        for (int j = 0; j < next.count; ++j) {
            if (j == i)
                continue;
            const int a = next.vertices[i];
            const int b = next.vertices[j];
            const QString aText = IntToStr(a);
            for (int c = 1; c <= m_lastCol; ++c) {
                if (entry(b, c) == aText) {
                    empty(b, c);
                    emptyFirst(a, IntToStr(b));
                }
            }
        }
    }
}

// The first mention of v in the level before is its tree edge; each later
// vertex of that level loses one mention of v, and v one mention of it.
void Extraction::secondParentPass(const Level &current, const Level &next)
{
    for (int k = 0; k < next.count; ++k) {
        const int v = next.vertices[k];
        const QString vText = IntToStr(v);
        int seenCount = 0;
        for (int i = 0; i < current.count; ++i) {
            const int u = current.vertices[i];
            for (int c = 1; c <= m_lastCol; ++c) {
                if (entry(u, c) != vText)
                    continue;
                if (seenCount == 0) {
                    seenCount = 1;
                    continue;
                }
                empty(u, c);
                emptyFirst(v, IntToStr(u));
                break;
            }
        }
    }
}

// The passes only empty entries that name vertices already reached, which
// discovery passes over anyway, so discovery alone reads exactly the entries
// the real run converts: checking them first leaves the grid untouched.
QString Extraction::dryRun()
{
    startVisited();
    Level current, next;
    current.vertices[current.count++] = 1;
    while (current.count > 0) {
        next.count = 0;
        const Found found = discover(current, next, true);
        if (found == Found::Refused)
            return m_refusal;
        if (found == Found::Stop)
            break;
        current = next;
    }
    return {};
}

void Extraction::run()
{
    startVisited();
    Level current, next;
    current.vertices[current.count++] = 1;
    while (current.count > 0) {
        next.count = 0;
        discover(current, next, false);
        siblingPass(next);
        if (current.count >= 2)
            secondParentPass(current, next);
        current = next;
    }
}

} // namespace

QString ExtractSpanningTree(StringGridModel &grid, const EmptiedCellHook &onEmptied)
{
    Extraction extraction(grid, onEmptied);
    const QString refusal = extraction.dryRun();
    if (!refusal.isEmpty())
        return refusal;
    extraction.run();
    return {};
}
