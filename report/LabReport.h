#pragma once

#include "exercise/ExerciseRun.h"
#include "picture/GraphvizLayout.h"
#include "picture/Picture.h"
#include "picture/Practice.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace exercise {
class Exercise;
}

// The lab report: what the exercise in front holds, gathered as a value from
// its grids and the core functions (never from the windows' results), then
// laid out on A4 pages of any paged device, a PDF file or a printer.
namespace report {

struct Student {
    QString name;
    QString group;
};

// A heading, a paragraph or a table; a table longer than a page goes on
// over the next ones with its header repeated.
struct Block {
    enum class Kind { Heading, Text, Table };
    Kind kind = Kind::Text;
    QString text;
    QStringList header;
    QList<QStringList> rows;
};

struct Report {
    QString title; // "Lucrarea de laborator Nr.2"
    QString theme; // "Tema: Algoritmul de cautare in adancime"
    QString code;  // the exercise code the graph came from, if any
    Student student;
    QDate date;
    bool hasInput = false;
    picture::Picture picture;
    picture::Layout layout;
    QList<Block> blocks;
};

// The report of an exercise's input: its last run where one is shown (else
// a fresh one over the input), and the student's checks on the graph.
Report buildReport(const exercise::Input &input, const exercise::Run &lastRun, const QList<picture::Attempt> &attempts,
                   const Student &student, const QDate &date);
// The report of the exercise as it stands; an empty one for none.
Report buildReport(const exercise::Exercise *exercise, const Student &student, const QDate &date);

// Paints the report page by page on the device (its first page already
// begun); returns the number of pages.
int paintReport(QPagedPaintDevice &device, const Report &report);

// Writes the report as an A4 PDF: the file appears whole or not at all.
// Throws EFCreateError when it cannot be created, EWriteError when the
// writing fails.
void writePdf(const Report &report, const QString &fileName);

} // namespace report
