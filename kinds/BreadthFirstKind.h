#pragma once

#include "kinds/WalkKind.h"

namespace kinds {

// Lab 3: the breadth-first visiting order of a tree.
class BreadthFirstKind : public WalkKind {
public:
    exercise::Lab lab() const override;
    exercise::Heading heading() const override;
    std::optional<traversal::Walk> walk() const override;
    QString statement(const classwork::Exercise &exercise) const override;

protected:
    traversal::Trace walkOf(const adjlist::ListGrid &tree) const override;
};

} // namespace kinds
