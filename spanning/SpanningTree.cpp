#include "spanning/SpanningTree.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <utility>
#include <vector>

using adjlist::CellPos;
using adjlist::EntryKind;
using adjlist::ListGrid;
using platform::ConversionError;

namespace spanning {

namespace {

// The vertices of one level, in order of joining. A level never holds more
// vertices than can be reached, which the discovery checks first.
struct Level {
    int vertices[kVisitedSize] = {};
    int count = 0;
};

// The entries of a level's lists that name a vertex, as the passes compare
// them: an entry stands for the decimal text of vertex v exactly when it is
// digits of value v, so numbers stand for the texts. Kept in step
// with the grid as the passes empty cells, so they read no cell twice.
class LevelLists {
public:
    struct Entry {
        int col;
        int vertex;
        bool present;
    };
    // An entry of list `list` that names a vertex of the level.
    struct Mention {
        int list;
        int entry;
    };

    // Also finds for every vertex the entries that name it.
    void read(const ListGrid &grid, const Level &level, int lastCol)
    {
        m_entries.clear();
        m_starts.clear();
        for (int i = 0; i < level.count; ++i) {
            m_starts.push_back(int(m_entries.size()));
            const int v = level.vertices[i];
            if (v < 1 || v > grid.rowCount())
                continue; // no row: an empty list
            for (int c = 1; c <= lastCol; ++c) {
                const adjlist::Entry named = adjlist::graphEntry(grid.cell(c, v - 1));
                if (named.kind == EntryKind::Vertex)
                    m_entries.push_back({c, named.vertex, true});
            }
        }
        m_starts.push_back(int(m_entries.size()));
        indexMentions(level);
    }

    Entry *begin(int i) { return m_entries.data() + m_starts[i]; }
    Entry *end(int i) { return m_entries.data() + m_starts[i + 1]; }
    Entry &entry(int index) { return m_entries[index]; }

    // The first entry still present in list i that names the vertex, or null.
    Entry *first(int i, int vertex)
    {
        for (Entry *e = begin(i), *last = end(i); e != last; ++e)
            if (e->present && e->vertex == vertex)
                return e;
        return nullptr;
    }

    // The entries that name the level's i-th vertex, by list, then column.
    const std::vector<Mention> &mentions(int i) const { return m_mentions[i]; }

private:
    void indexMentions(const Level &level)
    {
        // (vertex, position) sorted by vertex, for a binary search per entry.
        m_position.clear();
        for (int i = 0; i < level.count; ++i)
            m_position.push_back({level.vertices[i], i});
        std::sort(m_position.begin(), m_position.end());
        if (int(m_mentions.size()) < level.count)
            m_mentions.resize(level.count);
        for (int i = 0; i < level.count; ++i)
            m_mentions[i].clear();
        for (int j = 0; j < level.count; ++j)
            for (int e = m_starts[j]; e < m_starts[j + 1]; ++e) {
                const int vertex = m_entries[e].vertex;
                const auto at = std::lower_bound(m_position.begin(), m_position.end(), std::pair(vertex, 0));
                if (at != m_position.end() && at->first == vertex)
                    m_mentions[at->second].push_back({j, e});
            }
    }

    std::vector<Entry> m_entries;
    std::vector<int> m_starts;
    std::vector<std::pair<int, int>> m_position;
    std::vector<std::vector<Mention>> m_mentions;
};

// Discovery, the passes and the emptying, on a working copy of the grid, with
// every step recorded.
class Extraction {
public:
    explicit Extraction(const ListGrid &grid) : m_grid(grid), m_lastCol(grid.colCount() - 1) { m_trace.input = grid; }

    Trace run();

private:
    enum class Found { Level, Error, Refused };

    // A vertex above the grid has no row: its list reads as empty.
    bool hasRow(int vertex) const { return vertex >= 1 && vertex <= m_grid.rowCount(); }
    void step(StepKind kind, int vertex, int col, int value = 0)
    {
        m_trace.steps << Step{kind, vertex, col, vertex - 1, -1, value};
    }
    void empty(StepKind kind, int vertex, LevelLists::Entry &entry, int named);
    void emptyFirst(StepKind kind, LevelLists &lists, int i, int vertex, int named);

    void join(Level &next, int vertex);
    bool visited(int vertex) const { return m_visited.contains(vertex); }
    Found discover(const Level &current, Level &next);
    void refuse(int vertex, int col, const QString &message);
    void siblingPass(const Level &next);
    void secondParentPass(const Level &current, const Level &next);

