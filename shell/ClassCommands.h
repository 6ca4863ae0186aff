#pragma once

#include "shell/WindowlessCommand.h"

namespace shell {

// The teacher's commands, with no window:
//   --fise FISIER.pdf / --cheie FISIER.pdf / --moodle FISIER.xml with
//     --lucrarea, --studenti or --numar, [--marime], [--seria]: a class's
//     sheets, their key and their Moodle question bank;
//   --verifica CSV|DOSAR [--rezultat FISIER.csv]: a class checked.
QList<WindowlessCommand> classCommands();

} // namespace shell
