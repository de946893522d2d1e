#!/usr/bin/env python3
"""Compiles the resource script with windres and checks every resource the
Windows executable will carry: the icon group, its three images and the
version block, and that there is nothing else.

    check_resources.py --windres WINDRES --preprocessor CXX RC_FILE OUT_RES
"""

import argparse
import struct
import subprocess
import sys

from res_format import FormatError, read_res, read_version_node

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
LANG_NEUTRAL, EN_US = 0, 1033

# The icon group's images in its order: side in pixels, bits per pixel, number.
ICON_IMAGES = [(32, 1, 30001), (32, 4, 30002), (16, 4, 30003)]

STRINGS = [
    ("Comments", "В целях достучаться до сердец!!!"),
    ("ProductName", "Verdalis"),
    ("FileVersion", "1.00"),
    ("ProductVersion", "1.00"),
    ("InternalName", "Verdalis"),
    ("OriginalFilename", "Verdalis.exe"),
]

FIXED_PART = {
    "signature": 0xFEEF04BD, "structure version": 0x00010000,
    "file version high": 0x00010000, "file version low": 0,
    "product version high": 0x00010000, "product version low": 0,
    "flags mask": 0x3F, "flags": 0,
    "operating system (VOS__WINDOWS32)": 0x4, "file type (VFT_APP)": 0x1, "subtype": 0,
    "date high": 0, "date low": 0,
}


class Problems(list):
    def expect(self, condition, message):
        if not condition:
            self.append(message)
        return condition


def compile_res(windres, preprocessor, rc_file, out_res):
    # The host compiler stands in for the cross one as windres's preprocessor.
    subprocess.run([windres, f"--preprocessor={preprocessor}", "--preprocessor-arg=-E",
                    "--preprocessor-arg=-xc", "--preprocessor-arg=-DRC_INVOKED",
                    "-O", "res", rc_file, out_res], check=True)
    with open(out_res, "rb") as f:
        return f.read()


def check_resource_set(resources, problems):
    found = sorted((r.type, r.name, r.language) for r in resources)
    wanted = sorted([(RT_GROUP_ICON, 1, LANG_NEUTRAL), (RT_VERSION, 1, EN_US)]
                    + [(RT_ICON, number, LANG_NEUTRAL) for _, _, number in ICON_IMAGES])
    problems.expect(found == wanted, f"resources (type, number, language) are {found}, want {wanted}")


