"""A small additive synthesiser: plays notes into a stereo mix and encodes it as mp3."""

import subprocess
import tempfile
from functools import cache
from typing import NamedTuple

import numpy

RATE = 44100
ROOM_SECONDS = 2.4  # for the reverberation to die away
SILENCE = 10 ** (-60 / 20)


class Instrument(NamedTuple):
    partials: tuple  # (multiple of the pitch, strength, decay per second)
    attack: float = 0.003  # seconds, as is the release
    release: float = 0.3
    vibrato: float = 0  # share of the pitch
    drop: float = 0  # how far above its pitch a note starts, as a share of it


INSTRUMENTS = {
    "harp": Instrument(((1, 1, 2.2), (2, 0.42, 3.4), (3, 0.18, 5), (4, 0.08, 7), (5, 0.03, 10)), 0.005, 1.2),
    "celesta": Instrument(((1, 1, 1.8), (2, 0.16, 3), (4, 0.12, 7), (6.27, 0.03, 16)), 0.003, 1.2),
    "flute": Instrument(((1, 1, 0.15), (2, 0.24, 0.2), (3, 0.09, 0.3), (4, 0.02, 0.4)), 0.09, 0.25, vibrato=0.004),
    "pad": Instrument(((0.997, 0.5, 0), (1, 1, 0), (1.003, 0.5, 0), (2.002, 0.3, 0), (2.997, 0.1, 0)), 0.9, 1.2),
    "bass": Instrument(((1, 1, 0.8), (2, 0.4, 1.4), (3, 0.12, 2.4)), 0.02, 0.4),
    "coin": Instrument(((1, 1, 11), (2.01, 0.4, 16), (2.76, 0.25, 24), (5.4, 0.08, 40)), 0.001, 0.2),
    "pop": Instrument(((1, 1, 34), (2, 0.25, 50)), 0.001, 0.05, drop=1.1),
}


class Note(NamedTuple):
    instrument: str
    frequency: float
    start: float  # seconds, as is the length
    length: float
    gain: float
    pan: float  # -1 is left, 1 right


def render(notes, peak, room, loop_seconds):
    return _to_mp3(mix(notes, peak, room, loop_seconds))


def mix(notes, peak, room, loop_seconds):
    """Two channels of samples. What rings on past the end of a loop sounds at its start."""
    end = max(note.start + note.length + INSTRUMENTS[note.instrument].release for note in notes)
    samples = numpy.zeros((2, _count(max(end, loop_seconds or 0) + ROOM_SECONDS)))
    for note in notes:
        wave = _tone(note.instrument, note.frequency, note.length) * note.gain
        angle = (note.pan + 1) * numpy.pi / 4
        start = _count(note.start)
        samples[:, start : start + len(wave)] += numpy.outer([numpy.cos(angle), numpy.sin(angle)], wave)
    samples += room * _reverberation(samples)
    samples = _wrapped(samples, _count(loop_seconds)) if loop_seconds else _trimmed(samples)
    return samples * (peak / numpy.abs(samples).max())


def _count(seconds):
    return round(seconds * RATE)


@cache
def _tone(name, frequency, length):
    instrument = INSTRUMENTS[name]
    time = numpy.arange(_count(length + instrument.release)) / RATE
    waver = instrument.vibrato * numpy.sin(2 * numpy.pi * 5 * time) * numpy.minimum(time / 0.5, 1)
    pitch = frequency * (1 + waver + instrument.drop * numpy.exp(-70 * time))
    phase = 2 * numpy.pi * numpy.cumsum(pitch) / RATE
    wave = sum(
        strength * numpy.exp(-decay * time) * numpy.sin(multiple * phase)
        for multiple, strength, decay in instrument.partials
        if multiple * frequency < RATE / 2
    )
    rise = numpy.minimum(time / instrument.attack, 1)
    fall = numpy.clip((length + instrument.release - time) / instrument.release, 0, 1)
    return wave * rise * fall**2


def _reverberation(samples):
    """Convolves each channel with its own fading, softened noise."""
    time = numpy.arange(_count(ROOM_SECONDS)) / RATE
    response = numpy.random.default_rng(1).standard_normal((2, len(time))) * SILENCE ** (time / ROOM_SECONDS)
    response /= numpy.linalg.norm(response, axis=1, keepdims=True)
    size = 1 << samples.shape[1].bit_length()
    softening = 1 / (1 + (numpy.fft.rfftfreq(size, 1 / RATE) / 4000) ** 2)
    spectrum = numpy.fft.rfft(samples, size) * numpy.fft.rfft(response, size) * softening
    return numpy.fft.irfft(spectrum, size)[:, : samples.shape[1]]


def _wrapped(samples, length):
    padded = numpy.pad(samples, ((0, 0), (0, -samples.shape[1] % length)))
    return padded.reshape(2, -1, length).sum(axis=1)


def _trimmed(samples):
    level = numpy.abs(samples).max(axis=0)
    return samples[:, : numpy.flatnonzero(level > level.max() * SILENCE)[-1] + 1]


def _to_mp3(samples):
    pcm = (samples.T * 32767).astype("<i2").tobytes()
    # Only into a real file does the encoder write the header that lets a loop join without a gap.
    with tempfile.NamedTemporaryFile(suffix=".mp3") as file:
        command = ["lame", "--quiet", "-r", "-s", str(RATE / 1000), "--little-endian", "-V", "3", "-", file.name]
        result = subprocess.run(command, input=pcm, capture_output=True)
        if result.returncode != 0:
            raise ValueError(result.stderr.decode(errors="replace").strip())
        return file.read()
