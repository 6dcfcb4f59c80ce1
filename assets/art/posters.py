"""Encouragement for the walls."""

from _pen import (
    Album,
    around,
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
from _subjects import EARTH, SUBJECTS
from doors import album as doors
from hud import SHOE
from items import album as items
from notebooks import album as notebooks
from props import album as props
from sky import sun
from ui import schoolhouse, tree

album = Album(192, 256)
frames = album.frames


def sheet(colour, *drawing):
    return [
        box(9, 10, 181, 244, "shade"),
        solid(rectangle(5, 5, 180, 244), colour, drawing, weight=3.5),
        grid(2, 1, 160, 0, dot(15, 14, 4, "red thin")),
    ]


BACKGROUNDS = [
    star(95, 134, 150, "shine", 14, 0.3),
    grid(6, 7, 32, 32, dot(15, 14, 6, "shine")),
    [dot(95, 136, radius, "shine") for radius in (66, 86)],
    grid(9, 1, 48, 0, shape("M-200 256L0 0h22l-200 256z", "shine")),
    grid(1, 7, 0, 32, stroke("M0 20" + "l16-12 16 12" * 6, "white", 4)),
]


def poster(name, colour, headline, small_print, *picture):
    """The picture is 128 by 128."""
    background = faded(0.55, BACKGROUNDS[len(album.pictures) % len(BACKGROUNDS)])
    album.add(
        name,
        sheet(
            colour,
            background,
            words(95, 38 if "|" in headline else 50, 24, headline, "white", 6),
            icon(95, 136, picture, 0.98),
            box(0, 204, 192, 50, "white thin"),
            words(95, 223 if "|" in small_print else 232, 16, small_print),
        ),
    )


def forbidden(drawing):
    return [
        dot(64, 64, 56, "white"),
        icon(64, 64, drawing, 0.7),
        tube("M8 64a56 56 0 1 0 112 0a56 56 0 1 0-112 0M25 25l78 78", "red", 6),
    ]


RUNNING_SHOE = put(0, -6, SHOE, scale=2)
RULES = [
    (RUNNING_SHOE, "No running"),
    (items["soda"], "No drinking"),
    (items["energy_bar"], "No eating"),
    (items["nametag"], "No faculty rooms"),
    (items["pencil"], "No stabbing"),
    (items["keys"], "No escaping"),
]
album.add(
    "rules",
    sheet(
        "paper",
        box(0, 0, 192, 48, "navy thin"),
        words(95, 37, 21, "SCHOOL RULES", "white"),
        [
            [icon(27, 66 + 29 * row, forbidden(thing), 0.22), words(113, 72 + 29 * row, 17, rule)]
            for row, (thing, rule) in enumerate(RULES)
        ],
        words(95, 239, 14, "No reading the rules twice", "red"),
    ),
)
poster("no_running", "blue", "WALK,|DON'T RUN", "It only delays things.", forbidden(RUNNING_SHOE))
poster("reading", "green", "READ A BOOK", "before it reads you.", notebooks["secret"])
poster(
    "apple",
    "teal",
    "AN APPLE|A DAY",
    "buys about|ten seconds.",
    items["apple"],
    eye(50, 68, 9, 1),
    eye(76, 66, 11, 1),
    stroke("M52 94q12-10 24 0"),
)
poster("smile", "magenta", "SMILE!", "Smiles are counted|at noon.", sun(64, 64))
poster(
    "listening",
    "orange",
    "TEACHERS|LISTEN",
    "Through walls, mostly.",
    solid(
        "M34 50C30-4 112-4 104 54q-4 22-22 36q-6 36-34 26q-14-8-6-26z",
        "peach",
        stroke("M50 48c0-30 42-28 38 4q-2 14-18 20M54 58q16 4 6 24"),
    ),
    tube("M20 46q-10 20 0 40", "white", 3),
)
poster(
    "mistakes",
    "red",
    "WE ALL MAKE|MISTAKES",
    "Once.",
    put(
        64,
        64,
        box(-42, -54, 84, 108, "white thin"),
        words(0, -26, 20, "1 + 1 = 3"),
        stroke("M-24-6l48 46M24-6l-48 46", "red", 9),
        turn=6,
    ),
)
poster(
    "teeth",
    "sky",
    "BRUSH YOUR|TEETH",
    "They help us|identify you.",
    solid(
        "M64 20C20-6 6 40 28 70q4 52 20 48q6-34 16-34t16 34q16 4 20-48C122 40 108-6 64 20z",
        "white",
        box(92, 0, 40, 128, "shade"),
    ),
    face(62, 48, 1),
    sparkle(112, 16, 14, "yellow thin"),
)
poster(
    "stars",
    "night",
    "REACH FOR|THE STARS",
    "The exits are|further away.",
    star(64, 68, 60, "yellow line"),
    face(64, 68, 0.9, "worried"),
    sparkle(10, 16, 9),
    sparkle(118, 20, 7),
)
poster(
    "lunch",
    "rust",
    "TODAY'S|LUNCH",
    "is yesterday's lunch.|It remembers you.",
    put(-13, 24, props["food_tray"], scale=1.2),
    stroke("M36 30q-8-8 0-14t0-14M54 28q-8-8 0-14t0-12", "lime", 4),
)
poster(
    "missing",
    "gold",
    "MISSING",
    "Class hamster.|Do not approach.",
    grid(2, 1, 64, 0, dot(32, 26, 16, "pink thin")),
    ball(64, 70, 52, "tan", oval(64, 108, 34, 28, "white")),
    face(64, 60, 1.3, "grin"),
    dot(64, 66, 5, "pink thin"),
    stroke("M28 70L2 64M28 78L4 84M100 70l26-6M100 78l24 6M36 34l20 8M94 30L72 40"),
)
poster(
    "teamwork",
    "purple",
    "BRING A|FRIEND",
    "Ideally a slower one.",
    ball(38, 74, 34, "lime"),
    face(38, 72, 0.9, "grin"),
    ball(96, 60, 28, "sky"),
    face(96, 58, 0.75, "worried"),
)
poster(
    "fire_drill",
    "maroon",
    "IN CASE|OF FIRE",
    "finish your|worksheet first.",
    solid(
        "M64 4q8 30 26 40l8-16q36 60-4 92H36Q-4 90 30 40l10 16Q40 24 64 4z", "orange", oval(64, 104, 30, 40, "yellow")
    ),
    face(64, 86, 0.9),
)
poster(
    "graduate",
    "navy",
    "STAR PUPIL",
    "Has not left his seat|since 1974.",
    slab(14, 2, 100, 124, "gold"),
    solid(rectangle(24, 12, 80, 104), "sky", put(6, 16, props["skeleton"], scale=1.2), weight=3),
)
poster("time", "forest", "BE ON TIME", "He always is.", items["alarm_clock"])
poster(
    "world",
    "blue",
    "SEE THE|WORLD",
    "Pictures of it are|in the library.",
    EARTH,
    [tube(f"M{x} 8v112", "grey", 3) for x in (28, 52, 76, 100)],
)
poster("spelling_bee", "lime", "SPELING BEE", "Loosers stay|for ever.", SUBJECTS["spelling"][1])
poster(
    "lockers",
    "slate",
    "LOCKERS ARE|FOR BOOKS",
    "We can hear|you breathing.",
    put(-8, -16, doors["locker_closed"], scale=0.56),
    box(38, 40, 52, 20, "ink", 3),
    eye(55, 50, 7, 1),
    eye(73, 50, 7, 1),
)
poster(
    "recycle",
    "green",
    "WE RECYCLE",
    "paper, cans|and pupils.",
    put(4, 6, props["bin"], scale=1.25),
    put(44, 30, SHOE, scale=0.7, turn=200),
)
poster(
    "quiet",
    "plum",
    "QUIET, PLEASE",
    "Something is|sleeping in Fiction.",
    icon(56, 76, notebooks["english"], 0.8, -70),
    words(92, 34, 34, "z Z", "white", 6),
)

LANDSCAPE = [
    box(0, 0, 256, 192, "sky"),
    sun(206, 54, 0.4),
    shape("M0 130q70-40 140-10t116-6v80H0z", "green thin"),
    put(116, 146, schoolhouse("rust", "teal"), scale=0.19),
    tree(208, 160, 0.36),
]
album.add(
    "painting",
    slab(3, 3, 250, 186, "gold"),
    stroke(rectangle(13, 13, 230, 166), "wood", 5, "0 10"),
    solid(rectangle(23, 23, 210, 146), "sky", LANDSCAPE),
    grid(2, 2, 226, 162, star(15, 15, 13, "yellow thin", 6, 0.6)),
    size=(256, 192),
)
album.add(
    "crayon_drawing",
    put(
        128,
        96,
        box(-116, -84, 232, 168, "white thin"),
        stroke("M-108 70l20-10 10 12 24-12 14 12 30-12 20 12 30-12 20 12 40-10", "green", 5),
        around(-84, -54, 8, stroke("M0 0v-22", "gold", 4)),
        stroke("M-40 58l8-18 8 18M-32 40V22M-46 14l14 14 14-14M-32 22a9 9 0 1 1 1 0", "blue", 4),
        stroke(
            "M40 60l14-50 14 50M54 10v-46M54-26L4-10l-8 10m8-10l-12-2M54-26l36 40M54-36a17 17 0 1 1 1 0M47-58v2M61-58v2M45-49q9 8 18 0",
            "red",
            4,
        ),
        words(-58, -2, 15, "me", "blue"),
        words(-14, -56, 16, "my teecher", "purple"),
        turn=-2,
    ),
    size=(256, 192),
)
poster(
    "keys",
    "blue",
    "HOW TO|BEHAVE",
    "Shift runs, Tab is the map,|Space looks behind you.",
    *[
        put(x, y, box(-19, -19, 38, 38, "white thin", 7), words(0, 9, 26, key))
        for x, y, key in [(64, 42, "W"), (22, 84, "A"), (64, 84, "S"), (106, 84, "D")]
    ],
)
poster("touch", "blue", "HOW TO|BEHAVE", "Left thumb walks,|right thumb looks.", box(10, 30, 108, 68, "white thin", 10), box(20, 58, 30, 30, "sky thin", 15), eye(92, 62, 12))
