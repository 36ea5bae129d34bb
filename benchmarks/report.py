#!/usr/bin/env python3
"""report.py: the README's performance table from the figures of benchmarks/measure.py.

  report.py FIGURES.json [--readme FILE]

Prints the table (each figure against its target) and its notes; with --readme, writes the
table between the README's performance markers and the notes, how each figure was measured,
between those of benchmarks/README.md.
"""

import argparse
import json
import statistics
import sys
from pathlib import Path

BEGIN = '<!-- performance-table:begin -->'
END = '<!-- performance-table:end -->'
# How the figures were measured, written with them: beside this script.
METHOD = Path(__file__).resolve().parent / 'README.md'
METHOD_BEGIN = '<!-- performance-method:begin -->'
METHOD_END = '<!-- performance-method:end -->'

# Targets.
CORE_STEP_US = 5
CPU_RATIO = 1.5
MEMORY_EXTRA_MB = 40
FIRST_FRAME_EXTRA_MS = 100
DESKTOP_FIRST_FRAME_EXTRA_MS = 50
FIRST_VISIT_MS = 16
RUN_OVERHEAD_MS = 150
WEB_FIRST_LOAD_KB = 400
STEP_BUDGET_MS = 1000 / 30
# On the slowed phone.
PHONE_FRAME_MS = 50
# A tap's time to its frame, over that of a page that paints in its touch handler: the
# browser's own pipeline is most of it.
PHONE_TAP_EXTRA_MS = 10
PHONE_BUSY_RATIO = 1.2
PHONE_MEMORY_EXTRA_MB = 50
SERVED_FIRST_LOAD_KB = 220



# [SECTION] Table -----------------------------------------------------------------------------

def verdict(ok: bool) -> str:
    return 'yes' if ok else '**no**'


def desktop_start_rows(start: dict) -> list:
    """The table's rows for the desktop's start, first visits and ./run."""
    ff = start['first_frame']
    ff_extra = ff['game']['median'] - ff['floor']['median']
    rows = [('desktop: time from exec to the first frame, default audio driver',
             f'{ff["game"]["median"]:.0f} ms', f'{ff["floor"]["median"]:.0f} ms',
             f'+{ff_extra:.0f} ms', f'≤ +{DESKTOP_FIRST_FRAME_EXTRA_MS} ms',
             verdict(ff_extra <= DESKTOP_FIRST_FRAME_EXTRA_MS))]
    for name, visit in start['visits'].items():
        # The figures come back from JSON, where the visit numbers became texts.
        first, again = visit['1']['median'], visit['2']['median']
        rows.append((f'desktop: first visit to the {name} screen, longest step',
                     f'{first:.1f} ms', f'{again:.1f} ms (second visit)',
                     f'{first - again:+.1f} ms', f'≤ {FIRST_VISIT_MS} ms',
                     verdict(first <= FIRST_VISIT_MS)))
    run = start['run']
    run_extra = run['run']['median'] - run['direct']['median']
    rows.append(('desktop: `./run` with nothing to rebuild, exec to the first frame',
                 f'{run["run"]["median"]:.0f} ms', f'{run["direct"]["median"]:.0f} ms '
                 '(build/orvanelle)', f'{run_extra:+.0f} ms', f'≤ +{RUN_OVERHEAD_MS} ms',
                 verdict(run_extra <= RUN_OVERHEAD_MS)))
    return rows


