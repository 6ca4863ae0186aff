#pragma once

#include "adjlist/Prediction.h"
#include "traversal/Traversals.h"

#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

// The step player of labs 2 and 3 beneath its widgets: the state shown at
// every position over a traversal's trace, precomputed so that stepping back
// is an index move; the pseudocode with its line per step; and the checking
// of a student's predictions. QtCore only.
namespace traversal {

using adjlist::Verdict;

enum class Walk : quint8 {
    DepthFirst,   // lab 2
    BreadthFirst, // lab 3
};

// What the player shows at one position: frame 0 is before the first step,
// frame i after step i - 1 of the trace.
struct Frame {
    // The vertex to highlight in the picture, -1 for none: the one whose list
    // is read (breadth-first, the one reading() gives).
    int vertex = -1;
    // The entry being looked at, when it names a whole number.
    std::optional<adjlist::Arc> arc;
    // The grid cell the step reads, in the lab's own grid (the error cell for
    // an error).
    std::optional<adjlist::CellPos> cell;
    // Depth-first: the stack, bottom first.
    QList<int> stack;
    // Breadth-first: the current level as gathered (a 0 in it ends it), the
    // position being expanded (-1 before the first) and the next level.
    QList<int> level;
    int position = -1;
    QList<int> next;
    // The texts of the result row so far; after a breadth-first error, none,
    // as the handler leaves the row.
    QStringList order;
    // The vertices visited so far, for the picture: depth-first each text
    // written in the order that is a whole number, breadth-first vertex 1
    // and every vertex gathered. Kept after an error.
    QList<int> visited;
    // One sentence on what the step does (frame 0: what the walk starts from).
    QString narration;
    // On the last frame only: how the walk ended.
    QString closing;
    // The pseudocode line (index into pseudocode()) of the step; -1 on frame 0.
    int line = -1;
    bool operator==(const Frame &other) const
    {
        using adjlist::sameItems;
        return vertex == other.vertex && arc == other.arc && cell == other.cell && sameItems(stack, other.stack) &&
               sameItems(level, other.level) && position == other.position && sameItems(next, other.next) &&
               order == other.order && sameItems(visited, other.visited) && narration == other.narration &&
               closing == other.closing && line == other.line;
    }

    // Breadth-first: the vertex whose list is read, the one at the position
    // being expanded; none before the first of a level or once the level has
    // ended.
    std::optional<int> reading() const;
    // Breadth-first: the queue, the vertices waiting. The rest of the
    // current level after the one being read, up to the level's first 0,
    // then the next level as gathered. The vertex being read has left it.
    QList<int> queue() const;
};

// Every frame of a trace, steps.size() + 1 of them, each made when asked
// for. A run keeps only a few numbers per step over lists shared by all its
// frames, so a long walk costs no copy of its stack and order per step.
class Frames {
public:
    Frames() = default;
    Frames(const Trace &trace, Walk walk);

    qsizetype size() const { return qsizetype(m_marks.size()); }
    Frame at(qsizetype i) const;
    Frame operator[](qsizetype i) const { return at(i); }
    Frame first() const { return at(0); }
    Frame last() const { return at(size() - 1); }
    const Trace &trace() const { return m_trace; }
    Walk walk() const { return m_walk; }

private:
    // Where frame i's lists live: the top of the stack (a node of m_nodes),
    // the stretch of m_texts that is the order, and the stretches of
    // m_levels that are the current level and the next one. A level is
    // gathered whole before the next begins, so levels lie end to end.
    struct Mark {
        int top = -1;
        int orderFrom = 0;
        int orderCount = 0;
        int levelFrom = 0;
        int levelCount = 0;
        int nextFrom = 0;
        int nextCount = 0;
        int position = -1;
        int visitedCount = 0;
    };
    struct Node {
        int value;
        int below;
    };
    // Frame i's stack, levels and order, without the step's own fields.
    Frame state(qsizetype i) const;

    Trace m_trace;
    Walk m_walk = Walk::DepthFirst;
    std::vector<Mark> m_marks;
    std::vector<Node> m_nodes;
    std::vector<int> m_levels;
    // Every vertex visited, in order: a frame's are a prefix, as none leaves.
    std::vector<int> m_visited;
    QStringList m_texts;
};

Frames frames(const Trace &trace, Walk walk);

// The frame before the walk's first step.
Frame firstFrame(Walk walk);
// The frame after step `stepIndex`, from the frame before it.
Frame stepFrame(const Frame &before, const Trace &trace, Walk walk, int stepIndex);

// The strip line, "Stiva: 1 2 4" or "Coada: 5 6 7".
QString stripLine(const Frame &frame, Walk walk);
// Breadth-first: "Virful curent: 4", or "Virful curent:" when none is read.
QString currentLine(const Frame &frame);
// "Ordinea: 1 2 4 8".
QString orderLine(const Frame &frame);

// The algorithm as the exercise runs it, in numbered lines.
QStringList pseudocode(Walk walk);
// The line of pseudocode(walk) that a step of this kind executes; -1 for a
// kind the walk never takes.
int pseudocodeLine(Walk walk, StepKind kind);

// The frame right after the step that writes order[position] into the row;
// -1 when no step does.
int frameOfPosition(const Trace &trace, int position);

// "Verificare": the typed visiting order against the exercise's result row,
// compared as texts. The verdict's frame shows where the expected vertex at
// the mismatch is visited, or the last frame when the walk stopped there.
Verdict checkOrder(const Trace &trace, const QString &answer);

// "Ce urmeaza?": at frame `at`, the typed stack (bottom first) or queue
// (front first) after the next step. An empty answer stands for an empty
// stack or queue. The verdict's frame is the one after that step.
Verdict checkNext(const Frames &frames, int at, Walk walk, const QString &answer);

} // namespace traversal
