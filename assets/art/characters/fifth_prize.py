"""5th Prize: a potato battery on a roller skate, with forks for arms and one dim bulb.

View 0 is the front; the index grows as the viewer walks round to his right side.
"""

from _turntable import Lathe, ball, box, oval, patch, rod, views, wheel

SPOTS = [(70, 330), (100, 220), (140, 300), (175, 200), (215, 320), (250, 240), (290, 310), (320, 200)]


def potato():
    body = ball("tan", (0, 268, 0), 104, 126)
    for bearing, height in SPOTS:
        body.paint("wood", oval(0, height, 8, 5), bearing).paint("wood", oval(14, height - 14, 4), bearing)
    body.paint("white line", oval(-36, 308, 33)).paint("ink", oval(-28, 302, 13)).paint("white", oval(-24, 307, 4))
    body.paint("white line", oval(38, 298, 21)).paint("ink", oval(42, 303, 8))
    body.paint("maroon line", [(-48, 250), (0, 244), (44, 258), (30, 222), (0, 212), (-32, 220)])
    body.paint("white thin", patch(-20, 229, 0, 245))
    body.paint("green thin", [(-12, 200), (-20, 164), (0, 172), (20, 164), (12, 200)], 42)
    body.paint("green thin", oval(0, 204, 25), 42).paint("white", oval(0, 204, 18), 42)
    five = [(8, 216), (-8, 216), (-8, 202), (3, 202), (3, 196), (-8, 196), (-8, 191), (8, 191), (8, 207), (-3, 207)]
    body.paint("ink", five + [(-3, 211), (8, 211)], 42)
    return body.paint("silver thin", [(-44, 250), (36, 286), (44, 262), (-36, 226)], 180)


def skate():
    boot = Lathe("sky", [(62, 62), (160, 66)], z=-8)
    for height in (112, 132):
        boot.paint("white thin", patch(-26, height, 26, height + 9))
    solids = [boot, rod("sky", (0, 86, 50), (0, 84, 96), 40, 34), box("white", (0, 50, 20), (110, 14, 190))]
    solids.append(ball("red", (0, 42, 128), 17))
    for side in (-1, 1):
        for z in (-48, 76):
            solids += wheel("magenta", "white", (side * 68, 28, z), 28, 28)
    return solids


def fork(side):
    neck = (side * 172, 278, 70)
    solids = [rod("silver", (side * 104, 246, 14), neck, 8)]
    for spread in (-26, 0, 26):
        solids.append(rod("silver", neck, (side * 196, 316 + spread, 116 - spread), 7, 4))
    return solids


def figure():
    bulb = ball("yellow", (0, 452, 0), 31, 34).paint("shine", oval(-12, 462, 7, 10))
    solids = [potato(), bulb, Lathe("silver", [(388, 18), (422, 18)], shaded=False)] + skate()
    for side, metal, wire in ((-1, "rust", "red"), (1, "grey", "blue")):
        terminal = (side * 84, 412, 0)
        solids += [rod(metal, (side * 62, 372, 0), terminal, 9), rod(wire, terminal, (side * 22, 404, 0), 5)]
        solids += fork(side)
    return solids


def frames():
    yield from views("view", figure(), 16)
