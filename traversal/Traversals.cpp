#include "traversal/Traversals.h"

#include "platform/convert.h"

#include <QHash>
#include <array>

using platform::StringGridModel;
using platform::StrToInt;

namespace traversal {

int ResultLength(const StringGridModel &result)
{
    return qMin(kResultCells, result.ColCount());
}

void ClearResultRow(StringGridModel &result)
{
    result.FillCells(0, 0, ResultLength(result) - 1, 0, QString());
}

void WriteResultRow(StringGridModel &result, const QStringList &texts)
{
    StringGridModel::BatchUpdate batch(result);
    const int n = qMin(ResultLength(result), int(texts.size()));
    for (int col = 0; col < n; ++col)
        result.SetCell(col, 0, texts.at(col));
}

namespace {

// The texts of the result row's cells, counted, while a depth-first walk
// writes the row. The walk is then the row's only writer, so the visited test
// it calls for every successor can look here instead of reading 99 cells.
class ResultIndex {
public:
    explicit ResultIndex(const StringGridModel &result) : m_result(result), m_outer(s_active)
    {
        const int length = ResultLength(result);
        for (int col = 0; col < length; ++col)
            ++m_counts[result.CellRef(col, 0)];
        s_active = this;
    }
    ~ResultIndex() { s_active = m_outer; }
    ResultIndex(const ResultIndex &) = delete;
    ResultIndex &operator=(const ResultIndex &) = delete;

    // The index kept for this row, if a walk is writing it.
    static const ResultIndex *of(const StringGridModel &result)
    {
        for (const ResultIndex *index = s_active; index; index = index->m_outer)
            if (&index->m_result == &result)
                return index;
        return nullptr;
    }

    bool contains(const QString &text) const { return m_counts.contains(text); }

    // Writes a cell of the row, keeping the counts in step.
    void write(StringGridModel &result, int col, const QString &text)
    {
        const auto old = m_counts.find(result.CellRef(col, 0));
        if (old != m_counts.end() && --old.value() == 0)
            m_counts.erase(old);
        result.SetCell(col, 0, text);
        ++m_counts[text];
    }

private:
    const StringGridModel &m_result;
    const ResultIndex *m_outer;
    QHash<QString, int> m_counts;
    static thread_local const ResultIndex *s_active;
};

thread_local const ResultIndex *ResultIndex::s_active = nullptr;

} // namespace

bool NotInResult(const StringGridModel &result, const QString &text)
{
    if (const ResultIndex *index = ResultIndex::of(result))
        return !index->contains(text);
    const int length = ResultLength(result);
    for (int col = 0; col < length; ++col)
        if (result.CellRef(col, 0) == text)
            return false;
    return true;
}

// Row of vertex v, or -1 when v names no row (vertices 1 to RowCount have one).
// Compared before subtracting, so no value can overflow into a row.
static int rowOf(const StringGridModel &tree, int v)
{
    return v >= 1 && v <= tree.RowCount() ? v - 1 : -1;
}

static int lastListCol(const StringGridModel &tree)
{
    return qMin(kListCols, tree.ColCount() - 1);
}

// A list ends at the first cell that is "" or "0".
static bool endsList(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("0");
}

void DepthFirst(const StringGridModel &tree, StringGridModel &result, const VisitedTest &notInResult)
{
    const VisitedTest visitedTest =
        notInResult ? notInResult : [&result](const QString &text) { return NotInResult(result, text); };
    const int capacity = ResultLength(result);
    // One change signal for the row, also when a bad successor ends the walk.
    StringGridModel::BatchUpdate batch(result);
    ResultIndex index(result);

    // Every vertex on the stack stands in the result row, so it never holds
    // more than the row does.
    std::array<int, kResultCells + 1> stack{};
    int depth = 0;
    index.write(result, 0, QStringLiteral("1"));
    int nextCell = 1;
    stack[depth++] = 1;

    while (depth > 0) {
        const int row = rowOf(tree, stack[depth - 1]);
        QString found;
        if (row >= 0) {
            for (int col = 1; col <= lastListCol(tree); ++col) {
                const QString text = tree.Cell(col, row);
                if (endsList(text))
                    break;
                if (visitedTest(text)) {
                    found = text;
                    break;
                }
            }
        }
        if (found.isEmpty()) {
            --depth; // backtrack: the vertex below reads its list again
            continue;
        }
        if (nextCell >= capacity || depth >= int(stack.size()))
            return; // a vertex past the row's last cell: show what fits
        index.write(result, nextCell++, found);
        stack[depth++] = StrToInt(found);
    }
}

QStringList BreadthFirst(const StringGridModel &tree)
{
    std::array<int, kResultCells> level{};
    std::array<int, kResultCells> next{};
    QStringList gathered{QStringLiteral("1")};
    level[0] = 1;

    for (;;) {
        int nextCount = 0;
        for (int pos = 0; pos < kResultCells && level[pos] != 0; ++pos) {
            const int row = rowOf(tree, level[pos]);
            if (row < 0)
                continue;
            for (int col = 1; col <= lastListCol(tree); ++col) {
                const QString text = tree.Cell(col, row);
                if (endsList(text))
                    break;
                // Without a visited test a cycle lists forever: stop at a full row.
                if (gathered.size() >= kResultCells)
                    return gathered;
                next[nextCount++] = StrToInt(text);
                gathered.append(text);
            }
        }
        if (next[0] == 0)
            return gathered;
        level = next;
        next.fill(0);
    }
}

} // namespace traversal
