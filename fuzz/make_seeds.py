#!/usr/bin/env python3
"""Writes the seed corpus of the grid fuzz targets from small example graphs.

Each graph is a dict {vertex: [entries]}; the bytes follow FuzzInput's
reading: per cell a row selector, the row, the column and the text's kind.
Run by hand after changing FuzzInput; the output is committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

def text_bytes(t):
    if t == "":
        return [112]
    if t == "0":
        return [113]
    if t == "00":
        return [115]
    if t.isdigit() and 1 <= int(t) <= 24 and not t.startswith("0"):
        return [int(t) - 1]
    if t.startswith("0") and t[1:].isdigit() and 1 <= int(t[1:]) <= 12:
        return [114, int(t[1:]) - 1]
    if t.isdigit() and 90 <= int(t) <= 109:
        return [116, int(t) - 90]
    if t.isdigit() and int(t) >= 100 and (int(t) - 100) % 7 == 0 and (int(t) - 100) // 7 < 256:
        return [117, (int(t) - 100) // 7]
    raise ValueError(t)

def encode(graph):
    out = []
    for v, entries in graph.items():
        for col, t in enumerate(entries, start=1):
            out += [1, v - 1, col - 1] + text_bytes(t)
    return bytes(out)

TREE = {1: "2 3", 2: "4 5", 3: "6 7", 4: "8", 5: "9 10", 6: "17", 7: "11", 8: "12 13", 9: "14 15",
        10: "16", 11: "18 19 20 21", 19: "22", 20: "23"}
GRAPH = {1: "2 5 7", 2: "1 3 4", 3: "2 4", 4: "2 3 5", 5: "1 4 6", 6: "5 7", 7: "1 6"}
CASES = {
    "example-tree": TREE,
    "example-graph": GRAPH,
    "hole": {1: ["2", "", "3"]},
    "ended-by-zero": {1: "2 0 5"},
    "repeat": {1: "2 2 3"},
    "undirected": {1: "2 3", 2: "1 4", 3: "1", 4: "2"},
    "cycle": {1: "2", 2: "3", 3: "1"},
    "thirteen": {1: " ".join(str(v) for v in range(2, 15))},
    "above-99": {1: "107 2", 2: "1 107"},
    "leading-zeros": {1: "2 02", 2: "3"},
    "zero-zero": {1: "2 3", 2: "00 4", 3: "5", 5: "6"},
    "complete-4": {1: "2 3 4", 2: "1 3 4", 3: "1 2 4", 4: "1 2 3"},
    "cycle-4": {1: "2 4", 2: "1 3", 3: "2 4", 4: "1 3"},
    "two-parts": {1: "2", 2: "1 3", 3: "2", 4: "5 6", 5: "4 6", 6: "4 5"},
    "self-loops": {1: "2 1", 2: "1 2 3", 3: "2 3"},
    "second-parent-repeat": {1: "2 3", 2: "1 4 4", 3: "1 4", 4: "2 3"},
    "gaps": {1: ["2", "", "0", "3"], 2: "1 0 3", 3: ["", "2", "1"]},
}

for target in ("traversal", "spanning"):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for name, graph in CASES.items():
        graph = {v: (e.split() if isinstance(e, str) else e) for v, e in graph.items()}
        with open(os.path.join(folder, name), "wb") as f:
            f.write(encode(graph))

# Lab 1: vertex count, arc count, arc text kind, source; then cells.
def lab1(n, m, source, cells):
    out = [n + 2, m + 2, 1, source]
    for (c, r, kind) in cells:
        out += [c, r, kind]
    return bytes(out)

folder = os.path.join(HERE, "corpus", "representations")
os.makedirs(folder, exist_ok=True)
# The worked example (n = 4, m = 5) as an adjacency matrix: 1->2, 1->3, 2->3, 3->1, 4->4.
ADJ = [(2, 1), (3, 1), (3, 2), (1, 3), (4, 4)]
seeds = {
    "worked-adjacency": lab1(4, 5, 1, [(c, r, 3) for c, r in ADJ]),
    "worked-list": lab1(4, 5, 2, [(1, 0, 1), (2, 0, 2), (3, 0, 150), (1, 1, 2), (2, 1, 150),
                                   (1, 2, 0), (2, 2, 150), (1, 3, 3), (2, 3, 150)]),
    "worked-incidence": lab1(4, 5, 0, [(1, 1, 5), (2, 1, 3), (1, 2, 5), (3, 2, 3), (2, 3, 5),
                                        (3, 3, 3), (3, 4, 5), (1, 4, 3), (4, 5, 3)]),
    "zero-vertices": lab1(0, 0, 1, []),
    "negative-counts": lab1(-2, -1, 2, []),
    "full-row": lab1(2, 2, 1, [(1, 1, 3), (2, 1, 3)]),
    "ten": lab1(10, 10, 2, [(c, r, (c + r) % 11) for c in range(1, 11) for r in range(0, 10)]),
}
for name, data in seeds.items():
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)
