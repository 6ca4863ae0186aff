#pragma once

#include "formats/DotFault.h"
#include "formats/Graph.h"

#include <QByteArray>

// The DOT parse, by Graphviz's own parser (cgraph): in the Graphviz module,
// which the picture layer opens on first use, and in the DOT fuzz target.
// QtCore and cgraph only; not thread-safe (cgraph's parser is global), the
// module's entry calls it under its lock.
namespace picture::dot {

// The first graph of the text: its nodes in the order they appear, its
// edges in the file's order, directed for a digraph; or the fault.
bool parse(const QByteArray &bytes, formats::Graph &out, formats::DotFault &fault);

} // namespace picture::dot
