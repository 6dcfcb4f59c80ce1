"""Effects: each recipe in sounds/*.sounds becomes a clip. sounds/README.md describes the recipes."""

import functools
from dataclasses import dataclass, field
from typing import Callable, NamedTuple

from . import midi, voices
from .audio import HEADROOM_DB, MONO, Studio
from .files import number, statements
from .job import Fault, Place, SourceError, clip_job, code_of, fingerprint
from .speech import Cast, speak

LOUDNESS_DB = -15

PHRASE = """X:1
M:none
L:1/16
Q:1/4=150
K:C
%%MIDI beat 110 110 110 1
%%MIDI channel {channel}
%%MIDI program {program}
{notes}
"""
"""The score around a phrase of notes, in which a note of length 1 lasts a tenth of a second."""


class Layer(NamedTuple):
    place: Place
    starts: list[float]
    gain: float
    source: Callable
    """Makes the raw sound in a studio."""

    effects: list[str]


@dataclass
class Recipe:
    clip: str
    place: Place
    layers: list[Layer] = field(default_factory=list)
    effects: list[str] = field(default_factory=list)
    length: float | None = None
    loop: float | None = None
    level: float = 0
    caption: str = ""
    inputs: list = field(default_factory=list)
    """All that shapes the sound, for the fingerprint."""


def jobs(assets):
    cast = Cast(assets)
    lines = {line.clip: line for line in voices.read_lines(assets, cast)}
    for file in sorted((assets / "sounds").rglob("*.sounds")):
        for recipe in _read_recipes(file, cast, lines):
            digest = fingerprint(code_of("sounds", "voices", "speech", "midi", "audio"), recipe.inputs)
            yield clip_job(recipe.clip, recipe.place, digest, functools.partial(_make, recipe), recipe.caption)


def _read_recipes(file, cast, lines):
    recipes = []
    for place, line in statements(file):
        match line.split():
            case ["clip", clip]:
                recipes.append(Recipe(clip, place))
            case _ if not recipes:
                raise SourceError(place, 'expected "clip NAME"')
            case ["caption", *words]:
                recipes[-1].caption = " ".join(words)
            case _:
                _read_step(recipes[-1], line, place, cast, lines)
    return recipes


def _read_step(recipe, line, place, cast, lines):
    recipe.inputs.append(line.split())
    step, _, effects = line.partition("|")
    match step.split():
        case ["length" | "loop" | "level" as name, value]:
            setattr(recipe, name, number(value, place))
            return
        case ["effects", *words]:
            recipe.effects += words
            return
        case ["synth", starts, gain, *arguments]:
            source = functools.partial(Studio.synthesize, arguments=arguments)
        case ["notes", starts, gain, instrument, *notes]:
            source = functools.partial(_play, instrument, " ".join(notes))
        case ["say", starts, gain, speaker, *words]:
            voice, text = cast.voice(speaker, place), cast.respell(" ".join(words))
            recipe.inputs.append((voice, text))
            source = functools.partial(speak, voice, text)
        case ["line", starts, gain, clip]:
            if clip not in lines:
                raise SourceError(place, f'unknown line "{clip}"')
            recipe.inputs.append((lines[clip].voice, lines[clip].passages))
            source = lines[clip].say
        case _:
            raise SourceError(place, f'cannot understand "{line.strip()}"')
    starts = [number(start, place) for start in starts.split(",")]
    recipe.layers.append(Layer(place, starts, number(gain, place), source, effects.split()))


def _play(instrument, notes, studio):
    channel, program = (midi.DRUM_CHANNEL, 0) if instrument == "drums" else (1, instrument)
    score, phrase = studio.new_file(".abc"), studio.new_file(".mid")
    score.write_text(PHRASE.format(channel=channel, program=program, notes=notes))
    midi.compile_score(score, phrase)
    return midi.perform(phrase, studio)


def _make(recipe, out, scratch):
    if not recipe.layers:
        raise Fault("the clip is silent: it has no layer")
    studio = Studio(scratch, MONO)
    mixed = studio.mix([sound for layer in recipe.layers for sound in _render(layer, studio)])
    sound = studio.apply(mixed, "gain", "-n", HEADROOM_DB, "highpass", -1, 20, *recipe.effects)
    if recipe.loop:
        sound = studio.wrap(sound, recipe.loop)
    elif recipe.length:
        sound = studio.cut(sound, recipe.length)
    else:
        sound = studio.trim_tail(sound)
    studio.master(sound, out, recipe.clip, LOUDNESS_DB + recipe.level)


def _render(layer, studio):
    """The layer once for each of its starts."""
    try:
        sound = studio.apply(layer.source(studio), *layer.effects, "gain", "-n", HEADROOM_DB + layer.gain)
        return [studio.apply(sound, "pad", start) if start else sound for start in layer.starts]
    except Fault as fault:
        raise SourceError(layer.place, fault) from None
