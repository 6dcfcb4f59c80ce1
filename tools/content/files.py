"""Reading sources and writing outputs."""

import math

from .job import Place, SourceError


def created(path):
    """`path`, once its folder exists."""
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def numbered_lines(file):
    """The lines of a text file with their places."""
    try:
        text = file.read_text(encoding="utf-8")
    except UnicodeDecodeError as error:
        raise SourceError(Place(file, error.object.count(b"\n", 0, error.start) + 1), "not UTF-8 text") from None
    return [(Place(file, number), line) for number, line in enumerate(text.splitlines(), 1)]


def statements(file):
    """The lines that are neither blank nor comments. A missing file has none."""
    lines = numbered_lines(file) if file.exists() else []
    return [(place, line) for place, line in lines if line.strip() and not line.lstrip().startswith("#")]


def table_rows(file, required, optional=0):
    """The rows of a tab-separated table, each filled up with empty cells to its full width."""
    width = required + optional
    for place, line in statements(file):
        cells = [cell.strip() for cell in line.split("\t")]
        if not required <= len(cells) <= width:
            expected = f"{required} to {width}" if optional else required
            raise SourceError(place, f"expected {expected} tab-separated columns, found {len(cells)}")
        yield place, cells + [""] * (width - len(cells))


def number(text, place):
    try:
        if math.isfinite(value := float(text)):
            return value
    except ValueError:
        pass
    raise SourceError(place, f'expected a number, found "{text}"')
