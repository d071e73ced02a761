"""Plays the real program, with a real window, speaker and microphone."""

import configparser
import os
import shutil
import subprocess
import time
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from desktop import App, Desktop, wait_for
from recognition import RESOURCES, contains, picture_error, read_sound

BUILD = Path(os.environ["BUILD_DIR"])

# The window opens at two pixels a unit on this screen, where a picture's colours are exactly those of its file.
SCREEN = "1024x1152"
TITLE = "phoneback7.jpg", (160, 240)
ALERT_COLOR = 255, 246, 224
# What the app says on standard error where it has no sound device, and once there is one again.
NO_SOUND = "plinkadoo: cannot play sound: there is no sound device\n"
SOUND_BACK = "plinkadoo: sound plays again\n"


# A play in free play, with the frames after which the window is held against the simulator's shot: the scene fading
# in, a key's picture in the strip, the turtle crossing, a smaller window of another shape, and the crossfade to the
# title. Pictures are scaled in the smaller window.
PLAY = [
    ("frames 10", True),
    ("frames 25", True),
    ("tap 261 145", False),
    ("frames 3", True),
    ("tap 57 367", False),
    ("frames 60", True),
    ("frames 90", True),
    ("resize 500 700", False),
    ("frames 2", True),
    ("frames 40", True),
    ("back", False),
    ("frames 12", True),
    ("frames 40", True),
]

# Full screen from the start and by F11, and the window given back, on a screen of another shape than the content's.
FULL_SCREEN = 1920, 1080
SWITCHES = [
    ("frames 10", True),
    ("F11 640 960", False),
    ("frames 2", True),
    ("F11 1920 1080", False),
    ("frames 2", True),
]

# Drawn through OpenGL, as with a graphics card, the window differs from the CPU's shot by at most this share of its
# pixels by more than this many levels. The turtle, which crosses by more than a pixel a frame, is put on whole pixels
# there as the CPU puts it.
THROUGH_OPENGL = {"PLINKADOO_ACCELERATED": "1"}
MOST_APART, LEVELS = 0.002, 8
OPENGL_PLAYS = [
    (SCREEN, PLAY, (640, 960), ()),
    ("{}x{}".format(*FULL_SCREEN), SWITCHES, FULL_SCREEN, ("--fullscreen",)),
]


def wait_to_see(app, file, centre, scale=1):
    """Until the picture has faded in wholly: no touch counts before the very end of a crossfade."""
    wait_for(file, lambda: picture_error(app.screenshot(), file, centre, scale) == 0)


def open_the_recorder(desktop):
    """The Apple build, past its sound check, on the recorder of messages, with the sound that the desktop has."""
    desktop.start_display(SCREEN)
    app = App(desktop, BUILD / "plinkadoo-apple")
    wait_for("the sound check", lambda: app.screenshot().getpixel((56, 480)) == ALERT_COLOR)
    app.press_escape()
    wait_to_see(app, *TITLE)
    app.tap(85, 180)
    wait_to_see(app, "recmesstext.png", (160, 115))
    app.tap(160, 115)
    wait_to_see(app, "phoneback8.jpg", (160, 240))
    return app


