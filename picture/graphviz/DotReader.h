#pragma once

#include "formats/Graph.h"

#include <QByteArray>

// The DOT parse, by Graphviz's own parser (cgraph): in the Graphviz module,
// which the picture layer opens on first use, and in the DOT fuzz target.
// QtCore and cgraph only; not thread-safe (cgraph's parser is global), the
// module's entry calls it under its lock.
namespace picture::dot {

struct Fault {
    enum class Kind : quint8 {
        None,
        TooLarge, // past the limit of a file
        NotText,  // a NUL byte: cgraph reads a C string
        TooDeep,  // brackets or braces nested past what the parser is handed
        Syntax,   // cgraph's own message, in `detail`
        Empty,    // no graph in the text
    };
    Kind kind = Kind::None;
    int line = 0; // where cgraph names one, from 1
    QByteArray detail;
};

// The most bytes a DOT text may have: a file's limit.
constexpr qsizetype kMaxBytes = 512 * 1024;
// The deepest nesting of { [ ( < handed to cgraph; a lab's graph needs two or three.
constexpr int kMaxDepth = 100;

// The first graph of the text: its nodes in the order they appear, its
// edges in the file's order, directed for a digraph; or the fault.
bool parse(const QByteArray &bytes, formats::Graph &out, Fault &fault);

} // namespace picture::dot

// The module's entry, as the picture layer resolves it.
using TervaloReadDotEntry = bool (*)(const QByteArray &, formats::Graph &, picture::dot::Fault &);
