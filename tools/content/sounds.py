"""content/sounds/PATH.score -> Sound/PATH.mp3. The scores in sounds/music/ loop."""

import re
from dataclasses import dataclass

from . import synth, template
from .project import ContentError, Job

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CONCERT_A = 440.0  # Hz, the pitch of A4
REST = "-"
BAR_LINE = "|"

_PITCH = re.compile(r"([A-G])([#b]?)(\d)")


@dataclass
class Voice:
    instrument: str
    gain: float = 1
    pan: float = 0
    beat: float = 0  # where its next note starts
    beats_per_note: float = 1


class Score:
    def __init__(self, lines):
        self.settings = {"tempo": 120.0, "volume": 0.6, "room": 0.2}
        self.voices = {}
        self.notes = []
        for where, text in lines:
            try:
                self._read(*text.split())
            except ValueError as error:
                raise ContentError(where, str(error)) from None

    def seconds(self, beats):
        return beats * 60 / self.settings["tempo"]

    def length(self):
        return self.seconds(max(voice.beat for voice in self.voices.values()))

    def _read(self, first, *rest):
        if first in self.settings and len(rest) == 1:
            self.settings[first] = float(rest[0])
        elif first == "voice" and len(rest) >= 2:
            self._add_voice(*rest)
        elif first.removesuffix(":") in self.voices:
            for word in rest:
                self._play(self.voices[first.removesuffix(":")], word)
        else:
            raise ValueError(f'"{first}" is neither a setting with its value nor a declared voice')

    def _add_voice(self, name, instrument, *words):
        if instrument not in synth.INSTRUMENTS:
            raise ValueError("the instrument must be one of " + ", ".join(synth.INSTRUMENTS))
        options = dict(word.partition("=")[::2] for word in words)
        if options.keys() - {"gain", "pan"}:
            raise ValueError("a voice takes only gain= and pan=")
        self.voices[name] = Voice(instrument, **{option: float(value) for option, value in options.items()})

    def _play(self, voice, word):
        if word == BAR_LINE:
            return
        chord, _, beats = word.partition(":")
        voice.beats_per_note = float(beats or voice.beats_per_note)
        start, length = self.seconds(voice.beat), self.seconds(voice.beats_per_note)
        for pitch in chord.split("+") if chord != REST else []:
            self.notes.append(synth.Note(voice.instrument, frequency(pitch), start, length, voice.gain, voice.pan))
        voice.beat += voice.beats_per_note


def frequency(pitch):
    parts = _PITCH.fullmatch(pitch)
    if not parts:
        raise ValueError(f'"{pitch}" is not a pitch such as C4, F#5 or Bb3')
    semitone = SEMITONES[parts[1]] + {"#": 1, "b": -1, "": 0}[parts[2]] + 12 * (int(parts[3]) - 4)
    return CONCERT_A * 2 ** ((semitone - SEMITONES["A"]) / 12)


def plan(project):
    for source in project.sources("sounds/**/*.score"):
        score = Score(template.expand(source, project.lists))
        if not score.notes:
            raise ContentError(source.name, "the score has no notes")
        name = source.name.removeprefix("content/sounds/").removesuffix(".score")
        loop_seconds = score.length() if name.startswith("music/") else None
        arguments = (score.notes, score.settings["volume"], score.settings["room"], loop_seconds)
        yield Job(f"Sound/{name}.mp3", source.name, synth.render, arguments, cacheable=True)
