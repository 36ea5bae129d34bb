#!/usr/bin/env python3
"""Writes every image of the game as SVG into assets/.

    python3 tools/art/make.py            # write all images
    python3 tools/art/make.py spr_bank3  # write only the named ones
    python3 tools/art/make.py --check    # fail if a committed SVG differs from what these scripts draw

These scripts are the source of the art: change a picture here, then rerun.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import banks  # noqa: E402
import banner  # noqa: E402
import icon  # noqa: E402
import money  # noqa: E402
import props  # noqa: E402
import scenes  # noqa: E402
import thief  # noqa: E402
import ui  # noqa: E402

FAMILIES = [ui, money, banks, props, thief, scenes, icon, banner]
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


# The web page's own pictures stand beside the game's images, not among them.
PAGE_PICTURES = {"icon", "icon-maskable", "rotate"}


def where(name):
    if name in PAGE_PICTURES:
        return os.path.join(ROOT, "assets", name + ".svg")
    return os.path.join(ROOT, "assets", "images", name + ".svg")


def all_images():
    out = {}
    for fam in FAMILIES:
        for name, img in fam.images().items():
            assert name not in out, name
            out[name] = img.text()
    return out


def main(args):
    images = all_images()
    if args == ["--check"]:
        stale = []
        for name, text in images.items():
            try:
                with open(where(name)) as f:
                    if f.read() != text:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
        for name in stale:
            print("%s differs from tools/art; rerun tools/art/make.py" % os.path.relpath(where(name), ROOT))
        return 1 if stale else 0
    unknown = set(args) - set(images)
    if unknown:
        print("no such image: " + " ".join(sorted(unknown)))
        return 2
    for name, text in images.items():
        if args and name not in args:
            continue
        with open(where(name), "w") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
