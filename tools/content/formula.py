"""The expressions between braces: Python's arithmetic, on exact integers and 60-digit decimals."""

import ast
import decimal
import math
import zlib
from decimal import Decimal
from functools import cache

_PRECISE = decimal.Context(prec=60, rounding=decimal.ROUND_HALF_UP)
_ALLOWED = (
    ast.Expression, ast.Constant, ast.Name, ast.Attribute, ast.Subscript, ast.Slice, ast.Call, ast.List, ast.Tuple,
    ast.Dict, ast.BinOp, ast.UnaryOp, ast.BoolOp, ast.Compare, ast.IfExp, ast.Load, ast.operator, ast.unaryop,
    ast.boolop, ast.cmpop,
)  # fmt: skip


def _significant(value, digits):
    """The whole number nearest to `value` that has at most `digits` leading digits, then zeros."""
    rounded = decimal.Context(prec=digits, rounding=decimal.ROUND_HALF_UP).create_decimal(value)
    return int(rounded.to_integral_value(decimal.ROUND_HALF_UP))


def _noise(*seed):
    """A number in [0, 1) that looks random but is fixed by its arguments."""
    mixed = zlib.crc32(repr(seed).encode()) * 0x9E3779B1 & 0xFFFFFFFF
    mixed = (mixed ^ mixed >> 15) * 0x85EBCA6B & 0xFFFFFFFF
    return Decimal((mixed ^ mixed >> 13) % 1000) / 1000


def channels(color):
    """Red, green and blue, from 0 to 255, of "#rgb" or "#rrggbb"."""
    digits = str(color)[1:]
    if not str(color).startswith("#") or len(digits) not in (3, 6):
        raise ValueError(f'"{color}" is not a colour such as #ffd76a')
    return tuple(bytes.fromhex(digits if len(digits) == 6 else "".join(2 * digit for digit in digits)))


def _mix(first, second, share):
    return "#" + bytes(round(a + (b - a) * share) for a, b in zip(channels(first), channels(second))).hex()


FUNCTIONS = {
    **{function.__name__: function for function in (min, max, abs, round, int, len, sum, enumerate, zip, range)},
    "floor": math.floor,
    "ceil": math.ceil,
    "sqrt": lambda value: Decimal(value).sqrt(),
    "sin": lambda degrees: Decimal(f"{math.sin(math.radians(degrees)):.4f}"),
    "cos": lambda degrees: Decimal(f"{math.cos(math.radians(degrees)):.4f}"),
    "sig": _significant,
    "thousands": lambda value: max(0, Decimal(value).adjusted() // 3),
    "noise": _noise,
    "mix": _mix,
    "light": lambda color, share: _mix(color, "#ffffff", share),
    "dark": lambda color, share: _mix(color, "#0a0620", share),
}
_GLOBALS = {"__builtins__": {}, "_decimal": Decimal, **FUNCTIONS}


class _KeepExact(ast.NodeTransformer):
    """Turns fractional literals and dividends into decimals, so that no float ever arises."""

    def visit_Constant(self, node):
        return self._decimal(ast.Constant(repr(node.value))) if isinstance(node.value, float) else node

    def visit_BinOp(self, node):
        self.generic_visit(node)
        if isinstance(node.op, ast.Div):
            node.left = self._decimal(node.left)
        return node

    @staticmethod
    def _decimal(node):
        return ast.Call(ast.Name("_decimal", ast.Load()), [node], [])


@cache
def _compile(expression):
    tree = ast.parse(expression.strip(), mode="eval")
    for node in ast.walk(tree):
        if not isinstance(node, _ALLOWED) or getattr(node, "attr", "").startswith("_"):
            raise ValueError("only arithmetic, comparisons, lists and calls are allowed")
    return compile(ast.fix_missing_locations(_KeepExact().visit(tree)), "formula", "eval")


def evaluate(expression, variables):
    """Raises ValueError, with the expression in its text, for whatever is wrong with it."""
    decimal.setcontext(_PRECISE)
    try:
        return eval(_compile(expression), _GLOBALS, variables)
    except (ArithmeticError, AttributeError, LookupError, NameError, SyntaxError, TypeError, ValueError) as error:
        raise ValueError(f"cannot work out {{{expression}}}: {error}") from None


def to_value(text):
    """A number if the text spells one, else the text."""
    if not text.removeprefix("-").replace(".", "", 1).isdecimal():
        return text
    return Decimal(text) if "." in text else int(text)


def to_text(value):
    """Never uses an exponent, and keeps six decimals at most."""
    return f"{value:.6f}".rstrip("0").rstrip(".") if isinstance(value, Decimal) else str(value)
