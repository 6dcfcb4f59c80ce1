"""What items and events leave in the world."""

from _pen import (
    Album,
    around,
    blurred,
    box,
    circle,
    dot,
    faded,
    grid,
    icon,
    oval,
    put,
    shape,
    solid,
    sparkle,
    star,
    stroke,
    tube,
    words,
)
from _tiles import confetti
from items import CLOCK_BODY, HOOK, album as items

album = Album(128, 128)
frames = album.frames
PUFFS = [(64, 64, 34), (36, 48, 22), (64, 32, 23), (94, 50, 23), (96, 82, 21), (66, 98, 21), (32, 84, 23)]


def billow(colour, edge):
    return [[dot(x, y, radius + 2.5, edge) for x, y, radius in PUFFS], [dot(*puff, colour) for puff in PUFFS]]


def fizz(x, y, radius):
    return [dot(x, y, radius, "shine"), stroke(circle(x, y, radius), "white", 1.5)]


SPLASH = (
    "M60 26q-2-20 10-18t2 20q10 8 22-4t16 2-12 18q0 12 16 14t2 14-18 2q-6 8 4 22t-6 16-16-16q-12-2-14 16t-14 8 0-22q-8-8-22 4"
    "t-14-4 14-18q2-10-16-14t-2-14 22 0q6-6-4-18t4-14 14 14q8 2 12-8z"
)
album.add(
    "soda_spray",
    put(
        0,
        0,
        solid(SPLASH, "orange", shape("M128 40q-20 70-110 60l20 28h90z", "shade"), weight=2.5),
        icon(62, 62, billow("white", "peach"), 0.4, 30),
        [
            fizz(*bubble)
            for bubble in ((40, 42, 5), (88, 46, 6), (78, 90, 5), (36, 82, 6), (114, 14, 6), (12, 18, 4), (116, 114, 5))
        ],
        scale=2,
    ),
    size=(256, 256),
)
album.add(
    "chalk_cloud",
    put(
        0,
        0,
        blurred(2, billow("white", "silver")),
        faded(0.7, stroke("M30 52q8-16 24-6M72 40q20-2 20 16M40 86q14 14 28 0M78 78q14 6 18-6", "silver", 2.5)),
        scale=2,
    ),
    size=(256, 256),
)
album.add("banana_peel", oval(64, 112, 58, 10, "shade"), put(0, 42, items["banana_peel"], scale=0.68, stretch=1.47))
album.add(
    "portal_hole",
    [
        stroke(
            f"M{128 - reach} 144a{reach} {reach + 24} 0 1 0 {2 * reach} 0a{reach} {reach + 24} 0 1 0 {-2 * reach} 0",
            colour,
            width,
        )
        for reach, colour, width in ((84, "ink", 26), (88, "magenta", 11), (79, "purple", 9))
    ],
    sparkle(50, 70, 14, "yellow thin"),
    sparkle(212, 190, 12, "mint thin"),
    sparkle(190, 56, 9, "white thin"),
    size=(256, 256),
)
album.add("alarm_clock_face", put(0, -6, CLOCK_BODY))
album.add("alarm_clock_hand", shape("M60 68l4-32 4 32z", "ink"), dot(64, 64, 5, "red thin"))
album.add("hook", HOOK)
album.add(
    "rope",
    box(0, 0, 32, 128, "tan"),
    [stroke(f"M-4 {y}l40 16", "brown", 4) for y in range(-16, 129, 16)],
    size=(32, 128),
)
album.add(
    "whistle_note",
    tube("M50 94V30l52-14v66M50 44l52-14", "yellow", 7),
    oval(36, 98, 19, 15, "yellow line"),
    oval(88, 86, 19, 15, "yellow line"),
)
album.add("confetti", confetti(90), size=(256, 256))
album.add("confetti_piece", shape("M4 10q12-8 24 0v12q-12-8-24 0z", "white"), size=(32, 32))
album.add("soft_particle", blurred(8, dot(32, 32, 15, "white")), size=(64, 64))
album.add("sparkle", sparkle(64, 64, 60))
album.add("pop", star(64, 64, 58, "white thin", 9, 0.55), star(64, 64, 28, "yellow", 7))
album.add(
    "noise_marker",
    dot(64, 64, 12, "red thin"),
    around(64, 64, 2, tube("M22-20q16 20 0 40M40-36q28 36 0 72", "yellow", 6)),
)
album.add("shadow", blurred(8, dot(64, 64, 44, "shade"), dot(64, 64, 36, "shade")))
# An old snapshot of the wedding that the tune leaves over every wall: washed out, torn into rows, with its stamp.
album.add(
    "dsci_0000",
    box(0, 0, 256, 256, "lilac"),
    box(0, 150, 256, 106, "mint"),
    faded(0.8, tube("M70 256V120a58 58 0 0 1 116 0v136", "white", 16)),
    [put(offset, 24 + 36 * row, box(0, 0, 256, 14, colour)) for row, (offset, colour) in
     enumerate(((-30, "magenta"), (40, "teal"), (-70, "sky"), (20, "pink"), (-10, "yellow"), (60, "purple")))],
    faded(0.5, grid(1, 16, 0, 16, box(0, 0, 256, 3, "ink"))),
    words(196, 238, 16, "DSCI_0000", "orange"),
    size=(256, 256),
)
# What spreads over the walls when the party breaks: tiles of a picture that never loaded.
album.add(
    "corrupted",
    box(0, 0, 128, 128, "night"),
    [
        box(16 * (cell % 8), 16 * (cell // 8), 16, 16, ("magenta", "lime", "teal", "ink", "night", "yellow")[cell * 7 % 11 % 6])
        for cell in range(64)
        if cell * 13 % 5 != 0
    ],
    faded(0.5, [box(0, y, 128, 2, "white") for y in range(4, 128, 12)]),
)
