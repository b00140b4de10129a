"""The options of a layer that become SVG filter steps. Each step works on the result of the one before."""

from .formula import channels

_LUMINANCE = "0.30 0.59 0.11 0 0 " * 3 + "0 0 0 1 0"


def _transfer(attributes_by_channel):
    functions = "".join(f"<feFunc{name} {attributes}/>" for name, attributes in attributes_by_channel)
    return f"<feComponentTransfer>{functions}</feComponentTransfer>"


def _hue(degrees):
    return f'<feColorMatrix type="hueRotate" values="{float(degrees)}"/>'


def _saturate(factor):
    grey = [weight * (1 - float(factor)) for weight in (0.30, 0.59, 0.11)]
    rows = [[grey[column] + float(factor) * (column == row) for column in range(3)] for row in range(3)]
    values = "".join(f"{red:.3f} {green:.3f} {blue:.3f} 0 0 " for red, green, blue in rows)
    return f'<feColorMatrix values="{values}0 0 0 1 0"/>'


def _bright(factor):
    return _transfer((name, f'type="linear" slope="{float(factor)}"') for name in "RGB")


def _tint(color):
    """Shades of one colour: shadows stay dark and highlights nearly white."""
    ramps = [(level * 0.08, level * 0.55, level, 0.75 + level / 4) for level in (c / 255 for c in channels(color))]
    tables = [" ".join(f"{stop:.3f}" for stop in ramp) for ramp in ramps]
    shades = _transfer((name, f'type="table" tableValues="{table}"') for name, table in zip("RGB", tables))
    return f'<feColorMatrix values="{_LUMINANCE}"/>{shades}'


def _fill(color, opacity=1):
    red, green, blue = (f"0 0 0 0 {level / 255:.3f}" for level in channels(color))
    return f'<feColorMatrix values="{red} {green} {blue} 0 0 0 {float(opacity)} 0"/>'


def _blur(radius):
    return f'<feGaussianBlur stdDeviation="{float(radius)}"/>'


def _behind(steps):
    merge = '<feMerge><feMergeNode in="back"/><feMergeNode in="front"/></feMerge>'
    return f'<feOffset result="front"/>{steps}<feOffset result="back"/>{merge}'


def _outline(color="#1a1038", width=2):
    # A hardened blur keeps corners round, which dilation would not.
    harden = _transfer([("A", 'type="linear" slope="6" intercept="-0.1"')])
    return _behind(_blur(float(width) * 0.7) + harden + _fill(color))


def _glow(color="#ffffff", radius=6):
    return _behind(_blur(radius) + _fill(color, 1.4))


def _shadow(distance=3):
    return _behind(_blur(float(distance) * 0.7) + f'<feOffset dy="{float(distance)}"/>' + _fill("#08041c", 0.55))


# In the order in which they apply, whatever their order in a recipe.
EFFECTS = {
    "hue": _hue,
    "saturate": _saturate,
    "tint": _tint,
    "bright": _bright,
    "fill": _fill,
    "blur": _blur,
    "outline": _outline,
    "glow": _glow,
    "shadow": _shadow,
}


def filter_steps(options):
    steps = ""
    for name, effect in EFFECTS.items():
        if name in options:
            try:
                steps += effect(*(options[name].split(",") if options[name] else []))
            except TypeError:
                raise ValueError(f"{name} has the wrong number of values") from None
    return steps
