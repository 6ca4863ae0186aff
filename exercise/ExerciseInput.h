#pragma once

#include "adjlist/ListGrid.h"
#include "exercise/LabKinds.h"
#include "platform/CellGrid.h"

#include <QString>

// What a student has put into an exercise, as a plain value: everything that
// saving, opening, undo and the views need to see or put back. QtCore only.
namespace exercise {

// The four exercises, numbered as the windows are.
enum class Lab : quint8 {
    Representations = 1, // lab 1: storing a directed graph
    DepthFirst = 2,      // lab 2
    BreadthFirst = 3,    // lab 3
    SpanningTree = 4,    // lab 4
};

inline int labNumber(Lab lab)
{
    return int(lab);
}

// Lab 1's ways of storing a graph: the chosen method, and the grid on view.
enum class Method : quint8 {
    Incidence,
    Adjacency,
    List,
};

// Lab 1's whole state: the two counts as typed (any text), the chosen
// method, the grid on view and the three grids with every text they hold,
// also those outside their present size.
struct Representations {
    QString vertices = QStringLiteral("7");
    QString arcs = QStringLiteral("8");
    Method method = Method::Incidence;
    Method shown = Method::Incidence;
    platform::CellGrid incidence{2, 2};
    platform::CellGrid adjacency{2, 2};
    platform::CellGrid list{2, 2};

    const platform::CellGrid &grid(Method m) const
    {
        return m == Method::Incidence ? incidence : m == Method::Adjacency ? adjacency : list;
    }
    platform::CellGrid &grid(Method m)
    {
        return m == Method::Incidence ? incidence : m == Method::Adjacency ? adjacency : list;
    }
    bool operator==(const Representations &) const = default;
};

struct Input {
    Lab lab = defaultLab();
    // The title panel is gone: labs 2 to 4 after "Introducere date" (the
    // rows are numbered), lab 1 in its work view after "OK".
    bool entered = false;
    // Labs 2 to 4: the adjacency-list grid, column 0 included.
    platform::CellGrid lists{adjlist::kCols, adjlist::kRows};
    // Lab 1.
    Representations representations;
    // The exercise code the graph came from, when it came from one.
    QString code;

    bool operator==(const Input &) const = default;
};

// The input of a lab as the program starts: nothing typed, the title shown.
Input initialInput(Lab lab);

// False when the input holds nothing that the student typed or brought in:
// the input the program starts with; labs 2 to 4 with their rows numbered
// and the grid empty or holding just the built-in example (lab 4 also the
// tree that its run makes of the example); lab 1's grids
// holding only what its set-ups write (the labels and "0"), whatever the
// counts and the method.
bool holdsTypedWork(const Input &input);

// What a lab is called: "Lucrarea de laborator Nr.2", and its theme in the
// two lines the title panel shows ("Algoritmul de cautare", "in adancime").
struct Heading {
    QString title;
    QString theme1;
    QString theme2;
    QString theme() const { return theme1 + u' ' + theme2; }
};
Heading headingOf(Lab lab);

} // namespace exercise
