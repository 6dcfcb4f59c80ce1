"""The camp in the woods, at dusk: the fire, what lies about it, and the bus that brings the class."""

from _pen import Album, box, dot, eye, faded, oval, put, shape, slab, solid, star, stroke

album = Album(128, 128)
frames = album.frames


def pine(x, y, scale=1, colour="forest"):
    tiers = [(0, 150, 96), (0, 106, 78), (0, 66, 58)]
    return put(
        x,
        y,
        solid("M-14 0v-40h28v40z", "brown"),
        [
            solid(f"M{-width} {-height + 110}L0 {-height - 10}L{width} {-height + 110}z", colour,
                  shape(f"M0 {-height - 10}L{width} {-height + 110}H0z", "shade"))
            for _, height, width in tiers
        ],
        scale=scale,
    )


def flames(x, y, scale=1):
    return put(
        x,
        y,
        solid("M-40 0q-20-50 10-90q0 30 20 30q-6-50 20-80q10 50 30 70q10-20 6-40q30 40 10 110z", "orange"),
        solid("M-22 0q-8-34 10-56q4 20 16 20q0-30 16-46q8 34 14 50q6-8 4-18q16 26 0 50z", "yellow"),
        scale=scale,
    )


album.add("pine", pine(128, 316, 1.3), size=(256, 320))
album.add("pine_dark", pine(128, 316, 1.3, "sea"), size=(256, 320))
album.add(
    "bully_tree",
    pine(128, 316, 1.3),
    eye(100, 190, 14, 0.3),
    eye(150, 190, 14, 0.3),
    stroke("M104 230q22 14 44 0", "ink", 6),
    solid("M92 316v-40h24v40zM140 316v-40h24v40z", "navy"),
    size=(256, 320),
)
album.add("fire", flames(128, 250, 1.6), size=(256, 256))
album.add("stick", solid("M12 96l100-70 8 10-100 70z", "wood", stroke("M66 60l12 18", "umber", 4)),
          solid("M70 54l18-30 8 4-16 30z", "wood"))
album.add(
    "sticks_bundle",
    solid("M10 100l100-60 6 10-100 60z", "wood"),
    solid("M14 80l104 20-2 12-104-20z", "umber"),
    solid("M20 60l90 50-6 10-90-50z", "wood"),
    box(54, 70, 16, 30, "red thin"),
)
album.add(
    "trap_open",
    oval(64, 96, 60, 14, "shade"),
    solid("M8 90q56-30 112 0", "silver"),
    [stroke(f"M{x} 90l6-18 6 18", "grey", 4) for x in range(14, 112, 16)],
    slab(50, 82, 28, 12, "slate", radius=3),
)
album.add(
    "trap_closed",
    oval(64, 96, 60, 14, "shade"),
    solid("M10 92q54-60 108 0z", "silver", stroke("M20 84l10-8 10 8 10-8 10 8 10-8 10 8 10-8 10 8", "grey", 4)),
    slab(50, 84, 28, 12, "slate", radius=3),
)
album.add(
    "bus",
    slab(12, 40, 488, 180, "yellow", box(12, 130, 488, 14, "ink"), radius=24, weight=7),
    [slab(40 + 76 * n, 62, 60, 56, "sky", faded(0.5, shape("M0 0l30 0-30 40z", "white")), radius=8) for n in range(5)],
    slab(428, 62, 50, 130, "navy", box(20, 20, 10, 90, "ink"), radius=6),
    [dot(x, 224, 30, "ink") for x in (110, 400)],
    [dot(x, 224, 12, "silver") for x in (110, 400)],
    size=(512, 256),
)
album.add(
    "ground",
    box(0, 0, 128, 128, "forest"),
    [dot(x, y, r, "shade") for x, y, r in ((20, 30, 10), (90, 20, 8), (60, 80, 14), (110, 100, 9), (14, 110, 7))],
    [stroke(f"M{x} {y}l4-10 4 10", "green", 3) for x, y in ((40, 50), (100, 60), (70, 120), (10, 70), (120, 30))],
)
album.add("ravozu_puff", faded(0.7, dot(40, 64, 24, "white thin"), dot(80, 54, 18, "white thin"), dot(108, 44, 12, "white thin")))
album.add(
    "bus_windows",
    box(0, 0, 512, 64, "ink"),
    [slab(8 + 64 * n, 8, 52, 48, "sky", faded(0.5, shape("M4 4h24L4 36z", "white")), radius=6, weight=3) for n in range(8)],
    size=(512, 64),
)
album.add("bus_door", slab(4, 4, 120, 248, "navy", box(52, 20, 16, 210, "sky"), radius=8), size=(128, 256))
album.add("star", star(64, 64, 58, "yellow line"), star(64, 64, 30, "shine"))
album.add("star_empty", faded(0.5, star(64, 64, 58, "slate line")))
