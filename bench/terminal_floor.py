#!/usr/bin/env python3
"""Whole-process terminal figures of a full-screen program against a floor, on an 80 x 25 pty.

  terminal_floor.py keys ROUNDS -- PROGRAM... -- FLOOR...
      The time from a key to the last byte of the screen it brings, program and floor in turn,
      and the median of their ratios. The program goes round F (the features), a blank (their
      second page) and a blank (the menu again): the last is the key to a redrawn menu. The
      floor pages forward and back (less on a file: a blank, then "b").
  terminal_floor.py idle SECONDS READY -- PROGRAM...
      The wake-ups (voluntary context switches) of the program and its children while it waits
      at the screen that shows READY, and how long a TERM then takes to end it.

With START set, its keys are typed first and the screen waited for (READY, by default
"Post-Design Menu"): motoria opens on its design menu, and "P" leads to the post-design menu.

Everything the programs write is read as it comes; a screen is finished when nothing more
comes for a quiet spell.
"""
import os
import pty
import select
import signal
import statistics
import struct
import sys
import termios
import fcntl
import time

QUIET = 0.15  # seconds without output that end a screen


def reach_ready_screen(session, ready):
    """Types START's keys, then waits for the screen that shows READY."""
    start_keys = os.environ.get("START", "")
    if start_keys:
        session.read_until_quiet()
        os.write(session.fd, start_keys.encode())
    return session.wait_for(ready)


class Session:
    def __init__(self, argv):
        pid, fd = pty.fork()
        if pid == 0:
            os.environ["TERM"] = "xterm-256color"
            os.environ["LINES"] = "25"
            os.environ["COLUMNS"] = "80"
            os.execvp(argv[0], argv)
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.pid, self.fd = pid, fd
        self.seen = b""

    def read_until_quiet(self, quiet=QUIET, limit=30.0):
        """Reads until the program is quiet; the time of the last byte, None when nothing came."""
        last = None
        end = time.monotonic() + limit
        while time.monotonic() < end:
            ready, _, _ = select.select([self.fd], [], [], quiet)
            if not ready:
                return last
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                return last
            if not chunk:
                return last
            last = time.monotonic()
            self.seen = (self.seen + chunk)[-200000:]
        return last

    def wait_for(self, text, limit=30.0):
        end = time.monotonic() + limit
        while text.encode() not in self.seen and time.monotonic() < end:
            self.read_until_quiet(quiet=0.05, limit=1.0)
        self.read_until_quiet()
        return text.encode() in self.seen

    def key_to_screen(self, key):
        start = time.monotonic()
        os.write(self.fd, key)
        last = self.read_until_quiet()
        return None if last is None else last - start

    def close(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.fd)


def split_commands(args):
    commands, current = [], []
    for arg in args:
        if arg == "--":
            if current:
                commands.append(current)
            current = []
        else:
            current.append(arg)
    if current:
        commands.append(current)
    return commands


def keys(rounds, program, floor):
    sessions = [Session(program), Session(floor)]
    reach_ready_screen(sessions[0], os.environ.get("READY", "Post-Design Menu"))
    sessions[1].read_until_quiet()
    ratios, times = [], ([], [])
    every_key_ratios = []
    floor_keys = [b" ", b"b"]
    for round_number in range(rounds):
        for step, key in enumerate([b"F", b" ", b" "]):
            a = sessions[0].key_to_screen(key)
            b = sessions[1].key_to_screen(floor_keys[(3 * round_number + step) % 2])
            if a is None or b is None:
                continue
            every_key_ratios.append(a / b)
            if step == 2:
                times[0].append(a)
                times[1].append(b)
                ratios.append(a / b)
    for s in sessions:
        s.close()
    if not ratios:
        print("key to redrawn screen: no screen came back")
        return
    print("key to the redrawn menu: %.2f ms against %.2f ms, median ratio %.2f x (%d pairs)" %
          (1000 * statistics.median(times[0]), 1000 * statistics.median(times[1]),
           statistics.median(ratios), len(ratios)))
    print("any key to its screen: median ratio %.2f x (%d pairs)" %
          (statistics.median(every_key_ratios), len(every_key_ratios)))


def process_tree(pid):
    pids, todo = [], [pid]
    while todo:
        p = todo.pop()
        pids.append(p)
        try:
            with open("/proc/%d/task/%d/children" % (p, p)) as f:
                todo.extend(int(c) for c in f.read().split())
        except OSError:
            pass
    return pids


def wakeups(pids):
    total = 0
    for p in pids:
        try:
            for task in os.listdir("/proc/%d/task" % p):
                with open("/proc/%d/task/%s/status" % (p, task)) as f:
                    for line in f:
                        if line.startswith("voluntary_ctxt_switches"):
                            total += int(line.split()[1])
        except OSError:
            pass
    return total


def idle(seconds, ready, program):
    session = Session(program)
    if not reach_ready_screen(session, ready):
        print("idle: the screen with %r never came" % ready)
        session.close()
        return
    time.sleep(0.5)
    pids = process_tree(session.pid)
    before = wakeups(pids)
    time.sleep(seconds)
    after = wakeups(pids)
    print("idle %d s at the screen: %d wake-ups" % (seconds, after - before))
    # TERM to the program that waits at the screen (the last started), then how long it takes
    # until the whole tree has gone.
    start = time.monotonic()
    os.kill(pids[-1], signal.SIGTERM)
    while any(os.path.exists("/proc/%d" % p) and not is_zombie(p) for p in pids[1:] or pids):
        if time.monotonic() - start > 10:
            break
        time.sleep(0.005)
        session.read_until_quiet(quiet=0.001, limit=0.01)
    print("TERM at the screen: ended in %.0f ms" % (1000 * (time.monotonic() - start)))
    session.close()


def is_zombie(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def main():
    mode = sys.argv[1]
    if mode == "keys":
        program, floor = split_commands(sys.argv[3:])
        keys(int(sys.argv[2]), program, floor)
    elif mode == "idle":
        (program,) = split_commands(sys.argv[4:])
        idle(int(sys.argv[2]), sys.argv[3], program)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
