"""The things that a player can carry."""

from _pen import (
    Album,
    around,
    ball,
    box,
    circle,
    dot,
    eye,
    grid,
    icon,
    oval,
    put,
    shape,
    slab,
    solid,
    sparkle,
    star,
    stroke,
    tube,
    words,
)
from doors import padlock

album = Album(128, 128)
frames = album.frames


def tilted(turn, *drawing, scale=1):
    return icon(64, 64, drawing, scale, turn)


def apple(colour, leaf):
    return [
        tube("M64 40q-2-16 6-26", "brown", 4),
        shape("M70 26q10-20 32-13q-6 21-32 13z", f"{leaf} thin"),
        solid(
            "M64 38C36 20 10 44 18 78q12 46 46 35q34 11 46-35C118 44 92 20 64 38z",
            colour,
            shape("M100 36q6 64-60 70l20 20 60-10z", "shade"),
            stroke("M30 66q0-16 14-19", "white", 6),
        ),
    ]


def mallet(head, cap, handle, *mark):
    return tilted(
        32,
        tube("M64 50v68", handle, 9),
        stroke("M59 98h10M59 106h10M59 114h10", "ink", 2),
        slab(30, 14, 68, 42, head),
        mark,
        slab(18, 9, 16, 52, cap),
        slab(94, 9, 16, 52, cap),
        scale=0.88,
    )


def coin(colour, *stamp):
    return [
        dot(69, 66, 46, f"{colour} thin"),
        dot(69, 66, 46, "shade"),
        ball(62, 64, 46, colour),
        stroke(circle(62, 64, 37), "ink", 2, "1 5"),
        stamp,
    ]


