#!/usr/bin/env python3
"""Checks the rooms of src/ against their imports.

A room is a folder; a file's includes of the form "room/file.h" are arrows
from its folder to the included file's folder. Fails (exit 1) on any loop
between rooms and on any arrow the layering forbids:
  - src/suite never includes src/quillo or src/karbin;
  - src/widgets and the core below it never include src/suite, src/quillo or
    src/karbin;
  - src/quillo and src/karbin include nothing from each other;
  - src/karbin/engine stands on the core only (no widgets, no suite).
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
WINDOWED = ('widgets', 'suite', 'quillo', 'karbin')
CORE = ('util', 'profile', 'config', 'engine', 'options', 'localisation', 'platform')


def top(room):
    return room.split('/')[0]


def within(room, base):
    return room == base or room.startswith(base + '/')


def forbidden(src, dst):
    if top(src) == 'suite' and top(dst) in ('quillo', 'karbin'):
        return 'the suite serves both programs'
    if top(src) in CORE + ('widgets',) and top(dst) in ('suite', 'quillo', 'karbin'):
        return 'a lower room reaches up'
    if {top(src), top(dst)} == {'quillo', 'karbin'}:
        return 'the two programs stay apart'
    if within(src, 'karbin/engine') and top(dst) in ('widgets', 'suite') :
        return "Karbin's engine stands on the core only"
    if within(src, 'karbin/engine') and top(dst) == 'karbin' and not within(dst, 'karbin/engine'):
        return "Karbin's engine stands on the core only"
    return None


def arrows():
    found = defaultdict(set)
    for folder, _, files in os.walk(ROOT):
        room = os.path.relpath(folder, ROOT)
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            with open(os.path.join(folder, name), encoding='utf-8') as source:
                for target in INCLUDE.findall(source.read()):
                    if not os.path.exists(os.path.join(ROOT, target)):
                        continue  # a generated or same-folder include
                    other = os.path.dirname(target)
                    if other != room:
                        found[(room, other)].add(f'{room}/{name} -> {target}')
    return found


def loops(edges):
    graph = defaultdict(set)
    for src, dst in edges:
        graph[src].add(dst)
    seen, stack, on_stack, cycles = set(), [], set(), []

    def visit(node):
        seen.add(node)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt in on_stack:
                cycles.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in seen:
                visit(nxt)
        stack.pop()
        on_stack.discard(node)

    for node in sorted(graph):
        if node not in seen:
            visit(node)
    return cycles


def main():
    found = arrows()
    faults = []
    for (src, dst), where in sorted(found.items()):
        why = forbidden(src, dst)
        if why:
            faults.append(f'{src} -> {dst}: {why}: ' + '; '.join(sorted(where)))
    for cycle in loops(found):
        faults.append('loop: ' + ' -> '.join(cycle))
    for fault in faults:
        print(fault)
    print(f'{len(found)} arrows between rooms, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
