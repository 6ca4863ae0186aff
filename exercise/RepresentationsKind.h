#pragma once

#include "exercise/LabKind.h"

namespace exercise {

// Lab 1: a directed graph stored three ways and converted between them.
class RepresentationsKind : public LabKind {
public:
    Lab lab() const override;
    Heading heading() const override;
    Grids grids() const override;
    Graph graph() const override;
    Run run(const Input &input) const override;
    bool hasSteps() const override;
    SizeRange sizes() const override;
    QString answerOf(const Run &run) const override;
    adjlist::Verdict check(const Run &run, const QString &answer) const override;
    QString statement(int vertices, int arcs) const override;
};

} // namespace exercise
