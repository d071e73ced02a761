"""The real app on the sound servers that desktops run: PulseAudio's protocol, as most reach their sound, and JACK.
Each server is the test's own, and goes, hangs or is suspended as the machine's own would."""

import os
import signal
import subprocess
import time
import unittest

import numpy as np

import end_to_end_test as app_test
from desktop import App, Desktop, wait_for
from pulse import Pulse
from recognition import picture_error

TURTLE = 57, 367
THREE = 261, 145
# The song plays for longer than any of these tests.
HANG = 8
RESTARTS = 20
SUSPENSION = 4
# In seconds: longer than the app waits for a microphone that delivers nothing before it opens another.
RECORDING = 5
# In seconds, from the window's close button to the app's end.
QUITTING = 1


class Jack:
    """The desktop's own server, seen as the Pulse class sees its own."""

    def __init__(self, desktop):
        self.desktop = desktop
        desktop.start_sound()

    def start(self):
        self.desktop.start_sound()

    def stop(self):
        self.desktop.stop_sound()

    def hang(self, hung):
        self.desktop.sound_server.send_signal(signal.SIGSTOP if hung else signal.SIGCONT)

    def count(self, kind):
        port = self.desktop.speaker if kind == "sink-inputs" else self.desktop.microphone
        return len(self.desktop.listing(lambda: self.desktop.sound.get_all_connections(port)))

    def listen(self):
        # Where nothing has come yet, as while the server hangs.
        since = len(self.desktop.heard)
        return lambda: loud(np.concatenate([np.zeros(1), *self.desktop.heard[since:]]))


def loud(samples):
    return np.abs(samples).max(initial=0) > 100


def pulse_listen(pulse):
    """Returns a function that tells whether the sink has played anything but silence since."""
    recording = pulse.desktop.home / f"heard{time.monotonic_ns()}.raw"
    streams = pulse.count("source-outputs")
    pulse.desktop.start(
        "parec", "--raw", "--format=s16le", "--latency-msec=20", "-d", "speaker.monitor", recording,
        stderr=subprocess.DEVNULL,
    )
    # What plays before it listens would go unheard.
    wait_for("the sink to be listened to", lambda: pulse.count("source-outputs") > streams)
    return lambda: loud(np.fromfile(recording, np.int16)) if recording.exists() else False


Pulse.listen = pulse_listen
SERVERS = {"PulseAudio": Pulse, "JACK": Jack}


def longest_still(app, seconds):
    """For how long at most the window showed the same picture, watched for that many seconds."""
    last, since, longest = None, time.monotonic(), 0
    end = since + seconds
    while (now := time.monotonic()) < end:
        shot = np.asarray(app.screenshot())
        if last is None or not np.array_equal(shot, last):
            longest, since, last = max(longest, now - since), now, shot
    return max(longest, time.monotonic() - since)


def threads_and_files(app):
    return [len(os.listdir(f"/proc/{app.process.pid}/{kind}")) for kind in ("task", "fd")]


