"""Shaping, mixing and levelling sound with sox, for voices, effects and music alike."""

import itertools
import re
from typing import NamedTuple

from .files import created
from .job import Fault
from .programs import run

HEADROOM_DB = -20
"""Work in progress peaks here, which leaves room for resonant filters, echoes and mixing."""

CEILING_DB = -1
SILENCE_DB = -80

TAIL_DB = 45
"""A sound has died away once it is this far below its peak."""


class Format(NamedTuple):
    rate: int
    channels: int


MONO = Format(22050, 1)
STEREO = Format(32000, 2)


class Studio:
    """Works on the sounds of one clip, which are files in a scratch folder. Each step returns a new file."""

    def __init__(self, scratch, sound_format):
        self.format = sound_format
        self._files = (scratch / str(count) for count in itertools.count())

    def new_file(self, suffix=".wav"):
        return next(self._files).with_suffix(suffix)

    def synthesize(self, arguments):
        """What sox's synth makes of `arguments`, done at a high rate against aliasing."""
        for high, low in re.findall(r"(?:saw|square|triangle)\D*([\d.]+)/([\d.]+)", " ".join(arguments)):
            if float(high) > float(low):
                raise Fault(f'sox makes no sound of this falling sweep: write "{high}:{low}"')
        return self._sox(["-r", 88200, "-c", 1, "-n"], "synth", *arguments, "gain", HEADROOM_DB, *self._conform())

    def take(self, recording, *effects):
        """Brings in what another program made."""
        levelled = self._sox([recording], "gain", HEADROOM_DB, *self._conform())
        if self._measure(levelled)["Pk lev"] < SILENCE_DB + HEADROOM_DB:
            raise Fault("the clip is silent")
        return self.apply(levelled, "gain", "-n", HEADROOM_DB, *effects)

    def apply(self, sound, *effects):
        return self._sox([sound], *effects, *self._conform()) if effects else sound

    def mix(self, sounds):
        if len(sounds) == 1:
            return sounds[0]
        return self._sox(["-m", *(word for sound in sounds for word in ("-v", 1, sound))])

    def trim_tail(self, sound):
        """Cuts the end off where it has died away."""
        backwards = ("silence", 1, "1s", f"{HEADROOM_DB - TAIL_DB}d", "fade", 0.005)
        return self.apply(sound, "gain", "-n", HEADROOM_DB, "reverse", *backwards, "reverse")

    def cut(self, sound, seconds):
        """Makes a sound exactly so long."""
        return self.apply(sound, "pad", 0, seconds, "trim", 0, self._samples(seconds), "fade", 0, "-0", 0.01)

    def wrap(self, sound, seconds):
        """Makes a loop exactly so long: what rings on past the end is heard over the start."""
        length = self._samples(seconds)
        padded = self.apply(sound, "pad", 0, 2 * seconds)
        return self.mix([self.apply(padded, "trim", 0, length), self.apply(padded, "trim", length, length)])

    def seconds(self, sound):
        return float(run("sox", "--info", "-D", sound))

    def master(self, sound, out, clip, loudness_db):
        """Writes the clip, with its loudest moments at `loudness_db`, or as near as its peaks allow."""
        levels = self._measure(sound)
        if levels["Pk lev"] < SILENCE_DB:
            raise Fault("the clip is silent")
        gain = min(loudness_db - levels["RMS Pk"], CEILING_DB - levels["Pk lev"])
        self._run(sound, "-b", 16, "-e", "signed", created(out / "clips" / f"{clip}.wav"), "gain", f"{gain:.2f}")

    def _measure(self, sound):
        """The levels in decibels, by sox's names for them."""
        printed = run("sox", sound, "-n", "pad", 0, 1, "stats", "-w", 0.1)
        levels = {name: float(level) for name, level in re.findall(r"^(\w+ \w+) dB +(\S+)", printed, re.MULTILINE)}
        return {"Pk lev": float("-inf"), **levels}

    def _samples(self, seconds):
        return f"{round(seconds * self.format.rate)}s"

    def _conform(self):
        return "channels", self.format.channels, "rate", self.format.rate

    def _sox(self, inputs, *effects):
        result = self.new_file()
        self._run(*inputs, "-b", 32, "-e", "signed", result, *effects)
        return result

    @staticmethod
    def _run(*arguments):
        # Repeatable noise and no dither: the same source gives the same bytes.
        if clipped := re.search(r"\w+ clipped \d+ samples", run("sox", "-R", "-D", *arguments)):
            raise Fault(f"the clip is too loud and clips ({clipped[0]})")
