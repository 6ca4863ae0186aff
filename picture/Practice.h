#pragma once

#include "adjlist/Prediction.h"
#include "exercise/ExerciseRun.h"
#include "picture/StepPlayer.h"
#include "platform/CellGrid.h"
#include "spanning/SpanningSteps.h"
#include "traversal/TraversalSteps.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class TForm;
}

// "Verificare": a student's predictions on the graph in the grid, checked
// against the very run that the player steps through.
namespace picture {

// The run of lab 2, 3 or 4 that the player shows and the checks answer from.
class LabRun {
public:
    LabRun() = default;
    explicit LabRun(const traversal::Frames &walk);
    explicit LabRun(const spanning::Frames &tree);
    // The run of a lab 2, 3 or 4 exercise; empty for lab 1's.
    LabRun(const exercise::Run &run, exercise::Lab lab);

    bool isEmpty() const { return !m_walk && !m_tree; }
    int frameCount() const;
    // The player's steps, with the pseudocode their lines point into.
    PlayerRun playerRun() const;

    // The prompt of the whole answer ("Ordinea ta:", "Muchiile arborelui si nivelurile:")
    // and of the next step's ("Stiva dupa pasul urmator:" and the like).
    QString resultPrompt() const;
    QString nextPrompt() const;

    // The typed order (labs 2 and 3) or tree edges and levels (lab 4).
    adjlist::Verdict checkResult(const QString &answer) const;
    // The typed stack, queue or next level after the step that follows
    // frame `at`.
    adjlist::Verdict checkNext(int at, const QString &answer) const;

private:
    std::optional<traversal::Frames> m_walk;
    std::optional<spanning::Frames> m_tree;
};

// One check: what was asked, what the student typed, the answer.
struct Attempt {
    QString question;
    QString answer;
    QString verdict;
    bool correct = false;
    bool operator==(const Attempt &) const = default;
};

// The attempts made on one exercise window's graph: a child of the window,
// so they go with it. They count only for the grid they were made on.
class PracticeLog : public QObject {
    Q_OBJECT
public:
    // The log of the window, made at first use.
    static PracticeLog *of(platform::TForm *exercise);

    // The attempts made on this grid; none when the grid is another.
    QList<Attempt> attempts(const platform::CellGrid &input) const;
    // A first attempt on another grid starts the log over.
    void add(const platform::CellGrid &input, const Attempt &attempt);

private:
    explicit PracticeLog(QObject *parent);

    platform::CellGrid m_input;
    QList<Attempt> m_attempts;
};

// The attempts made in the exercise window on this graph (labs 2 to 4).
QList<Attempt> attemptsOn(platform::TForm *exercise, const platform::CellGrid &input);

} // namespace picture
