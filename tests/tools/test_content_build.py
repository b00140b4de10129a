"""The content build, run on a tiny project in a temporary folder."""

import json
import stat
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import numpy
from content import synth, tables, tea
from content.build import Report, build
from content.project import ContentError, Project, Source
from PIL import Image

RED_SQUARE = {"body": '<rect width="128" height="128" fill="#f00"/>'}
BOX = """<svg viewBox="0 0 {w} {h}">
  @param color = '#00f'
  <linearGradient id="paint"><stop stop-color="{color}"/></linearGradient>
  <rect width="{w}" height="{h}" fill="url(#paint)"/>
</svg>"""


class SmallProject(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "assets"
        self.settings = self.root / "settings.json"
        for name in tables.TABLES:
            self.write(f"tables/{name}.csv", "id")
        self.write("art/box.svg", BOX)
        vector_set = {"width": 128, "height": 128, "icons": {"square": RED_SQUARE}, "aliases": {}}
        self.write("../node_modules/@iconify-json/noto/icons.json", json.dumps(vector_set))

    def write(self, name, text):
        path = (self.root / "content" / name).resolve()
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def remove(self, name):
        (self.root / "content" / name).unlink()

    def build(self):
        return build(Project(self.root, self.settings), self.out, kinds=("tables", "sounds", "pictures"))

    def pixel(self, name, x=0, y=0):
        with Image.open(self.out / name) as picture:
            return picture.convert("RGBA").getpixel((x, y))


class Refusals(SmallProject):
    def test_a_bad_source_is_named_with_its_reason(self):
        cases = [
            ("tables/VIP/a.csv", "level\n1", 'a.csv: error: the table has no "id"'),
            ("tables/VIP/a.csv", "id,n\n# note\n1,2,3", "a.csv:3: error: the row has 3 cells"),
            ("tables/VIP/a.csv", "id\n2147483648", "a.csv:2: error: the id"),
            ("tables/VIP/a.csv", 'id,text\n1,"two\nlines"', "a.csv:2: error: a quoted cell"),
            ("tables/VIP/a.csv", "id\n@for n in 1..2\n  {m}", "a.csv:3: error: cannot work out {m}"),
            ("tables/VIP/a.csv", "id\n{().__class__}", "a.csv:2: error: cannot work out"),
            ("tables/VIPS.csv", "id", "VIPS.csv: error: the game has no table VIPS"),
            ("art/a.art", "a 8x8: noto:squar", 'a.art:1: error: the vector set has no drawing "squar"; did you mean'),
            ("art/a.art", "a 8x8: boxes", "a.art:1: error: there is no drawing"),
            ("art/a.art", "a 8x8: box colour=#fff", 'a.art:1: error: unknown option "colour"'),
            ("art/a.art", "a 8x8: box tint=red", 'a.art:1: error: "red" is not a colour'),
            ("art/a.art", "a 8x8: box\na 9x9: box", "a.art:2: error: a.png is already made by content/art/a.art:1"),
            ("art/a.art", "a 8x8: pic:b\nb 8x8: pic:a", 'a.art:2: error: the picture "a" has no recipe, or'),
            ("art/a.art", "../a 8x8: box", "a.art:1: error: ../a.png lies outside"),
            ("sounds/a.score", "voice a harp\na: H4", 'a.score:2: error: "H4" is not a pitch'),
        ]
        for name, text, message in cases:
            with self.subTest(text):
                self.write(name, text)
                with self.assertRaises(ContentError) as refusal:
                    self.build()
                self.remove(name)
                self.assertIn(message, str(refusal.exception))

    def test_a_missing_table(self):
        self.remove("tables/UNIT.csv")
        self.assertRaisesRegex(ContentError, "UNIT.csv: .* missing", self.build)

    def test_an_id_in_two_files_of_a_table(self):
        self.write("tables/TOOLS/cards.csv", "id\n7")
        self.write("tables/TOOLS/gems.csv", "id\n7")
        self.assertRaisesRegex(ContentError, "gems.csv:2: .* already in .*cards.csv", self.build)


class Increments(SmallProject):
    def test_only_what_changed_is_made_again(self):
        self.write("art/a.art", "[Image/A]\nblue 8x8: box\nred 8x8: noto:square")
        self.build()
        self.assertEqual(self.build(), Report())

        self.write("art/box.svg", BOX.replace("#00f", "#0f0"))
        self.assertEqual(self.build(), Report(written=1))
        self.assertEqual(self.pixel("Image/A/blue.png"), (0, 255, 0, 255))

        (self.out / "Image/A/red.png").unlink()
        self.assertEqual(self.build(), Report(written=1))

        self.remove("art/a.art")
        self.assertEqual(self.build(), Report(removed=2))
        self.assertFalse((self.out / "Image").exists())

    def test_a_failed_build_leaves_nothing_stale(self):
        self.write("art/a.art", "a 8x8: box")
        self.build()
        self.write("art/broken.svg", '<svg viewBox="0 0 8 8"><g></svg>')
        self.write("art/a.art", "a 8x8: noto:square\nb 8x8: broken")
        for _ in range(2):
            self.assertRaisesRegex(ContentError, "a.art:2", self.build)

        self.write("art/a.art", "a 8x8: box")
        self.build()
        self.assertEqual(self.pixel("a.png"), (0, 0, 255, 255))

    def test_the_key_is_private_kept_and_followed(self):
        self.build()
        self.assertEqual(stat.S_IMODE(self.settings.stat().st_mode), 0o600)

        self.settings.write_text(json.dumps({"teaKey": "01" * 16}))
        self.assertEqual(self.build(), Report(written=len(tables.TABLES)))
        self.assertEqual((self.out / "Data/VIP.d").read_bytes(), tea.encipher(b"id\n", b"\1" * 16))


class Results(SmallProject):
    def test_the_cipher_matches_the_published_vector(self):
        self.assertEqual(tea.encipher(bytes(5), bytes(16)).hex(), "05" "41ea3a0a94baa940")

    def test_the_files_of_a_table_merge_and_curves_are_exact(self):
        curve = """id, cost
@let total = 0
@for n in 1..2
    @let total = total + 10 ** 30
    {n}, {floor(total * 1.1) + 1}"""
        merged = tables.merge([Source("a.csv", curve), Source("b.csv", 'text, id\n"甲,乙", 3')], {})
        self.assertEqual(merged, f'id,cost,text\n1,{11 * 10**29 + 1},\n2,{22 * 10**29 + 1},\n3,,"甲,乙"\n')

    def test_layers_keep_their_own_paint_and_y_is_up(self):
        self.write("art/a.art", "copy 8x8: pic:flag\nflag 8x8: box\n  | box color=#0f0 size=8x4 at=0,2")
        self.build()
        self.assertEqual([self.pixel("copy.png", y=y) for y in (0, 7)], [(0, 255, 0, 255), (0, 0, 255, 255)])

    def test_music_keeps_its_pitch_and_the_length_of_its_loop(self):
        self.write("sounds/music/a.score", "tempo 60\nvoice tune flute\ntune: A4:2")
        self.build()
        decode = ["lame", "--quiet", "--decode", "-t", self.out / "Sound/music/a.mp3", "-"]
        left = numpy.frombuffer(subprocess.check_output(decode), "<i2")[::2]
        self.assertEqual(len(left), 2 * synth.RATE)
        self.assertAlmostEqual(numpy.abs(numpy.fft.rfft(left)).argmax() / 2, 440, delta=6)


if __name__ == "__main__":
    unittest.main()
