/*
 * Builds ready-made lab inputs, starting from the lab's initial input or a decoded exercise code
 * and marking it as entered. The lists and rows come in GraphText's notations.
 */
#include "LabInputs.h"

#include "GraphText.h"
#include "adjlist/ListGrid.h"
#include "classwork/Code.h"
#include "classwork/CodeInput.h"

using exercise::Input;
using exercise::Lab;
using exercise::Method;

Input listInput(int lab, const QString &lists)
{
    Input input = exercise::initialInput(Lab(lab));
    input.entered = true;
    input.lists = listGrid(lists);
    return input;
}

Input exampleInput(int lab)
{
    Input input = exercise::initialInput(Lab(lab));
    input.entered = true;
    input.lists = adjlist::exampleGrid(lab == 4 ? adjlist::exampleGraph() : adjlist::exampleTree());
    return input;
}

Input codeInput(const QString &code)
{
    const classwork::CodeReading reading = classwork::readCode(code);
    // qFatal ends the process, so inputOfCode only ever gets a code that was read.
    if (!reading.ok())
        qFatal("%s", qPrintable(reading.problem));
    return classwork::inputOfCode(reading.code);
}

Input representationsInput(Method method, int n, const QString &rows)
{
    Input input = exercise::initialInput(Lab(1));
    input.entered = true;
    exercise::Representations &r = input.representations;
    r.method = r.shown = method;
    // Rows "-1 1 0/0 -1 1" with n = 3 give two lines, so an incidence grid of 4 columns by 3 rows:
    // column 0 and row 0 are headers. A list grid has no header row, hence n rows and data from
    // row 0.
    const int lines = int(rows.split(u'/').size());
    platform::CellGrid &grid = r.grid(method);
    grid = method == Method::Incidence   ? platform::CellGrid(n + 1, lines + 1)
           : method == Method::Adjacency ? platform::CellGrid(n + 1, n + 1)
                                         : platform::CellGrid(n + 1, n);
    setDataRows(grid, method == Method::List ? 0 : 1, rows);
    return input;
}
