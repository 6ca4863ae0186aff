#pragma once

#include "picture/GraphvizLayout.h"
#include "picture/Picture.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace platform {
class TForm;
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
    Student student;
    QDate date;
    bool hasInput = false;
    picture::Picture picture;
    picture::Layout layout;
    QList<Block> blocks;
};

// The report of an exercise window (lab 1 to 4); an empty one for anything
// else.
Report buildReport(platform::TForm *exercise, const Student &student, const QDate &date);

// Paints the report page by page on the device (its first page already
// begun); returns the number of pages.
int paintReport(QPagedPaintDevice &device, const Report &report);

// Writes the report as an A4 PDF: the file appears whole or not at all.
// Throws EFCreateError when it cannot be created, EWriteError when the
// writing fails.
void writePdf(const Report &report, const QString &fileName);

} // namespace report
