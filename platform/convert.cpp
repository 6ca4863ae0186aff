/*
 * Turns text into a 32-bit integer and back. StrToInt moves one index over the text, past blanks,
 * sign and base prefix to the digits, and each refusal goes through invalid(), which throws with
 * the whole text quoted.
 */
#include "platform/convert.h"

#include "platform/exceptions.h"

#include <cstdint>

namespace platform {

// Gives -1 for a character that is no digit in the base: "a" is 10 in base 16 and -1 in base 10.
static int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (base == 16 && u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (base == 16 && u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value;
}

[[noreturn]] static void invalid(const QString &text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

int StrToInt(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    // No digits left to read: empty text, "-" and "0x" all end here.
    if (i >= n)
        invalid(text);

    // One past the largest magnitude (that of INT32_MIN): stop before overflow.
    constexpr std::int64_t limit = std::int64_t(1) << 31;
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            invalid(text);
        magnitude = magnitude * base + d;
        if (magnitude > limit)
            invalid(text);
    }

    const std::int64_t value = negative ? -magnitude : magnitude;
    // The loop lets 2147483648 through with either sign; only the negative value fits, so the
    // positive one is refused here.
    if (value > INT32_MAX || value < INT32_MIN)
        invalid(text);
    return static_cast<int>(value);
}

QString IntToStr(int value)
{
    return QString::number(value);
}

} // namespace platform
