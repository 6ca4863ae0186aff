#pragma once

#include "exercise/Exercise.h"

namespace representations {

class TfLab01;

// Lab 1 as the rest of the program sees it: the counts as typed, the chosen
// method, the grid on view and the three grids.
class Lab01Exercise : public exercise::Exercise {
    Q_OBJECT
public:
    explicit Lab01Exercise(TfLab01 *window);

    exercise::Input input() const override;
    exercise::Run lastRun() const override { return {}; }
    void setInput(const exercise::Input &input) override;
    platform::GridHistory *history() const override;

    // What the undo history keeps of the window beside its grids.
    static QVariant viewOf(const exercise::Representations &r, bool workView);

private:
    void watch();

    TfLab01 *m_lab;
    exercise::Input m_coded; // the input that came with a code
};

} // namespace representations
