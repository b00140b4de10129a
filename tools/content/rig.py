"""One armature or skeleton while its source lines are read: parts, clips and the pictures for its sheet."""

import re
from dataclasses import dataclass, field

from . import keyframes, layers

# The order of the engine's RigData::Channel.
X, Y, SCALE_X, SCALE_Y, ROTATION, OPACITY = range(6)
CHANNELS = {
    "x": [X],
    "y": [Y],
    "move": [X, Y],
    "scale": [SCALE_X, SCALE_Y],
    "scalex": [SCALE_X],
    "scaley": [SCALE_Y],
    "rotate": [ROTATION],
    "opacity": [OPACITY],
}
PART_OPTIONS = {"in", "at", "anchor", "scale", "rotate", "opacity", "add"}

_SIZE = re.compile(r"([1-9]\d*)x([1-9]\d*)")


@dataclass
class Clip:
    duration: float
    loop: bool
    curves: dict = field(default_factory=dict)  # (part index, channel) -> keys
    events: list = field(default_factory=list)


class Rig:
    """Each method takes what follows the first word of a source line, and raises ValueError for a bad one."""

    def __init__(self, project):
        self.project = project
        self.height = 0
        self.parts = {}
        self.clips = {}
        self.pictures = []
        self._clip = None

    def add_part(self, text, where):
        head, _, recipe = text.partition(":")
        name, *words = head.split()
        size = _SIZE.fullmatch(words.pop(0)) if recipe and words else None
        if recipe and not size:
            raise ValueError("expected `part NAME WIDTHxHEIGHT OPTIONS: recipe`")
        options = dict(word.partition("=")[::2] for word in words)
        for unknown in options.keys() - PART_OPTIONS:
            raise ValueError(f'unknown option "{unknown}"')
        turn, opacity = float(options.get("rotate", 0)), float(options.get("opacity", 1))
        part = {
            "name": name,
            "parent": self._index_of(options["in"]) if "in" in options else -1,
            "region": self._picture(recipe, int(size[1]), int(size[2]), where) if recipe else -1,
            "anchor": _pair(options.get("anchor", "0.5")),
            "additive": "add" in options,
            "rest": [*_pair(options.get("at", "0")), *_pair(options.get("scale", "1")), turn, opacity],
        }
        # Several clips may use one rig, which then declares its parts again.
        if self.parts.setdefault(name, part) != part:
            raise ValueError(f'there is already a different part "{name}"')

    def add_clip(self, text):
        name, duration, *flags = text.split()
        if name in self.clips or float(duration) <= 0 or flags not in ([], ["loop"]):
            raise ValueError("expected `clip NEW_NAME SECONDS`, perhaps with `loop`")
        self._clip = self.clips[name] = Clip(float(duration), bool(flags))

    def add_event(self, text):
        name, time = text.split()
        if not 0 <= float(time) <= self._open_clip().duration:
            raise ValueError("the event lies outside its clip")
        self._clip.events.append((float(time), name))

    def add_track(self, line):
        head, colon, motions = line.partition(":")
        if not colon:
            raise ValueError("expected `part`, `clip`, `event`, `height`, `use` or `PART FROM..TO: channel keys; ...`")
        names, *window = head.split()
        start, end = map(float, window[0].split("..")) if window else (0, self._open_clip().duration)
        for name in names.split(","):
            for motion in motions.split(";"):
                self._add_motion(name, motion.split(), start, end)

    def to_json(self):
        clips = [_clip_to_json(name, clip) for name, clip in self.clips.items()]
        return {"height": self.height, "parts": list(self.parts.values()), "clips": clips}

    def _add_motion(self, name, words, start, end):
        if not words or words[0] not in CHANNELS:
            raise ValueError("a channel is one of " + ", ".join(CHANNELS))
        index, curves = self._index_of(name), self._open_clip().curves
        for component, channel in enumerate(CHANNELS[words[0]]):
            rest = self.parts[name]["rest"][channel]
            baked = keyframes.bake(words[1:], start, end, component)
            keys = [(time, _on_rest_pose(channel, rest, value)) for time, value in baked]
            curves[index, channel] = keyframes.join(curves.get((index, channel), []), keys, rest)

    def _picture(self, recipe, width, height, where):
        picture = layers.compose(self.project, recipe, width, height, where)
        if picture not in self.pictures:
            self.pictures.append(picture)
        return self.pictures.index(picture)

    def _index_of(self, name):
        if name not in self.parts:
            raise ValueError(f'no earlier line declares the part "{name}"')
        return list(self.parts).index(name)

    def _open_clip(self):
        if self._clip is None:
            raise ValueError("this line belongs under a `clip`")
        return self._clip


def _pair(text):
    first, _, second = text.partition(",")
    return [float(first), float(second or first)]


def _on_rest_pose(channel, rest, value):
    if channel == OPACITY:
        return min(max(value, 0), 1)
    return rest * value if channel in (SCALE_X, SCALE_Y) else rest + value


def _clip_to_json(name, clip):
    curves = []
    for (part, channel), keys in sorted(clip.curves.items()):
        played = keyframes.wrap(keys, clip.duration) if clip.loop else keys
        curves.append({"part": part, "channel": channel, "keys": [round(number, 3) for key in played for number in key]})
    events = [{"time": time, "name": event} for time, event in sorted(clip.events)]
    return {"name": name, "duration": clip.duration, "loop": clip.loop, "curves": curves, "events": events}
