"""Machines, furniture, signs and decorations, at 32 pixels to the unit. What stands has its foot on the bottom edge."""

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
    hazard,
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
from _subjects import EARTH, SUBJECTS
from _tiles import PARTY_COLOURS, bricks
from hud import album as hud
from items import album as items
from ui import album as ui, tree

album = Album(128, 128)
frames = album.frames
CABINET = (160, 256)
BOARD = (384, 160)


def vending_machine(name, colour, title, item, price="25¢"):
    stock = [
        star(61, 112, 80, "shine", 10, 0.45),
        icon(61, 112, items[item], 0.68),
        shape("M14 150l60-96h16l-70 112z", "shine"),
    ]
    album.add(
        f"machine_{name}",
        grid(2, 1, 112, 0, box(14, 244, 20, 12, "ink")),
        slab(3, 3, 154, 245, colour, radius=10),
        box(13, 13, 134, 32, "white thin", 8),
        words(80, 36, 21, title),
        solid(rounded(13, 54, 96, 118, 6), "sky", stock, weight=3.5),
        box(116, 54, 32, 118, "silver thin", 4),
        words(132, 73, 14, price),
        dot(132, 94, 10, "gold thin"),
        stroke("M132 89v10"),
        [
            box(123, 113 + 18 * row, 18, 12, f"{button} thin", 4)
            for row, button in enumerate(("red", "yellow", "green"))
        ],
        box(24, 188, 112, 42, "ink", 8),
        shape("M28 192h104v12H28z", "slate"),
        eye(71, 216, 5, 1),
        eye(85, 216, 5, 1),
        size=CABINET,
    )
    album.add(
        f"machine_{name}_sold_out",
        album[f"machine_{name}"],
        faded(0.75, box(13, 54, 96, 118, "night", 6)),
        put(64, 112, box(-46, -30, 92, 60, "paper thin"), words(0, -4, 25, "SOLD|OUT", "red"), turn=-10),
        size=CABINET,
    )


vending_machine("energy_bar", "teal", "DUVOZ ODI", "energy_bar")
vending_machine("soda", "orange", "SODA", "soda")
vending_machine("alarm_clock", "red", "WAKEY!", "alarm_clock")
vending_machine("scissors", "magenta", "SNIP SNIP", "scissors")
vending_machine("boots", "brown", "BIG BOOTS", "boots")
vending_machine("apple", "green", "BRIBES", "apple")
vending_machine("teleporter", "purple", "ELSEWHERE", "teleporter")
vending_machine("grappling_hook", "slate", "HOOKED", "grappling_hook")
vending_machine("portal_poster", "plum", "HOLES", "portal_poster")
vending_machine("chalk_eraser", "forest", "DUSTY'S", "chalk_eraser")
vending_machine("banana_peel", "lime", "PRE-EATEN", "banana_peel")
vending_machine("door_lock", "blue", "KEEP OUT", "door_lock")
vending_machine("legendary_apple", "gold", "LEGENDARY", "legendary_apple", "75¢")
album.add(
    "machine_side",
    box(0, 0, 128, 256, "slate line"),
    grid(1, 6, 0, 10, stroke("M32 176h64", "ink", 4)),
    grid(2, 2, 100, 226, dot(14, 15, 3, "silver")),
    size=(128, 256),
)

PHONE = [
    box(40, 140, 16, 84, "grey thin"),
    box(22, 214, 52, 9, "slate thin", 3),
    slab(4, 4, 88, 146, "blue", radius=12),
    words(48, 28, 19, "PHONE", "white"),
    slab(14, 36, 68, 104, "silver", weight=3),
    grid(3, 4, 11, 12, box(44, 68, 8, 8, "ink", 2)),
    box(46, 48, 26, 11, "lime thin", 2),
    box(52, 120, 20, 12, "ink", 2),
]
RECEIVER = [tube("M0-22q-9 22 0 44", "red", 7), oval(3, -24, 9, 8, "red thin"), oval(3, 24, 9, 8, "red thin")]
album.add("pay_phone_open", PHONE, stroke("M28 104q-14 50 10 32"), put(28, 78, RECEIVER), size=(96, 224))
album.add(
    "pay_phone_closed",
    PHONE,
    stroke("M34 136q-14 4-4 10t-8 8"),
    put(20, 184, RECEIVER, turn=10),
    stroke("M62 168q6 10 0 20M72 162q10 16 0 32", "red"),
    size=(96, 224),
)

