#pragma once

#include "adjlist/AdjListLab.h"

namespace traversal {

// Lab 2: the depth-first visiting order of a tree.
class TfLab02 : public adjlist::TAdjListLab {
    Q_OBJECT
public:
    explicit TfLab02(const platform::DigitSet &digitKeys, QWidget *parent = nullptr);

protected:
    void RunAlgorithm() override;

private:
    // The visited test as the result row answers it: true when no cell of
    // the row holds `text`.
    bool NotInResult(QString text);
};

extern TfLab02 *fLab02;

} // namespace traversal
