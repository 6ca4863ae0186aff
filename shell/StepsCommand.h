#pragma once

#include <QString>

class QTextStream;

namespace shell {

// "Export pasi..." without a window: every step of an exercise's run to
// slides (PDF) or an animation (GIF), from a saved file or an exercise code.
struct StepsCommandOptions {
    // The exercise: a file (the program's own format, or a list text) or a
    // code such as "L2-PX5UF"; exactly one of the two.
    QString file;
    QString code;
    // The lab a list text is read for (2, 3 or 4); a file of the program's
    // own format names its lab itself. 0 stands for lab 2.
    int lab = 0;
    // The file to write, and its kind: "pdf" or "gif", or empty for the
    // output's extension.
    QString output;
    QString format;
    // The animation's width in pixels and each step's time in milliseconds.
    int width = 800;
    int delayMs = 700;
};

// Writes the file and says so on `messages`, or says in Romanian what is
// wrong. Returns 0 when the file is written, 1 when the exercise cannot be
// read, has no steps or the file cannot be written, 2 when the options do
// not make a command. Needs a QGuiApplication (the offscreen platform
// serves, so no display is needed).
int exportStepsCommand(const StepsCommandOptions &options, QTextStream &messages);
// The same, the messages on the standard error.
int exportStepsCommand(const StepsCommandOptions &options);

struct WindowlessCommand;
// The same on the command line: --pasi FILE with a file named or --cod,
// and --lucrarea, --format, --latime, --durata.
WindowlessCommand stepsCommand();

} // namespace shell
