/*
 * Turns the recorded steps of a spanning tree run into frames to page through, and marks a typed
 * tree or next level against the same trace. stepFrame makes the frame after a step from the one
 * before it. Frames logs the growing lists once and notes after each step how much of them was
 * filled, so that at(i) rebuilds the state before one step and applies just that step. Frame 0 is
 * the opening and frame i follows step i - 1, a numbering that the checks also use to point at the
 * frame showing a mistake.
 */
#include "spanning/SpanningSteps.h"

#include "platform/Convert.h"

#include <QCoreApplication>
#include <algorithm>

using adjlist::CellPos;

namespace spanning {

namespace {

// The run reads its working grid, where the passes of the levels before have
// emptied cells already.
bool emptiedBefore(const Frame &before, const Step &step)
{
    // The frame's own list is asked because trace.input does not change as the steps are replayed.
    return before.emptied.contains(CellPos{step.col, step.row});
}

QString numbers(const QList<int> &values)
{
    return adjlist::numberTexts(values).join(u' ');
}

// Romanian counts need three forms: "o celula", "5 celule", and "20 de celule" with the extra
// word.
QString cellCount(qsizetype n)
{
    return adjlist::countOf(n, QCoreApplication::translate("SpanningSteps", "o celula"),
                            QCoreApplication::translate("SpanningSteps", "%1 celule"),
                            QCoreApplication::translate("SpanningSteps", "%1 de celule"));
}

// A run of empty cells to the end of the list, read as one step.
QString emptyRunSentence(const Frame &before, const Step &step)
{
    // For a run, `value` is its last column: col 3 and value 5 cover columns 3 to 5. One emptied
    // cell among them is enough to change the wording, so the search stops there.
    bool emptied = false;
    for (int col = step.col; col <= step.value && !emptied; ++col)
        emptied = before.emptied.contains(CellPos{col, step.row});
    return QCoreApplication::translate("SpanningSteps",
                                       "Virful %1, coloanele %2-%3: celulele sint %4, nici un vecin nou.")
        .arg(step.vertex)
        .arg(step.col)
        .arg(step.value)
        .arg(emptied ? QCoreApplication::translate("SpanningSteps", "goale sau golite")
                     : QCoreApplication::translate("SpanningSteps", "goale"));
}

QString readSentence(const Trace &trace, const Frame &before, const Step &step)
{
    // In a Read step `value` holds a column, not a vertex as in the joining and emptying steps. A
    // value beyond `col` means a run of several cells.
    if (step.value > step.col)
        return emptyRunSentence(before, step);
    // Tested before the text is looked up: the input still holds the old number, which would
    // otherwise be told as a neighbour already reached.
    if (emptiedBefore(before, step))
        return QCoreApplication::translate("SpanningSteps",
                                           "Virful %1, coloana %2: celula a fost golita, nu este vecin nou.")
            .arg(step.vertex)
            .arg(step.col);
    const QString text = adjlist::cellText(trace.input, step.col, step.row);
    if (text.isEmpty())
        return QCoreApplication::translate("SpanningSteps",
                                           "Virful %1, coloana %2: celula este goala, nu este vecin nou.")
            .arg(step.vertex)
            .arg(step.col);
    const adjlist::Entry named = adjlist::graphEntry(text);
    if (named.kind == adjlist::EntryKind::None)
        return QCoreApplication::translate("SpanningSteps", "Virful %1, coloana %2: este 0, nu este vecin nou.")
            .arg(step.vertex)
            .arg(step.col);
    // An unreached neighbour is told by a Join step, so a Read whose entry is not None is told as
    // naming a vertex already in the tree.
    return QCoreApplication::translate("SpanningSteps", "Virful %1: vecinul %2 este deja atins.")
        .arg(step.vertex)
        .arg(named.vertex);
}

// Membership in the next level tells which of the two cells is being emptied. With 6 in the next
// level, vertex 3 and value 6 give "6 has a parent before 3, empty 6 from the list of 3". The
// mirrored step, vertex 6 and value 3, finds 3 outside the next level and takes the second
// sentence, which again names 6 as the one with the parent.
QString emptyParentSentence(const Frame &f, const Step &step)
{
    // The first of the pair empties the list of a vertex of the current
    // level, the second that of the vertex with the parent.
    if (f.next.contains(step.value))
        return QCoreApplication::translate("SpanningSteps",
                                           "Virful %2 are deja un parinte inaintea lui %1: golim %2 din lista lui %1.")
            .arg(step.vertex)
            .arg(step.value);
    return QCoreApplication::translate("SpanningSteps",
                                       "Virful %1 are deja un parinte inaintea lui %2: golim %2 din lista lui %1.")
        .arg(step.vertex)
        .arg(step.value);
}

// Chosen by the kind of the last step first: a refusal leaves the table as it was, so it must not
// be told with a count of emptied cells. The counts come from the trace, not from the frame.
QString closingSentence(const Trace &trace, const Step &last)
{
    if (last.kind == StepKind::Refused)
        return QCoreApplication::translate("SpanningSteps", "Nu se goleste nicio celula: tabelul ramine cum era.");
    if (last.kind == StepKind::Error)
        return QCoreApplication::translate(
                   "SpanningSteps", "Algoritmul s-a oprit la celula cu eroare; raman golite celulele nivelurilor de "
                                    "dinainte: %1.")
            .arg(cellCount(trace.emptied.size()));
    if (trace.emptied.isEmpty())
        return QCoreApplication::translate("SpanningSteps",
                                           "Arborele de acoperire este gata: nu se goleste nicio celula.");
    if (trace.emptied.size() == 1)
        return QCoreApplication::translate("SpanningSteps", "Arborele de acoperire este gata: se goleste o celula.");
    return QCoreApplication::translate("SpanningSteps", "Arborele de acoperire este gata: se golesc %1.")
        .arg(cellCount(trace.emptied.size()));
}

// Changes `f`, which starts as a copy of `before`, in place. Each case sets both the vertex and
// the narration, so nothing of the previous step's text survives. The list changes here must match
// those that the Frames constructor logs; otherwise a frame would disagree with the state rebuilt
// for the next one.
void applyStep(Frame &f, const Frame &before, const Trace &trace, const Step &step)
{
    switch (step.kind) {
    case StepKind::Level:
        // No single vertex is being worked on while the levels change over.
        f.vertex = -1;
        // The next level has to be copied before it is cleared below. Level 0 has no predecessor
        // and starts from vertex 1.
        f.current = step.index == 0 ? QList<int>{1} : f.next;
        f.next.clear();
        if (step.index == 0)
            f.reached = {1};
        f.narration = step.index == 0
                          ? QCoreApplication::translate("SpanningSteps", "Nivelul 0 este virful 1, radacina arborelui.")
                          : QCoreApplication::translate("SpanningSteps", "Nivelul %1 devine nivelul curent: %2.")
                                .arg(step.index)
                                .arg(numbers(f.current));
        break;
    case StepKind::Read:
        f.vertex = step.vertex;
        f.narration = readSentence(trace, before, step);
        break;
    case StepKind::Join:
        f.vertex = step.vertex;
        // Appending keeps the order of joining, which is the order in which the vertices are
        // worked through once this list becomes the current level.
        f.next << step.value;
        f.reached << step.value;
        f.kept << Arc{step.vertex, step.value};
        f.narration =
            QCoreApplication::translate("SpanningSteps",
                                        "Virful %1: vecinul %2 nu este atins, intra in nivelul urmator; muchia %1-%2 "
                                        "ramine in arbore.")
                .arg(step.vertex)
                .arg(step.value);
        break;
    case StepKind::EmptySibling:
        f.vertex = step.vertex;
        // One cell and one arc are added together, here and for EmptyParent. Frames::state relies
        // on this pairing when it cuts both lists with a single count.
        f.emptied << CellPos{step.col, step.row};
        f.removed << Arc{step.vertex, step.value};
        f.narration = QCoreApplication::translate("SpanningSteps",
                                                  "Virfurile %1 si %2 au acelasi nivel: golim %2 din lista lui %1.")
                          .arg(step.vertex)
                          .arg(step.value);
        break;
    case StepKind::EmptyParent:
        f.vertex = step.vertex;
        f.emptied << CellPos{step.col, step.row};
        f.removed << Arc{step.vertex, step.value};
        f.narration = emptyParentSentence(f, step);
        break;
    // The cells emptied at earlier levels come back in this frame, while the reached vertices and
    // kept edges stay as they were.
    case StepKind::Refused:
        f.vertex = step.vertex;
        f.emptied.clear(); // nothing is applied
        f.removed.clear();
        f.narration = trace.refusal;
        break;
    case StepKind::Error:
        f.vertex = step.vertex;
        // Without a recorded error, the message is built from the text of the cell where the run
        // stopped.
        f.narration = platform::withFullStop(
            trace.error ? trace.error->message()
                        : platform::notAnIntegerMessage(adjlist::cellText(trace.input, step.col, step.row)));
        break;
    }
}

// The arc of an entry that names a vertex; the emptying steps say it.
std::optional<Arc> arcOf(const Trace &trace, const Frame &before, const Step &step)
{
    switch (step.kind) {
    case StepKind::Join:
    case StepKind::EmptySibling:
    case StepKind::EmptyParent:
        return Arc{step.vertex, step.value};
    case StepKind::Read: {
        // An emptied cell no longer names a neighbour, although its number is still in the input.
        if (emptiedBefore(before, step))
            return std::nullopt;
        const adjlist::Entry named = adjlist::graphEntry(adjlist::cellText(trace.input, step.col, step.row));
        if (named.kind == adjlist::EntryKind::Vertex)
            return Arc{step.vertex, named.vertex};
        return std::nullopt;
    }
    case StepKind::Level:
    case StepKind::Refused:
    case StepKind::Error:
        return std::nullopt;
    }
    return std::nullopt;
}

QString edgeText(const Arc &e)
{
    return QStringLiteral("%1-%2").arg(e.from).arg(e.to);
}

// The same edge either way round.
Arc undirected(const Arc &e)
{
    // Puts the smaller end first, so 5-2 and 2-5 both become 2-5 and can be compared directly.
    return e.from <= e.to ? e : Arc{e.to, e.from};
}

// The typed edges and levels, or the sentence saying why the text cannot be
// read. No group in parentheses: no levels typed.
struct TypedTree {
    QList<Arc> edges;
    std::optional<QList<QList<int>>> levels;
    // Empty while the reading goes well. Once it is set, the edges may be incomplete and must not
    // be compared.
    QString problem;
};

QString levelsHint()
{
    return QCoreApplication::translate("SpanningSteps",
                                       "Scrie fiecare nivel intre paranteze, dupa muchii: 1-2, 1-3; (1) (2 3).");
}

// A vertex as the run reads its cells: "05" is vertex 5.
std::optional<int> typedVertex(const QString &text, QString &problem)
{
    // `problem` is written only on failure, so one string can be passed along for several
    // vertices.
    const adjlist::Entry v = adjlist::graphEntry(text);
    if (v.kind == adjlist::EntryKind::Vertex)
        return v.vertex;
    problem = QCoreApplication::translate("SpanningSteps", "\"%1\" nu este un numar de virf").arg(text);
    return std::nullopt;
}

// First tidies the text, then cuts it into items and each item into two ends. "1 - 2;3-4" becomes
// "1-2 3-4", hence two edges. The first item that cannot be read sets the problem and ends the
// reading.
void splitEdges(const QString &answer, TypedTree &typed)
{
    // "1 - 2" is one edge: the blanks around a dash go. A ";" parts the
    // edges from the levels, so it separates like a comma.
    QString joined;
    joined.reserve(answer.size());
    for (qsizetype i = 0; i < answer.size(); ++i) {
        if (answer[i] != u'-') {
            joined += answer[i] == u';' ? QChar(u' ') : answer[i];
            continue;
        }
        // The blanks before the dash were already copied, so they are taken off the end again.
        while (!joined.isEmpty() && joined.back().isSpace())
            joined.chop(1);
        joined += u'-';
        // Stops on the last blank after the dash; the loop's own increment then moves to the next
        // character.
        while (i + 1 < answer.size() && answer[i + 1].isSpace())
            ++i;
    }
    for (const QString &item : adjlist::splitItems(joined)) {
        const QStringList ends = item.split(u'-');
        // "1-2-3" gives three parts and "-2" gives an empty first one, so neither passes as an
        // edge.
        if (ends.size() != 2 || ends[0].isEmpty() || ends[1].isEmpty()) {
            // Numbers after a ";" are levels typed without their parentheses.
            typed.problem =
                answer.contains(u';') && adjlist::graphEntry(item).kind == adjlist::EntryKind::Vertex
                    ? levelsHint()
                    : QCoreApplication::translate("SpanningSteps", "\"%1\" nu este o muchie; scrie-o ca 1-2").arg(item);
            return;
        }
        Arc edge;
        for (int side = 0; side < 2; ++side) {
            const std::optional<int> v = typedVertex(ends[side], typed.problem);
            if (!v)
                return;
            (side == 0 ? edge.from : edge.to) = *v;
        }
        typed.edges << edge;
    }
}

// "(1) (2 5 7) (3, 4, 6)": groups in parentheses, with nothing but blanks,
// commas or ";" between them.
void splitLevels(const QString &text, TypedTree &typed)
{
    QList<QList<int>> levels;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isSpace() || c == u',' || c == u';') {
            ++i;
            continue;
        }
        // A character other than "(" gets -1, the same as a missing ")", so stray text and an
        // unclosed group both end in the hint. For example, "(1) 1-2" stops at the 1 after the
        // blank.
        const qsizetype close = c == u'(' ? text.indexOf(u')', i) : -1;
        const QString group = close > i ? text.mid(i + 1, close - i - 1) : QString();
        // A "(" inside the group means that the one before was not closed: "(1 (2)" gives the
        // group "1 (2".
        if (close < 0 || group.contains(u'(')) {
            typed.problem = levelsHint();
            return;
        }
        QList<int> level;
        for (const QString &item : adjlist::splitItems(group)) {
            const std::optional<int> v = typedVertex(item, typed.problem);
            if (!v)
                return;
            level << *v;
        }
        levels << level;
        i = close + 1;
    }
    // Set only after the whole text was read, so a problem on the way leaves the levels unset.
    typed.levels = levels;
}

