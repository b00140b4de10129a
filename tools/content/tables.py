"""content/tables/NAME.csv and content/tables/NAME/*.csv -> the enciphered Data/NAME.d."""

import csv
import io

from . import settings, tea, template
from .project import ContentError, Job

TABLES = """
    BARRIER BUBBLE BUBBLETALK CARDBASE COMMON_TEXT DROPPACK EQUIP GATHER GEMEFFECT GEMSUIT GOODS GUIDE LOADING RECHARGE
    ROLEAPPEND ROLEBASE SKILL SKILL_EFFECT STAGE SYSTEM TALK TASK TASKACTIVE TOOLS UNIT UPGRADECOST VIP
""".split()
LARGEST_ID = 2**31 - 1


def plan(project):
    key = settings.tea_key(project.settings_file)
    for name, sources in _sources_by_table(project).items():
        if not sources:
            raise ContentError(f"content/tables/{name}.csv", "the game needs this table, but it is missing")
        yield Job(f"Data/{name}.d", sources[0].name, make_table, (sources, project.lists, key))


def _sources_by_table(project):
    tables = {name: [] for name in TABLES}
    for source in project.sources("tables/**/*.csv"):
        name = source.name.split("/")[2].removesuffix(".csv")
        if name not in tables:
            raise ContentError(source.name, f"the game has no table {name}")
        tables[name].append(source)
    return tables


def make_table(sources, lists, key):
    return tea.encipher(merge(sources, lists).encode(), key)


def merge(sources, lists):
    """One CSV text with the columns of all the sources; a cell that a source lacks is empty."""
    columns, rows, owners = {}, [], {}
    for source in sources:
        lines = template.expand(source, lists)
        header = _header(source, lines)
        columns |= dict.fromkeys(header)
        for line in lines[1:]:
            row = _row(line, header)
            # An id may repeat within a file, as the tutorial's do; across files it is an accident.
            if (owner := owners.setdefault(int(row["id"]), source.name)) != source.name:
                raise ContentError(line.where, f"id {row['id']} is already in {owner}")
            rows.append(row)

    text = io.StringIO()
    writer = csv.DictWriter(text, columns, lineterminator="\n")
    writer.writeheader()
    writer.writerows(rows)
    return text.getvalue()


def _header(source, lines):
    header = _cells(lines[0]) if lines else []
    if "id" not in header:
        raise ContentError(source.name, 'the table has no "id" column')
    if len(set(header)) != len(header):
        raise ContentError(lines[0].where, "a column is named twice")
    return header


def _row(line, header):
    cells = _cells(line)
    if len(cells) != len(header):
        raise ContentError(line.where, f"the row has {len(cells)} cells, the header {len(header)}")
    row = dict(zip(header, cells))
    if not row["id"].isdecimal() or int(row["id"]) > LARGEST_ID:
        raise ContentError(line.where, f'the id "{row["id"]}" is not a whole number from 0 to {LARGEST_ID}')
    return row


def _cells(line):
    try:
        return [cell.strip(" ") for cell in next(csv.reader([line.text], skipinitialspace=True, strict=True))]
    except csv.Error:
        raise ContentError(line.where, "a quoted cell must end on its line, right before a comma") from None
