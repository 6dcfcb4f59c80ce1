"""The real program in a real window, under Xvfb and with xdotool's keys and mouse. usage: window_test.py BUILD_DIR"""

import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1))
GAME = str(BUILD / "zentrope")
PATIENCE = 60


def run_game(*arguments):
    bare = {name: value for name, value in os.environ.items() if "DISPLAY" not in name and name != "XDG_RUNTIME_DIR"}
    return subprocess.run([GAME, *arguments], env=bare, capture_output=True, text=True, timeout=PATIENCE)


class CommandLine(unittest.TestCase):
    def test_an_unknown_option_prints_the_usage(self):
        result = run_game("--nonsense")
        self.assertEqual(result.returncode, 2)
        self.assertIn("Usage: zentrope", result.stderr)

    def test_no_display_is_one_sentence(self):
        result = run_game("--offline")
        self.assertEqual(result.returncode, 1)
        self.assertIn("needs a display", result.stderr)


class Signals(unittest.TestCase):
    def test_the_driver_stops_on_a_terminate_signal_whatever_it_does(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, script in {"in a long wait after a picture": f"shot {folder / 'view.png'}\nscene\nwait 100000\n",
                             "between commands": "scene\n"}.items():
            with self.subTest(name), subprocess.Popen([BUILD / "zentrope-drive"], stdin=subprocess.PIPE,
                                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                                      text=True) as driver:
                driver.stdin.write(script)
                driver.stdin.flush()
                self.assertEqual(driver.stdout.readline(), "Loading\n")
                started = time.monotonic()
                driver.terminate()
                driver.wait(PATIENCE)
                self.assertLess(time.monotonic() - started, 5)
                self.assertNotEqual(driver.returncode, 0)


class Window(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        screen = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-fbdir", self.folder],
                            stdout=subprocess.PIPE)
        self.environment = dict(os.environ, DISPLAY=":" + screen.stdout.readline().decode().strip(),
                                ALSOFT_DRIVERS="null", DBUS_SESSION_BUS_ADDRESS="disabled:")
        self.environment.pop("WAYLAND_DISPLAY", None)
        self.game = self.start([GAME, "--offline", "--data-dir", self.folder / "data"], env=self.environment)

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        subprocess.run(["xdotool", *words], env=self.environment, check=True, timeout=PATIENCE)

    def picture(self):
        """A sample of the screen's bytes."""
        return (self.folder / "Xvfb_screen0").read_bytes()[-1280 * 720 * 4::1001]

    def change_since(self, before):
        return sum(a != b for a, b in zip(before, self.picture())) / len(before)

    def expect_view_to_change(self, *action):
        """Repeats the action, since a busy machine may take a while to answer."""
        before, deadline = self.picture(), time.monotonic() + PATIENCE
        while self.change_since(before) < 0.2:
            self.assertLess(time.monotonic(), deadline, f"{action} changed nothing")
            self.xdotool(*action, "sleep", "0.5")

    def settle(self):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            before = self.picture()
            time.sleep(2)
            if self.change_since(before) < 0.1:
                return
        self.fail("the view never came to rest")

    def test_keys_and_mouse_move_and_turn_the_view(self):
        self.xdotool("search", "--sync", "--onlyvisible", "--name", "Zentrope", "windowfocus", "mousemove", "640", "360")
        self.settle()
        self.xdotool("key", "F8", "sleep", "1", "type", "scene load TestRoom")
        self.xdotool("sleep", "0.5", "key", "Return", "sleep", "1", "key", "F8")
        self.settle()
        self.expect_view_to_change("keydown", "w", "sleep", "0.5", "keyup", "w")
        self.settle()
        self.expect_view_to_change("mousemove_relative", "300", "0")
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)


if __name__ == "__main__":
    unittest.main()
