#!/usr/bin/env python3
"""measure.py: the figures of ./bench, each front end side by side with its floor.

  measure.py --build DIR --site DIR --floor-site DIR --out FIGURES.json [--runs N] [--seconds S]
             [--idle-seconds S]

- core: benchmarks/orvanelle_bench (an idle play-screen step, the heap it takes);
- desktop: build/orvanelle against build/benchmarks/sdl_floor in a window of the same size, each
  run on an X server of its own (Xvfb): CPU per second idle on the play screen
  (utime + stime of the process and all its threads, from /proc), resident memory (VmRSS
  at the end, VmHWM the peak), time from exec to the first frame on screen; then the
  frame pacing: frames drawn per second, none while the window is unmapped, the longest
  step while jackpot bursts are on screen; a late save (made here) idle against a first
  start in the same seconds, and the peak memory once every screen has been opened, with
  either audio driver, against the floor;
- web: the first load gzip-compressed against the empty Emscripten page, the time to the
  first frame in headless Chromium, and the page's pacing (benchmarks/web_bench.js);
- web on a cheap phone (benchmarks/web_phone.js, the CPU slowed 4 times, the page's workers
  too): frames and taps from the first frame on, with the workers' long tasks, each screen's
  first visit, the main thread's share while tapping (and the workers') and the renderer's
  memory against the floor page, idle paints over a minute; and the first load as the
  project's nginx serves it (Brotli where the browser takes it).

Runs alternate between the game and its floor; the figures are medians over the runs.
Writes every figure to --out (JSON), from which benchmarks/report.py makes the README's
table.
"""

import argparse
import ctypes
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / 'platform' / 'web'))
import first_load_size  # noqa: E402  (the web build's own size report)

CLOCK_TICKS = os.sysconf('SC_CLK_TCK')

def log(text):
    print(text, flush=True)


# [SECTION] Core ------------------------------------------------------------------------------

def core(build: Path, runs: int) -> dict:
    out = subprocess.run(
        [str(build / 'benchmarks' / 'orvanelle_bench'), '--benchmark_format=json',
         f'--benchmark_repetitions={runs}', '--benchmark_report_aggregates_only=true',
         '--benchmark_min_time=0.3'],
        check=True, capture_output=True, text=True).stdout
    medians = {}
    for b in json.loads(out)['benchmarks']:
        if b.get('aggregate_name') == 'median':
            medians[b['run_name']] = b
    for name, b in medians.items():
        extra = {k: v for k, v in b.items() if k.endswith(('_step', 'alive', 'screen'))}
        log(f'  {name:26} {b["real_time"]:9.0f} {b["time_unit"]}  '
            + '  '.join(f'{k}={v:g}' for k, v in extra.items()))
    return medians


# [SECTION] Desktop ---------------------------------------------------------------------------

class Xvfb:
    """An X server of its own, on the first free display number (`pinned`: on the player's
    cores)."""

    def __init__(self, pinned=False):
        self.pinned = pinned

    def __enter__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write), '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
            pass_fds=(write,), stderr=subprocess.DEVNULL,
            preexec_fn=player_cores if self.pinned else None)
        os.close(write)
        number = b''
        with os.fdopen(read, 'rb') as pipe:
            while not number.endswith(b'\n'):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError('Xvfb did not start')
                number += chunk
        self.display = ':' + number.decode().strip()
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()

    def cpu_seconds(self) -> float:
        return cpu_seconds(self.proc.pid)


# The idle CPU runs put each desktop program and its X server on this many cores, as on a
# player's machine. Mesa's llvmpipe (no GPU here) starts a thread for every core it may run
# on and wakes them all for every frame: the floor's CPU grows with the cores it is given
# (about 2% on 2 cores, 3% on 4, 8 to 18% on 15), which the figures would otherwise measure.
PLAYER_CORES = 4


def player_cores():
    """Before exec: the program runs on the last PLAYER_CORES cores the bench may use."""
    cores = sorted(os.sched_getaffinity(0))
    os.sched_setaffinity(0, cores[-PLAYER_CORES:])


def cpu_seconds(pid: int) -> float:
    """utime + stime of the process and all its threads, seconds."""
    fields = Path(f'/proc/{pid}/stat').read_text().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def memory_mb(pid: int) -> dict:
    status = {}
    for line in Path(f'/proc/{pid}/status').read_text().splitlines():
        key, _, value = line.partition(':')
        if key in ('VmRSS', 'VmHWM'):
            status[key] = int(value.split()[0]) / 1024
    return status


