#pragma once

#include "classwork/Csv.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Checking a whole class: each student's answer against the exercise of the
// student's code, in the words of the "Verificare" box. Records come from a
// CSV of name, code and answer, or from anywhere else (saved files) as a
// list. QtCore only: reading and writing files is the caller's.
namespace classwork {

// One student's answer to the exercise of a code. `line` is the line of
// its code in its file (where a bad code is named), 0 when it came from no
// line of a file.
struct Submission {
    QString name;
    QString code;
    QString answer;
    int line = 0;
};

enum class Outcome : quint8 {
    Correct,
    Wrong,
    BadCode, // the code cannot be read, or no exercise has it
};

struct Checked {
    Submission submission;
    Outcome outcome = Outcome::BadCode;
    // The code as formatCode writes it, or as typed when it cannot be read.
    QString code;
    // "Corect!" or the first mismatch, as the box says it (checkAnswer); for
    // a bad code, "Cod necitit: " and why.
    QString verdict;
};

// What the command line exits with.
enum ExitStatus : int {
    kAllChecked = 0,     // every record read and checked
    kSomeUnreadable = 1, // a bad row, a bad code or a file that cannot be read
    kUsageError = 2,     // the options themselves are wrong
};

struct ClassCheck {
    // In the order of the input.
    QList<Checked> students;
    // Rows that give no student, by line.
    QList<CsvProblem> badRows;

    int count(Outcome outcome) const;
    // kAllChecked, or kSomeUnreadable when there is a bad row or a bad code.
    ExitStatus exitStatus() const;
};

// Each answer checked against its code's solution (made once for students
// who share a code).
ClassCheck checkSubmissions(const QList<Submission> &submissions);

// The students of a CSV, and the rows that give none.
struct ClassList {
    QList<Submission> submissions;
    QList<CsvProblem> badRows;
};

// A CSV of `name,code,answer`, one student a record (RFC 4180: an answer
// with commas, such as lab 4's edges, is quoted). A first row whose second
// field is "cod", "code" or "codul" (any case) is a header. Fields may be
// separated by ";" instead, as spreadsheets set to Romanian write them: the
// separator is the one under which the first record's second field is a code
// or that header word. A record without 3 fields or without a name is a bad
// row; the code is read when the answer is checked.
ClassList readClassList(QStringView csv);

// readClassList, then checkSubmissions, the bad rows kept.
ClassCheck checkClassCsv(QStringView csv);

// "nume,cod,verdict" and a record a student, in input order, CRLF line ends.
QString verdictsCsv(const ClassCheck &check);

// A line for each bad row and each bad code, in input order: "linia 4:
// ..." for a row of a file, "linia 6, Ana Pop: Cod necitit: ..." for a
// student. Control characters show as \uXXXX (visibleText), so each
// stays one line.
QStringList problemLines(const ClassCheck &check);

} // namespace classwork