class EndToEnd(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop())

    def open_the_recorder(self):
        self.desktop.start_sound()
        return open_the_recorder(self.desktop)

    def test_a_key_in_free_play_shows_and_says_its_item(self):
        self.desktop.start_display(SCREEN)
        self.desktop.start_sound()
        app = App(self.desktop, BUILD / "plinkadoo-google")
        wait_to_see(app, *TITLE)
        app.tap(235, 130)
        wait_to_see(app, "shapestext.png", (86, 215))
        app.tap(86, 215)
        wait_to_see(app, "triangle.png", (261, 145), 0.5)

        heard = self.desktop.listen()
        in_strip = "triangle.png", (160, 65), 0.42
        self.assertGreater(picture_error(app.screenshot(), *in_strip), 0)
        app.tap(261, 145)
        wait_to_see(app, *in_strip)
        wait_for("the triangle's name", lambda: contains(heard(), "triangle.wav"))
        self.assertFalse(contains(heard(), "circle.wav"))

        app.press_escape()
        wait_to_see(app, *TITLE)
        self.assertEqual(app.close(), (0, ""))

    def test_the_sound_comes_back_with_the_sound_server(self):
        self.desktop.start_display(SCREEN)
        self.desktop.start_sound()
        app = App(self.desktop, BUILD / "plinkadoo-google")
        wait_to_see(app, *TITLE)
        app.tap(235, 130)
        wait_to_see(app, "shapestext.png", (86, 215))
        app.tap(86, 215)
        wait_to_see(app, "triangle.png", (261, 145), 0.5)
        heard = self.desktop.listen()
        app.tap(261, 145)
        wait_for("the triangle's name", lambda: contains(heard(), "triangle.wav"))

        # As a crash or a suspended laptop would; the app plays on, unheard, until the server is back.
        self.desktop.stop_sound()
        app.tap(261, 145)
        time.sleep(1)
        self.desktop.start_sound()
        time.sleep(2)
        heard = self.desktop.listen()
        app.tap(261, 145)
        wait_for("the triangle's name again", lambda: contains(heard(), "triangle.wav"))
        # The sound server's own library says on standard error that its server went away.
        self.assertEqual(app.close()[0], 0)

    def test_without_a_sound_device_it_says_so_once_and_once_more_when_sound_is_back(self):
        self.desktop.start_display(SCREEN)
        # The desktop's sound is set up, but its server is not running.
        self.desktop.start_sound()
        self.desktop.stop_sound()
        app = App(self.desktop, BUILD / "plinkadoo-google")
        wait_to_see(app, *TITLE)
        wait_for("the word that there is no sound", lambda: app.errors.read_text() == NO_SOUND)
        time.sleep(2)
        self.assertEqual(app.errors.read_text(), NO_SOUND)

        self.desktop.start_sound()
        wait_for("the word that sound is back", lambda: app.errors.read_text() == NO_SOUND + SOUND_BACK)
        time.sleep(2)
        self.assertEqual(app.close(), (0, NO_SOUND + SOUND_BACK))

    def test_a_recording_cut_off_by_the_sound_server_is_kept_and_the_next_one_hears_again(self):
        app = self.open_the_recorder()

        app.tap(94, 90)
        wait_for("the microphone to open", self.desktop.microphone_is_open)
        self.desktop.speak(read_sound(RESOURCES / "octagon.wav"))
        self.desktop.stop_sound()
        app.tap(94, 90)
        first = self.desktop.home / "data/plinkadoo/recording1"
        wait_for("the first slot's file", first.exists)
        self.assertTrue(contains(read_sound(first), "octagon.wav"))

        self.desktop.start_sound()
        time.sleep(2)
        app.tap(94, 140)
        wait_for("the microphone to open again", self.desktop.microphone_is_open)
        for _ in range(2):
            self.desktop.speak(read_sound(RESOURCES / "circle.wav"))
        app.tap(94, 140)
        second = self.desktop.home / "data/plinkadoo/recording2"
        wait_for("the second slot's file", second.exists)
        self.assertTrue(contains(read_sound(second), "circle.wav"))
        self.assertEqual(app.close()[0], 0)

    def test_what_the_microphone_hears_is_kept_in_the_slot_and_played_back(self):
        app = self.open_the_recorder()
        self.assertFalse(self.desktop.microphone_is_open())

        heard = self.desktop.listen()
        app.tap(94, 90)
        wait_for("the microphone to open", self.desktop.microphone_is_open)
        # Twice, since the end of the last may still be on its way at the stop.
        for _ in range(2):
            self.desktop.speak(read_sound(RESOURCES / "octagon.wav"))
        app.tap(94, 90)

        slot = self.desktop.home / "data/plinkadoo/recording1"
        wait_for("the slot's file", slot.exists)
        self.assertTrue(contains(read_sound(slot), "octagon.wav"))
        wait_for("the playback", lambda: contains(heard(), "octagon.wav"))
        wait_for("the microphone to close", lambda: not self.desktop.microphone_is_open())
        self.assertEqual(app.close(), (0, ""))

    def test_the_window_shows_each_frame_as_the_simulator_draws_it(self):
        self.desktop.start_display(SCREEN)
        self.assert_window_draws_as_the_simulator(self.desktop, PLAY, (640, 960))

    def test_full_screen_is_the_whole_picture_letterboxed_with_or_without_a_window_manager(self):
        # One that went away leaves its mark, which names a window that is gone.
        for window_manager in "none", "gone", "running":
            with self.subTest(window_manager=window_manager), Desktop() as desktop:
                desktop.start_display("{}x{}".format(*FULL_SCREEN))
                if window_manager == "gone":
                    desktop.leave_stale_mark()
                if window_manager == "running":
                    desktop.start_window_manager()
                self.assert_window_draws_as_the_simulator(desktop, SWITCHES, FULL_SCREEN, "--fullscreen")

    def test_the_window_drawn_through_opengl_shows_each_frame_nearly_as_the_simulator_draws_it(self):
        for screen, play, size, options in OPENGL_PLAYS:
            with self.subTest(size=size), Desktop() as desktop:
                desktop.start_display(screen)
                desktop.env.update(THROUGH_OPENGL)
                self.assert_window_draws_as_the_simulator(desktop, play, size, *options)

    def assert_window_draws_as_the_simulator(self, desktop, play, size, *options):
        """Plays the steps in the real window and holds it, after each step to look at, against the simulator's shot
        on a screen of the window's size: the same to the bit, or through OpenGL nearly. A window the size of the
        screen must fill it."""
        window = App(
            desktop, BUILD / "window-frames", "playnum", *options, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True
        )

        def command(step):
            window.process.stdin.write(step + "\n")
            window.process.stdin.flush()
            self.assertIn('"done"', window.process.stdout.readline())

        def has_size(wanted):
            # The window sees a key and its new size as it handles its events.
            command("frames 0")
            x, y, width, height = window.geometry()
            return (width, height) == wanted and ((x, y) == (0, 0) or wanted != FULL_SCREEN)

        seen = []
        wait_for(f"a window of {size}", lambda: has_size(size))
        for step, look in play:
            name, *numbers = step.split()
            if name in ("resize", "F11"):
                size = tuple(int(number) for number in numbers)
                if name == "resize":
                    window.xdotool("windowsize", window.window, *size)
                else:
                    window.xdotool("key", "F11")
                wait_for(f"a window of {size}", lambda: has_size(size))
                continue
            command(step)
            if look:
                seen.append((size, np.asarray(window.screenshot())))

        for size in {size for size, _ in seen}:
            shots = self.simulate(desktop, play, size, [each == size for each, _ in seen])
            for shot, (_, picture) in zip(shots, (one for one in seen if one[0] == size)):
                if "PLINKADOO_ACCELERATED" in desktop.env:
                    apart = np.abs(shot.astype(int) - picture).max(axis=2) > LEVELS
                    self.assertLessEqual(apart.mean(), MOST_APART, f"{apart.sum()} pixels apart at {size}")
                else:
                    differs = np.any(shot != picture, axis=2)
                    self.assertFalse(differs.any(), f"{differs.sum()} pixels differ at {size}, {shot.shape}")

    def simulate(self, desktop, play, size, wanted):
        """The simulator's shots after the steps to look at, of those that are wanted, on a screen of that size."""
        commands, files = [], []
        looks = iter(wanted)
        for step, look in play:
            if step.startswith(("resize", "F11")):
                continue
            commands.append(step)
            if look and next(looks):
                files.append(desktop.home / f"shot{len(files)}.png")
                commands.append(f"shot {files[-1]}")
        simulator = subprocess.run(
            [BUILD / "plinkadoo-sim", "--scene", "playnum", "--screen", "{}x{}".format(*size)],
            input="\n".join(commands) + "\n",
            capture_output=True,
            text=True,
            env=desktop.env,
            timeout=90,
        )
        self.assertEqual(simulator.returncode, 0, simulator.stderr)
        return [np.asarray(Image.open(file).convert("RGB")) for file in files]

    def test_the_installed_app_needs_only_a_display_and_its_own_resources(self):
        prefix = self.desktop.home / "prefix"
        # By component, as cpack does, so that the manifest of an install by hand keeps its record.
        install = [os.environ["CMAKE"], "--install", BUILD, "--prefix", prefix, "--component", "Unspecified"]
        self.desktop.run(*install).check_returncode()
        launcher = configparser.ConfigParser()
        launcher.read(prefix / "share/applications/plinkadoo.desktop")
        name, *options = launcher["Desktop Entry"]["Exec"].split()
        program = prefix / "bin" / name
        icon = launcher["Desktop Entry"]["Icon"]
        icons = {file.parts[-3]: file for file in prefix.glob(f"share/icons/hicolor/*/apps/{icon}.*")}
        self.assertEqual(icons.keys(), {"48x48", "64x64", "128x128", "256x256", "512x512", "scalable"})
        for size, file in icons.items():
            if file.suffix != ".svg":
                with Image.open(file) as image:
                    self.assertEqual(size, "x".join(map(str, image.size)))
            else:
                self.assertEqual(size, "scalable")
        self.assert_refuses_to_start(program, "no display")

        # There is no sound server, and a file is in the way of the documents folder. Full screen is two pixels a unit.
        self.desktop.start_display("640x960")
        self.desktop.start_window_manager()
        (self.desktop.home / "data").touch()
        app = App(self.desktop, program, *options)
        wait_to_see(app, "vertsplash.jpg", (160, 240))
        self.assertEqual(app.geometry(), [0, 0, 640, 960])
        app.xdotool("key", "F11")
        wait_for("a window", lambda: app.geometry()[2] < 640)
        app.xdotool("key", "F11")
        wait_to_see(app, "vertsplash.jpg", (160, 240))
        # By then the splash has played its sounds, and the launch has been counted.
        wait_for("the splash to end", lambda: picture_error(app.screenshot(), "vertsplash.jpg", (160, 240)) > 0)
        self.assertEqual(app.close(), (0, NO_SOUND))

        # Which also shows that it never reached back into the source tree.
        shutil.rmtree(prefix / "share/plinkadoo")
        self.assert_refuses_to_start(program, "resources folder")

    def test_a_second_copy_leaves_at_once_and_a_crash_keeps_no_copy_out(self):
        self.desktop.start_display(SCREEN)
        program = BUILD / "plinkadoo-google"
        first = App(self.desktop, program)
        data = self.desktop.home / "data/plinkadoo"
        wait_for("the launch to be counted", (data / "rating.data").exists)
        saved = {file.name: file.read_bytes() for file in data.iterdir()}

        second = self.desktop.run(program)
        self.assertEqual(second.returncode, 1)
        self.assertRegex(second.stderr, r"\Aplinkadoo: already running on .*\n\Z")
        self.assertEqual({file.name: file.read_bytes() for file in data.iterdir()}, saved)
        first.check_running()

        first.process.kill()
        first.process.wait()
        third = App(self.desktop, program)
        wait_for("the word that there is no sound", lambda: third.errors.read_text() == NO_SOUND)
        self.assertEqual(third.close(), (0, NO_SOUND))

    def assert_refuses_to_start(self, program, reason):
        result = self.desktop.run(program)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\Aplinkadoo: .*{reason}.*\n\Z")


if __name__ == "__main__":
    unittest.main()
