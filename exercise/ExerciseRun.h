#pragma once

#include "exercise/ExerciseInput.h"
#include "spanning/SpanningTree.h"
#include "traversal/Traversals.h"

#include <optional>

namespace exercise {

// What the exercise's algorithm made of its input: labs 2 and 3 their walk,
// lab 4 its extraction. Lab 1 has none; its conversions follow the input.
struct Run {
    std::optional<traversal::Trace> walk;
    std::optional<spanning::Trace> tree;

    bool isEmpty() const { return !walk && !tree; }
};

// The lab's algorithm on the input's grid, as its button runs it: its kind's run.
Run runOf(const Input &input);

} // namespace exercise
