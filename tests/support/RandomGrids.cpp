/*
 * Makes random adjacency-list grids for seeded tests. testSeed picks and logs the seed, and
 * randomListGrid draws lengths and entries from the generator it is given, taking some from
 * oddTexts. Replaying a seed needs the same shape, the same order of draws and the same list of
 * odd texts.
 */
#include "support/RandomGrids.h"

#include <QtGlobal>

quint32 testSeed()
{
    bool ok = false;
    // An unset variable reads as empty text, which does not convert, so a fresh seed is drawn.
    // Since ok decides and not the value, 0 can be replayed too.
    const quint32 fixed = qEnvironmentVariable("TERVALO_SEED").toUInt(&ok);
    const quint32 seed = ok ? fixed : QRandomGenerator::global()->generate();
    qInfo("seed %u (TERVALO_SEED=%u replays it)", seed, seed);
    return seed;
}

const QStringList &oddTexts()
{
    static const QStringList texts = {
        QString(),
        QStringLiteral("0"),
        QStringLiteral("00"),
        QStringLiteral("02"),
        QStringLiteral("05"),
        QStringLiteral(" 7"),
        QStringLiteral("7 "),
        QStringLiteral("+3"),
        QStringLiteral("-1"),
        QStringLiteral("-3"),
        QStringLiteral("-0"),
        QStringLiteral("$A"),
        QStringLiteral("0x2"),
        QStringLiteral("1e2"),
        QStringLiteral("2.0"),
        QStringLiteral("1.5"),
        QStringLiteral("x"),
        QStringLiteral("7a"),
        QStringLiteral("99"),
        QStringLiteral("150"),
        QStringLiteral("\u0663"), // an Arabic-Indic three
        QStringLiteral("2147483647"),
        QStringLiteral("2147483648"),
        QStringLiteral("-2147483648"),
        QStringLiteral("00000000000000000000000000000003"),
        QStringLiteral("99999999999999999999999999999999"),
    };
    return texts;
}

adjlist::ListGrid randomListGrid(QRandomGenerator &rng, const RandomLists &shape)
{
    adjlist::ListGrid grid(adjlist::kCols, adjlist::kRows);
    const int rows = qBound(1, shape.vertices, adjlist::kRows);
    const int longest = qBound(0, shape.maxLength, adjlist::kListCols);
    for (int r = 0; r < rows; ++r) {
        const int length = int(rng.bounded(longest + 1));
        for (int c = 1; c <= length; ++c) {
            // With oddOneIn 0 the first test also keeps bounded from being called with 0.
            const bool odd = shape.oddOneIn > 0 && rng.bounded(shape.oddOneIn) == 0;
            grid.setCell(c, r,
                         odd ? oddTexts().at(rng.bounded(int(oddTexts().size())))
                             : QString::number(1 + rng.bounded(rows + 2)));
        }
    }
    return grid;
}
