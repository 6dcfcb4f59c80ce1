"""An emblem, 128 by 128, and a colour for each school subject."""

from _pen import ball, box, dot, face, grid, oval, put, shape, slab, solid, stroke, tube

EARTH = ball(
    64,
    64,
    48,
    "sky",
    shape("M24 34q26-16 34 2t-12 20 4 22-12 22-6-30-16-12zM76 22l30 14 8 34-18-4-4 30-16-14 4-22-12-14z", "green thin"),
)
SUBJECTS = {
    "math": (
        "blue",
        [
            slab(14, 22, 100, 84, "paper"),
            [
                [stroke(f"M16 {y}h96"), [dot(x, y, 8, f"{colour} thin") for x in beads]]
                for y, colour, beads in (
                    (42, "red", (30, 46, 96)),
                    (64, "yellow", (30, 80, 96)),
                    (86, "green", (30, 46, 62)),
                )
            ],
        ],
    ),
    "english": (
        "red",
        [
            slab(26, 82, 50, 34, "navy", radius=10),
            box(38, 72, 26, 12, "silver thin"),
            solid("M56 66Q52 16 118 8q-2 22-16 28l4 4q-14 22-50 26z", "white"),
            stroke("M50 78q16-38 48-58"),
        ],
    ),
    "spelling": (
        "yellow",
        [
            oval(52, 34, 13, 22, "white thin"),
            oval(74, 36, 12, 19, "sky thin"),
            shape("M20 70L4 80l18 6z", "ink"),
            solid("M16 78a42 30 0 1 0 84 0a42 30 0 1 0-84 0z", "orange", grid(2, 1, 24, 0, box(32, 40, 11, 80, "ink"))),
            stroke("M92 54l-2-16M104 54l8-14"),
            dot(97, 72, 23, "yellow thin"),
            face(97, 72, 0.7),
        ],
    ),
    "history": (
        "rust",
        [
            solid(
                "M34 20h60q0 30-24 44q24 14 24 44H34q0-30 24-44q-24-14-24-44z",
                "white",
                shape("M30 40h68L66 66v22l30 22H32l30-22V66z", "gold"),
            ),
            slab(24, 8, 80, 14, "wood"),
            slab(24, 106, 80, 14, "wood"),
        ],
    ),
    "geography": ("green", EARTH),
    "geology": (
        "grey",
        [
            shape("M50 46q-22-26-4-30q8 4 12 14q2-26 14-22t0 22q22-14 20 0L78 46z", "yellow thin"),
            solid(
                "M8 114l38-70h36l38 70z",
                "umber",
                stroke("M10 98q50-12 110 2", "tan", 6),
                shape("M40 40h50l2 26-12-6-8 22-10-20-14 10-10-8z", "red"),
            ),
        ],
    ),
    "science": (
        "purple",
        [
            [
                put(64, 64, tube("M-52 0a52 19 0 1 0 104 0a52 19 0 1 0-104 0", "mint", 3), turn=turn)
                for turn in (0, 60, 120)
            ],
            ball(64, 64, 12, "red", weight=3),
            dot(112, 58, 6, "yellow thin"),
            dot(38, 22, 6, "yellow thin"),
        ],
    ),
}
