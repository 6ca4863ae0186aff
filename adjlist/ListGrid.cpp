/*
 * Turns the texts of the adjacency-list grid into entries and supplies the two built-in examples.
 * readListEntries sends each cell it visits through treeEntry or graphEntry; that choice decides
 * what a text names and whether a blank ends the row. The example lists are static, built at the
 * first call, so the references handed out stay valid.
 */
#include "adjlist/ListGrid.h"

#include "platform/Convert.h"

#include <QCoreApplication>
#include <algorithm>

namespace adjlist {

bool endsList(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("0");
}

Entry treeEntry(const QString &text)
{
    if (endsList(text))
        return {};
    const std::optional<int> value = platform::tryStrToInt(text);
    return value ? Entry{EntryKind::Vertex, *value} : Entry{EntryKind::NotANumber};
}

Entry graphEntry(const QString &text)
{
    if (text.isEmpty())
        return {};
    const std::optional<int> value = platform::tryStrToInt(text);
    if (!value)
        return {EntryKind::NotANumber};
    // A text can convert and still name no vertex: "+4" gives 4 but fails here on its sign, while
    // "05" passes as 5.
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    if (!digits)
        return {EntryKind::NoVertex, *value};
    return *value == 0 ? Entry{} : Entry{EntryKind::Vertex, *value};
}

const QList<ExampleCell> &exampleTree()
{
    static const QList<ExampleCell> cells = {
        {1, 0, "2"},   {2, 0, "3"},   {1, 1, "4"},   {2, 1, "5"},   {1, 2, "6"},   {2, 2, "7"},
        {1, 3, "8"},   {1, 4, "9"},   {2, 4, "10"},  {1, 5, "17"},  {1, 6, "11"},  {1, 7, "12"},
        {2, 7, "13"},  {1, 8, "14"},  {2, 8, "15"},  {1, 9, "16"},  {1, 10, "18"}, {2, 10, "19"},
        {3, 10, "20"}, {4, 10, "21"}, {1, 18, "22"}, {1, 19, "23"},
    };
    return cells;
}

const QList<ExampleCell> &exampleGraph()
{
    // Each edge stands in both its lists: row 0 gives vertex 1 the neighbour 2, and row 1 gives
    // vertex 2 the neighbour 1.
    static const QList<ExampleCell> cells = {
        {1, 0, "2"}, {2, 0, "5"}, {3, 0, "7"}, {1, 1, "1"}, {2, 1, "3"}, {3, 1, "4"},
        {1, 2, "2"}, {2, 2, "4"}, {1, 3, "2"}, {2, 3, "3"}, {3, 3, "5"}, {1, 4, "1"},
        {2, 4, "4"}, {3, 4, "6"}, {1, 5, "5"}, {2, 5, "7"}, {1, 6, "1"}, {2, 6, "6"},
    };
    return cells;
}

ListGrid exampleGrid(const QList<ExampleCell> &example)
{
    ListGrid grid(kCols, kRows);
    for (const ExampleCell &cell : example)
        grid.setCell(cell.col, cell.row, QString::fromLatin1(cell.text));
    return grid;
}

ListEntries readListEntries(const ListGrid &grid, bool tree)
{
    ListEntries entries;
    // A grid smaller than 14 by 99 is read as far as it goes.
    const int rows = qMin(kRows, grid.rowCount());
    const int lastCol = qMin(kListCols, grid.colCount() - 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 1; c <= lastCol; ++c) {
            const QString &text = grid.cell(c, r);
            const Entry entry = tree ? treeEntry(text) : graphEntry(text);
            if (entry.kind == EntryKind::None) {
                // For a row "2", "", "5" a tree yields 2 alone, a graph 2 and 5.
                if (tree)
                    break;
                continue;
            }
            // A bad cell is recorded and the row goes on, in a tree as well.
            if (entry.kind != EntryKind::Vertex)
                entries.unnamed << UnnamedCell{c, r, text};
            else
                entries.named << ListEntry{r + 1, entry.vertex, c, r};
        }
    }
    return entries;
}

QString badCellMessage(int row, int col, const QString &text)
{
    // The cell's text goes in last, so a "%1" typed in it is not taken for a placeholder.
    return QCoreApplication::translate("adjlist::ListGrid",
                                       "Celula (rindul %1, coloana %2): \"%3\" nu este un numar de virf")
        .arg(row)
        .arg(col)
        .arg(text);
}

} // namespace adjlist
