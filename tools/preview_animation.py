#!/usr/bin/python3
"""Draws the clips of built animations as strips of frames, one row per clip, for a designer to look at."""

import argparse
import json
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

BACKGROUND = (38, 32, 78)


def load(assets, folder):
    rig = {}
    for file in (assets / "Image" / folder).iterdir():
        if file.suffix in (".ExportJson", ".skel", ".atlas"):
            rig |= json.loads(file.read_bytes())
    return rig, Image.open(assets / rig["sheet"]).convert("RGBA")


def placement(x, y, scale_x=1, scale_y=1, degrees=0):
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return np.array([[cos * scale_x, sin * scale_y, x], [-sin * scale_x, cos * scale_y, y], [0, 0, 1]])


def posed_parts(rig, clip, time):
    poses = [list(part["rest"]) for part in rig["parts"]]
    for curve in clip["curves"]:
        poses[curve["part"]][curve["channel"]] = np.interp(time, curve["keys"][::2], curve["keys"][1::2])
    posed = []
    for part, (*place, opacity) in zip(rig["parts"], poses):
        _, outer, outer_opacity = posed[part["parent"]] if part["parent"] >= 0 else (None, np.eye(3), 1)
        posed.append((part, outer @ placement(*place), outer_opacity * opacity))
    return posed


def frame(rig, sheet, clip, time, size, zoom):
    canvas = np.full((size, size, 3), BACKGROUND, float)
    view = placement(size / 2, (size + rig["height"] * zoom) / 2, zoom, -zoom)
    for part, transform, opacity in posed_parts(rig, clip, time):
        if part["region"] < 0 or opacity <= 0 or abs(np.linalg.det(transform)) < 1e-6:
            continue
        left, top, width, height = rig["regions"][part["region"]]
        corner = placement(-width * part["anchor"][0], height * (1 - part["anchor"][1]), 1, -1)
        to_picture = np.linalg.inv(view @ transform @ corner)[:2].flatten()
        picture = sheet.crop((left, top, left + width, top + height))
        pixels = np.array(picture.transform((size, size), Image.AFFINE, to_picture, Image.BILINEAR), float)
        alpha = pixels[..., 3:] / 255 * opacity
        canvas = canvas * (1 if part["additive"] else 1 - alpha) + pixels[..., :3] * alpha
    return Image.fromarray(canvas.clip(0, 255).astype(np.uint8))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path)
    parser.add_argument("folders", nargs="+", help="such as Ani_Brevik_qiandao or S_AllEffect/star")
    parser.add_argument("picture")
    parser.add_argument("--clip", action="append", help="draw only these clips")
    parser.add_argument("--frames", type=int, default=7)
    parser.add_argument("--size", type=int, default=220, help="pixels per frame")
    parser.add_argument("--zoom", type=float, default=0.6)
    options = parser.parse_args()

    rigs = [load(options.assets, folder) for folder in options.folders]
    rows = [(*rig, clip) for rig in rigs for clip in rig[0]["clips"] if not options.clip or clip["name"] in options.clip]
    strips = Image.new("RGB", (options.frames * options.size, len(rows) * options.size))
    for row, (rig, sheet, clip) in enumerate(rows):
        for column in range(options.frames):
            time = clip["duration"] * (column + 0.5) / options.frames
            still = frame(rig, sheet, clip, time, options.size, options.zoom)
            ImageDraw.Draw(still).text((4, 2), f"{clip['name']} {time:.2f}")
            strips.paste(still, (column * options.size, row * options.size))
    strips.save(options.picture)


if __name__ == "__main__":
    main()
