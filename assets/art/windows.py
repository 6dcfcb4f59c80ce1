"""Windows to lay over a wall tile that has PANE cut out."""

from _pen import Album, box, faded, rectangle, shape, stroke

album = Album(256, 256)
frames = album.frames
PANE = rectangle(40, 52, 176, 112)
SHARDS = "M40 52h176v112h-176zM56 64l36 22 10-26 28 20 30-22 8 28 38-14-18 36 20 42-42-16-14 24-26-20-30 20-8-26-40 16 18-38z"


def window(glass, colour):
    return [
        glass,
        shape(rectangle(31, 43, 194, 130) + PANE, f"{colour} thin"),
        box(24, 166, 208, 12, f"{colour} thin", 3),
        box(30, 180, 196, 5, "shade"),
    ]


def whole(tint, colour):
    glass = [
        faded(0.3, shape(PANE, tint)),
        shape("M52 164l54-112h20l-54 112zM82 164l54-112h7l-54 112z", "shine"),
        box(40, 80, 176, 6, f"{colour} thin"),
        box(125, 52, 6, 28, f"{colour} thin"),
    ]
    return window(glass, colour)


def broken(tint, colour):
    return window(
        [faded(0.6, shape(SHARDS, tint)), stroke(SHARDS + "M56 64l-16-12M208 150l8 14M160 58l4-6", "ink", 2)], colour
    )


album.add("whole", whole("sky", "white"))
album.add("broken", broken("sky", "white"))
album.add("dark", whole("ink", "slate"))
album.add("dark_broken", broken("night", "slate"))
