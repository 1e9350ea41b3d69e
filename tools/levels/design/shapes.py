"""Board shapes, top row (y = 8) first; '.' no cell, 'o' random candy, digits fixed colours."""

FULL = ["ooooooooo"] * 9

SQ7 = [".........", *[".ooooooo."] * 7, "........."]

TALL7 = [".ooooooo."] * 9

OPEN97 = [".........", *["ooooooooo"] * 7, "........."]

ROUND = [
    "..ooooo..",
    ".ooooooo.",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    ".ooooooo.",
    "..ooooo..",
]

DIAMOND = [
    "...ooo...",
    "..ooooo..",
    ".ooooooo.",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    ".ooooooo.",
    "..ooooo..",
    "...ooo...",
]

HOURGLASS = [
    "ooooooooo",
    ".ooooooo.",
    "..ooooo..",
    "...ooo...",
    "...ooo...",
    "..ooooo..",
    ".ooooooo.",
    "ooooooooo",
    "ooooooooo",
]

LOBES = [  # two lobes joined by a bridge at the bottom
    "oooo.oooo",
    "oooo.oooo",
    "oooo.oooo",
    "oooo.oooo",
    "oooo.oooo",
    "oooo.oooo",
    "oooo.oooo",
    "ooooooooo",
    "ooooooooo",
]

SPLIT = ["oooo.oooo"] * 9  # two separate halves

PILLARS = [
    "oo.ooo.oo",
    "oo.ooo.oo",
    "oo.ooo.oo",
    "oo.ooo.oo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    ".ooooooo.",
]

RING = [
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "ooo...ooo",
    "ooo...ooo",
    "ooo...ooo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
]

CROSS = [
    "..ooooo..",
    "..ooooo..",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "..ooooo..",
    "..ooooo..",
]

BOWL = [
    "ooo...ooo",
    "ooo...ooo",
    "oooo.oooo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    ".ooooooo.",
    "..ooooo..",
    "...ooo...",
]

HEART = [
    ".ooo.ooo.",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    ".ooooooo.",
    "..ooooo..",
    "...ooo...",
    "....o....",
]

TWIN = [*["ooooooooo"] * 4, ".........", *["ooooooooo"] * 4]

ARCH = [
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "ooooooooo",
    "ooo...ooo",
    "ooo...ooo",
    "ooo...ooo",
    "ooo...ooo",
]


def put(shape, cells):
    """Copy of a shape with fixed chips: cells maps (x, y) -> digit character."""
    rows = [list(r) for r in shape]
    for (x, y), ch in cells.items():
        r = 8 - y
        assert rows[r][x] != '.', (x, y)
        rows[r][x] = ch
    return ["".join(r) for r in rows]