    ListGrid m_grid;
    const int m_lastCol;
    Trace m_trace;
    QSet<int> m_visited; // the vertices reached, looked up at every entry
    LevelLists m_currentLists;
    LevelLists m_nextLists;
};

void Extraction::empty(StepKind kind, int vertex, LevelLists::Entry &entry, int named)
{
    entry.present = false;
    m_grid.setCell(entry.col, vertex - 1, QString());
    m_trace.emptied << CellPos{entry.col, vertex - 1};
    step(kind, vertex, entry.col, named);
}

// Empties the first cell of list i (of the vertex) that names the other
// vertex, if any.
void Extraction::emptyFirst(StepKind kind, LevelLists &lists, int i, int vertex, int named)
{
    if (LevelLists::Entry *e = lists.first(i, named))
        empty(kind, vertex, *e, named);
}

void Extraction::join(Level &next, int vertex)
{
    next.vertices[next.count++] = vertex;
    m_trace.visited << vertex;
    m_visited.insert(vertex);
}

void Extraction::refuse(int vertex, int col, const QString &message)
{
    step(StepKind::Refused, vertex, col);
    m_trace.refusal = message;
    m_trace.emptied.clear(); // nothing is applied
}

// Refuses what the run cannot take ("-3", "+4", "$A" or " 3" name no vertex,
// though they are whole numbers) and stops at a text that is no whole number.
Extraction::Found Extraction::discover(const Level &current, Level &next)
{
    for (int i = 0; i < current.count; ++i) {
        const int u = current.vertices[i];
        if (!hasRow(u))
            continue;
        // The empty cells after the list's last entry are read in one step:
        // none of them names a neighbour.
        int lastEntry = m_lastCol;
        while (lastEntry >= 1 && m_grid.cell(lastEntry, u - 1).isEmpty())
            --lastEntry;
        for (int c = 1; c <= m_lastCol; ++c) {
            if (c > lastEntry && c < m_lastCol) {
                step(StepKind::Read, u, c, m_lastCol);
                break;
            }
            const QString &text = m_grid.cell(c, u - 1);
            const adjlist::Entry entry = adjlist::graphEntry(text);
            if (entry.kind == EntryKind::None || (entry.kind == EntryKind::Vertex && visited(entry.vertex))) {
                step(StepKind::Read, u, c);
                continue;
            }
            if (entry.kind == EntryKind::NotANumber) {
                step(StepKind::Error, u, c);
                m_trace.error = ConversionError{c, u - 1, text};
                return Found::Error;
            }
            if (entry.kind == EntryKind::NoVertex) {
                refuse(u, c,
                       QCoreApplication::translate("SpanningTree",
                                                   "EROARE: Lista virfului %1, coloana %2: \"%3\" nu este un numar de "
                                                   "virf (1, 2, 3, ...)!")
                           .arg(u)
                           .arg(c)
                           .arg(text));
                return Found::Refused;
            }
            if (m_trace.visited.size() == kVisitedSize) {
                refuse(u, c,
                       QCoreApplication::translate("SpanningTree",
                                                   "EROARE: Din virful 1 se ajunge la mai mult de %1 de virfuri!")
                           .arg(kVisitedSize));
                return Found::Refused;
            }
            join(next, entry.vertex);
            step(StepKind::Join, u, c, entry.vertex);
        }
    }
    return Found::Level;
}

// Every entry of a in b's list goes, each with one entry of b in a's list.
// Discovery joins a vertex once, so each stands once in the level and its
// mentions are all the entries that name it.
void Extraction::siblingPass(const Level &next)
{
    m_nextLists.read(m_grid, next, m_lastCol);
    for (int i = 0; i < next.count; ++i) {
        const int a = next.vertices[i];
        for (const LevelLists::Mention &m : m_nextLists.mentions(i)) {
            LevelLists::Entry &e = m_nextLists.entry(m.entry);
            if (m.list == i || !e.present)
                continue;
            const int b = next.vertices[m.list];
            empty(StepKind::EmptySibling, b, e, a);
            emptyFirst(StepKind::EmptySibling, m_nextLists, i, a, b);
        }
    }
}

// The first mention of v in the level before is its tree edge; each later
// vertex of that level loses one mention of v, and v one mention of it.
void Extraction::secondParentPass(const Level &current, const Level &next)
{
    for (int k = 0; k < next.count; ++k) {
        const int v = next.vertices[k];
        int seenCount = 0;
        for (int i = 0; i < current.count; ++i) {
            const int u = current.vertices[i];
            for (LevelLists::Entry *e = m_currentLists.begin(i), *last = m_currentLists.end(i); e != last; ++e) {
                if (!e->present || e->vertex != v)
                    continue;
                if (seenCount == 0) {
                    seenCount = 1;
                    continue;
                }
                empty(StepKind::EmptyParent, u, *e, v);
                emptyFirst(StepKind::EmptyParent, m_nextLists, k, v, u);
                break;
            }
        }
    }
}

Trace Extraction::run()
{
    Level current, next;
    current.vertices[current.count++] = 1;
    m_trace.visited << 1;
    m_visited.insert(1);
    m_trace.levels << QList<int>{1};
    for (int depth = 0; current.count > 0; ++depth) {
        m_trace.steps << Step{StepKind::Level, 0, -1, -1, depth, current.count};
        next.count = 0;
        if (discover(current, next) != Found::Level)
            return m_trace;
        if (next.count > 0)
            m_trace.levels << QList<int>(next.vertices, next.vertices + next.count);
        siblingPass(next);
        if (current.count >= 2)
            secondParentPass(current, next);
        current = next;
        // Nothing outside a level's own passes and those of the level after
        // it empties its cells, so its lists as the passes left them are
        // those the second-parent pass of the next level reads.
        std::swap(m_currentLists, m_nextLists);
    }
    return m_trace;
}

} // namespace

Trace extractSpanningTree(const ListGrid &grid)
{
    return Extraction(grid).run();
}

ListGrid gridAfter(const Trace &trace)
{
    ListGrid after = trace.input;
    for (const CellPos &cell : trace.emptied)
        after.setCell(cell.col, cell.row, QString());
    return after;
}

bool notVisited(const QList<int> &visitedList, const QString &text)
{
    for (int v : visitedList)
        if (QString::number(v) == text)
            return false;
    return true;
}

} // namespace spanning
