#!/usr/bin/env python3
"""Random input on the real installer.

Drives Karbin (the sanitizer build) on the X server of DISPLAY for
MONKEY_SECONDS (default 40): clicks anywhere in its windows, keys (Tab, Space,
Enter, Escape, arrows, Alt+F4, Alt+Y, Alt+N), window-manager closes and
minimises of any of its windows, language broadcasts and second starts. The
actions are drawn from MONKEY_SEED (printed; random when unset) before the
run, so the same seed replays the same actions.

Fails on a crash or any exit but 0, a sanitizer report, a hang (the program
answers no message for 10 s, or a window-system call on its windows times
out), or a file written outside the program's folders.

Usage: karbin_monkey.py PROGRAM_FOLDER WORK_FOLDER
"""
import os
import random
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import karbin_poke  # noqa: E402

HANG_SECONDS = 10
KEYS = ["Tab", "shift+Tab", "space", "Return", "KP_Enter", "Escape", "Left", "Right", "Up", "Down",
        "alt+F4", "alt+y", "alt+n"]
# Weights of the kinds of action.
KINDS = [("click", 30), ("click_start", 8), ("click_cancel", 6), ("key", 30), ("wm_close", 4),
         ("minimise", 4), ("restore", 5), ("broadcast", 5), ("second_start", 3), ("pause", 5)]
LANGUAGES = [0, 1031, 1033, 2052, 4242]


class Failure(Exception):
    pass


class Stalled(Exception):
    """A window-system call on the program's windows did not return in time:
    a hang only when the program does not answer either."""


def make_actions(seed, count):
    rng = random.Random(seed)
    kinds = [k for k, _ in KINDS]
    weights = [w for _, w in KINDS]
    actions = []
    for _ in range(count):
        kind = rng.choices(kinds, weights)[0]
        actions.append({"kind": kind, "pick": rng.random(), "x": rng.random(), "y": rng.random(),
                        "key": rng.choice(KEYS), "language": rng.choice(LANGUAGES),
                        "pause": rng.uniform(0.05, 0.8)})
    return actions


def run(args, seconds=HANG_SECONDS):
    try:
        return subprocess.run(args, capture_output=True, text=True, timeout=seconds)
    except subprocess.TimeoutExpired:
        raise Stalled(" ".join(args))


class Karbin:
    def __init__(self, program, work):
        self.program = program
        self.work = work
        self.errors = open(os.path.join(work, "karbin.err"), "ab")
        self.process = None
        self.starts = 0

    def start(self):
        self.process = subprocess.Popen([os.path.join(self.program, "Karbin")], stderr=self.errors)
        self.starts += 1
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            if self.windows():
                return
            if self.process.poll() is not None:
                self.check_ended()
                return
            time.sleep(0.1)
        raise Failure("no window 20 s after a start")

    def windows(self):
        if self.process is None or self.process.poll() is not None:
            return []
        found = run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)])
        return found.stdout.split()

    def all_windows(self):
        # Minimised windows too, so that they can be brought back.
        if self.process is None or self.process.poll() is not None:
            return []
        return run(["xdotool", "search", "--pid", str(self.process.pid), "--name", "."]).stdout.split()

    def check_ended(self):
        code = self.process.poll()
        if code is None:
            return False
        if code != 0:
            raise Failure("Karbin ended with code %d" % code)
        self.process = None
        return True

    def alive_or_restart(self):
        if self.process is None or self.check_ended():
            self.start()

    def second_start(self):
        if self.process is None or self.process.poll() is not None:
            return
        second = subprocess.Popen([os.path.join(self.program, "Karbin")], stderr=self.errors)
        try:
            code = second.wait(20)
        except subprocess.TimeoutExpired:
            if self.process.poll() is None:
                second.kill()
                raise Failure("a second start did not end while the first runs")
            # The first had just gone: this one is the program now.
            self.process = second
            self.starts += 1
            return
        if code != 0:
            raise Failure("a second start ended with code %d" % code)

    def answers(self):
        # A program on its way out has closed its socket already: that is no
        # hang, as long as it ends in time.
        deadline = time.monotonic() + HANG_SECONDS
        while self.process is not None and self.process.poll() is None:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure("Karbin did not answer for %d s" % HANG_SECONDS)
            if karbin_poke.ping(self.process.pid, left) is not None:
                return
            time.sleep(0.2)

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                code = self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                raise Failure("Karbin did not end on SIGTERM")
            if code != 0:
                raise Failure("Karbin ended with code %d on SIGTERM" % code)


def pick(items, fraction):
    return items[min(int(fraction * len(items)), len(items) - 1)] if items else None


def geometry(window):
    out = run(["xdotool", "getwindowgeometry", "--shell", window]).stdout
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values.get("X", 0)), int(values.get("Y", 0)), int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))


