"""A private PulseAudio for the real app, as most desktops reach their sound, beside the desktop's own JACK server."""

import os
import signal
import subprocess

from desktop import wait_for


class Pulse:
    """A server with a null sink, whose monitor is the microphone, on a socket in the desktop's home folder."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.folder = desktop.home / "pulse"
        self.folder.mkdir()
        self.socket = self.folder / "native"
        desktop.env.update(
            {
                "ALSOFT_DRIVERS": "pulse",
                "PULSE_SERVER": f"unix:{self.socket}",
                "PULSE_RUNTIME_PATH": str(self.folder),
                "PULSE_STATE_PATH": str(self.folder),
                "PULSE_CLIENTCONFIG": os.devnull,
            }
        )
        self.start()

    def start(self):
        self.server = self.desktop.start(
            "pulseaudio",
            *"-n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes".split(),
            "-L",
            f"module-native-protocol-unix auth-anonymous=1 socket={self.socket}",
            "-L",
            "module-null-sink sink_name=speaker",
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        wait_for("PulseAudio", lambda: self.pactl("info").returncode == 0)

    def stop(self):
        """As a crash does. start starts it again."""
        self.server.kill()
        self.server.wait()
        self.socket.unlink(missing_ok=True)

    def hang(self, hung):
        self.server.send_signal(signal.SIGSTOP if hung else signal.SIGCONT)

    def pactl(self, *words):
        return self.desktop.run("pactl", *words)

    def count(self, kind):
        """The app's streams of a kind: sink-inputs for playback, source-outputs for capture."""
        listing = self.pactl("list", "short", kind)
        assert listing.returncode == 0, listing.stderr
        return len(listing.stdout.splitlines())
