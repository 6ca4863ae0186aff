#pragma once

#include "adjlist/AdjListLab.h"

// Lab 2: the depth-first visiting order of a tree.
class TfLab02 : public TAdjListLab {
    Q_OBJECT
public:
    explicit TfLab02(QWidget *parent = nullptr);

protected:
    void RunAlgorithm() override;

private:
    // The visited test: true when no cell of the result row holds `text`.
    bool NotInResult(QString text);
};

extern TfLab02 *fLab02;
