"""Draws a figure made of convex solids from any side, in the flat outlined style of the other pictures.

A figure stands on y = 0 and faces +z, with +x on its left (the viewer's right, seen from the front). Lengths are
pixels of a canvas 512 high. View 0 is the front; the index grows as the viewer walks round to the figure's right side.
"""

import math

SIZE = 512
RESOLUTION = 1.25
FLOOR = 500
# The viewer looks slightly down: what is nearer is drawn lower, and what is higher covers what is under it.
TILT = 0.1
ROUND = [math.radians(degrees) for degrees in range(0, 360, 10)]

SHADING = (
    '<filter id="cel" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">'
    '<feOffset in="SourceAlpha" dx="-12" dy="-7"/><feComposite in="SourceAlpha" operator="out"/>'
    '<feComponentTransfer><feFuncA type="linear" slope="0.2"/></feComponentTransfer>'
    '<feComposite in2="SourceGraphic" operator="atop"/></filter>'
)


def _turn(point, yaw):
    x, y, z = point
    return x * math.cos(yaw) + z * math.sin(yaw), y, z * math.cos(yaw) - x * math.sin(yaw)


def _project(point, yaw):
    x, y, z = _turn(point, yaw)
    return round(x, 1), round(FLOOR - y + z * TILT, 1)


def _hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    points = sorted(set(points))
    return half(points) + half(reversed(points))


def _polygon(classes, points, extra=""):
    return f'<polygon class="{classes}" points="{" ".join(f"{x},{y}" for x, y in points)}"{extra}/>'


class Solid:
    """The convex hull of some points. Solids are painted far to near, by their centres."""

    def __init__(self, colour, points, shaded=False):
        self.colour = colour
        self.points = points
        self.shaded = shaded
        self.layer = 0
        self.centre = tuple(sum(axis) / len(points) for axis in zip(*points))

    def nearness(self, yaw):
        _, y, z = _turn(self.centre, yaw)
        return self.layer, z + y * TILT

    def draw(self, yaw):
        outline = _hull(_project(point, yaw) for point in self.points)
        return _polygon(f"{self.colour} line", outline, ' filter="url(#cel)"' if self.shaded else "")


class Lathe(Solid):
    """A solid turned about an upright axis, which can be painted on. `profile` is (height, radius) pairs, rising."""

    def __init__(self, colour, profile, x=0, z=0, shaded=True):
        self.profile, self.x, self.z = profile, x, z
        self.marks = []
        rings = [(x + r * math.sin(a), y, z + r * math.cos(a)) for y, r in profile for a in ROUND]
        super().__init__(colour, rings, shaded)

    def _radius(self, height):
        for (low, low_radius), (high, high_radius) in zip(self.profile, self.profile[1:]):
            if height <= high:
                return low_radius + (high_radius - low_radius) * max(0, height - low) / (high - low)
        return self.profile[-1][1]

    def paint(self, classes, outline, bearing=0):
        """Wraps a polygon of (distance round the surface, height) on the side `bearing` degrees from the front."""
        steps = 8
        mark = []
        for (u0, y0), (u1, y1) in zip(outline, outline[1:] + outline[:1]):
            for step in range(steps):
                u, y = u0 + (u1 - u0) * step / steps, y0 + (y1 - y0) * step / steps
                mark.append((math.radians(bearing) + u / max(self._radius(y), 1), y))
        self.marks.append((classes, mark))
        return self

    def _draw_mark(self, classes, mark, yaw):
        if all(math.cos(angle + yaw) <= 0.05 for angle, _ in mark):
            return ""
        # Whatever lies round the back is folded onto the edge that the mark's middle is nearer to.
        middle = sum(angle for angle, _ in mark) / len(mark)
        seen_middle = math.remainder(middle + yaw, math.tau)
        points = []
        for angle, y in mark:
            angle = max(-math.pi / 2, min(math.pi / 2, seen_middle + angle - middle)) - yaw
            radius = self._radius(y)
            points.append(_project((self.x + radius * math.sin(angle), y, self.z + radius * math.cos(angle)), yaw))
        return _polygon(classes, points)

    def draw(self, yaw):
        outline = _hull(_project(point, yaw) for point in self.points)
        marks = "".join(self._draw_mark(classes, mark, yaw) for classes, mark in self.marks)
        shading = ' filter="url(#cel)"' if self.shaded else ""
        return f"<g{shading}>{_polygon(self.colour, outline)}{marks}{_polygon('hollow line', outline)}</g>"


def ball(colour, centre, radius, half_height=None):
    x, y, z = centre
    profile = [(y - (half_height or radius) * math.cos(a), radius * math.sin(a)) for a in ROUND[:19]]
    return Lathe(colour, profile, x, z, shaded=radius > 30)


def rod(colour, start, end, radius, end_radius=None):
    return Solid(colour, ball(colour, start, radius).points + ball(colour, end, end_radius or radius).points)


def box(colour, centre, size):
    (x, y, z), (width, height, depth) = centre, size
    sides = (-0.5, 0.5)
    return Solid(colour, [(x + i * width, y + j * height, z + k * depth) for i in sides for j in sides for k in sides])


def drum(colour, centre, radius, width):
    """A cylinder on its side, its axis along x: a wheel, or a hammer's head."""
    x, y, z = centre
    ends = (x - width / 2, x + width / 2)
    return Solid(colour, [(end, y + radius * math.cos(a), z + radius * math.sin(a)) for end in ends for a in ROUND])


def wheel(colour, hub_colour, centre, radius, width):
    x, y, z = centre
    hub = (x + math.copysign(width / 2 + 2, x), y, z)
    return [drum(colour, centre, radius, width), drum(hub_colour, hub, radius * 0.45, 4)]


def underneath(solids):
    """Keeps solids behind all others from every side, as legs are under a coat."""
    for solid in solids:
        solid.layer = -1
    return solids


def oval(u, y, half_width, half_height=None):
    return [(u + half_width * math.sin(a), y + (half_height or half_width) * math.cos(a)) for a in ROUND]


def patch(left, bottom, right, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def view(solids, yaw=0):
    """The picture of a figure, `yaw` radians round from its front."""
    body = "".join(solid.draw(yaw) for solid in sorted(solids, key=lambda solid: solid.nearness(yaw)))
    pixels = int(SIZE * RESOLUTION)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels}" height="{pixels}" '
        f'viewBox="{-SIZE // 2} 0 {SIZE} {SIZE}"><defs>{SHADING}</defs>{body}</svg>'
    )


def views(name, solids, count):
    """Frames `name`_0 and up, evenly spaced round the figure."""
    for index in range(count):
        yield f"{name}_{index}", view(solids, math.tau * index / count)
