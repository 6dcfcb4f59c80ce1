"""The content build, run for real on a few tiny sources."""

import contextlib
import io
import shutil
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from content import build

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">\n{}\n</svg>'
FRAME = '<g class="frame" id="{}"><rect class="red" width="{}" height="4"/></g>'
SCORE = "X:1\n%%clip loop\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 12\nCEG|{}|\n"

SOURCES = {
    "art/palette.css": ".red { fill: red; }",
    "art/props/door.svg": SVG.format(FRAME.format("shut", 4) + FRAME.format("open", 1)),
    "voices/voices.tsv": "teacher\tflite kal16\t\tTeacher:\n",
    "voices/lines.tsv": "Hello\tteacher\t\tHello.\nBye\tteacher\t\tGoodbye.\n",
    "sounds/beeps.sounds": "clip Beep\ncaption *Beep*\nsynth 0 0 0.1 sine 440\n",
    "scenes/School.xml": "<Scene/>",
}


class ContentTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write(SOURCES)

    @property
    def out(self):
        return self.root / "out"

    def write(self, sources):
        for name, text in sources.items():
            file = self.root / "assets" / name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)

    def build(self, expected_status=0):
        """Builds, and returns all that was printed."""
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed), contextlib.redirect_stderr(printed):
            status = build.main(["--assets", str(self.root / "assets"), "--out", str(self.out)])
        self.assertEqual(status, expected_status, printed.getvalue())
        return printed.getvalue()

    def write_times(self):
        files = (file for file in self.out.rglob("[!.]*") if file.is_file())
        return {file.relative_to(self.out).as_posix(): file.stat().st_mtime_ns for file in files}

    def seconds(self, clip):
        with wave.open(str(self.out / f"clips/{clip}.wav")) as sound:
            return sound.getnframes() / sound.getframerate()

    def test_an_edit_rewrites_only_what_it_changes(self):
        self.build()
        before = self.write_times()
        self.write({
            "voices/lines.tsv": "# Moved down a line.\nHello\tteacher\t\tHello.\nBye\tteacher\t\tFarewell.\n",
            "art/props/door.svg": SVG.format(FRAME.format("shut", 4) + FRAME.format("open", 2)),
        })
        self.assertIn("3 made", self.build())
        rewritten = {name for name, time in self.write_times().items() if time != before[name]}
        self.assertEqual(rewritten, {"clips/Bye.wav", "captions.tsv", "pictures/props/door/open.png"})
        self.assertEqual((self.out / "captions.tsv").read_text(),
                         "Beep\t*Beep*\nBye\tTeacher:\\nFarewell.\nHello\tTeacher:\\nHello.\n")

    def test_a_figure_is_redrawn_when_a_module_that_it_imports_changes(self):
        self.write({
            "art/cast/robot.py": "from _pen import BODY\ndef frames():\n    yield 'front', BODY",
            "art/_pen.py": "from _parts import BODY",
            "art/_parts.py": f"BODY = {SVG.format('')!r}",
        })
        self.build()
        self.write({"art/_parts.py": f"BODY = {SVG.format(FRAME.format('arm', 1))!r}"})
        self.assertIn("1 made", self.build())

    def test_a_copied_build_stays_valid_until_an_output_is_lost(self):
        self.build()
        elsewhere = Path(self.enterContext(tempfile.TemporaryDirectory())) / "copy"
        self.root = shutil.copytree(self.root, elsewhere, copy_function=shutil.copyfile)
        self.assertIn("up to date", self.build())
        (self.out / "clips/Beep.wav").unlink()
        self.assertIn("1 made", self.build())

    def test_outputs_go_with_their_sources_and_other_files_stay(self):
        self.build()
        (self.out / "navigation").mkdir()
        (self.out / "navigation/School.bin").touch()
        before = self.write_times()
        (self.root / "assets/scenes/School.xml").unlink()
        self.write({"art/props/door.svg": SVG.format(FRAME.format("shut", 4))})
        self.build()
        removed = before.keys() - self.write_times().keys()
        self.assertEqual(removed, {"scenes/School.xml", "pictures/props/door/open.png"})

    def test_lines_meet_their_limits_and_loops_end_on_the_bar(self):
        self.write({
            "voices/lines.tsv": "Free\tteacher\t\tGood morning, class.\nHurried\tteacher\t1.2\tGood morning, class.\n",
            "music/Waltz.abc": SCORE.format("c z2"),
        })
        self.build()
        self.assertGreater(self.seconds("Free"), 1.2)
        self.assertLessEqual(self.seconds("Hurried"), 1.2)
        self.assertEqual(self.seconds("Waltz"), 3)

    def test_a_variant_can_be_the_drums_alone_at_another_speed(self):
        variant = "%%clip variant Drums\n%%clip channels 10\n%%clip speed 2\nM:"
        score = SCORE.format("c z2").replace("M:", variant).replace("CEG", "%%MIDI drum d 38\n%%MIDI drumon\nCEG")
        self.write({"music/Waltz.abc": score})
        self.build()
        self.assertEqual(self.seconds("Drums"), 1.5)

    def test_faults_name_their_file_and_line(self):
        cases = [
            ("voices/lines.tsv", "# A comment.\nHi\tnobody\t\tHi.", ':2: unknown voice "nobody"'),
            ("voices/lines.tsv", "Beep\tteacher\t\tBeep.", ":1: duplicate clip Beep"),
            ("voices/lines.tsv", "\nHi\tteacher\t0.2\tThis will never fit.", ":2: .*too long for its limit"),
            ("voices/lines.tsv", "Hi teacher Hi.", ":1: expected 4 to 5"),
            ("sounds/beeps.sounds", "\nclip Hush\nsynth 0 0 0.1 sine 440 | vol 0", ":2: the clip is silent"),
            ("sounds/beeps.sounds", "clip Din\nsynth 0 0 0.1 sine 440 | gain 40", ":2: .*clips"),
            ("sounds/beeps.sounds", "clip Moo\nsynth 0 0 1 saw 135/98", ":2: .*falling sweep"),
            ("music/Waltz.abc", SCORE.format("cccc|ccc"), ":8: .*Bar 1 has 4"),
            ("art/props/door.svg", SVG.format("<g>"), ":3: mismatched tag"),
            ("art/cast/robot.py", "def frames():\n    yield 1 / 0", ":2: ZeroDivisionError"),
        ]
        for name, text, message in cases:
            with self.subTest(message):
                self.write({name: text})
                printed = self.build(expected_status=1)
                (self.root / "assets" / name).unlink()
                self.assertRegex(printed, name + message)

    def test_a_voice_that_the_synthesizer_lacks_is_a_fault(self):
        for synthesizer in ("flite nobody", "espeak-ng en-us+nobody"):
            with self.subTest(synthesizer):
                self.write({"voices/voices.tsv": f"teacher\t{synthesizer}\n"})
                self.assertRegex(self.build(expected_status=1), "lines.tsv:1: .* has no voice")


if __name__ == "__main__":
    unittest.main()
