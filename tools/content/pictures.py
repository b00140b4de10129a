"""content/art/**/*.art, a recipe per line -> the .png and .jpg pictures."""

import re
from pathlib import PurePosixPath

from . import layers, raster, template
from .project import ContentError, Job

_FOLDER = re.compile(r"\[(.+)\]")
_RECIPE = re.compile(r"(\S+)\s+([1-9]\d*)x([1-9]\d*)\s*:(.+)")


def plan(project):
    # The shared pictures come first, so that every feature's recipes can build on them.
    sources = sorted(project.sources("art/**/*.art"), key=lambda source: "/shared/" not in source.name)
    for source in sources:
        folder = PurePosixPath()
        for where, text in _joined(template.expand(source, project.lists)):
            if heading := _FOLDER.fullmatch(text):
                folder = PurePosixPath(heading[1])
            elif recipe := _RECIPE.fullmatch(text):
                name = recipe[1] if recipe[1].endswith((".png", ".jpg")) else f"{recipe[1]}.png"
                yield picture_job(project, str(folder / name), int(recipe[2]), int(recipe[3]), recipe[4], where)
            else:
                raise ContentError(where, "expected `[folder]` or `name WIDTHxHEIGHT: layer | layer ...`")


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