TypedTree splitTree(const QString &answer)
{
    TypedTree typed;
    // The first "(" is the border: "1-2; (1) (2)" gives "1-2; " to the edges and "(1) (2)" to the
    // levels. The levels are not read when the edges have a problem, so the first mistake is the
    // one reported.
    const qsizetype open = answer.indexOf(u'(');
    splitEdges(open < 0 ? answer : answer.left(open), typed);
    if (typed.problem.isEmpty() && open >= 0)
        splitLevels(answer.mid(open), typed);
    return typed;
}

// The frame after the step that adds the tree's edge `position` (from 0).
int joinFrame(const Trace &trace, qsizetype position)
{
    // `position` counts down at Join steps only, since the kind is tested first. With the steps
    // Level, Read, Join, Join, position 1 drops to 0 at step 2 and matches at step 3, giving frame
    // 4. A position past the last edge gives the final frame.
    for (int i = 0; i < trace.steps.size(); ++i)
        if (trace.steps[i].kind == StepKind::Join && position-- == 0)
            return i + 1;
    return int(trace.steps.size());
}

// The frame after the step that makes level `index` current: the level whole.
int levelFrame(const Trace &trace, qsizetype index)
{
    for (int i = 0; i < trace.steps.size(); ++i)
        if (trace.steps[i].kind == StepKind::Level && trace.steps[i].index == index)
            return i + 1;
    return int(trace.steps.size());
}

