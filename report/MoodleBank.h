#pragma once

#include "report/ClassSheets.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A class's exercises as a Moodle question bank (the "Moodle XML" format of
// the question bank's import): a category named by the lab, the size and the
// series, then a short-answer question for each member's code, with the
// sheet's statement, the graph as an embedded PNG and as the grid's table,
// and the key's answer in the forms a student is likely to type.
namespace report {

// The category's path, "$course$/Tervalo/Lucrarea 2 - 10 virfuri - seria 7",
// from the first member's lab, size and series.
QString bankCategory(const QList<ClassMember> &members);

// The whole bank in UTF-8. Its texts are Romanian, whatever language the
// windows speak: the bank is for a course taught in Romanian.
QByteArray moodleBank(const QList<ClassMember> &members);

// Written through the one atomic writer: the file appears whole or not at
// all. Throws EFCreateError or EWriteError.
void writeMoodleBank(const QList<ClassMember> &members, const QString &fileName);

} // namespace report
