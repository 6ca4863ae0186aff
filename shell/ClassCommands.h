#pragma once

#include "shell/WindowlessCommand.h"

namespace shell {

// The teacher's commands, with no window:
//   --fise FISIER.pdf / --cheie FISIER.pdf with --lucrarea, --studenti or
//     --numar, [--marime], [--seria]: a class's sheets and their key;
//   --verifica CSV|DOSAR [--rezultat FISIER.csv]: a class checked.
QList<WindowlessCommand> classCommands();

} // namespace shell
