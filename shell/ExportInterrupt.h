#pragma once

#include "picture/StepExport.h"

namespace shell {

// A long export on the command line: while one lives, SIGINT and SIGTERM
// stop the export at its next step instead of killing the program, so the
// atomic writer can throw its temporary file away; and on a terminal the
// step reached is shown on one line of the standard error, rewritten in
// place. The signals' former handlers come back when it ends.
class ExportInterrupt {
public:
    ExportInterrupt();
    ~ExportInterrupt();
    ExportInterrupt(const ExportInterrupt &) = delete;
    ExportInterrupt &operator=(const ExportInterrupt &) = delete;

    // Tells the step reached, and false once a signal has come.
    picture::StepProgress progress();
    // The signal that stopped the export; 0 for none.
    int signal() const;
    // The exit status for it: 128 and the signal's number, as shells report
    // a program that a signal ended.
    int exitStatus() const { return 128 + signal(); }

private:
    void clearLine();

    bool m_terminal;
    bool m_shown = false;
};

} // namespace shell