// The first typed edge that differs from the tree's, in order of joining.
std::optional<Verdict> edgeMismatch(const Trace &trace, const QList<Arc> &typed)
{
    // Order matters but direction does not: the typed edges are compared place by place with the
    // edges in order of joining, each with its smaller end first.
    const QList<Arc> tree = treeEdges(trace);
    const qsizetype common = qMin(typed.size(), tree.size());
    for (qsizetype i = 0; i < common; ++i) {
        const Arc u = undirected(typed[i]);
        if (u == undirected(tree[i]))
            continue;
        const auto same = [u](const Arc &e) { return undirected(e) == u; };
        // Tells three mistakes apart. With the tree 1-2, 1-5, 2-3, the answer "1-2, 2-1" repeats
        // an edge, "1-2, 2-3" gives an edge that comes later, and "1-2, 4-5" gives one that is not
        // in the tree. The repeat is tested first; as the places before `i` matched, the tree
        // needs searching only from `i` on.
        const QString message =
            std::any_of(typed.begin(), typed.begin() + i, same)
                ? QCoreApplication::translate("SpanningSteps",
                                              "Pozitia %1: ai scris din nou muchia %2; aici algoritmul adauga %3.")
            : std::any_of(tree.begin() + i, tree.end(), same)
                ? QCoreApplication::translate("SpanningSteps",
                                              "Pozitia %1: ai scris %2, dar algoritmul adauga intii %3.")
                : QCoreApplication::translate("SpanningSteps",
                                              "Pozitia %1: %2 nu este muchie a arborelui; aici algoritmul adauga %3.");
        // Both edges go in with one call, after the number, so each fills its own placeholder. The
        // message counts places from 1, the verdict from 0.
        return Verdict{false, message.arg(i + 1).arg(edgeText(typed[i]), edgeText(tree[i])), int(i),
                       joinFrame(trace, i)};
    }
    // The common part matches from here on, so only the lengths can differ. With one edge typed
    // out of three, tree[1] is the missing one, told as position 2.
    if (typed.size() < tree.size())
        return Verdict{false,
                       QCoreApplication::translate("SpanningSteps", "Pozitia %1: lipseste muchia %2.")
                           .arg(common + 1)
                           .arg(edgeText(tree[common])),
                       int(common), joinFrame(trace, common)};
    if (typed.size() > tree.size())
        return Verdict{false,
                       QCoreApplication::translate(
                           "SpanningSteps", "Pozitia %1: ai scris %2, dar algoritmul nu mai adauga nicio muchie.")
                           .arg(common + 1)
                           .arg(edgeText(typed[common])),
                       int(common), int(trace.steps.size())};
    return std::nullopt;
}

