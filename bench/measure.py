#!/usr/bin/env python3
"""Measures the real binary from outside, in a pseudo-terminal of 80x25:
start to title screen, bytes sent for one echoed key and for one room presentation,
CPU used while waiting at the prompt, and resident memory; and on pipes: the peak memory
for long piped input, how soon SIGTERM ends the game while input keeps flowing (on a
pipe and as a long paste into the terminal), and what the line history costs a long game
(lines that change, each one kept, against the same line again and again).

Usage: bench/measure.py [path/to/vellumore]   (default: build/default/vellumore)
"""
import fcntl
import os
import pty
import select
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

BINARY = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/default/vellumore")
TICK = os.sysconf("SC_CLK_TCK")


def status_kb(pid, key):
    """A memory figure of /proc/PID/status, in KB."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(key):
                return int(line.split()[1])
    return 0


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
        return status_kb(self.pid, key)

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

    measure_pipes()


def piped_input_peak(megabytes):
    """Peak resident memory (KB) and seconds for this much piped input, played to its end."""
    chunk = b"look\n" * 200000  # 1 MB
    with tempfile.TemporaryDirectory() as where:
        game = subprocess.Popen([BINARY], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                cwd=where)
        started = time.perf_counter()
        game.stdin.write(b"xn")
        for _ in range(megabytes):
            game.stdin.write(chunk)
        game.stdin.flush()
        # The peak is read while the game still waits for more: the rusage of a child counts
        # the memory of the forked Python before the exec too.
        left = bytearray(4)
        while True:
            fcntl.ioctl(game.stdin.fileno(), termios.FIONREAD, left)
            if struct.unpack("i", left)[0] == 0:
                break
            time.sleep(0.01)
        time.sleep(0.2)
        peak = status_kb(game.pid, "VmHWM")
        seconds = time.perf_counter() - started
        game.stdin.close()
        game.wait(timeout=60)
        return peak, seconds


def endless_writer(fd, stop):
    """Writes look lines into fd until the reader goes away or `stop` is set."""
    chunk = b"look\n" * 2000
    os.set_blocking(fd, False)  # a write into a full buffer must not outlive the reader
    try:
        while not stop.is_set():
            if select.select([], [fd], [], 0.1)[1]:
                try:
                    os.write(fd, chunk)
                except BlockingIOError:
                    pass
    except OSError:
        pass


def sigterm_to_exit_on_a_pipe():
    """Milliseconds from SIGTERM to the game's exit while endless input flows into it."""
    with tempfile.TemporaryDirectory() as where:
        read_end, write_end = os.pipe()
        game = subprocess.Popen([BINARY], stdin=read_end, stdout=subprocess.DEVNULL, cwd=where)
        os.close(read_end)
        os.write(write_end, b"xn")
        stop = threading.Event()
        writer = threading.Thread(target=endless_writer, args=(write_end, stop), daemon=True)
        writer.start()
        time.sleep(0.5)
        sent = time.perf_counter()
        game.send_signal(signal.SIGTERM)
        game.wait(timeout=10)
        took = (time.perf_counter() - sent) * 1000
        stop.set()
        writer.join()  # only then may its descriptor go, or a later one of that number
        os.close(write_end)
        return took


def sigterm_to_exit_during_a_paste():
    """Milliseconds from SIGTERM to the game's exit while a long paste goes into the terminal."""
    game = Game()
    to_prompt(game)
    stop = threading.Event()
    writer = threading.Thread(target=endless_writer, args=(game.fd, stop), daemon=True)
    reader = threading.Thread(target=lambda: game.drain(0.5), daemon=True)
    writer.start()
    reader.start()
    time.sleep(0.5)
    sent = time.perf_counter()
    os.kill(game.pid, signal.SIGTERM)
    os.waitpid(game.pid, 0)
    took = (time.perf_counter() - sent) * 1000
    stop.set()
    writer.join()
    reader.join()
    os.close(game.fd)
    return took


def walk_cost(rounds=20000, runs=5):
    """Median CPU for 10^5 piped commands of a walk: looks, moves, the inventory and a
    refused get, each answered in full (an n among them answers the load question after a
    death of thirst)."""
    walk = b"look\nn\ns\ni\nget food\n" * rounds
    return statistics.median(piped_lines_cpu(walk) for _ in range(runs))


def measure_pipes():
    print(f"10^5 piped commands of a walk (look, n, s, i, get food): "
          f"{walk_cost() * 1000:.0f} ms CPU, median of 5")
    changing, same = history_cost()
    print(f"10^5 piped lines alternating between two commands: {changing * 1000:.0f} ms CPU, "
          f"against 10^5 identical lines: {same * 1000:.0f} ms ({changing / same:.2f}x, "
          f"target <= 1.3x)")
    for megabytes in (1, 10, 100):
        peak, seconds = piped_input_peak(megabytes)
        print(f"piped input of {megabytes} MB: peak memory {peak / 1024:.1f} MB, played in "
              f"{seconds:.1f} s (target: flat, < 8 MB)")
    for name, measure in (("endless piped input", sigterm_to_exit_on_a_pipe),
                          ("a long paste", sigterm_to_exit_during_a_paste)):
        times = [measure() for _ in range(10)]
        print(f"SIGTERM to exit during {name}: median {statistics.median(times):.1f} ms, "
              f"max {max(times):.1f} ms over {len(times)} runs (target < 100 ms)")


def piped_lines_cpu(lines):
    """CPU seconds the game spends playing these piped lines to the end of its input."""
    with tempfile.TemporaryDirectory() as where:
        before = os.times()
        subprocess.run([BINARY], input=b" n" + lines, stdout=subprocess.DEVNULL, cwd=where,
                       timeout=120)
        after = os.times()
    return (after.children_user - before.children_user
            + after.children_system - before.children_system)


def history_cost(count=100000, runs=5):
    """Median CPU for `count` lines alternating between two commands, every one kept in the
    history, against `count` times one line, which the history keeps once. Both are refused
    verbs: the same turn, the same answer. Neither holds a y, and each an n, so that the
    load question after a death of thirst answers no and the game plays on."""
    alternating = b"xn\nzn\n" * (count // 2)
    identical = b"xn\n" * count
    changing = statistics.median(piped_lines_cpu(alternating) for _ in range(runs))
    same = statistics.median(piped_lines_cpu(identical) for _ in range(runs))
    return changing, same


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
