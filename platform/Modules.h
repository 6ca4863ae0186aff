#pragma once

#include <QtGlobal>

namespace platform {

// An entry of one of the program's modules, lib<module>.so in
// lib/tervalo/modules, opened the first time an entry of it is asked for and
// kept: what the modules link (Graphviz, Qt Svg, Qt Print Support) is loaded
// only when first used, never at start. Null, with a warning, when the module
// or the entry cannot be had.
QFunctionPointer moduleEntry(const char *module, const char *entry);

} // namespace platform
