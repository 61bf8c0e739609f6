"""Generates caps.bmp, five caps hanging on a wooden wall under a blue sky (8-bit BMP), and
caps.txt, the picture's description, which the programs give to screen readers."""

import math
import os
import random
import struct

# What the picture shows, in the programs' language: the name a screen reader says for it.
DESCRIPTION = ("Cinque berretti di colori diversi appesi ai pioli di una staccionata di legno, "
               "sotto un cielo azzurro con nuvole.")

WIDTH, HEIGHT = 320, 239
WALL_TOP = 80          # first row of the wooden wall; the sky is above it
SEED = 1957

# Each ramp is a run of palette entries from dark to light, built from colour stops.
RAMPS = [
    ("sky", 40, [(0.0, (28, 72, 168)), (0.45, (86, 146, 222)),
                 (0.7, (168, 204, 240)), (0.85, (222, 234, 246)), (1.0, (255, 255, 255))]),
    ("wood", 64, [(0.0, (26, 14, 6)), (0.3, (88, 50, 24)), (0.6, (146, 92, 48)),
                  (0.85, (196, 140, 84)), (1.0, (232, 190, 130))]),
    ("red", 26, [(0.0, (44, 4, 6)), (0.5, (170, 20, 24)), (0.75, (224, 44, 40)),
                 (1.0, (255, 190, 176))]),
    ("yellow", 26, [(0.0, (70, 48, 0)), (0.5, (210, 160, 10)), (0.75, (250, 210, 40)),
                    (1.0, (255, 250, 200))]),
    ("green", 26, [(0.0, (4, 34, 10)), (0.5, (24, 124, 44)), (0.75, (50, 176, 70)),
                   (1.0, (190, 246, 190))]),
    ("blue", 26, [(0.0, (4, 10, 50)), (0.5, (24, 56, 170)), (0.75, (50, 100, 226)),
                  (1.0, (196, 214, 255))]),
    ("white", 26, [(0.0, (60, 60, 66)), (0.5, (184, 184, 190)), (0.75, (232, 232, 234)),
                   (1.0, (255, 255, 255))]),
    ("grey", 22, [(0.0, (0, 0, 0)), (1.0, (255, 255, 255))]),
]

# 4x4 ordered-dither thresholds, so ramps blend smoothly without banding.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def lerp(a, b, t):
    return a + (b - a) * t


def clamp(t, lo=0.0, hi=1.0):
    return lo if t < lo else hi if t > hi else t


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def ramp_colour(stops, t):
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            f = (t - t0) / (t1 - t0)
            return tuple(int(round(lerp(a, b, f))) for a, b in zip(c0, c1))
    return stops[-1][1]


def build_palette():
    """Returns the 256 RGB entries and, per ramp name, (first index, length)."""
    palette, ramps = [], {}
    for name, count, stops in RAMPS:
        ramps[name] = (len(palette), count)
        palette += [ramp_colour(stops, i / (count - 1)) for i in range(count)]
    assert len(palette) == 256
    return palette, ramps


class Noise:
    """Smooth 2D value noise on a hashed lattice, with a few octaves on demand."""

    def __init__(self, rng):
        self.perm = list(range(256))
        rng.shuffle(self.perm)
        self.vals = [rng.random() for _ in range(256)]

    def lattice(self, i, j):
        return self.vals[self.perm[(self.perm[i & 255] + j) & 255]]

    def __call__(self, x, y):
        ix, iy = math.floor(x), math.floor(y)
        fx, fy = x - ix, y - iy
        sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        top = lerp(self.lattice(ix, iy), self.lattice(ix + 1, iy), sx)
        bot = lerp(self.lattice(ix, iy + 1), self.lattice(ix + 1, iy + 1), sx)
        return lerp(top, bot, sy)

    def fbm(self, x, y, octaves=4):
        total, amp, norm = 0.0, 1.0, 0.0
        for _ in range(octaves):
            total += amp * self(x, y)
            norm += amp
            x, y, amp = x * 2.03, y * 2.03, amp * 0.5
        return total / norm


class Canvas:
    """Each pixel holds a ramp name and a lightness 0..1 inside that ramp."""

    def __init__(self):
        self.ramp = [["sky"] * WIDTH for _ in range(HEIGHT)]
        self.tone = [[0.0] * WIDTH for _ in range(HEIGHT)]

    def put(self, x, y, ramp, tone):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.ramp[y][x] = ramp
            self.tone[y][x] = tone

    def darken(self, x, y, factor):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.tone[y][x] *= factor

    def indices(self, ramps):
        rows = []
        for y in range(HEIGHT):
            row = bytearray(WIDTH)
            for x in range(WIDTH):
                first, count = ramps[self.ramp[y][x]]
                level = clamp(self.tone[y][x]) * (count - 1)
                level += (BAYER[y & 3][x & 3] + 0.5) / 16 - 0.5
                row[x] = first + int(clamp(round(level), 0, count - 1))
            rows.append(row)
        return rows


