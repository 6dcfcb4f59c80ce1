"""A card for each way to play and each school."""

from _pen import (
    Album,
    ball,
    box,
    dot,
    eye,
    face,
    faded,
    grid,
    icon,
    oval,
    put,
    rounded,
    shape,
    slab,
    solid,
    sparkle,
    star,
    stroke,
    tube,
)
from _subjects import SUBJECTS
from _tiles import confetti
from effects import album as effects
from hud import SHOE
from items import album as items
from notebooks import album as notebooks
from props import album as props, balloon
from sky import cloud, sun
from ui import schoolhouse, tree

album = Album(320, 240)
frames = album.frames


def card(name, colour, *scene):
    album.add(
        name,
        solid(rounded(4, 4, 312, 232, 20), colour, faded(0.6, star(160, 120, 260, "shine", 16, 0.25)), scene, weight=7),
    )


def die(x, y, turn, colour, pips):
    return put(
        x,
        y,
        slab(-50, -50, 100, 100, colour, radius=20, weight=6),
        [dot(26 * column - 2, 26 * row - 2, 9, "ink") for column, row in pips],
        turn=turn,
    )


def campus(brick, roof):
    return [
        cloud(60, 54, 0.5),
        shape("M0 190q160-30 320 0v60H0z", "green line"),
        put(160, 200, schoolhouse(brick, roof), scale=0.35),
        tree(24, 226, 0.45),
        tree(298, 228, 0.4),
    ]


card(
    "story",
    "orange",
    [
        put(160, 290, icon(0, -170, notebooks[subject], 0.95), turn=turn)
        for subject, turn in zip(SUBJECTS, (-36, 36, -24, 24, -12, 12, 0))
    ],
    sparkle(40, 40, 18),
    sparkle(284, 44, 14),
)
card(
    "endless",
    "navy",
    tube("M160 120C90 20 36 70 36 120s54 100 124 0 124-50 124 0-54 100-124 0", "cream", 26),
    stroke("M160 120C90 20 36 70 36 120s54 100 124 0 124-50 124 0-54 100-124 0", "rust", 3, "8 12"),
    icon(70, 66, notebooks["english"], 0.6, -15),
    icon(252, 170, notebooks["geography"], 0.6, 15),
)
card(
    "random",
    "magenta",
    die(104, 130, -16, "white", [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]),
    die(222, 106, 20, "yellow", [(-1, -1), (1, 1)]),
    eye(221, 104, 14, -1),
)
card(
    "custom",
    "teal",
    slab(40, 30, 220, 180, "paper", radius=14),
    [
        [tube(f"M68 {y}h160", "silver", 6), slab(x, y - 20, 26, 40, colour)]
        for x, y, colour in ((90, 70, "red"), (184, 120, "blue"), (130, 170, "lime"))
    ],
    icon(262, 160, items["pencil"], 1.1),
)
card(
    "stealthy",
    "night",
    box(0, 0, 320, 240, "shade"),
    faded(0.6, shape("M330-10L20 210l160 40z", "yellow")),
    oval(140, 212, 110, 14, "shade"),
    grid(2, 1, 60, 0, put(84, 168, SHOE, scale=0.85)),
    slab(66, 84, 150, 108, "tan", box(128, 80, 24, 34, "cream thin")),
    box(96, 128, 90, 34, "ink", 16),
    eye(124, 145, 12, 1),
    eye(158, 145, 12, 1),
)
card(
    "grapple",
    "sky",
    cloud(70, 60, 0.7),
    cloud(260, 200, 0.7),
    tube("M-10 230q90 10 80-50t-40-10 60 20 90-56", "tan", 9),
    icon(222, 92, effects["hook"], 1.5, 48),
)
card(
    "speedy",
    "yellow",
    [tube(path, "white", 6) for path in ("M24 90h70", "M10 130h64", "M34 170h50")],
    put(84, 30, SHOE, scale=3, turn=-4),
    icon(258, 62, items["alarm_clock"], 0.75, 16),
)
card("school", "sky", sun(270, 50, 0.55), campus("rust", "teal"))


