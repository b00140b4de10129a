"""content/animations/**/*.anim -> armatures (.ExportJson) and skeletons (.skel, .atlas), each with its sheet."""

import json
import math
import shlex
from pathlib import PurePosixPath

from . import formula, layers, raster, template
from .project import ContentError, Job
from .rig import Rig

GAP = 2  # clear pixels round each picture of a sheet, so that smoothing picks up no neighbour


def plan(project):
    for source in project.sources("animations/**/*.anim"):
        for where, heading, lines in _sections(template.expand(source, project.lists)):
            rig = Rig(project)
            for line in lines:
                _read(rig, line)
            try:
                yield from _jobs(rig, *heading, where)
            except ValueError as error:
                raise ContentError(where, str(error)) from None


def _sections(lines):
    """Each `armature NAME` or `skeleton FOLDER` starts a section; `NAME: LINE` is a section of one line."""
    sections = []
    for where, text in lines:
        head, _, inline = text.partition(":")
        words = head.split()
        if len(words) == 2 and words[0] in ("armature", "skeleton"):
            sections.append((where, words, [template.Line(where, inline)] if inline else []))
        elif sections:
            sections[-1][2].append(template.Line(where, text))
        else:
            raise ContentError(where, "expected `armature NAME` or `skeleton FOLDER`")
    return sections


def _read(rig, line):
    word, _, rest = line.text.strip().partition(" ")
    try:
        match word:
            case "use":
                for used in _expand_rig(rig.project, *shlex.split(rest)):
                    _read(rig, template.Line(f"{line.where}: {used.where}", used.text))
            case "height":
                rig.height = float(rest)
            case "part":
                rig.add_part(rest, line.where)
            case "clip":
                rig.add_clip(rest)
            case "event":
                rig.add_event(rest)
            case _:
                rig.add_track(line.text)
    except (TypeError, ValueError) as error:
        raise ContentError(line.where, str(error)) from None


def _expand_rig(project, name, *words):
    path = project.content / "animations" / "rigs" / f"{name}.rig"
    if not path.exists():
        raise ValueError(f"there is no rig content/animations/rigs/{name}.rig")
    source = project.read(path)
    given = dict(word.partition("=")[::2] for word in words)
    for unknown in given.keys() - set(template.parameters(source)):
        raise ValueError(f'the rig {name} has no parameter "{unknown}"')
    return template.expand(source, project.lists, {key: formula.to_value(text) for key, text in given.items()})


def _jobs(rig, kind, folder, where):
    if not rig.pictures or not rig.clips:
        raise ValueError("an animation needs a part with a picture, and a clip")
    stem = f"Image/{folder}/{PurePosixPath(folder).name}"
    corners, width, height = _pack(rig.pictures)
    regions = [[*corner, picture.width, picture.height] for picture, corner in zip(rig.pictures, corners)]
    atlas = {"sheet": f"{stem}.png", "regions": regions}
    sheet = layers.sheet(rig.pictures, corners, width, height)
    yield Job(atlas["sheet"], where, raster.render, (sheet.svg, ".png"), cacheable=True)
    if kind == "armature":
        yield _json_job(f"{stem}.ExportJson", where, rig.to_json() | atlas)
    else:
        yield _json_job(f"{stem}.skel", where, rig.to_json())
        yield _json_job(f"{stem}.atlas", where, atlas)


def _json_job(output, where, value):
    return Job.text(output, where, json.dumps(value, separators=(",", ":")))


def _pack(pictures):
    """Shelves the pictures, tallest first, on a roughly square sheet; gives their corners and its size."""
    area = sum((picture.width + GAP) * (picture.height + GAP) for picture in pictures)
    limit = max(1.25 * math.sqrt(area), *(picture.width + 2 * GAP for picture in pictures))
    corners, x, top, bottom, width = {}, GAP, GAP, GAP, 0
    for picture in sorted(pictures, key=lambda picture: -picture.height):
        if x + picture.width + GAP > limit:
            x, top = GAP, bottom
        corners[picture] = (x, top)
        x += picture.width + GAP
        width, bottom = max(width, x), max(bottom, top + picture.height + GAP)
    return [corners[picture] for picture in pictures], width, bottom
