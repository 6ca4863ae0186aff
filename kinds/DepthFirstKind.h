#pragma once

#include "kinds/WalkKind.h"

namespace kinds {

// Lab 2: the depth-first visiting order of a tree.
class DepthFirstKind : public WalkKind {
public:
    exercise::Lab lab() const override;
    exercise::Heading heading() const override;
    std::optional<traversal::Walk> walk() const override;
    QString statement(const classwork::Exercise &exercise) const override;

protected:
    traversal::Trace walkOf(const adjlist::ListGrid &tree) const override;
};

} // namespace kinds
