"""The unit of work, and how faults in sources are reported."""

import functools
import hashlib
import re
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, NamedTuple


class Place(NamedTuple):
    """A line of a source file."""

    file: Path
    line: int = 1

    def __str__(self):
        return f"{self.file}:{self.line}"


class Fault(Exception):
    """Something is wrong with the source in hand; whoever knows its place turns this into a `SourceError`."""


class SourceError(Exception):
    def __init__(self, place, message):
        super().__init__(f"{place}: {message}")


@dataclass(frozen=True)
class Job:
    """Makes some output files from a source."""

    name: str
    """Unique, and the same on every machine: "clip TOV_Slap"."""

    place: Place

    digest: str
    """The `fingerprint` of everything that the outputs depend on."""

    make: Callable[[Path, Path], None]
    """Called with two empty folders: one that stands for the output folder, and one for scratch files."""

    caption: tuple[str, str] | None = None
    """A row for the caption table: key and text."""


def fingerprint(*parts):
    """A hash of bytes, of files' contents, and of any other values as they print."""
    digest = hashlib.sha256()
    for part in parts:
        if isinstance(part, Path):
            part = part.read_bytes()
        digest.update(hashlib.sha256(part if isinstance(part, bytes) else repr(part).encode()).digest())
    return digest.hexdigest()[:24]


@functools.cache
def code_of(*modules):
    """The fingerprint of modules of this package, so that changing how a thing is made remakes it."""
    return fingerprint(*(Path(__file__).with_name(f"{module}.py") for module in modules))


def clip_job(clip, place, digest, make, caption):
    """A job for a clip. Voices, effects and music share one space of names."""
    if not re.fullmatch(r"\w[\w-]*", clip, re.ASCII):
        raise SourceError(place, f'"{clip}" is not a clip name: use letters, digits, "_" and "-"')
    return Job(f"clip {clip}", place, digest, make, (clip, caption) if caption else None)


def check_names_are_unique(jobs):
    places = {}
    for job in jobs:
        if job.name in places:
            raise SourceError(job.place, f"duplicate {job.name}, first defined at {places[job.name]}")
        places[job.name] = job.place
