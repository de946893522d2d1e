#!/usr/bin/env python3
"""Checks the pictures in content/ against the rules the program's decoders rely on.

Usage: check_pictures.py CONTENT_DIR
Walks every JPEG's markers and every bitmap's header by hand, prints one line
per broken rule naming the file, and exits 1 if any rule is broken.
"""
import os
import struct
import sys

# name: (kind, width, height, scan mode or file length, dpi)
JPEG, BMP = "jpeg", "bmp"
PICTURES = {
    "Form1/Picture.jpg": (JPEG, 600, 400, "baseline", 0),
    "Form2/Image1.jpg": (JPEG, 640, 425, "baseline", 304),
    "Form3/Picture.bmp": (BMP, 760, 570, 1299654, None),
    # Also the picture of Form12, which has no file of its own.
    "Form5/Picture.jpg": (JPEG, 600, 397, "baseline", 0),
    "Form5/Image1.jpg": (JPEG, 550, 368, "baseline", 0),
    "Form6/Image1.bmp": (BMP, 377, 420, 475494, None),
    "Form8/Picture.jpg": (JPEG, 450, 675, "progressive", 0),
    "Form9/Picture.jpg": (JPEG, 640, 369, "progressive", 0),
    "Form10/Picture.jpg": (JPEG, 280, 197, "baseline", 72),
    "Form11/Picture.jpg": (JPEG, 600, 408, "baseline", 0),
    "Form13/Picture.jpg": (JPEG, 640, 480, "baseline", 96),
    "Form14/Picture.jpg": (JPEG, 393, 340, "baseline", 0),
}
PROGRESSIVE_SCANS = 14
ORIENTATION_TAG = 0x0112


class Problems:
    def __init__(self):
        self.lines = []

    def add(self, name, rule):
        self.lines.append("content/%s: %s" % (name, rule))


def segments(data):
    """Yields (marker, payload, offset) from SOI to EOI, skipping entropy-coded data.

    Restart markers found inside coded data are yielded too, with no payload.
    """
    pos = 2
    while pos + 2 <= len(data):
        if data[pos] != 0xFF:
            raise ValueError("no marker at byte %d" % pos)
        marker = data[pos + 1]
        if marker == 0xD9:
            yield marker, b"", pos
            return
        if pos + 4 > len(data):
            break
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        payload = data[pos + 4:pos + 2 + length]
        if len(payload) != length - 2:
            raise ValueError("segment at byte %d runs past the end" % pos)
        yield marker, payload, pos
        pos += 2 + length
        if marker == 0xDA:
            while pos + 1 < len(data):
                if data[pos] == 0xFF and data[pos + 1] != 0x00:
                    if 0xD0 <= data[pos + 1] <= 0xD7:
                        yield data[pos + 1], b"", pos
                    elif data[pos + 1] != 0xFF:
                        break
                pos += 1
    raise ValueError("no end-of-image marker")


def exif_orientation(payload):
    """True if the Exif block's image or thumbnail directory holds an orientation entry."""
    tiff = payload[6:]
    order = {b"II": "<", b"MM": ">"}.get(tiff[:2])
    if order is None or struct.unpack(order + "H", tiff[2:4])[0] != 42:
        raise ValueError("Exif block is not a TIFF structure")
    ifd = struct.unpack(order + "I", tiff[4:8])[0]
    seen = set()
    while ifd and ifd not in seen:
        seen.add(ifd)
        count = struct.unpack(order + "H", tiff[ifd:ifd + 2])[0]
        for i in range(count):
            if struct.unpack(order + "H", tiff[ifd + 2 + 12 * i:ifd + 4 + 12 * i])[0] == ORIENTATION_TAG:
                return True
        ifd = struct.unpack(order + "I", tiff[ifd + 2 + 12 * count:ifd + 6 + 12 * count])[0]
    return False


