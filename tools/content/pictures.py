"""Pictures: art/<folder>/<name>.svg, or <name>.py for a figure that is drawn by code.

The root of an SVG may have children `<g class="frame" id="slap_0">`. Each is then a picture of its own,
"<folder>/<name>/slap_0", drawn with everything that is not a frame. A figure's `frames()` yields pairs of a frame's
name and its SVG text. It can import the modules of its own folder and of art/; those whose names start with "_" are
no pictures themselves.
"""

import copy
import functools
import json
import re
import sys
from pathlib import Path
from xml.etree import ElementTree
from xml.parsers import expat

from .files import created
from .job import Fault, Job, Place, SourceError, code_of, fingerprint
from .programs import run

SVG = "http://www.w3.org/2000/svg"
IMPORT = re.compile(r"^ *(?:from|import) .*", re.MULTILINE)

ElementTree.register_namespace("", SVG)


def jobs(assets):
    art = assets / "art"
    palette = art / "palette.css"
    files = sorted(file for file in art.rglob("*") if file.suffix in (".svg", ".py"))
    if files and not palette.exists():
        raise SourceError(Place(palette), "the palette is missing")
    common = fingerprint(code_of("pictures", "figure"), *art.glob(palette.name))
    for file in files:
        if not file.name.startswith("_"):
            name = file.relative_to(art).with_suffix("").as_posix()
            sources = _with_imports(file, art) if file.suffix == ".py" else [file]
            make = functools.partial(_make, file, name, palette)
            yield Job(f"picture {name}", Place(file), fingerprint(common, *sources), make)


def _with_imports(figure, art):
    """A figure's file and every module of the art that it imports, directly or not."""
    found = [figure]
    for file in found:
        for statement in IMPORT.findall(file.read_text(errors="replace")):
            names = re.findall(r"\w+", statement)
            folders = [figure.parent, art] + [art / name for name in names]
            for module in (folder / f"{name}.py" for folder in folders for name in names):
                if module not in found and module.is_file():
                    found.append(module)
    return found


def _make(file, name, palette, out, scratch):
    frames = _figure_frames(file, palette.parent, scratch) if file.suffix == ".py" else _svg_frames(file)
    for frame, svg in frames:
        picture = name if frame is None else f"{name}/{frame}"
        if not re.fullmatch(r"[a-z0-9_]+(/[a-z0-9_]+)*", picture):
            raise Fault(f'the name "{picture}" is not lower_snake_case')
        png = created(out / "pictures" / f"{picture}.png")
        if png.exists():
            raise Fault(f'duplicate frame "{frame}"')
        run("rsvg-convert", "--stylesheet", palette, "--output", png, feed=svg.encode())


def _svg_frames(file):
    try:
        root = ElementTree.parse(file).getroot()
    except ElementTree.ParseError as error:
        raise SourceError(Place(file, error.position[0]), expat.ErrorString(error.code)) from None
    frames = [child for child in root if "frame" in child.get("class", "").split()]
    if not frames:
        yield None, ElementTree.tostring(root, encoding="unicode")
    for frame in frames:
        # The other frames become definitions: unseen, but this one may still <use> them.
        hidden = ElementTree.Element(f"{{{SVG}}}defs")
        hidden.extend(other for other in frames if other is not frame)
        picture = copy.copy(root)
        picture[:] = [child for child in root if child is frame or child not in frames] + [hidden]
        yield frame.get("id", ""), ElementTree.tostring(picture, encoding="unicode")


def _figure_frames(file, art, scratch):
    report_file = scratch / "frames.json"
    run(sys.executable, "-B", Path(__file__).with_name("figure.py"), file, art, report_file)
    report = json.loads(report_file.read_bytes())
    if "error" in report:
        raise SourceError(Place(report["file"], report["line"]), report["error"])
    return report["frames"]
