#!/usr/bin/env python3
"""Assembles the web site: make_site.py REPO BUILD_DIR SITE_DIR

Copies the page (platform/web/site), the built orvanelle.js/.wasm and every image of
assets/images into SITE_DIR, rasterizes the home-screen icons, makes the icons and scripts
as small as they can be sent (shrink.py, which keeps what it made in BUILD_DIR/site-cache
for the next build), and writes files.js: the images the page loads, every file the service
worker keeps for offline play, the hashed name of each code file, and a version made from
their contents.

The code files (js/*.js, orvanelle*.js/.wasm) are named by their content's hash
(name.0123456789.js), so a server may let browsers keep them for good and a new version
never meets an old copy; the page, files.js and sw.js keep their names. Every text file
gets a .gz and a .br beside it, for a server to send as they are (platform/web/nginx).
"""

import hashlib
import json
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

from shrink import Shrinker, minify_js, precompress, shrink_pngs

ICON_SIZES = (192, 512)
SVG_NS = 'http://www.w3.org/2000/svg'
# Not kept by the service worker: its own script, which the browser fetches itself, never
# from the cache; and the largest icon, which only a browser installing the game on a home
# screen asks for (the page never shows it, and the game plays offline without it).
NOT_CACHED = {'sw.js', 'icon-512.png'}
# Named by content: everything the page and the worker load by name through files.js.
HASHED_SUFFIXES = ('.js', '.wasm')
KEEP_NAMES = {'sw.js', 'files.js'}


def icon_source(repo: Path) -> Path:
    """The game's icon art; until it exists, one of the game's pictures, then our own."""
    images = repo / 'assets' / 'images'
    for candidate in [repo / 'assets' / 'icon.svg', images / 'spr_money1.svg',
                      images / 'spr_bank1.svg']:
        if candidate.is_file():
            return candidate
    pictures = sorted(images.glob('spr_*.svg'))
    if pictures:
        return pictures[0]
    return repo / 'platform' / 'web' / 'fallback-icon.svg'


def square_svg(source: Path) -> bytes:
    """The SVG centred on a square canvas, so a picture that is not square keeps its shape."""
    ET.register_namespace('', SVG_NS)
    root = ET.parse(source).getroot()
    width = float(str(root.get('width', '0')).rstrip('px') or 0)
    height = float(str(root.get('height', '0')).rstrip('px') or 0)
    if not width or not height or width == height:
        return source.read_bytes()
    side = max(width, height)
    outer = ET.Element(f'{{{SVG_NS}}}svg', {
        'width': str(side), 'height': str(side), 'viewBox': f'0 0 {side} {side}'})
    root.set('x', str((side - width) / 2))
    root.set('y', str((side - height) / 2))
    outer.append(root)
    return ET.tostring(outer)


def make_icons(repo: Path, site: Path) -> Path:
    source = icon_source(repo)
    with tempfile.NamedTemporaryFile(suffix='.svg') as square:
        square.write(square_svg(source))
        square.flush()
        for size in ICON_SIZES:
            subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), square.name,
                            '-o', str(site / f'icon-{size}.png')], check=True)
    return source


def first_screen_images(build: Path) -> list:
    """The pictures a new game's first frame draws, as the game lists them (a file the
    build makes, platform/web/FirstFrameImages.cpp), and the banner stand-in's: the image
    worker reads them while the game's code compiles, so the first frame does not wait."""
    listed = (build / 'platform' / 'web' / 'first-frame.txt').read_text(encoding='utf-8')
    return listed.split() + ['banner']


def content_name(site: Path, name: str) -> str:
    """Renames site/name to carry its content's hash; the new name."""
    path = site / name
    digest = hashlib.sha256(path.read_bytes()).hexdigest()[:10]
    hashed = path.with_name(f'{path.stem}.{digest}{path.suffix}')
    path.rename(hashed)
    return hashed.relative_to(site).as_posix()


def main() -> int:
    repo, build, site = (Path(a).resolve() for a in sys.argv[1:4])
    if site.exists():
        shutil.rmtree(site)
    shutil.copytree(repo / 'platform' / 'web' / 'site', site)
    for name in ('orvanelle.js', 'orvanelle.wasm', 'orvanelle-sound.js', 'orvanelle-sound.wasm'):
        shutil.copy2(build / 'platform' / 'web' / name, site / name)

    (site / 'images').mkdir()
    images = []
    for svg in sorted((repo / 'assets' / 'images').glob('*.svg')):
        shutil.copy2(svg, site / 'images' / svg.name)
        images.append(svg.stem)
    source = make_icons(repo, site)
    # The page's own pictures: the icon a home screen cuts to its shape, the turn-upright one.
    subprocess.run(['rsvg-convert', '-w', '192', '-h', '192',
                    str(repo / 'assets' / 'icon-maskable.svg'),
                    '-o', str(site / 'icon-maskable-192.png')], check=True)
    shutil.copy2(repo / 'assets' / 'rotate.svg', site / 'rotate.svg')
    shrinker = Shrinker(build / 'site-cache')
    shrink_pngs(shrinker, sorted(site.glob('*.png')))
    minify_js(shrinker, sorted(site.rglob('*.js')))
    first = [name for name in first_screen_images(build) if name in images]
    index = site / 'index.html'

    names = {}
    for path in sorted(site.rglob('*')):
        name = path.relative_to(site).as_posix()
        if path.suffix in HASHED_SUFFIXES and path.name not in KEEP_NAMES:
            names[name] = content_name(site, name)
    html = index.read_text(encoding='utf-8')
    for plain, hashed in names.items():
        html = html.replace(f'"{plain}"', f'"{hashed}"')
    index.write_text(html, encoding='utf-8')

    files = sorted(p.relative_to(site).as_posix() for p in site.rglob('*') if p.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b'\0' + (site / name).read_bytes())
    cache = ['./'] + [f for f in files if f not in NOT_CACHED] + ['files.js']
    listing = {'version': digest.hexdigest()[:16], 'images': images, 'firstScreen': first,
               'cache': cache, 'names': names}
    (site / 'files.js').write_text(
        '// Made with the site: the images to load, the files to keep offline, the code files\'\n'
        '// names.\n'
        f'self.OrvFiles = {json.dumps(listing, separators=(",", ":"))};\n', encoding='utf-8')
    precompress(shrinker, site)
    shrinker.prune()
    print(f'site: {site} ({len(cache)} files, {len(images)} images, icon from '
          f'{source.relative_to(repo)})')
    return 0


if __name__ == '__main__':
    sys.exit(main())
