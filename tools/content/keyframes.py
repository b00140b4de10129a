"""Turns the keys of an animation source (`0.2 back 1@0.3 1 in 0`) into straight segments for the engine."""

import math

EASE_SEGMENTS = 8


def _back(t, overshoot=1.70158):
    return 1 + (overshoot + 1) * (t - 1) ** 3 + overshoot * (t - 1) ** 2


EASES = {
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "snap": lambda t: 1 - (1 - t) ** 4,
    "sine": lambda t: (1 - math.cos(math.pi * t)) / 2,
    "back": _back,
}


def bake(words, start, end, component=0):
    """The (seconds, value) pairs of keys that run from `start` to `end`; `component` picks from values like `3,4`."""
    values, shares, eases = _parse(words, component)
    times = [start + share * (end - start) for share in _spread(shares)]
    if times != sorted(times):
        raise ValueError("the keys are not in the order of their times")
    keys = [(times[0], values[0])]
    for time, value, ease in zip(times[1:], values[1:], eases[1:]):
        last_time, last_value = keys[-1]
        if ease == "step":
            keys.append((time, last_value))
        elif ease and value != last_value:
            for share in (index / EASE_SEGMENTS for index in range(1, EASE_SEGMENTS)):
                eased = last_value + EASES[ease](share) * (value - last_value)
                keys.append((last_time + share * (time - last_time), eased))
        keys.append((time, value))
    return keys


def join(keys, later, rest):
    """Appends later keys to a curve, which holds its last value, or that of the rest pose, until they begin."""
    start = later[0][0]
    if keys and start < keys[-1][0] - 1e-6:
        raise ValueError("these keys overlap earlier keys of the same channel")
    held = [(start, keys[-1][1] if keys else rest)] if start > 0 else []
    return keys + held + later


def wrap(keys, duration):
    """Moves what runs past the end of a looping clip to its beginning."""
    cut = next((index for index, (time, _) in enumerate(keys) if time > duration + 1e-6), None)
    if not cut:
        return keys
    (time, value), (next_time, next_value) = keys[cut - 1 : cut + 1]
    seam = value + (next_value - value) * (duration - time) / (next_time - time)
    tail = [(0, seam)] + [(time - duration, value) for time, value in keys[cut:]]
    if tail[-1][0] > keys[0][0] + 1e-6:
        raise ValueError("the keys last longer than their looping clip")
    return tail + keys[:cut] + [(duration, seam)]


def _parse(words, component):
    values, shares, eases, ease = [], [], [], None
    for word in words:
        if word in EASES or word == "step":
            ease = word
            continue
        value, _, share = word.partition("@")
        numbers = value.split(",")
        values.append(float(numbers[min(component, len(numbers) - 1)]))
        shares.append(float(share) if share else None)
        eases.append(ease)
        ease = None
    if not values:
        raise ValueError("a channel has no keys")
    return values, shares, eases


def _spread(shares):
    """Keys without a time stand evenly between their neighbours; the first at 0 and the last at 1."""
    known = {len(shares) - 1: 1, 0: 0} | {index: share for index, share in enumerate(shares) if share is not None}
    marks = sorted(known)
    spread = [known[0]]
    for left, right in zip(marks, marks[1:]):
        step = (known[right] - known[left]) / (right - left)
        spread += [known[left] + step * offset for offset in range(1, right - left)] + [known[right]]
    return spread
