#pragma once

#include <QChar>
#include <bitset>

namespace platform {

// A set over the characters "0" to "9"; any other character is never a member.
class DigitSet {
public:
    void insert(QChar c)
    {
        if (isDigit(c))
            m_bits.set(c.unicode() - u'0');
    }
    bool contains(QChar c) const { return isDigit(c) && m_bits.test(c.unicode() - u'0'); }
    bool operator==(const DigitSet &) const = default;

private:
    static bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
    std::bitset<10> m_bits;
};

// The digit key filter of every input grid: backspace and the characters in
// the set pass, anything else is discarded (set to the null character).
inline void digitKeyFilter(const DigitSet &digits, QChar &key)
{
    if (key == QChar(8) || digits.contains(key))
        return;
    key = QChar(0);
}

} // namespace platform
