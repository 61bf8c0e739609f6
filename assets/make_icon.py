"""Generates greet.ico: a "CIAO" speech bubble at 32x32 (2 and 16 colours) and 16x16 (16 colours)."""

import os
import struct

# The usual 16-colour palette; indices below refer to it.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
MONO = [(0, 0, 0), (255, 255, 255)]
BLACK, DARK_GREY, BLUE, WHITE = 0, 8, 12, 15

GLYPHS = {
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
}


def in_round_rect(x, y, x0, y0, x1, y1, r):
    """True when pixel (x, y) lies inside the rectangle with corners rounded by r."""
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r * 0.8


def in_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y + 0.5 - p[1]) - (q[1] - p[1]) * (x + 0.5 - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def bubble_shape(size):
    """Set of pixels covered by the bubble body and its tail, for a 32 or 16 pixel icon."""
    if size == 32:
        body, radius, tail = (0, 1, 29, 21), 6, ((6, 19), (14, 19), (4, 29))
    else:
        body, radius, tail = (0, 1, 14, 10), 3, ((3, 8), (9, 8), (2, 15))
    return {(x, y) for y in range(size) for x in range(size)
            if in_round_rect(x, y, *body, radius) or in_triangle(x, y, *tail)}


def outline(shape):
    """Pixels of the shape that touch a pixel outside it."""
    return {(x, y) for x, y in shape
            if any((x + dx, y + dy) not in shape for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}


def draw_text(pixels, text, x, y, colour):
    for ch in text:
        glyph = GLYPHS[ch]
        for j, row in enumerate(glyph):
            for i, bit in enumerate(row):
                if bit == "#":
                    pixels[(x + i, y + j)] = colour
        x += len(glyph[0]) + 1


def draw_dots(pixels, colours, y):
    for i, colour in enumerate(colours):
        for dx in range(2):
            for dy in range(2):
                pixels[(3 + 3 * i + dx, y + dy)] = colour


def greeting_icon(size, colours):
    """Pixel map {(x, y): palette index}; pixels not in it are transparent."""
    shape = bubble_shape(size)
    pixels = {}
    if colours == 16:
        for x, y in shape:                       # drop shadow, down and to the right
            pixels[(x + 1, y + 1)] = DARK_GREY
    edge = outline(shape)
    ink, fill = (0, 1) if colours == 2 else (BLACK, WHITE)
    for p in shape:
        pixels[p] = ink if p in edge else fill
    if size == 32:
        draw_text(pixels, "CIAO", 4, 8, ink if colours == 2 else BLUE)
    else:
        draw_dots(pixels, [ink] * 3 if colours == 2 else [BLUE] * 3, 5)
    return {p: c for p, c in pixels.items() if 0 <= p[0] < size and 0 <= p[1] < size}


def row_stride(width, bpp):
    return (width * bpp + 31) // 32 * 4


def pack_rows(size, bpp, value_at):
    """Bottom-up rows of `bpp`-bit values, each row padded to a 4-byte boundary."""
    stride = row_stride(size, bpp)
    out = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            bit = x * bpp
            row[bit // 8] |= value_at(x, y) << (8 - bpp - bit % 8)
        out += row
    return bytes(out)


def icon_image(size, colours):
    """One image of the icon: header, palette, colour bitmap, then transparency mask."""
    bpp = 1 if colours == 2 else 4
    palette = MONO if colours == 2 else VGA16
    pixels = greeting_icon(size, colours)
    xor = pack_rows(size, bpp, lambda x, y: pixels.get((x, y), 0))
    mask = pack_rows(size, 1, lambda x, y: 0 if (x, y) in pixels else 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bpp, 0,
                         len(xor) + len(mask), 0, 0, colours, 0)
    rgbquads = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + rgbquads + xor + mask


def ico_bytes(images):
    """ICONDIR, one ICONDIRENTRY per image, then the images in the same order."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, colours, data in images:
        bpp = 1 if colours == 2 else 4
        out += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bpp, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in images)


def main():
    formats = [(32, 2), (32, 16), (16, 16)]
    images = [(size, colours, icon_image(size, colours)) for size, colours in formats]
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "greet.ico")
    with open(path, "wb") as f:
        f.write(ico_bytes(images))


if __name__ == "__main__":
    main()
