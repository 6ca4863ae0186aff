#pragma once

#include "adjlist/ListGrid.h"

#include <QRandomGenerator>
#include <QStringList>

// One seed policy for every seeded test: a fresh seed each run, printed in
// the test's log, or the one TERVALO_SEED names, to replay a failure.
quint32 testSeed();

// Texts a cell can hold that are no plain vertex number: holes, zeros and
// leading zeros, blanks, signs, hexadecimal, exponents, letters, non-ASCII
// digits, numbers past the rows, values at and past the ends of the 32-bit
// range, long digits.
const QStringList &oddTexts();

// A random adjacency-list grid (14 by 99): `vertices` rows with lists of up
// to `maxLength` entries, each a vertex from 1 to vertices + 2 (a few name no
// row), or, one time in `oddOneIn`, one of the odd texts (0: never).
struct RandomLists {
    int vertices = 10;
    int maxLength = 13;
    int oddOneIn = 8;
};
adjlist::ListGrid randomListGrid(QRandomGenerator &rng, const RandomLists &shape);
