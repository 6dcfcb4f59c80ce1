"""The driver's walk, run for real in the school. usage: drive_test.py BUILD_DIR"""

import subprocess
import sys
import unittest
from pathlib import Path

DRIVER = str(Path(sys.argv.pop(1)) / "zentrope-drive")
PATIENCE = 120
START = "load School\ncall GameController GameControllerScript.SetAllCharacters 0\nwait 0.5\n"


def drive(script):
    return subprocess.run([DRIVER], input=START + script, capture_output=True, text=True, timeout=PATIENCE)


class Walk(unittest.TestCase):
    def test_a_walk_that_a_locked_hall_door_stops_names_the_door(self):
        for notebooks, where, shut in [
            (0, "", "Hall Door 9"),
            (0, 'call Player PlayerScript.SetPosition "-45 4 305"\nwait 0.5\n', "Hall Door 4"),
            (1, "", "Hall Door 9"),
        ]:
            with self.subTest(notebooks=notebooks, where=where):
                result = drive(f"set GameController GameControllerScript.notebooks {notebooks}\n{where}"
                               'walk "Clinic Point"\n')
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"it is shut at /Environment/Floor1/{shut}/", result.stderr)

    def test_the_second_notebook_opens_the_way(self):
        result = drive('set GameController GameControllerScript.notebooks 2\nwalk "Clinic Point"\n'
                       'walk "Cafeteria Point"\nwalk SpellingNotebook\n')
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