def click_at(window, x, y):
    left, top, _, _ = geometry(window)
    # No --sync: a move to where the pointer already is would wait for a
    # motion that never comes.
    run(["xdotool", "mousemove", str(left + x), str(top + y), "sleep", "0.05", "click", "1"])


def activate(window):
    # No --sync: a window that is going, or that the window manager will not
    # activate, would keep it waiting.
    run(["xdotool", "windowactivate", window])
    time.sleep(0.1)


def act(karbin, action):
    kind = action["kind"]
    windows = karbin.windows()
    main = windows[0] if windows else None
    window = pick(windows, action["pick"])
    if kind == "pause":
        time.sleep(action["pause"])
    elif kind == "broadcast":
        karbin_poke.broadcast(action["language"])
    elif kind == "second_start":
        karbin.second_start()
    elif window is None:
        return
    elif kind == "click":
        _, _, width, height = geometry(window)
        if width > 0 and height > 0:
            click_at(window, int(action["x"] * width), int(action["y"] * height))
    elif kind == "click_start":
        click_at(main, 152 + 65, 216 + 15)
    elif kind == "click_cancel":
        click_at(main, 393 - 8, 252 + 6)
    elif kind == "key":
        activate(window)
        run(["xdotool", "key", action["key"]])
    elif kind == "wm_close":
        # openbox closes the active window on Alt+F4, as a user would.
        activate(window)
        run(["xdotool", "key", "alt+F4"])
    elif kind == "minimise":
        run(["xdotool", "windowminimize", window])
    elif kind == "restore":
        hidden = karbin.all_windows()
        if hidden:
            run(["xdotool", "windowactivate", pick(hidden, action["pick"])])


def tree(folder):
    found = set()
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            found.add(os.path.relpath(os.path.join(root, name), folder))
    return found


def written_outside(program, work, before):
    # The program's folders: its own (the download, its record, the language
    # files it marks), the user's cache, configuration, runtime and temporary
    # folders. The home folder and the working folder stay as they were.
    problems = []
    for folder in ("home", "cwd"):
        new = tree(os.path.join(work, folder)) - before[folder]
        if new:
            problems.append("new in %s: %s" % (folder, sorted(new)[:5]))
    allowed = {"CorvaneInst.exe", "CorvaneInst.exe.rb"}
    new = {p for p in tree(program) - before["prog"] if p not in allowed}
    if new:
        problems.append("new in the program folder: %s" % sorted(new)[:5])
    top = set(os.listdir(work)) - before["work"]
    top -= {"karbin.err", "started.txt", "opened.txt"}
    if top:
        problems.append("new beside the folders: %s" % sorted(top))
    return problems


def sanitizer_report(work):
    with open(os.path.join(work, "karbin.err"), "rb") as errors:
        text = errors.read().decode("utf-8", "replace")
    for marker in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
        at = text.find(marker)
        if at >= 0:
            return text[max(0, at - 200):at + 3000]
    return None


def main(args):
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program, work = args
    seed = int(os.environ.get("MONKEY_SEED") or random.SystemRandom().randrange(1, 2**31))
    seconds = float(os.environ.get("MONKEY_SECONDS") or 40)
    print("monkey seed: %d (replay: MONKEY_SEED=%d), %g s" % (seed, seed, seconds), flush=True)
    actions = make_actions(seed, 100000)
    before = {"home": tree(os.path.join(work, "home")), "cwd": tree(os.path.join(work, "cwd")),
              "prog": tree(program), "work": set(os.listdir(work))}
    karbin = Karbin(program, work)
    done = 0
    try:
        karbin.start()
        end = time.monotonic() + seconds
        for action in actions:
            if time.monotonic() >= end:
                break
            try:
                karbin.alive_or_restart()
                act(karbin, action)
            except Stalled as stalled:
                print("stalled: %s; asking the program" % stalled, flush=True)
                karbin.answers()
            done += 1
            if done % 5 == 0:
                karbin.answers()
            report = sanitizer_report(work)
            if report:
                raise Failure("a sanitizer report:\n" + report)
        karbin.answers()
        karbin.stop()
        report = sanitizer_report(work)
        if report:
            raise Failure("a sanitizer report:\n" + report)
        problems = written_outside(program, work, before)
        if problems:
            raise Failure("written outside the program's folders: " + "; ".join(problems))
    except (Failure, Stalled) as failure:
        print("FAIL after %d actions (seed %d): %s" % (done, seed, failure), file=sys.stderr)
        if karbin.process is not None and karbin.process.poll() is None:
            karbin.process.kill()
        return 1
    print("monkey: %d actions, %d starts, seed %d" % (done, karbin.starts, seed))
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
