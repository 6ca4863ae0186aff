#pragma once

#include "adjlist/ListGrid.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>

// What the step players of labs 2 to 4 share beneath their widgets: an arc of
// the picture, and the checking of a student's typed prediction against the
// algorithm's answer. QtCore only; checking is a pure function, so a quiz
// window keeps its own attempts.
namespace adjlist {

// An arc of the picture: the entry `to` read in the list of `from`.
struct Arc {
    int from = -1;
    int to = -1;
    bool operator==(const Arc &) const = default;
};

inline size_t qHash(const Arc &arc, size_t seed = 0)
{
    return qHashMulti(seed, arc.from, arc.to);
}

// The answer to one prediction.
struct Verdict {
    bool correct = false;
    // "Corect!", the first mismatch, or what is wrong with the typed text.
    QString message;
    // The first position (from 0) where the answer and the algorithm differ;
    // -1 when correct or when the text could not be read.
    int position = -1;
    // The player frame that shows the algorithm at the mismatch, for a jump
    // there; -1 when there is none.
    int frame = -1;
    bool operator==(const Verdict &) const = default;
};

QString correctMessage();

// The typed items, or the sentence saying why the text cannot be read.
struct TypedList {
    QStringList items;
    QString problem;
};

// The items between blanks and commas.
QStringList splitItems(const QString &answer);

// Splits on blanks and commas. Every item must be a whole number as the
// exercises read one (StrToInt: "7", "-3", "$A"), since an order holds the
// texts of the grid as they stand; else the problem is
// `"x" nu este un numar de virf`.
TypedList splitVertices(const QString &answer);

// The messages of one kind of sequence, each with %1 the position (from 1):
// `differs` with %2 typed and %3 expected, `missing` with %2 expected,
// `extra` with %2 typed.
struct SequenceTexts {
    QString differs;
    QString missing;
    QString extra;
};

// Compares item by item, as texts: "02" and "2" differ, as they do in the
// result row. The verdict's frame is left at -1 for the caller to fill.
Verdict compareSequence(const QStringList &typed, const QStringList &expected, const SequenceTexts &texts);

// Two lists, item by item. QList<int>'s own == hands memcmp a null pointer
// when one empty list has storage and the other has none.
template <class T> bool sameItems(const QList<T> &a, const QList<T> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Whether (col, row) lies in the grid, and the text of a cell a step reads
// ("" outside the grid).
bool inGrid(const ListGrid &grid, int col, int row);
QString cellText(const ListGrid &grid, int col, int row);

// A count and its noun as Romanian writes them: "un virf" (`one`), "5 virfuri"
// (`few`, "%1 virfuri"), "20 de virfuri" (`many`, "%1 de virfuri"); the
// forms come translated, the choice between them is made here.
QString countOf(qsizetype n, const QString &one, const QString &few, const QString &many);

// The numbers of a list as the strips show them.
QStringList numberTexts(const QList<int> &values);

// "Label: 1 2 4", or "Label:" alone for an empty list.
QString stripLine(const QString &label, const QStringList &items);

} // namespace adjlist
