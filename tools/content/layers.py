"""Composes a recipe's layers (`drawing option=value ... | drawing ...`) into one SVG picture."""

import difflib
import re
from html import escape
from typing import NamedTuple

from . import effects, fonts, formula, template
from .project import ContentError

PLACEMENT = {"size", "at", "rotate", "flip", "opacity", "clip"}
TEXT_OPTIONS = {"font", "color", "stroke", "spacing"}
FONT_FAMILIES = {"title": fonts.TITLE.family, "text": fonts.TEXT.family}
BASELINE_DROP = 0.37  # from the middle of a line of text to its baseline, in font sizes

_WORD = re.compile(r'(?:[^\s"|]|"[^"]*")+|\||"')
_ID = re.compile(r'(\bid="|url\(#|href="#)')
_ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)


class Picture(NamedTuple):
    width: int
    height: int
    svg: str


def file_name(name):
    return name if name.endswith((".png", ".jpg")) else f"{name}.png"


def compose(project, recipe, width, height, where):
    try:
        layers = [_layer(project, words, width, height) for words in _split(recipe)]
    except ValueError as error:
        raise ContentError(where, str(error)) from None
    return _stack(layers, width, height)


def sheet(pictures, corners, width, height):
    """One picture that holds the given ones, each with its top left at its corner."""
    placed = [picture.svg.replace("<svg ", f'<svg x="{x}" y="{y}" ', 1) for picture, (x, y) in zip(pictures, corners)]
    return _stack(placed, width, height)


def _stack(layers, width, height):
    body = "".join(_ID.sub(rf"\1L{index}-", layer) for index, layer in enumerate(layers))
    namespaces = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
    size = f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
    return Picture(width, height, f"<svg {namespaces} {size}>{body}</svg>")


def _split(recipe):
    layers = [[]]
    for word in _WORD.findall(recipe):
        if word == '"':
            raise ValueError("a quote is not closed")
        if word == "|":
            layers.append([])
        else:
            layers[-1].append(word.replace('"', ""))
    if not all(layers):
        raise ValueError("a layer is empty")
    return layers


def _layer(project, words, width, height):
    options = dict(word.partition("=")[::2] for word in words[1:])
    own = {name: value for name, value in options.items() if name not in PLACEMENT and name not in effects.EFFECTS}
    kind, _, name = words[0].partition(":")
    box = _box(options.get("size"), width, height)
    if kind == "text":
        drawing = _text(name, box[1] if "size" in options else height * 0.7, own)
    elif kind == "noto":
        drawing = _vector_drawing(project, name, box, own)
    elif kind == "pic":
        drawing = _other_picture(project, name, box, own)
    else:
        drawing = _own_drawing(project, words[0], box, own)
    return _finish(_place(drawing, options, width, height), options, width, height)


def _length(text, whole):
    return float(text[:-1]) * whole / 100 if text.endswith("%") else float(text)


def _box(size, width, height):
    if size is None:
        return width, height
    across, _, down = size.partition("x")
    return _length(across, width), _length(down or across, height)


def _allow_only(options, known):
    for name in options.keys() - known:
        raise ValueError(f'unknown option "{name}"' + _suggestion(name, {*known, *PLACEMENT, *effects.EFFECTS}))


def _suggestion(name, known):
    close = difflib.get_close_matches(name, known)
    return f"; did you mean {', '.join(close)}?" if close else ""


def _fit(body, view_box, box, stretch=False):
    """Scales a drawing into a box that is centred on the origin."""
    left, top, width, height = map(float, view_box)
    scale_x, scale_y = box[0] / width, box[1] / height
    if not stretch:
        scale_x = scale_y = min(scale_x, scale_y)
    centre = f"translate({-left - width / 2:g} {-top - height / 2:g})"
    return f'<g transform="scale({scale_x:g} {scale_y:g}) {centre}">{body}</g>'


def _vector_drawing(project, name, box, options):
    _allow_only(options, set())
    drawings = project.vector_set
    icon = drawings["icons"].get(drawings["aliases"].get(name, {}).get("parent", name))
    if icon is None:
        raise ValueError(f'the vector set has no drawing "{name}"' + _suggestion(name, drawings["icons"]))
    width, height = (icon.get(side, drawings[side]) for side in ("width", "height"))
    return _fit(_cropped(icon["body"], width, height), (0, 0, width, height), box)