def desktop_start_note(start: dict, runs: int) -> str:
    ff, run = start['first_frame'], start['run']
    visits = ', '.join(f'{name} {v["1"]["min"]:.1f} / {v["1"]["max"]:.1f} ms'
                       for name, v in start['visits'].items())
    return (f'The desktop\'s start is measured apart, {runs} runs of each side alternately, with '
            f'SDL\'s default audio driver for the first frame (min / median / max: game '
            f'{ff["game"]["min"]:.0f} / {ff["game"]["median"]:.0f} / {ff["game"]["max"]:.0f} ms, '
            f'floor {ff["floor"]["min"]:.0f} / {ff["floor"]["median"]:.0f} / '
            f'{ff["floor"]["max"]:.0f} ms), the other desktop runs with its silent one. A first '
            'visit is a live game\'s longest step in the half second after a click (XTest) '
            'opens the screen, a second after the first frame, its floor the same after the '
            'second click, once every screen has been seen; medians of '
            f'{start["visit_runs"]} such games (first visits min / max: {visits}). `./run` is timed exec to first '
            f'frame against build/orvanelle with the same options (./run '
            f'{run["run"]["min"]:.0f} / {run["run"]["median"]:.0f} / {run["run"]["max"]:.0f} ms, '
            f'build/orvanelle {run["direct"]["min"]:.0f} / {run["direct"]["median"]:.0f} / '
            f'{run["direct"]["max"]:.0f} ms).')


def late_rows(late) -> list:
    """The late game's idle CPU against a first start, and the memory once every screen has
    been opened against the floor window, with either audio driver (none in older figures)."""
    if not late:
        return []
    idle = late['idle']
    ratio = idle['late'] / idle['first'] if idle['first'] > 0 else float('inf')
    rows = [('desktop: CPU idle, late game (a save made by the bench) against a first start',
             f'{idle["late"] * 100:.1f}% of a core', f'{idle["first"] * 100:.1f}% (first start)',
             f'×{ratio:.2f}', f'≤ ×{CPU_RATIO}', verdict(ratio <= CPU_RATIO))]
    for name, label in (('silent', 'silent'), ('default', "SDL's default")):
        m = late['memory'][name]
        extra = m['game'] - m['floor']
        rows.append((f'desktop: peak resident memory after every screen, {label} audio driver',
                     f'{m["game"]:.0f} MB', f'{m["floor"]:.0f} MB (sdl_floor)', f'+{extra:.0f} MB',
                     f'≤ +{MEMORY_EXTRA_MB} MB', verdict(extra <= MEMORY_EXTRA_MB)))
    return rows


def median_of(values):
    """The median of the runs that have the figure (a tap no frame showed has none)."""
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def ms(value) -> str:
    return 'none shown' if value is None else f'{value:.0f} ms'


def within(value, limit) -> bool:
    return value is not None and value <= limit


def workers_in(windows, key='worker') -> str:
    """The workers that ran the longest task of these windows (one a run), by name."""
    names = sorted({w[key]['longestIn'] for w in windows if w[key]['longestIn']})
    return ' / '.join(names) or 'none'


def frame_cell(windows) -> str:
    """A window's longest frame, the medians of the runs: the larger of the page's frames and
    the painting worker's tasks, and each of the two; the other workers' longest task apart."""
    longest = median_of([w['longestMs'] for w in windows])
    page = median_of([w['longestFrameMs'] for w in windows])
    over = median_of([w['framesOver50'] for w in windows])
    parts = []
    if any(w['worker']['longestIn'] for w in windows):
        task = median_of([w['worker']['longestTaskMs'] for w in windows])
        tasks_over = median_of([w['worker']['tasksOver50'] for w in windows])
        parts.append(f'painting {ms(task)} in {workers_in(windows)}, {tasks_over:.0f} over 50 ms')
    if any(w.get('otherWorkers', {}).get('longestIn') for w in windows):
        others = median_of([w['otherWorkers']['longestTaskMs'] for w in windows])
        parts.append(f'not frames: {ms(others)} in {workers_in(windows, "otherWorkers")}')
    if not parts:
        return f'{ms(longest)} ({over:.0f} over 50 ms)'
    return f'{ms(longest)} (page {ms(page)}, {over:.0f} over 50 ms; ' + '; '.join(parts) + ')'