TAPE_DECK = [
    tube("M30 62V44h68v18M110 60l10-40", "silver", 3),
    slab(4, 58, 120, 67, "red", radius=10),
    grid(2, 1, 80, 0, dot(24, 96, 14, "night thin"), dot(24, 96, 5, "silver")),
    grid(4, 1, 13, 0, box(39, 66, 11, 8, "white thin")),
]
album.add("tape_player_open", TAPE_DECK, box(43, 82, 42, 24, "ink"), shape("M43 104h42l7 17H36z", "sky thin"))
album.add(
    "tape_player_closed",
    TAPE_DECK,
    icon(64, 97, items["tape"], 0.38, 10),
    stroke("M14 40q-8-10 0-22M52 30q12-12 24 0M46 20q18-16 36 0", "magenta"),
)
album.add(
    "fountain",
    slab(26, 64, 44, 94, "grey", grid(1, 4, 0, 9, stroke("M36 112h22"))),
    dot(48, 94, 7, "blue thin"),
    oval(48, 52, 42, 11, "sky thin"),
    solid("M6 52q42 20 84 0q-2 30-42 30T6 52z", "silver", box(62, 50, 30, 40, "shade"), weight=4),
    tube("M22 52V40h6", "silver", 5),
    tube("M30 37q18-44 34 14", "sky", 4),
    dot(72, 34, 3, "sky thin"),
    dot(78, 22, 2.5, "sky thin"),
    size=(96, 160),
)


def blackboard(name, *chalk):
    album.add(
        f"blackboard_{name}",
        box(3, 3, 378, 148, "wood thin", 5),
        box(12, 12, 360, 130, "forest thin"),
        faded(0.06, stroke("M60 60q90-30 130 0t-90 40 220-20", "white", 44)),
        chalk,
        box(2, 146, 380, 11, "tan thin", 3),
        box(290, 140, 22, 6, "white", 2),
        box(60, 136, 34, 10, "slate thin", 2),
        size=BOARD,
    )


def stick_figure(x, y, scale=1):
    return put(
        x, y, stroke(circle(0, -44, 9) + "M0-35v20l-12 15M0-15l10 5 2 10M-14-24l14-6 14-6", "white", 2.5), scale=scale
    )


blackboard("blank")
blackboard(
    "math",
    words(110, 48, 25, "2 + 2 = 4|4 + 4 = 8|8 + you = 8", "white"),
    stroke("M240 116h100V36zM328 116v-12h12", "yellow"),
    words(270, 66, 26, "x", "pink"),
    stroke(circle(270, 59, 16), "pink", 2),
    words(240, 34, 14, "found it", "pink"),
)
blackboard(
    "english",
    words(192, 44, 24, "Today's verb: TO FLEE", "yellow"),
    words(120, 76, 20, "I flee|you flee|he catches up", "white"),
    stick_figure(320, 124),
    stick_figure(256, 128, 1.4),
)
blackboard(
    "spelling",
    words(192, 44, 22, "Fill in the blank!", "pink"),
    words(192, 96, 46, "H E L _", "white"),
    words(192, 128, 16, "(the answer is not P)", "yellow"),
)
blackboard(
    "history",
    stroke("M30 84h320l-10-8m10 8l-10 8M70 76v16M160 76v16M250 76v16M316 76v16", "white"),
    words(70, 62, 17, "rocks", "sky"),
    words(160, 114, 17, "castles", "yellow"),
    words(250, 62, 17, "you enrol", "pink"),
    words(316, 116, 24, "?", "white"),
    stroke("M138 66V40h9v7h8v-7h9v7h8v-7h9v26z", "yellow", 2),
    stroke("M50 120l8-16 18-4 14 20z", "sky", 2),
)
blackboard(
    "geography",
    stroke("M40 60q20-40 60-26t60 10-10 50-60 30-30-34-20-30zM90 70l14 14m0-14L90 84", "lime"),
    stroke("M210 60q-50 30-96 18", "white", 2, "4 7"),
    words(284, 56, 22, "You are here.", "white"),
    words(284, 106, 22, "You will|stay here.", "yellow"),
)
blackboard(
    "geology",
    [
        stroke(f"M26 {y}q40-12 80 0t80 0", colour)
        for y, colour in ((36, "lime"), (66, "tan"), (96, "orange"), (126, "pink"))
    ],
    words(282, 54, 19, "soil", "lime"),
    words(282, 84, 19, "older soil", "tan"),
    words(282, 114, 19, "last year's class", "pink"),
    put(130, 110, stick_figure(0, 0, 0.7), turn=-90),
)
blackboard(
    "science",
    around(86, 78, 3, stroke("M-52 0a52 18 0 1 0 104 0a52 18 0 1 0-104 0", "sky", 2.5)),
    dot(86, 78, 7, "pink"),
    words(262, 52, 21, "Sound travels at|343 m/s.", "white"),
    words(262, 116, 21, "So does he.", "yellow"),
)
blackboard(
    "lines",
    words(192, 38, 19, "I will not look behind me.|" * 4 + "I will not look beh", "white"),
    stroke("M272 116q30 4 44 22", "white", 2),
)

