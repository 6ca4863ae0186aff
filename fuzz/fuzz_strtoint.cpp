// StrToInt against an independent reading of the same rules.
#include "FuzzInput.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"

#include <QRegularExpression>
#include <cstdio>
#include <optional>

// Reads the text as optional blanks, a sign, a hex prefix and digits, or gives nullopt; it calls
// no platform code, so a mistake there can't repeat itself here.
static std::optional<int> reference(const QString &text)
{
    // \z rather than $, which would also match before a final newline.
    static const QRegularExpression form(QStringLiteral("^ *([+-]?)(\\$|x|X|0x|0X)?([0-9A-Fa-f]+)\\z"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const bool hex = !m.captured(2).isEmpty();
    const QString digits = m.captured(3);
    // The pattern takes hex digits with or without a prefix: "$1F" goes on as 31, "1F" is refused
    // here.
    if (!hex && digits.contains(QRegularExpression(QStringLiteral("[A-Fa-f]"))))
        return std::nullopt;
    bool ok = false;
    // Strip leading zeros so the 64-bit reading cannot overflow on them.
    QString trimmed = digits;
    while (trimmed.size() > 1 && trimmed.startsWith(u'0'))
        trimmed.remove(0, 1);
    // Twelve digits fit 64 bits even in hex, and a longer number without leading zeros is far
    // outside int anyway.
    if (trimmed.size() > 12)
        return std::nullopt;
    qlonglong value = trimmed.toLongLong(&ok, hex ? 16 : 10);
    if (!ok)
        return std::nullopt;
    if (m.captured(1) == QStringLiteral("-"))
        value = -value;
    // Tested after the sign, in 64 bits, so -2147483648 passes while 2147483648 is refused.
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return int(value);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<int> expected = reference(text);
    try {
        const int value = platform::StrToInt(text);
        FUZZ_CHECK(expected.has_value());
        FUZZ_CHECK(*expected == value);
        // Whatever form was read, such as "$1F", its decimal text "31" must read back as the same
        // value.
        FUZZ_CHECK(platform::StrToInt(platform::IntToStr(value)) == value);
    } catch (const platform::EConvertError &e) {
        FUZZ_CHECK(!expected.has_value());
        FUZZ_CHECK(e.message() == QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    return 0;
}
