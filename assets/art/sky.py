"""Panoramas that wrap from right to left, with the horizon halfway down."""

from _pen import Album, around, box, dot, face, faded, grid, put, shape, sparkle, stroke

album = Album(1024, 512)
frames = album.frames


def cloud(x, y, scale=1):
    outline = "M-60 20a20 20 0 0 1 4-40a28 28 0 0 1 50-14a24 24 0 0 1 42 14a20 20 0 0 1 18 40z"
    return put(x, y, shape(outline, "white thin"), faded(0.5, box(-56, 9, 108, 8, "sky", 4)), scale=scale)


def sun(x, y, scale=1):
    return put(
        x,
        y,
        around(0, 0, 12, shape("M-9-42l9-22 9 22z", "orange thin")),
        dot(0, 0, 42, "yellow thin"),
        face(0, 0, 1.1, "grin"),
        scale=scale,
    )


def hills(far, near):
    return [
        shape("M-256 244q64-44 128-10t128 10" + "q64-44 128-10t128 10" * 5 + "V520H-256z", f"{far} thin"),
        [
            put(x, 250, stroke("M0 0v-14", "brown", 4), dot(0, -20, 9, "forest thin"))
            for x in (40, 190, 214, 420, 600, 622, 810, 960)
        ],
        shape("M-8 256H0q128-22 256 0t256 0 256 0 256 0h8V520H-8z", f"{near} thin"),
    ]


album.add(
    "day",
    box(0, 0, 1024, 512, "sky"),
    [faded(0.14, box(0, top, 1024, 200, "white")) for top in (130, 165, 195, 215)],
    sun(300, 140, 0.5),
    [
        cloud(*place)
        for place in (
            (80, 160, 0.5),
            (200, 110, 0.35),
            (440, 180, 0.4),
            (570, 120, 0.6),
            (740, 170, 0.45),
            (900, 130, 0.55),
        )
    ],
    stroke("M650 150q5-6 10 0q5-6 10 0M676 138q4-5 8 0q4-5 8 0", "ink", 1.5),
    hills("lime", "green"),
)
album.add(
    "night",
    box(0, 0, 1024, 512, "night"),
    grid(8, 1, 128, 0, sparkle(20, 90, 3), sparkle(70, 170, 4, "yellow"), sparkle(104, 126, 2)),
    dot(300, 140, 24, "paper thin"),
    face(300, 140, 0.6, "worried"),
    hills("sea", "forest"),
)
album.add(
    "dusk",
    box(0, 0, 1024, 512, "plum"),
    [faded(0.3, box(0, top, 1024, 300 - top, colour)) for top, colour in ((150, "magenta"), (200, "orange"), (235, "yellow"))],
    grid(8, 1, 128, 0, sparkle(30, 60, 3), sparkle(90, 110, 2, "yellow")),
    dot(700, 220, 40, "orange thin"),
    [
        shape(f"M{x - 30} 262L{x} {262 - h}L{x + 30} 262z", "night thin")
        for x, h in ((20, 60), (70, 90), (130, 70), (300, 100), (360, 60), (520, 80), (610, 110), (820, 70), (900, 95), (990, 60))
    ],
    shape("M-8 256H1032V520H-8z", "night thin"),
)
