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
}

# Stretched over wide rows: drawn at about their size, so the stretch adds no blur.
WIDE = {
    # (width, height, fill, border colour, border pixels on the sides, at the bottom)
    "input_bg.png": (480, 30, (255, 255, 255, 255), (190, 190, 190, 255), 1, 1),
    "c_pay_bg.png": (568, 50, (238, 238, 238, 255), (215, 215, 215, 255), 0, 2),
}


def wide_rows(width, height, fill, border, side, bottom):
    rows = []
    for y in range(height):
        row = b"".join(bytes(border if (x < side or x >= width - side or y < side or y >= height - bottom) else fill)
                       for x in range(width))
        rows.append(b"\x00" + row)
    return b"".join(rows)


# The bar's picture buttons, 32 points square: a back chevron and an "i" in a ring.
def glyph_rows(name):
    ink, size = (70, 70, 70, 255), 32
    rows = []
    for y in range(size):
        row = b""
        for x in range(size):
            cx, cy = x + 0.5, y + 0.5
            if name.startswith("c_back"):
                # Two strokes from (20, 6) to (10, 16) to (20, 26), 3 pixels wide.
                on = abs((cx - 10) - abs(cy - 16)) < 2.2 and 6 <= cy <= 26 and cx <= 21
            else:
                r = ((cx - 16) ** 2 + (cy - 16) ** 2) ** 0.5
                on = (12.5 <= r <= 15) or ((cx - 16) ** 2 + (cy - 10) ** 2 <= 4) or (14.5 <= cx <= 17.5 and 13 <= cy <= 24)
            pressed = name.endswith("_s.png")
            colour = ((200, 100, 20, 255) if pressed else ink) if on else (0, 0, 0, 0)
            row += bytes(colour)
        rows.append(b"\x00" + row)
    return b"".join(rows)


GLYPHS = ("c_back.png", "c_back_s.png", "c_info.png", "c_info_s.png")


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
            elif name in FRAMED:
                w, h, fill, border = FRAMED[name]
                f.write(png(w, h, fill, framed_rows(w, h, fill, border)))
            elif name in WIDE:
                w, h, fill, border, side, bottom = WIDE[name]
                f.write(png(w, h, fill, wide_rows(w, h, fill, border, side, bottom)))
            elif name in GLYPHS:
                f.write(png(32, 32, None, glyph_rows(name)))
            elif name in MARKS:
                f.write(mark(name, shade // 2))
            else:
                f.write(png(16, 16, (shade, shade, shade, 255)))


if __name__ == "__main__":
    main()
