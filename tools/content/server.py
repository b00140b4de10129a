"""content/server/ -> Server/: what only the server reads. Tables are made like the game's; pages are copied."""

from . import settings, tables
from .project import Job


def plan(project):
    key = settings.tea_key(project.settings_file)
    for source in project.sources("server/*.csv"):
        name = source.name.rpartition("/")[2].removesuffix(".csv")
        yield Job(f"Server/{name}.d", source.name, tables.make_table, ([source], project.lists, key))
    for source in project.sources("server/*.html"):
        yield Job.text(f"Server/{source.name.rpartition('/')[2]}", source.name, source.text)
