#!/usr/bin/env python3
"""Prints which source folders include which, and the circles between them.

    tools/layers.py [SRC_DIR]

A folder is a subsystem folder under src (core, engine, ...), with its
windows (ui) and the Qt services (platform/qt) counted apart. Each line gives
an including folder, an included folder and how many include lines point
that way; circles are listed after them.
"""
import collections
import os
import re
import sys


def folder_of(parts):
    if len(parts) > 1 and parts[1] in ("ui", "qt"):
        return parts[0] + "/" + parts[1]
    return parts[0]


def include_edges(src):
    edges = collections.Counter()
    for directory, _, names in os.walk(src):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            rel = os.path.relpath(path, src).split(os.sep)
            if len(rel) < 2:
                continue
            source = folder_of(rel)
            with open(path, encoding="utf-8") as f:
                for m in re.finditer(r'#include "([^"]+)"', f.read()):
                    inc = m.group(1).split("/")
                    if len(inc) < 2:
                        continue
                    target = folder_of(inc)
                    if target != source:
                        edges[(source, target)] += 1
    return edges


def circles(edges):
    graph = collections.defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
    # Tarjan's strongly connected components.
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in graph[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(sorted(comp))

    for v in list(graph):
        if v not in index:
            visit(v)
    return out


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    edges = include_edges(src)
    for (a, b), n in sorted(edges.items()):
        print(f"{a:16} -> {b:16} {n}")
    for comp in circles(edges):
        print("circle:", " ".join(comp))


if __name__ == "__main__":
    main()
