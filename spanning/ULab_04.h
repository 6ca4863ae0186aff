#pragma once

#include "adjlist/AdjListLab.h"

// Lab 4: reduces the graph in the grid to its breadth-first spanning tree.
class TfLab04 : public TAdjListLab {
    Q_OBJECT
public:
    explicit TfLab04(QWidget *parent = nullptr);

protected:
    void RunAlgorithm() override;

private:
    bool NotVisited(const QString &text) const;
};

extern TfLab04 *fLab04;
