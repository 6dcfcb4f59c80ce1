"""Menu furniture in the manner of an exercise book: paper, chalkboard and stickers."""

from _pen import (
    Album,
    around,
    ball,
    box,
    circle,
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
    star,
    stroke,
    tube,
    words,
)
from _tiles import PARTY_COLOURS
from doors import album as doors, padlock
from items import album as items, coin
from notebooks import album as notebooks
from sky import cloud, sun

album = Album(64, 64)
frames = album.frames
SCREEN = (1280, 720)


def button(name, colour, sunk=0):
    album.add(
        name,
        box(2, 8, 92, 54, "ink", 14),
        solid(
            rounded(3, 3 + sunk, 90, 52, 14),
            colour,
            box(0, 47 + sunk, 96, 10, "shade"),
            box(14, 8 + sunk, 68, 4, "shine", 2),
            weight=4,
        ),
        size=(96, 64),
    )


album.add(
    "panel",
    box(8, 10, 118, 116, "shade", 12),
    box(4, 4, 116, 116, "paper", 12),
    stroke(rounded(4, 4, 116, 116, 12), "ink", 4),
    stroke(rounded(11, 11, 102, 102, 7), "tan", 1.5),
    put(17, 16, faded(0.85, box(-15, -6, 30, 12, "pink")), turn=-45),
    shape("M120 100l-20 20v-20z", "cream thin"),
    size=(128, 128),
)
album.add(
    "panel_dark",
    box(3, 3, 122, 122, "wood thin", 10),
    box(13, 13, 102, 102, "forest thin", 4),
    box(13, 13, 102, 102, "shade", 4),
    grid(2, 2, 110, 110, dot(9, 9, 2, "cream")),
    size=(128, 128),
)
button("button", "yellow")
button("button_hover", "lime")
button("button_pressed", "green", 5)
button("button_disabled", "silver", 3)
album.add("field", solid(rounded(3, 3, 90, 58, 9), "white", box(0, 0, 96, 10, "shade"), weight=4), size=(96, 64))
album.add("toggle_box", solid(rounded(6, 6, 52, 52, 9), "white", box(0, 0, 64, 13, "shade")))
album.add("toggle_tick", tube("M14 32l13 16Q38 24 55 10", "green", 8))
album.add(
    "slider_track", solid(rounded(2, 4, 60, 24, 11), "cream", box(0, 0, 64, 11, "shade"), weight=3), size=(64, 32)
)
album.add("slider_fill", solid(rounded(2, 4, 60, 24, 11), "teal", box(0, 8, 64, 4, "shine"), weight=3), size=(64, 32))
album.add("slider_handle", ball(32, 32, 27, "orange"), star(32, 33, 15, "white"))
album.add("dropdown_arrow", shape("M12 20h40L32 48z", "red line"))
album.add("scrollbar_track", box(4, 2, 24, 60, "cream thin", 11), size=(32, 64))
album.add("scrollbar_handle", box(4, 2, 24, 60, "orange thin", 11), box(9, 12, 4, 40, "shine", 2), size=(32, 64))
# Round whatever the keys or a pad have selected; stretched from the middle of each side.
album.add(
    "selection",
    tube(rounded(8, 8, 80, 80, 22), "orange", 8),
    stroke(rounded(8, 8, 80, 80, 22), "white", 2, dashes="6 10"),
    size=(96, 96),
)
album.add("rounded_box", '<rect width="64" height="64" rx="14" fill="white"/>')
album.add("circle", '<circle cx="64" cy="64" r="63" fill="white"/>', size=(128, 128))
# The tip's outline reaches the top left corner, where the cursor points.
album.add(
    "pointer",
    solid(
        "M2 2l42 26-17 5 11 19-10 6-11-20-13 13z",
        "yellow",
        shape("M2 2l36 56 20-30z", "shade"),
        shape("M-2-2l22 10L2 20z", "ink"),
        weight=4,
    ),
)
album.add("close", ball(32, 32, 28, "red"), stroke("M21 21l22 22M43 21L21 43", "white", 7))
album.add("back", ball(32, 32, 28, "blue"), stroke("M28 17L17 27l11 10M18 27h18a10 10 0 0 1 0 20h-6", "white", 6))
for direction, turn in (("right", 0), ("down", 90), ("left", 180), ("up", 270)):
    album.add(
        f"arrow_{direction}",
        put(
            32,
            32,
            solid("M-26-10h24v-16l29 26-29 26v-16h-24z", "orange", box(-30, 3, 60, 30, "shade"), weight=4),
            turn=turn,
        ),
    )
