#pragma once

#include <QString>
#include <optional>

namespace platform {

// Leading blanks, an optional sign, then decimal digits or a hexadecimal
// number after "$", "x" or "0x"; nothing may follow. Throws EConvertError
// for anything else, and for values outside the signed 32-bit range.
int StrToInt(const QString &text);

QString IntToStr(int value);

// The conversion error's message for a text: "'%s' is not a valid integer value".
QString notAnIntegerMessage(const QString &text);

// The message as the error box shows it: a full stop is added when the last
// character sorts after ".", so "value" ends with one and "!" keeps its own.
QString withFullStop(const QString &message);

// StrToInt without the throw: nothing when the text is no whole number.
std::optional<int> tryStrToInt(const QString &text);

// A text that failed the conversion, and the grid cell that held it (-1, -1
// for a text that is not in a grid).
struct ConversionError {
    int col = -1;
    int row = -1;
    QString text;

    QString message() const { return notAnIntegerMessage(text); }
    bool operator==(const ConversionError &) const = default;
};

} // namespace platform
