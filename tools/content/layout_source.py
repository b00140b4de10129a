"""Reads the layout language of docs/content.md and expands its pieces and styles into plain widgets."""

import re
from dataclasses import dataclass, field

from . import template
from .project import ContentError

KINDS = ("panel", "image", "text", "button", "check", "bar", "field", "scroll", "list", "pages")
FLAGS = ("left", "right", "top", "bottom", "hidden", "clip", "checked", "password", "horizontal", "dim")
# Flags that undo what a style or a piece has set.
SWITCHES = {"touch": ("touch", True), "notouch": ("touch", False), "natural": ("box", "none")}
TOKEN = re.compile(r'(?:[^\s"]|"[^"]*")+')
COMMENT = re.compile(r'^((?:[^"]|"[^"]*")*?)\s#\s.*$')
BOX = re.compile(r"(\*|-?[\d.]+)x(\*|-?[\d.]+)")
DEEPEST_PIECE = 20


@dataclass
class Line:
    where: str
    text: str
    children: list = field(default_factory=list)


@dataclass
class Widget:
    """One widget of a basic kind; its properties are still the source's texts."""
    where: str
    kind: str
    properties: dict
    children: list


def read_lines(source, lists):
    """The source's outermost lines, each holding the lines indented under it."""
    root = Line(source.name, "")
    open_lines = [(-1, root)]
    for where, raw in template.expand(source, lists):
        text = COMMENT.sub(r"\1", raw).rstrip()
        if text.count('"') % 2:
            raise ContentError(where, "a quote is not closed")
        line, indent = Line(where, text.strip()), len(text) - len(text.lstrip())
        while indent <= open_lines[-1][0]:
            open_lines.pop()
        open_lines[-1][1].children.append(line)
        open_lines.append((indent, line))
    return root.children


def substitute(line, arguments):
    def value(match):
        if match[1] not in arguments:
            raise ContentError(line.where, f"{match[0]} is not a parameter of the piece")
        return arguments[match[1]]

    return re.sub(r"\$([a-z]+)", value, line.text)


def read_properties(line, words):
    properties = {}
    for index, word in enumerate(words):
        if word.startswith('"'):
            properties["text"] = word[1:-1].replace("\\n", "\n")
        elif word.startswith("@"):
            properties["at"] = word[1:]
        elif BOX.fullmatch(word):
            properties["box"] = word
        elif "=" in word:
            key, value = word.split("=", 1)
            properties[key] = value.strip('"')
        elif word in FLAGS:
            properties[word] = True
        elif word in SWITCHES:
            properties.update([SWITCHES[word]])
        elif index == 0:
            properties["name"] = word
        else:
            raise ContentError(line.where, f'unknown word "{word}" (a name comes right after the kind)')
    return properties


class Vocabulary:
    """The colours, fonts, styles and pieces defined so far; `expand` adds those it meets."""

    def __init__(self):
        self.colours, self.fonts, self.styles, self.pieces = {}, {}, {}, {}

    def expand(self, lines, arguments=None, depth=0):
        widgets = []
        for line in lines:
            head, *words = TOKEN.findall(substitute(line, arguments or {}))
            if head in ("colour", "font", "style", "piece"):
                self._define(line, head, words)
            elif widget := self._widget(line, head, words, depth):
                widget.children += self.expand(line.children, arguments, depth)
                widgets.append(widget)
        return widgets

    def _define(self, line, what, words):
        if not words or (what in ("colour", "font") and len(words) != 2):
            raise ContentError(line.where, f"a {what} needs a name and what it stands for")
        name, rest = words[0], words[1:]
        if what == "style":
            self.styles.setdefault(name, {}).update(read_properties(line, rest))
        elif what == "piece":
            self.pieces[name] = (read_properties(line, rest), line.children)
        else:
            (self.colours if what == "colour" else self.fonts)[name] = rest[0]

    def _widget(self, line, head, words, depth):
        kind, *styles = head.split(".")
        if kind not in KINDS and kind not in self.pieces:
            raise ContentError(line.where, f'unknown kind or piece "{kind}"')
        properties = dict(self.styles.get(kind, {}))
        for style in styles:
            if f"{kind}.{style}" not in self.styles:
                raise ContentError(line.where, f'unknown style "{kind}.{style}"')
            properties.update(self.styles[f"{kind}.{style}"])
        properties.update(read_properties(line, words))
        if properties.get("name") == "none":
            return None
        return Widget(line.where, kind, properties, []) if kind in KINDS else self._piece(line, kind, properties, depth)

    def _piece(self, line, name, properties, depth):
        if depth > DEEPEST_PIECE:
            raise ContentError(line.where, f'piece "{name}" contains itself')
        defaults, body = self.pieces[name]
        arguments = {key: properties.pop(key, default) for key, default in defaults.items()}
        widgets = self.expand(body, arguments, depth + 1)
        if len(widgets) != 1:
            raise ContentError(line.where, f'piece "{name}" must have exactly one outermost widget')
        first = widgets[0]
        return Widget(line.where, first.kind, {**first.properties, **properties}, first.children)
