"""Notebook covers."""

from _pen import Album, box, eye, grid, icon, shape, slab, stroke, tube, words
from _subjects import SUBJECTS

album = Album(128, 128)
frames = album.frames


def notebook(name, colour, emblem, title):
    album.add(
        name,
        icon(
            64,
            64,
            [
                box(28, 12, 82, 110, "white thin", 5),
                shape("M84 112h12v14l-6-4-6 4z", "red thin"),
                slab(22, 6, 82, 110, colour, box(20, 0, 14, 128, "shade"), weight=4),
                box(38, 16, 58, 20, "white thin", 3),
                words(67, 30, 11, title),
                icon(68, 74, emblem, 0.5),
                grid(1, 6, 0, 17, tube("M16 20q4-5 12-1", "silver", 1.5)),
            ],
            0.96,
            -5,
        ),
    )


for subject, (colour, emblem) in SUBJECTS.items():
    notebook(subject, colour, emblem, subject.capitalize())
notebook(
    "machine",
    "teal",
    [
        slab(16, 20, 96, 88, "silver"),
        box(28, 32, 72, 36, "night thin", 5),
        words(64, 60, 28, "1+1", "lime"),
        stroke("M34 88h60", "red", 10, "1 19"),
    ],
    "Sums",
)
notebook("secret", "night", [shape("M4 64q60-64 120 0q-60 64-120 0z", "magenta line"), eye(64, 64, 26)], "Private")
notebook("null", "grey", [stroke("M64 36a26 30 0 1 0 1 0", "ink", 8), stroke("M92 28L36 100", "red", 8)], "Nothing")
# A place on a shelf where a notebook is missing.
album.add("empty_place", stroke("M20 12h88v104H20z", "grey", 4, "10 8"), words(64, 78, 40, "?", "grey"))
