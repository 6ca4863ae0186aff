#pragma once

#include "exercise/ExerciseRun.h"
#include "picture/GraphvizLayout.h"
#include "picture/Picture.h"
#include "picture/Practice.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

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
    // Room: ruled lines to write on, `lines` of them, or those left on the page.
    enum class Kind { Heading, Text, Table, Room };
    Kind kind = Kind::Text;
    QString text;
    QStringList header;
    QList<QStringList> rows;
    int lines = 0;
    // A table whose rows are the changes of a state: the whole state before
    // row r, set under the header where a page goes on with row r.
    std::function<QString(qsizetype row)> stateBefore = nullptr;
};

struct Report {
    QString title; // "Lucrarea de laborator Nr.2"
    QString theme; // "Tema: Algoritmul de cautare in adancime"
    QString code;  // the exercise code the graph came from, if any
    // The student's name, group and date under the title; an answer key has none.
    bool forStudent = true;
    Student student;
    QDate date;
    bool hasInput = false;
    // The tallest the picture goes in the flow, in points.
    double pictureHeight = 330;
    picture::Picture picture;
    picture::Layout layout;
    QList<Block> blocks;
    // A class's sheet: everything on its one page, the picture scaled or
    // laid on its side and the input's table set in columns to fit.
    bool onePage = false;
    // Printed at the left of every page's number (the class's series).
    QString footnote;
};

// How a one-page sheet is fitted: the picture's scale (layout points to
// page points), whether it lies on its side (the root at the left), the
// tables side by side for the input and the ruled lines for the answer.
// `fits` is false when no arrangement holds it on one page; it then runs on
// like a report.
struct SheetFit {
    bool fits = false;
    double scale = 0;
    bool turned = false;
    int groups = 1;
    int lines = 0;
};
// The fit of the report on the first page of its PDF.
SheetFit fitSheet(const Report &report);
// The smallest scale at which the picture's texts stay legible in print
// (6 points): its vertex names, or its edge labels and badges where it has any.
double legibleScale(const picture::Picture &picture);

// The report of an exercise's input: its last run where one is shown (else
// a fresh one over the input), and the student's checks on the graph.
Report buildReport(const exercise::Input &input, const exercise::Run &lastRun, const QList<picture::Attempt> &attempts,
                   const Student &student, const QDate &date);
// The report of the exercise as it stands; an empty one for none.
Report buildReport(const exercise::Exercise *exercise, const Student &student, const QDate &date);

// The input as the report shows it: a heading and the grid as a table (for
// lab 1 the grid of its method).
QList<Block> inputBlocks(const exercise::Input &input);
// Lab 1's grids as tables: a matrix with its first row as the header, the list
// as vertex and successors.
Block matrixBlock(const platform::CellGrid &grid);
Block listBlock(const platform::CellGrid &grid);

// Paints the report page by page on the device (its first page already
// begun); returns the number of pages.
int paintReport(QPagedPaintDevice &device, const Report &report);
// Several reports in one document, each from a page of its own, the pages
// numbered through.
int paintReports(QPagedPaintDevice &device, const QList<Report> &reports);

// Writes the report as an A4 PDF: the file appears whole or not at all.
// Throws EFCreateError when it cannot be created, EWriteError when the
// writing fails.
void writePdf(const Report &report, const QString &fileName);
void writePdf(const QList<Report> &reports, const QString &fileName);

} // namespace report
