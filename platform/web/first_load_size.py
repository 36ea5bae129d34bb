#!/usr/bin/env python3
"""first_load_size.py SITE_DIR [BUDGET_KB]

What a phone downloads on its first visit, gzip-compressed as a web server would send it:
every file the page fetches (the page, its scripts, the game's code, every image, the
manifest and icons) and the service worker, which then keeps them all (files.js names
them). Prints one line per kind of file and the largest files, and the total against the
budget (400 KB unless given); exits 1 when the total is over it.
"""

import gzip
import json
import re
import sys
from pathlib import Path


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


def first_load(site: Path) -> dict:
    """Every file of the first visit: name -> (raw bytes, gzip bytes)."""
    listing = (site / 'files.js').read_text(encoding='utf-8')
    files = json.loads(re.search(r'=\s*(\{.*\});', listing, re.S).group(1))['cache']
    names = sorted({'index.html' if f == './' else f for f in files} | {'sw.js'})
    sizes = {}
    for name in names:
        raw = (site / name).read_bytes()
        sizes[name] = (len(raw), gzip_size(raw))
    return sizes


def main() -> int:
    site = Path(sys.argv[1])
    budget_kb = float(sys.argv[2]) if len(sys.argv) > 2 else 400
    sizes = first_load(site)

    kinds = {}
    for name, (raw, packed) in sizes.items():
        r, p, n = kinds.get(kind(name), (0, 0, 0))
        kinds[kind(name)] = (r + raw, p + packed, n + 1)
    total_raw = sum(r for r, _ in sizes.values())
    total = sum(p for _, p in sizes.values())

    print(f'{"first load":24} {"files":>5} {"raw KB":>9} {"gzip KB":>9} {"share":>6}')
    for k, (raw, packed, n) in sorted(kinds.items(), key=lambda kv: -kv[1][1]):
        print(f'{k:24} {n:5} {raw / 1024:9.1f} {packed / 1024:9.1f} {100 * packed / total:5.1f}%')
    print(f'{"total":24} {len(sizes):5} {total_raw / 1024:9.1f} {total / 1024:9.1f}')
    print('largest files (gzip KB):')
    for name, (_, packed) in sorted(sizes.items(), key=lambda kv: -kv[1][1])[:8]:
        print(f'  {packed / 1024:8.1f}  {name}')
    verdict = 'within' if total / 1024 <= budget_kb else 'OVER'
    print(f'first load: {total / 1024:.1f} KB gzip, {verdict} the budget of {budget_kb:g} KB')
    return 0 if verdict == 'within' else 1


if __name__ == '__main__':
    sys.exit(main())
