#!/usr/bin/python3
"""Listens on the accessibility bus for name changes, as a screen reader
does, until every expected one was heard or the time is up.

Usage: access_listen.py SECONDS ROLE|NAME...
Prints "listening" once registered. Exit 0 when, for each ROLE|NAME, an
object of that role was announced renamed to NAME; 1 otherwise.
"""
import sys
import time

import pyatspi
from gi.repository import GLib


def main():
    seconds = float(sys.argv[1])
    wanted = {tuple(arg.split('|')) for arg in sys.argv[2:]}
    heard = set()

    def listener(event):
        try:
            heard.add((event.source.getRoleName(), event.source.name))
        except Exception:  # the object went away meanwhile
            pass

    pyatspi.Registry.registerEventListener(listener, 'object:property-change:accessible-name')
    print('listening', flush=True)
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end and not wanted <= heard:
        context.iteration(False)
        time.sleep(0.01)
    missing = wanted - heard
    for role, name in sorted(missing):
        print('not heard: %s renamed %r' % (role, name))
    if missing:
        print('heard:', sorted(heard)[:30])
    return 1 if missing else 0


sys.exit(main())
