"""A rosette for each achievement."""

from _pen import (
    Album,
    ball,
    box,
    circle,
    clipped,
    dot,
    eye,
    face,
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
from _tiles import bricks
from doors import album as doors, padlock
from effects import album as effects
from hud import album as hud
from items import album as items
from props import album as props, cup
from ui import album as ui

album = Album(128, 128)
frames = album.frames


def badge(name, colour, *emblem, rim="yellow"):
    """The emblem is 128 by 128."""
    album.add(
        name,
        shape("M30 88l-16 32 17-3 9 9 16-28zM98 88l16 32-17-3-9 9-16-28z", "red thin"),
        star(64, 60, 58, f"{rim} thin", 18, 0.88),
        solid(circle(64, 60, 45), colour, star(64, 60, 60, "shine", 10, 0.35), icon(64, 60, emblem, 0.64), weight=3),
    )


def glitched(drawing):
    """Cut into strips that have slipped."""
    return [
        put(slip, 0, clipped(f"M0 {strip * 22}h128v22H0z", drawing))
        for strip, slip in enumerate((6, -8, 10, -4, 12, -9))
    ]


def peephole(backing):
    return [
        put(-20, -20, backing, scale=0.66),
        star(64, 64, 50, "ink", 9, 0.68),
        eye(48, 62, 14, 0.4),
        eye(80, 62, 16, -0.4),
    ]


badge("apple", "mint", items["apple"])
badge("drop_item", "sky", icon(64, 84, items["soda"], 0.8, 110), tube("M34 14v24M64 4v30M94 14v24", "white", 4))
badge("fourth_wall", "rust", peephole(bricks("rust", 64, 32, joint="cream", strength=0.9)))
badge("escape", "blue", hud["exit_icon"])
badge(
    "cheated_ending",
    "maroon",
    solid("M64 2l40 96H24z", "white", box(78, 0, 40, 100, "shade")),
    words(64, 86, 48, "F", "red"),
    oval(64, 102, 50, 11, "silver line"),
)
badge(
    "shop_item",
    "pink",
    tube("M4 22h20l16 62h62", "silver", 5),
    icon(74, 34, items["present"], 0.5),
    solid("M28 38h88l-12 36H38z", "sky", grid(5, 1, 15, 0, stroke("M42 38v40"))),
    grid(2, 1, 48, 0, dot(46, 104, 11, "slate line")),
)
badge(
    "endless_high_score",
    "navy",
    tube("M64 76C30 26 6 56 6 76s24 50 58 0 58-20 58 0-24 50-58 0", "lime", 10),
    star(64, 24, 24, "yellow thin"),
)
badge("lockdown", "grey", put(-12, -24, doors["shutter"], scale=0.6), padlock(64, 70, 1.6))
badge(
    "fourth_wall_farm",
    "red",
    peephole(
        [
            box(0, 0, 256, 256, "red"),
            grid(8, 1, 32, 0, stroke("M16 0v256", "maroon", 5)),
            tube("M0 0l256 256M256 0L0 256", "white", 20),
        ]
    ),
)
badge("divuroglitch", "teal", glitched(items["doctor_hammer"]), rim="magenta")
badge(
    "three_am",
    "night",
    shape("M60 2a52 52 0 1 0 56 66A44 44 0 0 1 60 2z", "yellow line"),
    box(22, 76, 92, 42, "ink", 8),
    words(68, 109, 36, "3:00", "red"),
    sparkle(98, 28, 14),
    rim="lilac",
)
badge(
    "tovin_rolled",
    "magenta",
    ball(
        56,
        60,
        50,
        "night",
        stroke(circle(56, 60, 38) + circle(56, 60, 29), "slate", 2),
        dot(56, 60, 17, "orange"),
        dot(56, 60, 4, "white"),
    ),
    icon(92, 88, effects["whistle_note"], 0.6),
)
badge(
    "maze_timeout",
    "orange",
    icon(
        64,
        64,
        [
            solid("M64 2q26 10 22 96H42Q38 12 64 2z", "yellow", grid(4, 9, 11, 11, stroke("M42 4h11v11", "gold", 2))),
            shape("M64 124Q20 110 18 48q36 20 46 76q8-56 46-76q-2 62-46 76z", "green line"),
        ],
        1,
        -15,
    ),
    icon(100, 96, items["alarm_clock"], 0.5),
)
badge("festoria_ending", "purple", glitched(put(2, 0, props["cake"], scale=0.55)), rim="pink")
badge(
    "detention_99",
    "slate",
    words(64, 96, 92, "99", "white", 12),
    [tube(f"M{x} -10v148", "silver", 3) for x in (14, 64, 114)],
)
badge("legendary_apple", "purple", items["legendary_apple"])
badge("zizive_sale", "yellow", items["door_sale"], icon(32, 98, ui["coin"], 0.45), rim="lime")
badge("undefined", "ink", glitched([ball(64, 64, 52, "silver"), face(64, 62, 1.7, "shout")]), rim="grey")
badge("secret_ending", "plum", shape("M50 66a28 28 0 1 1 28 0l14 52H36z", "yellow line"), eye(64, 42, 17, 0.5))
badge(
    "hardest_and_good_reward",
    "red",
    cup(64, 122, "yellow", 2.3),
    star(64, 42, 17, "white"),
    sparkle(116, 92, 13),
    sparkle(10, 88, 10),
    rim="white",
)
badge("secret", "slate", words(64, 106, 120, "?", "silver", 12), rim="grey")
