"""The farm trip: the corn that hides the way, and the flag at its heart."""

from _pen import Album, box, dot, faded, grid, put, shape, slab, solid, stroke

album = Album(128, 128)
frames = album.frames


def stalk(x, height):
    return put(
        x,
        128,
        stroke(f"M0 0V{-height}", "green", 6),
        [solid(f"M0 {-y}q{side * 22}-6 {side * 30}-26q{-side * 20} 4 {-side * 30} 18z", "lime")
         for y, side in ((30, 1), (52, -1), (76, 1), (96, -1)) if y < height],
        solid(f"M-6 {-height + 24}q6-30 12 0z", "yellow", stroke(f"M0 {-height + 20}v-16", "gold", 2)),
    )


album.add(
    "corn",
    box(0, 0, 128, 128, "forest"),
    [stalk(x, h) for x, h in ((10, 118), (34, 104), (58, 122), (82, 110), (106, 120), (126, 100))],
    faded(0.3, box(0, 100, 128, 28, "ink")),
)
album.add(
    "flag",
    stroke("M30 250V20", "brown", 10),
    solid("M34 24q50-16 90 0t86 6v80q-46-12-86-2t-90 2z", "red", faded(0.4, grid(4, 2, 44, 40, box(44, 28, 22, 20, "white")))),
    size=(256, 256),
)
album.add(
    "reaper",
    slab(10, 40, 236, 120, "red", box(20, 20, 60, 60, "sky"), radius=14, weight=7),
    [dot(x, 170, 24, "ink") for x in (60, 196)],
    [shape(f"M{x} 190l12-30 12 30z", "silver thin") for x in range(12, 240, 24)],
    size=(256, 220),
)