// The first typed level, or vertex in a level, that differs from the run's.
std::optional<Verdict> levelMismatch(const Trace &trace, const QList<QList<int>> &typed)
{
    const QList<QList<int>> &levels = trace.levels;
    const qsizetype common = qMin(typed.size(), levels.size());
    for (qsizetype k = 0; k < common; ++k) {
        const QStringList texts = adjlist::numberTexts(typed[k]);
        // The level's number goes in first: the sequence's own placeholders
        // are then the lowest left.
        Verdict v = adjlist::compareSequence(
            texts, adjlist::numberTexts(levels[k]),
            {QCoreApplication::translate("SpanningSteps",
                                         "Nivelul %1, pozitia %2: ai scris %3, dar algoritmul adauga aici %4.")
                 .arg(k),
             QCoreApplication::translate("SpanningSteps", "Nivelul %1, pozitia %2: lipseste virful %3.").arg(k),
             QCoreApplication::translate("SpanningSteps",
                                         "Nivelul %1, pozitia %2: ai scris %3, dar nivelul s-a terminat.")
                 .arg(k)});
        if (!v.correct) {
            // This position counts inside one level, whereas edgeMismatch gives a place among the
            // typed edges, so it is not passed on.
            v.position = -1;
            v.frame = levelFrame(trace, k);
            return v;
        }
    }
    // Levels are numbered from 0, so the count of matching levels is also the number of the first
    // missing one: two typed out of three means that level 2 is missing.
    if (typed.size() < levels.size())
        return Verdict{false,
                       QCoreApplication::translate("SpanningSteps", "Lipseste nivelul %1, care incepe cu virful %2.")
                           .arg(common)
                           .arg(levels[common].value(0)),
                       -1, levelFrame(trace, common)};
    // With four levels typed for a run of three, the message names level 3 as extra and level 2 as
    // the last.
    if (typed.size() > levels.size())
        return Verdict{false,
                       QCoreApplication::translate("SpanningSteps", "Ai scris nivelul %1, dar ultimul nivel este %2.")
                           .arg(common)
                           .arg(levels.size() - 1),
                       -1, int(trace.steps.size())};
    return std::nullopt;
}

} // namespace

