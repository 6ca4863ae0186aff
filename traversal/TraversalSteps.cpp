/*
 * Replays the recorded steps of a depth-first or breadth-first walk as frames, each with the stack
 * or queue, the order so far, the cell and arc in use, a sentence and a pseudocode line, and
 * checks a typed answer against them. Frame 0 stands before any step, and frame k shows the state
 * after step k - 1. Frames::at takes the state before a step from Frames::state and passes it to
 * stepFrame, which applies that step. The Frames constructor makes the same changes to the lists
 * in compact form, so a new effect of a step belongs both there and in depthFirstStep or
 * breadthFirstStep.
 */
#include "traversal/TraversalSteps.h"

#include "platform/Convert.h"

#include <QCoreApplication>

using adjlist::Arc;
using adjlist::CellPos;
using platform::tryStrToInt;

namespace traversal {

namespace {

// The arc from the step's vertex to the entry it reads, when the entry is a
// whole number.
std::optional<Arc> arcOf(const Trace &trace, const Step &step)
{
    // A negative column means that the step reads no cell, as for the root or a vertex without a
    // row, so there is no entry to draw an arc to.
    if (step.col < 0)
        return std::nullopt;
    const adjlist::Entry to = adjlist::treeEntry(adjlist::cellText(trace.input, step.col, step.row));
    if (to.kind != adjlist::EntryKind::Vertex)
        return std::nullopt;
    return Arc{step.vertex, to.vertex};
}

// Romanian needs three forms, as in "un virf", "2 virfuri" and "20 de virfuri", so a count inside
// a sentence goes through here and not through a bare number.
QString vertexCount(qsizetype n)
{
    return adjlist::countOf(n, QCoreApplication::translate("TraversalSteps", "un virf"),
                            QCoreApplication::translate("TraversalSteps", "%1 virfuri"),
                            QCoreApplication::translate("TraversalSteps", "%1 de virfuri"));
}

// Why a list ended: no row, all columns read, an empty cell or a 0.
QString listEndSentence(const Trace &trace, const Step &step)
{
    // The four endings are tested from the least readable cell to the most: each later test or
    // sentence relies on a column, then on a cell in the grid, then on a text in it.
    if (step.col < 0)
        return QCoreApplication::translate("TraversalSteps", "Virful %1 nu are rind in tabel, deci nici succesori.")
            .arg(step.vertex);
    // Columns are counted from 1 and step.col is the one past the last, so a list that stops at
    // column 14 has had 13 columns read.
    if (!adjlist::inGrid(trace.input, step.col, step.row))
        return QCoreApplication::translate("TraversalSteps",
                                           "Virful %1: toate cele %2 coloane au fost citite, lista s-a terminat.")
            .arg(step.vertex)
            .arg(step.col - 1);
    if (adjlist::cellText(trace.input, step.col, step.row).isEmpty())
        return QCoreApplication::translate("TraversalSteps", "Virful %1: coloana %2 este goala, lista s-a terminat.")
            .arg(step.vertex)
            .arg(step.col);
    return QCoreApplication::translate("TraversalSteps", "Virful %1: in coloana %2 este 0, lista s-a terminat.")
        .arg(step.vertex)
        .arg(step.col);
}

// The limit comes from kResultCells, while the pseudocode line for the same step has it written
// out in its text, so a new limit has to be made in both places.
QString fullSentence()
{
    return QCoreApplication::translate("TraversalSteps", "Rindul rezultatului are deja %1: parcurgerea se opreste.")
        .arg(vertexCount(kResultCells));
}

// Exactly what the error box shows for the step's cell.
QString errorSentence(const Trace &trace, const Step &step)
{
    const QString message = trace.error
                                ? trace.error->message()
                                : platform::notAnIntegerMessage(adjlist::cellText(trace.input, step.col, step.row));
    return platform::withFullStop(message);
}

// Describes the end of the whole walk from its last step: an Error or a Full step cut it short,
// and any other kind means that the stack or the next level ran empty. The two walks differ after
// an error, because the depth-first one keeps the order written so far and the breadth-first one
// leaves the row empty.
QString closingSentence(const Trace &trace, Walk walk, const Step &last)
{
    if (last.kind == StepKind::Error)
        return walk == Walk::DepthFirst
                   ? QCoreApplication::translate(
                         "TraversalSteps",
                         "Parcurgerea s-a oprit la celula cu eroare; ce s-a scris in rezultat ramine.")
                   : QCoreApplication::translate(
                         "TraversalSteps",
                         "Parcurgerea s-a oprit la celula cu eroare; rindul rezultatului ramine gol.");
    if (last.kind == StepKind::Full)
        return QCoreApplication::translate("TraversalSteps", "Parcurgerea s-a oprit cu rindul rezultatului plin: %1.")
            .arg(vertexCount(trace.order.size()));
    return walk == Walk::DepthFirst
               ? QCoreApplication::translate("TraversalSteps",
                                             "Stiva este goala: parcurgerea s-a terminat; ordinea are %1.")
                     .arg(vertexCount(trace.order.size()))
               : QCoreApplication::translate("TraversalSteps",
                                             "Nivelul urmator este gol: parcurgerea s-a terminat; ordinea are %1.")
                     .arg(vertexCount(trace.order.size()));
}

// Changes f, which comes in as the state before the step, into the state after it. Only the stack,
// the order and the visited list build on earlier steps; the vertex and the narration are set anew
// for each kind that belongs to this walk.
void depthFirstStep(Frame &f, const Trace &trace, const Step &step)
{
    // For Visit and Push a negative column marks the root, which no list names. For ListEnd it
    // means a vertex without a row, and listEndSentence deals with that itself.
    const bool start = step.col < 0;
    switch (step.kind) {
    case StepKind::Visit:
        // The vertex stays the one whose list is being read, and the successor takes its place
        // only at the Push step. The root has no parent, so it stands for itself.
        f.vertex = start ? 1 : step.vertex;
        f.order << stepText(trace, step);
        // The order keeps the text and the visited list keeps its number, so a text that does not
        // convert lengthens the order alone.
        if (const std::optional<int> v = tryStrToInt(stepText(trace, step)))
            f.visited << *v;
        f.narration = start ? QCoreApplication::translate("TraversalSteps", "Incepem cu virful 1: il vizitam.")
                            : QCoreApplication::translate("TraversalSteps",
                                                          "Virful %1: succesorul %2 nu este vizitat, il vizitam.")
                                  .arg(QString::number(step.vertex), stepText(trace, step));
        break;
    case StepKind::Push:
        f.vertex = step.value;
        f.stack << step.value;
        f.narration =
            start ? QCoreApplication::translate("TraversalSteps", "Punem virful 1 in stiva.")
                  : QCoreApplication::translate("TraversalSteps", "Punem virful %1 in stiva si continuam cu lista lui.")
                        .arg(step.value);
        break;
    case StepKind::Skip:
        f.vertex = step.vertex;
        f.narration = QCoreApplication::translate("TraversalSteps",
                                                  "Virful %1: succesorul %2 este deja vizitat, trecem mai departe.")
                          .arg(QString::number(step.vertex), adjlist::cellText(trace.input, step.col, step.row));
        break;
    case StepKind::ListEnd:
        f.vertex = step.vertex;
        f.narration = listEndSentence(trace, step);
        break;
    case StepKind::Pop:
        f.vertex = step.vertex;
        // The top is the last element. The stack has to shrink before the sentence is built, since
        // the sentence names the new top: with 1 4 on it, popping 4 returns to 1, and popping 1 as
        // well leaves nothing for last() to read, hence the test for empty.
        if (!f.stack.isEmpty())
            f.stack.removeLast();
        f.narration =
            f.stack.isEmpty()
                ? QCoreApplication::translate("TraversalSteps", "Scoatem virful %1 din stiva; stiva este goala.")
                      .arg(step.vertex)
                : QCoreApplication::translate("TraversalSteps", "Scoatem virful %1 din stiva; revenim la virful %2.")
                      .arg(step.vertex)
                      .arg(f.stack.last());
        break;
    case StepKind::Full:
        f.vertex = step.vertex;
        f.narration = fullSentence();
        break;
    case StepKind::Error:
        f.vertex = step.vertex;
        f.narration = errorSentence(trace, step);
        break;
    case StepKind::Start:
    case StepKind::Expand:
    case StepKind::Enqueue:
    case StepKind::LevelEnd:
    case StepKind::NextLevel:
        break; // not steps of this walk
    }
}

// Changes f as depthFirstStep does, but the queue is held in two parts: level with the position
// reached in it, and next, which gathers successors for the following level. Frame::queue joins
// the two for display.
void breadthFirstStep(Frame &f, const Trace &trace, const Step &step)
{
    switch (step.kind) {
    case StepKind::Start:
        f.vertex = -1; // 1 waits in the queue; no list is read yet
        // Start replaces the lists instead of adding to them. With the position at -1 the root
        // still waits in the queue; the Expand step with index 0 then takes it out and makes it
        // the current vertex.
        f.level = {1};
        f.position = -1;
        f.next.clear();
        f.order = {QStringLiteral("1")};
        f.visited = {1};
        f.narration = QCoreApplication::translate(
            "TraversalSteps", "Incepem cu virful 1: il punem in coada; el singur formeaza primul nivel.");
        break;
    case StepKind::Expand:
        f.vertex = step.vertex;
        // Moving the position is all that removes a vertex from the queue. The level itself stays
        // whole, so reading() can still find the current vertex in it.
        f.position = step.index;
        f.narration =
            step.vertex >= 1 && step.vertex <= trace.input.rowCount()
                ? QCoreApplication::translate(
                      "TraversalSteps", "Scoatem virful %1 din capul cozii: el este virful curent; ii citim lista de "
                                        "succesori.")
                      .arg(step.vertex)
                : QCoreApplication::translate(
                      "TraversalSteps", "Scoatem virful %1 din capul cozii: nu are rind in tabel, deci nici succesori.")
                      .arg(step.vertex);
        break;
    case StepKind::Enqueue:
        f.vertex = step.vertex;
        // Nothing is filtered here: this walk has no Skip step, so a number that comes twice
        // stands twice in next, in the order and in visited.
        f.next << step.value;
        f.order << stepText(trace, step);
        f.visited << step.value;
        f.narration = QCoreApplication::translate(
                          "TraversalSteps", "Virful %1: succesorul %2 intra la sfirsitul cozii, in nivelul urmator.")
                          .arg(QString::number(step.vertex), stepText(trace, step));
        break;
    case StepKind::ListEnd:
        f.vertex = step.vertex;
        f.narration = listEndSentence(trace, step);
        break;
    case StepKind::LevelEnd:
        f.vertex = -1;
        // The index is either that of the 0 which ends the level or the size of the level. Both
        // lie at or past levelEnd, so reading() gives nothing and queue() gives just the next
        // level.
        f.position = step.index;
        // A 0 gathered from "00" ends its level early, as the walk reads it.
        f.narration =
            step.index < f.level.size()
                ? QCoreApplication::translate("TraversalSteps",
                                              "Pe pozitia %1 a nivelului este 0: nivelul curent se termina aici.")
                      .arg(step.index + 1)
                : QCoreApplication::translate("TraversalSteps", "Toate virfurile nivelului curent au fost cercetate.");
        break;
    case StepKind::NextLevel:
        f.vertex = -1;
        // The copy has to come before next is cleared, or the gathered vertices would be lost.
        f.level = f.next;
        f.position = -1;
        f.next.clear();
        f.narration =
            QCoreApplication::translate("TraversalSteps", "Nivelul urmator, cu %1, devine nivelul curent; %2 in coada.")
                .arg(vertexCount(step.value),
                     step.value == 1 ? QCoreApplication::translate("TraversalSteps", "virful lui asteapta")
                                     : QCoreApplication::translate("TraversalSteps", "virfurile lui asteapta"));
        break;
    case StepKind::Full:
        f.vertex = step.vertex;
        f.narration = fullSentence();
        break;
    case StepKind::Error:
        f.vertex = step.vertex;
        f.order.clear(); // the handler writes the row only at the end
        f.narration = errorSentence(trace, step);
        break;
    case StepKind::Visit:
    case StepKind::Push:
    case StepKind::Skip:
    case StepKind::Pop:
        break; // not steps of this walk
    }
}

} // namespace

// Where the current level ends: at its first 0, or after its last entry.
static qsizetype levelEnd(const QList<int> &level)
{
    const qsizetype zero = level.indexOf(0);
    return zero < 0 ? level.size() : zero;
}

// The vertex taken out of the queue and now being worked on. There is none before the first Expand
// of a level, when the position is -1, nor once the position reaches the end of the level.
std::optional<int> Frame::reading() const
{
    if (position < 0 || position >= levelEnd(level))
        return std::nullopt;
    return level[position];
}

// What still waits, head first: the rest of the current level, then the next one. With level 2 4
// 5, position 0 and next 6 it gives 4 5 6, since 2 is already out. In a level 2 0 3 the 3 is never
// listed, because the level ends at its 0.
QList<int> Frame::queue() const
{
    QList<int> q;
    for (qsizetype i = position + 1, end = levelEnd(level); i < end; ++i)
        q << level[i];
    return q + next;
}

// The frame before any step, with empty lists. It shows neither a cell nor an arc, and just its
// narration depends on the walk.
Frame firstFrame(Walk walk)
{
    Frame f;
    f.narration = walk == Walk::DepthFirst
                      ? QCoreApplication::translate("TraversalSteps",
                                                    "Parcurgerea in adancime porneste din virful 1; stiva este goala.")
                      : QCoreApplication::translate("TraversalSteps",
                                                    "Parcurgerea in largime porneste din virful 1; coada este goala.");
    return f;
}

// Precondition: before is the state that the steps ahead of stepIndex left, and stepIndex is a
// valid index into trace.steps. The lists are carried over from it and changed by one step, so
// frames can't be skipped by calling this with an older state.
Frame stepFrame(const Frame &before, const Trace &trace, Walk walk, int stepIndex)
{
    const Step &step = trace.steps.at(stepIndex);
    Frame f = before;
    // The arc, the cell and the closing sentence belong to a single step. Without this reset a
    // step that sets none of them would go on showing those of the frame before.
    f.arc.reset();
    f.cell.reset();
    f.closing.clear();
    // An Error or ListEnd cell leads to no vertex, so it gets no arc. Push gets its arc below from
    // step.value, the vertex being pushed, and the root's Push gets none because it has no parent.
    if (step.kind != StepKind::Error && step.kind != StepKind::Push && step.kind != StepKind::ListEnd)
        f.arc = arcOf(trace, step);
    if (step.kind == StepKind::Push && step.col >= 0)
        f.arc = Arc{step.vertex, step.value};
    // A list that ended past the last column, or a vertex without a row, has no cell to mark.
    if (adjlist::inGrid(trace.input, step.col, step.row))
        f.cell = CellPos{step.col, step.row};
    if (walk == Walk::DepthFirst)
        depthFirstStep(f, trace, step);
    else
        breadthFirstStep(f, trace, step);
    f.line = pseudocodeLine(walk, step.kind);
    if (stepIndex == trace.steps.size() - 1)
        f.closing = closingSentence(trace, walk, step);
    return f;
}

// Runs once through the trace and keeps one small Mark per step in place of a full Frame. The
// stretches a mark points to lie in shared lists that only grow, so older marks stay valid;
// changing or removing an element of those lists would alter earlier frames.
Frames::Frames(const Trace &trace, Walk walk) : m_trace(trace), m_walk(walk)
{
    m_marks.reserve(std::size_t(trace.steps.size()) + 1);
    m_texts.reserve(qMax<qsizetype>(trace.order.size(), 1));
    Mark m;
    // The mark before any step comes first, so m_marks[i] is the state after i steps and there is
    // one mark more than there are steps.
    m_marks.push_back(m);
    const bool depthFirst = walk == Walk::DepthFirst;
    for (const Step &step : trace.steps) {
        switch (step.kind) {
        case StepKind::Visit:
            if (depthFirst) {
                m_texts << stepText(trace, step);
                ++m.orderCount;
                if (const std::optional<int> v = tryStrToInt(m_texts.constLast())) {
                    m_visited.push_back(*v);
                    ++m.visitedCount;
                }
            }
            break;
        case StepKind::Push:
            if (depthFirst) {
                // The stack is a chain of nodes, each with the index of the one below it, and a
                // pop just moves top down. Pushing 1 and 2, popping, then pushing 4 leaves three
                // nodes, with both 2 and 4 resting on 1, so the marks taken while 2 was on top
                // still find it.
                m_nodes.push_back(Node{step.value, m.top});
                m.top = int(m_nodes.size()) - 1;
            }
            break;
        case StepKind::Pop:
            if (depthFirst && m.top >= 0)
                m.top = m_nodes[std::size_t(m.top)].below;
            break;
        case StepKind::Start:
            if (!depthFirst) {
                // All levels lie one after another in m_levels, and the next level begins right
                // where the current one ends.
                m.levelFrom = int(m_levels.size());
                m.levelCount = 1;
                m_levels.push_back(1);
                m.nextFrom = int(m_levels.size());
                m.nextCount = 0;
                m.position = -1;
                m.orderFrom = int(m_texts.size());
                m_texts << QStringLiteral("1");
                m.orderCount = 1;
                m_visited.push_back(1);
                m.visitedCount = int(m_visited.size());
            }
            break;
        case StepKind::Expand:
        case StepKind::LevelEnd:
            if (!depthFirst)
                m.position = step.index;
            break;
        case StepKind::Enqueue:
            if (!depthFirst) {
                // This extends the next level only because it is the last stretch in m_levels;
                // nothing else may be appended while a level is being gathered.
                m_levels.push_back(step.value);
                ++m.nextCount;
                m_texts << stepText(trace, step);
                ++m.orderCount;
                m_visited.push_back(step.value);
                ++m.visitedCount;
            }
            break;
        case StepKind::NextLevel:
            if (!depthFirst) {
                // The gathered stretch becomes the current level without copying. After 1, then 2
                // and 4, m_levels holds 1 2 4: the level moves from start 0 and count 1 to start 1
                // and count 2, and the new next level starts at 3 with nothing in it.
                m.levelFrom = m.nextFrom;
                m.levelCount = m.nextCount;
                m.nextFrom = int(m_levels.size());
                m.nextCount = 0;
                m.position = -1;
            }
            break;
        case StepKind::Error:
            if (!depthFirst)
                m.orderCount = 0; // the handler writes the row only at the end
            break;
        case StepKind::ListEnd:
        case StepKind::Skip:
        case StepKind::Full:
            break;
        }
        m_marks.push_back(m);
    }
}

// Rebuilds the lists as they were after i steps, at a cost that depends on their length and not on
// the number of steps before. The vertex, narration and pseudocode line are not restored, since
// stepFrame sets them for the step that follows.
Frame Frames::state(qsizetype i) const
{
    const Mark &m = m_marks.at(std::size_t(i));
    Frame f;
    // The chain runs from the top down while Frame::stack has its top last, so each value goes in
    // at the front. A negative index ends the chain.
    for (int node = m.top; node >= 0; node = m_nodes[std::size_t(node)].below)
        f.stack.prepend(m_nodes[std::size_t(node)].value);
    f.order = m_texts.mid(m.orderFrom, m.orderCount);
    // An empty stretch is a list without storage, as a cleared one is.
    const auto stretch = [this](int from, int count) {
        return count > 0 ? QList<int>(m_levels.begin() + from, m_levels.begin() + from + count) : QList<int>();
    };
    f.level = stretch(m.levelFrom, m.levelCount);
    f.next = stretch(m.nextFrom, m.nextCount);
    f.position = m.position;
    if (m.visitedCount > 0)
        f.visited = QList<int>(m_visited.begin(), m_visited.begin() + m.visitedCount);
    return f;
}

// Frame i is the state after i - 1 steps with step i - 1 applied to it: at(3) starts from mark 2
// and applies steps[2]. An index of 0 or less gives the opening frame.
Frame Frames::at(qsizetype i) const
{
    if (i <= 0)
        return firstFrame(m_walk);
    return stepFrame(state(i - 1), m_trace, m_walk, int(i - 1));
}

Frames frames(const Trace &trace, Walk walk)
{
    return Frames(trace, walk);
}

// The stack is listed from bottom to top and the queue from its head, the same order in which
// checkNext expects them to be typed.
QString stripLine(const Frame &frame, Walk walk)
{
    return walk == Walk::DepthFirst ? adjlist::stripLine(QCoreApplication::translate("TraversalSteps", "Stiva:"),
                                                         adjlist::numberTexts(frame.stack))
                                    : adjlist::stripLine(QCoreApplication::translate("TraversalSteps", "Coada:"),
                                                         adjlist::numberTexts(frame.queue()));
}

QString currentLine(const Frame &frame)
{
    const std::optional<int> v = frame.reading();
    return adjlist::stripLine(QCoreApplication::translate("TraversalSteps", "Virful curent:"),
                              v ? QStringList{QString::number(*v)} : QStringList());
}

QString orderLine(const Frame &frame)
{
    return adjlist::stripLine(QCoreApplication::translate("TraversalSteps", "Ordinea:"), frame.order);
}

// The position of each line matters, because pseudocodeLine returns indexes into this list.
// Inserting or moving one means changing those indexes, the numbers at the start of the lines and
// the "pasul 2" that one of them refers to.
QStringList pseudocode(Walk walk)
{
    if (walk == Walk::DepthFirst)
        return {
            QCoreApplication::translate("TraversalSteps", "1. w <- 1 (radacina); stiva este goala"),
            QCoreApplication::translate("TraversalSteps", "2. viziteaza w: scrie-l la sfirsitul ordinii"),
            QCoreApplication::translate("TraversalSteps", "3. pune w in stiva"),
            QCoreApplication::translate("TraversalSteps", "4. cit timp stiva nu este goala:"),
            QCoreApplication::translate("TraversalSteps",
                                        "5.   v <- virful din capul stivei; citeste lista lui v de la inceput"),
            QCoreApplication::translate("TraversalSteps", "6.     succesorul w este deja vizitat: treci la urmatorul"),
            QCoreApplication::translate("TraversalSteps", "7.     w nu este vizitat: mergi la pasul 2"),
            QCoreApplication::translate("TraversalSteps",
                                        "8.     lista s-a terminat (celula goala, 0 sau 13 coloane citite):"),
            QCoreApplication::translate("TraversalSteps", "9.       scoate v din stiva"),
            QCoreApplication::translate("TraversalSteps", "10. ordinea are deja 99 de virfuri: opreste"),
            QCoreApplication::translate("TraversalSteps", "11. w nu este un numar intreg: eroare, opreste"),
        };
    return {
        QCoreApplication::translate("TraversalSteps",
                                    "1. coada <- (1): virful 1 formeaza singur nivelul curent; ordinea <- 1"),
        QCoreApplication::translate("TraversalSteps", "2. repeta:"),
        QCoreApplication::translate(
            "TraversalSteps", "3.   scoate din capul cozii virful curent v, cit tine nivelul curent (pina la un 0):"),
        QCoreApplication::translate("TraversalSteps", "4.     pentru fiecare succesor w din lista lui v:"),
        QCoreApplication::translate("TraversalSteps",
                                    "5.       adauga w la sfirsitul cozii (in nivelul urmator) si la ordine"),
        QCoreApplication::translate("TraversalSteps",
                                    "6.     lista lui v s-a terminat (celula goala, 0 sau 13 coloane citite)"),
        QCoreApplication::translate("TraversalSteps",
                                    "7.   nivelul curent s-a terminat: in coada ramine nivelul urmator"),
        QCoreApplication::translate("TraversalSteps", "8.   nivelul urmator este gol (coada este goala): opreste"),
        QCoreApplication::translate("TraversalSteps", "9.   nivelul curent <- nivelul urmator"),
        QCoreApplication::translate("TraversalSteps", "10. ordinea are deja 99 de virfuri: opreste"),
        QCoreApplication::translate("TraversalSteps", "11. w nu este un numar intreg: eroare, opreste"),
    };
}

// The index counts from 0 while the printed lines count from 1, so a depth-first Visit gives 1 and
// marks the line that begins with "2.". A kind that is not a step of the walk gives -1, for no
// line.
int pseudocodeLine(Walk walk, StepKind kind)
{
    if (walk == Walk::DepthFirst) {
        switch (kind) {
        case StepKind::Visit:
            return 1;
        case StepKind::Push:
            return 2;
        case StepKind::Skip:
            return 5;
        case StepKind::ListEnd:
            return 7;
        case StepKind::Pop:
            return 8;
        case StepKind::Full:
            return 9;
        case StepKind::Error:
            return 10;
        default:
            return -1;
        }
    }
    switch (kind) {
    case StepKind::Start:
        return 0;
    case StepKind::Expand:
        return 2;
    case StepKind::Enqueue:
        return 4;
    case StepKind::ListEnd:
        return 5;
    case StepKind::LevelEnd:
        return 6;
    case StepKind::NextLevel:
        return 8;
    case StepKind::Full:
        return 9;
    case StepKind::Error:
        return 10;
    default:
        return -1;
    }
}

// Finds the frame in which the order's entry at this position, counted from 0, is written, or -1
// when no step writes it.
int frameOfPosition(const Trace &trace, int position)
{
    for (int i = 0; i < trace.steps.size(); ++i) {
        const Step &s = trace.steps[i];
        // The kind has to be tested as well as the index, because in Expand and LevelEnd steps the
        // index is a place in the level and could equal the position by chance.
        const bool writes = s.kind == StepKind::Visit || s.kind == StepKind::Start || s.kind == StepKind::Enqueue;
        if (writes && s.index == position)
            return i + 1;
    }
    return -1;
}

// Compares the typed order with the recorded one. An answer that can't be split into vertices or
// is empty is turned down with its own message before any comparison.
Verdict checkOrder(const Trace &trace, const QString &answer)
{
    const adjlist::TypedList typed = adjlist::splitVertices(answer);
    if (!typed.problem.isEmpty())
        return {false, typed.problem};
    if (typed.items.isEmpty())
        return {false, QCoreApplication::translate("TraversalSteps", "Scrie ordinea, de exemplu: 1 2 4.")};
    Verdict v = adjlist::compareSequence(
        typed.items, trace.order,
        {QCoreApplication::translate("TraversalSteps", "Pozitia %1: ai scris %2, dar algoritmul viziteaza %3."),
         QCoreApplication::translate("TraversalSteps", "Pozitia %1: lipseste virful %2."),
         QCoreApplication::translate("TraversalSteps", "Pozitia %1: ai scris %2, dar algoritmul s-a oprit.")});
    if (!v.correct)
        v.frame = v.position < trace.order.size() ? frameOfPosition(trace, v.position) : int(trace.steps.size());
    return v;
}

// Checks a prediction made at frame at: the answer should be the whole stack or queue as it stands
// one frame later.
Verdict checkNext(const Frames &frames, int at, Walk walk, const QString &answer)
{
    if (at < 0 || at + 1 >= frames.size())
        return {false,
                QCoreApplication::translate("TraversalSteps", "Parcurgerea s-a terminat: nu mai urmeaza niciun pas.")};
    const adjlist::TypedList typed = adjlist::splitVertices(answer);
    if (!typed.problem.isEmpty())
        return {false, typed.problem};
    // An empty answer is compared like any other here, unlike in checkOrder, since the stack or
    // the queue can really be empty after the next step, as when the root is popped.
    const Frame after = frames.at(at + 1);
    const bool stack = walk == Walk::DepthFirst;
    const QStringList expected = adjlist::numberTexts(stack ? after.stack : after.queue());
    const adjlist::SequenceTexts messages =
        stack
            ? adjlist::SequenceTexts{QCoreApplication::translate("TraversalSteps",
                                                                 "Pozitia %1: ai scris %2, dar in stiva este %3."),
                                     QCoreApplication::translate("TraversalSteps",
                                                                 "Pozitia %1: lipseste virful %2 din stiva."),
                                     QCoreApplication::translate(
                                         "TraversalSteps", "Pozitia %1: ai scris %2, dar in stiva nu mai este nimic.")}
            : adjlist::SequenceTexts{
                  QCoreApplication::translate("TraversalSteps", "Pozitia %1: ai scris %2, dar in coada este %3."),
                  QCoreApplication::translate("TraversalSteps", "Pozitia %1: lipseste virful %2 din coada."),
                  QCoreApplication::translate("TraversalSteps",
                                              "Pozitia %1: ai scris %2, dar in coada nu mai este nimic.")};
    Verdict v = adjlist::compareSequence(typed.items, expected, messages);
    if (!v.correct)
        v.frame = at + 1;
    return v;
}

} // namespace traversal