def _cropped(body, width, height):
    """Some drawings keep stray shapes outside their box."""
    edge = f'<clipPath id="edge"><rect width="{width}" height="{height}"/></clipPath>'
    return f'{edge}<g clip-path="url(#edge)">{body}</g>'


def _other_picture(project, path, box, options):
    _allow_only(options, set())
    picture = project.pictures.get(file_name(path))
    if picture is None:
        raise ValueError(f'the picture "{path}" has no recipe, or is made from this one')
    width, height, svg = picture
    return _fit(_cropped(_ROOT.search(svg)[2], width, height), (0, 0, width, height), box)


def _own_drawing(project, name, box, options):
    path = project.content / "art" / f"{name}.svg"
    if not path.exists():
        raise ValueError(f"there is no drawing content/art/{name}.svg")
    source = project.read(path)
    _allow_only(options, set(template.parameters(source)))
    given = options | {"w": f"{box[0]:g}", "h": f"{box[1]:g}"}
    lines = template.expand(source, project.lists, {name: formula.to_value(text) for name, text in given.items()})
    root = _ROOT.search("\n".join(line.text for line in lines))
    view_box = root and re.search(r'viewBox="([^"]+)"', root[1])
    if not view_box:
        raise ContentError(source.name, "expected an <svg> element with a viewBox")
    return _fit(root[2], view_box[1].split(), box, stretch='preserveAspectRatio="none"' in root[1])


def _text(words, size, options):
    _allow_only(options, TEXT_OPTIONS)
    family = FONT_FAMILIES.get(options.get("font", "title"))
    if family is None:
        raise ValueError("the font must be " + " or ".join(FONT_FAMILIES))
    colors = options.get("color", "#ffffff").split(",")
    stops = "".join(
        f'<stop offset="{index / max(len(colors) - 1, 1):g}" stop-color="{color}"/>'
        for index, color in enumerate(colors)
    )
    span = f'x2="0" y1="{-size * BASELINE_DROP:g}" y2="{size * BASELINE_DROP:g}"'
    weight = "bold" if family == fonts.TEXT.family else "normal"
    style = f'font-family="{family}" font-weight="{weight}" font-size="{size:g}" text-anchor="middle"'
    start = f'<text y="{size * BASELINE_DROP:g}" {style} letter-spacing="{float(options.get("spacing", 0))}"'
    drawing = f'<linearGradient id="ink" gradientUnits="userSpaceOnUse" {span}>{stops}</linearGradient>'
    if "stroke" in options:
        color, _, width = options["stroke"].partition(",")
        stroke = f'stroke="{color}" stroke-width="{2 * float(width or 2)}" stroke-linejoin="round"'
        drawing += f"{start} {stroke}>{escape(words)}</text>"
    return f'{drawing}{start} fill="url(#ink)">{escape(words)}</text>'


def _place(drawing, options, width, height):
    right, _, up = options.get("at", "0,0").partition(",")
    x, y = width / 2 + _length(right, width), height / 2 - _length(up, height)
    mirror = {None: "1 1", "y": "1 -1"}.get(options.get("flip"), "-1 1")
    turn = float(options.get("rotate", 0))
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({mirror})">{drawing}</g>'


def _finish(drawing, options, width, height):
    """Effects, clipping and opacity apply after placement, so their lengths are pixels of the picture."""
    if steps := effects.filter_steps(options):
        region = f'filterUnits="userSpaceOnUse" x="0" y="0" width="{width}" height="{height}"'
        definition = f'<filter id="effects" {region} color-interpolation-filters="sRGB">{steps}</filter>'
        drawing = f'{definition}<g filter="url(#effects)">{drawing}</g>'
    if "clip" in options:
        corner, _, margin = options["clip"].partition(",")
        inset = float(margin or 0)
        radius = max(width, height) if corner == "circle" else float(corner)
        area = f'x="{inset}" y="{inset}" width="{width - 2 * inset}" height="{height - 2 * inset}" rx="{radius}"'
        drawing = f'<clipPath id="window"><rect {area}/></clipPath><g clip-path="url(#window)">{drawing}</g>'
    if "opacity" in options:
        drawing = f'<g opacity="{float(options["opacity"])}">{drawing}</g>'
    return drawing