// Vertex 1 is not yet reached or current here; the Level step with index 0 does that.
Frame firstFrame()
{
    Frame f;
    f.narration = QCoreApplication::translate("SpanningSteps",
                                              "Arborele de acoperire se construieste din virful 1, nivel cu nivel.");
    return f;
}

// `before` must hold the lists as they stand after the first `stepIndex` steps. Its narration,
// arc, cell, line and closing do not matter, since they are all replaced here or in applyStep.
Frame stepFrame(const Frame &before, const Trace &trace, int stepIndex)
{
    const Step &step = trace.steps.at(stepIndex);
    Frame f = before;
    f.closing.clear();
    f.arc = arcOf(trace, before, step);
    // Reset first because `f` is a copy: a step without a cell in the grid would otherwise keep
    // showing the previous one.
    f.cell.reset();
    if (adjlist::inGrid(trace.input, step.col, step.row))
        f.cell = CellPos{step.col, step.row};
    applyStep(f, before, trace, step);
    f.line = pseudocodeLine(step.kind);
    if (stepIndex == trace.steps.size() - 1)
        f.closing = closingSentence(trace, step);
    return f;
}

// Stores the run as lists that only grow, plus one Mark per state saying how much of them counts.
// This spares a full set of lists for each frame. m_levels holds the levels end to end: after
// Level 0, Join 2, Join 5 and Level 1 it is 1, 2, 5, with the current level starting at 1 and two
// long, and the next one starting at 3 and empty.
Frames::Frames(const Trace &trace) : m_trace(trace)
{
    m_marks.reserve(std::size_t(trace.steps.size()) + 1);
    Mark m;
    // The mark before any step, so mark i describes the state after i steps and there is one mark
    // more than there are steps.
    m_marks.push_back(m);
    for (const Step &step : trace.steps) {
        switch (step.kind) {
        case StepKind::Level:
            if (step.index == 0) {
                m.currentFrom = int(m_levels.size());
                m.currentCount = 1;
                m_levels.push_back(1);
                m_reached << 1;
                m.reachedCount = int(m_reached.size());
            } else {
                // The stretch filled by the joins becomes the current level without copying. It
                // must be taken over before the next one is reset below.
                m.currentFrom = m.nextFrom;
                m.currentCount = m.nextCount;
            }
            // Comes after the push of vertex 1 at level 0, so that the next level starts behind
            // it.
            m.nextFrom = int(m_levels.size());
            m.nextCount = 0;
            break;
        case StepKind::Join:
            // Besides vertex 1, only joins add to this list, so the vertices of a level lie in one
            // unbroken stretch.
            m_levels.push_back(step.value);
            ++m.nextCount;
            m_reached << step.value;
            ++m.reachedCount;
            m_kept << Arc{step.vertex, step.value};
            ++m.keptCount;
            break;
        case StepKind::EmptySibling:
        case StepKind::EmptyParent:
            m_emptied << CellPos{step.col, step.row};
            m_removed << Arc{step.vertex, step.value};
            ++m.emptiedCount;
            break;
        case StepKind::Refused:
            // The logged cells stay, so earlier marks still show them. The count restarts from the
            // front of the list, which holds only as long as no emptying step follows a refusal.
            m.emptiedCount = 0; // nothing is applied
            break;
        case StepKind::Read:
        case StepKind::Error:
            break;
        }
        m_marks.push_back(m);
    }
}