album.add("lock", padlock(32, 35, 0.9))
album.add("star", star(32, 34, 29, "yellow thin"))
album.add("warning", shape("M32 6l27 50H5z", "yellow line"), stroke("M32 24v14M32 47v1", "ink", 6))
album.add("coin", coin("yellow", star(62, 66, 27, "gold thin")), size=(128, 128))
album.add(
    "spinner",
    [
        put(
            64,
            64,
            faded(0.25 + step * 0.107, shape("M-7-22v-26l7-13 7 13v26z", f"{PARTY_COLOURS[step % 7]} thin")),
            turn=45 * step,
        )
        for step in range(8)
    ],
    size=(128, 128),
)
album.add(
    "app_icon",
    slab(8, 8, 240, 240, "teal", radius=48, weight=10),
    icon(128, 128, notebooks["secret"], 1.75, -4),
    star(204, 204, 34, "yellow line"),
    size=(256, 256),
)


def lettering(text, advances, size, first_colour):
    """Fridge-magnet letters, each of its own colour and lean, centred on the origin."""
    letters, x = [], -sum(advances) / 2
    for index, (letter, advance) in enumerate(zip(text, advances)):
        colour = PARTY_COLOURS[(first_colour + index) % len(PARTY_COLOURS)]
        glyph = (
            lambda paint, weight: f'<text font-size="{size}" text-anchor="middle" stroke-linejoin="round" stroke-width="{weight}" class="{paint} s-{paint}">{letter}</text>'
        )
        place = lambda *drawing: put(x + advance / 2, index * 7 % 12 - 6, drawing, turn=index * 5 % 13 - 6)
        letters.append(
            (place(glyph("white", 46)), place(put(4, 6, glyph("ink", 26)), glyph("ink", 26), glyph(colour, 11)))
        )
        x += advance
    return list(zip(*letters))


album.add(
    "logo",
    put(430, 150, lettering("Quorvel", (140, 102, 104, 88, 98, 100, 56), 170, 0)),
    put(480, 310, lettering("Zentrope", (116, 102, 102, 84, 88, 104, 104, 102), 170, 3)),
    eye(380, 108, 21, 1),
    eye(624, 277, 21, -1),
    icon(846, 104, items["pencil"], 1.1),
    size=(960, 400),
)


# Where the margin scribbles lie on a screen of 1280 by 720, as left, top, width and height: at the top left, at
# the bottom left and down the right edge, clear of the middle. A menu anchors each piece to its corner or edge, so that
# a screen of another shape neither cuts them nor crowds them (`prefabs/ui/Scribbles`).
DOODLE_BOXES = {
    "sum": (110, 40, 160, 70),
    "run": (35, 620, 175, 70),
    "edge": (1020, 40, 240, 640),
}


def doodle(piece, colour):
    return {
        "sum": put(190, 80, words(0, 0, 26, "7 × 8 = ?", colour), turn=-8),
        "run": put(122, 662, words(0, 0, 30, "2 + 2 = run", colour), turn=-6),
        "edge": [
            stroke("M1130 90l110-34-44 84-20-34zM1176 106l64-50M1120 110q-60 40-30 60t-50 40", colour),
            star(1200, 400, 30, f"hollow s-{colour}"),
            stroke(
                "M1130 580h100M1130 614h100M1163 548v100M1197 548v100M1138 554l18 18m0-18l-18 18M1171 588l18 18m0-18l-18 18"
                + circle(1214, 563, 9)
                + circle(1146, 632, 9),
                colour,
            ),
        ],
    }[piece]


