"""Murals painted by the pupils, one in each hall, so that a player who runs can tell the halls apart."""

from _pen import Album, around, ball, dot, eye, face, faded, grid, oval, put, shape, slab, sparkle, star, stroke, tube, words

album = Album(512, 256)
frames = album.frames


def mural(name, ground, *drawing, caption="", caption_colour="white"):
    """A painted board with a frame, and what the class wrote under it."""
    text = words(256, 236, 26, caption, caption_colour, outline=6) if caption else []
    album.add(name, slab(6, 6, 500, 244, ground, drawing, text, radius=14, weight=7))


mural(
    "rocket",
    "navy",
    [sparkle(40 + 61 * (i % 8), 30 + 47 * (i // 8) + 13 * (i % 3), 6 + i % 3 * 3) for i in range(32)],
    ball(420, 70, 40, "yellow", dot(406, 60, 8, "gold"), dot(432, 88, 6, "gold")),
    put(
        230,
        120,
        shape("M-26 60l-22 30 30-8zM26 60l22 30-30-8z", "red thin"),
        shape("M-12 70q12 50 24 0z", "orange"),
        shape("M-24 70v-80q24-60 48 0v80z", "white thin"),
        dot(0, -18, 11, "sky thin"),
        turn=35,
    ),
    caption="CLASS 4B GOES TO THE MOON",
)
mural(
    "whale",
    "sky",
    tube("M-20 170q64-30 128 0t128 0 128 0 128 0 128 0", "blue", 16),
    shape("M90 140q40-90 190-70q80 14 110 50l56-40-10 56 26 40-66-22q-60 60-170 50q-110-6-136-64z", "blue thin"),
    shape("M110 150q80 50 200 30q-70 30-150 10z", "white"),
    eye(170, 118, 10, 0.5),
    stroke("M230 60q-10-30-30-40M230 60q10-34 34-40M230 60v-46", "white", 6),
    caption="DIVE INTO READING",
)
mural(
    "sun",
    "orange",
    shape("M0 200q128-60 256-20t256-20v100h-512z", "lime thin"),
    around(256, 110, 16, shape("M-10-70l10-36 10 36z", "yellow thin")),
    ball(256, 110, 62, "yellow", put(256, 110, face(0, 0, 2.4, "smile"))),
    caption="EVERY DAY IS A SUNNY DAY",
    caption_colour="yellow",
)
mural(
    "dinosaur",
    "lime",
    shape(
        "M40 200q20-70 90-80q60-10 110 10q40-60 90-50q40 6 46 40l-40 6q-10 30-40 40l-10 34h-22l4-40"
        "q-40 16-80 10l-6 30h-22l2-36q-50-6-76 36z",
        "green thin",
    ),
    [shape(f"M{140 + 30 * i} {122 - (i % 2) * 6}l14-26 14 26z", "yellow thin") for i in range(5)],
    eye(398, 92, 7, 0.8),
    oval(80, 60, 30, 14, "white"),
    oval(460, 40, 36, 14, "white"),
    caption="DON'T BE EXTINCT: LEARN!",
)
mural(
    "handprints",
    "white",
    [
        put(
            50 + 62 * (i % 8),
            50 + 80 * (i // 8) + 18 * (i % 2),
            oval(0, 8, 16, 18, colour),
            [put(0, 0, oval(0, -26, 5, 12, colour), turn=angle) for angle in (-40, -15, 10, 35)],
            put(0, 0, oval(0, -20, 5, 10, colour), turn=-85),
            turn=(i * 37) % 50 - 25,
        )
        for i, colour in enumerate(["red", "blue", "yellow", "green", "magenta", "orange", "teal", "purple"] * 2)
    ],
    caption="WE WERE HERE: CLASS OF 1994",
    caption_colour="red",
)
mural(
    "owl",
    "purple",
    grid(8, 4, 64, 64, faded(0.3, star(32, 32, 8, "lilac"))),
    shape("M256 40q-90 0-90 110q0 80 90 80q90 0 90-80q0-110-90-110z", "brown thin"),
    shape("M190 50l-20-34 44 22zM322 50l20-34-44 22z", "brown thin"),
    oval(256, 170, 52, 52, "tan"),
    ball(224, 110, 28, "white", dot(224, 110, 14, "ink"), dot(229, 104, 5, "white")),
    ball(288, 110, 28, "white", dot(288, 110, 14, "ink"), dot(293, 104, 5, "white")),
    shape("M246 136h20l-10 20z", "orange thin"),
    caption="HOOT HOOT! GO OWLS!",
    caption_colour="yellow",
)
mural(
    "rainbow",
    "pink",
    [
        tube(f"M{70 + 22 * i} 210a{186 - 22 * i} {170 - 22 * i} 0 0 1 {372 - 44 * i} 0", colour, 14)
        for i, colour in enumerate(["red", "orange", "yellow", "green", "blue", "purple"])
    ],
    shape("M40 210q0-30 30-30q10-24 40-14q30-6 34 24q24 4 20 20z", "white thin"),
    shape("M372 210q0-30 30-30q10-24 40-14q30-6 34 24q24 4 20 20z", "white thin"),
    caption="BE KIND TO EVERYONE",
    caption_colour="purple",
)
