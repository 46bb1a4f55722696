#!/usr/bin/env python3
"""Measures the real binary from outside, in a pseudo-terminal of 80x25:
start to title screen, bytes sent for one echoed key and for one room presentation,
CPU used while waiting at the prompt, and resident memory.

Usage: bench/measure.py [path/to/vellumore]   (default: build/default/vellumore)
"""
import fcntl
import os
import pty
import select
import signal
import statistics
import struct
import sys
import tempfile
import termios
import time

BINARY = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/default/vellumore")
TICK = os.sysconf("SC_CLK_TCK")


class Game:
    def __init__(self, term="xterm-256color"):
        self.dir = tempfile.mkdtemp(prefix="vellumore-measure-")
        pid, fd = pty.fork()
        if pid == 0:
            os.chdir(self.dir)
            os.environ["TERM"] = term
            os.execv(BINARY, [BINARY])
        self.pid, self.fd, self.started = pid, fd, time.perf_counter()
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))

    def read_until(self, needle, timeout=5.0):
        data, deadline = b"", time.perf_counter() + timeout
        while needle not in data:
            left = deadline - time.perf_counter()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                raise TimeoutError(needle)
            data += os.read(self.fd, 65536)
        return data

    def read_any(self, timeout):
        if not select.select([self.fd], [], [], timeout)[0]:
            raise TimeoutError("no output")
        return os.read(self.fd, 65536)

    def drain(self, quiet=0.3):
        data = b""
        while select.select([self.fd], [], [], quiet)[0]:
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            data += chunk
        return data

    def send(self, text):
        os.write(self.fd, text.encode())

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICK

    def memory_kb(self, key):
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith(key):
                    return int(line.split()[1])
        return 0

    def close(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
            os.waitpid(self.pid, 0)
        except OSError:
            pass
        os.close(self.fd)


def to_prompt(game):
    game.read_until(b"@@@ Press any key")
    game.send(" ")
    game.read_until(b"(y/n)?")
    game.send("n")
    game.read_until(b">")
    game.drain()


def main():
    if not os.path.exists(BINARY):
        sys.exit(f"no binary at {BINARY}: run make first")

    starts = []
    for _ in range(20):
        game = Game()
        game.read_until(b"@@@ Vellumore @@@")
        starts.append((time.perf_counter() - game.started) * 1000)
        game.close()
    print(f"start to title screen: median {statistics.median(starts):.1f} ms, "
          f"max {max(starts):.1f} ms over {len(starts)} starts (target < 20 ms)")

    for term in ("xterm-256color", "xterm"):
        game = Game(term)
        to_prompt(game)
        echoes = []
        for ch in "getlantern":
            game.send(ch)
            echoes.append(len(game.drain(0.15)))
        # A lone Escape erases the line: how soon does the erasure show?
        sent = time.perf_counter()
        game.send("\x1b")
        game.read_any(timeout=3)
        escapes = (time.perf_counter() - sent) * 1000
        game.drain()
        game.send("look\r")
        shown = game.drain(0.5)
        game.close()
        print(f"{term}: bytes for one echoed key: max {max(echoes)}, median "
              f"{statistics.median(echoes)} (target <= 8)")
        print(f"{term}: a lone Escape shows after {escapes:.0f} ms")
        visible = sum(len(line) for line in look_lines())
        print(f"{term}: bytes for a look in the tavern: {len(shown)} for {visible} visible "
              f"characters, ratio {len(shown) / visible:.2f} (target < 2)")

    game = Game()
    to_prompt(game)
    before = game.cpu_seconds()
    time.sleep(10)
    used = game.cpu_seconds() - before
    rss, peak = game.memory_kb("VmRSS"), game.memory_kb("VmHWM")
    game.close()
    print(f"CPU in 10 s at the prompt: {used * 1000:.0f} ms (target < 10 ms; "
          f"resolution {1000 / TICK:.0f} ms)")
    print(f"resident memory: {rss / 1024:.1f} MB now, {peak / 1024:.1f} MB peak (target < 8 MB)")


def look_lines():
    """The lines of a look in the tavern, with the echoed input, as the plain mode prints them."""
    import subprocess
    with tempfile.TemporaryDirectory() as where:
        out = subprocess.run([BINARY], input=b" nlook\n", capture_output=True, cwd=where,
                             timeout=10).stdout.decode().splitlines()
    first = out.index(">look")
    last = next(i for i in range(first + 1, len(out)) if out[i].startswith(">"))
    return out[first:last]

if __name__ == "__main__":
    main()
