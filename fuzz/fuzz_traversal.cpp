// Both traversals over a 99-by-14 grid filled from the fuzzer's bytes.
#include "FuzzInput.h"
#include "platform/convert.h"
#include "platform/exceptions.h"
#include "traversal/Traversals.h"

#include <QSet>
#include <cstdio>

static QSet<QString> listTexts(const platform::StringGridModel &tree)
{
    QSet<QString> texts;
    for (int r = 0; r < 99; ++r)
        for (int c = 1; c < 14; ++c)
            texts.insert(tree.Cell(c, r));
    return texts;
}

// The result row: a prefix of non-empty texts, "1" first, nothing after it,
// every text read from the grid.
static int checkRow(const platform::StringGridModel &row, const QSet<QString> &texts)
{
    int used = 0;
    while (used < 99 && !row.Cell(used, 0).isEmpty())
        ++used;
    FUZZ_CHECK(used >= 1);
    FUZZ_CHECK(row.Cell(0, 0) == QStringLiteral("1"));
    for (int c = used; c < 120; ++c)
        FUZZ_CHECK(row.Cell(c, 0).isEmpty());
    for (int c = 1; c < used; ++c)
        FUZZ_CHECK(texts.contains(row.Cell(c, 0)));
    return used;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    platform::StringGridModel tree(14, 99);
    input.fillAdjacencyList(tree, 99);
    const QSet<QString> texts = listTexts(tree);

    platform::StringGridModel row(99, 1);
    row.SetCell(50, 0, QStringLiteral("old")); // the caller clears it first
    traversal::ClearResultRow(row);
    row.SetCell(0, 0, QString());
    bool failed = false;
    try {
        traversal::DepthFirst(tree, row);
    } catch (const platform::EConvertError &) {
        failed = true;
    }
    const int used = checkRow(row, texts);
    // Each distinct text is visited once.
    QSet<QString> seen;
    for (int c = 0; c < used; ++c) {
        FUZZ_CHECK(!seen.contains(row.Cell(c, 0)));
        seen.insert(row.Cell(c, 0));
    }
    if (failed) {
        // The text that failed to convert was written before the error.
        bool ok = false;
        FUZZ_CHECK(used >= 2);
        try {
            platform::StrToInt(row.Cell(used - 1, 0));
        } catch (const platform::EConvertError &) {
            ok = true;
        }
        FUZZ_CHECK(ok);
    }

    try {
        const QStringList order = traversal::BreadthFirst(tree);
        FUZZ_CHECK(!order.isEmpty() && order.size() <= 99);
        traversal::ClearResultRow(row);
        traversal::WriteResultRow(row, order);
        FUZZ_CHECK(checkRow(row, texts) == order.size());
    } catch (const platform::EConvertError &) {
    }
    return 0;
}
