"""Reads compiled Windows resource files (.res) and the version block inside them."""

from __future__ import annotations

import struct
from dataclasses import dataclass, field


class FormatError(Exception):
    pass


@dataclass
class Resource:
    type: int | str
    name: int | str
    language: int
    data: bytes


@dataclass
class VersionNode:
    """One node of a version block: its key, its value as stored, and its children."""
    key: str
    is_text: bool
    value: bytes
    children: list["VersionNode"] = field(default_factory=list)


def _align4(offset):
    return (offset + 3) & ~3


def _read_id(data, offset):
    """A resource type or name: 0xFFFF and a number, or a NUL-ended UTF-16 string."""
    if data[offset:offset + 2] == b"\xff\xff":
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    return _read_utf16z(data, offset)


def _read_utf16z(data, offset):
    end = offset
    while True:
        if end + 2 > len(data):
            raise FormatError(f"unterminated string at {offset}")
        if data[end:end + 2] == b"\x00\x00":
            return data[offset:end].decode("utf-16-le"), end + 2
        end += 2


def read_res(data):
    """Every resource of a .res file in stored order, without the empty entry
    that opens the file."""
    resources = []
    offset = 0
    while offset < len(data):
        if offset + 8 > len(data):
            raise FormatError(f"truncated header at {offset}")
        data_size, header_size = struct.unpack_from("<II", data, offset)
        if header_size < 16 or offset + header_size + data_size > len(data):
            raise FormatError(f"entry at {offset} runs past the end of the file")
        kind, at = _read_id(data, offset + 8)
        name, at = _read_id(data, at)
        at = _align4(at)
        _data_version, _memory_flags, language, _version, _characteristics = struct.unpack_from("<IHHII", data, at)
        body = data[offset + header_size:offset + header_size + data_size]
        if not (kind == 0 and name == 0 and data_size == 0):
            resources.append(Resource(kind, name, language, body))
        offset = _align4(offset + header_size + data_size)
    return resources


def read_version_node(data, offset=0):
    """The version block node at offset: length, value length, type, key, value, children."""
    if offset + 6 > len(data):
        raise FormatError(f"truncated version node at {offset}")
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    if length < 6 or end > len(data):
        raise FormatError(f"version node at {offset} runs past its parent")
    key, at = _read_utf16z(data, offset + 6)
    at = _align4(at)
    # A text value's length counts UTF-16 units, a binary one's bytes.
    value_bytes = value_length * 2 if value_type == 1 else value_length
    node = VersionNode(key, value_type == 1, data[at:at + value_bytes])
    at = _align4(at + value_bytes)
    while at < end:
        child, after = read_version_node(data, at)
        if after > end:
            raise FormatError(f"child of {key!r} runs past it")
        node.children.append(child)
        at = _align4(after)
    return node, end
