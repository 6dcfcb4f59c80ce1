"""Wall tiles: one look for each hall and kind of room, each also with a doorway or a window cut out."""

import random

from _pen import (
    Album,
    box,
    clipped,
    dot,
    eye,
    faded,
    grid,
    hazard,
    put,
    rectangle,
    shape,
    slab,
    sparkle,
    star,
    stroke,
    tube,
    words,
)
from _tiles import PARTY_COLOURS, band, bricks, checks, confetti, fill, row_of, scatter, specks
from doors import DOORWAY, DOUBLE_DOORWAY, locker_door
from effects import album as effects
from windows import PANE, album as windows

album = Album(256, 256)
frames = album.frames
WHOLE = rectangle(0, 0, 256, 256)


def wall(name, *drawing):
    drawing = [drawing, box(0, 0, 256, 7, "shade")]
    album.add(name, drawing)
    album.add(f"{name}_doorway", clipped(WHOLE + DOORWAY, drawing))
    album.add(f"{name}_double_doorway", clipped(WHOLE + DOUBLE_DOORWAY, drawing))
    album.add(f"{name}_window", clipped(WHOLE + PANE, drawing), windows["whole"])
    album.add(f"{name}_window_broken", clipped(WHOLE + PANE, drawing), windows["broken"])


def skirting(colour):
    return band(colour, 238, 22)


def panelling(colour, top):
    panel = [box(9, top + 16, 46, 214 - top, "shade", 3), faded(0.5, box(9, top + 16, 46, 214 - top, "hollow thin", 3))]
    return [fill(colour, top), row_of(64, panel), band(colour, top - 4, 11)]


def zigzag(y, colour, width=5):
    return stroke(f"M-32 {y}" + "l16-12 16 12" * 10, colour, width)


def wave(y, colour, width):
    return tube(f"M-64 {y}q32-22 64 0" + "t64 0" * 5, colour, width)


