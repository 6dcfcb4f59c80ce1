"""The system's fonts that the game ships with, under short names."""

from pathlib import Path

from .copies import copy_job
from .job import Place, SourceError

SYSTEM_FONTS = Path("/usr/share/fonts")

FONTS = {
    "comic": "ComicNeue-Regular.[ot]tf",
    "comic_bold": "ComicNeue-Bold.[ot]tf",
    "sans": "DejaVuSans.ttf",
    "mono": "DejaVuSansMono.ttf",
}


def jobs(_assets):
    for name, pattern in FONTS.items():
        file = min(SYSTEM_FONTS.glob(f"*/*/{pattern}"), default=None)
        if file is None:
            raise SourceError(Place(Path(__file__)), f"the font {pattern} is not installed under {SYSTEM_FONTS}")
        yield copy_job(file, f"fonts/{name}{file.suffix}")
