#pragma once

#include <QList>
#include <QtGlobal>

// The random numbers behind the exercises, written out in full so that a code
// gives the same graph on every machine, build and compiler: the standard
// library's engines are fixed but its distributions are not, so the mapping
// from raw numbers to ranges and shuffles is ours too. Changing anything here
// changes every exercise code's graph (the pinned table in the tests says so).
namespace classwork {

// SplitMix64 (Steele, Lea and Flood): one 64-bit state, a fixed increment and
// a mixing function. Small, fast and good enough for drawing small graphs.
class Random {
public:
    explicit Random(quint64 seed) : m_state(seed) {}

    quint64 next();
    // The high half of next(): its best bits.
    quint32 next32() { return quint32(next() >> 32); }
    // Uniform in [0, bound), by Lemire's multiply-and-reject on 32 bits; 0
    // when bound is 0.
    quint32 below(quint32 bound);
    // Uniform in [low, high]; low when high < low.
    int between(int low, int high);
    // True with probability numerator / denominator.
    bool chance(quint32 numerator, quint32 denominator) { return below(denominator) < numerator; }

    // Fisher-Yates, from the last item down.
    template <class T> void shuffle(QList<T> &items)
    {
        for (qsizetype i = items.size() - 1; i > 0; --i)
            items.swapItemsAt(i, qsizetype(below(quint32(i + 1))));
    }

private:
    quint64 m_state;
};

} // namespace classwork
