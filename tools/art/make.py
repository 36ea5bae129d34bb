#!/usr/bin/env python3
"""Writes every image of the game as SVG into assets/. Run from anywhere:

    python3 tools/art/make.py            # all images
    python3 tools/art/make.py spr_bank3  # only the named ones

These scripts are the source of the art: change a picture here, then rerun.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui  # noqa: E402

FAMILIES = [ui]
for name in ("money", "banks", "props", "thief", "scenes", "icon"):
    try:
        FAMILIES.append(__import__(name))
    except ImportError:
        pass

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def main(only):
    for fam in FAMILIES:
        for name, img in fam.images().items():
            if only and name not in only:
                continue
            where = os.path.join(ROOT, "assets", name + ".svg") if name == "icon" else \
                os.path.join(ROOT, "assets", "images", name + ".svg")
            with open(where, "w") as f:
                f.write(img.text())


if __name__ == "__main__":
    main(set(sys.argv[1:]))
