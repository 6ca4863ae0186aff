/*
 * Declares the lab as a direct LabKind, not a ListLabKind, because its input may be any of three
 * grids, picked by the method, and its answer comes from a conversion instead of a run.
 */
#pragma once

#include "kinds/LabKind.h"

namespace kinds {

// Lab 1: a directed graph stored three ways and converted between them.
class RepresentationsKind : public LabKind {
public:
    exercise::Lab lab() const override;
    exercise::Heading heading() const override;
    Grids grids() const override;
    exercise::Run run(const exercise::Input &input) const override;
    bool hasSteps() const override;
    Drawing drawing() const override;
    classwork::SizeRange sizes() const override;
    platform::CellGrid listsOfCode(const classwork::Code &code) const override;
    // Fills the graph and its three forms from the exercise's code; expectedAnswer and statement
    // depend on them.
    void solve(classwork::Exercise &exercise) const override;
    void fillFromCode(exercise::Input &input, const classwork::Code &code) const override;
    QString expectedAnswer(const classwork::Exercise &exercise) const override;
    adjlist::Verdict checkAnswer(const classwork::Exercise &exercise, const QString &answer) const override;
    QString answerOfInput(const exercise::Input &input) const override;
    QString statement(const classwork::Exercise &exercise) const override;
};

} // namespace kinds
