"""Links the installed free fonts at the paths that the game asks for."""

from pathlib import Path
from typing import NamedTuple

from .project import Job


class Font(NamedTuple):
    family: str
    file: str
    package: str


TEXT = Font("Noto Sans CJK SC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk")
TITLE = Font("Smiley Sans", "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf", "fonts-smiley-sans")

LINKS = {
    "fonts/RuixianSunHeiHeavyGB1.0.ttf": TEXT,
    "fonts/HuaKangHaiBao_W12.ttc": TITLE,
    "fonts/Aachenb.ttf": TITLE,
    "fonts/Quant_rnd.ttf": TITLE,
}


def plan(_project):
    for output, font in LINKS.items():
        yield Job(output, "tools/content/fonts.py", locate, (font,))


def locate(font):
    if not Path(font.file).exists():
        raise FileNotFoundError(f"{font.file} is missing; install the package {font.package}")
    return Path(font.file)
