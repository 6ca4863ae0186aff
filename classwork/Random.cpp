#include "classwork/Random.h"

namespace classwork {

quint64 Random::next()
{
    m_state += 0x9E3779B97F4A7C15ULL;
    quint64 z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

quint32 Random::below(quint32 bound)
{
    if (bound == 0)
        return 0;
    // The high word of x * bound is uniform once the low words that fall in
    // the uneven remainder (2^32 mod bound of them) are drawn again.
    quint64 product = quint64(next32()) * bound;
    quint32 low = quint32(product);
    if (low < bound) {
        const quint32 threshold = quint32(0U - bound) % bound;
        while (low < threshold) {
            product = quint64(next32()) * bound;
            low = quint32(product);
        }
    }
    return quint32(product >> 32);
}

int Random::between(int low, int high)
{
    if (high <= low)
        return low;
    return low + int(below(quint32(qint64(high) - low + 1)));
}

} // namespace classwork
