/*
 * Checks a student's typed answer against the algorithm's, with the small text helpers around it.
 * splitVertices cuts the answer through splitItems and refuses it at the first item that is no
 * number; compareSequence sets two item lists side by side and reports the first mismatch. The
 * functions share no state.
 */
#include "adjlist/Prediction.h"

#include "platform/Convert.h"

#include <QCoreApplication>

namespace adjlist {

bool inGrid(const ListGrid &grid, int col, int row)
{
    return col >= 0 && row >= 0 && col < grid.colCount() && row < grid.rowCount();
}

QString cellText(const ListGrid &grid, int col, int row)
{
    return inGrid(grid, col, row) ? grid.cell(col, row) : QString();
}

QString countOf(qsizetype n, const QString &one, const QString &few, const QString &many)
{
    if (n == 1)
        return one;
    // From 20 on, and at a round hundred, the noun takes "de".
    const qsizetype tail = n % 100;
    // 0 and 101 take `few`; 20, 100 and 120 take `many`. The n > 0 test keeps 0 from counting as a
    // round hundred.
    return (n > 0 && (tail == 0 || tail >= 20) ? many : few).arg(n);
}

QString correctMessage()
{
    return QCoreApplication::translate("Prediction", "Corect!");
}

QStringList splitItems(const QString &answer)
{
    QStringList items;
    items.reserve(answer.size() / 2 + 1);
    qsizetype start = -1;
    // Runs one past the last character so that the end closes the last item. A start of -1 means
    // between items, so "3, 14" gives "3" and "14" with no empty item.
    for (qsizetype i = 0; i <= answer.size(); ++i) {
        const bool separator = i == answer.size() || answer[i].isSpace() || answer[i] == u',';
        if (separator && start >= 0) {
            items << answer.mid(start, i - start);
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    return items;
}

TypedList splitVertices(const QString &answer)
{
    TypedList typed;
    typed.items = splitItems(answer);
    for (const QString &item : std::as_const(typed.items)) {
        if (!platform::tryStrToInt(item)) {
            typed.problem = QCoreApplication::translate("Prediction", "\"%1\" nu este un numar de virf").arg(item);
            // Items and problem are never both filled; an empty answer leaves both empty.
            typed.items.clear();
            break;
        }
    }
    return typed;
}

Verdict compareSequence(const QStringList &typed, const QStringList &expected, const SequenceTexts &texts)
{
    // For "1 3" against "1 2 4" the loop stops at index 1, which the message calls 2. The length
    // tests matter once the common part agrees.
    const qsizetype common = qMin(typed.size(), expected.size());
    for (qsizetype i = 0; i < common; ++i)
        if (typed[i] != expected[i])
            return {false, texts.differs.arg(i + 1).arg(typed[i], expected[i]), int(i)};
    if (typed.size() < expected.size())
        return {false, texts.missing.arg(common + 1).arg(expected[common]), int(common)};
    if (typed.size() > expected.size())
        return {false, texts.extra.arg(common + 1).arg(typed[common]), int(common)};
    return {true, correctMessage()};
}

QStringList numberTexts(const QList<int> &values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (int v : values)
        texts << QString::number(v);
    return texts;
}

QString stripLine(const QString &label, const QStringList &items)
{
    return items.isEmpty() ? label : label + u' ' + items.join(u' ');
}

} // namespace adjlist