# --- sky -------------------------------------------------------------------

CLOUDS = [  # puffs as (x, y, radius) in picture coordinates
    [(46, 32, 14), (64, 24, 18), (86, 28, 16), (104, 35, 11), (32, 38, 10), (72, 38, 14)],
    [(212, 22, 11), (229, 15, 15), (248, 19, 13), (265, 26, 10), (238, 28, 12)],
    [(150, 52, 7), (160, 48, 9), (171, 52, 7)],
]


def cloud_density(x, y, noise):
    dens = 0.0
    for cloud in CLOUDS:
        for cx, cy, r in cloud:
            dy = (y - cy) * (1.15 if y < cy else 2.2)   # puffy tops, flatter bottoms
            dens += math.exp(-((x - cx) ** 2 + dy * dy) / (r * r * 0.55))
    if dens < 0.05:
        return 0.0
    wobble = (noise.fbm(x * 0.09, y * 0.14) - 0.5) * 0.6
    return smoothstep(0.2, 0.75, dens + wobble * min(1.0, dens))


def draw_sky(canvas, noise):
    for y in range(WALL_TOP):
        base = lerp(0.12, 0.58, (y / WALL_TOP) ** 1.4)
        for x in range(WIDTH):
            a = cloud_density(x, y, noise)
            if a > 0:
                # Clouds are lit from above: a soft grey underside, white tops.
                lit = 0.78 + 0.22 * clamp(1.0 - cloud_density(x, y - 4, noise) * 0.6 - a * 0.3 + 0.3)
                tone = lerp(base, lit, a)
            else:
                tone = base
            canvas.put(x, y, "sky", tone)


# --- wooden wall -----------------------------------------------------------

RAILS = [(94, 110), (160, 176)]   # horizontal peg boards (top, bottom rows)
KNOTS = [(38, 196, 5), (131, 130, 4), (252, 210, 6), (300, 140, 4)]


def plank_edges(rng):
    edges, x = [0], 0
    while x < WIDTH:
        x += rng.randint(30, 44)
        edges.append(min(x, WIDTH))
    return edges


def grain(along, across, noise, seed, knot_bend):
    """Wood tone from growth rings that wobble along the board."""
    w = across + 5.0 * noise(across * 0.03 + seed, along * 0.012) + knot_bend
    rings = 0.5 + 0.5 * math.sin(w * 0.85 + 3.0 * noise(seed, along * 0.02))
    fibres = noise(across * 0.9 + seed * 7, along * 0.05)
    return -0.15 * rings ** 8 + 0.07 * (fibres - 0.5)


def knot_bend(x, y):
    bend = 0.0
    for kx, ky, r in KNOTS:
        d = math.hypot(x - kx, (y - ky) * 0.45)
        bend += 18.0 * r / (d + r) * (1 if x > kx else -1)
    return bend


def knot_tone(x, y):
    for kx, ky, r in KNOTS:
        d = math.hypot(x - kx, (y - ky) * 0.7)
        if d < r:
            return -0.18 * (1 - d / r) - 0.05 * (0.5 + 0.5 * math.sin(d * 2.5))
    return 0.0


def draw_planks(canvas, noise, rng):
    edges = plank_edges(rng)
    for i, (x0, x1) in enumerate(zip(edges, edges[1:])):
        base = 0.52 + rng.uniform(-0.07, 0.07)
        for y in range(WALL_TOP, HEIGHT):
            for x in range(x0, x1):
                tone = base + grain(y, x, noise, i * 3.1, knot_bend(x, y)) + knot_tone(x, y)
                tone += 0.04 * (noise.fbm(x * 0.05, y * 0.03) - 0.5)
                u = x - x0
                if u == 0:
                    tone = 0.08          # seam between boards
                elif u == 1:
                    tone *= 0.7
                elif x == x1 - 1:
                    tone += 0.08         # light bevel on the board's edge
                canvas.put(x, y, "wood", tone)


