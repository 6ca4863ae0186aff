#pragma once

#include "exercise/ExerciseInput.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The files a student saves and opens: the program's own exercise format, and
// the adjacency-list text that lab 1 saves. Plain UTF-8 text a person can
// read and write by hand; one reader for each, with a Romanian message that
// names the line of every fault. QtCore only.
namespace exercise {

// The version this program writes and reads.
constexpr int kFormatVersion = 1;
// Larger files are refused before they are read.
constexpr qint64 kMaxFileBytes = 512 * 1024;

// The exercise as a file of the program's own format.
QByteArray writeExercise(const Input &input);

// What reading a file gives: an input, or why there is none.
struct ReadResult {
    std::optional<Input> input;
    // "Linia 4: ..." (or a fault of the whole file), when there is no input.
    QString error;
    int line = 0; // the line at fault, from 1; 0 for the whole file
};

// Reads a file of the program's own format.
ReadResult readExercise(const QByteArray &bytes);

// Lab 1's saved list: line i is "i - " and then each cell of vertex i's row
// followed by one blank. Lines may end in CR LF or LF.
struct ListText {
    QList<QStringList> rows; // row i - 1: the cells of vertex i, trailing empty ones dropped
};
struct ListTextResult {
    std::optional<ListText> list;
    QString error;
    int line = 0;
};
ListTextResult readListText(const QByteArray &bytes);

// The list text as an input of the lab: lab 1 in its list method with the
// vertex count from the file (at most 10), labs 2 to 4 as their grid (at
// most 99 vertices of 13 entries).
ReadResult listTextInput(const ListText &list, Lab lab);

// True when the bytes begin as a file of the program's own format (after
// blank and comment lines); anything else is read as a list text.
bool isExerciseFile(const QByteArray &bytes);

// Either kind of file, for the exercise in front: a file of the program's own
// format names its lab itself, a list text goes to `front`.
ReadResult readAnyFile(const QByteArray &bytes, Lab front);

// "Linia 4: message", or the message alone for a fault of the whole text (line 0).
QString lineMessage(int line, const QString &message);

// The bytes as lines of UTF-8 text, as every reader of a text sees them
// (CR LF or LF, a byte-order mark skipped, the last line end dropped); or
// the fault that keeps them from being one: too large, not a text, not
// UTF-8, with `line` its line (0 for the whole text).
std::optional<QString> textLines(const QByteArray &bytes, QStringList &lines, int &line);
// A whole number written in at most `digits` ASCII digits and nothing else
// ("007" is 7); none for any other word.
std::optional<int> smallNumber(const QString &word, int digits = 4);

// The file names the save dialog offers: "Exercitiu Tervalo (*.tervalo)|*.tervalo".
QString fileFilter();

// What the program keeps of a sitting so that a crash loses nothing: every
// exercise that holds work, the lab in front and the file each exercise was
// saved to or opened from. Written as a header ("tervalo-sesiune 1", "fata N",
// "fisier N NAME") followed by one exercise file after another.
struct Session {
    QList<Input> inputs;
    Lab front = firstLab();
    QHash<Lab, QString> files;
};
QByteArray writeSession(const Session &session);
// Four exercises and the header.
constexpr qint64 kMaxSessionBytes = 4 * kMaxFileBytes + 64 * 1024;

struct SessionResult {
    std::optional<Session> session;
    QString error; // "Linia N: ...", when there is no session
};
SessionResult readSession(const QByteArray &bytes);

} // namespace exercise
