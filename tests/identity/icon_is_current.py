#!/usr/bin/env python3
"""Redraws the icon into a scratch folder and checks that the committed icon
files are what its source makes now, so an edit to the drawing cannot ship
without its files. PNGs are compared by their header and pixels, since
another zlib may pack the same pixels into other bytes.

    icon_is_current.py DRAW_ICON_SCRIPT COMMITTED_ICON_DIR
"""

import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib


def png_content(data):
    """The chunks that say what a PNG shows: its header and its unpacked pixels."""
    header, pixels, at = b"", b"", 8
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            pixels += body
        at += 12 + length
    return header, zlib.decompress(pixels)


def content(path):
    data = path.read_bytes()
    return png_content(data) if path.suffix == ".png" else data


def main(draw_script, committed_dir):
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([sys.executable, draw_script, scratch], check=True)
        fresh = {p.name: content(p) for p in pathlib.Path(scratch).iterdir()}
    kept = {p.name: content(p) for p in pathlib.Path(committed_dir).iterdir() if p.is_file()}
    stale = sorted(name for name in fresh.keys() | kept.keys() if fresh.get(name) != kept.get(name))
    if stale:
        print(f"{committed_dir}: out of date with {draw_script}: {', '.join(stale)}; run {draw_script}",
              file=sys.stderr)
        return 1
    print(f"{committed_dir}: all {len(kept)} icon files match their source")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
