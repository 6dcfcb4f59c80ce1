"""Doors to lay over a wall tile. All single doors share one doorway, and all double doors another."""

from _pen import (
    Album,
    ball,
    box,
    circle,
    clipped,
    dot,
    eye,
    face,
    faded,
    grid,
    hazard,
    oval,
    put,
    rectangle,
    shape,
    slab,
    solid,
    sparkle,
    star,
    stroke,
    tube,
    words,
)

album = Album(256, 256)
frames = album.frames
DOORWAY = rectangle(68, 46, 120, 210)
DOUBLE_DOORWAY = rectangle(18, 36, 220, 220)


def casing(left, top, colour):
    right = 256 - left
    return [
        shape(f"M{left - 11} 260V{top - 11}H{right + 11}V260H{right}V{top}H{left}V260z", f"{colour} thin"),
        stroke(f"M{left - 6} 254V{top - 6}H{right + 6}", "white", 1),
    ]


def glass(path):
    return solid(path, "sky", shape("M0 150L150 0h22L0 172zM0 184L184 0h7L0 191z", "shine"), weight=3)


def plate(y, text, colour="white", size=17):
    return [box(14, y, 92, 26, f"{colour} thin", 4), words(60, y + 19, size, text)]


def padlock(x, y, scale=1):
    return put(
        x,
        y,
        tube("M-13-8v-12a13 13 0 0 1 26 0v12", "silver", 6),
        slab(-22, -10, 44, 36, "yellow"),
        dot(0, 4, 5, "ink"),
        stroke("M0 4v12", "ink", 4),
        scale=scale,
    )


def single(name, colour, trim, *decoration):
    """The decoration is drawn on a leaf of 120 by 210."""
    leaf = [
        box(0, 0, 120, 212, f"{colour} thin"),
        box(0, 0, 120, 7, "shade"),
        box(14, 140, 92, 40, "shade", 4),
        box(2, 190, 116, 22, "silver thin"),
        decoration,
        box(98, 108, 14, 30, "silver thin", 4),
        ball(104, 118, 8, "gold", weight=3),
    ]
    swung = ['<g transform="matrix(0.16 0.07 0 0.93 68 46)">', leaf, "</g>", stroke("M88 55v195", "ink", 4)]
    album.add(f"{name}_closed", put(68, 46, leaf), casing(68, 46, trim))
    album.add(f"{name}_open", clipped(DOORWAY, swung), casing(68, 46, trim))
    album.add(f"{name}_locked", album[f"{name}_closed"], tube("M62 150l132 14", "grey", 5), padlock(160, 178, 0.8))


single(
    "classroom",
    "red",
    "white",
    glass(circle(60, 52, 32)),
    stroke("M28 52h64M60 20v64"),
    box(20, 98, 66, 24, "forest thin", 3),
    words(53, 116, 17, "A B C", "white"),
)
single(
    "faculty",
    "wood",
    "brown",
    box(18, 16, 84, 52, "silver thin"),
    grid(1, 5, 0, 9, stroke("M20 24h80", "grey")),
    box(36, 38, 48, 12, "ink", 5),
    eye(50, 44, 5, 1),
    eye(68, 44, 5, 1),
    plate(76, "FACULTY", "yellow"),
    words(52, 124, 17, "ONLY", "white"),
)
single(
    "office",
    "brown",
    "gold",
    box(14, 14, 92, 56, "shade", 4),
    star(60, 43, 25, "gold thin", 7, 0.65),
    eye(60, 43, 9),
    plate(76, "PRINCIPAL", "gold", 16),
)
single(
    "clinic",
    "white",
    "teal",
    dot(60, 44, 30, "teal thin"),
    shape("M52 24h16v12h12v16h-12v12h-16v-12h-12v-16h12z", "white"),
    plate(80, "CLINIC", "mint"),
    put(44, 160, box(-22, -7, 44, 14, "peach thin", 7), box(-7, -5, 14, 10, "shade"), turn=-20),
)
single(
    "closet",
    "grey",
    "slate",
    plate(24, "SUPPLIES", "cream"),
    tube("M66 62l-14 44", "wood", 3),
    shape("M42 102l22 6 2 22-34-9z", "yellow thin"),
    grid(1, 4, 0, 9, stroke("M22 147h76", "ink")),
)
single(
    "store",
    "blue",
    "yellow",
    glass(rectangle(14, 14, 92, 88)),
    stroke("M34 54l26-26 26 26"),
    put(60, 68, box(-36, -16, 72, 30, "white thin", 4), words(0, 7, 21, "OPEN", "red"), turn=-6),
)
single(
    "mystery",
    "purple",
    "lime",
    words(58, 108, 116, "?", "lime", 9),
    sparkle(22, 26, 10, "yellow"),
    sparkle(100, 84, 8, "yellow"),
    eye(48, 160, 8, 1),
    eye(70, 160, 8, 1),
)
single(
    "library",
    "forest",
    "wood",
    glass("M24 72v-22a36 34 0 0 1 72 0v22z"),
    stroke("M60 16v56M24 50h72"),
    plate(78, "SHHH!", "cream"),
)


