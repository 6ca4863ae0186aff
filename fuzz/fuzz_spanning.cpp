// The spanning-tree extraction over a 99-by-14 grid filled from the fuzzer's
// bytes: it empties only list cells it read, reports each one, and on a
// refusal changes nothing.
#include "FuzzInput.h"
#include "platform/exceptions.h"
#include "spanning/SpanningTree.h"

#include <QSet>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    platform::StringGridModel grid(14, 99);
    input.fillAdjacencyList(grid, 99);
    platform::StringGridModel before(14, 99);
    for (int r = 0; r < 120; ++r)
        for (int c = 0; c < 20; ++c)
            before.SetCell(c, r, grid.Cell(c, r));

    QList<QPair<int, int>> emptied;
    QString refusal;
    try {
        refusal = ExtractSpanningTree(grid, [&](int col, int row) { emptied.append({col, row}); });
    } catch (const platform::EConvertError &) {
    }
    QSet<QPair<int, int>> emptiedSet(emptied.begin(), emptied.end());
    FUZZ_CHECK(emptiedSet.size() == emptied.size()); // no cell emptied twice
    if (!refusal.isEmpty()) {
        FUZZ_CHECK(refusal.startsWith(QStringLiteral("EROARE: ")));
        FUZZ_CHECK(emptied.isEmpty());
    }
    for (const auto &cell : emptied) {
        FUZZ_CHECK(cell.first >= 1 && cell.first <= 13);
        FUZZ_CHECK(cell.second >= 0 && cell.second <= 98);
        FUZZ_CHECK(!before.Cell(cell.first, cell.second).isEmpty());
        FUZZ_CHECK(before.Cell(cell.first, cell.second) != QStringLiteral("0"));
    }
    for (int r = 0; r < 120; ++r)
        for (int c = 0; c < 20; ++c) {
            const bool wasEmptied = emptiedSet.contains({c, r});
            FUZZ_CHECK(grid.Cell(c, r) == (wasEmptied ? QString() : before.Cell(c, r)));
        }
    FUZZ_CHECK(VisitedList[0] == 1);
    return 0;
}
