#pragma once

#include "adjlist/Prediction.h"
#include "spanning/SpanningTree.h"

#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

// The step player of lab 4 beneath its widgets: the state shown at every
// position over the extraction's trace, precomputed so that stepping back is
// an index move; the pseudocode with its line per step; and the checking of
// a student's predictions. QtCore only.
namespace spanning {

using adjlist::Arc;
using adjlist::Verdict;

// What the player shows at one position: frame 0 is before the first step,
// frame i after step i - 1 of the trace.
struct Frame {
    // The vertex to highlight (the one whose list is read), -1 for none.
    int vertex = -1;
    // The entry being looked at, when it names a vertex.
    std::optional<Arc> arc;
    // The grid cell the step reads or empties (the error cell for an error).
    std::optional<adjlist::CellPos> cell;
    // The level being expanded and the next one as far as it is found.
    QList<int> current;
    QList<int> next;
    // The vertices reached so far, vertex 1 first, and the tree's edges
    // found so far, each from the vertex through whose list the other joined.
    QList<int> reached;
    QList<Arc> kept;
    // The cells the run would empty so far, and the arc each one removes
    // (the vertex of the list, the entry); none after a refusal.
    QList<adjlist::CellPos> emptied;
    QList<Arc> removed;
    // One sentence on what the step does (frame 0: where the run starts).
    QString narration;
    // On the last frame only: how the run ended.
    QString closing;
    // The pseudocode line (index into pseudocode()) of the step; -1 on frame 0.
    int line = -1;
    bool operator==(const Frame &other) const
    {
        using adjlist::sameItems;
        return vertex == other.vertex && arc == other.arc && cell == other.cell && sameItems(current, other.current) &&
               sameItems(next, other.next) && sameItems(reached, other.reached) && sameItems(kept, other.kept) &&
               sameItems(emptied, other.emptied) && sameItems(removed, other.removed) && narration == other.narration &&
               closing == other.closing && line == other.line;
    }
};

// Every frame of a trace, steps.size() + 1 of them, each made when asked
// for. A run keeps only a few numbers per step over lists shared by all its
// frames, so the cells emptied so far are not copied at every step.
class Frames {
public:
    Frames() = default;
    explicit Frames(const Trace &trace);

    qsizetype size() const { return qsizetype(m_marks.size()); }
    Frame at(qsizetype i) const;
    Frame operator[](qsizetype i) const { return at(i); }
    Frame first() const { return at(0); }
    Frame last() const { return at(size() - 1); }
    const Trace &trace() const { return m_trace; }

private:
    // Where frame i's lists live: the stretches of m_levels that are the
    // current and the next level (a level is gathered whole before the next
    // begins, so they lie end to end), and how many emptied cells, vertices
    // reached and tree edges count.
    struct Mark {
        int currentFrom = 0;
        int currentCount = 0;
        int nextFrom = 0;
        int nextCount = 0;
        int emptiedCount = 0;
        int reachedCount = 0;
        int keptCount = 0;
    };
    // Frame i's levels and emptied cells, without the step's own fields.
    Frame state(qsizetype i) const;

    Trace m_trace;
    std::vector<Mark> m_marks;
    std::vector<int> m_levels;
    QList<adjlist::CellPos> m_emptied;
    QList<Arc> m_removed;
    QList<int> m_reached;
    QList<Arc> m_kept;
};

Frames frames(const Trace &trace);

// The frame before the first step.
Frame firstFrame();
// The frame after step `stepIndex`, from the frame before it.
Frame stepFrame(const Frame &before, const Trace &trace, int stepIndex);

// "Nivelul curent: 2 5 7", "Nivelul urmator: 3 4 6".
QString currentLevelLine(const Frame &frame);
QString nextLevelLine(const Frame &frame);
// "Celule golite: 4 din lista lui 3, 3 din lista lui 4".
QString emptiedLine(const Frame &frame);

// The extraction as the exercise runs it, in numbered lines.
QStringList pseudocode();
// The line of pseudocode() that a step of this kind executes.
int pseudocodeLine(StepKind kind);

// The tree's edges, each reached vertex but 1 with its parent: the vertex
// through whose list it joined (parent first), in order of joining.
QList<Arc> treeEdges(const Trace &trace);

// The answer as a student writes it: the tree's edges in order of joining,
// parent first ("1-2, 1-5, 2-3"), the levels from vertex 1's, each in
// parentheses in order of joining ("(1) (2 5) (3)"), and both parted by "; ".
QString edgesText(const Trace &trace);
QString levelsText(const Trace &trace);
QString treeAnswer(const Trace &trace);

// "Verificare": the typed answer, as treeAnswer writes it, against the run.
// The edges are compared in order, each either way round ("2-1" is 1-2);
// then the levels, each in order of joining. The verdict names the first
// mismatch and its frame: the join of the edge expected there, or the step
// where the level expected is whole. Right edges without levels are not yet
// an answer: the verdict asks for the levels.
Verdict checkTree(const Trace &trace, const QString &answer);

// "Ce urmeaza?": at frame `at`, the typed next level after the next step,
// compared as texts. An empty answer stands for an empty level. The
// verdict's frame is the one after that step.
Verdict checkNextLevel(const Frames &frames, int at, const QString &answer);

} // namespace spanning
