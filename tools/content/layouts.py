"""content/layouts/FOLDER/NAME.layout -> Image/FOLDER/NAME.ExportJson, the widget tree that LayoutLoader reads."""

import copy
import json
import re
from pathlib import PurePosixPath

from . import layout_source
from .project import ContentError, Job

_CONTAINERS = ("panel", "scroll", "list", "pages")
_COMMON = "name box at left right top bottom anchor hidden touch z tag scale rotate opacity color"
_PANEL = "fill pic slice clip"
_LETTERING = "text font size color outline align valign"
_OWN_PROPERTIES = {
    "panel": _PANEL,
    "image": "pic slice",
    "text": _LETTERING,
    "button": f"pic pressed disabled slice dim lift {_LETTERING}",
    "check": "pic mark checked",
    "bar": "pic slice percent",
    "field": "text font size max password",
    "scroll": f"{_PANEL} horizontal inner",
    "list": f"{_PANEL} horizontal gap",
    "pages": "",
}
_EDGES = {"l": 0, "b": 0, "c": 0.5, "r": 1, "t": 1}
_COORDINATE = re.compile(r"([lbcrt]|-?[\d.]+%)?((?:[+-]*[\d.]+)?)")


def plan(project):
    layouts = project.sources("layouts/*/**/*.layout")
    theme = layout_source.Vocabulary()
    for source in project.sources("layouts/*.layout"):
        theme.expand(layout_source.read_lines(source, project.lists))
    for source in layouts:
        output = PurePosixPath("Image", source.name.split("layouts/", 1)[1]).with_suffix(".ExportJson")
        tree = _compile(source, copy.deepcopy(theme), project)
        yield Job.text(str(output), source.name, json.dumps(tree, ensure_ascii=False, separators=(",", ":")))


def _compile(source, vocabulary, project):
    roots = vocabulary.expand(layout_source.read_lines(source, project.lists))
    if len(roots) != 1:
        raise ContentError(roots[1].where if roots else source.name, "a layout has exactly one outermost widget")
    root = roots[0]
    if root.kind in _CONTAINERS and "box" not in root.properties:
        raise ContentError(root.where, "the outermost widget needs a size")
    if "at" not in root.properties:
        root.properties.update(at="0,0", left=True, bottom=True)
    return _Translator(vocabulary, project.pictures).widget(root)


def _numbers(text, *counts):
    values = [float(part) for part in re.split("[,x]", text)]
    if len(values) not in counts:
        raise ValueError(f"expected {' or '.join(map(str, counts))} numbers")
    return values


def _pair(text):
    return (_numbers(text, 1, 2) * 2)[:2]


def _insets(text):
    return (_numbers(text, 1, 4) * 4)[:4]


def _one_of(*choices):
    def check(text):
        if text not in choices:
            raise ValueError(f"expected {', '.join(choices)}")
        return text

    return check


# A length is [share of the parent's extent, offset]: only the loader knows the sizes of pictures and texts.
def _box(text):
    if not layout_source.BOX.fullmatch(text):
        raise ValueError("expected WIDTHxHEIGHT")
    return [[1, 0] if side == "*" else [int(side[0] == "-"), float(side)] for side in text.split("x")]


def _place(text):
    matches = [_COORDINATE.fullmatch(part) if part else None for part in text.split(",")]
    if len(matches) != 2 or None in matches:
        raise ValueError("expected @X,Y such as @120,t-40")
    return [_length(*match.groups()) for match in matches]


def _length(origin, offset):
    share = 0 if not origin else _EDGES[origin] if origin in _EDGES else float(origin[:-1]) / 100
    return [share, (-1) ** offset.count("-") * float(offset.lstrip("+-") or 0)]


class _Translator:
    """Checks the properties of expanded widgets and gives them their final form."""

    def __init__(self, vocabulary, pictures):
        self.vocabulary, self.pictures = vocabulary, pictures
        self.readers = {
            "box": _box, "at": _place, "anchor": _pair, "scale": _pair, "inner": _pair, "slice": _insets,
            "font": self._font, "outline": self._outline,
            "align": _one_of("left", "center", "right"), "valign": _one_of("top", "center", "bottom"),
            **dict.fromkeys(("z", "tag", "opacity", "max"), int),
            **dict.fromkeys(("size", "rotate", "percent", "gap", "lift"), float),
            **dict.fromkeys(("color", "fill"), self._colour),
            **dict.fromkeys(("pic", "pressed", "disabled", "mark"), self._picture),
        }

    def widget(self, widget):
        node = {"kind": widget.kind, **self._properties(widget)}
        self._resolve_edges(node)
        children = [self.widget(child) for child in widget.children]
        if widget.kind == "button":
            children = self._take_caption(node, widget) + children
        return {**node, "children": children} if children else node

    def _properties(self, widget):
        allowed = f"{_COMMON} {_OWN_PROPERTIES[widget.kind]}".split()
        for key, value in widget.properties.items():
            if key not in allowed:
                raise ContentError(widget.where, f'a {widget.kind} has no property "{key}"')
        return {
            key: self._read(widget, key, value)
            for key, value in widget.properties.items()
            if value != "none" or key == "text"
        }

    def _read(self, widget, key, value):
        try:
            return self.readers[key](value) if key in self.readers else value
        except ValueError as error:
            raise ContentError(widget.where, f"{key}={value}: {error}") from None

    @staticmethod
    def _resolve_edges(node):
        """Turns the edge flags into the pivot that `at` places, and fills in the defaults that follow from it."""
        left, right, bottom, top = (node.pop(edge, False) for edge in ("left", "right", "bottom", "top"))
        node["pivot"] = [0 if left else 1 if right else 0.5, 0 if bottom else 1 if top else 0.5]
        node.setdefault("at", _place("c,c"))
        node.setdefault("anchor", [0, 0] if node["kind"] in _CONTAINERS else node["pivot"])
        if node["kind"] in _CONTAINERS:
            node.setdefault("box", _box("*x*"))
        if node["kind"] == "text":
            node.setdefault("align", "left" if left else "right" if right else "center")
            node.setdefault("valign", "top" if top else "bottom" if bottom else "center")

    def _take_caption(self, node, button):
        lettering = {key: button.properties[key] for key in _LETTERING.split() if key in button.properties}
        lift = node.pop("lift", 0)
        for key in lettering:
            node.pop(key, None)
        if not lettering.get("text"):
            return []
        caption = {**lettering, "name": "Caption", "at": f"c,c+{lift}"}
        return [self.widget(layout_source.Widget(button.where, "text", caption, []))]

    def _colour(self, text):
        digits = re.fullmatch(r"#([0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?)", self.vocabulary.colours.get(text, text))
        if not digits:
            raise ValueError("unknown colour")
        return [*bytes.fromhex(digits[1]), 255][:4]

    def _outline(self, text):
        colour, _, width = text.partition(",")
        return {"color": self._colour(colour), "width": float(width or 2)}

    def _font(self, name):
        if name not in self.vocabulary.fonts:
            raise ValueError("unknown font")
        return self.vocabulary.fonts[name]

    def _picture(self, name):
        path = f"Image/{name}" if name.endswith((".png", ".jpg")) else f"Image/{name}.png"
        if path not in self.pictures:
            raise ValueError(f"unknown picture {path}")
        return path