album.add(
    "wall_clock",
    ball(48, 48, 44, "red"),
    dot(48, 48, 35, "white thin"),
    around(48, 48, 12, stroke("M0-30v4", "ink", 2)),
    words(48, 36, 14, "13"),
    stroke("M48 48l18 4M48 48L30 68", "ink", 4),
    dot(48, 48, 4, "red"),
    size=(96, 96),
)
album.add(
    "exit_sign",
    stroke("M30 0v14M98 0v14", "ink", 4),
    slab(3, 12, 122, 49, "white"),
    box(11, 19, 106, 34, "green", 4),
    words(64, 47, 32, "EXIT", "white"),
    size=(128, 64),
)
album.add("sign_blank", slab(3, 3, 186, 58, "white", radius=14), size=(192, 64))
ROOMS = {
    "office": ("maroon", items["whistle"]),
    "faculty": ("brown", items["apple"]),
    "library": ("forest", hud["notebook_icon"]),
    "clinic": ("teal", items["health_kit"]),
    "cafeteria": ("orange", items["soda"]),
    "store": ("blue", ui["coin"]),
    "art": ("magenta", items["pencil"]),
    "attic": ("slate", items["alarm_clock"]),
    "class": ("purple", items["class_pass"]),
    "closet": ("sea", items["keys"]),
    "music": ("rust", items["tape"]),
    "mystery": ("plum", items["present"]),
}
for room, (colour, emblem) in {**SUBJECTS, **ROOMS}.items():
    album.add(
        f"sign_{room}",
        slab(3, 3, 186, 58, colour, radius=14),
        box(60, 12, 120, 38, "white thin", 8),
        dot(32, 32, 24, "shine"),
        icon(32, 32, emblem, 0.38),
        words(120, 39, 22, room.capitalize()),
        size=(192, 64),
    )


def pot(colour):
    return [
        solid("M24 118h48l-7 39H31z", colour, box(56, 110, 20, 50, "shade"), weight=4),
        box(19, 110, 58, 13, f"{colour} thin", 3),
    ]


def leaf(length, colour="green"):
    return [
        shape(f"M0 0q-24 {-length * 0.7} 0 {-length}q24 {length * 0.3} 0 {length}z", f"{colour} thin"),
        stroke(f"M0-8V{16 - length}", "forest", 2),
    ]


