#pragma once

#include "exercise/ListLabKind.h"

namespace exercise {

// Lab 4: the breadth-first spanning tree of a connected graph.
class SpanningTreeKind : public ListLabKind {
public:
    Lab lab() const override;
    Heading heading() const override;
    Graph graph() const override;
    Run run(const Input &input) const override;
    SizeRange sizes() const override;
    QString answerOf(const Run &run) const override;
    adjlist::Verdict check(const Run &run, const QString &answer) const override;
    QString statement(int vertices, int arcs) const override;
};

} // namespace exercise
