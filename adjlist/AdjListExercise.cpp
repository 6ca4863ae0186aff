/*
 * Presents a lab window as an exercise: the input is read live from the grid and the title panel,
 * while the last run and the coded input are kept here. Editing the grid clears neither; each is
 * compared with the present cells when asked for. A run or code thus drops out after an edit and
 * returns once the cells match again. Cell edits and the panel's showing or hiding both raise
 * inputChanged.
 */
#include "adjlist/AdjListExercise.h"

#include "adjlist/AdjListLab.h"

#include <QEvent>

using exercise::Input;
using exercise::Run;

namespace adjlist {

namespace {
// The title panel coming or going changes the input: it is what "entered" says.
class PanelWatcher : public QObject {
public:
    PanelWatcher(QObject *panel, exercise::Exercise *exercise) : QObject(exercise), m_exercise(exercise)
    {
        panel->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // These two events follow the panel's own show and hide relative to its parent, the same
        // state isVisibleTo reads, so opening or closing the whole window raises no change.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            emit m_exercise->inputChanged();
        return QObject::eventFilter(watched, event);
    }

private:
    exercise::Exercise *m_exercise;
};
} // namespace

AdjListExercise::AdjListExercise(exercise::Lab lab, TAdjListLab *window) : Exercise(lab, window), m_lab(window)
{
    platform::StringGridModel *model = m_lab->StrGrid1->gridModel();
    connect(model, &QAbstractItemModel::dataChanged, this, &Exercise::inputChanged);
    new PanelWatcher(m_lab->Panel3, this);
}

Input AdjListExercise::input() const
{
    Input in;
    in.lab = lab();
    in.entered = !m_lab->Panel3->isVisibleTo(m_lab);
    in.lists = m_lab->StrGrid1->gridModel()->cells();
    // The code stays with the graph it stands for, and with what the lab's
    // own button makes of it.
    if (!m_coded.code.isEmpty() && (in.lists == m_coded.lists || (m_run.tree && m_run.tree->input == m_coded.lists &&
                                                                  in.lists == spanning::gridAfter(*m_run.tree))))
        in.code = m_coded.code;
    return in;
}

Run AdjListExercise::lastRun() const
{
    const platform::CellGrid &cells = m_lab->StrGrid1->gridModel()->cells();
    if (m_run.walk && m_run.walk->input == cells)
        return m_run;
    // A tree run is matched against the grid it leaves behind, a walk against the grid it read.
    if (m_run.tree && spanning::gridAfter(*m_run.tree) == cells)
        return m_run;
    return {};
}

void AdjListExercise::setRun(const Run &run)
{
    // Stored before the signal, so a handler that calls lastRun() already gets this run.
    m_run = run;
    emit runApplied();
}

void AdjListExercise::setInput(const Input &input)
{
    Q_ASSERT(input.lab == lab());
    {
        const platform::GridHistory::Change change(*m_lab->History, platform::GridHistory::ViewChange::IsStep);
        m_lab->StrGrid1->gridModel()->assign(input.lists);
        m_lab->Panel3->setVisible(!input.entered);
    }
    // Input without a code resets m_coded, so a code from an earlier exercise cannot attach itself
    // to the new lists.
    m_coded = input.code.isEmpty() ? Input() : input;
}

platform::GridHistory *AdjListExercise::history() const
{
    return m_lab->History;
}

void AdjListExercise::markCells(const QHash<QPoint, QColor> &marks, std::optional<QPoint> focus)
{
    m_lab->StrGrid1->setCellMarks(marks, focus.value_or(QPoint(-1, -1)));
}

} // namespace adjlist
