"""1st Prize: the science fair's winning volcano, on a trolley, with oven gloves for hugging.

View 0 is the front; the index grows as the viewer walks round to his right side.
"""

from _turntable import Lathe, ball, oval, patch, rod, underneath, views, wheel


def volcano():
    cone = Lathe("wood", [(92, 138), (390, 56)])
    for bearing in range(0, 360, 45):
        cone.paint("green thin", [(-54, 92), (54, 92), (36, 124), (16, 108), (-6, 132), (-30, 110)], bearing)
        tip = 348 if bearing in (0, 45, 315) else 250 + bearing % 90
        cone.paint("orange thin", [(-25, 390), (25, 390), (20, tip + 22), (9, tip), (-9, tip), (-20, tip + 22)], bearing)
    cone.paint("ink thin", patch(-66, 268, 66, 332))
    for side in (-1, 1):
        cone.paint("lime", oval(side * 32, 301, 20, 24)).paint("ink", oval(side * 30, 298, 8, 11))
        cone.paint("pink", oval(side * 72, 244, 14, 9))
    cone.paint("white line", [(-54, 246), (0, 238), (54, 246), (38, 210), (0, 198), (-38, 210)])
    for tooth in (-24, 0, 24):
        cone.paint("ink", patch(tooth - 2, 204, tooth + 2, 240))
    cone.paint("blue thin", [(-14, 150), (-26, 98), (0, 112), (26, 98), (14, 150)])
    cone.paint("blue thin", oval(0, 158, 31)).paint("white thin", oval(0, 158, 21))
    cone.paint("ink", [(-9, 164), (-3, 163), (-3, 145), (5, 145), (5, 173), (-2, 173)])
    cone.paint("silver thin", patch(-44, 150, 44, 226), 180)
    for cell in (-20, 20):
        cone.paint("red thin", patch(cell - 12, 162, cell + 12, 214), 180)
    return cone


def figure():
    solids = [volcano(), Lathe("red", [(56, 148), (92, 148)])]
    solids += [ball("orange", (0, 398, 0), 66, 24), ball("yellow", (0, 426, 0), 36, 28)]
    solids += [ball("orange", (-40, 466, 14), 13), ball("yellow", (8, 478, -16), 12), ball("red", (46, 458, 10), 10)]
    for side in (-1, 1):
        shoulder, elbow, wrist = (side * 104, 236, 0), (side * 172, 212, 30), (side * 176, 262, 100)
        solids += [rod("silver", shoulder, elbow, 14), rod("silver", elbow, wrist, 13), ball("grey", elbow, 19)]
        solids.append(rod("red", wrist, (side * 172, 304, 140), 23, 33))
        solids.append(rod("red", (side * 160, 272, 110), (side * 128, 290, 120), 13))
        for z in (-70, 70):
            solids += underneath(wheel("night", "yellow", (side * 100, 36, z), 36, 26))
    return solids


def frames():
    yield from views("view", figure(), 16)
