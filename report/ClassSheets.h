#pragma once

#include "classwork/Code.h"
#include "report/LabReport.h"

#include <QList>
#include <QString>
#include <QStringList>

// A class's exercise sheets and their answer key: a page for each student with
// a graph of its own (its code, the statement, the graph as the grid shows it
// and as a picture, room for the answer), and the key with each code's
// expected answer, as A4 PDFs.
namespace report {

// One student of the class and the code of the student's exercise.
struct ClassMember {
    QString name;
    classwork::Code code;
    // The class's series, printed on the sheet and the key so that the same
    // codes can be made again.
    quint32 series = 0;
};

// A code for each name: the lab and the size given, the seeds drawn from the
// series and distinct within the class (as long as the class is smaller than
// the seeds of a size). The same names, lab, size and series give the same
// codes everywhere.
QList<ClassMember> assignCodes(const QStringList &names, int lab, int size, quint32 series);

// "Student 1" to "Student N".
QStringList numberedNames(int count);
// The names of a UTF-8 text, one a line; blanks around a name and blank lines
// are dropped, a byte order mark too. A text that is not one (a line not in
// UTF-8, a null byte) gives no names, and `problem` says which line
// ("Linia 3: ...").
QStringList namesOfText(const QByteArray &bytes, QString *problem = nullptr);

// "Seria N", as the sheets' footers and the key print it.
QString seriesText(quint32 series);

// What the lab asks the student to do with the code's graph.
QString statementOf(const classwork::Code &code);

// A student's sheet, as a report: its pages hold the picture in the flow.
Report sheetOf(const ClassMember &member);
// The key: for each student the name, the code and the expected answer
// (the visiting order; the kept tree and the levels; or lab 1's three
// representations).
Report keyOf(const QList<ClassMember> &members);

// Both written through QSaveFile: a file appears whole or not at all.
// Throws EFCreateError or EWriteError.
void writeSheets(const QList<ClassMember> &members, const QString &fileName);
void writeKey(const QList<ClassMember> &members, const QString &fileName);

} // namespace report
