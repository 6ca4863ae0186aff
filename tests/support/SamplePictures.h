#pragma once

#include "picture/Picture.h"

#include <QtGlobal>

// Pictures of the sizes the exercises allow, for the picture tests, the
// benchmark and the screenshots. Random ones come from a seed, so a failure
// can be replayed.
namespace samples {

// A random tree on n vertices hanging from vertex 0, drawn top-down, with
// visiting orders as badges on the first `badges` vertices.
picture::Picture tree(int n, quint32 seed, int badges = 0);

// n vertices, each listing `entries` random neighbours; a pair listed from
// both ends is one undirected edge. With `ranked`, the breadth-first levels
// from vertex 0 are given as ranks, its tree edges Followed and the others
// Faint, as a spanning-tree exercise shows them.
picture::Picture dense(int n, int entries, quint32 seed, bool ranked);

// A directed graph of 10 vertices and 10 arcs u1..u10 with two loops and a
// pair of parallel arcs, one of them Current.
picture::Picture smallDirected();

// Anything: random sizes, names, labels, loops, parallel and invalid edges,
// roots and ranks, some of them out of range.
picture::Picture random(quint32 seed);

} // namespace samples