def worker_shares(tappings) -> str:
    """Each worker's busy share while tapping, the median of the runs (0 where it did not run)."""
    names = sorted({n for t in tappings if t for n in t.get('workers', {})})
    return ', '.join(f'{n} {median_of([t["workers"].get(n, 0) for t in tappings if t]) * 100:.0f}%'
                     for n in names)


def phone_rows(phone: dict, served: dict) -> list:
    """The table's rows for the slowed phone: each figure the median of the runs."""
    runs = phone['runs']
    side = lambda name, key, fig: median_of([r[name][key][fig] for r in runs])  # noqa: E731
    rows = []
    for key, what in (('start', 'the first 3 s after the first frame'),
                      ('settled', 'after the first 3 s, tapping')):
        game_f, floor_f = side('game', key, 'longestMs'), side('floor', key, 'longestMs')
        rows.append((f'web phone: {what}, longest frame',
                     frame_cell([r['game'][key] for r in runs]),
                     frame_cell([r['floor'][key] for r in runs]), f'{game_f - floor_f:+.0f} ms',
                     f'≤ {PHONE_FRAME_MS} ms', verdict(within(game_f, PHONE_FRAME_MS))))
        game_t, floor_t = side('game', key, 'tapToShownMs'), side('floor', key, 'tapToShownMs')
        diff = '' if game_t is None or floor_t is None else f'{game_t - floor_t:+.0f} ms'
        rows.append((f'web phone: {what}, longest tap to its frame', ms(game_t),
                     f'{ms(floor_t)} (floor page, painted in its touch handler)', diff,
                     f'≤ floor + {PHONE_TAP_EXTRA_MS} ms',
                     verdict(floor_t is not None
                             and within(game_t, floor_t + PHONE_TAP_EXTRA_MS))))
    tap_floor = side('floor', 'settled', 'tapToShownMs')
    names = [v['name'] for v in runs[0]['game']['visits'] if v['visit'] == 1]
    for name in names:
        def visits(number):
            return [v for r in runs for v in r['game']['visits']
                    if v['name'] == name and v['visit'] == number]

        def visit(number, fig):
            return median_of([v[fig] for v in visits(number)])

        def where(number):
            """The worker that held the longest task, where it was longer than the frames."""
            held = [v for v in visits(number) if v['worker']['longestTaskMs'] > v['longestFrameMs']]
            return f' (in {workers_in(held)})' if len(held) * 2 > len(visits(number)) else ''
        frame1, frame2 = visit(1, 'longestMs'), visit(2, 'longestMs')
        tap1, tap2 = visit(1, 'tapToShownMs'), visit(2, 'tapToShownMs')
        opened = all(v['opened'] for r in runs for v in r['game']['visits'] if v['name'] == name)
        rows.append((f'web phone: first visit to the {name} screen, longest frame / tap to its '
                     'frame', f'{ms(frame1)}{where(1)} / {ms(tap1)}',
                     f'{ms(frame2)}{where(2)} / {ms(tap2)} (second visit)',
                     f'{frame1 - frame2:+.0f} / ' + ('' if tap1 is None or tap2 is None
                                                     else f'{tap1 - tap2:+.0f} ms'),
                     f'≤ {PHONE_FRAME_MS} / ≤ {ms(tap_floor)} + {PHONE_TAP_EXTRA_MS} ms (floor '
                     'page\'s taps)',
                     verdict(opened and within(frame1, PHONE_FRAME_MS) and tap_floor is not None
                             and within(tap1, tap_floor + PHONE_TAP_EXTRA_MS))))
    busy = {n: median_of([r[n]['tapping']['share'] if r[n]['tapping'] else None for r in runs])
            for n in ('game', 'floor')}
    ratio = busy['game'] / busy['floor'] if busy['floor'] else float('inf')
    shares = {n: worker_shares([r[n]['tapping'] for r in runs]) for n in ('game', 'floor')}
    busy_cell = {n: f'{busy[n] * 100:.0f}%' + (f' (workers: {shares[n]})' if shares[n] else '')
                 for n in ('game', 'floor')}
    rows.append(('web phone: main thread busy while tapping 10 times a second',
                 busy_cell['game'], busy_cell['floor'], f'×{ratio:.2f}',
                 f'≤ ×{PHONE_BUSY_RATIO}', verdict(ratio <= PHONE_BUSY_RATIO)))
    memory = {n: median_of([r[n]['memory']['privateMb'] for r in runs]) for n in ('game', 'floor')}
    extra = memory['game'] - memory['floor']
    rows.append(('web phone: renderer memory (private) after every screen and 3 s idle',
                 f'{memory["game"]:.0f} MB', f'{memory["floor"]:.0f} MB (Emscripten floor page)',
                 f'+{extra:.0f} MB', f'≤ +{PHONE_MEMORY_EXTRA_MB} MB',
                 verdict(extra <= PHONE_MEMORY_EXTRA_MB)))
    plain = phone.get('plain') or []
    if plain:
        plain_mb = median_of([p['memory']['privateMb'] for p in plain])
        rows.append(('web phone: renderer memory (private), against a plain canvas page',
                     f'{memory["game"]:.0f} MB', f'{plain_mb:.0f} MB (plain canvas page)',
                     f'+{memory["game"] - plain_mb:.0f} MB', '', ''))
        first = {n: median_of([r[n]['firstFrameMs'] for r in runs]) for n in ('game', 'floor')}
        plain_first = median_of([p['firstFrameMs'] for p in plain])
        rows.append(('web phone: time to the first frame (a browser of its own, nothing cached)',
                     f'{first["game"]:.0f} ms', f'{plain_first:.0f} ms (plain canvas page; '
                     f'Emscripten floor page {first["floor"]:.0f} ms)',
                     f'+{first["game"] - plain_first:.0f} ms', '', ''))
    if all('firstLoad' in r['game'] for r in runs):
        load = {n: {k: median_of([r[n]['firstLoad'][k] for r in runs])
                    for k in runs[0][n]['firstLoad']} for n in ('game', 'floor')}
        g_load, f_load = load['game'], load['floor']
        rows.append(('web phone: bytes received before the first frame (the service worker\'s '
                     'too)', f'{g_load["beforeFirstFrameBytes"] / 1024:.1f} KB in '
                     f'{g_load["beforeFirstFrameResponses"]:.0f} responses (of '
                     f'{g_load["allBytes"] / 1024:.1f} KB in {g_load["allResponses"]:.0f} by the '
                     'end of the run)', f'{f_load["beforeFirstFrameBytes"] / 1024:.1f} KB '
                     '(Emscripten floor page)',
                     f'+{(g_load["beforeFirstFrameBytes"] - f_load["beforeFirstFrameBytes"]) / 1024:.1f} KB',
                     '', ''))
    idle = phone['idle']
    start, minute = idle['start'], idle['minute']
    rows.append(('web phone: steps / canvas paints per second, idle in the first 3 s',
                 f'{start["stepsPerSecond"]:.1f} / {start["paintsPerSecond"]:.1f}', '', '',
                 'paints ≤ steps', verdict(start['paintsPerSecond'] <= start['stepsPerSecond'])))
    rows.append((f'web phone: steps / canvas paints per second, idle over {idle["seconds"]:g} s '
                 'after them', f'{minute["stepsPerSecond"]:.1f} / {minute["paintsPerSecond"]:.1f}',
                 '', '', 'paints ≤ steps ≤ 30',
                 verdict(minute['paintsPerSecond'] <= minute['stepsPerSecond'] <= 30.5)))
    icons = served['kinds_kb'].get('icons (png)', 0)
    rows.append(('web: first load, as the project\'s nginx serves it (Brotli)',
                 f'{served["kb"]:.1f} KB (icons {icons:.1f} KB)', '', '',
                 f'≤ {SERVED_FIRST_LOAD_KB} KB', verdict(served['kb'] <= SERVED_FIRST_LOAD_KB)))
    return rows