def pair(leaf):
    return [put(18, 36, leaf), put(238, 36, leaf, stretch=-1)]


def double(name, leaf, trim):
    """The leaf is the left one, 110 by 220."""
    swung = ['<g transform="matrix(0.2 0.08 0 0.92 0 0)">', leaf, "</g>", stroke("M22 9v203", "ink", 4)]
    album.add(f"{name}_closed", pair(leaf), casing(18, 36, trim))
    album.add(f"{name}_open", pair(swung), casing(18, 36, trim))


def swinging(name, colour, stripe, trim):
    double(
        name,
        [
            box(0, 0, 110, 222, f"{colour} thin"),
            box(0, 0, 110, 7, "shade"),
            shape("M0 160l110-36v24l-110 36z", f"{stripe} thin"),
            dot(58, 56, 33, "silver thin"),
            glass(circle(58, 56, 25)),
            box(86, 96, 16, 44, "silver thin", 4),
            box(0, 196, 110, 26, "silver thin"),
        ],
        trim,
    )
    chains = [
        [stroke(path, "ink", 11), stroke(path, "silver", 5, "7 9")]
        for path in ("M14 110q114 70 228 84", "M242 110q-114 70-228 84")
    ]
    album.add(f"{name}_locked", album[f"{name}_closed"], chains, padlock(128, 168, 1.4))
    album.add(
        f"{name}_coin",
        album[f"{name}_closed"],
        box(12, 146, 232, 18, "silver thin", 4),
        slab(88, 106, 80, 98, "green"),
        box(98, 116, 60, 34, "white thin", 4),
        words(128, 143, 28, "25¢"),
        dot(128, 175, 17, "gold thin"),
        stroke("M128 166v18", "ink", 5),
    )


swinging("swinging", "magenta", "white", "navy")
swinging("swinging_dark", "night", "slate", "ink")
double(
    "exit",
    [
        box(0, 0, 110, 222, "green thin"),
        glass(rectangle(16, 16, 78, 90)),
        shape("M17 105q30-34 76-10v10z", "lime"),
        box(8, 124, 94, 16, "red thin", 7),
        words(55, 180, 30, "→", "white"),
        box(0, 196, 110, 26, "silver thin"),
    ],
    "white",
)

