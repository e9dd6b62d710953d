#!/usr/bin/env python3
"""Writes the SDK's resource bundle folder with a placeholder PNG for every
image name the SDK's screens look up: make_bundle.py <bundle folder>."""
import os
import struct
import sys
import zlib

NAMES = [
    "arrow_down.png", "arrow_up.png", "button.png", "button_selected.png",
    "c_back.png", "c_back_s.png", "c_info.png", "c_info_s.png", "c_pay_bg.png",
    "c_pay_btn.png", "c_pay_btn_s.png", "del.png", "del_selected.png",
    "head.png", "input_bg.png", "logo.png",
]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, rgba):
    rows = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_bundle.py <bundle folder>")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for i, name in enumerate(NAMES):
        # A distinct grey per name, so two images mixed up show in a screenshot.
        shade = 64 + (i * 11) % 160
        with open(os.path.join(folder, name), "wb") as f:
            f.write(png(16, 16, (shade, shade, shade, 255)))


if __name__ == "__main__":
    main()