def workers_note(phone: dict) -> str:
    """How the page's workers were slowed (or why not), with the fixed loop that shows it."""
    workers, rate = phone['workers'], phone['slowdown']
    full, slowed = workers['fullSpeed'], workers['phone']
    loop = (f'a fixed loop took {slowed["mainMs"]:.0f} ms on the page\'s thread and '
            f'{slowed["workerMs"]:.0f} ms in a worker (its first run in a new worker '
            f'{slowed["workerFirstMs"]:.0f} ms), against {full["mainMs"]:.0f} / '
            f'{full["workerMs"]:.0f} ms at full speed; pieces of it 90 ms apart in a worker, as '
            f'tasks come, took {slowed["workerShortMs"]:.1f} and {slowed["workerLongerMs"]:.1f} '
            f'ms against {full["workerShortMs"]:.1f} and {full["workerLongerMs"]:.1f} ms')
    if not workers['slowed']:
        return (f'That slows the page\'s main thread only: the page\'s workers ran at full speed '
                f'in this run ({workers["reason"]}): {loop}. ')
    threads = ' / '.join(str(r['game']['workers']['threadsSlowed']) for r in phone['runs'])
    unslowed = [r[n]['workers'] for r in phone['runs'] for n in ('game', 'floor')
                if not r[n]['workers']['slowed']]
    if unslowed:
        threads += (f'; in {len(unslowed)} runs a worker ran at full speed '
                    f'({unslowed[0]["reason"]})')
    return ('That slows the page\'s main thread only, so the page\'s workers, dedicated and '
            'service workers, are slowed too, by the kernel: each worker\'s thread, held by the '
            'browser before its first line runs (CDP `Target.setAutoAttach` with '
            '`waitForDebuggerOnStart`), is put in a CPU control group of its own (cgroup v1, '
            f'`cpu.cfs_quota_us`) that lets it run 1 ms in every {rate}: {loop}. The kernel holds '
            'a thread to its share at its clock\'s tick, so a worker\'s tasks of a few ms run at '
            'nearly full speed and the longer ones are slowed nearly as much as the page\'s. '
            f'Worker threads slowed in the game\'s runs, run by run: {threads}. ')