def check_scan_order(name, scans, problems):
    """Replays the progressive scans coefficient by coefficient, as a decoder would."""
    state = [[None] * 64 for _ in range(3)]   # the bit each coefficient is known down to
    banded = refined = False
    for n, (comps, ss, se, ah, al) in enumerate(scans, 1):
        where = "progressive scan %d" % n
        if ss == 0 and se != 0 or ss > se or se > 63:
            problems.add(name, "%s has an invalid band %d-%d" % (where, ss, se))
            continue
        if ss > 0 and len(comps) != 1:
            problems.add(name, "%s codes AC coefficients of several components" % where)
            continue
        if ah and al != ah - 1:
            problems.add(name, "%s refines by more than one bit" % where)
        for c in comps:
            if ss > 0 and state[c][0] is None:
                problems.add(name, "%s codes AC before the DC of component %d" % (where, c + 1))
            for k in range(ss, se + 1):
                expected = None if ah == 0 else ah
                if state[c][k] != expected:
                    problems.add(name, "%s does not continue coefficient %d of component %d" % (where, k, c + 1))
                    return
                state[c][k] = al
        banded |= ss > 0 and (ss > 1 or se < 63)
        refined |= ah > 0
    if any(v != 0 for comp in state for v in comp):
        problems.add(name, "progressive scans leave coefficients not fully coded")
    if not banded:
        problems.add(name, "progressive scans use no spectral selection")
    if not refined:
        problems.add(name, "progressive scans use no successive approximation")


def check_jpeg(name, data, rule, problems, found):
    _, width, height, mode, dpi = rule
    if data[:2] != b"\xff\xd8" or data[-2:] != b"\xff\xd9":
        problems.add(name, "does not start with SOI and end with EOI")
        return
    try:
        segs = list(segments(data))
    except ValueError as e:
        problems.add(name, "broken marker structure: %s" % e)
        return
    if segs[-1][2] != len(data) - 2:
        problems.add(name, "data after the end-of-image marker")
    first, payload, _ = segs[0]
    if first != 0xE0 or payload[:5] != b"JFIF\0" or len(payload) < 14:
        problems.add(name, "first segment is not a JFIF APP0 header")
    else:
        major, _, units, xd, yd, tw, th = struct.unpack(">BBBHHBB", payload[5:14])
        if major != 1:
            problems.add(name, "JFIF version %d is not 1.x" % major)
        if dpi:
            if (units, xd, yd) != (1, dpi, dpi):
                problems.add(name, "density is units %d, %dx%d; wanted %d dpi" % (units, xd, yd, dpi))
        elif units != 0 or xd != yd or xd == 0:
            problems.add(name, "density is units %d, %dx%d; wanted a 1:1 aspect ratio only" % (units, xd, yd))
    frames, scans = [], []
    if any(0xD0 <= marker <= 0xD7 for marker, _, _ in segs):
        problems.add(name, "restart markers in the coded data")
    for marker, payload, _ in segs:
        if marker in (0xC0, 0xC2):
            frames.append((marker, payload))
        elif 0xC1 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            problems.add(name, "frame type SOF%d is neither baseline nor progressive Huffman" % (marker - 0xC0))
        elif marker == 0xCC:
            problems.add(name, "arithmetic coding conditioning (DAC) present")
        elif marker == 0xDD:
            problems.add(name, "restart interval (DRI) present")
        elif marker == 0xDA:
            ns = payload[0]
            ss, se, a = payload[1 + 2 * ns:4 + 2 * ns]
            scans.append(([payload[1 + 2 * i] for i in range(ns)], ss, se, a >> 4, a & 15))
        elif marker == 0xEE and payload[:5] == b"Adobe":
            if len(payload) != 12 or payload[11] != 1:
                problems.add(name, "Adobe segment does not record colour transform 1 (YCbCr)")
            else:
                found["Adobe segment with transform 1"] = name
        elif marker == 0xE1 and payload[:6] == b"Exif\0\0":
            try:
                if exif_orientation(payload):
                    problems.add(name, "Exif segment holds an orientation entry (tag 0x0112)")
                else:
                    found["Exif segment"] = name
            except (ValueError, struct.error):
                problems.add(name, "Exif segment is not readable")
        elif marker == 0xE2 and payload[:12] == b"ICC_PROFILE\0":
            problems.add(name, "ICC profile present; it would change the colours drawn")
        elif marker == 0xFE:
            found["comment segment"] = name
    if len(frames) != 1:
        problems.add(name, "has %d frame headers, wanted one" % len(frames))
        return
    marker, sof = frames[0]
    precision, h, w, nf = struct.unpack(">BHHB", sof[:6])
    if precision != 8:
        problems.add(name, "sample precision is %d bits, wanted 8" % precision)
    if (w, h) != (width, height):
        problems.add(name, "is %dx%d pixels, wanted %dx%d" % (w, h, width, height))
    if nf != 3:
        problems.add(name, "has %d components, wanted three (YCbCr)" % nf)
        return
    ids = [sof[6 + 3 * i] for i in range(3)]
    sampling = [sof[7 + 3 * i] for i in range(3)]
    if sampling not in ([0x11, 0x11, 0x11], [0x22, 0x11, 0x11]):
        problems.add(name, "sampling %s is neither 4:4:4 nor 4:2:0" % ",".join("%dx%d" % (s >> 4, s & 15) for s in sampling))
    try:
        scans = [([ids.index(c) for c in comps], ss, se, ah, al) for comps, ss, se, ah, al in scans]
    except ValueError:
        problems.add(name, "a scan names a component the frame does not have")
        return
    if mode == "baseline":
        if marker != 0xC0:
            problems.add(name, "is not baseline (SOF0)")
        if scans != [([0, 1, 2], 0, 63, 0, 0)]:
            problems.add(name, "baseline file has %d scans, wanted one interleaved scan" % len(scans))
    else:
        if marker != 0xC2:
            problems.add(name, "is not progressive (SOF2)")
        if len(scans) != PROGRESSIVE_SCANS:
            problems.add(name, "has %d scans, wanted %d" % (len(scans), PROGRESSIVE_SCANS))
        check_scan_order(name, scans, problems)


