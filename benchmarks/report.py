#!/usr/bin/env python3
"""report.py: the README's performance table from the figures of benchmarks/measure.py.

  report.py FIGURES.json [--readme FILE]

Prints the table (each figure against its target) and, with --readme, writes it between the
README's performance markers.
"""

import argparse
import json
import statistics
import sys
from pathlib import Path

BEGIN = '<!-- performance-table:begin -->'
END = '<!-- performance-table:end -->'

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


def table(figures: dict) -> str:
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
    widle, whid, wburst = webr['idle'], webr['hidden'], webr['burst']
    rows = [
        ('core: one idle play-screen step', f'{step_us:.2f} µs', '', '',
         f'≤ {CORE_STEP_US} µs', verdict(step_us <= CORE_STEP_US)),
        ('core: heap allocations per idle step (autosave step apart)',
         f'{alloc["allocs_per_idle_step"]:g} ({alloc["allocs_per_autosave_step"]:g} '
         'in the autosave\'s step)', '', '', '0', verdict(alloc['allocs_per_idle_step'] == 0)),
        (f'desktop: CPU idle on the play screen ({desk["size"]} window)',
         f'{g["cpu"] * 100:.1f}% of a core', f'{f["cpu"] * 100:.1f}%', f'×{cpu_ratio:.2f}',
         f'≤ ×{CPU_RATIO}', verdict(cpu_ratio <= CPU_RATIO)),
        ('desktop: resident memory, peak (VmHWM)', f'{g["hwm_mb"]:.0f} MB',
         f'{f["hwm_mb"]:.0f} MB', f'+{mem_extra:.0f} MB', f'≤ +{MEMORY_EXTRA_MB} MB',
         verdict(mem_extra <= MEMORY_EXTRA_MB)),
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
        ('web: time to the first frame (headless Chromium)', f'{wff["game"]:.0f} ms',
         f'{wff["floor"]:.0f} ms', f'+{web_extra:.0f} ms', f'≤ +{FIRST_FRAME_EXTRA_MS} ms',
         verdict(web_extra <= FIRST_FRAME_EXTRA_MS)),
        ('web: steps / canvas paints per second, idle',
         f'{widle["stepsPerSecond"]:.1f} / {widle["paintedPerSecond"]:.1f}', '', '',
         'paints ≤ steps ≤ 30',
         verdict(widle['paintedPerSecond'] <= widle['stepsPerSecond'] <= 30.5)),
        ('web: steps and frames while the page is hidden',
         f'{whid["stepsWhileHidden"]} / {whid["drawnPerSecond"] * whid["seconds"]:.0f}', '', '',
         '0', verdict(whid['stepsWhileHidden'] == 0 and whid['drawnPerSecond'] == 0)),
        ('web: longest frame during a jackpot burst', f'{wburst["longestCallMs"]:.1f} ms', '', '',
         f'≤ {STEP_BUDGET_MS:.0f} ms', verdict(wburst['longestCallMs'] <= STEP_BUDGET_MS)),
    ]
    lines = ['| figure | Orvanelle | floor | difference | target | met |',
             '|---|---|---|---|---|---|']
    lines += ['| ' + ' | '.join(r) + ' |' for r in rows]
    notes = [
        '',
        f'Medians of {runs} runs, measured by `./bench` on {figures["cores"]} cores '
        f'({figures["date"]}); run `./bench` to measure again. The desktop floor is '
        '`benchmarks/floor/sdl_floor.cpp` (a window of the same size cleared and presented 30 times '
        'a second), the web floor an empty Emscripten page that paints its canvas once. '
        f'CPU is utime + stime of the process and all its threads over {seconds:g} s, after '
        'the first frame and a few seconds to settle; the X server\'s own CPU is apart '
        f'(game {g["xserver_cpu"] * 100:.1f}%, floor {f["xserver_cpu"] * 100:.1f}%).',
        '',
        'This machine has no GPU: both desktop programs draw through Mesa\'s llvmpipe under '
        'Xvfb, so every pixel of a frame costs CPU in the program itself (on a phone the GPU '
        'does it). The floor\'s own 30 presents a second are that cost for a plain clear; the '
        'game draws a frame only when it differs from the one on screen (the idle play screen '
        'changes about twice a second), so it can cost less than the floor. A step in which '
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
    ]
    return '\n'.join(lines + notes)


def write_readme(readme: Path, text: str):
    content = readme.read_text(encoding='utf-8')
    start, end = content.index(BEGIN) + len(BEGIN), content.index(END)
    readme.write_text(content[:start] + '\n' + text + '\n' + content[end:], encoding='utf-8')


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument('figures', type=Path)
    ap.add_argument('--readme', type=Path)
    args = ap.parse_args()
    text = table(json.loads(args.figures.read_text(encoding='utf-8')))
    print(text)
    if args.readme:
        write_readme(args.readme, text)
        print(f'\n(written into {args.readme})')
    return 0


if __name__ == '__main__':
    sys.exit(main())
