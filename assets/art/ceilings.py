"""Ceiling tiles."""

from _pen import Album, blurred, box, faded, grid, put, shape, stroke
from _tiles import bricks, fill, specks

album = Album(256, 256)
frames = album.frames

album.add(
    "plain",
    fill("paper"),
    faded(0.5, specks(260, "tan", "grey")),
    grid(3, 3, 128, 128, stroke("M0 0h128M0 0v128", "grey", 7)),
    grid(3, 3, 128, 128, stroke("M-8 0h144M0-8v144", "white", 3)),
)
LAMP = [
    blurred(10, box(56, 30, 144, 196, "white")),
    box(76, 44, 104, 168, "silver line", 8),
    box(84, 52, 88, 152, "yellow", 4),
    box(84, 52, 88, 152, "shine"),
    grid(3, 1, 28, 0, box(91, 56, 18, 144, "white", 9)),
    put(132, 150, stroke("M-4-3l8 6M-4 3l8-6", "slate", 2), box(-2, -4, 4, 8, "slate", 2)),
]
album.add("lamp", album["plain"], LAMP)
album.add("stained", album["plain"], faded(0.35, shape("M150 30q40-20 70 6t-4 56-56 4-10-66z", "tan s-wood")))
album.add(
    "vent", album["plain"], box(24, 24, 80, 80, "silver thin", 4), grid(1, 5, 0, 13, box(34, 35, 60, 6, "night", 3))
)
album.add("wood", bricks("umber", 128, 32, strength=0.5))
album.add(
    "metal", bricks("grey", 128, 128, strength=0.6, stagger=False), grid(8, 8, 32, 32, box(13, 13, 6, 6, "slate", 3))
)
album.add("dark", album["plain"], faded(0.85, fill("night")))
album.add("wood_lamp", album["wood"], LAMP)
album.add("metal_lamp", album["metal"], LAMP)
