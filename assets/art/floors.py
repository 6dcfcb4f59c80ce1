"""Floor tiles, indoors and out."""

from _pen import Album, around, box, dot, faded, grid, oval, put, shape, sparkle, star, stroke, words
from _tiles import PARTY_COLOURS, bricks, checks, confetti, fill, scatter, specks

album = Album(256, 256)
frames = album.frames


def joints(side):
    count = 256 // side + 1
    return faded(0.2, grid(count, count, side, side, stroke(f"M0 0h{side}M0 0v{side}", "ink", 2)))


def lino(ground, inlay, accent):
    return [
        checks(ground, "shine", 64),
        shape("M128 64l64 64-64 64-64-64z", inlay),
        shape("M128 104l24 24-24 24-24-24z", accent),
        faded(0.35, specks(150, inlay, accent, "grey")),
        joints(64),
    ]


def carpet(colour, *pattern):
    return [fill(colour), pattern, faded(0.5, specks(420, "shade", "shine"))]


def doodle(chance):
    mark = chance.choice(
        [stroke("M-14 0l7-7 7 7 7-7 7 7", "yellow"), stroke("M-8 7l8-15 8 15z", "pink"), dot(0, 0, 5, "mint")]
    )
    return put(0, 0, mark, turn=chance.randrange(360))


album.add("hall_1", lino("cream", "teal", "orange"))
album.add("hall_2", lino("tan", "rust", "yellow"))
album.add("hall_3", lino("silver", "purple", "lime"))
album.add("hall_b1", checks("white", "sky", 64), faded(0.4, specks(120, "blue")), joints(64))
album.add("hall_b2", bricks("bronze", 64, 16, strength=0.4))
album.add("hall_b3", checks("silver", "slate", 64), faded(0.5, specks(120, "pink")), joints(64))
album.add("classroom", carpet("blue", scatter(22, 3, doodle)))
album.add("classroom_b", carpet("rust", scatter(22, 3, doodle)))
album.add("classroom_spelling", carpet("purple", scatter(22, 5, doodle)))
album.add("classroom_english", carpet("forest", faded(0.4, checks("hollow", "shade", 32))))
album.add("classroom_history", bricks("wood", 128, 32, strength=0.5), faded(0.2, checks("hollow", "shade", 128)))
album.add("classroom_geography", carpet("teal", faded(0.4, grid(4, 4, 64, 64, dot(32, 32, 6, "white")))))
album.add("classroom_geology", bricks("grey", 64, 64, strength=0.5), faded(0.4, specks(120, "rust", "tan")))
album.add("classroom_science", checks("white", "silver", 32), joints(32))
album.add(
    "rug_letters",
    fill("yellow"),
    box(8, 8, 240, 240, "red thin", 20),
    [
        words(40 + 58 * (i % 4), 78 + 58 * (i // 4), 44, letter, PARTY_COLOURS[i % 7])
        for i, letter in enumerate("ABCDEFGHIJKL")
    ],
)
album.add("rug_reading", fill("maroon"), box(12, 12, 232, 232, "gold thin", 116), box(48, 48, 160, 160, "pink thin", 80))
album.add(
    "faculty", carpet("sea", checks("hollow", "shade", 64), faded(0.5, stroke("M160 90a16 16 0 1 1 10 6", "brown", 4)))
)
album.add(
    "office",
    carpet("navy", grid(4, 4, 64, 64, stroke("M32 0l32 32-32 32-32-32z", "gold", 2), sparkle(32, 32, 10, "gold"))),
)
album.add(
    "cafeteria",
    checks("white", "red", 32),
    fill("shine"),
    joints(32),
    shape("M60 170q20-14 30 2t-8 20-28-4 6-18z", "lime"),
)
album.add(
    "library",
    bricks("wood", 128, 32, strength=0.5),
    faded(0.3, scatter(26, 1, lambda chance: stroke("M-18 0q18 4 36 0", "brown", 1.5))),
)
album.add("clinic", bricks("mint", 32, 32, joint="white", strength=0.9, stagger=False))
album.add(
    "closet",
    fill("grey"),
    specks(200, "slate", "silver"),
    oval(170, 80, 44, 26, "shade"),
    stroke("M30 150l30 14 8 30 30 10", "slate"),
    joints(256),
)
album.add("store", checks("yellow", "paper", 64), grid(4, 4, 64, 64, shape("M32 24l8 8-8 8-8-8z", "blue")), joints(64))
album.add("machine_room", fill("slate"), grid(8, 8, 32, 32, stroke("M4 12l8-8M20 20l8 8", "grey", 4)), joints(128))
# Diamonds, not squares: a dark and purple checker would read as a picture that failed to load.
album.add(
    "mystery",
    fill("night"),
    grid(4, 4, 64, 64, shape("M32 2l30 30-30 30-30-30z", "purple")),
    grid(2, 2, 128, 128, star(32, 32, 16, "yellow"), sparkle(96, 96, 14, "magenta")),
)
album.add("party", checks("lilac", "pink", 64), confetti(70))
album.add("elevator", fill("maroon"), grid(8, 8, 32, 32, dot(17, 18, 9, "shade"), dot(16, 16, 9, "red")))
album.add(
    "grass",
    fill("green"),
    scatter(90, 1, lambda chance: stroke("M-6-6l3 7M0-9v10M6-6l-3 7", chance.choice(["lime", "forest"]), 2)),
    scatter(5, 8, lambda chance: [around(0, 0, 5, dot(0, -4, 3, "white")), dot(0, 0, 2.5, "yellow")]),
)
album.add(
    "path", bricks("silver", 128, 64, strength=0.45), specks(110, "grey"), stroke("M40 64l10 18-8 14 12 12", "grey", 2)
)
album.add(
    "water",
    fill("blue"),
    fill("shine"),
    scatter(34, 6, lambda chance: stroke("M-20 0q10 10 20 0q10 10 20 0", chance.choice(["white", "sky", "blue"]))),
)
album.add(
    "conveyor",
    fill("night"),
    grid(1, 17, 0, 16, stroke("M0 0h256", "ink")),
    grid(1, 2, 0, 128, shape("M128 24l64 52v28l-64-50-64 50v-28z", "yellow thin")),
    grid(2, 1, 238, 0, box(0, -4, 18, 264, "silver thin"), grid(1, 4, 0, 64, dot(9, 32, 3, "slate"))),
)
