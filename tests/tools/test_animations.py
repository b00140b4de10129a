"""The animation compiler, run on a tiny project in a temporary folder."""

import json
import unittest

from test_content_build import ContentError, Project, SmallProject, build

PARTS = "armature Ani\npart a 8x8 at=10,0 scale=2 opacity=0: noto:square\n"
X, SCALE_X, OPACITY = 0, 2, 5


class Animations(SmallProject):
    def compile(self, source):
        self.write("animations/test.anim", source)
        build(Project(self.root, self.settings), self.out, kinds=("animations",))

    def read(self, name):
        return json.loads((self.out / name).read_bytes())

    def curves(self, lines):
        self.compile(PARTS + lines)
        return {curve["channel"]: curve["keys"] for curve in self.read("Image/Ani/Ani.ExportJson")["clips"][0]["curves"]}

    def test_keys_build_on_the_rest_pose_and_wait_for_their_stretch(self):
        curves = self.curves("clip go 4\na 0..4: x 0 1@0.5 2 3; scalex 1 3\na 1..2: opacity 1 0.5")
        self.assertEqual(curves[X], [0, 10, 2, 11, 3, 12, 4, 13])
        self.assertEqual(curves[SCALE_X], [0, 2, 4, 6])
        self.assertEqual(curves[OPACITY], [1, 0, 1, 1, 2, 0.5])

    def test_a_stretch_past_the_end_of_a_loop_goes_on_at_its_beginning(self):
        self.assertEqual(self.curves("clip go 2 loop\na 1..3: x 0 20")[X], [0, 20, 1, 30, 1, 10, 1, 10, 2, 20])

    def test_a_rig_makes_a_skeleton_from_one_line_and_each_picture_lands_in_its_region(self):
        self.write("animations/rigs/pair.rig", "@param shade = '#000'\npart a 6x6: box\npart b 9x9: box color={shade}\nclip go 1")
        self.compile("skeleton Folder/7: use pair shade=#0f0")
        regions = self.read("Image/Folder/7/7.atlas")["regions"]
        corners = [regions[part["region"]][:2] for part in self.read("Image/Folder/7/7.skel")["parts"]]
        colours = [tuple(self.pixel("Image/Folder/7/7.png", *corner))[:3] for corner in corners]
        self.assertEqual(colours, [(0, 0, 255), (0, 255, 0)])

    def test_refusals_name_the_line(self):
        for line, reason in [
            ("b: x 0 1", 'declares the part "b"'),
            ("a: spin 0 1", "a channel is one of"),
            ("a: x 0 1; move 0,0 1,1", "overlap"),
            ("event late 2", "outside its clip"),
            ("part c 8x8: noto:circle", "no drawing"),
            ("use nothing", "no rig"),
        ]:
            with self.subTest(line), self.assertRaisesRegex(ContentError, f"test.anim:4: .*{reason}"):
                self.compile(f"{PARTS}clip go 1\n{line}")


if __name__ == "__main__":
    unittest.main()
