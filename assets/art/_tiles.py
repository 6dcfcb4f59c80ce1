"""Patterns that repeat seamlessly on a tile of 256 by 256."""

import random

from _pen import box, dot, faded, grid, put, stroke

TILE = 256
PARTY_COLOURS = ["red", "yellow", "teal", "magenta", "blue", "lime", "orange"]


def fill(colour, top=0, bottom=TILE):
    return box(0, top, TILE, bottom - top, colour)


def band(colour, top, height):
    """An outlined strip from edge to edge."""
    return [box(-8, top, TILE + 16, height, f"{colour} thin"), box(0, top + 2, TILE, min(3, height / 4), "shine")]


def scatter(count, seed, draw):
    """Calls draw(chance) at random places; what crosses an edge comes back on the other side."""
    chance = random.Random(seed)
    marks = []
    for _ in range(count):
        x, y, mark = chance.randrange(TILE), chance.randrange(TILE), draw(chance)
        marks += [
            put(x + dx, y + dy, mark)
            for dx in (-TILE, 0, TILE)
            for dy in (-TILE, 0, TILE)
            if -40 < x + dx < TILE + 40 and -40 < y + dy < TILE + 40
        ]
    return marks


def specks(count, *colours):
    return scatter(count, count, lambda chance: dot(0, 0, chance.choice([1, 1.5, 2.2]), chance.choice(colours)))


def bricks(colour, width, height, top=0, bottom=TILE, joint="ink", strength=0.22, stagger=True):
    """Courses of bricks, tiles or boards, a few of them darker or lighter than the rest."""
    chance = random.Random(width * height)
    tones, joints = [], []
    for row, y in enumerate(range(top, bottom, height)):
        shift = width // 2 if stagger and row % 2 else 0
        tall = min(height, bottom - y)
        for x in range(shift, TILE + shift, width):
            tone = chance.choice(["shade", "shine", None, None, None])
            tones += [box(left, y, width, tall, tone) for left in (x, x - TILE) if tone]
        joints += [f"M{x} {y}v{tall}" for x in range(shift, TILE + 1, width)] + [f"M0 {y}h{TILE}"]
    joints.append(f"M0 {bottom}h{TILE}")
    return [fill(colour, top, bottom), faded(0.35, tones), faded(strength, stroke("".join(joints), joint, 2.5))]


def checks(first, second, side, top=0, rows=None):
    rows = rows or TILE // side
    return [
        fill(first, top, top + rows * side),
        [
            box(column * side, top + row * side, side, side, second)
            for row in range(rows)
            for column in range(TILE // side)
            if (row + column) % 2
        ],
    ]


def row_of(step, *drawing):
    """A drawing repeated from edge to edge."""
    return put(-step, 0, grid(TILE // step + 2, 1, step, 0, drawing))


def confetti(count):
    def piece(chance):
        return put(0, 0, box(-5, -2, 10, 5, chance.choice(PARTY_COLOURS), 1), turn=chance.randrange(180))

    return scatter(count, count, piece)
