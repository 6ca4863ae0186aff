#pragma once

#include <QString>

namespace platform {

// Leading blanks, an optional sign, then decimal digits or a hexadecimal
// number after "$", "x" or "0x"; nothing may follow. Throws EConvertError
// for anything else, and for values outside the signed 32-bit range.
int StrToInt(const QString &text);

QString IntToStr(int value);

} // namespace platform
