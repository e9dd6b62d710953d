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


# The payment centre's pictures: (width, height, fill, border) with a 2-pixel
# border, so a stretched picture shows its caps kept and its middle grown. The
# pay button is as wide as its two 120-point caps and one middle column.
FRAMED = {
    "button.png": (241, 35, (240, 130, 30, 255), (190, 90, 10, 255)),
    "button_selected.png": (241, 35, (200, 100, 20, 255), (150, 70, 5, 255)),
    "c_pay_btn.png": (66, 36, (250, 250, 250, 255), (200, 200, 200, 255)),
    "c_pay_btn_s.png": (66, 36, (240, 130, 30, 255), (190, 90, 10, 255)),
    "input_bg.png": (64, 30, (255, 255, 255, 255), (190, 190, 190, 255)),
    "c_pay_bg.png": (64, 50, (238, 238, 238, 255), (220, 220, 220, 255)),
}


def framed_rows(width, height, fill, border):
    rows = []
    for y in range(height):
        row = b"".join(bytes(border if (x < 2 or y < 2 or x >= width - 2 or y >= height - 2) else fill)
                       for x in range(width))
        rows.append(b"\x00" + row)
    return b"".join(rows)


def png(width, height, rgba, rows=None):
    if rows is None:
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
            if name in FRAMED:
                w, h, fill, border = FRAMED[name]
                f.write(png(w, h, fill, framed_rows(w, h, fill, border)))
            else:
                f.write(png(16, 16, (shade, shade, shade, 255)))


if __name__ == "__main__":
    main()
