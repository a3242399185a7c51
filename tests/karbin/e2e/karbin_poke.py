#!/usr/bin/env python3
"""Small tools for driving the real installer from the end-to-end tests.

  broadcast LANG      the suite's language change to every listening program
  ping PID [SECONDS]  a message the program's event loop must answer (it is
                      one the program ignores); prints the answer time in ms,
                      fails when no answer comes in time
  stuck COUNT         COUNT sockets in the broadcast folder that take
                      connections and never read; runs until killed
  closer              a TCP server on 127.0.0.1 that reads each request and
                      closes the connection without a word; prints its port,
                      runs until killed
"""
import glob
import os
import socket
import sys
import time

MESSAGE = "RERAVIRE_BroadcastLanguageChanged"


def message_id(name):
    # The suite's registered number of a message name: FNV-1a over the
    # upper-cased characters, folded into 0xC000..0xFFFF.
    value = 2166136261
    for c in name.upper():
        value = ((value ^ ord(c)) * 16777619) & 0xFFFFFFFF
    return 0xC000 + value % 0x4000


def socket_folder():
    return os.environ["XDG_RUNTIME_DIR"].rstrip("/") + "/"


def send(path, text, seconds):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.settimeout(seconds)
        s.connect(path)
        s.sendall(text.encode() + b"\n")
        return s.recv(1) == b"\n"


def broadcast(language):
    lparam = (int(language) << 16) | (message_id(MESSAGE) & 0xFFFF)
    for path in glob.glob(socket_folder() + "suite-broadcast.*.socket"):
        try:
            send(path, "%s 1 %d" % (MESSAGE, lparam), 2)
        except OSError:
            pass


def ping(pid, seconds):
    """The answer time in ms, or None when no answer came in time."""
    path = "%ssuite-broadcast.%s.socket" % (socket_folder(), pid)
    start = time.monotonic()
    try:
        answered = send(path, "%s 0 0" % MESSAGE, seconds)
    except OSError:
        return None
    return int((time.monotonic() - start) * 1000) if answered else None


def hold(sockets):
    sys.stdout.write("ready\n")
    sys.stdout.flush()
    while True:
        time.sleep(3600)


def stuck(count):
    held = []
    for i in range(int(count)):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.bind("%ssuite-broadcast.%d.socket" % (socket_folder(), 990000 + i))
        s.listen(64)
        held.append(s)
    hold(held)


def closer():
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind(("127.0.0.1", 0))
    s.listen(16)
    print(s.getsockname()[1], flush=True)
    while True:
        connection, _ = s.accept()
        connection.settimeout(5)
        request = b""
        try:
            while b"\r\n\r\n" not in request:
                chunk = connection.recv(4096)
                if not chunk:
                    break
                request += chunk
        except OSError:
            pass
        connection.close()


def main(args):
    if args[:1] == ["broadcast"] and len(args) == 2:
        broadcast(args[1])
        return 0
    if args[:1] == ["ping"] and len(args) in (2, 3):
        answer = ping(args[1], float(args[2]) if len(args) == 3 else 10)
        if answer is not None:
            print(answer)
        return 0 if answer is not None else 1
    if args[:1] == ["stuck"] and len(args) == 2:
        stuck(args[1])
    if args == ["closer"]:
        closer()
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
