"""SVG shapes for the school's pictures.

A drawing is a shape or any nesting of lists of shapes, back to front. `paint` is a list of palette classes.
"""

import math
import zlib
from xml.sax.saxutils import escape


def markup(drawing):
    return drawing if isinstance(drawing, str) else "\n".join(markup(part) for part in drawing)


class Album:
    """The pictures of one folder. A module publishes them with `frames = album.frames`."""

    def __init__(self, width, height):
        self.size = (width, height)
        self.pictures = {}

    def add(self, name, *drawing, size=None):
        self.pictures[name] = (size or self.size, drawing)

    def __getitem__(self, name):
        """A picture's drawing, to be used within another."""
        return self.pictures[name][1]

    def frames(self):
        for name, ((width, height), drawing) in self.pictures.items():
            root = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            yield name, markup([root, drawing, "</svg>"])


def box(x, y, width, height, paint, radius=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" class="{paint}"/>'


def oval(x, y, x_radius, y_radius, paint):
    return f'<ellipse cx="{x}" cy="{y}" rx="{x_radius}" ry="{y_radius}" class="{paint}"/>'


def dot(x, y, radius, paint):
    return oval(x, y, radius, radius, paint)


def shape(path, paint):
    return f'<path d="{path}" fill-rule="evenodd" class="{paint}"/>'


def stroke(path, colour="ink", width=3, dashes="none"):
    return (
        f'<path d="{path}" class="hollow s-{colour}" stroke-width="{width}" stroke-dasharray="{dashes}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def tube(path, colour, width):
    """A coloured stroke with the dark outline."""
    return [stroke(path, "ink", width + 7), stroke(path, colour, width)]


def words(x, y, size, text, paint="ink", outline=0):
    """Centred text whose first baseline is at y; "|" starts a new line."""

    def lines(attributes):
        return [
            f'<text x="{x}" y="{y + row * size * 1.08:.1f}" font-size="{size}" text-anchor="middle" '
            f'stroke-linejoin="round" {attributes}>{escape(line)}</text>'
            for row, line in enumerate(text.split("|"))
        ]

    edge = lines(f'class="ink s-ink" stroke-width="{outline}"') if outline else []
    return [edge, lines(f'class="{paint} s-{paint}" stroke-width="{size / 32}"')]


def put(x, y, *drawing, scale=1, turn=0, stretch=1):
    """Moves a drawing's origin to (x, y), turned clockwise in degrees; `stretch` widens or mirrors it."""
    return [f'<g transform="translate({x} {y}) rotate({turn}) scale({scale * stretch} {scale})">', drawing, "</g>"]


def icon(x, y, drawing, scale=1, turn=0):
    """Centres a 128 by 128 drawing on (x, y)."""
    return put(x, y, put(-64, -64, drawing), scale=scale, turn=turn)


def faded(opacity, *drawing):
    return [f'<g opacity="{opacity}">', drawing, "</g>"]


def clipped(path, *drawing):
    """Keeps what lies inside the path; a subpath within another cuts a hole."""
    name = f"clip{zlib.crc32(path.encode())}"
    return [
        f'<clipPath id="{name}"><path d="{path}" clip-rule="evenodd"/></clipPath>',
        f'<g clip-path="url(#{name})">',
        drawing,
        "</g>",
    ]


def blurred(radius, *drawing):
    return [
        f'<filter id="blur{radius}" x="-1" y="-1" width="3" height="3">'
        f'<feGaussianBlur stdDeviation="{radius}"/></filter>',
        f'<g filter="url(#blur{radius})">',
        drawing,
        "</g>",
    ]


def solid(path, colour, *details, weight=4.5):
    """An outlined body whose details, such as shade and shine, stay inside it."""
    return [shape(path, colour), clipped(path, details), stroke(path, "ink", weight)]


def rectangle(x, y, width, height):
    return f"M{x} {y}h{width}v{height}h{-width}z"


def rounded(x, y, width, height, radius):
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    return (
        f"M{x + r} {y}h{across}q{r} 0 {r} {r}v{down}q0 {r} {-r} {r}"
        f"h{-across}q{-r} 0 {-r} {-r}v{-down}q0 {-r} {r} {-r}z"
    )


def circle(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0z"


def slab(x, y, width, height, colour, *details, radius=6, weight=4.5):
    """An outlined box, lit from the upper left."""
    return solid(
        rounded(x, y, width, height, radius),
        colour,
        details,
        shape(f"M{x + width} {y}v{height}h{-width}v-8h{width - 8}V{y}z", "shade"),
        box(x + 6, y + 5, width * 0.45, 3, "shine", 1.5),
        weight=weight,
    )


def ball(x, y, radius, colour, *details, weight=4.5):
    """An outlined disc, lit from the upper left."""
    crescent = circle(x, y, radius * 2) + circle(x - radius * 0.2, y - radius * 0.2, radius * 1.02)
    gleam = put(x - radius * 0.45, y - radius * 0.5, oval(0, 0, radius * 0.26, radius * 0.13, "shine"), turn=-40)
    return solid(circle(x, y, radius), colour, details, shape(crescent, "shade"), gleam, weight=weight)


def star(x, y, radius, paint, points=5, inner=0.5):
    corners = []
    for corner in range(2 * points):
        reach, angle = radius * (inner if corner % 2 else 1), math.pi * corner / points
        corners.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    return shape("M" + "L".join(corners) + "z", paint)


def sparkle(x, y, radius, paint="white"):
    return star(x, y, radius, paint, 4, 0.3)


def around(x, y, count, *drawing):
    """Copies of a drawing turned evenly about (x, y)."""
    return [put(x, y, drawing, turn=360 * step / count) for step in range(count)]


def grid(columns, rows, step_x, step_y, *drawing):
    return [put(column * step_x, row * step_y, drawing) for row in range(rows) for column in range(columns)]


def eye(x, y, radius, glance=0.0):
    return [
        dot(x, y, radius, "white"),
        stroke(circle(x, y, radius), "ink", min(3, radius / 3)),
        dot(x + glance * radius * 0.45, y + radius * 0.1, radius * 0.42, "ink"),
    ]


MOUTHS = {
    "smile": stroke("M-14 10q14 14 28 0"),
    "sad": stroke("M-12 18q12-12 24 0"),
    "worried": stroke("M-14 16l7-4 7 4 7-4 7 4"),
    "shout": oval(0, 16, 7, 9, "ink"),
    "grin": [
        shape("M-22 7q22 6 44 0q-4 20-22 20t-22-20z", "white thin"),
        stroke("M-11 10v14M0 10v17M11 10v14", "ink", 2),
    ],
}


def face(x, y, scale=1, mood="smile"):
    """The odd-eyed face, 48 across, that everything in this school seems to have."""
    return put(x, y, eye(-11, -8, 8, 0.5), eye(11, -9, 10, -0.3), MOUTHS[mood], scale=scale)


def hazard(x, y, width, height, pitch=32):
    """Slanted warning stripes."""
    stripes = [
        shape(f"M{left} {y + height}l{height} {-height}h{pitch / 2}l{-height} {height}z", "ink")
        for left in range(x - height - pitch, x + width, pitch)
    ]
    return clipped(rectangle(x, y, width, height), box(x, y, width, height, "yellow"), stripes)
