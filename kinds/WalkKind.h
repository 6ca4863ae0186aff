#pragma once

#include "kinds/ListLabKind.h"
#include "traversal/Traversals.h"

namespace kinds {

// The labs that walk a tree from vertex 1 and answer with its visiting order.
class WalkKind : public ListLabKind {
public:
    exercise::Run run(const exercise::Input &input) const override;
    Drawing drawing() const override;
    classwork::SizeRange sizes() const override;
    platform::CellGrid listsOfCode(const classwork::Code &code) const override;
    void solve(classwork::Exercise &exercise) const override;
    QString expectedAnswer(const classwork::Exercise &exercise) const override;
    adjlist::Verdict checkAnswer(const classwork::Exercise &exercise, const QString &answer) const override;

protected:
    // The lab's walk over the tree in the grid.
    virtual traversal::Trace walkOf(const adjlist::ListGrid &tree) const = 0;
    QString answerOfRun(const exercise::Run &run) const override;
};

} // namespace kinds