album.add(
    "plant_fern",
    [
        put(48, 116, leaf(length, colour), turn=turn)
        for length, colour, turn in (
            (108, "green", 0),
            (94, "lime", -20),
            (94, "lime", 20),
            (62, "green", -42),
            (62, "green", 42),
        )
    ],
    pot("rust"),
    size=(96, 160),
)
album.add(
    "plant_cactus",
    tube("M48 90H22V60M48 74h27V44", "green", 13),
    tube("M48 112V32", "green", 26),
    face(48, 56, 0.5, "worried"),
    stroke("M42 84v6M55 92v6M22 66v5M75 52v5", "forest", 2),
    around(54, 16, 5, dot(0, -6, 5, "pink thin")),
    dot(54, 16, 4, "yellow"),
    pot("blue"),
    size=(96, 160),
)
album.add(
    "plant_hungry",
    put(48, 114, leaf(44), turn=-55),
    put(48, 114, leaf(44), turn=55),
    tube("M48 112q-22-30-6-56", "green", 5),
    shape("M44 38l36-20v42z", "maroon"),
    shape("M52 33l7 6 2-11 8 6 2-11zM52 43l9-3v9l10-3v9z", "white"),
    solid("M44 38l36-21a33 32 0 1 0 0 43z", "lime", dot(30, 48, 4, "green"), dot(40, 60, 3, "green"), weight=4),
    eye(42, 20, 7, 1),
    pot("purple"),
    size=(96, 160),
)
album.add(
    "globe",
    tube("M70 10a44 44 0 0 1-36 78M48 92v22", "gold", 4),
    icon(46, 50, EARTH, 0.72, 18),
    shape("M22 125q26-26 52 0z", "wood thin"),
    size=(96, 128),
)
album.add(
    "bin",
    star(36, 26, 16, "white thin", 7, 0.75),
    icon(62, 22, items["banana_peel"], 0.34, 20),
    solid(
        "M14 34h68l-8 59H22z",
        "green",
        grid(4, 1, 13, 0, stroke("M28 48v34", "forest")),
        box(64, 30, 20, 70, "shade"),
        weight=4,
    ),
    box(9, 29, 78, 10, "lime thin", 4),
    size=(96, 96),
)
album.add(
    "skeleton",
    tube("M48 216V60M22 218h52", "slate", 3),
    tube(
        "M40 138l-6 32 2 30-10 3M56 138l6 32-2 30 10 3M28 70l-12 28 4 28M68 70l16 12 2-34M48 56v76M28 70h40", "white", 4
    ),
    [tube(f"M{48 - half} {y}q{half} 9 {2 * half} 0", "white", 3) for y, half in ((80, 18), (91, 17), (102, 13))],
    shape("M30 124q18 8 36 0q0 18-18 20t-18-20z", "white thin"),
    stroke("M86 46l-7-8M86 46V35M86 46l6-8", "ink", 3),
    box(37, 40, 22, 17, "white thin", 4),
    ball(48, 27, 22, "white", weight=3),
    dot(39, 28, 6, "ink"),
    dot(57, 28, 7, "ink"),
    shape("M48 35l4 7h-8z", "ink"),
    stroke("M44 50v6M52 50v6", "ink", 2),
    shape("M36 58l24 12V58L36 70z", "red thin"),
    size=(96, 224),
)
album.add(
    "computer",
    box(48, 80, 32, 14, "cream thin"),
    slab(18, 6, 92, 78, "cream", radius=9),
    box(28, 15, 72, 56, "navy thin", 8),
    words(62, 39, 14, "> I SEE|YOU_", "lime"),
    slab(10, 90, 108, 20, "cream", radius=3, weight=3),
    stroke("M76 99h28"),
    dot(22, 99, 3, "green"),
    shape("M14 110h100l10 15H4z", "paper thin"),
    stroke("M20 117h88", "grey", 5, "1 8"),
)


def cup(x, y, colour, scale=1):
    return put(
        x,
        y,
        tube("M-14-42q-20-2-6 16M14-42q20-2 6 16M0-20v14", colour, 2),
        shape("M-16-48h32q0 30-16 30t-16-30z", f"{colour} thin"),
        box(-12, -8, 24, 8, "brown thin"),
        scale=scale,
    )