// Fills in the lists alone, as they stand after `i` steps. The other fields keep their defaults,
// which is enough for stepFrame, the one caller here.
Frame Frames::state(qsizetype i) const
{
    const Mark &m = m_marks.at(std::size_t(i));
    // An empty stretch is a list without storage, as a cleared one is.
    const auto stretch = [this](int from, int count) {
        return count > 0 ? QList<int>(m_levels.begin() + from, m_levels.begin() + from + count) : QList<int>();
    };
    Frame f;
    f.current = stretch(m.currentFrom, m.currentCount);
    f.next = stretch(m.nextFrom, m.nextCount);
    // One count cuts both lists, as each emptied cell was logged with its arc.
    f.emptied = m_emptied.first(m.emptiedCount);
    f.removed = m_removed.first(m.emptiedCount);
    f.reached = m_reached.first(m.reachedCount);
    f.kept = m_kept.first(m.keptCount);
    return f;
}

Frame Frames::at(qsizetype i) const
{
    if (i <= 0)
        return firstFrame();
    // Frame 3, for example, is the state after two steps with step 2, counted from 0, applied to
    // it.
    return stepFrame(state(i - 1), m_trace, int(i - 1));
}

Frames frames(const Trace &trace)
{
    return Frames(trace);
}

QString currentLevelLine(const Frame &frame)
{
    return adjlist::stripLine(QCoreApplication::translate("SpanningSteps", "Nivelul curent:"),
                              adjlist::numberTexts(frame.current));
}

