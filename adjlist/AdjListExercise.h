#pragma once

#include "exercise/Exercise.h"

namespace adjlist {

class TAdjListLab;

// Labs 2 to 4 as the rest of the program sees them: the list grid and
// whether it is uncovered, the last run, and the marks of the step player.
class AdjListExercise : public exercise::Exercise {
    Q_OBJECT
public:
    AdjListExercise(exercise::Lab lab, TAdjListLab *window);

    exercise::Input input() const override;
    exercise::Run lastRun() const override;
    void setInput(const exercise::Input &input) override;
    platform::GridHistory *history() const override;
    void markCells(const QHash<QPoint, QColor> &marks, std::optional<QPoint> focus) override;

    // The lab's button ran on the grid: its outcome stands in the windows.
    void setRun(const exercise::Run &run);

private:
    TAdjListLab *m_lab;
    exercise::Run m_run;
    exercise::Input m_coded; // the input that came with a code
};

} // namespace adjlist
