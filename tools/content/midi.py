"""From ABC notation to MIDI, and from MIDI to sound."""

import math
import re
from pathlib import Path

from .job import Fault
from .programs import run

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
DRUM_CHANNEL = 10

META, SYSTEM_EXCLUSIVE = 0xFF, (0xF0, 0xF7)
TEMPO, TIME_SIGNATURE = 0x51, 0x58
NOTE_OFF, NOTE_ON, PROGRAM_CHANGE, CHANNEL_PRESSURE = 0x80, 0x90, 0xC0, 0xD0
CHANNEL_BITS = 0x0F


class ScoreFault(Fault):
    def __init__(self, line, message):
        super().__init__(message)
        self.line = line


def compile_score(score, midi):
    """Turns an ABC file into a MIDI file. Warnings count as faults: most are bars that do not add up."""
    printed = run("abc2midi", score, "-o", midi)
    if complaint := re.search(r"^(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", printed, re.MULTILINE):
        raise ScoreFault(int(complaint[1]), complaint[2].strip())
    if not midi.exists():
        raise Fault("there is no tune: a score needs the fields X: and K:")


def perform(midi, studio, *effects):
    """Plays a MIDI file through the sound font."""
    if not SOUND_FONT.exists():
        raise Fault(f"the sound font {SOUND_FONT} is not installed")
    # Unpacking samples is most of the work. Loading without a reset unpacks only the instruments that are chosen,
    # and since scores never choose the drum kit, that is done here.
    commands = studio.new_file(".txt")
    commands.write_text(f"load {SOUND_FONT} 0\nprog {DRUM_CHANNEL - 1} 0\n")
    settings = ("synth.dynamic-sample-loading=1", "synth.default-soundfont=", "player.reset-synth=0")
    recording = studio.new_file()
    run("fluidsynth", "-niq", "-f", commands, *(f"-o{setting}" for setting in settings),
        "-O", "float", "-r", studio.format.rate, "-F", recording, midi)
    return studio.take(recording, *effects)


def seconds_to_last_bar_line(midi):
    """When the bar ends in which the last note ends. The score keeps to one metre, and has no upbeat."""
    data = midi.read_bytes()
    ticks_a_crotchet = int.from_bytes(data[12:14], "big")
    bar = 4 * ticks_a_crotchet
    tempos = {0: 0.5}
    last_note = 0
    for tick, kind, payload in _events(data):
        if kind == TEMPO:
            tempos[tick] = int.from_bytes(payload, "big") / 1e6
        elif kind == TIME_SIGNATURE:
            bar = 4 * ticks_a_crotchet * payload[0] // 2 ** payload[1]
        elif kind & ~CHANNEL_BITS in (NOTE_ON, NOTE_OFF):
            # A note's end may spill a tick or two over the bar line.
            last_note = max(last_note, tick - ticks_a_crotchet // 8)
    end = math.ceil(last_note / bar) * bar
    changes = sorted(tick for tick in tempos if tick < end)
    return sum((stop - start) * tempos[start] for start, stop in zip(changes, changes[1:] + [end])) / ticks_a_crotchet


def arrange(midi, speed, channels):
    """Rewrites a MIDI file to play so many times as fast, and only the given channels (from 1) if any are given."""
    data = memoryview(bytearray(midi.read_bytes()))
    for _, kind, payload in _events(data):
        if kind == TEMPO:
            payload[:] = round(int.from_bytes(payload, "big") / speed).to_bytes(3, "big")
        elif channels and kind & ~CHANNEL_BITS == NOTE_ON and (kind & CHANNEL_BITS) + 1 not in channels:
            payload[1] = 0
    midi.write_bytes(data)


def _events(data):
    """The tick, kind and payload of each event of a MIDI file."""
    position = 14

    def read(count):
        nonlocal position
        position += count
        return data[position - count:position]

    def read_quantity():
        value = 0
        while (byte := read(1)[0]) & 0x80:
            value = (value | byte & 0x7F) << 7
        return value | byte

    while position < len(data):
        length = int.from_bytes(read(8)[4:], "big")
        track_end, tick, status = position + length, 0, 0
        while position < track_end:
            tick += read_quantity()
            if data[position] & 0x80:
                status = read(1)[0]
            if status == META:
                kind = read(1)[0]
                yield tick, kind, read(read_quantity())
            elif status in SYSTEM_EXCLUSIVE:
                read(read_quantity())
            else:
                yield tick, status, read(1 if status & ~CHANNEL_BITS in (PROGRAM_CHANGE, CHANNEL_PRESSURE) else 2)
