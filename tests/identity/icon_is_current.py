#!/usr/bin/env python3
"""Redraws the icon into a scratch folder and checks that the committed icon
files are exactly what its source makes now, so an edit to the drawing
cannot ship without its files.

    icon_is_current.py DRAW_ICON_SCRIPT COMMITTED_ICON_DIR
"""

import pathlib
import subprocess
import sys
import tempfile


def main(draw_script, committed_dir):
    committed = pathlib.Path(committed_dir)
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([sys.executable, draw_script, scratch], check=True)
        fresh = {p.name: p.read_bytes() for p in pathlib.Path(scratch).iterdir()}
    kept = {p.name: p.read_bytes() for p in committed.iterdir() if p.is_file()}
    stale = sorted(name for name in fresh.keys() | kept.keys() if fresh.get(name) != kept.get(name))
    if stale:
        print(f"{committed}: out of date with {draw_script}: {', '.join(stale)}; run {draw_script}", file=sys.stderr)
        return 1
    print(f"{committed}: all {len(kept)} icon files match their source")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
