"""Expands the `@for`, `@if`, `@let` and `@param` lines and the `{formulas}` that any source may hold."""

import re
from functools import cache
from types import SimpleNamespace
from typing import NamedTuple

from . import formula
from .project import ContentError

_FIELD = re.compile(r"\{\{|\}\}|\{([^{}]+?)(?::(0\d+|\.\df))?\}")
_LOOP = re.compile(r"(\w+(?:\s*,\s*\w+)*)\s+in\s+(.+)")
_ASSIGNMENT = re.compile(r"(\w+)\s*=\s*(.+)")


class Line(NamedTuple):
    where: str  # "file:line"
    text: str  # indented as in the source, less the indentation that directives added


class _Directive(NamedTuple):
    where: str
    word: str
    rest: str
    body: list


def expand(source, lists, variables=None):
    """The lines of a source, without blank lines and `#` comment lines."""
    scope = {name: [_record(row) for row in rows] for name, rows in lists.items()}
    return list(_run(_parse(source), scope | (variables or {})))


def parameters(source):
    """The names that a source declares with `@param`."""
    return re.findall(r"^\s*@param\s+(\w+)", source.text, re.MULTILINE)


def _record(row):
    return _record_of(tuple(row.items()))


@cache
def _record_of(cells):
    return SimpleNamespace(**{column: formula.to_value(cell) for column, cell in cells})


@cache
def _parse(source):
    numbered = enumerate(source.text.splitlines(), 1)
    lines = [Line(f"{source.name}:{number}", text.rstrip()) for number, text in numbered]
    return _nest([line for line in lines if line.text and not line.text.lstrip().startswith("#")])


def _indent(line):
    return len(line.text) - len(line.text.lstrip())


def _nest(lines):
    """Gives each directive the lines that are indented under it, moved out to its own level."""
    nodes = []
    index = 0
    while index < len(lines):
        line = lines[index]
        start = index = index + 1
        if not line.text.lstrip().startswith("@"):
            nodes.append(line)
            continue
        word, _, rest = line.text.strip().partition(" ")
        while word in ("@for", "@if") and index < len(lines) and _indent(lines[index]) > _indent(line):
            index += 1
        body = lines[start:index]
        shift = min(map(_indent, body), default=0) - _indent(line)
        nodes.append(_Directive(line.where, word, rest, _nest([Line(where, text[shift:]) for where, text in body])))
    return nodes


def _run(nodes, scope):
    for node in nodes:
        try:
            if isinstance(node, Line):
                yield Line(node.where, _FIELD.sub(lambda field: _fill(field, scope), node.text))
            else:
                yield from _obey(node, scope)
        except (TypeError, ValueError) as error:
            raise ContentError(node.where, str(error)) from None


def _fill(field, scope):
    expression, style = field.groups()
    if expression is None:
        return field[0][0]
    value = formula.evaluate(expression, scope)
    return format(value, style) if style else formula.to_text(value)


def _obey(directive, scope):
    _, word, rest, body = directive
    if word in ("@let", "@param") and (assignment := _ASSIGNMENT.fullmatch(rest)):
        if word == "@let" or assignment[1] not in scope:
            scope[assignment[1]] = formula.evaluate(assignment[2], scope)
    elif word == "@if" and body:
        if formula.evaluate(rest, scope):
            yield from _run(body, scope)
    elif word == "@for" and body and (loop := _LOOP.fullmatch(rest)):
        names = [name.strip() for name in loop[1].split(",")]
        for value in _series(loop[2], scope):
            scope.update(zip(names, value if len(names) > 1 else [value], strict=True))
            yield from _run(body, scope)
    else:
        raise ValueError("expected `@let NAME = ...`, `@param NAME = ...`, or `@for`/`@if` above indented lines")


def _series(text, scope):
    first, dots, last = text.partition("..")
    if dots and not re.search("['\"]", first):
        return range(formula.evaluate(first, scope), formula.evaluate(last, scope) + 1)
    return formula.evaluate(text, scope)
