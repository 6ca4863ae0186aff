#pragma once

#include "exercise/WalkKind.h"

namespace exercise {

// Lab 2: the depth-first visiting order of a tree.
class DepthFirstKind : public WalkKind {
public:
    Lab lab() const override;
    Heading heading() const override;
    std::optional<traversal::Walk> walk() const override;
    QString statement(int vertices, int arcs) const override;

protected:
    traversal::Trace walkOf(const adjlist::ListGrid &tree) const override;
};

} // namespace exercise