album.add("nothing")
album.add(
    "energy_bar",
    tilted(
        -28,
        slab(76, 44, 44, 40, "brown", grid(3, 2, 14, 17, box(80, 49, 10, 13, "umber", 2)), radius=3),
        solid("M6 38l10 4h72l-6 9 8 8-7 9 7 9-4 9H16l-10 4 4-9-4-8 4-9-4-9 4-8z", "teal", box(0, 76, 100, 16, "shade")),
        shape("M30 45l-12 22h8l-4 16 15-23h-8l7-15z", "yellow"),
        words(59, 70, 15, "DUVOZ", "white"),
    ),
)
album.add("door_lock", padlock(64, 74, 1.7), sparkle(110, 24, 11, "white thin"))
album.add(
    "keys",
    stroke(circle(62, 30, 20), "ink", 10),
    stroke(circle(62, 30, 20), "silver", 4),
    [
        put(
            62,
            46,
            solid(
                "M-6 26v42l6 6 6-6v-4h11v-8h-11v-6h9v-8h-9v-16a17 17 0 1 0-12 0z",
                colour,
                box(0, -10, 20, 90, "shade"),
                weight=4,
            ),
            dot(0, 8, 5, "ink"),
            turn=turn,
        )
        for colour, turn in (("silver", 30), ("yellow", -24))
    ],
)
album.add(
    "soda",
    tilted(
        12,
        oval(64, 110, 24, 8, "silver thin"),
        solid(
            "M40 18h48l8 12v70l-8 10H40l-8-10V30z",
            "orange",
            shape("M30 78q18-14 34 0t34 0v40H30z", "purple"),
            box(82, 10, 20, 110, "shade"),
            box(38, 30, 6, 70, "shine"),
            dot(54, 96, 4, "lilac"),
            dot(72, 92, 3, "lilac"),
        ),
        oval(64, 18, 25, 8, "silver thin"),
        oval(66, 18, 9, 3, "ink"),
        words(64, 62, 22, "SODA", "white", 5),
    ),
)
album.add("quarter", coin("silver", words(62, 77, 38, "25¢", "slate")))
album.add(
    "tape",
    tilted(
        -10,
        slab(10, 28, 108, 72, "night"),
        box(20, 36, 88, 42, "pink thin", 4),
        words(64, 50, 13, "DO NOT PLAY"),
        box(34, 55, 60, 18, "ink", 9),
        [[dot(x, 64, 7, "white"), star(x, 64, 5, "ink", 6)] for x in (44, 84)],
        shape("M34 100l6-15h48l6 15z", "slate thin"),
        stroke("M64 98q-16 22 6 18t10-6 22 6", "brown"),
    ),
)
CLOCK_BODY = [
    tube("M40 104l-10 13M88 104l10 13M64 30v-12m-6 0h12", "silver", 4),
    [put(64, 70, shape("M-19-43a19 17 0 0 1 38 0z", "yellow thin"), turn=turn) for turn in (-38, 38)],
    ball(64, 70, 42, "red"),
    dot(64, 70, 32, "white thin"),
    around(64, 70, 12, stroke("M0-27v3", "ink", 2)),
]
album.add("alarm_clock", CLOCK_BODY, stroke("M64 50v20l14 8", "ink", 5), dot(64, 70, 4, "red"))
album.add(
    "hush_oil",
    tube("M24 66q-22 8-10 28l14 4", "silver", 4),
    shape("M76 78l36-50 5 4-26 66z", "silver thin"),
    slab(42, 40, 24, 18, "silver", weight=3),
    solid("M22 114V80q0-26 32-26t34 26v34z", "green", box(74, 50, 20, 70, "shade")),
    box(28, 80, 54, 26, "paper thin", 4),
    words(55, 100, 20, "shh"),
    shape("M117 40q-13 19 0 19t0-19z", "gold thin"),
)
album.add(
    "scissors",
    [
        put(
            64,
            62,
            put(
                0,
                0,
                solid("M-7 14L-9-44q2-12 12-10q10 30 4 68z", "silver", box(0, -60, 12, 80, "shade"), weight=4),
                tube("M0 12v10" + circle(0, 37, 14), colour, 7),
                turn=28,
            ),
            stretch=side,
        )
        for colour, side in (("lime", -1), ("magenta", 1))
    ],
    dot(64, 62, 5, "yellow thin"),
)
BOOT = [
    solid(
        "M0 0h38v46q32 2 34 22v10H0z",
        "yellow",
        box(0, 0, 9, 80, "shade"),
        box(0, 0, 40, 13, "red"),
        oval(54, 58, 8, 3, "shine"),
        weight=4,
    ),
    shape("M-2 74h76v11H26v-4h-6v4H-2z", "brown thin"),
    stroke("M26 24h12M26 33h12M26 42h12"),
]
album.add("boots", put(44, 12, BOOT), put(12, 32, BOOT))
album.add("apple", apple("red", "green"))
album.add(
    "legendary_apple",
    star(64, 64, 63, "white", 12, 0.72),
    icon(64, 68, apple("yellow", "mint"), 0.86),
    put(44, 32, shape("M-16 8l-4-22 11 8 9-14 9 14 11-8-4 22z", "orange thin"), turn=-22),
    sparkle(106, 92, 14, "white thin"),
    sparkle(18, 84, 10, "white thin"),
)
album.add(
    "teleporter",
    tilted(
        10,
        tube("M80 40V16", "silver", 3),
        dot(80, 14, 7, "magenta thin"),
        stroke("M66 8q-5 7 0 14M94 8q5 7 0 14", "magenta"),
        slab(32, 36, 64, 84, "purple", radius=12),
        box(41, 45, 46, 36, "night thin", 6),
        stroke("M64 63q5-4 7 2t-7 8-12-10 12-13 17 13", "lime"),
        ball(56, 99, 11, "red", weight=3),
        dot(80, 93, 4, "yellow"),
        dot(80, 105, 4, "sky"),
    ),
)
album.add(
    "door_sale",
    stroke("M30 36Q2 20 20 8t22 14", "ink"),
    tilted(
        32,
        solid("M8 64l26-28h84v56H34z", "green", box(0, 82, 128, 12, "shade")),
        dot(26, 64, 5, "white thin"),
        words(76, 62, 24, "SALE", "white"),
        words(76, 83, 20, "25¢", "yellow"),
        scale=0.95,
    ),
)
album.add(
    "pencil",
    tilted(
        45,
        slab(52, -6, 24, 26, "pink", weight=4),
        solid("M52 24h24v80H52z", "orange", box(68, 20, 8, 90, "shade"), box(54, 20, 6, 90, "shine"), weight=4),
        box(51, 14, 26, 13, "silver thin", 2),
        solid("M52 104l6-4 6 4 6-4 6 4-12 32z", "peach", box(50, 122, 30, 20, "ink"), weight=4),
        stroke("M72 44l-4 2M73 52l-5 1", "ink", 2),
    ),
)
album.add(
    "health_kit",
    tube("M46 38V22h36v16", "slate", 6),
    slab(12, 36, 104, 76, "white", box(0, 48, 128, 4, "silver"), radius=12),
    dot(64, 77, 26, "green thin"),
    shape("M58 59h12v12h12v12H70v12H58V83H46V71h12z", "white"),
    grid(2, 1, 74, 0, box(21, 43, 12, 16, "gold thin", 2)),
)
album.add(
    "whistle",
    tube("M100 52q22-36-14-40T50 22", "red", 3),
    dot(104, 56, 8, "silver thin"),
    solid(
        "M8 48h68a32 32 0 1 1-31 24L8 66z",
        "silver",
        shape("M40 96q50 14 66-30v50H40z", "shade"),
        box(12, 52, 34, 4, "shine"),
    ),
    box(52, 46, 16, 13, "ink", 2),
    star(77, 82, 16, "gold thin"),
)
album.add(
    "class_pass",
    tilted(
        -14,
        solid("M10 32h108v22a10 10 0 0 0 0 20v22H10V74a10 10 0 0 0 0-20z", "sky", box(0, 88, 128, 10, "shade")),
        stroke("M34 36v56", "ink", 2, "3 6"),
        words(71, 60, 22, "CLASS|PASS", "navy"),
    ),
    star(102, 96, 17, "red thin", 9, 0.72),
)
album.add(
    "secret_formula",
    box(53, 8, 22, 18, "wood thin", 3),
    solid(
        "M52 24h24v26l32 52q6 16-12 16H32q-18 0-12-16l32-52z",
        "white",
        shape("M10 76q26-12 54 0t54 0v50H10z", "lilac"),
        shape("M70 24v30l28 64h30V24z", "shade"),
        dot(60, 60, 4, "lilac"),
        dot(67, 44, 3, "lilac"),
    ),
    box(47, 21, 34, 8, "silver thin", 4),
    eye(53, 96, 8, 1),
    stroke(circle(75, 96, 8), "ink", 2, "2 5"),
)
HOOK = [
    tube("M64 96V22M64 22q-34 0-36 36M64 22q34 0 36 36", "silver", 7),
    shape("M17 50l11 24 12-22zM111 50l-11 24-12-22zM54 22l10-18 10 18z", "red thin"),
    tube(circle(64, 102, 8), "silver", 3),
]
album.add("grappling_hook", tube("M46 96q-34-6-32 12t40 8 52-6", "tan", 5), icon(68, 56, HOOK, 0.88, 28))
PORTAL_RINGS = [
    oval(64, 64, 30 - 6 * ring, 42 - 8 * ring, colour)
    for ring, colour in enumerate(["magenta thin", "purple", "plum", "ink"])
]
album.add(
    "portal_poster",
    tilted(
        -7,
        solid("M22 10h84v88l-20 20H22z", "mint"),
        PORTAL_RINGS,
        shape("M106 98H86v20z", "white thin"),
        sparkle(70, 56, 6),
        dot(30, 18, 5, "red thin"),
        dot(98, 18, 5, "red thin"),
    ),
)
album.add(
    "nametag_blank",
    slab(10, 32, 108, 72, "white", box(0, 30, 128, 28, "blue")),
    words(64, 52, 16, "HELLO, I AM", "white"),
    box(54, 16, 20, 19, "silver thin", 4),
)
album.add("nametag", tilted(8, album["nametag_blank"], words(64, 87, 23, "an Adult")))
album.add(
    "chalk_eraser",
    [
        dot(*puff, "white thin")
        for puff in ((28, 100, 16), (56, 106, 15), (86, 98, 18), (110, 82, 11), (14, 40, 5), (108, 18, 7))
    ],
    tilted(
        -18,
        slab(18, 58, 92, 30, "slate", stroke("M18 68h92M18 77h92", "grey"), oval(50, 86, 24, 9, "shine"), radius=3),
        slab(14, 34, 100, 28, "tan", stroke("M40 48q20-5 50 2", "wood", 2)),
    ),
)
album.add("hammer", mallet("red", "yellow", "sky", grid(4, 1, 12, 0, stroke("M46 16v38", "maroon"))))
album.add(
    "doctor_hammer", mallet("silver", "gold", "white", shape("M59 21h10v9h9v10h-9v9H59v-9h-9V30h9z", "teal thin"))
)
album.add(
    "banana_peel",
    shape("M62 60Q30 56 12 74q26 12 52-2q28 10 54-6q-24-14-56-6z", "cream thin"),
    solid(
        "M56 22h14q8 36 14 50t36 30q-34 8-46-20q2 26-14 36q-12-14-8-36q-12 28-44 22q28-14 34-34t14-48z",
        "yellow",
        shape("M66 20q8 60 50 84l10-40z", "shade"),
        dot(60, 96, 2, "brown"),
        dot(56, 56, 2, "brown"),
        dot(34, 94, 2, "brown"),
    ),
    box(55, 11, 16, 13, "brown thin", 3),
)
album.add(
    "present",
    slab(22, 58, 84, 60, "teal", grid(4, 2, 21, 22, dot(32, 80, 4, "mint")), radius=3),
    slab(14, 42, 100, 22, "teal", radius=3),
    box(55, 42, 18, 76, "magenta thin"),
    shape("M64 40Q34 0 28 26t36 14Q94 0 100 26T64 40z", "magenta thin"),
    dot(64, 38, 8, "pink thin"),
)

# The store's own brands, and the signs on its counter.
for ware in ("energy_bar", "scissors"):
    album.add(f"store_{ware}", album[ware], dot(102, 102, 21, "orange thin"), words(102, 112, 30, "T", "white"))
album.add("price_tag", box(3, 3, 122, 58, "white thin", 8), dot(26, 32, 15, "yellow thin"), size=(128, 64))
album.add("sold_out", box(3, 3, 122, 58, "red thin", 8), words(64, 43, 32, "SOLD", "white"), size=(128, 64))
