#!/usr/bin/python3
"""Walks one application's tree over the accessibility bus, as a screen
reader does, and checks it.

Usage: access_check.py APP [EXPECT...]
Every showing control needs a name. Each EXPECT is
ROLE|NAME|STATES: a showing node of that role and name whose states include
every STATE (comma-separated; a leading "!" means the state must be absent).
With ACT=NAME in the environment, the press action of the node so named is
run after the checks. Exit 0 when all holds, 1 with the faults otherwise,
2 when the application never shows up.
"""
import os
import sys
import time

import pyatspi

# The roles of controls, as the bus names them: each must have a name.
CONTROLS = {'push button', 'page tab', 'check box', 'link', 'status bar', 'progress bar', 'tree', 'table',
            'text', 'label', 'title bar'}


def application(name, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, found):
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        found.append(child)
        if child.getRoleName() not in ('tree', 'table') or child.childCount < 400:
            walk(child, found)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def matches(node, role, name, wanted):
    if node.getRoleName() != role or node.name != name:
        return False
    have = states(node)
    return all((w[1:] not in have) if w.startswith('!') else (w in have) for w in wanted)


def main():
    app = application(sys.argv[1])
    if app is None:
        print('no application %r on the bus' % sys.argv[1])
        return 2
    nodes = []
    walk(app, nodes)
    faults = []
    if os.environ.get('DUMP'):
        for n in nodes:
            print(n.getRoleName(), repr(n.name), sorted(states(n)))
    for node in nodes:
        if node.getRoleName() in CONTROLS and not node.name.strip():
            faults.append('a %s without a name' % node.getRoleName())
    for expect in sys.argv[2:]:
        role, name, wanted = expect.split('|')
        wanted = [w for w in wanted.split(',') if w]
        if not any(matches(n, role, name, wanted) for n in nodes):
            seen = ['%s %r %s' % (n.getRoleName(), n.name, sorted(states(n))) for n in nodes if n.name == name]
            faults.append('no %s %r with %s; seen: %s' % (role, name, wanted, seen or 'none'))
    act = os.environ.get('ACT')
    if act and not faults:
        target = next(n for n in nodes if n.name == act)
        action = target.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index('press') if 'press' in names else 0)
    for fault in faults:
        print('FAULT:', fault)
    print('%d nodes walked, %d faults' % (len(nodes), len(faults)))
    return 1 if faults else 0


sys.exit(main())
