"""The layout compiler, run on small sources with the real theme."""

import json
import sys
import unittest
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content import layouts
from content.project import ContentError, Source

THEME = Source("content/layouts/theme.layout", (ROOT / "content/layouts/theme.layout").read_text("utf-8"))


class ThemePictures:
    def __contains__(self, path):
        return path.startswith("Image/theme/")


def compile_layout(text):
    sources = {"layouts/*.layout": [THEME], "layouts/*/**/*.layout": [Source("content/layouts/A/B.layout", text)]}
    (job,) = layouts.plan(SimpleNamespace(sources=sources.get, lists={}, pictures=ThemePictures()))
    return json.loads(job.make(*job.args))


def names(node):
    own = [node["name"]] if "name" in node else []
    return own + [name for child in node.get("children", []) for name in names(child)]


class Layouts(unittest.TestCase):
    def test_a_piece_takes_the_name_properties_and_children_of_its_line(self):
        root = compile_layout(
            'screen\n  dialog.paper Box 500x-80 title="a # b" close=none  # no way out\n'
            "    @for n in 1..2\n      button BTN_{n} \"go\" @r-{n * 10},25%+4"
        )
        (box,) = root["children"]
        self.assertEqual(names(box), ["Box", "IMG_Title", "Label_Title", "BTN_1", "Caption", "BTN_2", "Caption"])
        self.assertEqual((box["pic"], box["box"]), ("Image/theme/paper.png", [[0, 500], [1, -80]]))
        self.assertEqual(box["children"][0]["children"][0]["text"], "a # b")
        self.assertEqual(box["children"][2]["at"], [[1, -20], [0.25, 4]])

    def test_a_bad_line_is_named_with_its_reason(self):
        cases = [
            ("lable", 'unknown kind or piece "lable"'),
            ("text.huge", 'unknown style "text.huge"'),
            ("image pic=Icon/none", "unknown picture Image/Icon/none.png"),
            ("text color=mauve", "unknown colour"),
            ("text pic=theme/dot", 'a text has no property "pic"'),
            ("text Name hiden", 'unknown word "hiden"'),
            ("text @10", "expected @X,Y"),
            ('text "open', "a quote is not closed"),
            ("dialog titel=x", 'no property "titel"'),
        ]
        for line, reason in cases:
            with self.subTest(line), self.assertRaises(ContentError) as refusal:
                compile_layout(f"screen\n  {line}")
            self.assertRegex(str(refusal.exception), r"^content/layouts/A/B.layout:2: error: ")
            self.assertIn(reason, str(refusal.exception))

    def test_a_piece_that_contains_itself(self):
        self.assertRaisesRegex(ContentError, "contains itself", compile_layout, "piece loop\n  loop\nloop")
