#pragma once

#include "classwork/ClassCheck.h"
#include "classwork/Code.h"
#include "exercise/ExerciseInput.h"

#include <QByteArray>
#include <QString>

// Between exercise codes and the exercises' inputs: the input a code puts in
// front of a student, and the answer a saved input gives when checked
// against its code. QtCore only.
namespace classwork {

// The code's graph as the lab's window holds it once entered, the code set:
// - labs 2 to 4: the list grid with its rows numbered, as "Introducere date"
//   leaves it, the graph's lists from column 1;
// - lab 1: its work view in the incidence method (the one representation
//   that holds loops and parallel arcs), the counts typed, the incidence
//   matrix filled; the other two grids as a fresh window has them.
// The initial input of lab 2 for a code that cannot be written.
exercise::Input inputOfCode(const Code &code);

// What the input's own run answers, written as expectedAnswer writes it: the
// visiting order of labs 2 and 3, the kept tree's edges and levels of lab 4, lab 1's
// adjacency list converted from the grid of its method. "" for an input not
// entered yet.
QString answerOfInput(const exercise::Input &input);

// A saved exercise file as one student's answer to its code: the name is the
// file's name without its folder and extension, the code the file's "cod"
// line or else one written in the file name ("Ana Pop L2-PX5UF.tervalo"),
// the answer the run of the file's graph. So a graph typed from a sheet is
// checked by what the algorithm makes of it: the first place where it leads
// the walk or the tree astray is named.
struct SavedAnswer {
    Submission submission;
    // Why the file gives no answer ("" when it gives one): it cannot be
    // read as an exercise, it holds no code, or the code in its name is
    // mistyped.
    QString problem;
    // The verdict when the answer is wrong before any check ("" otherwise):
    // the file is of another lab than its code, or its graph was never
    // entered.
    QString verdict;
};
SavedAnswer savedAnswer(const QString &fileName, const QByteArray &bytes);

// The first exercise code written in a text, "" when there is none.
QString codeInText(const QString &text);
// Why a word of the text shaped like a code ("L2-PX5UG") cannot be read, ""
// when the text holds a code or nothing shaped like one.
QString codeProblemInText(const QString &text);

} // namespace classwork
