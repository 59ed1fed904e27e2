#!/usr/bin/env python3
"""Draws the plan editor's placeholder pictures for inserted objects (PNG content under the
names the editor looks for): a report table, a bar graph and a landscape picture.

Run from the repository's root: scripts/make-placeholders.py (writes data/Inp*.WBM)."""
import struct
import zlib

W, H = 96, 64
WHITE, GREY, DARK = (255, 255, 255), (160, 160, 160), (64, 64, 64)
BLUE, LIGHT, RED = (40, 90, 170), (215, 228, 245), (200, 40, 40)
GREEN, YELLOW, SKY = (70, 150, 70), (240, 200, 40), (190, 220, 250)


def canvas():
    pixels = [[WHITE] * W for _ in range(H)]
    rect(pixels, 0, 0, W, 1, GREY)
    rect(pixels, 0, H - 1, W, 1, GREY)
    rect(pixels, 0, 0, 1, H, GREY)
    rect(pixels, W - 1, 0, 1, H, GREY)
    return pixels


def rect(pixels, x, y, w, h, colour):
    for row in range(max(y, 0), min(y + h, H)):
        for col in range(max(x, 0), min(x + w, W)):
            pixels[row][col] = colour


def report():
    p = canvas()
    rect(p, 8, 8, 80, 10, BLUE)
    for i in range(4):
        top = 20 + i * 9
        rect(p, 8, top, 80, 8, LIGHT if i % 2 == 0 else WHITE)
        rect(p, 12, top + 3, 28, 2, DARK)
        for col in (50, 70):
            rect(p, col, top + 3, 14, 2, DARK)
    rect(p, 8, 56, 80, 1, DARK)
    return p


def graph():
    p = canvas()
    rect(p, 10, 8, 1, 48, DARK)
    rect(p, 10, 56, 78, 1, DARK)
    for i, (height, colour) in enumerate([(20, BLUE), (32, RED), (26, GREEN), (42, YELLOW), (36, BLUE)]):
        rect(p, 16 + i * 14, 56 - height, 10, height, colour)
    return p


def picture():
    p = canvas()
    rect(p, 6, 6, 84, 52, SKY)
    rect(p, 66, 12, 10, 10, YELLOW)
    for col in range(6, 90):
        peak = 58 - max(0, 26 - abs(col - 34)) - max(0, 18 - abs(col - 64) // 1)
        rect(p, col, peak, 1, 58 - peak, GREEN)
    return p


def write_png(path, pixels):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    write_png("data/InpRPT.WBM", report())
    write_png("data/InpCHART.WBM", graph())
    write_png("data/InpPic.WBM", picture())
