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
    return png_rows(width, height, rows)


def png_rows(width, height, rows):
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


# Marks drawn on a clear ground, so a small control reads as what it does: the
# drop list's arrows and the delete cross.
def mark(name, shade):
    def inside(x, y):
        if name == "arrow_down.png":
            return 5 <= y <= 10 and abs(x - 7.5) <= (10 - y) * 0.9
        if name == "arrow_up.png":
            return 5 <= y <= 10 and abs(x - 7.5) <= (y - 5) * 0.9
        return 3 <= x <= 12 and 3 <= y <= 12 and (abs(x - y) <= 1 or abs(x + y - 15) <= 1)
    rows = b""
    for y in range(16):
        rows += b"\x00" + b"".join(bytes((shade, shade, shade, 255) if inside(x, y) else (0, 0, 0, 0))
                                  for x in range(16))
    return png_rows(16, 16, rows)


MARKS = {"arrow_down.png", "arrow_up.png", "del.png", "del_selected.png"}


# The floating button's logo: an orange disc with a white ring on a clear
# ground, so the button reads as a round control over the game.
def logo():
    size = 32
    rows = b""
    for y in range(size):
        rows += b"\x00"
        for x in range(size):
            r = ((x + 0.5 - size / 2) ** 2 + (y + 0.5 - size / 2) ** 2) ** 0.5
            if 7 <= r <= 10:
                rows += bytes((255, 255, 255, 255))
            elif r <= 15.5:
                rows += bytes((240, 130, 20, 255))
            else:
                rows += bytes((0, 0, 0, 0))
    return png_rows(size, size, rows)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_bundle.py <bundle folder>")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for i, name in enumerate(NAMES):
        # A distinct grey per name, so two images mixed up show in a screenshot.
        shade = 64 + (i * 11) % 160
        with open(os.path.join(folder, name), "wb") as f:
            if name == "logo.png":
                f.write(logo())
            else:
                f.write(mark(name, shade // 2) if name in MARKS else png(16, 16, (shade, shade, shade, 255)))


if __name__ == "__main__":
    main()
