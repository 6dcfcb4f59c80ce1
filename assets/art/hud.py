"""What is drawn over the player's view."""

from _pen import (
    Album,
    around,
    ball,
    box,
    circle,
    dot,
    faded,
    grid,
    icon,
    put,
    rounded,
    shape,
    slab,
    solid,
    star,
    stroke,
    tube,
)
from items import album as items
from notebooks import album as notebooks

album = Album(64, 64)
frames = album.frames

HAND = solid(
    "M22 36V9q5-8 10 0v16q5-5 9 2q6-4 8 3q7-2 7 6v10l-6 14H26L10 38q4-8 12 4z",
    "white",
    box(0, 54, 64, 10, "sky"),
    stroke("M32 26v10M41 28v9M49 31v7", "ink", 2),
    weight=3.5,
)
SHOE = [
    solid("M8 18q10 8 18-2l10 14q22 4 22 16H8z", "red", dot(56, 46, 12, "white"), weight=3),
    box(6, 44, 54, 8, "white thin", 4),
    stroke("M30 26l-5 4M35 31l-5 4", "white", 2.5),
]
HEART = solid(
    "M32 57C-14 26 16-6 32 18C48-6 78 26 32 57z",
    "red",
    shape("M56 10q0 30-30 44l38 6z", "shade"),
    stroke("M14 24q0-7 7-7", "white", 4),
    weight=4,
)

album.add(
    "reticle",
    stroke(circle(32, 32, 12), "ink", 7),
    stroke(circle(32, 32, 12), "white", 3),
    dot(32, 32, 4, "ink"),
    dot(32, 32, 2, "white"),
)
album.add("hand", HAND)
# The onlooker's badge: an eye that follows somebody else.
album.add(
    "spectating",
    solid("M3 32Q32 4 61 32Q32 60 3 32z", "white", weight=4),
    ball(32, 32, 13, "sky"),
    dot(32, 32, 6, "ink"),
    dot(28, 28, 2.2, "white"),
)
# The bad-connection sign: bars that a weak signal leaves mostly empty. White, so that the ping can tint it.
album.add(
    "bad_connection",
    [box(5 + 14 * bar, 56 - 12 * (bar + 1), 11, 12 * (bar + 1), "white line" if bar == 0 else "shade", 3)
     for bar in range(4)],
    [stroke(rounded(5 + 14 * bar, 56 - 12 * (bar + 1), 11, 12 * (bar + 1), 3), "ink", 3) for bar in range(1, 4)],
    stroke("M38 10l20 20M58 10L38 30", "ink", 9),
    stroke("M38 10l20 20M58 10L38 30", "white", 4),
)
album.add("slot", faded(0.85, box(3, 3, 58, 58, "paper", 9)), stroke(rounded(3, 3, 58, 58, 9), "ink", 4))
album.add("slot_selection", tube(rounded(6, 6, 52, 52, 8), "orange", 4))
album.add("slot_2", box(3, 3, 58, 58, "wood thin", 5), box(8, 8, 48, 48, "forest thin", 2))
album.add("slot_selection_2", tube("M6 22V6h16M42 6h16v16M58 42v16H42M22 58H6V42", "yellow", 4))
# A rack is three cells at a pitch of 88, each with its own frame, and nothing beyond them: the HUD lays its two racks
# 264 apart, so the six cells meet in one even row with the same seam between every pair.
SLOT_PITCH = 88
album.add(
    "slots_2",
    grid(3, 1, SLOT_PITCH, 0, shape(rounded(16, 16, SLOT_PITCH, 96, 5) + rounded(20, 30, 80, 74, 6), "wood thin")),
    grid(24, 1, SLOT_PITCH / 8, 0, stroke("M21.5 18v6", "ink", 1.5)),
    size=(300, 134),
)
album.add("slots_1", grid(3, 1, 75, 0, solid(rounded(3, 3, 72, 70, 10), "cream", weight=4)), size=(228, 76))
album.add("stamina_track", solid(rounded(2, 2, 252, 28, 13), "night", weight=4), size=(256, 32))
album.add("stamina_fill", box(5, 5, 246, 22, "lime", 10), box(14, 8, 228, 4, "shine", 2), size=(256, 32))
album.add("stamina_icon", SHOE)
album.add(
    "stamina_scale",
    solid(
        rounded(2, 2, 276, 46, 8),
        "red",
        [box(x, 0, 280, 50, colour) for x, colour in ((56, "orange"), (112, "yellow"), (168, "lime"), (224, "green"))],
        grid(19, 1, 14, 0, stroke("M14 2v10", "ink", 2)),
        grid(4, 1, 56, 0, stroke("M56 2v22")),
        weight=4,
    ),
    size=(280, 50),
)
album.add("stamina_handle", shape("M16 4l11 20v36H5V24z", "white thin"), shape("M16 4l6 11H10z", "ink"), size=(32, 64))
album.add(
    "stamina_case", slab(3, 3, 314, 94, "tan", radius=14), grid(2, 2, 290, 70, dot(15, 15, 3, "brown")), size=(320, 100)
)
album.add("health", HEART)
album.add("health_fill", box(5, 5, 246, 22, "red", 10), box(14, 8, 228, 4, "shine", 2), size=(256, 32))
album.add("notebook_icon", notebooks["math"], size=(128, 128))
album.add(
    "exit_icon",
    slab(22, 8, 72, 112, "white"),
    box(32, 18, 52, 100, "lime thin"),
    shape("M32 18l26 10v94l-26-4z", "green thin"),
    dot(51, 74, 3, "yellow"),
    shape("M70 58h24V42l28 26-28 26V78H70z", "yellow line"),
    size=(128, 128),
)
album.add("boots", items["boots"], size=(128, 128))
album.add(
    "tv_frame",
    tube("M128 46L92 10M128 46l44-36", "silver", 2),
    dot(92, 10, 6, "red thin"),
    dot(172, 10, 6, "red thin"),
    shape("M104 52a24 18 0 0 1 48 0z", "slate thin"),
    tube("M52 232l-8 16M204 232l8 16", "brown", 6),
    solid(
        rounded(6, 50, 244, 186, 22) + rounded(24, 68, 172, 150, 20),
        "orange",
        box(0, 224, 256, 14, "shade"),
        box(26, 56, 110, 4, "shine", 2),
    ),
    grid(1, 2, 0, 42, ball(223, 92, 14, "cream", weight=3), stroke("M223 92l6-9")),
    grid(1, 5, 0, 10, stroke("M210 168h26")),
    size=(256, 256),
)
for index in range(2):
    album.add(
        f"tv_static_{index}",
        f'<filter id="snow" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="0.25 0.6" seed="{index + 1}"/>'
        '<feColorMatrix values="3 0 0 0 -1.2  3 0 0 0 -1.2  3 0 0 0 -1.1  0 0 0 0 1"/></filter><rect width="172" height="150" filter="url(#snow)"/>',
        size=(172, 150),
    )
