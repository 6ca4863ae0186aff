#pragma once

#include "adjlist/AdjListLab.h"
#include "spanning/SpanningTree.h"

#include <array>

namespace spanning {

// Lab 4: reduces the graph in the grid to its breadth-first spanning tree.
class TfLab04 : public adjlist::TAdjListLab {
    Q_OBJECT
public:
    explicit TfLab04(const platform::DigitSet &digitKeys, QWidget *parent = nullptr);

    // The vertices reached by the last run, in the order they were reached,
    // vertex 1 first; the unused entries hold 0.
    std::array<int, kVisitedSize> VisitedList{};

protected:
    void RunAlgorithm() override;

private:
    // True when no entry of VisitedList, as decimal text, equals the text.
    bool NotVisited(const QString &text) const;
};

extern TfLab04 *fLab04;

} // namespace spanning
