#pragma once

#include "exercise/ExerciseRun.h"
#include "formats/GraphExport.h"
#include "picture/GraphvizLayout.h"
#include "picture/Picture.h"

#include <QByteArray>
#include <QStringList>

// The graph's picture as a TikZ picture that a LaTeX report takes in with
// \input, where the preamble has \usepackage{tikz} (no TikZ library is
// needed): every vertex and edge where Graphviz placed them, the marks of
// the result drawn with styles defined at the picture's top.
namespace picture {

// The picture at its layout, one layout point a TeX point; `title` goes in
// the comment at its top.
QByteArray tikzText(const Picture &picture, const Layout &layout, const QString &title);

// The picture of an exercise's input as the picture window draws it, with
// the result of `shown` when it shows one. Empty when the input shows no
// graph yet.
QByteArray tikzOfInput(const exercise::Input &input, const exercise::Run &shown);

// The graph of an exercise's input in one of the export formats, and what
// the student is told beside it.
struct GraphFile {
    QByteArray bytes;
    formats::LabGraph graph;
    // The cells left out, and for the edge list and the matrix the numbers
    // given to vertices that are not 1..n: one line each.
    QStringList notes;
};
GraphFile graphFile(const exercise::Input &input, const exercise::Run &shown, formats::ExportFormat format);

} // namespace picture
