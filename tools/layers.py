#!/usr/bin/env python3
"""Prints which source folders include which, and the circles between them.

    tools/layers.py [SRC_DIR]
    tools/layers.py --check [SRC_DIR]

With --check it prints only the includes that point to a higher folder (see
LAYERS; the same order as the libraries in src/CMakeLists.txt) and the
circles between folders, and exits 1 when there is one.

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


# Rank of each folder, bottom up: a folder may include its own rank and those
# below. The libraries of src/CMakeLists.txt take them in bands: platform;
# text; engine and solver (the model); storage; core to app (the game); the
# windows.
# Inside the game the folders keep this order too, so no two of them lean on
# each other.
LAYERS = {
    "platform": 0,
    "text": 1,
    "engine": 2, "solver": 2,
    "storage": 3,
    "core": 4,
    "settings": 5,
    "stats": 6,
    "journal": 7,
    "game": 8,
    "appearance": 9,
    "library": 10,
    "mainwindow": 11,
    "app": 12,
    "cli": 13,
}
WINDOWS = 20  # platform/qt; each */ui folder ranks above it in its folder's order


def layer_of(folder):
    if folder == "platform/qt":
        return WINDOWS
    if folder.endswith("/ui"):
        below = LAYERS.get(folder[:-3])
        return None if below is None else WINDOWS + 1 + below
    return LAYERS.get(folder)


def includes(src):
    """Yields (file's path parts under src, line number, included path parts)
    for every include of another folder's header."""
    for directory, _, names in os.walk(src):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            rel = os.path.relpath(path, src).split(os.sep)
            if len(rel) < 2:
                continue
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = re.match(r'\s*#\s*include "([^"]+)"', line)
                    if m and "/" in m.group(1):
                        yield rel, number, m.group(1).split("/")


def upward_includes(src):
    found = []
    for rel, number, inc in includes(src):
        here = layer_of(folder_of(rel))
        there = layer_of(folder_of(inc))
        if here is None:
            found.append(f"{'/'.join(rel)}: folder has no layer")
        elif there is None or there > here:
            found.append(f"{'/'.join(rel)}:{number}: includes {'/'.join(inc)}")
    return found


def include_edges(src):
    edges = collections.Counter()
    for rel, _, inc in includes(src):
        source, target = folder_of(rel), folder_of(inc)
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
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    src = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "src")
    if check:
        upward = upward_includes(src)
        for line in upward:
            print(line)
        print(f"{len(upward)} include(s) point to a higher layer")
        found = circles(include_edges(src))
        for comp in found:
            print("circle:", " ".join(comp))
        print(f"{len(found)} circle(s) between folders")
        sys.exit(1 if upward or found else 0)
    edges = include_edges(src)
    for (a, b), n in sorted(edges.items()):
        print(f"{a:16} -> {b:16} {n}")
    for comp in circles(edges):
        print("circle:", " ".join(comp))


if __name__ == "__main__":
    main()