def phone_note(phone: dict) -> str:
    runs = phone['runs']
    spread = lambda key, fig: ' / '.join(  # noqa: E731
        ms(r['game'][key][fig]) for r in runs)
    canvas = 'x'.join(str(v) for v in runs[0]['game']['canvas'])
    lost = sum(1 for r in runs for n in ('game', 'floor') if r[n]['workers']['traceLost'])
    return (
        'The web phone rows are measured in Debian\'s chromium as a 390x844 phone at 3x '
        f'density with its CPU slowed {phone["slowdown"]} times (CDP '
        '`Emulation.setCPUThrottlingRate`). ' + workers_note(phone) +
        'Each run is in a browser of its own (no cache, no '
        'storage), the game and the floor alternately; medians of '
        f'{len(runs)} runs. The floor page (`benchmarks/floor/`) has a canvas of the game\'s '
        f'drawing-buffer size ({canvas}) and paints it, a plain fill, in the touch handler of '
        'each tap, the soonest a page can show one: a tap\'s time to its frame is stated over '
        'the floor\'s, most of it being the browser\'s own. After each pair of runs a plain '
        'canvas page (`benchmarks/floor/plain.html`, no Emscripten, the same canvas painted '
        'once) gives the first frame and the renderer memory of a page that shows one picture. '
        'The bytes before the first frame are those of every response the browser finished '
        '(Playwright\'s `requestfinished`, the service worker\'s too: headers and body as '
        'received) by the time the page marked its first frame. A player taps the middle of the play screen every '
        f'{phone["tapEveryMs"]} ms from the first frame on. A frame is the larger of two '
        'figures, each counted in the window it starts in: the page\'s gap between two '
        'animation frames (the frame that draws the first picture is before the first frame '
        'is on screen, and not counted), and the longest task of the frame worker, which '
        'paints the canvas, from a trace of the run (CDP `Tracing`: the `RunTask` slices of '
        'each `DedicatedWorker thread` of the page\'s renderer, each worker named by the '
        'script it started with): a slow paint is a long task there and no gap in the page\'s '
        'frames. The other workers\' longest tasks are given apart ("not frames"): the image '
        'worker and the sound worker make what a frame will draw or play, so a long task there '
        'is a sharp picture or a sound that comes late (meanwhile a stand-in is drawn, or the '
        'sound waits), while the frames go on. A tap\'s time to its frame runs from the '
        'touch\'s input event to '
        'the end of the first frame painted after the page took it (the page\'s count of '
        'painted frames, read once the frame is done). "The first 3 s" run from the '
        '`orvanelle-first-frame` mark; "after the first 3 s" until '
        f'{(phone["startMs"] + phone["settleMs"] + phone["tappingMs"]) / 1000:g} s after it, '
        'where the trace ends (the tapping goes on). '
        'Tracing costs the page\'s thread a few percent of its time, so the main thread\'s '
        'busy share is taken untraced: its task time (CDP `Performance.getMetrics`, '
        f'TaskDuration) against wall time over {phone["tappingMs"] / 1000:g} s more of the '
        f'same tapping, from {phone["traceEndMs"] / 1000:g} s after the trace ended; beside it '
        'each worker\'s, its traced tasks\' time over the last '
        f'{phone["tappingMs"] / 1000:g} s before that (the target is the main thread\'s). '
        + (f'The trace lost events in {lost} runs. ' if lost else '') +
        'Then each screen is opened from its navigation button and left with the back key, '
        'every screen twice, traced again: a visit\'s figures are the longest frame in the '
        f'{phone["visitMs"] / 1000:g} s after the tap and that tap\'s time to its frame, the '
        'second visit their floor (a worker named beside a visit\'s frame held the longest '
        'task in most runs). The renderer memory is then, after 3 s idle, the memory '
        'the browser\'s renderer processes hold alone (`/proc/PID/smaps_rollup`, Private_Clean '
        '+ Private_Dirty; the processes from CDP `SystemInfo.getProcessInfo`): the page\'s own '
        'and the browser\'s spare renderers, which the floor has too. Not the proportional set '
        'size: it counts the browser\'s libraries in shares that move with every other browser '
        'running on the machine (run by run, game '
        + ' / '.join(f'{r["game"]["memory"]["pssMb"]:.0f}' for r in runs) + ' MB, floor '
        + ' / '.join(f'{r["floor"]["memory"]["pssMb"]:.0f}' for r in runs) + ' MB). '
        'Idle paints come from a run of their own, nobody tapping. Longest frame in '
        f'the first 3 s, run by run: {spread("start", "longestMs")}; tap to its frame: '
        f'{spread("start", "tapToShownMs")}. The first load as served is every file of the '
        'first visit fetched from the project\'s nginx (`platform/web/nginx`) with '
        '`Accept-Encoding: br, gzip`, the bytes of each body on the wire '
        '(`platform/web/first_load_size.py --served`).')