def launch(argv, display, audio='dummy', cwd=None, pinned=False):
    """Starts a program that prints a first-frame line; `audio` None: SDL's default driver;
    `pinned`: on the player's cores."""
    env = dict(os.environ, DISPLAY=display)
    env.pop('SDL_AUDIODRIVER', None)
    if audio:
        env['SDL_AUDIODRIVER'] = audio
    started = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True, cwd=cwd, preexec_fn=player_cores if pinned else None)
    line = proc.stdout.readline()
    first_frame_ms = (time.monotonic() - started) * 1000
    if not line.startswith('first-frame'):
        proc.kill()
        raise RuntimeError(f'{argv[0]} showed no first frame ({line!r})')
    return proc, first_frame_ms, line.split()[1:]


def idle_run(argv, settle: float, seconds: float) -> dict:
    """Starts a program, lets it settle, and measures it idle for `seconds`."""
    with Xvfb(pinned=True) as x:
        proc, first_frame_ms, rest = launch(argv, x.display, pinned=True)
        time.sleep(settle)
        cpu0, server0, t0 = cpu_seconds(proc.pid), x.cpu_seconds(), time.monotonic()
        time.sleep(seconds)
        cpu1, server1, t1 = cpu_seconds(proc.pid), x.cpu_seconds(), time.monotonic()
        memory = memory_mb(proc.pid)
        proc.wait(timeout=30)
    return {
        'first_frame_ms': first_frame_ms,
        # What reaches the screen goes through the X server: its CPU is the program's too.
        'cpu': (cpu1 - cpu0 + server1 - server0) / (t1 - t0),
        'xserver_cpu': (server1 - server0) / (t1 - t0),
        'rss_mb': memory['VmRSS'],
        'hwm_mb': memory['VmHWM'],
        'size': rest[0] if rest else None,
    }


def read_frame_log(path: Path) -> list:
    steps = []
    for line in path.read_text().splitlines():
        if line.startswith('#'):
            continue
        step, drawn, micros, start = line.split()
        steps.append((int(step), drawn == '1', float(micros) / 1000, float(start) / 1000))
    return steps


