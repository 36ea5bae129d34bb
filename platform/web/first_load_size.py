#!/usr/bin/env python3
"""first_load_size.py SITE_DIR [BUDGET_KB] [--served URL]

What a phone downloads on its first visit: every file the page fetches (the page, its
scripts, the game's code, every image, the manifest and icons) and the service worker,
which then keeps them all (files.js names them). Counted as a server that sends the .gz
twins sends them to a browser that takes gzip alone, or with --served as the server at URL
sends each file to a browser that takes brotli and gzip (the bytes of the body on the
wire). Prints one line per kind of file, the largest files and the files the first visit
leaves out, and the total against the budget (unless given: 220 KB as served, 400 KB gzip);
exits 1 when the total is over it.
"""

import gzip
import json
import re
import sys
import urllib.request
from pathlib import Path

# What a first visit may download, in KB: as a browser that takes brotli gets it (--served),
# and as one that takes gzip alone.
SERVED_BUDGET_KB = 220
GZIP_BUDGET_KB = 400
# Made beside each text file for the server, never asked for by name.
TWINS = ('.gz', '.br')


def kind(name: str) -> str:
    if name.endswith('.wasm'):
        return 'game code (wasm)'
    if name.startswith('orvanelle') and name.endswith('.js'):
        return 'runtime glue (js)'
    if name.startswith('images/'):
        return 'images (svg)'
    if name.endswith('.png'):
        return 'icons (png)'
    if name.endswith('.js'):
        return 'page scripts (js)'
    return 'page, manifest'


def gzip_size(raw: bytes) -> int:
    """The bytes a web server sends for `raw`, gzip-compressed."""
    return len(gzip.compress(raw, compresslevel=9, mtime=0))


def first_visit(site: Path) -> list:
    """The names of every file of the first visit: what the worker keeps, and the worker."""
    listing = (site / 'files.js').read_text(encoding='utf-8')
    files = json.loads(re.search(r'=\s*(\{.*\});', listing, re.S).group(1))['cache']
    return sorted({'index.html' if f == './' else f for f in files} | {'sw.js'})


def first_load(site: Path) -> dict:
    """Every file of the first visit: name -> (raw bytes, bytes sent to a gzip browser):
    its .gz twin where the site has one, else the file as it is."""
    sizes = {}
    for name in first_visit(site):
        raw = (site / name).stat().st_size
        twin = site / (name + '.gz')
        sizes[name] = (raw, twin.stat().st_size if twin.is_file() else raw)
    return sizes


def left_out(site: Path) -> dict:
    """The site's files that a first visit does not download: name -> raw bytes."""
    visit = set(first_visit(site))
    return {p.relative_to(site).as_posix(): p.stat().st_size for p in sorted(site.rglob('*'))
            if p.is_file() and p.suffix not in TWINS
            and p.relative_to(site).as_posix() not in visit}


def served(site: Path, url: str) -> dict:
    """Every file of the first visit: name -> (raw bytes, bytes the server at url sends)."""
    sizes = {}
    for name, (raw, _) in first_load(site).items():
        request = urllib.request.Request(url.rstrip('/') + '/' + name,
                                         headers={'Accept-Encoding': 'br, gzip'})
        with urllib.request.urlopen(request) as response:
            sizes[name] = (raw, len(response.read()))
    return sizes


def main() -> int:
    args = sys.argv[1:]
    url = None
    if '--served' in args:
        at = args.index('--served')
        url = args[at + 1]
        del args[at:at + 2]
    site = Path(args[0])
    budget_kb = float(args[1]) if len(args) > 1 else SERVED_BUDGET_KB if url else GZIP_BUDGET_KB
    sizes = served(site, url) if url else first_load(site)
    sent = 'sent KB' if url else 'gzip KB'

    kinds = {}
    for name, (raw, packed) in sizes.items():
        r, p, n = kinds.get(kind(name), (0, 0, 0))
        kinds[kind(name)] = (r + raw, p + packed, n + 1)
    total_raw = sum(r for r, _ in sizes.values())
    total = sum(p for _, p in sizes.values())

    print(f'{"first load":24} {"files":>5} {"raw KB":>9} {sent:>9} {"share":>6}')
    for k, (raw, packed, n) in sorted(kinds.items(), key=lambda kv: -kv[1][1]):
        print(f'{k:24} {n:5} {raw / 1024:9.1f} {packed / 1024:9.1f} {100 * packed / total:5.1f}%')
    print(f'{"total":24} {len(sizes):5} {total_raw / 1024:9.1f} {total / 1024:9.1f}')
    print(f'largest files ({sent}):')
    for name, (_, packed) in sorted(sizes.items(), key=lambda kv: -kv[1][1])[:8]:
        print(f'  {packed / 1024:8.1f}  {name}')
    later = left_out(site)
    if later:
        print('not in the first visit (raw KB; fetched only when asked for):')
        for name, raw in later.items():
            print(f'  {raw / 1024:8.1f}  {name}')
    verdict = 'within' if total / 1024 <= budget_kb else 'OVER'
    how = f'as {url} sends it' if url else 'gzip'
    print(f'first load: {total / 1024:.1f} KB {how}, {verdict} the budget of {budget_kb:g} KB')
    return 0 if verdict == 'within' else 1


if __name__ == '__main__':
    sys.exit(main())
