#!/usr/bin/env python3
"""Times commands in alternation: A B C A B C ... so that a drift in the
machine's speed (other work starting or ending) falls on every command alike.

  alternate.py [--prepare SHELL_CMD] RUNS WARMUP OUT.json NAME1 CMD1 [NAME2 CMD2 ...]

Each CMD is one string split as a shell splits words, run without a shell
(write "sh -c '...'" for a pipe); "VAR=value" words in front set the
environment. Output goes to /dev/null. Per run it keeps the wall time
(monotonic clock around start and reap) and the CPU time the kernel charged
to the command and everything it waited for (user + system). A command that
fails stops the measurement. --prepare runs SHELL_CMD (untimed, through
sh) before every run of every command, e.g. to make a fresh tree for a
command that removes it; when it fails, the measurement stops.
"""
import json
import os
import shlex
import subprocess
import sys
import time


def parse(command):
    words = shlex.split(command)
    env = dict(os.environ)
    while words and "=" in words[0] and not words[0].startswith("="):
        key, value = words.pop(0).split("=", 1)
        env[key] = value
    return words, env


def run_once(words, env, prepare=None):
    if prepare and subprocess.run(["sh", "-c", prepare]).returncode != 0:
        sys.exit(f"the preparation before {' '.join(words)} failed")
    start = time.monotonic()
    child = subprocess.Popen(words, env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{' '.join(words)} exited with {child.returncode}")
    return wall, usage.ru_utime, usage.ru_stime


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def main():
    args = sys.argv[1:]
    prepare = None
    if args[:1] == ["--prepare"]:
        prepare, args = args[1], args[2:]
    runs, warmup, out = int(args[0]), int(args[1]), args[2]
    pairs = args[3:]
    if len(pairs) < 2 or len(pairs) % 2:
        sys.exit(__doc__)
    commands = [(pairs[i], *parse(pairs[i + 1])) for i in range(0, len(pairs), 2)]
    samples = {name: [] for name, _, _ in commands}
    for round_index in range(warmup + runs):
        for name, words, env in commands:
            sample = run_once(words, env, prepare)
            if round_index >= warmup:
                samples[name].append(sample)
    results = []
    for name, _, _ in commands:
        walls = [s[0] for s in samples[name]]
        cpus = [s[1] + s[2] for s in samples[name]]
        results.append({"name": name, "wall": walls, "cpu": cpus,
                        "wall_median": median(walls), "cpu_median": median(cpus)})
        print(f"  {name}: wall {median(walls):.3f} s (min {min(walls):.3f}, max {max(walls):.3f}),"
              f" cpu {median(cpus):.3f} s")
    with open(out, "w") as f:
        json.dump(results, f, indent=1)


if __name__ == "__main__":
    main()
