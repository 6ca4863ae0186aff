/*
 * Converts between text and int. The throwing and the quiet conversion share one parser, so they
 * accept exactly the same texts and differ only in reporting failure: an EConvertError or an empty
 * optional.
 */
#include "platform/Convert.h"

#include "platform/Exceptions.h"

#include <cstdint>

namespace platform {

// Gives -1 for a character that is no digit in this base, which makes the parser reject the whole
// text, trailing spaces included.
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

QString notAnIntegerMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

QString withFullStop(const QString &message)
{
    // Compares character codes: "failed" gains a stop, while "failed." and "failed!" stay as they
    // are, since "!" sorts before ".".
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

// The value, or nothing; one parser for both the throwing and the quiet form.
static std::optional<int> parse(const QString &text)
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
    // The sign comes before the prefix, so "-$1F", "-x1F" and "-0x1F" all give -31.
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    // Nothing left to read: empty text, only spaces, or a bare sign or prefix.
    if (i >= n)
        return std::nullopt;

    // One past the largest magnitude (that of INT32_MIN): stop before overflow.
    constexpr std::int64_t limit = std::int64_t(1) << 31;
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            return std::nullopt;
        magnitude = magnitude * base + d;
        if (magnitude > limit)
            return std::nullopt;
    }

    const std::int64_t value = negative ? -magnitude : magnitude;
    // 2147483648 passes the limit in the loop but fits only with a minus sign; "$FFFFFFFF" has
    // already been refused there, not wrapped to -1.
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> tryStrToInt(const QString &text)
{
    return parse(text);
}

int StrToInt(const QString &text)
{
    const std::optional<int> value = parse(text);
    if (!value)
        throw EConvertError(notAnIntegerMessage(text));
    return *value;
}

QString IntToStr(int value)
{
    return QString::number(value);
}

} // namespace platform