album.add(
    "gate",
    [tube(f"M{x} 256V{40 + abs(x - 128) // 4}", "forest", 6) for x in range(32, 225, 24)],
    [star(x, 32 + abs(x - 128) // 4, 11, "gold thin", 4) for x in range(32, 225, 24)],
    tube("M14 92h228M14 226h228", "forest", 8),
    ball(128, 152, 36, "yellow"),
    face(128, 150, 1, "grin"),
    grid(2, 1, 236, 0, slab(0, 30, 20, 232, "rust", radius=2), ball(10, 20, 9, "cream")),
)

ELEVATOR_LEAF = [
    box(0, 0, 110, 220, "silver thin"),
    shape("M10 150L80 2h24L10 200z", "shine"),
    box(0, 0, 110, 8, "shade"),
    shape("M110 62a48 48 0 0 0 0 96z", "gold thin"),
    shape("M110 76l-20 28h20zM110 144l-20-28h20z", "maroon thin"),
    box(0, 196, 110, 24, "slate thin"),
]
album.add(
    "elevator_open",
    casing(18, 36, "gold"),
    shape("M100 30a28 26 0 0 1 56 0z", "white thin"),
    stroke("M128 29l-12-15", "red", 4),
)
album.add("elevator_closed", pair(ELEVATOR_LEAF), album["elevator_open"])
album.add("elevator_leaf_left", ELEVATOR_LEAF, size=(110, 220))
album.add("elevator_leaf_right", put(110, 0, ELEVATOR_LEAF, stretch=-1), size=(110, 220))
album.add(
    "out_of_order",
    [put(128, 140, hazard(-140, -13, 280, 26), turn=turn) for turn in (24, -24)],
    put(128, 140, slab(-62, -36, 124, 72, "white"), words(0, -5, 27, "OUT OF|ORDER", "red"), turn=-5),
)
album.add(
    "shutter",
    grid(1, 8, 0, 28, box(-4, 0, 264, 28, "grey thin"), box(0, 3, 256, 5, "shine"), box(0, 20, 256, 7, "shade")),
    hazard(0, 216, 256, 40),
    stroke("M0 216h256", "ink", 5),
    slab(40, 84, 176, 76, "red"),
    words(128, 118, 29, "LOCKDOWN", "white"),
    words(128, 142, 16, "this is only a test", "yellow"),
)


def locker_door(width, height, colour):
    return [
        slab(0, 0, width, height, colour, radius=3, weight=3),
        grid(1, 3, 0, 9, box(width * 0.2, 16, width * 0.6, 4, "ink", 2)),
        box(width / 2 - 10, 50, 20, 10, "white thin", 2),
        box(width - 20, 84, 11, 28, "silver thin", 3),
        dot(width - 14.5, 92, 2.5, "ink"),
        grid(1, 2, 0, 9, box(width * 0.2, height - 30, width * 0.6, 4, "shade", 2)),
    ]


SLITS = "".join(rectangle(86, 104 + 15 * row, 84, 9) for row in range(4))
album.add(
    "locker_closed",
    clipped(rectangle(0, 0, 256, 256) + SLITS, slab(68, 46, 120, 212, "blue", radius=2)),
    stroke(SLITS, "ink", 2.5),
    box(164, 168, 13, 32, "silver thin", 3),
    oval(120, 76, 34, 16, "white thin"),
    words(120, 82, 16, "VACANT"),
    casing(68, 46, "navy"),
)
album.add("locker_open", shape("M68 46l20 10v192l-20 8z", "blue thin"), casing(68, 46, "navy"))
album.add(
    "locker_inside",
    box(0, 0, 256, 256, "night"),
    tube("M0 50h256M128 54v22q0 14 12 8", "slate", 5),
    faded(0.6, stroke("M60 120v26m9-26v26m9-26v26m9-26v26m-34-4l42-18M150 170v26m9-26v26", "silver", 2)),
)
album.add("small_locker_closed", put(2, 2, locker_door(60, 194, "red")), size=(64, 198))
album.add(
    "small_locker_open",
    box(2, 2, 60, 194, "night thin"),
    box(2, 50, 60, 6, "maroon thin"),
    box(30, 22, 10, 28, "lime thin"),
    box(40, 18, 12, 32, "sky thin"),
    shape("M2 2l14 10v176l-14 8z", "red thin"),
    size=(64, 198),
)