class X11:
    """Just enough of Xlib to unmap and map the game's window, as a window manager would."""

    def __init__(self, display: str):
        self.lib = ctypes.cdll.LoadLibrary('libX11.so.6')
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                        ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                        ctypes.POINTER(ctypes.c_uint)]
        self.lib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                        ctypes.POINTER(ctypes.c_char_p)]
        for name in ('XUnmapWindow', 'XMapWindow'):
            getattr(self.lib, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.lib.XFlush.argtypes = [ctypes.c_void_p]
        self.dpy = self.lib.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f'cannot open X display {display}')

    def window(self, title: str) -> int:
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        self.lib.XQueryTree(self.dpy, self.lib.XDefaultRootWindow(self.dpy), ctypes.byref(root),
                            ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
        for i in range(count.value):
            name = ctypes.c_char_p()
            if self.lib.XFetchName(self.dpy, children[i], ctypes.byref(name)) and \
                    name.value == title.encode():
                return children[i]
        raise RuntimeError(f'no window "{title}"')

    def unmap(self, window: int):
        self.lib.XUnmapWindow(self.dpy, window)
        self.lib.XFlush(self.dpy)

    def map(self, window: int):
        self.lib.XMapWindow(self.dpy, window)
        self.lib.XFlush(self.dpy)


def hidden_run(game: Path, work: Path) -> dict:
    """A live game whose window is unmapped from 3 s to 6 s: what it draws meanwhile."""
    frames = work / 'hidden-frames.txt'
    with Xvfb() as x:
        proc, _, _ = launch([str(game), '--save-dir', str(work / 'hidden-save'), '--quit-after',
                             '9', '--first-frame-line', '--frame-log', str(frames)], x.display)
        xlib = X11(x.display)
        window = xlib.window('Orvanelle')
        time.sleep(3)
        xlib.unmap(window)
        cpu0, t0 = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(3)
        cpu1, t1 = cpu_seconds(proc.pid), time.monotonic()
        xlib.map(window)
        proc.wait(timeout=30)
    return {'steps': read_frame_log(frames), 'cpu_hidden': (cpu1 - cpu0) / (t1 - t0)}


def pacing(steps) -> dict:
    """Steps and frames drawn per second over a live run's steady part (after 1 s)."""
    steady = [s for s in steps if s[3] >= 1000]
    span = (steady[-1][3] - steady[0][3]) / 1000 if len(steady) > 1 else 0
    starts = [s[3] for s in steady]
    gaps = [b - a for a, b in zip(starts, starts[1:])]
    return {
        'steps_per_second': (len(steady) - 1) / span if span else 0,
        'drawn_per_second': sum(1 for s in steady if s[1]) / span if span else 0,
        'longest_gap_ms': max(gaps) if gaps else 0,
    }


def burst_run(game: Path, work: Path) -> dict:
    """Five jackpot bursts (23 popups each) in script mode: every step rendered, timed."""
    script = work / 'burst.script'
    burst = 'set fiverOn 1\nset skillOn 1\nset bouns 30\nrig 0\ntap 360 600\nstep 45\n'
    script.write_text('step 30\n' + burst * 5)
    frames = work / 'burst-frames.txt'
    with Xvfb() as x:
        env = dict(os.environ, DISPLAY=x.display, SDL_AUDIODRIVER='dummy')
        subprocess.run([str(game), '--save-dir', str(work / 'burst-save'), '--script', str(script),
                        '--frame-log', str(frames)], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    steps = read_frame_log(frames)
    during = [s[2] for s in steps[30:]]
    first = [s[2] for s in steps[30:30 + 46]]
    return {'longest_ms': max(during), 'longest_first_burst_ms': max(first),
            'longest_later_ms': max(during[46:]), 'median_ms': statistics.median(during),
            'first_step_ms': steps[0][2]}


def desktop(build: Path, runs: int, seconds: float, settle: float) -> dict:
    game, floor = build / 'orvanelle', build / 'benchmarks' / 'sdl_floor'
    results = {'game': [], 'floor': []}
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        size = None
        for r in range(runs):
            save = work / f'save-{r}'
            save.mkdir()
            g = idle_run([str(game), '--save-dir', str(save), '--quit-after',
                          str(settle + seconds + 1), '--first-frame-line'], settle, seconds)
            size = size or g['size']
            width, height = size.split('x')
            f = idle_run([str(floor), str(settle + seconds + 1), width, height], settle, seconds)
            results['game'].append(g)
            results['floor'].append(f)
            log(f'  run {r + 1}: game {g["cpu"] * 100:.1f}% CPU, {g["hwm_mb"]:.0f} MB, first frame '
                f'{g["first_frame_ms"]:.0f} ms; floor {f["cpu"] * 100:.1f}% CPU, '
                f'{f["hwm_mb"]:.0f} MB, {f["first_frame_ms"]:.0f} ms (window {size})')
        hidden = hidden_run(game, work)
        burst = burst_run(game, work)
    # The log's times run from the game's first step, about when its first frame was read:
    # the steps well inside the unmapped stretch, and the steady ones before it.
    steps = hidden['steps']
    unmapped = [s for s in steps if 3300 <= s[3] <= 5900]
    live = pacing([s for s in steps if s[3] < 2900])
    out = {
        'median': {side: {k: statistics.median(r[k] for r in rs) for k in rs[0] if k != 'size'}
                   for side, rs in results.items()},
        'size': size,
        'pacing': live,
        'hidden': {'steps': len(unmapped), 'drawn': sum(1 for s in unmapped if s[1]),
                   'cpu': hidden['cpu_hidden']},
        'burst': burst,
    }
    log(f'  pacing: {live["steps_per_second"]:.1f} steps/s, {live["drawn_per_second"]:.1f} drawn/s, '
        f'longest gap between steps {live["longest_gap_ms"]:.1f} ms')
    log(f'  unmapped window: {out["hidden"]["steps"]} steps, {out["hidden"]["drawn"]} drawn, '
        f'{hidden["cpu_hidden"] * 100:.1f}% CPU')
    log(f'  jackpot bursts (script mode, every step drawn): longest step {burst["longest_ms"]:.1f} ms '
        f'(first burst {burst["longest_first_burst_ms"]:.1f}, later {burst["longest_later_ms"]:.1f}), '
        f'median {burst["median_ms"]:.1f} ms')
    return out


# [SECTION] Late game: idle CPU against a first start, memory after every screen ----------------

# A save of the late game, made here: the collection at its last level, every other upgrade at
# level 100 (automatic income every 0.2 s, so a coin always rises), every property owned and a
# purse that opens every ticket.
LATE_SAVE = ('[save]\ngold=1e16\nmoneyLv=130\nauto=0.2\nautoLv=100\nlucky=100\nluckyLv=100\n'
             'bouns=104\nbounsLv=100\nfiverLv=100\nfiverTime=24.8\n'
             + ''.join(f'production{k}=1\n' for k in range(1, 11)))


def late_idle(game: Path, runs: int, seconds: float, settle: float, work: Path) -> dict:
    """A first start and the late save idle side by side, each on an X server of its own,
    measured over the same seconds, `runs` times."""
    pairs = []
    for r in range(runs):
        saves = {}
        for side in ('first', 'late'):
            saves[side] = work / f'late-idle-{r}-{side}'
            saves[side].mkdir()
        (saves['late'] / 'orvanelle.ini').write_text(LATE_SAVE)
        with Xvfb(pinned=True) as x1, Xvfb(pinned=True) as x2:
            procs = {}
            for side, x in (('first', x1), ('late', x2)):
                procs[side], _, _ = launch([str(game), '--save-dir', str(saves[side]),
                                            '--quit-after', str(settle + seconds + 5),
                                            '--first-frame-line'], x.display, pinned=True)
            servers = {'first': x1, 'late': x2}
            # What reaches the screen goes through the X server: its CPU is the program's too.
            def used():
                return {side: cpu_seconds(p.pid) + servers[side].cpu_seconds()
                        for side, p in procs.items()}
            time.sleep(settle)
            cpu0 = used()
            t0 = time.monotonic()
            time.sleep(seconds)
            cpu1 = used()
            t1 = time.monotonic()
            for p in procs.values():
                p.wait(timeout=60)
        pair = {side: (cpu1[side] - cpu0[side]) / (t1 - t0) for side in procs}
        pairs.append(pair)
        log(f'  run {r + 1}: first start {pair["first"] * 100:.1f}% CPU, late game '
            f'{pair["late"] * 100:.1f}%')
    return {side: statistics.median(p[side] for p in pairs) for side in ('first', 'late')}


def peak_mb(argv, display: str, audio) -> float:
    """Runs a program to its end; its peak resident memory (ru_maxrss), MB."""
    env = dict(os.environ, DISPLAY=display)
    env.pop('SDL_AUDIODRIVER', None)
    if audio:
        env['SDL_AUDIODRIVER'] = audio
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        raise RuntimeError(f'{argv[0]} exited with {proc.returncode}')
    return usage.ru_maxrss / 1024


def every_screen_memory(game: Path, floor: Path, runs: int, size: str, work: Path) -> dict:
    """Peak resident memory of the game once every screen has been opened (script mode, the
    late save, each screen a second and left with the back key), against the floor window,
    with the silent and with SDL's default audio driver."""
    script = work / 'every-screen.script'
    visits = ''.join(f'tap {x} {NAV_Y}\nstep 30\nback\nstep 30\n' for _, x in NAV_SCREENS)
    script.write_text('step 60\n' + visits + 'step 30\n')
    width, height = size.split('x')
    out = {}
    for audio, name in (('dummy', 'silent'), (None, 'default')):
        sides = {'game': [], 'floor': []}
        for r in range(runs):
            save = work / f'every-screen-{name}-{r}'
            save.mkdir()
            (save / 'orvanelle.ini').write_text(LATE_SAVE)
            with Xvfb() as x:
                sides['game'].append(peak_mb([str(game), '--save-dir', str(save), '--script',
                                              str(script)], x.display, audio))
                sides['floor'].append(peak_mb([str(floor), '3', width, height], x.display, audio))
        out[name] = {side: statistics.median(v) for side, v in sides.items()}
        log(f'  every screen opened, {name} audio driver: game {out[name]["game"]:.0f} MB, floor '
            f'{out[name]["floor"]:.0f} MB (peak)')
    return out


def late_game(build: Path, runs: int, seconds: float, settle: float, size: str) -> dict:
    game, floor = build / 'orvanelle', build / 'benchmarks' / 'sdl_floor'
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        return {'idle': late_idle(game, runs, seconds, settle, work),
                'memory': every_screen_memory(game, floor, runs, size, work)}


# [SECTION] Desktop start, first visits, ./run ------------------------------------------------

def spread(values) -> dict:
    return {'min': min(values), 'median': statistics.median(values), 'max': max(values)}


def first_frames(game: Path, floor: Path, runs: int, size: str, work: Path) -> dict:
    """Time from exec to the first frame with SDL's default audio driver (what a player gets),
    the game and the floor alternately, each on an X server of its own."""
    width, height = size.split('x')
    times = {'game': [], 'floor': []}
    for r in range(runs):
        for side, argv in (('game', [str(game), '--save-dir', str(work / f'ff-save-{r}'),
                                     '--quit-after', '0.5', '--first-frame-line']),
                           ('floor', [str(floor), '0.5', width, height])):
            with Xvfb() as x:
                proc, ms, _ = launch(argv, x.display, audio=None)
                proc.wait(timeout=30)
            times[side].append(ms)
    out = {side: spread(v) for side, v in times.items()}
    log(f'  first frame, default audio driver: game {" ".join(f"{v:.0f}" for v in times["game"])} '
        f'ms; floor {" ".join(f"{v:.0f}" for v in times["floor"])} ms')
    return out


class X11Input(X11):
    """X11 with the XTest extension: a player's clicks and keys, as the server sees them."""

    def __init__(self, display: str):
        super().__init__(display)
        self.xtst = ctypes.cdll.LoadLibrary('libXtst.so.6')
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.lib.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.lib.XTranslateCoordinates.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong)]

    def origin(self, window: int):
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.lib.XTranslateCoordinates(self.dpy, window, self.lib.XDefaultRootWindow(self.dpy),
                                       0, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value

    def click(self, x: int, y: int):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 0, 30)
        self.lib.XFlush(self.dpy)

    def key(self, keysym: int):
        code = self.lib.XKeysymToKeycode(self.dpy, keysym)
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 30)
        self.lib.XFlush(self.dpy)


