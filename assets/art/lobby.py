"""The multiplayer lobby: the avatar's face, the room code's eyes and copy mark, a stranger's picture, the region globe
and the swatches of the colour picker."""

from _pen import Album, ball, box, circle, dot, eye, face, put, rounded, shape, solid, stroke, tube

album = Album(64, 64)
frames = album.frames

# Drawn on the front of the avatar's head, a quad of 1 by 1 units; the rest is clear.
album.add(
    "avatar_face",
    eye(44, 54, 11, 0.4),
    eye(84, 52, 14, -0.3),
    stroke("M40 86q24 20 48 0", "ink", 6),
    dot(30, 76, 7, "shade"),
    dot(98, 76, 7, "shade"),
    size=(128, 128),
)

# The room code, shown and masked.
album.add("eye_open", solid("M4 32Q32 4 60 32Q32 60 4 32z", "white"), dot(32, 32, 12, "sky"), dot(32, 32, 6, "ink"))
album.add(
    "eye_shut",
    solid("M4 32Q32 4 60 32Q32 60 4 32z", "silver"),
    stroke("M10 34q22 16 44 0", "ink", 4),
    stroke("M10 54L54 10", "red", 7),
)
album.add(
    "copy",
    solid(rounded(6, 4, 34, 42, 6), "white"),
    solid(rounded(22, 18, 34, 42, 6), "yellow"),
    stroke("M30 32h18M30 40h18M30 48h12", "ink", 3),
)

# A player without a picture of his own: a cut-out head on a sticker.
album.add(
    "stranger",
    ball(64, 64, 60, "mint"),
    solid(circle(64, 54, 26), "peach"),
    shape("M22 118q6-36 42-36t42 36z", "teal line"),
    put(64, 56, face(0, 0, 0.9)),
    size=(128, 128),
)

album.add(
    "globe",
    ball(32, 32, 26, "sky"),
    shape("M16 20q8-6 14 0t4 12q-8 4-6 12q-8-2-10-10t-2-14zM38 14q10 2 12 12q-6 2-10-2t-2-10zM40 40q6-2 10 2q-4 8-10 8z",
          "green thin"),
    stroke(circle(32, 32, 26), "ink", 4),
)

# A turn of the preview.
album.add("turn_left", tube("M46 18Q14 14 14 38", "orange", 8), shape("M4 34l10 16 12-14z", "orange thin"))
album.add("turn_right", tube("M18 18Q50 14 50 38", "orange", 8), shape("M60 34l-10 16-12-14z", "orange thin"))

# The hues of the colour slider, left to right, on a track.
HUES = ["#e03c3c", "#f5872e", "#ffd83d", "#a8dc4a", "#3fa84f", "#1fa6a0", "#3a76dd", "#7b46b8", "#d8489f", "#fffdf5",
        "#241a2e"]
album.add(
    "hue_track",
    '<defs><linearGradient id="hues">',
    [f'<stop offset="{index / (len(HUES) - 1):.3f}" stop-color="{hue}"/>' for index, hue in enumerate(HUES)],
    "</linearGradient></defs>",
    '<rect x="3" y="3" width="506" height="26" rx="12" fill="url(#hues)" class="line"/>',
    size=(512, 32),
)

# A person-shaped badge for the avatar button, and the five parts as stickers.
album.add(
    "avatar_badge",
    solid(rounded(18, 30, 28, 26, 8), "blue"),
    solid(circle(32, 20, 12), "peach"),
    shape("M20 14q12-12 24 0v-4h-24z", "brown thin"),
    box(22, 54, 8, 8, "green"),
    box(34, 54, 8, 8, "green"),
)

# A player's portrait, in layers of one size that the avatar's colours tint: white parts with dark outlines.
PORTRAIT = (128, 160)
album.add("portrait_legs", solid(rounded(40, 108, 23, 42, 5), "white"), solid(rounded(65, 108, 23, 42, 5), "white"),
          box(36, 146, 30, 10, "ink", 4), box(62, 146, 30, 10, "ink", 4), size=PORTRAIT)
album.add("portrait_arms", solid(rounded(16, 72, 22, 44, 8), "white"), solid(rounded(90, 72, 22, 44, 8), "white"),
          size=PORTRAIT)
album.add("portrait_torso", solid(rounded(32, 68, 64, 50, 10), "white"), shape("M52 68l12 10 12-10z", "shade"),
          size=PORTRAIT)
album.add("portrait_body", solid(rounded(38, 18, 52, 52, 9), "white"), solid(circle(27, 120, 8), "white"),
          solid(circle(101, 120, 8), "white"), size=PORTRAIT)
album.add("portrait_face", put(64, 46, face(0, 0, 0.85)), size=PORTRAIT)
album.add("portrait_hair", solid("M34 34q0-26 30-26t30 26v10q-8-6-12-14q-18 10-40 4q-4 6-8 10z", "white"),
          size=PORTRAIT)
album.add("portrait_cap", solid("M34 26q0-22 30-22t30 22z", "red"), solid(rounded(60, 20, 48, 9, 4), "red"),
          dot(64, 6, 4, "yellow"), size=PORTRAIT)
album.add("portrait_glasses", solid(circle(52, 42, 9), "sky"), solid(circle(76, 42, 9), "sky"),
          stroke("M61 42h6", "ink", 3), size=PORTRAIT)
album.add("portrait_bowtie", solid("M64 74l-14-8v16zM64 74l14-8v16z", "magenta"), dot(64, 74, 4, "plum"),
          size=PORTRAIT)
album.add("portrait_party_hat", solid("M44 22L62 2L80 20z", "lime"), dot(62, 4, 5, "yellow"), size=PORTRAIT)

# What each player plays on, beside his name in the school's list of players.
SCREEN_GLOW = shape("M14 14h22l-22 16z", "shine")
album.add(
    "device_windows",
    solid(rounded(6, 6, 52, 38, 5), "slate"),
    box(11, 11, 42, 28, "sky"),
    box(14, 14, 16, 10, "blue"),
    box(34, 14, 16, 10, "teal"),
    box(14, 27, 16, 9, "lime"),
    box(34, 27, 16, 9, "yellow"),
    solid("M26 44h12l3 10H23z", "grey"),
    solid(rounded(16, 52, 32, 7, 3), "slate"),
)
album.add(
    "device_macos",
    solid(rounded(12, 10, 40, 30, 5), "silver"),
    box(16, 14, 32, 22, "lilac"),
    SCREEN_GLOW,
    solid("M4 44h56l-4 10H8z", "silver"),
    box(26, 46, 12, 3, "grey", 1.5),
)
album.add(
    "device_linux",
    solid(rounded(6, 8, 52, 40, 5), "night"),
    stroke("M14 20l8 6-8 6", "lime", 4),
    stroke("M26 34h12", "lime", 4),
    solid("M24 48h16l2 6H22z", "slate"),
    solid(rounded(14, 52, 36, 7, 3), "night"),
)
album.add(
    "device_android",
    solid(rounded(18, 4, 28, 56, 7), "green"),
    box(22, 12, 20, 36, "mint"),
    dot(32, 54, 2.5, "forest"),
    stroke("M28 8h8", "forest", 2),
)
album.add(
    "device_browser",
    solid(rounded(4, 8, 56, 46, 6), "white"),
    box(4, 8, 56, 12, "orange", 6),
    dot(11, 14, 2.5, "white"),
    dot(18, 14, 2.5, "white"),
    box(26, 11, 28, 6, "white", 3),
    ball(32, 37, 12, "sky"),
    stroke("M20 37h24M32 25q-8 12 0 24q8-12 0-24", "ink", 2),
)