album.add(
    "tv_alert",
    box(0, 0, 172, 150, "red"),
    star(86, 75, 120, "orange", 12, 0.4),
    dot(86, 112, 11, "gold thin"),
    solid("M44 108q14-12 14-42a28 32 0 0 1 56 0q0 30 14 42z", "yellow", box(98, 30, 40, 80, "shade")),
    dot(86, 30, 7, "yellow thin"),
    size=(172, 150),
)
album.add(
    "minimap_frame",
    solid(
        rounded(3, 3, 250, 250, 18) + rounded(16, 16, 224, 224, 8),
        "tan",
        around(128, 128, 4, grid(13, 1, 16, 0, stroke("M-96-112v-6", "brown", 2))),
        weight=4,
    ),
    dot(230, 26, 21, "white thin"),
    star(230, 26, 17, "red thin", 4, 0.3),
    size=(256, 256),
)
album.add("marker_player", shape("M32 6l22 50-22-12-22 12z", "yellow line"))
album.add("marker_character", ball(32, 32, 24, "red"), dot(24, 29, 5, "white"), dot(40, 29, 5, "white"))
album.add("marker_notebook", icon(32, 32, notebooks["geography"], 0.5))
album.add("marker_exit", icon(32, 32, album["exit_icon"], 0.5))
album.add("marker_item", star(32, 34, 27, "sky line"))

# The head teacher's slap, beside the bar that fills until his ruler may swing again.
album.add(
    "ruler",
    put(32, 32, solid(rounded(-28, -7, 56, 14, 3), "tan", grid(6, 1, 9, 0, stroke("M-22 -7v6", "ink", 2))), turn=-40),
    stroke("M44 10q8 2 10 10M48 4q10 2 12 12", "white", 3),
)
