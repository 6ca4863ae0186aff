#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Declared, not included: any part may ask a kind without taking in what the
// kinds are built from.
namespace adjlist {
struct Verdict;
}
namespace traversal {
enum class Walk : quint8;
}

// What one lab is and does, in one object: its heading, its run and the walk
// its frames step through, the graph it works on, which grids (and so which
// section of the file) hold its input, the sizes of its codes' graphs, the
// answer its run gives and how a typed answer is checked, and the statement
// of its sheet. The views draw what it answers: the picture, the report's
// and the key's blocks follow its grids, graph and walk. Everything else
// asks the lab's kind (through the registry, LabKinds) and never names a
// lab. QtCore only.
namespace exercise {

enum class Lab : quint8;
struct Input;
struct Run;
struct Heading;

// The sizes a lab's codes may hold (numbers of vertices), and the one a new
// exercise gets unless another is asked for.
struct SizeRange {
    int min = 0;
    int max = 0;
    int preset = 0;
};

class LabKind {
public:
    virtual ~LabKind() = default;

    virtual Lab lab() const = 0;
    // The lab's number, 1 for the first: in the title, in codes, on the command line.
    int number() const;
    // "Lucrarea de laborator Nr.2", "Algoritmul de cautare", "in adancime".
    virtual Heading heading() const = 0;

    // Where the input lives: the one list grid of the tree and graph labs,
    // or the three representations' grids, counts and method. The file's
    // section, the views' grid and the report's tables follow it.
    enum class Grids : quint8 { Lists, Representations };
    virtual Grids grids() const = 0;
    // The graph the lab works on: a directed graph, a tree rooted at vertex
    // 1, or a connected undirected graph. The picture draws it so, and a
    // code's graph is one of its kind.
    enum class Graph : quint8 { Directed, Tree, Undirected };
    virtual Graph graph() const = 0;

    // What the lab's button runs over the input; an empty run for a lab
    // whose result follows the input.
    virtual Run run(const Input &input) const = 0;
    // The walk that the run's frames step through, for a lab whose run is a
    // walk; its pseudocode and its stack or queue go with it.
    virtual std::optional<traversal::Walk> walk() const;
    // The step player, the steps' export and "Verificare" work on the run.
    virtual bool hasSteps() const = 0;

    // The sizes a code's graph may have, and its default.
    virtual SizeRange sizes() const = 0;
    // The answer the run gives, as a student types it, and a typed answer
    // checked against the run. A lab whose result follows its input (lab 1,
    // answered by its conversions) has no run to answer from.
    virtual QString answerOf(const Run &run) const = 0;
    virtual adjlist::Verdict check(const Run &run, const QString &answer) const = 0;
    // What the sheet asks the student to do with a code's graph of so many
    // vertices and arcs.
    virtual QString statement(int vertices, int arcs) const = 0;
};

} // namespace exercise
