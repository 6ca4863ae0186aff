#pragma once

#include "exercise/ListLabKind.h"
#include "traversal/Traversals.h"

namespace exercise {

// The labs that walk a tree from vertex 1 and answer with its visiting order.
class WalkKind : public ListLabKind {
public:
    Graph graph() const override;
    Run run(const Input &input) const override;
    SizeRange sizes() const override;
    QString answerOf(const Run &run) const override;
    adjlist::Verdict check(const Run &run, const QString &answer) const override;

protected:
    // The lab's walk over the tree in the grid.
    virtual traversal::Trace walkOf(const adjlist::ListGrid &tree) const = 0;
};

} // namespace exercise
