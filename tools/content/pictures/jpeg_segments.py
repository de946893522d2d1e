"""Rewrites the header segments of a JPEG file that cjpeg cannot set itself.

The JFIF segment gets the wanted density; the Adobe, Exif and comment
segments asked for are placed right after it.  The coded picture data is
copied untouched, so the picture decodes exactly as before.
"""
import argparse
import struct
import sys


def segment(marker, payload):
    return bytes([0xFF, marker]) + struct.pack(">H", len(payload) + 2) + payload


def jfif(dpi):
    # Units 0 with 1:1 records only the pixel aspect ratio.
    units, density = (1, dpi) if dpi else (0, 1)
    return segment(0xE0, b"JFIF\0" + struct.pack(">BBBHHBB", 1, 1, units, density, density, 0, 0))


def adobe():
    # Version 100, no flags, transform 1: the samples are YCbCr, as JFIF says too.
    return segment(0xEE, b"Adobe" + struct.pack(">HHHB", 100, 0, 0, 1))


def exif(description, software):
    """A little-endian TIFF block with one IFD of text tags and no orientation."""
    tags = [(0x010E, description.encode("ascii") + b"\0"),
            (0x0131, software.encode("ascii") + b"\0")]
    ifd_size = 2 + 12 * len(tags) + 4
    data_at = 8 + ifd_size
    entries, data = b"", b""
    for tag, value in tags:
        if len(value) <= 4:
            entries += struct.pack("<HHI", tag, 2, len(value)) + value.ljust(4, b"\0")
        else:
            entries += struct.pack("<HHII", tag, 2, len(value), data_at + len(data))
            data += value + (b"\0" if len(value) % 2 else b"")
    tiff = b"II*\0" + struct.pack("<I", 8) + struct.pack("<H", len(tags)) + entries + struct.pack("<I", 0) + data
    return segment(0xE1, b"Exif\0\0" + tiff)


def comment(text):
    return segment(0xFE, text.encode("ascii"))


def coded_part(data):
    """Everything after the leading application and comment segments."""
    if data[:2] != b"\xff\xd8":
        raise ValueError("not a JPEG file")
    pos = 2
    while data[pos] == 0xFF and (0xE0 <= data[pos + 1] <= 0xEF or data[pos + 1] == 0xFE):
        pos += 2 + struct.unpack(">H", data[pos + 2:pos + 4])[0]
    return data[pos:]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("file")
    p.add_argument("--dpi", type=int, default=0)
    p.add_argument("--adobe", action="store_true")
    p.add_argument("--exif", nargs=2, metavar=("DESCRIPTION", "SOFTWARE"))
    p.add_argument("--comment")
    a = p.parse_args()
    with open(a.file, "rb") as f:
        data = f.read()
    rest = coded_part(data)
    head = jfif(a.dpi)
    if a.exif:
        head += exif(*a.exif)
    if a.adobe:
        head += adobe()
    if a.comment:
        head += comment(a.comment)
    with open(a.file, "wb") as f:
        f.write(b"\xff\xd8" + head + rest)


if __name__ == "__main__":
    sys.exit(main())
