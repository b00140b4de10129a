"""Plans the jobs of every kind, runs those whose inputs changed and drops outputs that lost their source."""

import hashlib
import importlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from functools import cache
from pathlib import Path
from types import ModuleType
from typing import NamedTuple

from . import settings
from .project import ContentError

# Each is a module of this package with `plan(project)`, which yields its jobs. They are imported
# on demand to keep a build with nothing to do quick. Pictures precede the kinds that refer to them.
KINDS = (
    "tables",
    "server",
    "fonts",
    "sounds",
    "pictures",
    "animations",
    "layouts",
)

MANIFEST = ".manifest.json"
PACKAGE = Path(__file__).parent


class Report(NamedTuple):
    written: int = 0
    removed: int = 0


def build(project, out, cache_folder=None, kinds=KINDS):
    settings.create_if_absent(project.settings_file)
    stamp = _stamp_of_sources(project)
    last_stamp, listed = _read_manifest(out)
    current = {output: key for output, key in listed.items() if (out / output).exists()}
    if stamp == last_stamp and current == listed:
        return Report()

    jobs = _plan(project, kinds)
    keys = {output: _key_of(job) for output, job in jobs.items()}
    stale = [job for output, job in jobs.items() if current.get(output) != keys[output]]
    orphans = listed.keys() - jobs.keys()
    for output in orphans:
        _remove(out, output)

    # Should this run fail half way, the next must neither trust nor forget what it was writing.
    _write_manifest(out, None, keys | {job.output: None for job in stale})
    with ProcessPoolExecutor() as pool:
        for run in [pool.submit(_run, job, keys[job.output], out, cache_folder) for job in stale]:
            run.result()
    _write_manifest(out, stamp, keys)
    return Report(len(stale), len(orphans))


def _plan(project, kinds):
    jobs = {}
    for kind in kinds:
        for job in importlib.import_module(f".{kind}", __package__).plan(project):
            if Path(job.output).is_absolute() or ".." in Path(job.output).parts:
                raise ContentError(job.where, f"{job.output} lies outside the assets folder")
            if job.output in jobs:
                raise ContentError(job.where, f"{job.output} is already made by {jobs[job.output].where}")
            jobs[job.output] = job
    return jobs


def _stamp_of_sources(project):
    """Changes whenever a file that the build reads is touched; costs no reading."""
    files = [*project.content.rglob("*"), *PACKAGE.rglob("*.py"), project.settings_file, project.vector_set_file]
    states = [(str(file), file.stat()) for file in sorted(files) if file.is_file()]
    return _digest(repr([(name, state.st_mtime_ns, state.st_size) for name, state in states]))


def _key_of(job):
    return _digest(repr((_code_digest(job.make.__module__), job.make.__name__, job.args)))


@cache
def _code_digest(module_name):
    """Covers a module and the modules of this package that it imports."""
    module = sys.modules[module_name]
    imported = [value.__name__ for value in vars(module).values() if isinstance(value, ModuleType)]
    imported += [getattr(value, "__module__", None) for value in vars(module).values() if callable(value)]
    names = {module_name, *(name for name in imported if name and name.startswith(f"{__package__}."))}
    return _digest("".join(Path(sys.modules[name].__file__).read_text("utf-8") for name in sorted(names)))


def _digest(text):
    return hashlib.sha256(text.encode()).hexdigest()


def _run(job, key, out, cache_folder):
    cached = cache_folder / key if cache_folder and job.cacheable else None
    if cached and cached.exists():
        _place(out / job.output, cached.read_bytes())
        return
    try:
        result = job.make(*job.args)
    except (OSError, ValueError) as error:
        raise ContentError(job.where, str(error)) from None
    _place(out / job.output, result)
    if cached:
        _place(cached, result)


def _place(path, result):
    """Writes bytes, or links to a Path, so that a reader never meets half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.{os.getpid()}.draft")
    if isinstance(result, Path):
        draft.symlink_to(result)
    else:
        draft.write_bytes(result)
    draft.replace(path)


def _remove(out, output):
    (out / output).unlink(missing_ok=True)
    for parent in Path(output).parents[:-1]:
        if (out / parent).is_dir() and not any((out / parent).iterdir()):
            (out / parent).rmdir()


def _read_manifest(out):
    try:
        manifest = json.loads((out / MANIFEST).read_bytes())
        return manifest["stamp"], manifest["keys"]
    except (OSError, ValueError, KeyError):
        return None, {}


def _write_manifest(out, stamp, keys):
    _place(out / MANIFEST, json.dumps({"stamp": stamp, "keys": keys}).encode())
