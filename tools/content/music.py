"""Music: music/<Clip>.abc becomes clips/<Clip>.wav and midi/<Clip>.mid. music/README.md describes the scores."""

import functools
from dataclasses import dataclass, field

from . import midi
from .audio import MONO, STEREO, Studio
from .files import created, number, numbered_lines
from .job import Place, SourceError, clip_job, code_of, fingerprint

DIRECTIVE = "%%clip "
LOUDNESS_DB = -17


@dataclass
class Settings:
    """What a score's "%%clip" lines ask for."""

    loop: bool = False
    mono: bool = False
    length: float | None = None
    level: float = 0
    effects: list[str] = field(default_factory=list)
    caption: str = ""


def jobs(assets):
    for score in sorted((assets / "music").rglob("*.abc")):
        settings = _read_settings(score)
        digest = fingerprint(code_of("music", "midi", "audio"), score)
        yield clip_job(score.stem, Place(score), digest, functools.partial(_make, score, settings), settings.caption)


def _read_settings(score):
    settings = Settings()
    for place, line in numbered_lines(score):
        if not line.startswith(DIRECTIVE):
            continue
        match line.removeprefix(DIRECTIVE).split():
            case ["loop" | "mono" as flag]:
                setattr(settings, flag, True)
            case ["length" | "level" as name, value]:
                setattr(settings, name, number(value, place))
            case ["effects", *effects]:
                settings.effects += effects
            case ["caption", *words]:
                settings.caption = " ".join(words)
            case _:
                raise SourceError(place, f'cannot understand "{line}"')
    return settings


def _make(score, settings, out, scratch):
    notes = created(out / "midi" / f"{score.stem}.mid")
    try:
        midi.compile_score(score, notes)
    except midi.ScoreFault as fault:
        raise SourceError(Place(score, fault.line), fault) from None
    studio = Studio(scratch, STEREO._replace(channels=MONO.channels) if settings.mono else STEREO)
    sound = midi.perform(notes, studio, *settings.effects)
    if settings.loop:
        sound = studio.wrap(sound, settings.length or midi.seconds_to_last_bar_line(notes))
    elif settings.length:
        sound = studio.cut(sound, settings.length)
    else:
        sound = studio.trim_tail(sound)
    studio.master(sound, out, score.stem, LOUDNESS_DB + settings.level)