# The play screen's navigation buttons (layout x, their row's y) and the screens they open.
NAV_SCREENS = (('upgrade', 96), ('market', 272), ('lottery', 448), ('other', 624))
NAV_Y = 1100
XK_ESCAPE = 0xff1b
VISIT_WINDOW_MS = 500


def first_visits(game: Path, runs: int, work: Path) -> dict:
    """Each screen's first and second visit (visit_run), medians over `runs` live games."""
    each = [visit_run(game, work / f'visits-{r}') for r in range(runs)]
    out = {}
    for name in each[0]:
        out[name] = {visit: spread([e[name][visit] for e in each]) for visit in (1, 2)}
    return out


def visit_run(game: Path, work: Path) -> dict:
    """A live game, as a player opens it: a second after its first frame, every screen is
    opened from the play screen and left with the back key, 0.7 s apart, twice over. The
    figure of a visit is the longest step in the half second after the click; a second
    visit, its images long made, is the floor of the first."""
    work.mkdir()
    frames = work / 'visit-frames.txt'
    clicks = []
    with Xvfb() as x:
        proc, _, rest = launch([str(game), '--save-dir', str(work / 'visit-save'), '--quit-after',
                                '14', '--first-frame-line', '--frame-log', str(frames)],
                               x.display)
        shown = time.monotonic()
        width, height = (int(v) for v in rest[0].split('x'))
        xinput = X11Input(x.display)
        left, top = xinput.origin(xinput.window('Orvanelle'))
        scale = min(width / 720, height / 1280)
        dx, dy = (width - 720 * scale) / 2, (height - 1280 * scale) / 2
        time.sleep(1)
        for visit in (1, 2):
            for name, layout_x in NAV_SCREENS:
                clicks.append((name, visit, (time.monotonic() - shown) * 1000))
                xinput.click(left + int(dx + layout_x * scale), top + int(dy + NAV_Y * scale))
                time.sleep(0.7)
                xinput.key(XK_ESCAPE)
                time.sleep(0.7)
        proc.wait(timeout=30)
    steps = read_frame_log(frames)
    # The log's times run from the first step's start; the first-frame line came at its end.
    base = steps[0][2]
    out = {}
    for name, visit, at in clicks:
        start = at + base
        during = [s[2] for s in steps if start <= s[3] <= start + VISIT_WINDOW_MS and s[1]]
        out.setdefault(name, {})[visit] = max(during) if during else 0
    log('  first visits (longest step after the click, ms): ' + ', '.join(
        f'{n} {v[1]:.1f} (again {v[2]:.1f})' for n, v in out.items()))
    return out