album.add(
    "trophy_case",
    slab(3, 3, 186, 218, "wood"),
    words(96, 28, 19, "OUR SURVIVORS", "yellow"),
    solid(
        rounded(14, 38, 164, 140, 3),
        "maroon",
        cup(50, 104, "yellow", 1.15),
        cup(106, 104, "silver", 0.9),
        star(152, 84, 16, "gold thin"),
        box(10, 104, 172, 6, "tan thin"),
        cup(142, 176, "bronze"),
        box(30, 146, 66, 30, "white thin"),
        words(63, 166, 14, "reserved"),
        faded(0.5, shape("M14 170L110 38h26L34 178z", "shine")),
        weight=3,
    ),
    stroke("M96 38v176"),
    grid(2, 1, 24, 0, dot(84, 196, 4, "gold thin")),
    size=(192, 224),
)
album.add(
    "food_tray",
    shape("M14 28h100l11 32H3z", "teal thin"),
    oval(46, 44, 28, 10, "white thin"),
    shape("M26 44q0-30 20-28t20 28q-20 6-40 0z", "lime thin"),
    eye(42, 30, 5),
    eye(53, 28, 6),
    shape("M84 50V18l10-12 12 12v32z", "white thin"),
    box(85, 28, 20, 12, "blue"),
    size=(128, 64),
)
album.add(
    "mop_bucket",
    tube("M54 110L78 8", "wood", 5),
    [dot(*foam, "white thin") for foam in ((28, 100, 10), (46, 96, 12), (66, 100, 10), (20, 76, 4))],
    solid("M12 104h72l-7 44H19z", "yellow", box(66, 100, 20, 50, "shade"), weight=4),
    put(32, 110, ui["warning"], scale=0.5),
    grid(2, 1, 42, 0, dot(27, 152, 6, "slate thin")),
    size=(96, 160),
)
album.add("tree", put(128, 317, tree(0, 0, 1.3), stretch=0.95), size=(256, 320))
album.add(
    "bush",
    solid(
        "M22 92a24 24 0 0 1 4-46a32 32 0 0 1 52-24a30 30 0 0 1 52 22a25 25 0 0 1 8 48z",
        "green",
        shape("M0 70q100 20 150-30v60H0z", "shade"),
    ),
    [around(x, y, 5, dot(0, -5, 4, "pink")) for x, y in ((36, 62), (62, 34), (116, 44), (126, 74))],
    oval(82, 66, 20, 10, "ink"),
    eye(74, 66, 5, 1),
    eye(90, 66, 5, 1),
    size=(160, 96),
)
album.add(
    "flag",
    tube("M16 316V16", "silver", 5),
    ball(16, 12, 9, "gold", weight=3),
    solid(
        "M21 28q34-14 66 0t66 0v78q-34 14-66 0t-66 0z",
        "teal",
        box(0, 0, 44, 128, "yellow"),
        box(88, 0, 30, 128, "shade"),
        weight=4,
    ),
    icon(96, 68, items["apple"], 0.5),
    box(3, 306, 28, 12, "slate thin"),
    size=(160, 320),
)


def balloon(colour):
    return [
        stroke("M48 104q-12 14 0 26t0 28", "ink", 2),
        shape("M48 96l8 12H40z", f"{colour} thin"),
        solid(
            "M48 100C-10 80-6 4 48 4s58 76 0 96z",
            colour,
            shape("M84 10q0 70-56 84l70 20z", "shade"),
            put(26, 26, oval(0, 0, 11, 5, "shine"), turn=-45),
            weight=4,
        ),
    ]


album.add("balloon", balloon("white"), size=(96, 160))
for digit in range(10):
    album.add(
        f"balloon_{digit}",
        balloon(PARTY_COLOURS[digit % len(PARTY_COLOURS)]),
        words(48, 72, 64, str(digit), "white", 10),
        size=(96, 160),
    )


