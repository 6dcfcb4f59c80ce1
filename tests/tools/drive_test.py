"""The driver's walk, run for real in the school and the camp, its aim and repeat, in the barn, and its check that the
school's screen can be read.
usage: drive_test.py BUILD_DIR"""

import subprocess
import sys
import unittest
from pathlib import Path

DRIVER = str(Path(sys.argv.pop(1)) / "zentrope-drive")
PATIENCE = 120
START = "load School\ncall GameController GameControllerScript.SetAllCharacters 0\nwait 0.5\n"


def drive(script, start=START):
    return subprocess.run([DRIVER], input=start + script, capture_output=True, text=True, timeout=PATIENCE)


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

    def test_a_tree_that_the_mesh_was_baked_without_is_walked_round(self):
        result = drive('set Tree Object.position "0 20 -14"\nwait 0.1\nwalk 0 0 -4\n',
                       "load CampScene\nwait 0.5\n")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_walk_does_not_end_under_one_on_the_floor_above(self):
        result = drive('set SpellingNotebook Object.position "5 24 20"\nwalk SpellingNotebook 2\n')
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("stuck at", result.stderr)

    def test_the_second_notebook_opens_the_way(self):
        result = drive('set GameController GameControllerScript.notebooks 2\nwalk "Clinic Point"\n'
                       'walk "Cafeteria Point"\nwalk SpellingNotebook\n')
        self.assertEqual(result.returncode, 0, result.stderr)


BARN = "load Farm\nwait 0.5\n"


class Aim(unittest.TestCase):
    def test_an_animal_is_taken_past_another_that_stands_before_it(self):
        asked, other = "Barnyard/Animals/*?Animal.id==0", "Barnyard/Animals/*?Animal.id<0"
        result = drive(f'set "{asked}" Animal.wanderDelay 100\nset "{other}" Animal.wanderDelay 100\n'
                       f'call "{asked}" NavAgent.Warp "0 0 -30"\ncall "{other}" NavAgent.Warp "0 0 -35"\nwait 0.1\n'
                       f'aim "{asked}"\nkey E\nexpect get "{asked}" Animal.beingHeld == true\n', BARN)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_an_animal_that_walks_off_while_the_view_turns_is_followed_and_taken(self):
        asked, other = "Barnyard/Animals/*?Animal.id==0", "Barnyard/Animals/*?Animal.id<0"
        result = drive(f'set "{asked}" Animal.wanderDelay 100\nset "{other}" Animal.wanderDelay 100\n'
                       f'call "{asked}" NavAgent.Warp "0 0 -30"\ncall "{other}" NavAgent.Warp "0 0 -35"\nwait 0.1\n'
                       f'call "{asked}" NavAgent.SetDestination "0 0 -5"\n'
                       f'aim "{asked}"\nkey E\nexpect get "{asked}" Animal.beingHeld == true\n', BARN)
        self.assertEqual(result.returncode, 0, result.stderr)


class Repeat(unittest.TestCase):
    BARN = BARN + "publish lives Barnyard AnimalFarm.lives\n"
    LOSE = "call Barnyard AnimalFarm.LoseLife\n"

    def test_a_block_runs_as_often_as_it_is_told(self):
        for count, lives in [("0", 3), ("2", 1), ("$(lives)", 0)]:
            with self.subTest(count=count):
                result = drive(f"repeat {count}\n{self.LOSE}wait 0.1\nend\n"
                               f"expect get Barnyard AnimalFarm.lives == {lives}\n", self.BARN)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_fault_in_a_block_names_its_line_and_pass(self):
        for script, fault in [
            (f"repeat 3\n{self.LOSE}expect get Barnyard AnimalFarm.lives >= 2\nend\n",
             "input:6: expect get Barnyard AnimalFarm.lives >= 2 (pass 2 of 3)"),
            (f"repeat 2\n{self.LOSE}", "the repeat has no end"),
            (f"repeat 2\nrepeat 2\n{self.LOSE}end\nend\n", "a repeat holds no other repeat"),
            ("repeat -1\nend\n", "a repeat takes one whole number"),
            ("repeat $(nobody)\nend\n", "nothing has published nobody"),
        ]:
            with self.subTest(fault=fault):
                result = drive(script, self.BARN)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(fault, result.stderr)


class Readable(unittest.TestCase):
    OPEN_CHAT = "set /Chat/Box Object.active 1\nwait 0.2\n"
    # Where the chat box stood before it learned to keep clear: over the stamina and the clock.
    OVER_THE_HUD = ('set /Chat/Box Rect.anchorMin "0 0"\nset /Chat/Box Rect.anchorMax "0 0"\n'
                    'set /Chat/Box Rect.pivot "0 0"\nset /Chat/Box Rect.at "24 24"\nwait 0.1\n')

    def test_the_open_chat_keeps_off_the_hud_at_every_size(self):
        for size in ["1280x720", "1024x768", "2560x1080"]:
            with self.subTest(size=size):
                result = drive(f"size {size}\n{self.OPEN_CHAT}expect readable\n")
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_what_hides_the_hud_is_named(self):
        result = drive(self.OPEN_CHAT + self.OVER_THE_HUD + "expect readable\n")
        self.assertNotEqual(result.returncode, 0)
        for fault in ['"100%" is covered by /Chat/Box', "/Hud/Stamina/STAMINOMETER_BG/Board is covered by /Chat/Box"]:
            self.assertIn(fault, result.stderr)
        result = drive(self.OPEN_CHAT + self.OVER_THE_HUD + "expect not readable\n")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_size_reads_like_1280x720(self):
        result = drive("size big\n")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('"big" is no size like 1280x720', result.stderr)


if __name__ == "__main__":
    unittest.main()