def run_overhead(runs: int, work: Path) -> dict:
    """What ./run adds before the game starts when nothing is to be rebuilt: exec to the first
    frame through ./run against build/orvanelle itself, alternately, with the same options."""
    subprocess.run([str(REPO / 'run'), '--version'], check=True, cwd=REPO,
                   stdout=subprocess.DEVNULL)  # builds once, if anything changed
    times = {'run': [], 'direct': []}
    for r in range(runs):
        for side, program in (('run', REPO / 'run'), ('direct', REPO / 'build' / 'orvanelle')):
            argv = [str(program), '--save-dir', str(work / f'run-save-{r}'), '--quit-after',
                    '0.5', '--first-frame-line']
            with Xvfb() as x:
                proc, ms, _ = launch(argv, x.display, cwd=REPO)
                proc.wait(timeout=30)
            times[side].append(ms)
    out = {side: spread(v) for side, v in times.items()}
    log(f'  ./run: {" ".join(f"{v:.0f}" for v in times["run"])} ms; build/orvanelle: '
        f'{" ".join(f"{v:.0f}" for v in times["direct"])} ms')
    return out


def desktop_start(build: Path, runs: int, size: str) -> dict:
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        return {
            'first_frame': first_frames(build / 'orvanelle', build / 'benchmarks' / 'sdl_floor',
                                        max(runs, 5), size, work),
            'visits': first_visits(build / 'orvanelle', runs, work),
            'visit_runs': runs,
            'run': run_overhead(max(runs, 5), work),
        }