def check_icon_image(label, data, side, bits, problems):
    if not problems.expect(len(data) >= 40, f"{label}: {len(data)} bytes, too short for its header"):
        return
    header_size, width, height, planes, bit_count, compression = struct.unpack_from("<IiiHHI", data)
    problems.expect((header_size, width, height, planes, bit_count, compression) == (40, side, 2 * side, 1, bits, 0),
                    f"{label}: header (size, width, height, planes, bits, compression) is "
                    f"{(header_size, width, height, planes, bit_count, compression)}, "
                    f"want {(40, side, 2 * side, 1, bits, 0)} (uncompressed, height doubled for the mask)")
    colours_used = struct.unpack_from("<I", data, 32)[0]
    problems.expect(colours_used in (0, 1 << bits), f"{label}: {colours_used} palette entries, want {1 << bits}")
    palette = 4 << bits
    stride, mask_stride = (side * bits + 31) // 32 * 4, (side + 31) // 32 * 4
    colour_start = 40 + palette
    mask_start = colour_start + stride * side
    if not problems.expect(len(data) == mask_start + mask_stride * side,
                           f"{label}: {len(data)} bytes, want {mask_start + mask_stride * side} "
                           f"(header, palette, colour bitmap and AND mask)"):
        return

    def pixel(start, row_stride, depth, row, column):
        byte = data[start + row * row_stride + column * depth // 8]
        return (byte >> (8 - depth - column * depth % 8)) & ((1 << depth) - 1)

    cells = [(r, c) for r in range(side) for c in range(side)]
    clear = [cell for cell in cells if pixel(mask_start, mask_stride, 1, *cell)]
    problems.expect(0 < len(clear) < len(cells),
                    f"{label}: mask makes {len(clear)} of {len(cells)} pixels transparent; "
                    f"a picture needs both transparent and opaque pixels")
    # Where the mask is clear the colour must be 0, or Windows inverts the screen there.
    problems.expect(all(pixel(colour_start, stride, bits, *cell) == 0 for cell in clear),
                    f"{label}: transparent pixels with a colour other than 0")


def check_icon(resources, problems):
    images = {r.name: r.data for r in resources if r.type == RT_ICON}
    group = next((r.data for r in resources if r.type == RT_GROUP_ICON), None)
    if not problems.expect(group is not None and len(group) == 6 + 14 * len(ICON_IMAGES),
                           "icon group missing or not three entries long"):
        return
    problems.expect(struct.unpack_from("<HHH", group) == (0, 1, len(ICON_IMAGES)),
                    f"icon group header (reserved, type, count) is {struct.unpack_from('<HHH', group)}")
    for index, (side, bits, number) in enumerate(ICON_IMAGES):
        entry = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        label = f"icon image {index + 1} ({side}x{side}, {bits} bpp)"
        data = images.get(entry[7], b"")
        want = (side, side, 1 << bits, 0, 1, bits, len(data), number)
        problems.expect(entry == want, f"{label}: group entry (width, height, colours, reserved, planes, "
                                       f"bits, bytes, number) is {entry}, want {want}")
        if number in images:
            check_icon_image(label, images[number], side, bits, problems)


def check_version(resources, problems):
    block = next((r.data for r in resources if r.type == RT_VERSION), None)
    if not problems.expect(block is not None, "version block missing"):
        return
    root, _ = read_version_node(block)
    problems.expect(root.key == "VS_VERSION_INFO" and not root.is_text and len(root.value) == 52,
                    f"version block root is {root.key!r} with a {len(root.value)}-byte value")
    if len(root.value) == 52:
        for (name, want), got in zip(FIXED_PART.items(), struct.unpack("<13I", root.value)):
            problems.expect(got == want, f"fixed part: {name} is {got:#x}, want {want:#x}")
    keys = [child.key for child in root.children]
    if not problems.expect(keys == ["StringFileInfo", "VarFileInfo"], f"version block holds {keys}"):
        return
    string_info, var_info = root.children

    tables = [table.key for table in string_info.children]
    if problems.expect(tables == ["040904B0"], f"string tables are {tables}, want ['040904B0']"):
        strings = [(s.key, s.value.decode("utf-16-le", "replace"), s.is_text) for s in string_info.children[0].children]
        want_strings = [(key, value + "\0") for key, value in STRINGS]
        problems.expect([(key, value) for key, value, _ in strings] == want_strings,
                        f"strings are {[(k, v) for k, v, _ in strings]},\n  want {want_strings} "
                        f"in that order (each ended by one NUL) and no other key")
        problems.expect(all(is_text for _, _, is_text in strings), "a string value is stored as binary")

    translations = [(var.key, var.value) for var in var_info.children]
    want = [("Translation", struct.pack("<HH", 0x0409, 1200))]
    problems.expect(translations == want, f"translation entries are {translations}, want {want}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--windres", required=True)
    parser.add_argument("--preprocessor", required=True)
    parser.add_argument("rc_file")
    parser.add_argument("out_res")
    args = parser.parse_args()

    problems = Problems()
    try:
        resources = read_res(compile_res(args.windres, args.preprocessor, args.rc_file, args.out_res))
        check_resource_set(resources, problems)
        check_icon(resources, problems)
        check_version(resources, problems)
    except FormatError as error:
        problems.append(f"unreadable .res: {error}")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print(f"{args.out_res}: one icon group of three images and one version block, as they should be")
    return 0


if __name__ == "__main__":
    sys.exit(main())
