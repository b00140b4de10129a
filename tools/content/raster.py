"""Turns SVG into the bytes of a picture file."""

import io
import os
import subprocess

JPEG_QUALITY = 92


def render(svg, suffix):
    # Pictures are already drawn side by side, so the renderer's own threads would only spin.
    environment = os.environ | {"RAYON_NUM_THREADS": "1"}
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, env=environment)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode(errors="replace").strip())
    return _to_jpeg(result.stdout) if suffix == ".jpg" else result.stdout


def _to_jpeg(png):
    from PIL import Image

    jpeg = io.BytesIO()
    Image.open(io.BytesIO(png)).convert("RGB").save(jpeg, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return jpeg.getvalue()
