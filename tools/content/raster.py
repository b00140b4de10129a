"""Turns SVG into the bytes of a picture file."""

import io
import subprocess

JPEG_QUALITY = 92


def render(svg, suffix):
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode(errors="replace").strip())
    return _to_jpeg(result.stdout) if suffix == ".jpg" else result.stdout


def _to_jpeg(png):
    from PIL import Image

    jpeg = io.BytesIO()
    Image.open(io.BytesIO(png)).convert("RGB").save(jpeg, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return jpeg.getvalue()
