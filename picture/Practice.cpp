/*
 * Answers a student's predictions from one finished run and keeps a log of the attempts. A LabRun
 * holds either a traversal or a spanning tree, or neither, and its methods test for the traversal
 * first, then the tree, then fall back to an empty result or a failed verdict. The log is a child
 * object of the exercise window and holds attempts for one grid at a time, so reading and adding
 * both compare grids first.
 */
#include "picture/Practice.h"

#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "platform/Forms.h"

#include <QCoreApplication>

namespace picture {

LabRun::LabRun(const traversal::Frames &walk) : m_walk(walk) {}

LabRun::LabRun(const spanning::Frames &tree) : m_tree(tree) {}

LabRun::LabRun(const exercise::Run &run, exercise::Lab lab)
{
    const std::optional<traversal::Walk> walk = exercise::kindOf(lab).walk();
    // A walk is kept only when the lab's kind also names which walk it is, since the frames need
    // both; otherwise the tree is tried, and with neither the run stays empty.
    if (run.walk && walk)
        m_walk = traversal::Frames(*run.walk, *walk);
    else if (run.tree)
        m_tree = spanning::Frames(*run.tree);
}

int LabRun::frameCount() const
{
    if (m_walk)
        return int(m_walk->size());
    return m_tree ? int(m_tree->size()) : 0;
}

PlayerRun LabRun::playerRun() const
{
    if (m_walk)
        return picture::playerRun(*m_walk);
    return m_tree ? picture::playerRun(*m_tree) : PlayerRun{};
}

QString LabRun::resultPrompt() const
{
    return m_tree ? QCoreApplication::translate("picture::Practice", "Muchiile arborelui si nivelurile:")
                  : QCoreApplication::translate("picture::Practice", "Ordinea ta:");
}

QString LabRun::nextPrompt() const
{
    if (m_tree)
        return QCoreApplication::translate("picture::Practice", "Nivelul urmator dupa pasul urmator:");
    if (m_walk && m_walk->walk() == traversal::Walk::BreadthFirst)
        return QCoreApplication::translate("picture::Practice", "Coada dupa pasul urmator:");
    // Also the prompt of an empty run, which has no case of its own here.
    return QCoreApplication::translate("picture::Practice", "Stiva dupa pasul urmator:");
}

adjlist::Verdict LabRun::checkResult(const QString &answer) const
{
    if (m_walk)
        return traversal::checkOrder(m_walk->trace(), answer);
    // The whole answer is checked against the trace, while checkNext needs the frames themselves
    // to look from position `at`.
    if (m_tree)
        return spanning::checkTree(m_tree->trace(), answer);
    return {false, QCoreApplication::translate("picture::Practice", "Graful nu este introdus inca.")};
}

adjlist::Verdict LabRun::checkNext(int at, const QString &answer) const
{
    if (m_walk)
        return traversal::checkNext(*m_walk, at, m_walk->walk(), answer);
    if (m_tree)
        return spanning::checkNextLevel(*m_tree, at, answer);
    return {false, QCoreApplication::translate("picture::Practice", "Graful nu este introdus inca.")};
}

PracticeLog::PracticeLog(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("PracticeLog"));
}

PracticeLog *PracticeLog::of(platform::TForm *exercise)
{
    if (!exercise)
        return nullptr;
    if (auto *log = exercise->findChild<PracticeLog *>(QString(), Qt::FindDirectChildrenOnly))
        return log;
    // Parenting to the window gives it ownership and lets the next findChild return this same log.
    return new PracticeLog(exercise);
}

QList<Attempt> PracticeLog::attempts(const platform::CellGrid &input) const
{
    return input == m_input ? m_attempts : QList<Attempt>{};
}

void PracticeLog::add(const platform::CellGrid &input, const Attempt &attempt)
{
    // Two attempts on grid A, then one on grid B, leave one; going back to A does not bring the
    // first two back.
    if (!(input == m_input)) {
        m_input = input;
        m_attempts.clear();
    }
    m_attempts << attempt;
}

QList<Attempt> attemptsOn(platform::TForm *exercise, const platform::CellGrid &input)
{
    // Looks the log up without PracticeLog::of, so that asking never creates one.
    const PracticeLog *log =
        exercise ? exercise->findChild<PracticeLog *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return log ? log->attempts(input) : QList<Attempt>{};
}

} // namespace picture
