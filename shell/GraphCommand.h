#pragma once

#include <QString>

class QTextStream;

namespace shell {

// "Exportare graf..." without a window: an exercise's graph as an edge list,
// an adjacency matrix, DOT, GraphML or TikZ, from a saved file or a code.
struct GraphCommandOptions {
    // The exercise: a file (the program's own format, or a list text) or a
    // code such as "L2-PX5UF"; exactly one of the two.
    QString file;
    QString code;
    // The lab a list text is read for (1 to 4); 0 for the default lab.
    int lab = 0;
    // The file to write, and its format ("lista", "matrice", "dot",
    // "graphml", "tikz"), or empty for the one the extension names.
    QString output;
    QString format;
};

// Writes the file and says so on `messages`, or says in Romanian what is
// wrong. Returns 0 when the file is written, 1 when the exercise cannot be
// read or the file cannot be written, 2 when the options make no command.
// TikZ needs a QGuiApplication (the offscreen platform serves).
int exportGraphCommand(const GraphCommandOptions &options, QTextStream &messages);

struct WindowlessCommand;
// The same on the command line: --exporta FILE, with --format, --cod,
// --lucrarea or a file.
WindowlessCommand graphCommand();

} // namespace shell
