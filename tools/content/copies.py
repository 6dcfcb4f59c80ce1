"""Sources that the game reads as they are."""

import shutil

from .files import created
from .job import Job, Place, fingerprint

FOLDERS = ("animations", "maps", "materials", "models", "prefabs", "scenes", "shaders", "text")


def jobs(assets):
    for folder in FOLDERS:
        for file in sorted((assets / folder).rglob("*")):
            if file.is_file() and not file.name.startswith("."):
                yield copy_job(file, file.relative_to(assets).as_posix())


def copy_job(file, output):
    def make(out, _scratch):
        shutil.copyfile(file, created(out / output))

    return Job(f"file {output}", Place(file), fingerprint(file), make)
