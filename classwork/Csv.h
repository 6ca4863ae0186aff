#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Comma-separated values as RFC 4180 has them: fields between separators, a
// field in double quotes may hold separators, line breaks and doubled quotes
// (""), records end at CRLF or LF. In quotes, \\ and \uXXXX stand for a
// backslash and the character of that code. QtCore only.
namespace classwork {

// A record and the line it begins on (from 1), and the line each of its
// fields begins on (a quoted field may hold line breaks).
struct CsvRecord {
    int line = 0;
    QStringList fields;
    QList<int> fieldLines;
};

// A line that cannot be read, with the reason.
struct CsvProblem {
    int line = 0;
    QString problem;
    bool operator==(const CsvProblem &) const = default;
};

struct CsvReading {
    QList<CsvRecord> records;
    QList<CsvProblem> problems;
};

// Reads every record of the text; blank lines are no records. A byte order
// mark at the start is skipped. Blanks before an opening quote and after a
// closing one are dropped; a quote inside an unquoted field is kept as text. A record whose quoted field is followed by
// anything but a separator or the line's end is a problem of the line where that comes, and reading goes on at the next
// line; a quote left open runs to the end of the text and is a problem at the line it opened on.
CsvReading readCsv(QStringView text, QChar separator = u',');

// The field as a record holds it: in quotes, with its quotes doubled, when it
// holds a separator, a quote, a line break or blanks at either end. A control
// character (but a line break or a tab) or a lone surrogate is written in
// quotes as \uXXXX, and a backslash in quotes as \\, so that a file holds no
// character that a text tool cuts or drops, and reads back as written.
QString csvField(const QString &field, QChar separator = u',');
// The text with every control character, line breaks and tabs too, and every
// lone surrogate written as \uXXXX: for one line of a message or a terminal.
QString visibleText(const QString &text);
// The fields joined by the separator, ended by CRLF.
QString csvLine(const QStringList &fields, QChar separator = u',');

} // namespace classwork