def draw_rail(canvas, noise, y0, y1, seed):
    for y in range(y0, y1):
        for x in range(WIDTH):
            tone = 0.6 + grain(x, y * 1.6, noise, seed, 0.0) * 0.8
            if y == y0:
                tone = 0.82          # top edge catches the light
            elif y == y1 - 1:
                tone = 0.3
            canvas.put(x, y, "wood", tone)
    for y in range(y1, y1 + 4):       # soft shadow below the board
        for x in range(WIDTH):
            canvas.darken(x, y, 0.55 + 0.1 * (y - y1))


def draw_top_beam(canvas, noise):
    for y in range(WALL_TOP - 4, WALL_TOP + 7):
        for x in range(WIDTH):
            tone = 0.58 + grain(x, y * 1.4, noise, 9.0, 0.0) * 0.8
            if y == WALL_TOP - 4:
                tone = 0.88
            elif y == WALL_TOP + 6:
                tone = 0.25
            canvas.put(x, y, "wood", tone)
    for y in range(WALL_TOP + 7, WALL_TOP + 12):
        for x in range(WIDTH):
            canvas.darken(x, y, 0.5 + 0.1 * (y - WALL_TOP - 7))


# --- caps ------------------------------------------------------------------

LIGHT = (-0.45, -0.6, 0.66)   # from the upper left, towards the viewer


class Cap:
    """A cap seen from the side, its crown a half ellipsoid and a bill in front."""

    def __init__(self, peg, colour, facing, tilt, rx=25, ry=23, bill=19):
        self.peg, self.colour, self.facing = peg, colour, facing
        self.rx, self.ry, self.bill = rx, ry, bill
        self.tilt = math.radians(tilt)
        # The crown's back hangs from the peg by the strap, so the crown sits below it.
        self.base = (peg[0] + facing * rx * 0.35, peg[1] + ry + 6)

    def local(self, x, y):
        """Picture coordinates to cap coordinates: u towards the bill, v down from the base."""
        dx, dy = x - self.base[0], y - self.base[1]
        c, s = math.cos(self.tilt), math.sin(self.tilt)
        u, v = dx * c + dy * s, -dx * s + dy * c
        return u * self.facing, v

    def bill_sample(self, u, v):
        rx, length = self.rx, self.bill
        u0, u1 = rx * 0.15, rx + length
        if not u0 <= u <= u1:
            return None
        f = (u - u0) / (u1 - u0)
        centre = 1.0 + 6.0 * f * f                    # the bill droops towards its tip
        half = 5.0 * math.sqrt(max(0.0, 1 - (2 * f - 1) ** 2)) ** 0.7
        if abs(v - centre) > half:
            return None
        edge = (v - (centre - half)) / max(half * 2, 1e-6)
        if edge < 0.22:
            return 0.7 + 0.25 * (1 - f)                # lit upper surface
        if u > u1 - 1.5 or edge > 0.9:
            return 0.2                                 # rim
        return 0.3 - 0.12 * edge + 0.05 * f            # shaded underside

    def crown_sample(self, u, v):
        rx, ry = self.rx, self.ry
        nx, ny = u / rx, v / ry
        # The lower edge rises towards the back, where the strap opening is.
        if v > 0.5 - ry * 0.3 * clamp(-nx) ** 1.6 or v < -ry:
            return None
        r2 = nx * nx + ny * ny
        if r2 > 1.0:
            return None
        nz = math.sqrt(1.0 - r2)
        lx, ly, lz = LIGHT
        lx *= self.facing
        diffuse = max(0.0, nx * lx + ny * ly + nz * lz)
        shine = max(0.0, diffuse) ** 18
        tone = 0.18 + 0.5 * diffuse + 0.35 * shine
        # Panel seams run from the button down the crown.
        squash = math.sqrt(max(1e-6, 1.0 - ny * ny))
        for k in (-0.55, 0.1, 0.7):
            if abs(nx - k * squash) * rx < 0.55:
                tone *= 0.82
        if v > -2.0 - ry * 0.3 * clamp(-nx) ** 1.6:
            tone *= 0.6                                # band along the lower edge
        if math.hypot(u - rx * 0.38, v + ry * 0.55) < 1.6:
            tone = 0.1                                 # air hole
        return tone

    def button_sample(self, u, v):
        if math.hypot(u, (v + self.ry + 0.5) * 1.4) < 3.2:
            # Brighter on the side facing the light.
            return 0.45 + 0.4 * clamp((-(u * self.facing) - (v + self.ry)) / 3 + 0.5)
        return None

    def sample(self, x, y):
        u, v = self.local(x, y)
        for part in (self.button_sample, self.bill_sample, self.crown_sample):
            tone = part(u, v)
            if tone is not None:
                return tone
        return None

    def bounds(self):
        reach = self.rx + self.bill + 8
        cx, cy = self.base
        return (int(cx - reach), int(cy - self.ry - 16), int(cx + reach), int(cy + 20))