def check_bmp(name, data, rule, problems):
    _, width, height, length, _ = rule
    if len(data) < 54 or data[:2] != b"BM":
        problems.add(name, "is not a bitmap file")
        return
    size, _, offset, header = struct.unpack("<IIII", data[2:18])
    w, h, planes, bpp, compression, image_size, xppm, yppm, used, important = struct.unpack("<iiHHIIiiII", data[18:54])
    row = (w * 3 + 3) // 4 * 4
    for broken, rule_text in (
            (len(data) != length, "is %d bytes, wanted %d" % (len(data), length)),
            (size != len(data), "file-size field %d differs from the file length %d" % (size, len(data))),
            (header != 40, "information header is %d bytes, wanted 40" % header),
            (offset != 54, "pixel data at offset %d, wanted 54" % offset),
            ((w, h) != (width, height), "is %dx%d pixels (rows bottom-up), wanted %dx%d" % (w, h, width, height)),
            (planes != 1 or bpp != 24, "is %d bits per pixel, wanted 24" % bpp),
            (compression != 0, "is compressed (method %d)" % compression),
            (used or important, "has a colour table"),
            ((xppm, yppm) != (0, 0), "records %dx%d pixels per metre, wanted 0" % (xppm, yppm)),
            (image_size not in (0, row * abs(h)), "image-size field %d does not match the rows" % image_size),
            (54 + row * abs(h) != len(data), "rows padded to 4 bytes do not fill the file exactly")):
        if broken:
            problems.add(name, rule_text)
    pad = row - w * 3
    if pad and 54 + row * h == len(data) and any(
            data[54 + r * row + w * 3:54 + (r + 1) * row] != bytes(pad) for r in range(h)):
        problems.add(name, "row padding bytes are not zero")


def main(content):
    problems = Problems()
    found = {}
    for name, rule in PICTURES.items():
        path = os.path.join(content, name)
        if not os.path.isfile(path):
            problems.add(name, "missing")
            continue
        with open(path, "rb") as f:
            data = f.read()
        try:
            if rule[0] == JPEG:
                check_jpeg(name, data, rule, problems, found)
            else:
                check_bmp(name, data, rule, problems)
        except (IndexError, struct.error):
            problems.add(name, "a header is cut short")
    # Form12 shows Form5's background; any other picture file is a stray.
    for folder, _, files in os.walk(content):
        for f in files:
            name = os.path.relpath(os.path.join(folder, f), content).replace(os.sep, "/")
            if f.lower().endswith((".jpg", ".jpeg", ".bmp")) and name not in PICTURES:
                problems.add(name, "is not one of the thirteen pictures (Form12 uses Form5/Picture.jpg)")
    for segment in ("Adobe segment with transform 1", "Exif segment", "comment segment"):
        if segment not in found:
            problems.add("*.jpg", "none of the JPEG files carries the %s" % segment)
    for line in problems.lines:
        print(line)
    if problems.lines:
        print("%d picture rule(s) broken" % len(problems.lines))
        return 1
    print("all thirteen pictures (%d files) keep their rules" % len(PICTURES))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
