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
The tools come from Debian's packages (tools/deps.sh web). The best settings take seconds
of CPU for each build, so what they made is kept in a folder of the build (Shrinker's
`cache`), named by the tool's settings and the bytes it was given: only what changed is
made again. Every path handed to a tool is absolute, so no file name reads as an option.
"""

import hashlib
import os
import subprocess
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Sent compressed; images of other kinds (png) are compressed already.
COMPRESSED_SUFFIXES = ('.html', '.js', '.wasm', '.svg', '.webmanifest')
# pngquant's floor for the palette's fidelity (0-100): below it the lossless PNG is kept.
ICON_MIN_QUALITY = 90
PNGQUANT = ['pngquant', f'--quality={ICON_MIN_QUALITY}-100', '--nofs', '--speed=1', '--strip',
            '--skip-if-larger', '--force']
ZOPFLIPNG = ['zopflipng', '-y']
TERSER = ['terser', '--compress', '--mangle', '--ecma', '2020']
GZIP = ['zopfli', '--gzip', '-c']
BROTLI = ['brotli', '--best', '-c']
# Debian's terser finds its own modules only here.
NODE_MODULES = '/usr/share/nodejs'
# Tools side by side, at most (the machine is shared with other builds).
JOBS = 6


def run_all(jobs) -> None:
    """Runs the callables side by side; raises the first failure."""
    with ThreadPoolExecutor(max_workers=min(JOBS, os.cpu_count() or 1)) as pool:
        for done in [pool.submit(job) for job in jobs]:
            done.result()


def output_of(command, **kwargs) -> bytes:
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, **kwargs).stdout


class Shrinker:
    """Makes files smaller with the tools above, keeping what they made in `cache` (a folder,
    made when needed). Every run forgets what it did not use (prune), so the folder holds
    about one site."""

    def __init__(self, cache: Path):
        self.cache = cache
        self.used = set()

    def made(self, recipe, data: bytes, make) -> bytes:
        """make() for `data` by `recipe` (the command line it stands for), or its kept copy."""
        key = hashlib.sha256(repr(recipe).encode() + b'\0' + data).hexdigest()
        self.used.add(key)
        kept = self.cache / key
        try:
            return kept.read_bytes()
        except FileNotFoundError:
            pass
        result = make()
        self.cache.mkdir(parents=True, exist_ok=True)
        fresh = kept.with_name(f'{key}.{os.getpid()}.{threading.get_ident()}.new')
        fresh.write_bytes(result)
        fresh.replace(kept)  # whole, even with another build writing the same copy
        return result

    def prune(self) -> None:
        if not self.cache.is_dir():
            return
        for entry in self.cache.iterdir():
            if entry.name not in self.used:
                entry.unlink(missing_ok=True)

    def shrink_png(self, path: Path) -> None:
        """path as a palette PNG if that keeps its look, then recompressed without loss."""
        def make() -> bytes:
            quantized = path.with_name(path.stem + '.quantized.png')
            # 98: the palette file would be larger; 99: it would fall below the quality
            # floor. Either way the lossless picture stays.
            result = subprocess.run(PNGQUANT + [f'--output={quantized}', str(path)])
            if result.returncode == 0:
                quantized.replace(path)
            elif result.returncode not in (98, 99):
                raise subprocess.CalledProcessError(result.returncode, result.args)
            subprocess.run(ZOPFLIPNG + [str(path), str(path)], check=True,
                           stdout=subprocess.DEVNULL)
            return path.read_bytes()
        path.write_bytes(self.made([PNGQUANT, ZOPFLIPNG], path.read_bytes(), make))

    def minify_js(self, path: Path) -> None:
        """The script rewritten smaller, in place; behaviour and global names unchanged."""
        env = dict(os.environ)
        env['NODE_PATH'] = os.pathsep.join(filter(None, [NODE_MODULES, env.get('NODE_PATH')]))
        path.write_bytes(self.made(TERSER, path.read_bytes(),
                                   lambda: output_of(TERSER + [str(path)], env=env)))

    def twins(self, path: Path) -> None:
        """name.gz and name.br beside the file, where they are smaller than it."""
        raw = path.read_bytes()
        for suffix, command in (('.gz', GZIP), ('.br', BROTLI)):
            packed = self.made(command, raw, lambda c=command: output_of(c + [str(path)]))
            twin = path.with_name(path.name + suffix)
            if len(packed) < len(raw):
                twin.write_bytes(packed)
            else:
                twin.unlink(missing_ok=True)


def shrink_pngs(shrinker: Shrinker, paths) -> None:
    run_all([lambda p=p: shrinker.shrink_png(p) for p in paths])


def minify_js(shrinker: Shrinker, paths) -> None:
    run_all([lambda p=p: shrinker.minify_js(p) for p in paths])


def precompress(shrinker: Shrinker, site: Path) -> None:
    """name.gz and name.br beside each text file of the site, where they are smaller."""
    texts = [p for p in sorted(site.rglob('*'))
             if p.is_file() and p.suffix in COMPRESSED_SUFFIXES]
    run_all([lambda p=p: shrinker.twins(p) for p in texts])
