#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Declared, not included: any part may ask a kind without taking in what the
// kinds are built from.
namespace exercise {
enum class Lab : quint8;
struct Input;
struct Run;
struct Heading;
} // namespace exercise
namespace classwork {
struct Code;
struct Exercise;
struct SizeRange;
} // namespace classwork
namespace adjlist {
struct Verdict;
}
namespace platform {
class CellGrid;
}
namespace traversal {
enum class Walk : quint8;
}

// What one lab is and does, in one object: its heading, its run and the walk
// its frames step through, how its picture reads the input, which grids
// (and so which section of the file) hold its input, the graph of its codes,
// its answer and how a typed answer is checked, and the statement of its
// sheet. The views draw what it answers: the picture, the report's and the
// key's blocks follow its grids, drawing and walk. Everything else asks the
// lab's kind (through the registry, kinds/LabKinds) and never names a lab.
// QtCore only.
namespace kinds {

class LabKind {
public:
    virtual ~LabKind() = default;

    virtual exercise::Lab lab() const = 0;
    // The lab's number, 1 for the first: in the title, in codes, on the command line.
    int number() const;
    // "Lucrarea de laborator Nr.2", "Algoritmul de cautare", "in adancime".
    virtual exercise::Heading heading() const = 0;

    // Where the input lives: the one list grid of the tree and graph labs,
    // or the three representations' grids, counts and method. The file's
    // section, the views' grid and the report's tables follow it.
    enum class Grids : quint8 { Lists, Representations };
    virtual Grids grids() const = 0;
    // How the picture reads the input: lab 1's directed graph from the grid
    // on view, a tree top-down from vertex 1, or an undirected graph.
    enum class Drawing : quint8 { Digraph, Tree, Graph };
    virtual Drawing drawing() const = 0;

    // What the lab's button runs over the input; an empty run for a lab
    // whose result follows the input.
    virtual exercise::Run run(const exercise::Input &input) const = 0;
    // The walk that the run's frames step through, for a lab whose run is a
    // walk; its pseudocode and its stack or queue go with it.
    virtual std::optional<traversal::Walk> walk() const;
    // The step player, the steps' export and "Verificare" work on the run.
    virtual bool hasSteps() const = 0;

    // The sizes a code's graph may have, and its default.
    virtual classwork::SizeRange sizes() const = 0;
    // The list grid of a valid code's graph (no row labels); an empty grid
    // for a lab whose input is not the list grid.
    virtual platform::CellGrid listsOfCode(const classwork::Code &code) const = 0;
    // Completes the exercise of a valid code (its code and list grid set):
    // the lab's graph and the run its button makes of it.
    virtual void solve(classwork::Exercise &exercise) const = 0;
    // The lab's part of a valid code's input, entered, the code set.
    virtual void fillFromCode(exercise::Input &input, const classwork::Code &code) const = 0;
    // The right answer as a student types it, and a typed one checked.
    virtual QString expectedAnswer(const classwork::Exercise &exercise) const = 0;
    virtual adjlist::Verdict checkAnswer(const classwork::Exercise &exercise, const QString &answer) const = 0;
    // What an entered input's own run answers, as expectedAnswer writes it.
    virtual QString answerOfInput(const exercise::Input &input) const = 0;
    // What the sheet asks the student to do with the code's graph.
    virtual QString statement(const classwork::Exercise &exercise) const = 0;
};

} // namespace kinds
