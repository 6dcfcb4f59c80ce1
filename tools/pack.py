"""Packs the second school, from the built content folder, into the two packages that the server hands out."""

import re
import sys
import zipfile
from pathlib import Path

SCENE = "scenes/School_2.xml"


def words_in(files):
    """Whatever could be the name of an asset."""
    return {word for file in files for word in re.findall(r"[\w/-]+", file.read_text())}


def files_named(folder, names):
    return {file for file in folder.rglob("*.*") if file.relative_to(folder).with_suffix("").as_posix() in names}


def pack(content, name, files):
    package = content / "packages" / name
    package.parent.mkdir(exist_ok=True)
    unfinished = package.with_suffix(".new")
    with zipfile.ZipFile(unfinished, "w") as archive:
        for file in sorted(files):
            # An entry made by hand has no date, so the same content keeps the same checksum.
            entry = zipfile.ZipInfo(file.relative_to(content).as_posix())
            archive.writestr(entry, file.read_bytes(), zipfile.ZIP_DEFLATED)
    unfinished.replace(package)


def main(content):
    scene = content / SCENE
    if not scene.exists():
        return
    layout = {scene} | files_named(content / "maps", words_in([scene]))
    own_words = words_in(layout)
    pack(content, "v30_cache", layout | files_named(content / "navigation", own_words))

    shared_words = words_in(set(content.rglob("*.xml")) - layout)
    pack(content, "v30_textures", files_named(content / "pictures", own_words - shared_words))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
