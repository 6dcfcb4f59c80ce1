"""Doctor Divuro: an axolotl in a white coat, sure that everyone grows back as well as he does.

View 0 is the front; the index grows as the viewer walks round to his right side.
"""

from _turntable import Lathe, ball, drum, oval, patch, rod, underneath, view, views

# Where a hand is, for the left arm; the right arm mirrors it.
HANGING = (104, 176, 10)
RAISED = (150, 330, 40)
REACHING = (116, 262, 110)
HIDDEN = (40, 200, -70)

MOUTHS = {
    "calm": [(-44, 352), (-20, 342), (20, 342), (44, 352), (22, 335), (-22, 335)],
    "eager": [(-48, 356), (0, 350), (48, 356), (32, 328), (0, 320), (-32, 328)],
    "shocked": oval(0, 340, 15, 18),
    "angry": [(-50, 330), (-30, 354), (30, 354), (50, 330), (0, 324)],
}


def head(mood):
    angry = mood == "angry"
    skull = ball("pink", (0, 378, 0), 96, 72)
    for bearing in range(0, 360, 30):
        skull.paint("teal", patch(-22, 412, 22, 428), bearing)
    skull.paint("silver line", oval(0, 420, 24)).paint("white thin", oval(0, 420, 10))
    for side in (-1, 1):
        skull.paint("white thin", oval(side * 50, 381, 21))
        skull.paint("ink", oval(side * 47, 380, 13 if mood in ("calm", "eager") else 5))
        skull.paint("white", oval(side * 47 + 5, 386, 4)).paint("magenta", oval(side * 72, 352, 11, 6))
        if angry:
            skull.paint("ink", [(side * 22, 380), (side * 80, 402), (side * 76, 414), (side * 22, 396)])
    skull.paint("white thin" if angry else "maroon thin", MOUTHS[mood])
    if angry:
        for tooth in (-24, -8, 8, 24):
            skull.paint("ink", patch(tooth - 1.5, 327, tooth + 1.5, 354))
    solids = [skull]
    for side in (-1, 1):
        for root, tip in (((70, 418), (116, 470)), ((88, 392), (154, 414)), ((86, 362), (148, 350))):
            start, end = (side * root[0], root[1], -24), (side * tip[0], tip[1], -56)
            solids.append(rod("red" if angry else "magenta", start, end, 9, 17))
    return solids


def coat():
    body = Lathe("white", [(84, 92), (250, 72), (312, 50)])
    body.paint("mint thin", [(-30, 312), (30, 312), (0, 226)]).paint("ink", patch(-1.5, 84, 1.5, 226))
    for side in (-1, 1):
        body.paint("sea", [(side * 34, 312), (side * 42, 312), (side * 34, 240), (0, 208), (0, 217), (side * 27, 244)])
        body.paint("mint thin", patch(side * 32, 116, side * 72, 152))
    body.paint("silver thin", oval(0, 202, 15))
    return body.paint("green", patch(-30, 222, 30, 242), 180).paint("green", patch(-10, 202, 10, 262), 180)


def arm(side, hand):
    hand = (side * hand[0], hand[1], hand[2])
    shoulder = (side * 66, 276, 0)
    cuff = tuple(a + (b - a) * 0.8 for a, b in zip(shoulder, hand))
    return [rod("white", shoulder, cuff, 18, 20), ball("sky", hand, 22)]


def leg(side, stride):
    lift = 22 if stride < 0 else 0
    ankle = (side * 36, 20 + lift, stride * 44)
    toe = (side * 46, 14 + lift, stride * 44 + 40)
    return [rod("mint", (side * 34, 70, stride * 10), ankle, 20), rod("teal", ankle, toe, 19, 16)]


def hammer(grip, top):
    x, y, z = top
    head_parts = [drum("red", top, 44, 110)] + [drum("yellow", (x + end, y, z + 1), 50, 18) for end in (-62, 62)]
    return [rod("wood", grip, (x, y, z - 2), 9)] + head_parts


def figure(mood="calm", left=HANGING, right=HANGING, stride=0):
    tail = rod("magenta", (24, 100, -92), (150, 60, -150), 30, 3)
    body = [coat(), tail] + head(mood) + arm(1, left) + arm(-1, right)
    return body + underneath(leg(1, stride) + leg(-1, -stride))


def walking(stride):
    return figure(left=(104, 182, -46 * stride), right=(104, 182, 46 * stride), stride=stride)


def frames():
    yield from views("stand", figure(), 8)
    yield from views("walk_a", walking(1), 8)
    yield from views("walk_b", walking(-1), 8)
    for index, stride in enumerate((1, -1)):
        yield f"rush_{index}", view(figure("eager", REACHING, REACHING, stride), 0.08 * stride)
        yield f"angry_{index}", view(figure("angry", RAISED, RAISED, stride), 0.08 * stride)
        armed = figure("angry", HANGING, RAISED, stride) + hammer((-150, 300, 30), (-166, 436 + 8 * stride, 30))
        yield f"hammer_{index}", view(armed)
    yield "talk", view(figure("eager", RAISED))
    yield "test_ready", view(figure("calm", HIDDEN, HIDDEN))
    yield "test_left", view(figure("eager", HIDDEN, RAISED))
    yield "test_right", view(figure("eager", RAISED, HIDDEN))
    yield "shocked", view(figure("shocked", (84, 326, 80), (84, 326, 80)))
    low = (24, 190, 110)
    yield "slam", view(figure("angry", low, low) + hammer((0, 200, 100), (0, 62, 130)))
