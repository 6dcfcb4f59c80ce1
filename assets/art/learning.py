"""The Ponder Pal, the toy computer on which problems are set, and what it shows."""

from _pen import Album, ball, box, dot, eye, faded, grid, put, rounded, shape, solid, star, stroke, tube, words

album = Album(96, 96)
frames = album.frames


def recess(x, y, width, height, colour, bezel):
    return [
        box(x - 11, y - 11, width + 22, height + 22, f"{bezel} line", 22),
        solid(rounded(x, y, width, height, 12), colour, box(x, y, width, 8, "shade"), weight=4),
    ]


def device(shell, trim):
    """An owl, more or less: it peers over its own screen."""
    body = "M14 100Q14 60 30 8q50 30 100 36h700q50-6 100-36q16 52 16 92v540q0 62-62 62H76q-62 0-62-62z"
    return [
        solid(
            body,
            shell,
            box(0, 682, 960, 30, "shade"),
            box(928, 0, 30, 720, "shade"),
            stroke("M30 120v480", "white", 4),
            weight=8,
        ),
        [[dot(x, 52, 46, f"{trim} line"), eye(x, 52, 33, glance)] for x, glance in ((428, 0.6), (532, -0.2))],
        shape("M462 72h36l-18 32z", "orange line"),
        words(220, 92, 38, "Ponder Pal", "white", 9),
        words(750, 88, 22, "it knows when you guess", "white", 6),
        recess(60, 124, 580, 320, "mint", trim),
        faded(0.14, grid(1, 38, 0, 8, stroke("M66 138h568", "teal", 2))),
        recess(690, 124, 210, 210, "sky", trim),
        recess(60, 490, 580, 80, "white", trim),
        box(684, 364, 222, 312, "shade", 16),
        grid(3, 1, 100, 0, dot(110, 636, 41, f"{trim} line"), dot(110, 636, 32, "night thin")),
        grid(9, 3, 17, 20, dot(392, 616, 4.5, "ink")),
        put(594, 636, star(0, 0, 38, "yellow thin"), words(0, 9, 20, "A+", "red"), turn=14),
        grid(2, 1, 560, 0, [box(150 + 34 * toe, 688, 32, 28, "orange line", 14) for toe in range(3)]),
    ]


def key(colour, sunk=0):
    return [
        box(4, 10, 88, 83, "ink", 20),
        solid(
            rounded(5, 4 + sunk, 86, 80, 20),
            colour,
            box(0, 74 + sunk, 96, 12, "shade"),
            box(20, 11 + sunk, 56, 5, "shine", 2),
            weight=4,
        ),
    ]


album.add("device", device("purple", "yellow"), size=(960, 720))
album.add("device_2", device("teal", "pink"), size=(960, 720))
# The portrait's window while Tovin is away from his desk.
album.add(
    "feed_away",
    solid(rounded(0, 0, 210, 210, 12), "sky", box(0, 0, 210, 8, "shade"), weight=0),
    solid(rounded(62, 58, 86, 92, 16), "purple", box(74, 70, 62, 8, "shine", 4), weight=4),
    box(58, 140, 94, 18, "plum line", 6),
    solid("M0 160h210v38q0 12-12 12H12q-12 0-12-12z", "wood", box(0, 160, 210, 8, "shine")),
    put(105, 36, box(-64, -19, 128, 38, "paper thin", 4), words(0, 8, 21, "BACK SOON", "red"), turn=-5),
    size=(210, 210),
)
album.add("key", key("white"))
album.add("key_hover", key("yellow"))
album.add("key_pressed", key("gold", 6))
album.add("key_ok", key("lime"))
album.add("backspace", shape("M14 46l20-20h46v40H34z", "red thin"), stroke("M46 37l18 18m0-18L46 55", "white", 5))
album.add("tick", ball(48, 48, 44, "green"), tube("M26 50l15 17Q52 42 70 29", "white", 8))
album.add("cross", ball(48, 48, 44, "red"), tube("M30 30l36 36M66 30L30 66", "white", 8))
album.add(
    "note_sheet",
    box(30, 34, 590, 676, "shade"),
    solid(
        "M20 24h590v620l-56 56H20l8-40-8-30 6-60-6-40z",
        "white",
        grid(1, 16, 0, 36, stroke("M0 120h640", "sky", 2)),
        stroke("M84 0v720", "pink"),
    ),
    shape("M610 644h-56v56z", "silver thin"),
    grid(1, 3, 0, 210, dot(52, 140, 11, "slate thin")),
    put(320, 28, faded(0.8, box(-80, -18, 160, 40, "yellow")), turn=-3),
    size=(640, 720),
)
