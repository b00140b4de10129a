#!/usr/bin/python3
"""Builds the game's tables, pictures, layouts, animations, sounds and fonts from content/."""

import argparse
import os
import sys
from pathlib import Path

from content.build import build
from content.project import ContentError, Project

REPOSITORY = Path(__file__).resolve().parent.parent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that receives the assets")
    parser.add_argument("--settings", type=Path, required=True, help="the file with the keys; made if absent")
    arguments = parser.parse_args()
    cache = os.environ.get("ORVANE_CONTENT_CACHE")

    try:
        report = build(Project(REPOSITORY, arguments.settings), arguments.out, Path(cache) if cache else None)
    except ContentError as error:
        sys.exit(str(error))
    if report.written or report.removed:
        print(f"Content: {report.written} files written, {report.removed} removed")


if __name__ == "__main__":
    main()
