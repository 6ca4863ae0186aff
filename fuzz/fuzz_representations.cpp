// The nine operations of lab 1 over grids of 0 to 10 vertices holding any
// texts: the source never changes, nothing is written outside the target,
// the target has its size and only the texts it may hold, and conversions
// that lose nothing come back to where they started.
#include "FuzzInput.h"
#include "platform/Convert.h"
#include "representations/Conversions.h"

#include <cstdio>

using platform::CellGrid;
using namespace representations;

namespace {

constexpr int kArea = 16; // looked at beyond every grid's size

struct Snapshot {
    QString cells[kArea][kArea];
    explicit Snapshot(const CellGrid &g)
    {
        for (int c = 0; c < kArea; ++c)
            for (int r = 0; r < kArea; ++r)
                cells[c][r] = g.cell(c, r);
    }
};

bool same(const CellGrid &g, const Snapshot &s)
{
    for (int c = 0; c < kArea; ++c)
        for (int r = 0; r < kArea; ++r)
            if (g.cell(c, r) != s.cells[c][r])
                return false;
    return true;
}

bool untouchedOutside(const CellGrid &g, const Snapshot &s)
{
    for (int c = 0; c < kArea; ++c)
        for (int r = 0; r < kArea; ++r)
            if ((c >= g.colCount() || r >= g.rowCount()) && g.cell(c, r) != s.cells[c][r])
                return false;
    return true;
}

QString matrixText(FuzzInput &in)
{
    switch (in.byte() % 8) {
    case 0:
    case 1:
    case 2:
        return QStringLiteral("0");
    case 3:
    case 4:
        return QStringLiteral("1");
    case 5:
        return QStringLiteral("-1");
    default:
        return in.cellText();
    }
}

QString listText(FuzzInput &in, int n)
{
    const uint8_t kind = in.byte();
    if (kind < 150)
        return QString::number(1 + kind % qMax(1, n + 1));
    if (kind < 190)
        return QStringLiteral("0");
    return in.cellText();
}

void fill(FuzzInput &in, CellGrid &g, bool list, int n)
{
    // Texts inside and just outside the grid's size.
    for (int i = 0; i < 40 && !in.empty(); ++i) {
        const int c = in.number(13), r = in.number(13);
        g.setCell(c, r, list ? listText(in, n) : matrixText(in));
    }
}

// Which data cells of a matrix hold exactly "1", row by row.
QList<bool> ones(const CellGrid &adj, int n)
{
    QList<bool> out;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            out << (adj.cell(j, i) == QStringLiteral("1"));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const int n = int(in.byte() % 13) - 2; // -2 .. 10
    const int m = int(in.byte() % 13) - 2;
    // The arc count as "OK" let it through: any text but a number above 10.
    QString arcText = in.byte() % 16 == 0 ? in.cellText() : QString::number(m);
    if (platform::tryStrToInt(arcText).value_or(0) > 10)
        arcText = QString::number(m);
    const int source = in.byte() % 3; // incidence, adjacency, list

    CellGrid inc(2, 2), adj(2, 2), list(2, 2);
    setUpIncidenceGrid(inc, n, m);
    setUpAdjacencyGrid(adj, n);
    setUpListGrid(list, n);
    CellGrid *grids[] = {&inc, &adj, &list};
    fill(in, *grids[source], source == 2, n);
    // Earlier texts in the targets, inside and outside their sizes.
    for (int g = 0; g < 3; ++g)
        if (g != source)
            fill(in, *grids[g], g == 2, n);

    const Snapshot sourceBefore(*grids[source]);
    for (int target = 0; target < 3; ++target) {
        if (target == source)
            continue;
        CellGrid &t = *grids[target];
        const Snapshot targetBefore(t);
        Conversion conversion;
        if (source == 0 && target == 1)
            conversion = incidenceToAdjacency(inc, adj);
        else if (source == 0 && target == 2)
            conversion = incidenceToList(inc, list);
        else if (source == 1 && target == 0)
            conversion = adjacencyToIncidence(adj, inc, arcText);
        else if (source == 1 && target == 2)
            conversion = adjacencyToList(adj, list);
        else if (source == 2 && target == 0)
            conversion = listToIncidence(list, inc, arcText);
        else
            conversion = listToAdjacency(list, adj);
        t = conversion.target;
        const bool failed = conversion.error.has_value();
        FUZZ_CHECK(same(*grids[source], sourceBefore));
        FUZZ_CHECK(untouchedOutside(t, targetBefore));
        // Only a list source or a bad arc count can fail.
        FUZZ_CHECK(!failed || source == 2 || target == 0);
        const int vn = source == 2 ? listVertexCount(list) : matrixVertexCount(*grids[source]);
        FUZZ_CHECK(t.colCount() == qMax(1, vn + 1));
        if (target == 1)
            FUZZ_CHECK(t.rowCount() == qMax(1, vn + 1));
        if (target == 2)
            FUZZ_CHECK(t.rowCount() == qMax(1, vn));
        if (failed)
            continue;
        for (int c = 1; c < t.colCount(); ++c)
            for (int r = (target == 2 ? 0 : 1); r < t.rowCount(); ++r) {
                const QString x = t.cell(c, r);
                if (target == 0)
                    FUZZ_CHECK(x == QStringLiteral("0") || x == QStringLiteral("1") || x == QStringLiteral("-1"));
                else if (target == 1)
                    FUZZ_CHECK(x == QStringLiteral("0") || x == QStringLiteral("1"));
            }
        if (target == 2) {
            // Each list: successors 1..n, then "0" unless full, then nothing.
            for (int r = 0; r < t.rowCount() && vn > 0; ++r) {
                int c = 1;
                while (c <= vn && t.cell(c, r) != QStringLiteral("0")) {
                    bool ok = false;
                    const int v = t.cell(c, r).toInt(&ok);
                    FUZZ_CHECK(ok && v >= 1 && v <= vn);
                    ++c;
                }
                for (++c; c <= vn; ++c)
                    FUZZ_CHECK(t.cell(c, r).isEmpty());
            }
        }
    }

    // Adjacency -> list -> adjacency loses nothing.
    if (source == 1 && n >= 1) {
        const CellGrid list2 = adjacencyToList(adj, CellGrid(2, 2)).target;
        const CellGrid adj2 = listToAdjacency(list2, CellGrid(2, 2)).target;
        FUZZ_CHECK(ones(adj2, n) == ones(adj, n));
    }

    // The saved lines: "i - " and every data cell followed by one blank.
    const QStringList lines = listFileLines(list);
    const int vn = listVertexCount(list);
    FUZZ_CHECK(lines.size() == qMax(0, vn));
    for (int i = 0; i < lines.size(); ++i) {
        QString expected = QString::number(i + 1) + QStringLiteral(" - ");
        for (int c = 1; c < list.colCount(); ++c)
            expected += list.cell(c, i) + u' ';
        FUZZ_CHECK(lines[i] == expected);
    }
    return 0;
}
