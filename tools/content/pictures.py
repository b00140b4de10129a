"""content/art/**/*.art, a recipe per line -> the .png and .jpg pictures."""

import re
from pathlib import PurePosixPath
from typing import NamedTuple

from . import layers, raster, template
from .project import ContentError, Job

_FOLDER = re.compile(r"\[(.+)\]")
_RECIPE = re.compile(r"(\S+)\s+([1-9]\d*)x([1-9]\d*)\s*:(.+)")
_OTHER_PICTURE = re.compile(r"\bpic:([^\s|]+)")


class Recipe(NamedTuple):
    output: str
    width: int
    height: int
    layers: str
    where: str


def plan(project):
    waiting = {}
    for source in project.sources("art/**/*.art"):
        for recipe in _recipes(template.expand(source, project.lists)):
            if recipe.output in waiting:
                raise ContentError(recipe.where, f"{recipe.output} is already made by {waiting[recipe.output].where}")
            waiting[recipe.output] = recipe
    for output in list(waiting):
        yield from _jobs_for(project, output, waiting)


def _recipes(lines):
    folder = PurePosixPath()
    for where, text in _joined(lines):
        if heading := _FOLDER.fullmatch(text):
            folder = PurePosixPath(heading[1])
        elif parts := _RECIPE.fullmatch(text):
            yield Recipe(layers.file_name(str(folder / parts[1])), int(parts[2]), int(parts[3]), parts[4], where)
        else:
            raise ContentError(where, "expected `[folder]` or `name WIDTHxHEIGHT: layer | layer ...`")


def _jobs_for(project, output, waiting):
    """The job of a picture that is still waiting, after those of the pictures that it is made from."""
    if recipe := waiting.pop(output, None):
        for name in _OTHER_PICTURE.findall(recipe.layers):
            yield from _jobs_for(project, layers.file_name(name), waiting)
        yield picture_job(project, *recipe)


def picture_job(project, output, width, height, recipe, where):
    """The job that draws `recipe` to `output`; the picture is entered in `project.pictures`."""
    picture = project.pictures[output] = layers.compose(project, recipe, width, height, where)
    return Job(output, where, raster.render, (picture.svg, PurePosixPath(output).suffix), cacheable=True)


def _joined(lines):
    """A line that starts with `|` continues the recipe above it."""
    joined = []
    for where, text in lines:
        if joined and text.lstrip().startswith("|"):
            joined[-1][1] += text
        else:
            joined.append([where, text.strip()])
    return joined
