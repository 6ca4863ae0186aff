#pragma once

#include "exercise/ExerciseInput.h"

#include <QString>

// Labs' inputs for the tests, entered as "Introducere date" leaves them.

// A lab of list grids holding the lists, in GraphText's notation ("1: 2, 3").
exercise::Input listInput(int lab, const QString &lists);
// A lab's built-in example: the tree of labs 2 and 3, the graph of lab 4.
exercise::Input exampleInput(int lab);
// An exercise code's graph ("L2-PX5UF"); a code that cannot be read stops the test program.
exercise::Input codeInput(const QString &code);
// Lab 1 with `n` vertices in the grid of `method`, its rows ("-1 1 0/0 -1 1")
// from the first data row; an incidence grid has a row an arc.
exercise::Input representationsInput(exercise::Method method, int n, const QString &rows);
