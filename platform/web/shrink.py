"""The site's files made as small as they can be sent, for make_site.py.

A phone's first visit downloads every file the service worker keeps, so each byte counts:
- the home-screen icons are palette PNGs (256 colours chosen for the picture, no dithering:
  the icon's flat colours and gentle gradients lose nothing the eye sees, and the file is a
  third of the lossless one), then recompressed losslessly;
- the page's scripts and the game's runtime glue lose their comments, spaces and long local
  names (terser, with its safe transformations only: names the scripts share through
  `window`/`self` and every property keep their names);
- every text file gets a .br (brotli at its best) and a .gz (zopfli, which any gzip reader
  takes) beside it, for a server to send as they are.
The tools come from Debian's packages (tools/deps.sh web).
"""

import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Sent compressed; images of other kinds (png) are compressed already.
COMPRESSED_SUFFIXES = ('.html', '.js', '.wasm', '.svg', '.webmanifest')
# pngquant's floor for the palette's fidelity (0-100): below it the lossless PNG is kept.
ICON_MIN_QUALITY = 90
# Debian's terser finds its own modules only here.
NODE_MODULES = '/usr/share/nodejs'


def run_all(jobs) -> None:
    """Runs the (argv, ...) commands side by side; fails on the first that fails."""
    with ThreadPoolExecutor(max_workers=min(6, os.cpu_count() or 1)) as pool:
        for done in [pool.submit(job) for job in jobs]:
            done.result()


def shrink_png(path: Path) -> None:
    """path as a palette PNG if that keeps its look, then recompressed without loss."""
    quantized = path.with_name(path.stem + '.quantized.png')
    # 98: the palette file would be larger; 99: it would fall below the quality floor.
    # Either way the lossless picture stays.
    result = subprocess.run(
        ['pngquant', f'--quality={ICON_MIN_QUALITY}-100', '--nofs', '--speed=1', '--strip',
         '--skip-if-larger', '--force', f'--output={quantized}', str(path)])
    if result.returncode == 0:
        quantized.replace(path)
    elif result.returncode not in (98, 99):
        raise subprocess.CalledProcessError(result.returncode, result.args)
    subprocess.run(['zopflipng', '-y', str(path), str(path)], check=True,
                   stdout=subprocess.DEVNULL)


def shrink_pngs(paths) -> None:
    run_all([lambda p=p: shrink_png(p) for p in paths])


def minify_js(paths) -> None:
    """Each script rewritten smaller, in place; behaviour and global names unchanged."""
    env = dict(os.environ)
    env['NODE_PATH'] = os.pathsep.join(filter(None, [NODE_MODULES, env.get('NODE_PATH')]))

    def minify(path: Path) -> None:
        subprocess.run(['terser', '--compress', '--mangle', '--ecma', '2020',
                        '--output', str(path), str(path)], check=True, env=env)
    run_all([lambda p=p: minify(p) for p in paths])


def precompress(site: Path) -> None:
    """name.gz and name.br beside each text file, where they are smaller."""
    def twins(path: Path) -> None:
        raw_size = path.stat().st_size
        for suffix, command in (
                ('.gz', ['zopfli', '--gzip', '-c', str(path)]),
                ('.br', ['brotli', '--best', '-c', str(path)])):
            packed = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
            twin = path.with_name(path.name + suffix)
            if len(packed) < raw_size:
                twin.write_bytes(packed)
            elif twin.exists():
                twin.unlink()
    texts = [p for p in sorted(site.rglob('*'))
             if p.is_file() and p.suffix in COMPRESSED_SUFFIXES]
    run_all([lambda p=p: twins(p) for p in texts])
