#!/usr/bin/env python3
"""Every choice of a random-input run, made from its seed before it starts:
one action a line, with three numbers from 0 to 999 that pick its window,
its point, its key or its count. The same seed gives the same lines on every
machine: the generator and the way numbers are taken from it are fixed here.
Usage: monkey_plan.py SEED COUNT"""
import random
import sys

# Action and weight (out of 1000).
ACTIONS = [
    ("click", 220),     # a point inside one of the program's windows
    ("double", 30),     # the same with a double click
    ("key", 180),       # a key to one of its windows
    ("control", 260),   # a named control of the main window
    ("close", 40),      # Alt+F4 through the window manager
    ("minimise", 40),   # a minimise request to the window manager
    ("activate", 50),   # the main window brought back
    ("language", 40),   # a language from the help menu
    ("second", 30),     # a second start while the first runs
    ("grow", 40),       # new files in the scanned folders
    ("pause", 30),      # time for work under way
    ("about", 20),      # the About dialog
    ("help", 20),       # F1
]
assert sum(weight for _, weight in ACTIONS) == 1000


def action_for(roll):
    for name, weight in ACTIONS:
        if roll < weight:
            return name
        roll -= weight
    raise AssertionError("weights do not cover the roll")


def main():
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    generator = random.Random(seed)
    # random() is the one call whose sequence Python keeps stable for a seed.
    draw = lambda: int(generator.random() * 1000)
    for _ in range(count):
        print(action_for(draw()), draw(), draw(), draw())


if __name__ == "__main__":
    main()