def add_doodles(stem, opacity, colour):
    """Each piece of the scribbles as a picture of its own box."""
    for piece, (left, top, width, height) in DOODLE_BOXES.items():
        album.add(f"{stem}_{piece}", faded(opacity, put(-left, -top, doodle(piece, colour))), size=(width, height))


PAPER = [box(0, 0, 1280, 720, "paper"), faded(0.7, grid(1, 19, 0, 36, stroke("M0 60h1280", "sky", 2)))]
PAPER_MARGIN = stroke("M96 0v720M102 0v720", "pink", 2)
PAPER_HOLES = grid(1, 3, 0, 240, dot(46, 120, 17, "tan"), dot(48, 123, 14, "cream"))
PAPER_RING = faded(0.2, stroke(circle(1010, 670, 62), "wood", 8, "170 14 90 30"))
CHALKBOARD = [
    box(0, 0, 1280, 720, "forest"),
    box(0, 0, 1280, 720, "shade"),
    faded(0.035, stroke("M160 220q200-120 380-40T200 400t500-60 380-120M700 560q200-100 420-40", "white", 110)),
]
# Drawn in nine parts, so that the corners keep their shape and the sides stretch along the screen's edges.
CHALKBOARD_FRAME = [stroke("M0 0h96v96H0z", "ink", 46), stroke("M0 0h96v96H0z", "wood", 38)]
CHALK = [box(880, 686, 70, 12, "white thin", 4), box(970, 686, 44, 12, "pink thin", 4)]

# In parts, for a screen of any shape: the sheet or the board covers it, and the rest keeps to its edges.
album.add("paper", PAPER, size=SCREEN)
album.add("paper_margin", put(0, -4, PAPER_MARGIN), size=(110, 8))
album.add("paper_holes", PAPER_HOLES, size=(80, 720))
album.add("paper_ring", put(-940, -600, PAPER_RING), size=(140, 120))
add_doodles("paper", 0.4, "blue")
album.add("chalkboard", CHALKBOARD, size=SCREEN)
album.add("chalkboard_frame", CHALKBOARD_FRAME, size=(96, 96))
album.add("chalkboard_chalk", put(-876, -682, CHALK), size=(142, 20))
add_doodles("chalk", 0.35, "white")


def tree(x, y, scale=1):
    crown = "M-50-70a38 38 0 0 1-14-70a44 44 0 0 1 64-44a44 44 0 0 1 66 46a38 38 0 0 1-16 68q-50 18-100 0z"
    return put(
        x,
        y,
        solid("M-22 0q12-30 8-80h28q-4 50 10 80z", "wood", box(4, -80, 24, 80, "shade"), oval(-2, -38, 5, 8, "ink")),
        solid(
            crown,
            "green",
            shape("M-90-100q110 30 160-60l30 110H-90z", "shade"),
            stroke("M-44-140q8-20 28-18M10-112q14 10 28-2", "lime", 5),
        ),
        [dot(*fruit, 7, "red thin") for fruit in ((-34, -104), (26, -152), (48, -96))],
        scale=scale,
    )


def schoolhouse(brick, roof):
    """The front of a school, 760 wide, standing on the origin."""

    def window(x, y):
        watching = (x, y) == (230, -220)
        return [
            box(x, y, 60, 72, "night thin" if watching else "sky thin"),
            stroke(f"M{x} {y + 22}h60M{x + 30} {y}v22", "white", 4),
            [eye(x + 19, y + 48, 8, -1), eye(x + 40, y + 48, 8, -1)]
            if watching
            else shape(f"M{x + 8} {y + 70}l26-44h12l-26 44z", "shine"),
            box(x - 6, y + 70, 72, 9, "white thin", 2),
        ]

    courses = faded(0.16, grid(13, 15, 60, 24, stroke("M-380-340h30v12h-30m15 0v12", "ink", 2)))
    return [
        solid("M-360 0v-250h720V0z", brick, courses),
        solid("M-384-250l44-62h680l44 62z", roof, box(-390, -264, 780, 14, "shade")),
        solid("M-110 0v-330h220V0z", "cream", box(92, -330, 20, 330, "shade")),
        stroke("M0-420v-60", "ink", 5),
        shape("M0-480l64 14L0-450z", "yellow thin"),
        solid("M-136-326L0-426l136 100z", roof, shape("M0-426l136 100H0z", "shade")),
        ball(0, -266, 44, "white"),
        face(0, -268, 1.2, "grin"),
        [window(x, y) for x in (-320, -215, 140, 230) for y in (-220, -116)],
        box(-92, -204, 184, 38, "navy thin", 5),
        words(0, -175, 30, "SCHOOL", "white"),
        put(-83, -166, doors["exit_closed"], scale=0.65),
        box(-110, 0, 220, 12, "silver thin"),
        box(-130, 12, 260, 12, "silver thin"),
    ]