QString nextLevelLine(const Frame &frame)
{
    return adjlist::stripLine(QCoreApplication::translate("SpanningSteps", "Nivelul urmator:"),
                              adjlist::numberTexts(frame.next));
}

QString emptiedLine(const Frame &frame)
{
    QStringList cells;
    // The arc runs from the owner of the list to the number taken out: from 3 to 6 reads "6 din
    // lista lui 3".
    for (const Arc &arc : frame.removed)
        cells << QCoreApplication::translate("SpanningSteps", "%1 din lista lui %2").arg(arc.to).arg(arc.from);
    return cells.isEmpty()
               ? QCoreApplication::translate("SpanningSteps", "Celule golite:")
               : QCoreApplication::translate("SpanningSteps", "Celule golite: ") + cells.join(QStringLiteral(", "));
}

// pseudocodeLine returns indexes into this list, so adding or moving a line means changing its
// numbers too.
QStringList pseudocode()
{
    return {
        QCoreApplication::translate("SpanningSteps", "1. nivelul curent <- (1); virful 1 este atins"),
        QCoreApplication::translate("SpanningSteps", "2. cit timp nivelul curent nu este gol:"),
        QCoreApplication::translate("SpanningSteps",
                                    "3.   pentru fiecare virf u al nivelului si fiecare vecin w din lista lui u:"),
        QCoreApplication::translate("SpanningSteps",
                                    "4.     w lipseste, este 0 sau este deja atins: treci mai departe"),
        QCoreApplication::translate("SpanningSteps",
                                    "5.     altfel: w este atins si intra in nivelul urmator; muchia u-w ramine"),
        QCoreApplication::translate(
            "SpanningSteps", "6.   a, b vecine din nivelul urmator: golim b din lista lui a si a din lista lui b"),
        QCoreApplication::translate(
            "SpanningSteps", "7.   w din nivelul urmator, vecin si cu alt u dupa primul: golim w la u si u la w"),
        QCoreApplication::translate("SpanningSteps", "8.   nivelul curent <- nivelul urmator"),
        QCoreApplication::translate("SpanningSteps",
                                    "9. w nu este un virf (1, 2, 3, ...) sau se ating peste 99 de virfuri: refuzam"),
        QCoreApplication::translate("SpanningSteps", "10. w nu este un numar intreg: eroare, opreste"),
    };
}

