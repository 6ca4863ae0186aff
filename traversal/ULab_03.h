#pragma once

#include "adjlist/AdjListLab.h"

namespace traversal {

// Lab 3: the breadth-first visiting order of a tree.
class TfLab03 : public adjlist::TAdjListLab {
    Q_OBJECT
public:
    explicit TfLab03(const platform::DigitSet &digitKeys, QWidget *parent = nullptr);

protected:
    void RunAlgorithm() override;
};

extern TfLab03 *fLab03;

} // namespace traversal
