#include "traversal/Traversals.h"

#include <QSet>
#include <array>
#include <vector>

using adjlist::endsList;
using adjlist::EntryKind;
using adjlist::kListCols;
using adjlist::ListGrid;
using platform::ConversionError;

namespace traversal {

namespace {

// Row of vertex v, or -1 when v names no row (vertices 1 to the row count
// have one). Compared before subtracting, so no value can overflow into a row.
int rowOf(const ListGrid &tree, int v)
{
    return v >= 1 && v <= tree.rowCount() ? v - 1 : -1;
}

int lastListCol(const ListGrid &tree)
{
    return qMin(kListCols, tree.colCount() - 1);
}

Step cellStep(StepKind kind, int vertex, int col, int row)
{
    return Step{kind, vertex, col, row};
}

// Room for the steps of a class-sized tree, so that a walk seldom regrows
// its list.
constexpr qsizetype kTypicalSteps = 512;

} // namespace

Trace depthFirst(const ListGrid &tree)
{
    Trace t;
    t.input = tree;
    t.steps.reserve(kTypicalSteps);
    // The result row is the visited set: the texts written so far. A vertex
    // back on top reads its list again from column 1, so each cell also
    // remembers once its text is known to be visited: a text stays visited.
    QSet<QString> visited;
    std::vector<bool> known(std::size_t(qMax(0, tree.rowCount())) * (kListCols + 1));
    auto isVisited = [&](int col, int row, const QString &text) {
        const std::size_t at = std::size_t(row) * (kListCols + 1) + std::size_t(col);
        if (!known[at] && visited.contains(text))
            known[at] = true;
        return bool(known[at]);
    };
    // Every vertex on the stack stands in the result row, so it never holds
    // more than the row does.
    std::array<int, kResultCells + 1> stack{};
    int depth = 0;

    const QString root = QStringLiteral("1");
    t.order << root;
    visited.insert(root);
    t.steps << Step{StepKind::Visit, 0, -1, -1, 0};
    stack[depth++] = 1;
    t.steps << Step{StepKind::Push, 0, -1, -1, -1, 1};

    while (depth > 0) {
        const int v = stack[depth - 1];
        const int row = rowOf(tree, v);
        bool pushed = false;
        if (row < 0) {
            t.steps << cellStep(StepKind::ListEnd, v, -1, -1); // no row: an empty list
        } else {
            int col = 1;
            for (; col <= lastListCol(tree); ++col) {
                const QString &text = tree.cell(col, row);
                if (endsList(text)) {
                    t.steps << cellStep(StepKind::ListEnd, v, col, row);
                    break;
                }
                if (isVisited(col, row, text)) {
                    t.steps << cellStep(StepKind::Skip, v, col, row);
                    continue;
                }
                if (t.order.size() >= kResultCells || depth >= int(stack.size())) {
                    t.steps << cellStep(StepKind::Full, v, col, row); // show what fits
                    return t;
                }
                t.steps << Step{StepKind::Visit, v, col, row, int(t.order.size())};
                t.order << text;
                visited.insert(text);
                const adjlist::Entry entry = adjlist::treeEntry(text);
                if (entry.kind != EntryKind::Vertex) {
                    t.steps << cellStep(StepKind::Error, v, col, row);
                    t.error = ConversionError{col, row, text};
                    return t;
                }
                stack[depth++] = entry.vertex;
                t.steps << Step{StepKind::Push, v, col, row, -1, entry.vertex};
                pushed = true;
                break;
            }
            if (col > lastListCol(tree))
                t.steps << cellStep(StepKind::ListEnd, v, col, row);
        }
        if (!pushed) {
            --depth; // backtrack: the vertex below reads its list again
            t.steps << Step{StepKind::Pop, v};
        }
    }
    return t;
}

Trace breadthFirst(const ListGrid &tree)
{
    Trace t;
    t.input = tree;
    t.steps.reserve(kTypicalSteps);
    std::array<int, kResultCells> level{};
    std::array<int, kResultCells> next{};
    QStringList gathered{QStringLiteral("1")};
    level[0] = 1;
    t.steps << Step{StepKind::Start, 0, -1, -1, 0, 1};

    for (;;) {
        int nextCount = 0;
        for (int pos = 0; pos < kResultCells; ++pos) {
            const int v = level[pos];
            if (v == 0) {
                t.steps << Step{StepKind::LevelEnd, 0, -1, -1, pos};
                break;
            }
            t.steps << Step{StepKind::Expand, v, -1, -1, pos};
            const int row = rowOf(tree, v);
            if (row < 0)
                continue; // no row: a leaf
            int col = 1;
            for (; col <= lastListCol(tree); ++col) {
                const QString &text = tree.cell(col, row);
                if (endsList(text)) {
                    t.steps << cellStep(StepKind::ListEnd, v, col, row);
                    break;
                }
                // Without a visited test a cycle lists forever: stop at a full row.
                if (gathered.size() >= kResultCells) {
                    t.steps << cellStep(StepKind::Full, v, col, row);
                    t.order = gathered;
                    return t;
                }
                const adjlist::Entry entry = adjlist::treeEntry(text);
                if (entry.kind != EntryKind::Vertex) {
                    t.steps << cellStep(StepKind::Error, v, col, row);
                    t.error = ConversionError{col, row, text};
                    return t; // the row was cleared and stays empty
                }
                next[nextCount++] = entry.vertex;
                t.steps << Step{StepKind::Enqueue, v, col, row, int(gathered.size()), entry.vertex};
                gathered.append(text);
            }
            if (col > lastListCol(tree))
                t.steps << cellStep(StepKind::ListEnd, v, col, row);
        }
        if (next[0] == 0) {
            t.order = gathered;
            return t;
        }
        level = next;
        next.fill(0);
        t.steps << Step{StepKind::NextLevel, 0, -1, -1, -1, nextCount};
    }
}

QString stepText(const Trace &trace, const Step &step)
{
    if (step.col < 0)
        return QStringLiteral("1");
    return trace.input.cell(step.col, step.row);
}

bool notInResult(const platform::CellGrid &resultRow, const QString &text)
{
    const int length = qMin(kResultCells, resultRow.colCount());
    for (int col = 0; col < length; ++col)
        if (resultRow.cell(col, 0) == text)
            return false;
    return true;
}

} // namespace traversal