wall(
    "hall_1",
    bricks("paper", 64, 32),
    bricks("teal", 64, 32, 160),
    band("orange", 148, 16),
    zigzag(194, "mint"),
    skirting("sea"),
)
wall(
    "hall_2",
    bricks("peach", 64, 32),
    bricks("rust", 64, 32, 160),
    band("yellow", 148, 16),
    row_of(64, dot(16, 200, 9, "yellow thin"), shape("M38 209l10-18 10 18z", "paper thin")),
    skirting("maroon"),
)
wall(
    "hall_3",
    bricks("lilac", 64, 32),
    bricks("purple", 64, 32, 160),
    band("lime", 148, 16),
    row_of(64, star(16, 200, 10, "yellow"), sparkle(48, 200, 7, "pink")),
    skirting("plum"),
)
wall(
    "hall_b1",
    fill("white"),
    specks(70, "silver"),
    bricks("blue", 32, 32, 176, stagger=False, joint="white"),
    wave(150, "sky", 12),
    wave(174, "navy", 12),
    skirting("navy"),
)
wall(
    "hall_b2",
    fill("mint"),
    faded(0.5, row_of(32, box(0, 0, 14, 170, "white"))),
    panelling("forest", 164),
    band("gold", 22, 8),
    skirting("brown"),
)
wall(
    "hall_b3",
    fill("pink"),
    faded(0.5, grid(4, 3, 64, 52, shape("M32 14l12 18-12 18-12-18z", "white"))),
    bricks("night", 32, 16, 176, joint="white"),
    checks("white", "ink", 16, 160, 2),
    band("magenta", 152, 8),
    skirting("magenta"),
)
wall(
    "classroom",
    fill("sky"),
    faded(0.25, row_of(32, box(0, 0, 16, 170, "white"))),
    band("white", 12, 28),
    [words(16 + 32 * i, 34, 21, sign, PARTY_COLOURS[i % 7]) for i, sign in enumerate("1+2×3÷7?")],
    panelling("tan", 172),
    skirting("wood"),
)
wall(
    "classroom_spelling",
    fill("pink"),
    faded(0.3, row_of(64, box(0, 0, 32, 170, "magenta"))),
    band("white", 12, 28),
    [words(16 + 32 * i, 34, 21, letter, PARTY_COLOURS[(i + 3) % 7]) for i, letter in enumerate("ABCDEFGH")],
    row_of(64, star(32, 104, 12, "yellow thin"), words(32, 150, 18, "?", "purple")),
    panelling("purple", 172),
    skirting("plum"),
)
wall(
    "classroom_english",
    fill("mint"),
    faded(0.35, row_of(32, stroke("M16 0v170", "green", 6))),
    band("cream", 12, 28),
    row_of(64, words(20, 34, 22, "“", "forest"), words(44, 34, 22, "”", "forest")),
    row_of(128, put(24, 70, shape("M40 26q-10-8-22-3v26q12-5 22 3q10-8 22-3v-26q-12-5-22 3z", "white thin"))),
    panelling("forest", 172),
    skirting("brown"),
)
wall(
    "classroom_history",
    fill("peach"),
    row_of(64, box(8, 44, 16, 124, "cream thin"), box(4, 36, 24, 10, "tan thin"), box(4, 164, 24, 8, "tan thin")),
    band("umber", 12, 20),
    stroke("M-8 110h272", "umber", 4),
    row_of(64, dot(48, 110, 7, "gold thin"), words(48, 96, 12, "1066", "umber")),
    panelling("umber", 172),
    skirting("brown"),
)
wall(
    "classroom_geography",
    fill("sea"),
    faded(0.3, [stroke(f"M0 {y}h256", "white", 2) for y in range(16, 170, 32)]),
    faded(0.3, [stroke(f"M{x} 0v170", "white", 2) for x in range(16, 256, 32)]),
    shape("M30 60q20-20 50-6t30 30-20 26-40 6-20-30z", "lime thin"),
    shape("M150 40q30-8 60 8t20 40-30 10-20 30-30-10-10-40z", "green thin"),
    put(200, 130, star(0, 0, 16, "yellow thin", 4, 0.3)),
    panelling("navy", 172),
    skirting("navy"),
)
wall(
    "classroom_geology",
    fill("tan"),
    wave(40, "orange", 14),
    wave(78, "rust", 16),
    wave(118, "bronze", 14),
    faded(0.4, specks(60, "brown", "umber")),
    row_of(128, shape("M40 150l10-18 10 18-10 12z", "lilac thin"), shape("M96 146l8-12 8 12-8 8z", "sky thin")),
    bricks("grey", 64, 32, 172, strength=0.4),
    skirting("slate"),
)
wall(
    "classroom_science",
    fill("white"),
    faded(0.35, grid(9, 6, 32, 32, stroke("M0 0h32M0 0v32", "lime", 1.5))),
    row_of(
        128,
        put(40, 70, stroke("M-22 0a22 8 0 1 0 44 0a22 8 0 1 0-44 0", "teal", 3), dot(0, 0, 6, "red thin")),
        put(100, 110, shape("M-8-26h16v16l14 26h-44l14-26z", "lime thin")),
    ),
    panelling("slate", 172),
    band("teal", 166, 8),
    skirting("navy"),
)
wall(
    "classroom_b",
    fill("yellow"),
    fill("shine"),
    row_of(64, shape("M0 10h64l-32 28z", "green thin")),
    bricks("green", 16, 90, 172, stagger=False),
    band("white", 166, 10),
    skirting("forest"),
)
wall(
    "faculty",
    fill("cream"),
    row_of(32, box(10, 0, 12, 170, "tan"), stroke("M0 0v170", "wood", 1.5)),
    panelling("umber", 150),
    band("umber", -4, 18),
    skirting("brown"),
)
wall(
    "office",
    fill("maroon"),
    faded(0.55, grid(4, 3, 64, 50, shape("M32 14l14 20-14 20-14-20z", "gold"), dot(32, 34, 4, "maroon"))),
    panelling("brown", 166),
    band("gold", -4, 14),
    skirting("brown"),
)
wall(
    "cafeteria",
    bricks("white", 32, 32, stagger=False),
    checks("white", "red", 16, 144, 2),
    band("red", 138, 6),
    bricks("yellow", 32, 32, 176, stagger=False),
    band("red", 176, 6),
    skirting("red"),
)
wall(
    "library",
    fill("forest"),
    faded(
        0.5,
        grid(
            4,
            3,
            64,
            50,
            shape("M32 26q-8-6-17-2v18q9-4 17 2q8-6 17-2v-18q-9-4-17 2z", "mint"),
            stroke("M32 26v18", "forest", 2),
        ),
    ),
    panelling("wood", 170),
    band("wood", -4, 16),
    skirting("brown"),
)
wall(
    "clinic",
    bricks("white", 32, 16, joint="teal"),
    bricks("mint", 32, 16, 160, joint="teal"),
    band("white", 136, 28),
    stroke("M-8 151h70l7-9 9 18 7-9h100l7-9 9 18 7-9h50", "teal"),
    skirting("teal"),
)
wall(
    "closet",
    bricks("grey", 64, 32, strength=0.4),
    shape("M150 32q30 0 50 0q4 60-8 62t-8-26q-8 60-20 50t-14-86z", "shade"),
    tube("M-8 26h272", "rust", 10),
    row_of(128, box(58, 15, 12, 22, "silver thin", 2)),
    stroke("M40 170l14 16-6 14 16 18", "slate"),
    skirting("slate"),
)
wall(
    "store",
    fill("tan"),
    faded(0.45, grid(16, 9, 16, 16, dot(8, 48, 2, "brown"))),
    panelling("blue", 184),
    row_of(64, shape("M0-4h32v32a16 14 0 0 1-32 0z", "red thin"), shape("M32-4h32v32a16 14 0 0 1-32 0z", "white thin")),
    skirting("navy"),
)
wall(
    "machine_room",
    fill("navy"),
    faded(0.25, grid(9, 9, 32, 32, stroke("M0 0h32M0 0v32", "sky", 1.5))),
    stroke("M0 60h50l30 30h60M256 60h-40l-24-24h-50M0 150h90l24-24h50l24 24h68", "lime", 4),
    dot(140, 90, 7, "yellow thin"),
    dot(142, 36, 7, "pink thin"),
    hazard(0, 216, 256, 24),
    band("slate", 210, 7),
    skirting("slate"),
)
wall(
    "mystery",
    fill("plum"),
    [
        put(
            32 + 64 * (i % 4),
            30 + 60 * (i // 4) + 16 * (i % 2),
            words(0, 12, 38, "?", "magenta" if i % 3 else "purple"),
            turn=i * 47 % 90 - 45,
        )
        for i in range(16)
        if i != 5
    ],
    eye(85, 104, 9, 1),
    eye(107, 104, 9, 1),
    specks(30, "lilac", "yellow"),
    skirting("night"),
)
wall(
    "party",
    fill("pink"),
    fill("shine"),
    confetti(46),
    fill("magenta", 196),
    row_of(32, dot(16, 196, 16, "magenta")),
    row_of(128, tube("M0 12q64 56 128 0", "teal", 6), dot(0, 12, 10, "yellow thin")),
    skirting("purple"),
)
wall(
    "elevator",
    fill("silver"),
    row_of(
        128,
        slab(8, 22, 112, 122, "silver", shape("M20 144l60-122h22l-60 122z", "shine"), weight=3),
        grid(2, 2, 92, 102, dot(18, 32, 2.5, "slate")),
    ),
    panelling("maroon", 172),
    tube("M-8 158h272", "gold", 6),
    skirting("slate"),
)
wall(
    "outer_brick",
    bricks("rust", 32, 16, joint="cream", strength=0.7),
    bricks("silver", 64, 24, 208, strength=0.5),
    band("cream", 200, 9),
)
wall("dark", bricks("night", 64, 32, strength=0.6), band("slate", 148, 16), skirting("ink"))

album.add("high_bricks", bricks("rust", 32, 16, joint="cream", strength=0.7))
album.add(
    "high_windows",
    bricks("white", 32, 32, stagger=False),
    slab(64, 48, 128, 150, "sky", box(74, 88, 60, 24, "white", 12), stroke("M128 48v150M64 124h128", "ink", 6), radius=14),
)
album.add(
    "portal", clipped(WHOLE + "M46 144a82 106 0 1 0 164 0a82 106 0 1 0-164 0z", album["hall_1"]), effects["portal_hole"]
)
wall(
    "hedge",
    fill("forest"),
    scatter(
        260,
        2,
        lambda c: put(
            0,
            0,
            shape("M-13 0q13-15 26 0q-13 15-26 0z", c.choice(["green", "green", "green", "lime"])),
            stroke("M-11 0h16", "forest", 1.5),
            turn=c.randrange(360),
        ),
    ),
    scatter(9, 5, lambda c: dot(0, 0, 4, "red thin")),
)
album.add(
    "fence",
    band("silver", 140, 14),
    band("silver", 214, 14),
    row_of(
        32,
        shape("M5 260V116l11-18 11 18v144z", "white thin"),
        box(20, 118, 6, 140, "shade"),
        dot(15, 147, 2, "slate"),
        dot(15, 221, 2, "slate"),
    ),
)
album.add(
    "lockers",
    album["hall_1"],
    box(-4, 44, 264, 216, "night thin"),
    [
        put(64 * i + 2, 48, locker_door(60, 194, colour))
        for i, colour in enumerate(["orange", "yellow", "orange", "yellow"])
    ],
    star(96, 190, 11, "magenta thin"),
    put(150, 164, box(0, 0, 24, 28, "white thin"), words(12, 20, 14, "F-", "red"), turn=-7),
)
album.add(
    "lockers_b",
    album["hall_b1"],
    box(-4, 44, 264, 216, "night thin"),
    [put(64 * i + 2, 48, locker_door(60, 194, colour)) for i, colour in enumerate(["lime", "teal", "lime", "teal"])],
)


def shelf(floor, seed):
    chance = random.Random(seed)
    books, x = [], 12
    while x < 232:
        width, height = min(chance.randrange(11, 21), 244 - x), chance.randrange(32, 48)
        colour = chance.choice(PARTY_COLOURS + ["maroon", "navy", "cream", "forest"])
        books += [
            box(x, floor - height, width, height, f"{colour} thin", 2),
            box(x + 3, floor - height + 7, width - 6, 4, "shine"),
            box(x + 3, floor - 10, width - 6, 3, "shade"),
        ]
        x += width + chance.choice([0, 0, 0, 0, 7])
    return [books, band("wood", floor, 9)]


for name, seed in (("bookshelf", 1), ("bookshelf_watching", 7)):
    lurker = [box(140, 78, 52, 49, "ink"), eye(156, 106, 7, -1), eye(176, 106, 7, -1)] if seed == 7 else []
    album.add(
        name,
        fill("brown"),
        fill("shade"),
        [shelf(68 + 59 * row, seed + row) for row in range(4)],
        lurker,
        band("wood", -4, 16),
        row_of(256, box(-10, -4, 20, 264, "wood thin")),
    )