class Sound(unittest.TestCase):
    def on_each_server(self, check):
        for name, server in SERVERS.items():
            with self.subTest(server=name), Desktop() as desktop:
                self.desktop = desktop
                check(server(desktop))

    def open_the_numbers(self):
        self.desktop.start_display(app_test.SCREEN)
        app = App(self.desktop, app_test.BUILD / "plinkadoo-google")
        app_test.wait_to_see(app, *app_test.TITLE)
        app.tap(235, 130)
        app_test.wait_to_see(app, "shapestext.png", (86, 215))
        app.tap(86, 160)
        # Its edge blends into the key by a level.
        wait_for("the numbers", lambda: picture_error(app.screenshot(), "3.png", THREE, 0.5) <= 1)
        return app

    def test_the_microphone_is_open_only_while_a_row_records_through_server_restarts(self):
        def check(server):
            app = app_test.open_the_recorder(self.desktop)
            app.tap(94, 90)
            wait_for("the microphone", lambda: server.count("source-outputs") == 1)
            held = []
            for _ in range(RESTARTS):
                server.stop()
                server.start()
                wait_for("the microphone again", lambda: server.count("source-outputs") == 1)
                time.sleep(1)
                self.assertEqual(server.count("source-outputs"), 1)
                held.append(threads_and_files(app))
            # The first restart also takes the connection of the speaker, which stays closed until it is needed.
            self.assertEqual(held[1:], held[1:2] * (RESTARTS - 1))
            app.tap(94, 90)
            wait_for("the microphone to close", lambda: server.count("source-outputs") == 0)
            self.assertEqual(app.close()[0], 0)

        self.on_each_server(check)

    def test_the_microphone_closes_when_a_row_stops_beside_another_recorder_or_with_its_source_suspended(self):
        cases = {
            "another program records": lambda pulse: pulse.listen(),
            "the source is suspended": lambda pulse: pulse.pactl("suspend-source", "speaker.monitor", "1"),
        }
        for case, arrange in cases.items():
            with self.subTest(case), Desktop() as desktop:
                pulse = Pulse(desktop)
                app = app_test.open_the_recorder(desktop)
                arrange(pulse)
                others = pulse.count("source-outputs")
                app.tap(94, 90)
                # Longer than a microphone may take to deliver its first samples.
                held = []
                for _ in range(RECORDING * 4):
                    time.sleep(0.25)
                    held.append(pulse.count("source-outputs") - others)
                self.assertLessEqual(max(held), 1)
                app.tap(94, 90)
                wait_for("the microphone to close", lambda: pulse.count("source-outputs") == others)
                time.sleep(RECORDING)
                self.assertEqual(pulse.count("source-outputs"), others)
                self.assertEqual(app.close()[0], 0)

    def hang_during_the_song(self, server):
        """The numbers, with the turtle's song heard, and then the server hung."""
        app = self.open_the_numbers()
        heard = server.listen()
        app.tap(*TURTLE)
        wait_for("the song", heard)
        server.hang(True)
        return app

    def test_the_picture_goes_on_while_the_sound_server_hangs_and_the_song_is_heard_after(self):
        def check(server):
            app = self.hang_during_the_song(server)
            still = longest_still(app, HANG)
            server.hang(False)
            self.assertLess(still, 0.2)
            # The device that hung may play what it holds before it is let go.
            wait_for("one playback stream", lambda: server.count("sink-inputs") == 1)
            wait_for("the song again", server.listen())
            time.sleep(1)
            self.assertEqual(server.count("sink-inputs"), 1)
            self.assertEqual(app.close()[0], 0)

        self.on_each_server(check)

    def test_the_app_quits_at_once_while_the_sound_server_hangs(self):
        def check(server):
            app = self.hang_during_the_song(server)
            # By then the speaker has found its device stalled, and waits on the server for another.
            time.sleep(2)
            begun = time.monotonic()
            status, _ = app.close()
            took = time.monotonic() - begun
            server.hang(False)
            self.assertEqual(status, 0)
            self.assertLess(took, QUITTING)

        self.on_each_server(check)

    def test_a_key_pressed_as_the_sound_server_returns_is_heard(self):
        def check(server):
            app = self.open_the_numbers()
            server.stop()
            app.tap(*THREE)
            # The keypad takes the next press once the number has been said.
            time.sleep(1.5)
            server.start()
            heard = server.listen()
            time.sleep(0.3)
            app.tap(*THREE)
            wait_for("the key's number", heard)
            self.assertEqual(server.count("sink-inputs"), 1)
            status, errors = app.close()
            self.assertEqual(status, 0)
            # A device through ALSA's plugin for JACK waits for its server rather than say that it has gone.
            if isinstance(server, Pulse):
                self.assertEqual(errors, app_test.NO_SOUND + app_test.SOUND_BACK)

        self.on_each_server(check)

    def test_a_suspended_sink_plays_on_what_still_plays_and_not_what_ended_meanwhile(self):
        # The song plays for longer than the suspension, and the key's number ends within it.
        for key, heard_after in ((TURTLE, True), (THREE, False)):
            with self.subTest(key=key), Desktop() as desktop:
                self.desktop = desktop
                pulse = Pulse(desktop)
                app = self.open_the_numbers()
                heard = pulse.listen()
                app.tap(*key)
                wait_for("the sound", heard)
                pulse.pactl("suspend-sink", "speaker", "1")
                time.sleep(SUSPENSION)
                pulse.pactl("suspend-sink", "speaker", "0")
                heard = pulse.listen()
                time.sleep(2)
                self.assertEqual(heard(), heard_after)
                # A device that has nothing to play keeps its stream, corked.
                self.assertEqual(pulse.count("sink-inputs"), 1)
                self.assertEqual(app.close()[0], 0)


if __name__ == "__main__":
    unittest.main()