def draw_cap_shadow(canvas, cap, offset=(5, 6), blur=3):
    x0, y0, x1, y1 = cap.bounds()
    x0, y0, x1, y1 = x0 - blur, y0 - blur, x1 + offset[0] + blur, y1 + offset[1] + blur
    w, h = x1 - x0, y1 - y0
    mask = [[1.0 if cap.sample(x0 + i - offset[0], y0 + j - offset[1]) is not None else 0.0
             for i in range(w)] for j in range(h)]
    mask = box_blur(mask, blur)
    for j in range(h):
        for i in range(w):
            if mask[j][i] > 0.01:
                canvas.darken(x0 + i, y0 + j, 1.0 - 0.5 * mask[j][i])


def box_blur(mask, r):
    h, w = len(mask), len(mask[0])
    n = 2 * r + 1
    rows = [[sum(row[max(0, i - r):i + r + 1]) / n for i in range(w)] for row in mask]
    return [[sum(rows[k][i] for k in range(max(0, j - r), min(h, j + r + 1))) / n
             for i in range(w)] for j in range(h)]


def draw_strap(canvas, cap):
    """A loop of the cap's back strap hooked over the peg."""
    px, py = cap.peg
    for y in range(py - 8, py + 12):
        for x in range(px - 8, px + 8):
            d = math.hypot(x - px, y - py)
            loop = 5.0 <= d <= 7.0 and y <= py + 1
            legs = abs(abs(x - px) - 6) <= 1 and py <= y <= py + 11   # down into the crown
            if loop or legs:
                canvas.put(x, y, cap.colour, 0.32 if y > py - 5 else 0.55)


def draw_peg(canvas, px, py, r=4.5):
    for y in range(int(py - r - 1), int(py + r + 4)):
        for x in range(int(px - r - 1), int(px + r + 4)):
            if math.hypot(x - px - 2.5, y - py - 3) < r:   # shadow of the peg
                canvas.darken(x, y, 0.55)
    for y in range(int(py - r - 1), int(py + r + 2)):
        for x in range(int(px - r - 1), int(px + r + 2)):
            d = math.hypot(x - px, y - py)
            if d < r:
                lit = clamp(0.5 - 0.1 * (x - px) - 0.1 * (y - py))
                canvas.put(x, y, "wood", 0.55 + 0.35 * lit - (0.2 if d > r - 1 else 0.0))


def draw_cap(canvas, cap):
    x0, y0, x1, y1 = cap.bounds()
    for y in range(y0, y1):
        for x in range(x0, x1):
            tone = cap.sample(x, y)
            if tone is not None:
                canvas.put(x, y, cap.colour, tone)


CAPS = [
    Cap((58, 102), "red", -1, -7),
    Cap((160, 102), "yellow", 1, 6),
    Cap((262, 102), "green", 1, 4),
    Cap((108, 168), "blue", -1, -9),
    Cap((214, 168), "white", 1, 7),
]


# --- output ----------------------------------------------------------------

def render():
    rng = random.Random(SEED)
    noise = Noise(rng)
    canvas = Canvas()
    draw_sky(canvas, noise)
    draw_planks(canvas, noise, rng)
    for i, (y0, y1) in enumerate(RAILS):
        draw_rail(canvas, noise, y0, y1, 20.0 + i)
    draw_top_beam(canvas, noise)
    for cap in CAPS:
        draw_cap_shadow(canvas, cap)
    for cap in CAPS:
        draw_peg(canvas, *cap.peg)
        draw_cap(canvas, cap)
        draw_strap(canvas, cap)
    return canvas


def bmp_bytes(palette, rows):
    image_size = WIDTH * HEIGHT            # 320 is a multiple of 4, so rows need no padding
    offset = 14 + 40 + 4 * len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + image_size, 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, image_size,
                              2835, 2835, 256, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    pixels = b"".join(bytes(row) for row in reversed(rows))   # stored bottom-up
    return file_header + info_header + colours + pixels


def main():
    palette, ramps = build_palette()
    rows = render().indices(ramps)
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "caps.bmp"), "wb") as f:
        f.write(bmp_bytes(palette, rows))
    with open(os.path.join(here, "caps.txt"), "w", encoding="utf-8") as f:
        f.write(DESCRIPTION + "\n")


if __name__ == "__main__":
    main()
