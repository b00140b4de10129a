"""What every kind of content shares: sources, jobs and errors."""

import csv
import json
from dataclasses import dataclass
from functools import cached_property
from typing import Callable, NamedTuple


class ContentError(Exception):
    """A fault in a source. `where` is "file" or "file:line"."""

    def __init__(self, where, reason):
        super().__init__(where, reason)

    def __str__(self):
        return "{}: error: {}".format(*self.args)


class Source(NamedTuple):
    name: str  # relative to the repository
    text: str


@dataclass(frozen=True)
class Job:
    """One output file: `make(*args)` gives its bytes, or the Path that it is to be a link to.

    `make` is a module-level function that runs in a worker process. Its result may depend only on
    `args` (plain data) and on its own code: a job runs again only when one of the two changes.
    """

    output: str  # relative to the assets folder
    where: str  # the source, for messages
    make: Callable
    args: tuple
    cacheable: bool = False  # slow, and free of secrets: worth keeping in the shared cache

    @staticmethod
    def text(output, where, text):
        """A job for a text that is already compiled."""
        return Job(output, where, _encode, (text,))


def _encode(text):
    return text.encode()


class Project:
    """The repository's content, as the kinds see it while they plan their jobs."""

    def __init__(self, root, settings_file):
        self.root = root
        self.content = root / "content"
        self.settings_file = settings_file
        self.vector_set_file = root / "node_modules/@iconify-json/noto/icons.json"
        self.pictures = {}  # output path -> Picture; complete before layouts and animations are planned
        self._sources = {}

    def read(self, path):
        if path not in self._sources:
            name = str(path.relative_to(self.root))
            try:
                self._sources[path] = Source(name, path.read_text(encoding="utf-8-sig"))
            except UnicodeDecodeError:
                raise ContentError(name, "the file is not UTF-8") from None
        return self._sources[path]

    def sources(self, pattern):
        """The files under content/ that match a pattern such as "art/**/*.art", in name order."""
        return [self.read(path) for path in sorted(self.content.glob(pattern))]

    @cached_property
    def lists(self):
        """The rows of each content/lists/NAME.csv by NAME; any source may loop over them."""
        return {
            path.stem: list(csv.DictReader(_without_comments(self.read(path).text)))
            for path in sorted(self.content.glob("lists/*.csv"))
        }

    @cached_property
    def vector_set(self):
        if not self.vector_set_file.exists():
            raise ContentError("package.json", "the artwork is not installed; run `npm ci`")
        return json.loads(self.vector_set_file.read_bytes())


def _without_comments(text):
    return [line for line in text.splitlines() if not line.startswith("#")]