def pupil(x, shirt, legs, mood):
    """A player as the lobby dresses one: arms and torso in one colour, legs in another."""
    return [
        slab(x - 10, 196, 8, 32, legs, radius=3, weight=3),
        slab(x + 2, 196, 8, 32, legs, radius=3, weight=3),
        slab(x - 22, 148, 44, 52, shirt, radius=10),
        ball(x, 124, 24, "cream", face(x, 126, 0.75, mood)),
    ]


card(
    "multiplayer",
    "lime",
    cloud(250, 44, 0.5),
    shape("M0 200q160-24 320 0v50H0z", "green line"),
    pupil(64, "blue", "lime", "smile"),
    pupil(128, "red", "navy", "grin"),
    pupil(192, "yellow", "teal", "worried"),
    pupil(256, "magenta", "rust", "smile"),
)
card("second_school", "lilac", dot(268, 50, 26, "paper thin"), campus("blue", "magenta"))
card(
    "hide_and_seek",
    "lime",
    oval(160, 222, 120, 12, "shade"),
    slab(96, 28, 128, 196, "blue", radius=8, weight=6),
    [box(116, y, 88, 6, "ink") for y in (52, 64, 76)],
    slab(182, 120, 12, 36, "silver", radius=5),
    faded(0.9, box(110, 150, 70, 40, "ink")),
    eye(132, 170, 10, 1),
    eye(160, 170, 10, 1),
    sparkle(52, 60, 18),
    sparkle(270, 196, 14),
)
NULL_SIGN = [
    grid(8, 6, 40, 40, box(0, 0, 20, 20, "grey")),
    oval(160, 124, 66, 78, "ink line"),
    tube("M160 58a54 64 0 1 0 1 0", "white", 12),
    tube("M214 40L106 208", "white", 12),
]
card("null", "ink", NULL_SIGN, dot(140, 108, 10, "red"), dot(184, 142, 10, "red"))
card("null_abort", "maroon", NULL_SIGN, tube("M60 40L260 208M260 40L60 208", "red", 22))
card(
    "camping",
    "plum",
    dot(250, 60, 26, "orange thin"),
    [shape(f"M{x - 40} 210L{x} {210 - h}L{x + 40} 210z", "forest thin") for x, h in ((40, 150), (100, 110), (280, 140))],
    shape("M110 212l50-20 50 20z", "wood thin"),
    shape("M130 200q-10-40 20-70q0 30 14 20q10-30 26-40q10 50-10 90z", "orange thin"),
    shape("M146 202q-4-24 10-40q4 14 12 12q6 14-4 28z", "yellow thin"),
)
card(
    "maze",
    "yellow",
    [shape(f"M{x} 230V{y}h18V230z", "lime thin") for x, y in ((20, 60), (60, 90), (100, 60), (220, 80), (260, 60))],
    shape("M150 200V70", "brown thin"),
    tube("M152 200V70", "brown", 6),
    shape("M156 72q30-10 60 0v40q-30-10-60 0z", "red thin"),
)
card(
    "barn",
    "sky",
    shape("M60 230V120l90-60 90 60V230z", "red thin"),
    shape("M120 230V160h60V230z", "maroon thin"),
    stroke("M120 160l60 70M180 160l-60 70", "white", 5),
    shape("M40 124l110-74 110 74", "slate thin"),
    shape("M0 230h320v20H0z", "green thin"),
)
card(
    "party",
    "pink",
    faded(0.8, confetti(40)),
    [
        put(x, y, balloon(colour), scale=0.8, turn=turn)
        for x, y, colour, turn in ((26, 26, "red", -12), (84, 12, "yellow", 4), (200, 14, "teal", -6), (250, 34, "lilac", 14))
    ],
    put(94, 92, props["cake"], scale=0.62),
    icon(58, 186, items["present"], 0.7, -10),
)
