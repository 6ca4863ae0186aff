/*
 * Declares the spanning tree lab, which takes its input handling from ListLabKind and adds the
 * graph, the algorithm, the check and the texts.
 */
#pragma once

#include "kinds/ListLabKind.h"

namespace kinds {

// Lab 4: the breadth-first spanning tree of a connected graph.
class SpanningTreeKind : public ListLabKind {
public:
    exercise::Lab lab() const override;
    exercise::Heading heading() const override;
    exercise::Run run(const exercise::Input &input) const override;
    Drawing drawing() const override;
    classwork::SizeRange sizes() const override;
    platform::CellGrid listsOfCode(const classwork::Code &code) const override;
    // Reads the exercise's grid and stores the tree that expectedAnswer and checkAnswer use.
    void solve(classwork::Exercise &exercise) const override;
    QString expectedAnswer(const classwork::Exercise &exercise) const override;
    adjlist::Verdict checkAnswer(const classwork::Exercise &exercise, const QString &answer) const override;
    QString statement(const classwork::Exercise &exercise) const override;

protected:
    // Empty when the run has no tree.
    QString answerOfRun(const exercise::Run &run) const override;
};

} // namespace kinds