# [SECTION] Web -------------------------------------------------------------------------------

def web(site: Path, floor_site: Path, runs: int) -> dict:
    game_bytes = sum(gz for _, gz in first_load_size.first_load(site).values())
    floor_bytes = sum(first_load_size.gzip_size(p.read_bytes())
                      for p in sorted(floor_site.iterdir()) if p.is_file())
    out = subprocess.run(['node', str(REPO / 'benchmarks' / 'web_bench.js'), str(site),
                          str(floor_site), str(runs)], check=True, capture_output=True,
                         text=True).stdout
    result = json.loads(out.strip().splitlines()[-1])
    result['first_load_kb'] = {'game': game_bytes / 1024, 'floor': floor_bytes / 1024}
    ff = result['firstFrameMs']
    log(f'  first load: {game_bytes / 1024:.1f} KB gzip, floor {floor_bytes / 1024:.1f} KB')
    log(f'  first frame: game {", ".join(f"{v:.0f}" for v in ff["game"])} ms; '
        f'floor {", ".join(f"{v:.0f}" for v in ff["floor"])} ms')
    i, h, b = result['idle'], result['hidden'], result['burst']
    log(f'  idle: {i["drawnPerSecond"]:.1f} drawn/s, {i["paintedPerSecond"]:.1f} painted/s, '
        f'{i["stepsPerSecond"]:.1f} steps/s, '
        f'main thread busy {i["mainThreadBusyPerSecondMs"]:.0f} ms/s')
    log(f'  hidden: {h["stepsWhileHidden"]} steps, {h["drawnPerSecond"]:.1f} drawn/s; '
        f'{h["stepsInTheSecondAfter"]} steps in the second after')
    log(f'  jackpot burst: longest call {b["longestCallMs"]:.1f} ms, longest gap between '
        f'frames {b["longestFrameGapMs"]:.1f} ms (fever {b["feverOn"]}, jackpot taken '
        f'{b["jackpotTaken"]})')
    return result


# [SECTION] Web on a slowed phone, the first load as served -----------------------------------

