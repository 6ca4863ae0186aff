/*
 * Draws numbers, cell texts and whole grids from one block of bytes, each draw moving the same
 * read position forward. The same bytes therefore rebuild the same grid as long as the calls come
 * in the same order, and changing the order or number of draws changes what a stored input means.
 * FUZZ_CHECK aborts the process when a property doesn't hold.
 */
#pragma once

#include "platform/CellGrid.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Turns the fuzzer's bytes into cell texts: mostly small vertex numbers, with
// the troublesome forms mixed in (leading zeros, numbers past the grid, signs,
// hexadecimal, blanks, empty cells, raw text).
class FuzzInput {
public:
    // Keeps the pointer without copying, so the bytes must outlive this object.
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_pos >= m_size; }

    // Gives 0 once the bytes run out, so a text begun near the end can still be completed.
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    // Takes one byte, so the result never exceeds 255 however large `below` is. With `below` at 0
    // or less it returns 0 and consumes nothing.
    int number(int below) { return below > 0 ? byte() % below : 0; }

    QString cellText()
    {
        const uint8_t kind = byte();
        // 110 of the 256 byte values land here and give 1 to 24: 109 % 24 is 13, hence "14".
        if (kind < 110)
            return QString::number(1 + kind % 24); // a small vertex
        switch (kind % 16) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("0");
        case 2:
            return QStringLiteral("0") + QString::number(1 + byte() % 12); // leading zero
        case 3:
            return QStringLiteral("00");
        case 4:
            return QString::number(90 + byte() % 20); // around the last row
        case 5:
            // Goes from 100 to 1885, in steps of 7.
            return QString::number(100 + byte() * 7);
        case 6:
            return QStringLiteral("-") + QString::number(byte() % 5);
        case 7:
            return QStringLiteral("+") + QString::number(byte() % 5);
        case 8:
            return QStringLiteral("$") + QString::number(byte() % 16, 16);
        case 9:
            return QStringLiteral("0x") + QString::number(byte() % 16, 16);
        case 10:
            return QStringLiteral(" ") + QString::number(1 + byte() % 9);
        case 11:
            return QString::number(1 + byte() % 9) + QStringLiteral(" ");
        case 12:
            // This and the next case are the ends of the 32-bit int range; the one after them lies
            // beyond it.
            return QStringLiteral("2147483647");
        case 13:
            return QStringLiteral("-2147483648");
        case 14:
            return QStringLiteral("99999999999");
        default:
            return rawText();
        }
    }

    QString rawText()
    {
        const int length = number(6);
        QByteArray bytes;
        for (int i = 0; i < length; ++i)
            bytes += char(byte());
        return QString::fromLatin1(bytes);
    }

    // Fills columns 1 to cols - 1 of `rows` rows; column 0 holds the labels.
    void fillAdjacencyList(platform::CellGrid &grid, int rows)
    {
        static const QStringList labels = [] {
            QStringList texts;
            for (int r = 0; r < 99; ++r)
                texts << QString::number(r + 1);
            return texts;
        }();
        for (int r = 0; r < rows; ++r)
            grid.setCell(0, r, r < labels.size() ? labels[r] : QString::number(r + 1));
        // Each round draws at least one byte for the row, so the loop ends. A cell hit twice keeps
        // the later text.
        while (!empty()) {
            // About one round in 24 picks among all rows; the others stay within the first 26,
            // where the small vertex numbers of cellText() find filled lists.
            const int row = byte() % 24 == 0 ? number(rows) : number(qMin(rows, 26));
            const int col = 1 + number(grid.colCount() - 1);
            grid.setCell(col, row, cellText());
        }
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// A failed property: report it and stop, so the fuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                          \
            abort();                                                                                                   \
        }                                                                                                              \
    } while (0)
