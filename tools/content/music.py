"""Music: music/<Clip>.abc becomes clips/<Clip>.wav and midi/<Clip>.mid. music/README.md describes the scores."""

import functools
from dataclasses import dataclass, replace

from . import midi
from .audio import MONO, STEREO, Studio
from .files import created, number, numbered_lines
from .job import Place, SourceError, clip_job, code_of, fingerprint

DIRECTIVE = "%%clip "
LOUDNESS_DB = -17


@dataclass
class Settings:
    """What a score's "%%clip" lines ask of one clip."""

    clip: str
    place: Place
    loop: bool = False
    mono: bool = False
    length: float | None = None
    level: float = 0
    speed: float = 1
    channels: tuple[float, ...] = ()
    effects: tuple[str, ...] = ()
    caption: str = ""


def jobs(assets):
    for score in sorted((assets / "music").rglob("*.abc")):
        digest = fingerprint(code_of("music", "midi", "audio"), score)
        for settings in _read_settings(score):
            make = functools.partial(_make, score, settings)
            yield clip_job(settings.clip, settings.place, digest, make, settings.caption)


def _read_settings(score):
    """The settings of the score's own clip, then those of its variants."""
    clips = [Settings(score.stem, Place(score))]
    for place, line in numbered_lines(score):
        if not line.startswith(DIRECTIVE):
            continue
        match line.removeprefix(DIRECTIVE).split():
            case ["variant", clip]:
                clips.append(replace(clips[0], clip=clip, place=place))
            case ["loop" | "mono" as flag]:
                setattr(clips[-1], flag, True)
            case ["length" | "level" | "speed" as name, value]:
                setattr(clips[-1], name, number(value, place))
            case ["channels", *channels]:
                clips[-1].channels = tuple(number(channel, place) for channel in channels)
            case ["effects", *effects]:
                clips[-1].effects += tuple(effects)
            case ["caption", *words]:
                clips[-1].caption = " ".join(words)
            case _:
                raise SourceError(place, f'cannot understand "{line}"')
    return clips


def _make(score, settings, out, scratch):
    notes = created(out / "midi" / f"{settings.clip}.mid")
    try:
        midi.compile_score(score, notes)
    except midi.ScoreFault as fault:
        raise SourceError(Place(score, fault.line), fault) from None
    midi.arrange(notes, settings.speed, settings.channels)
    length = settings.length and settings.length / settings.speed
    studio = Studio(scratch, STEREO._replace(channels=MONO.channels) if settings.mono else STEREO)
    sound = midi.perform(notes, studio, *settings.effects)
    if settings.loop:
        sound = studio.wrap(sound, length or midi.seconds_to_last_bar_line(notes))
    elif length:
        sound = studio.cut(sound, length)
    else:
        sound = studio.trim_tail(sound)
    studio.master(sound, out, settings.clip, LOUDNESS_DB + settings.level)