def table(figures: dict) -> tuple:
    """The table, and the notes on how its figures were measured."""
    core_r, desk, webr = figures['core'], figures['desktop'], figures['web']
    runs, seconds = figures['runs'], figures['seconds']
    idle = core_r['BM_StepIdlePlay']
    alloc = core_r['BM_IdleStepAllocations']
    step_us = idle['real_time'] / (1000 if idle['time_unit'] == 'ns' else 1)
    g, f = desk['median']['game'], desk['median']['floor']
    cpu_ratio = g['cpu'] / f['cpu'] if f['cpu'] > 0 else float('inf')
    mem_extra = g['hwm_mb'] - f['hwm_mb']
    kb = webr['first_load_kb']
    wff = {k: statistics.median(v) for k, v in webr['firstFrameMs'].items()}
    web_extra = wff['game'] - wff['floor']
    pace, hid, burst = desk['pacing'], desk['hidden'], desk['burst']
    whid, wburst = webr['hidden'], webr['burst']
    rows = [
        ('core: one idle play-screen step', f'{step_us:.2f} µs', '', '',
         f'≤ {CORE_STEP_US} µs', verdict(step_us <= CORE_STEP_US)),
        ('core: heap allocations per idle step (autosave step apart)',
         f'{alloc["allocs_per_idle_step"]:g} ({alloc["allocs_per_autosave_step"]:g} '
         'in the autosave\'s step)', '', '', '0', verdict(alloc['allocs_per_idle_step'] == 0)),
        (f'desktop: CPU idle on the play screen ({desk["size"]} window)',
         f'{g["cpu"] * 100:.1f}% of a core', f'{f["cpu"] * 100:.1f}% (sdl_floor)',
         f'×{cpu_ratio:.2f}',
         f'≤ ×{CPU_RATIO}', verdict(cpu_ratio <= CPU_RATIO)),
        ('desktop: resident memory, peak (VmHWM)', f'{g["hwm_mb"]:.0f} MB',
         f'{f["hwm_mb"]:.0f} MB (sdl_floor)', f'+{mem_extra:.0f} MB', f'≤ +{MEMORY_EXTRA_MB} MB',
         verdict(mem_extra <= MEMORY_EXTRA_MB)),
        *late_rows(figures.get('late')),
        *desktop_start_rows(figures['start']),
        ('desktop: steps / frames drawn per second, idle',
         f'{pace["steps_per_second"]:.1f} / {pace["drawn_per_second"]:.1f}', '30 / 30', '',
         'frames ≤ steps ≤ 30', verdict(pace['drawn_per_second'] <= pace['steps_per_second'] <= 30.5)),
        ('desktop: frames drawn while the window is unmapped',
         f'{hid["drawn"]} in {hid["steps"]} steps', '', '', '0', verdict(hid['drawn'] == 0)),
        ('desktop: longest step during jackpot bursts', f'{burst["longest_ms"]:.1f} ms', '', '',
         f'≤ {STEP_BUDGET_MS:.0f} ms', verdict(burst['longest_ms'] <= STEP_BUDGET_MS)),
        ('web: first load, gzip', f'{kb["game"]:.1f} KB', f'{kb["floor"]:.1f} KB',
         f'+{kb["game"] - kb["floor"]:.1f} KB', f'≤ {WEB_FIRST_LOAD_KB} KB',
         verdict(kb['game'] <= WEB_FIRST_LOAD_KB)),
        ('web: time to the first frame (headless Chromium, full speed)', f'{wff["game"]:.0f} ms',
         f'{wff["floor"]:.0f} ms', f'+{web_extra:.0f} ms', f'≤ +{FIRST_FRAME_EXTRA_MS} ms',
         verdict(web_extra <= FIRST_FRAME_EXTRA_MS)),
        ('web: steps and frames while the page is hidden',
         f'{whid["stepsWhileHidden"]} / {whid["drawnPerSecond"] * whid["seconds"]:.0f}', '', '',
         '0', verdict(whid['stepsWhileHidden'] == 0 and whid['drawnPerSecond'] == 0)),
        ('web: longest frame during a jackpot burst', f'{wburst["longestCallMs"]:.1f} ms', '', '',
         f'≤ {STEP_BUDGET_MS:.0f} ms', verdict(wburst['longestCallMs'] <= STEP_BUDGET_MS)),
        *phone_rows(figures['phone'], webr['served']),
    ]
    lines = ['| figure | Orvanelle | floor | difference | target | met |',
             '|---|---|---|---|---|---|']
    lines += ['| ' + ' | '.join(r) + ' |' for r in rows]
    notes = [
        f'Medians of {runs} runs, measured by `./bench` on {figures["cores"]} cores '
        f'({figures["date"]}); run `./bench` to measure again. The desktop floor is '
        '`benchmarks/floor/sdl_floor.cpp` (a window of the same size cleared and presented 30 times '
        'a second), the web floor an empty Emscripten page with a canvas of the game\'s size that '
        'paints it once, and once more after each tap. '
        f'CPU is utime + stime of the process and all its threads over {seconds:g} s, after '
        'the first frame and a few seconds to settle, with that of its own X server, through '
        'which its pixels reach the screen (the X server\'s part: game '
        f'{g["xserver_cpu"] * 100:.1f}%, floor {f["xserver_cpu"] * 100:.1f}%). In the idle runs '
        '(the CPU rows and the idle peak memory) each desktop program and its X server run on '
        f'{figures.get("player_cores", 4)} cores, as on a player\'s machine: llvmpipe, which the floor draws with, starts a thread for every core '
        'it may run on and wakes them all each frame, so that on all of this machine\'s cores the '
        'floor costs several times more (an earlier table, measured so, read ×0.86 where a '
        'measurement pinned to a few cores read ×1.34).',
        '',
        'This machine has no GPU: both desktop programs draw through Mesa\'s llvmpipe under '
        'Xvfb, so every pixel of a frame costs CPU in the program itself (on a phone the GPU '
        'does it). The floor\'s own 30 presents a second are that cost for a plain clear. The '
        'game sees that OpenGL rasterizes in software and draws with SDL\'s software renderer '
        'into the window\'s own pixels instead; it draws a frame only when it differs from the '
        'one on screen (the idle play screen changes about twice a second, a late game\'s coin '
        'every step), paints only the places that changed and sends the X server only those. '
        'The late game\'s row runs a first start and the late save side by '
        'side over the same seconds; the memory rows open every screen in script mode. A step in which '
        'the whole picture changes (a burst, a screen change) costs a few milliseconds here. '
        f'Jackpot bursts are timed in script mode with every step drawn; the first burst '
        f'rasterizes the coin images ({burst["longest_first_burst_ms"]:.1f} ms at most), the later '
        f'ones {burst["longest_later_ms"]:.1f} ms at most. Resident memory counts the '
        'market\'s and the lottery\'s tracks only once they have been played (5 MB each), but '
        'every screen\'s images from the start: they are rasterized ahead so that no screen '
        'waits for them when it first opens, and kept packed (15.7 MB of pixels in 1.9 MB) but '
        'for the textures of what was drawn in the last 3 s.',
        '',
        desktop_start_note(figures['start'], max(runs, 5)),
        '',
        phone_note(figures['phone']),
    ]
    return '\n'.join(lines), '\n'.join(notes)


def write_between(path: Path, begin: str, end: str, text: str):
    content = path.read_text(encoding='utf-8')
    start, stop = content.index(begin) + len(begin), content.index(end)
    path.write_text(content[:start] + '\n' + text + '\n' + content[stop:], encoding='utf-8')


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument('figures', type=Path)
    ap.add_argument('--readme', type=Path)
    args = ap.parse_args()
    rows, notes = table(json.loads(args.figures.read_text(encoding='utf-8')))
    print(rows + '\n\n' + notes)
    if args.readme:
        write_between(args.readme, BEGIN, END, rows)
        write_between(METHOD, METHOD_BEGIN, METHOD_END, notes)
        print(f'\n(the table written into {args.readme}, the notes into {METHOD})')
    return 0


if __name__ == '__main__':
    sys.exit(main())