class Nginx:
    """The site as it is deployed: a private nginx (platform/web/nginx) on a free loopback
    port, in a temporary folder of its own."""

    def __init__(self, root: Path):
        self.root = root

    def __enter__(self):
        self.prefix = Path(tempfile.mkdtemp(prefix='orvanelle-nginx-'))
        # The port, and the nginx program wherever it is (Debian's: /usr/sbin).
        port, nginx = subprocess.run([str(REPO / 'platform' / 'web' / 'nginx' / 'local.sh'),
                                      str(self.prefix), str(self.root), '0'], check=True,
                                     capture_output=True, text=True).stdout.split()
        self.proc = subprocess.Popen([nginx, '-p', str(self.prefix), '-c',
                                      str(self.prefix / 'nginx.conf')],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.url = f'http://127.0.0.1:{port}/'
        for _ in range(100):
            if self.proc.poll() is not None:
                break
            try:
                urllib.request.urlopen(self.url).close()
                return self
            except OSError:
                time.sleep(0.05)
        self.__exit__()
        raise RuntimeError(f'nginx did not start at {self.url}')

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()
        shutil.rmtree(self.prefix, ignore_errors=True)


def served_first_load(site: Path) -> dict:
    """The first visit's files as the project's nginx sends them to a browser that takes
    Brotli and gzip: the total and each kind of file, KB on the wire."""
    with Nginx(site) as server:
        sizes = first_load_size.served(site, server.url)
    kinds = {}
    for name, (_, sent) in sizes.items():
        kinds[first_load_size.kind(name)] = kinds.get(first_load_size.kind(name), 0) + sent / 1024
    total = sum(sent for _, sent in sizes.values()) / 1024
    log(f'  first load as served: {total:.1f} KB (' +
        ', '.join(f'{k} {v:.1f}' for k, v in sorted(kinds.items(), key=lambda kv: -kv[1])) + ')')
    return {'kb': total, 'kinds_kb': kinds, 'files': len(sizes)}


def phone(site: Path, floor_site: Path, runs: int, idle_seconds: float) -> dict:
    out = subprocess.run(['node', str(REPO / 'benchmarks' / 'web_phone.js'), str(site),
                          str(floor_site), str(runs), str(idle_seconds)], check=True,
                         stdout=subprocess.PIPE, text=True).stdout
    result = json.loads(out.strip().splitlines()[-1])
    idle = result['idle']
    log(f'  idle: {idle["start"]["paintsPerSecond"]:.1f} paints/s in the first 3 s (longest '
        f'frame {idle["start"]["longestFrameMs"]:.0f} ms), {idle["minute"]["paintsPerSecond"]:.1f} '
        f'paints/s and {idle["minute"]["stepsPerSecond"]:.1f} steps/s over '
        f'{idle["seconds"]:g} s after')
    return result


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument('--build', type=Path, required=True)
    ap.add_argument('--site', type=Path, required=True)
    ap.add_argument('--floor-site', type=Path, required=True)
    ap.add_argument('--out', type=Path, required=True)
    ap.add_argument('--runs', type=int, default=3)
    ap.add_argument('--seconds', type=float, default=10)
    ap.add_argument('--settle', type=float, default=3)
    ap.add_argument('--idle-seconds', type=float, default=60)
    args = ap.parse_args()

    log('== core (orvanelle_bench)')
    core_r = core(args.build, args.runs)
    log('== desktop against sdl_floor')
    desk = desktop(args.build, args.runs, args.seconds, args.settle)
    log('== desktop start, first visits, ./run')
    start = desktop_start(args.build, args.runs, desk['size'])
    log('== desktop late game against a first start; memory after every screen')
    late = late_game(args.build, args.runs, args.seconds, args.settle, desk['size'])
    log('== web at full speed against the floor page')
    webr = web(args.site, args.floor_site, max(args.runs, 5))
    webr['served'] = served_first_load(args.site)
    log('== web on a phone with its CPU slowed 4 times, against the floor page')
    # At least 5 runs: a slowed phone's taps and busy share move from run to run with the
    # machine's other work (the floor's own with them), and a median of 3 follows one bad run.
    phone_r = phone(args.site, args.floor_site, max(args.runs, 5), args.idle_seconds)
    figures = {'core': core_r, 'desktop': desk, 'web': webr, 'phone': phone_r, 'start': start,
               'late': late,
               'runs': args.runs,
               'seconds': args.seconds, 'cores': os.cpu_count(), 'player_cores': PLAYER_CORES, 'date': time.strftime('%Y-%m-%d')}
    args.out.write_text(json.dumps(figures, indent=1), encoding='utf-8')
    log(f'(figures written to {args.out})')
    return 0


if __name__ == '__main__':
    sys.exit(main())
