#pragma once

#include "adjlist/AdjListLab.h"

// Lab 3: the breadth-first visiting order of a tree.
class TfLab03 : public TAdjListLab {
    Q_OBJECT
public:
    explicit TfLab03(QWidget *parent = nullptr);

protected:
    void RunAlgorithm() override;
};

extern TfLab03 *fLab03;
