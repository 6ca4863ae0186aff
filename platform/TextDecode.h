#pragma once

#include <QByteArray>
#include <QString>

// The text of a names file or a class's CSV, which a teacher may have saved
// from a spreadsheet in UTF-8 or in the Windows code page of Central Europe.
namespace platform {

struct DecodedText {
    QString text;
    // The bytes were not UTF-8 and were read as Windows-1250.
    bool windows1250 = false;
};

// UTF-8 with its byte-order mark skipped; bytes that are not valid UTF-8 are
// read as Windows-1250 instead (the five bytes it leaves unassigned as U+FFFD).
DecodedText decodeText(const QByteArray &bytes);

} // namespace platform
