"""Spoken lines: each row of voices/lines.tsv becomes a clip and its caption. The table's head explains it."""

import functools
import re
from typing import NamedTuple

from .audio import MONO, Studio
from .files import number, table_rows
from .job import Fault, Place, SourceError, clip_job, code_of, fingerprint
from .speech import Cast, Voice, speak

LOUDNESS_DB = -13
FASTEST_TEMPO = 1.4
"""Speech that is hurried more than this is hard to follow."""

CUE = re.compile(r"\{([^}]*)\}")
NO_CAPTION = "-"


class Passage(NamedTuple):
    """Words that start at a given second of the clip, and may have to be over by another."""

    start: float
    end: float | None
    words: str


class Line(NamedTuple):
    clip: str
    place: Place
    voice: Voice
    passages: list[Passage]
    caption: str | None

    def say(self, studio):
        return studio.mix([_say(passage, self.voice, studio) for passage in self.passages])


def jobs(assets):
    for line in read_lines(assets, Cast(assets)):
        digest = fingerprint(code_of("voices", "speech", "audio"), line.voice, line.passages)
        yield clip_job(line.clip, line.place, digest, functools.partial(_make, line), line.caption)


def read_lines(assets, cast):
    for place, (clip, speaker, limit, words, caption) in table_rows(assets / "voices/lines.tsv", 4, 1):
        voice = cast.voice(speaker, place)
        passages = _passages(cast.respell(words), number(limit, place) if limit else None, place)
        caption = caption or " ".join(CUE.sub("", words).split())
        yield Line(clip, place, voice, passages, None if caption == NO_CAPTION else cast.caption(speaker, caption))


def _passages(words, limit, place):
    pieces = CUE.split(words)
    starts = [0] + [number(cue, place) for cue in pieces[1::2]]
    passages = [Passage(*passage) for passage in zip(starts, starts[1:] + [limit], map(str.strip, pieces[::2]))]
    passages = [passage for passage in passages if passage.words]
    if not passages:
        raise SourceError(place, "the line has no words")
    if any(passage.end is not None and passage.end <= passage.start for passage in passages):
        raise SourceError(place, "the cues and the limit must come in rising order")
    return passages


def _make(line, out, scratch):
    studio = Studio(scratch, MONO)
    studio.master(line.say(studio), out, line.clip, LOUDNESS_DB)


def _say(passage, voice, studio):
    sound = speak(voice, passage.words, studio)
    if passage.end is not None:
        seconds, allowed = studio.seconds(sound), passage.end - passage.start
        if seconds > allowed * FASTEST_TEMPO:
            raise Fault(f'"{passage.words[:30]}" takes {seconds:.2f} s, too long for its limit of {allowed:g} s')
        if seconds > allowed:
            sound = studio.apply(sound, "tempo", "-s", f"{seconds / allowed * 1.01:.4f}", "trim", 0, allowed)
    return studio.apply(sound, "pad", passage.start) if passage.start else sound