int pseudocodeLine(StepKind kind)
{
    switch (kind) {
    case StepKind::Level:
        return 1;
    case StepKind::Read:
        return 3;
    case StepKind::Join:
        return 4;
    case StepKind::EmptySibling:
        return 5;
    case StepKind::EmptyParent:
        return 6;
    case StepKind::Refused:
        return 8;
    case StepKind::Error:
        return 9;
    }
    return -1;
}

// Keeps the order of joining, with the vertex already in the tree as `from`; edgeMismatch compares
// place by place against this order.
QList<Arc> treeEdges(const Trace &trace)
{
    QList<Arc> edges;
    for (const Step &step : trace.steps)
        if (step.kind == StepKind::Join)
            edges << Arc{step.vertex, step.value};
    return edges;
}

QString edgesText(const Trace &trace)
{
    QStringList texts;
    for (const Arc &e : treeEdges(trace))
        texts << edgeText(e);
    return texts.join(QStringLiteral(", "));
}

QString levelsText(const Trace &trace)
{
    QStringList groups;
    for (const QList<int> &level : trace.levels)
        groups << u'(' + numbers(level) + u')';
    return groups.join(u' ');
}

// Written in the form that checkTree reads, such as "1-2, 1-5; (1) (2 5)". When no vertex joins,
// the levels stand alone, without a leading ";".
QString treeAnswer(const Trace &trace)
{
    const QString edges = edgesText(trace);
    return edges.isEmpty() ? levelsText(trace) : edges + QStringLiteral("; ") + levelsText(trace);
}

// Reports one mistake at a time: first text that cannot be read, even in the levels, then the
// edges, then the levels. A wrong edge is therefore told before missing levels are asked for.
Verdict checkTree(const Trace &trace, const QString &answer)
{
    if (answer.trimmed().isEmpty())
        return {false, QCoreApplication::translate("SpanningSteps",
                                                   "Scrie muchiile arborelui si nivelurile, de exemplu: 1-2, 1-5; (1) "
                                                   "(2 5).")};
    const TypedTree typed = splitTree(answer);
    if (!typed.problem.isEmpty())
        return {false, typed.problem};
    if (const std::optional<Verdict> v = edgeMismatch(trace, typed.edges))
        return *v;
    // The edges have matched by now, so the message can call them correct.
    if (!typed.levels)
        return {false, QCoreApplication::translate("SpanningSteps",
                                                   "Muchiile sint corecte; scrie si nivelurile, intre paranteze, dupa "
                                                   "muchii: 1-2, 1-3; (1) (2 3).")};
    if (const std::optional<Verdict> v = levelMismatch(trace, *typed.levels))
        return *v;
    return {true, adjlist::correctMessage()};
}

// `at` is the frame on show, and the answer is compared with the next level in the frame after it.
// If the coming step is a Read, that list is the one already on show; if it is a Level step, it is
// empty.
Verdict checkNextLevel(const Frames &frames, int at, const QString &answer)
{
    // The frame after `at` must exist: with 10 frames, 8 is the last one that can be asked about.
    if (at < 0 || at + 1 >= frames.size())
        return {false,
                QCoreApplication::translate("SpanningSteps", "Algoritmul s-a terminat: nu mai urmeaza niciun pas.")};
    const adjlist::TypedList typed = adjlist::splitVertices(answer);
    if (!typed.problem.isEmpty())
        return {false, typed.problem};
    Verdict v = adjlist::compareSequence(
        typed.items, adjlist::numberTexts(frames.at(at + 1).next),
        {QCoreApplication::translate("SpanningSteps", "Pozitia %1: ai scris %2, dar in nivelul urmator este %3."),
         QCoreApplication::translate("SpanningSteps", "Pozitia %1: lipseste virful %2 din nivelul urmator."),
         QCoreApplication::translate("SpanningSteps", "Pozitia %1: ai scris %2, dar in nivelul urmator nu mai "
                                                      "este nimic.")});
    // Points at the frame after the step, where the right list can be seen.
    if (!v.correct)
        v.frame = at + 1;
    return v;
}

} // namespace spanning
