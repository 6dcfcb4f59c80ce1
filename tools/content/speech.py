"""The cast of voices/voices.tsv, and the speech synthesizers behind it."""

import functools
import re
from typing import NamedTuple

from .files import table_rows
from .job import Fault, SourceError
from .programs import run

TRIM_SILENCE = ("silence", 1, "1s", "-62d", "reverse") * 2
EVEN_OUT = ("highpass", 70, "compand", "0.003,0.08", "6:-90,-90,-60,-60,-45,-36,-20,-24", 0, -30, 0.003)


class Voice(NamedTuple):
    synthesizer: str
    model: str
    options: list[str]
    treatment: list[str]


class Cast:
    """Who can speak, how they are captioned, and how they say the words that synthesizers get wrong."""

    def __init__(self, assets):
        self._voices = {}
        self._headings = {}
        for place, (name, synthesizer, treatment, heading) in table_rows(assets / "voices/voices.tsv", 2, 2):
            if name in self._voices:
                raise SourceError(place, f'duplicate voice "{name}"')
            match synthesizer.split():
                case ["flite" | "espeak-ng" as program, model, *options]:
                    self._voices[name] = Voice(program, model, options, treatment.split())
                case _:
                    raise SourceError(place, 'expected "flite VOICE" or "espeak-ng VOICE"')
            self._headings[name] = heading
        rows = table_rows(assets / "voices/pronunciations.tsv", 2)
        self._respellings = {word.lower(): respelling for _, (word, respelling) in rows}

    def voice(self, name, place):
        if name not in self._voices:
            raise SourceError(place, f'unknown voice "{name}"')
        return self._voices[name]

    def caption(self, name, text):
        heading = self._headings[name]
        return f"{heading}\\n{text}" if heading else text

    def respell(self, words):
        return re.sub(r"[A-Za-z]+", lambda word: self._respellings.get(word[0].lower(), word[0]), words)


def speak(voice, words, studio):
    # Both programs fall back to their default voice without a word when given one that they lack.
    if not _is_installed(voice.synthesizer, voice.model):
        raise Fault(f'{voice.synthesizer} has no voice "{voice.model}"')
    recording = studio.new_file()
    if voice.synthesizer == "flite":
        features = (word for option in voice.options for word in ("--setf", option))
        run("flite", "-voice", voice.model, *features, "-t", words, "-o", recording)
    else:
        run("espeak-ng", "-v", voice.model, "-a", 60, *voice.options, "-w", recording, "--stdin", feed=words.encode())
    return studio.take(recording, *TRIM_SILENCE, *EVEN_OUT, "pad", 0.01, 0.05, *voice.treatment)


@functools.cache
def _is_installed(synthesizer, model):
    if synthesizer == "flite":
        return model in run("flite", "-lv").split()
    language, _, variant = model.partition("+")
    has_variant = not variant or f"!v/{variant}" in run("espeak-ng", "--voices=variant").split()
    return has_variant and language in run("espeak-ng", "--voices").split()
