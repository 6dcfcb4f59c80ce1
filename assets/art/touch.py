"""On-screen controls. The icons go on top of `button`."""

from _pen import Album, around, ball, box, circle, dot, faded, icon, put, shape, slab, solid, star, stroke, tube
from hud import HAND, SHOE
from items import album as items
from ui import album as ui

album = Album(128, 128)
frames = album.frames


def enlarged(drawing):
    """A 64 by 64 drawing, filling the button."""
    return put(22, 22, drawing, scale=1.3)


album.add(
    "joystick_base",
    faded(0.45, dot(128, 128, 120, "night")),
    tube(circle(128, 128, 118), "paper", 6),
    around(128, 128, 4, shape("M-16-84l16-20 16 20z", "paper thin")),
    size=(256, 256),
)
album.add("joystick_knob", ball(64, 64, 58, "orange", weight=6), stroke(circle(64, 64, 34), "rust", 5))
album.add("button", faded(0.6, dot(64, 64, 58, "night")), tube(circle(64, 64, 58), "paper", 4))
album.add("button_pressed", dot(64, 64, 58, "teal"), tube(circle(64, 64, 58), "yellow", 4))
album.add("run", put(6, 0, enlarged(SHOE)), stroke("M18 54h12M14 66h16M18 78h12", "white", 4))
album.add("interact", enlarged(HAND))
album.add("use", star(64, 64, 46, "yellow thin", 8, 0.7), icon(64, 64, items["soda"], 0.55))
album.add(
    "look_back",
    shape("M28 74q36-36 72 0q-36 36-72 0z", "white thin"),
    dot(56, 74, 12, "blue thin"),
    dot(56, 74, 5, "ink"),
    tube("M94 48q-26-26-56-2m0-14v14h14", "yellow", 5),
)
album.add("drop", icon(64, 44, items["present"], 0.42), put(42, 68, ui["arrow_down"], scale=0.7))
album.add("jump", tube("M48 100l32-7-32-8 32-7-24-8", "silver", 3), put(32, 14, SHOE))
album.add(
    "map",
    solid("M26 38l25-8 26 8 25-8v60l-25 8-26-8-25 8z", "paper", box(51, 20, 26, 90, "shade")),
    stroke("M36 82q10-30 24-12t20-12", "blue", 3, "3 6"),
    stroke("M82 44l12 12m0-12L82 56", "red", 4),
)
album.add("pause", slab(38, 34, 20, 60, "white"), slab(70, 34, 20, 60, "white"))
album.add("left", enlarged(ui["arrow_left"]))
album.add("right", enlarged(ui["arrow_right"]))
album.add(
    "save",
    solid("M32 32h54l10 10v54H32z", "blue"),
    box(46, 32, 34, 22, "silver thin"),
    box(67, 37, 7, 12, "ink"),
    box(42, 66, 44, 30, "white thin"),
    stroke("M50 76h28M50 86h20", "red", 2),
)
album.add(
    "chat",
    solid("M40 34h48q14 0 14 14v22q0 14-14 14H62l-20 16 2-16q-18 0-18-14V48q0-14 14-14z", "white"),
    stroke("M46 59h40", "ink", 9, "0 18"),
)
album.add(
    "light",
    shape("M72 54l34-18v56L72 74z", "yellow thin"),
    solid("M24 55h32l16-9v36l-16-9H24z", "silver"),
    box(36, 50, 10, 6, "red thin"),
)
album.add("cheats", enlarged(ui["star"]))