PICKET = shape("M4 600v-56l11-15 11 15v56z", "white thin")


def schoolyard(ground=True):
    """The title's school in a 1280 by 720 frame; the sun keeps clear of the account button's corner."""
    return [
        sun(1040, 190, 1.05),
        cloud(130, 90, 1.1),
        cloud(780, 70, 0.7),
        [
            shape("M-10 520q200-110 440-30t860-40v280H-10z", "lime line"),
            shape("M-10 590q640-50 1300 0v140H-10z", "green line"),
        ]
        if ground
        else [],
        shape("M790 610h170q-20 60 90 120H640q140-50 150-120z", "cream line"),
        grid(16, 1, 32, 0, PICKET) if ground else [],
        put(875, 596, schoolhouse("rust", "teal"), scale=0.86),
        tree(90, 650, 1.35),
        tree(1236, 680, 1.15),
        icon(1110, 686, notebooks["math"], 0.45, 70),
        daisies((240, 670), (330, 640), (420, 690), (1180, 700)),
    ]


def daisies(*spots):
    return [[around(x, y, 5, dot(0, -7, 5, "white")), dot(x, y, 4, "yellow")] for x, y in spots]


def haze(width):
    return [faded(0.16, box(0, top, width, 400, "white")) for top in (240, 330, 410)]


album.add("backdrop_school", box(0, 0, 1280, 720, "sky"), haze(1280), schoolyard(), size=SCREEN)
WIDE = (1920, 720)


def countryside(clouds, hill, grass):
    """Sky, two clouds and the two hills, whose ends lie flat at 470 and 600, so that such pictures can meet."""
    return [
        box(0, 0, *WIDE, "sky"),
        haze(WIDE[0]),
        [cloud(*spot) for spot in clouds],
        shape(f"M-10 470{hill}V730H-10z", "lime line"),
        shape(f"M-10 600{grass}V730H-10z", "green line"),
    ]


# The same 320 wider at each side, for windows wider than 16:9; its edges hold only sky, hills and a tree.
album.add(
    "backdrop_school_wide",
    countryside(
        ((150, 150, 0.9), (1790, 110, 0.8)),
        "C100 470 200 580 310 520Q510 410 750 490T1610 450C1765 420 1830 470 1930 470",
        "C100 600 200 600 310 590Q950 540 1610 590C1740 600 1850 600 1930 600",
    ),
    grid(26, 1, 32, 0, PICKET),
    put(1536, 0, grid(12, 1, 32, 0, PICKET)),
    tree(1770, 660, 1.25),
    put(320, 0, schoolyard(ground=False)),
    daisies((70, 690), (1650, 680), (1880, 700)),
    size=WIDE,
)
# What lies on either side of the wide one, repeated as far as a window reaches: its ends meet each other and the
# wide one's without a seam, and it holds no sun and no school.
album.add(
    "backdrop_school_field",
    countryside(
        ((420, 120, 0.8), (1380, 80, 1.0)), "C200 470 380 400 640 430S1100 520 1340 480 1720 470 1930 470", "H1930"
    ),
    grid(60, 1, 32, 0, PICKET),
    tree(700, 670, 1.2),
    tree(1500, 650, 0.95),
    daisies((160, 680), (420, 700), (1020, 670), (1240, 705), (1760, 690)),
    size=WIDE,
)