def tier(x, y, width, colour):
    drips = grid(width // 20 + 1, 1, 20, 0, dot(x + 10, y + 12, 10, "white"))
    return solid(
        rounded(x, y, width, 52, 9),
        colour,
        box(x, y, width, 12, "white"),
        drips,
        stroke(f"M{x + 10} {y + 38}h{width}", "yellow", 6, "0 20"),
        box(x + width - 16, y, 16, 52, "shade"),
    )


album.add(
    "cake",
    oval(112, 210, 108, 11, "silver thin"),
    tier(22, 158, 180, "magenta"),
    tier(42, 106, 140, "teal"),
    tier(62, 54, 100, "pink"),
    grid(3, 1, 28, 0, box(80, 28, 8, 27, "sky thin"), shape("M84 5q-13 20 0 20t0-20z", "yellow thin")),
    size=(224, 224),
)
album.add(
    "bunting",
    [
        put(
            20 + 40 * flag,
            7 + 22 * (1 - ((flag - 3.5) / 4) ** 2),
            shape("M-17 0h34L0 32z", f"{PARTY_COLOURS[flag % 7]} thin"),
            turn=(3.5 - flag) * 4,
        )
        for flag in range(8)
    ],
    stroke("M0 6q160 46 320 0"),
    size=(320, 64),
)


def math_screen(name, colour, lines):
    album.add(
        f"math_screen_{name}",
        solid(
            rounded(2, 2, 188, 76, 8),
            colour,
            faded(0.25, grid(1, 13, 0, 6, stroke("M0 4h192", lines, 2))),
            shape("M6 40L40 4h20L6 60z", "shine"),
            weight=4,
        ),
        size=(192, 80),
    )


math_screen("default", "paper", "tan")
math_screen("correct", "lime", "green")
math_screen("incorrect", "pink", "red")
math_screen("lit", "yellow", "white")
album.add(
    "math_machine",
    slab(3, 3, 250, 250, "teal", hazard(0, 228, 256, 26), radius=18),
    words(128, 38, 28, "SUM-O-MATIC", "yellow", 6),
    box(22, 47, 212, 98, "silver thin", 14),
    put(32, 56, album["math_screen_default"]),
    grid(2, 1, 112, 0, dot(72, 176, 24, "silver thin"), dot(72, 176, 18, "night thin")),
    dot(128, 176, 22, "gold thin"),
    dot(128, 176, 13, "ink"),
    words(128, 220, 15, "feed me a balloon", "white"),
    grid(2, 2, 226, 192, dot(15, 20, 4, "silver thin")),
    size=(256, 256),
)
album.add("lamp_right", ball(24, 24, 20, "lime", weight=3), stroke("M14 25l7 8 13-17", "white", 5), size=(48, 48))
album.add(
    "lamp_wrong", ball(24, 24, 20, "red", weight=3), stroke("M16 16l16 16M32 16L16 32", "white", 5), size=(48, 48)
)
album.add(
    "status_board",
    slab(3, 3, 314, 186, "silver", radius=12),
    words(160, 38, 26, "SCHOOL STATUS", "navy"),
    box(18, 50, 284, 126, "ink", 8),
    faded(0.5, grid(1, 15, 0, 8, stroke("M26 57h270", "night", 4, "0 8"))),
    dot(30, 29, 8, "lime thin"),
    dot(290, 29, 8, "red thin"),
    size=(320, 192),
)
album.add(
    "elevator_button",
    slab(3, 3, 58, 90, "gold"),
    dot(32, 52, 22, "brown thin"),
    ball(32, 52, 17, "white", weight=3),
    words(32, 24, 14, "CALL"),
    size=(64, 96),
)
album.add("elevator_arrow", shape("M32 8l24 28H42v20H22V36H8z", "lime line"), size=(64, 64))
album.add(
    "bell",
    box(30, 60, 20, 32, "slate thin", 3),
    tube("M48 80q24 0 24-22", "silver", 2),
    dot(72, 56, 5, "silver thin"),
    ball(38, 38, 33, "red"),
    dot(38, 38, 7, "silver thin"),
    size=(80, 96),
)
album.add(
    "notice_board",
    box(3, 3, 218, 138, "wood thin", 4),
    box(12, 12, 200, 120, "tan thin"),
    [
        put(
            x, y, box(-29, -34, 58, 70, f"{colour} thin"), words(0, -8, 13, note), dot(0, -30, 4, "red thin"), turn=turn
        )
        for x, y, colour, turn, note in (
            (48, 62, "white", -6, "LOST:|way|out"),
            (112, 80, "yellow", 4, "FOUND:|one|shoe"),
            (176, 60, "pink", -3, "Chess|club is|missing"),
        )
    ],
    size=(224, 144),
)

album.add(
    "wood",
    bricks("tan", 256, 64),
    faded(0.35, grid(2, 8, 128, 32, stroke("M10 14q30-8 56 0t48 0", "wood", 2))),
    size=(256, 256),
)
album.add("dark_wood", album["wood"], faded(0.7, box(0, 0, 256, 256, "brown")), size=(256, 256))
album.add("metal", box(0, 0, 128, 128, "grey"), faded(0.4, grid(1, 8, 0, 16, stroke("M0 8h128", "silver", 2, "40 24"))))
album.add(
    "desk_top",
    album["wood"],
    box(0, 0, 256, 160, "hollow bold"),
    box(70, 16, 116, 8, "shade", 4),
    put(176, 116, words(0, 0, 17, "he hears doors", "wood"), turn=-10),
    put(60, 90, box(-30, -38, 60, 78, "white thin"), grid(1, 6, 0, 10, stroke("M-22-24h44", "sky", 2)), turn=8),
    size=(256, 160),
)
album.add(
    "desk_side",
    box(0, 0, 256, 112, "wood bold"),
    box(0, 0, 256, 16, "tan line"),
    grid(2, 2, 160, 42, slab(14, 24, 68, 36, "tan", radius=3, weight=3), dot(48, 41, 4, "gold thin")),
    box(94, 24, 68, 88, "shade"),
    size=(256, 112),
)

# The wedding at the end of the long way out.
album.add(
    "wedding_arch",
    tube("M40 320V140a88 88 0 0 1 176 0v180", "white", 22),
    stroke("M40 320V140a88 88 0 0 1 176 0v180", "ink", 4),
    [
        around(x, y, 5, dot(0, -9, 8, "pink thin"))
        for x, y in ((40, 250), (40, 180), (48, 112), (80, 66), (128, 52), (176, 66), (208, 112), (216, 180), (216, 250))
    ],
    [dot(x, y, 6, "yellow thin") for x, y in ((40, 250), (40, 180), (48, 112), (128, 52), (208, 112), (216, 250))],
    [shape(f"M{x} {y}q10-14 22-4q-10 14-22 4z", "green thin") for x, y in ((54, 214), (28, 144), (100, 50), (196, 150))],
    slab(92, 16, 72, 26, "cream", words(36, 19, 14, "TODAY"), radius=4, weight=3),
    size=(256, 320),
)
album.add(
    "wedding_car",
    oval(176, 150, 136, 9, "shade"),
    slab(48, 70, 264, 62, "white", box(0, 34, 264, 8, "pink"), radius=20),
    solid("M96 72l30-48h96l36 48z", "white", shape("M112 70l22-36h34v36zM178 70V34h36l26 36z", "sky"), weight=4),
    [ball(x, 132, 22, "ink", dot(0, 0, 9, "silver")) for x in (104, 256)],
    dot(306, 92, 7, "yellow thin"),
    words(180, 104, 18, "JUST MARRIED", "magenta"),
    [stroke(f"M48 {y}L{30 - 9 * i} {128 + 8 * i}", "slate", 2) for i, y in enumerate((88, 100, 112))],
    [box(23 - 9 * i, 126 + 8 * i, 14, 18, "silver thin", 2) for i in range(3)],
    size=(320, 160),
)
# The party: its machines sell only surprises, and its candle sits where nobody would look.
vending_machine("party", "magenta", "SURPRISE!", "present", price="?¢")
vending_machine("party_soda", "pink", "FIZZ POP!", "present", price="?¢")
album.add(
    "cupcake",
    box(44, 8, 8, 34, "white thin"),
    grid(1, 3, 0, 10, shape("M44 14l8-4v5l-8 4z", "red")),
    stroke("M48 8V2", "ink", 2),
    solid("M14 60q0-26 34-26t34 26z", "pink", grid(5, 2, 13, 9, box(22, 42, 5, 3, "yellow", 1)), shape("M70 36q12 8 12 24H66z", "shade")),
    solid("M12 58h72l-10 36H22z", "teal", grid(5, 1, 13, 0, stroke("M24 62l3 30", "sea", 3)), shape("M66 58h18l-10 36h-8z", "shade")),
    size=(96, 96),
)
album.add(
    "candle_flame",
    shape("M16 42q-15-12 0-40q15 28 0 40z", "orange thin"),
    shape("M16 38q-8-8 0-22q8 14 0 22z", "yellow"),
    size=(32, 44),
)
album.add(
    "code_wall",
    bricks("pink", 256, 256),
    faded(0.5, grid(8, 1, 32, 0, dot(16, 20, 10, "magenta"))),
    slab(40, 36, 176, 52, "white", radius=10),
    words(128, 72, 26, "STAFF PARTY", "magenta"),
    put(128, 140, solid(rounded(-40, -26, 80, 52, 8), "yellow"), words(0, 10, 22, "? ? ? ?", "ink"), turn=-4),
    words(128, 216, 16, "no guests beyond this wall", "plum"),
    size=(256, 256),
)
album.add(
    "digit_button",
    slab(6, 6, 116, 116, "yellow", radius=18),
    dot(64, 64, 40, "white thin"),
    size=(128, 128),
)
album.add(
    "glitch_door",
    box(0, 0, 128, 256, "night"),
    [box(0, y, 128, 6 + y % 13, ("magenta", "teal", "lime", "ink")[y % 4]) for y in range(8, 250, 23)],
    faded(0.6, [box((y * 37) % 100, y, 28, 5, "white") for y in range(14, 250, 19)]),
    box(10, 16, 108, 240, "hollow bold"),
    words(64, 44, 17, "Untitled2", "white", 3),
    size=(128, 256),
)
