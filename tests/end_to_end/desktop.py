"""A private desktop for the real app: an X server, a sound server and a home folder."""

import contextlib
import os
import subprocess
import tempfile
import time
from pathlib import Path

import numpy as np
from PIL import ImageGrab
from Xlib.display import Display
from Xlib.protocol.event import ClientMessage

# Seconds. Only a failing test waits this long.
PATIENCE = 90
SAMPLE_RATE = 48000


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not (found := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)
    return found


class Desktop(contextlib.ExitStack):
    """Whatever is started on it ends with it."""

    def __init__(self):
        super().__init__()
        self.home = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="plinkadoo-")))
        # Nothing but the path is inherited, so that the user's own screen, speakers and stars are out of reach.
        self.env = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "XDG_DATA_HOME": str(self.home / "data"),
            "XDG_RUNTIME_DIR": str(self.home),
            "PULSE_SERVER": f"unix:{self.home}/sound",
            "ALSA_CONFIG_PATH": os.devnull,
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            # The graphics drivers leak. The tests that need no window look for the app's own leaks.
            "ASAN_OPTIONS": "detect_leaks=0",
        }

    def start(self, *command, **options):
        process = self.enter_context(subprocess.Popen(command, env=self.env, cwd=self.home, **options))
        self.callback(stop, process)
        return process

    def run(self, *command):
        return subprocess.run(
            [str(word) for word in command], env=self.env, capture_output=True, text=True, timeout=PATIENCE
        )

    def start_display(self, size):
        server = self.start(
            *f"Xvfb -displayfd 1 -screen 0 {size}x24 -nolisten tcp -noreset".split(),
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        self.env["DISPLAY"] = f":{int(server.stdout.readline())}"

    def start_sound(self):
        """Two null sinks, so that the microphone cannot hear the speaker."""
        sink = f"module-null-sink rate={SAMPLE_RATE} norewinds=1 sink_name="
        self.start(
            *"pulseaudio -n --exit-idle-time=-1 --realtime=no --high-priority=no --disable-shm".split(),
            f"--load={sink}speaker",
            f"--load={sink}microphone",
            f"--load=module-native-protocol-unix auth-anonymous=1 socket={self.home}/sound",
            stderr=subprocess.DEVNULL,
        )
        wait_for("the sound server", lambda: self.run("pactl", "set-default-sink", "speaker").returncode == 0)
        self.run("pactl", "set-default-source", "microphone.monitor").check_returncode()

    def listen(self):
        """Returns a function that gives all that the speaker has played since."""
        file = self.home / "heard.raw"
        with file.open("wb") as out:
            self.start(
                *f"parec -d speaker.monitor --format=s16le --channels=1 --rate={SAMPLE_RATE} --latency-msec=50".split(),
                stdout=out,
            )
        wait_for("the speaker's first samples", lambda: file.stat().st_size)
        return lambda: np.fromfile(file, "<i2").astype(float)

    def speak(self, file):
        self.run("paplay", "-d", "microphone", file).check_returncode()

    def microphone_is_open(self):
        sources = [line.split() for line in self.run("pactl", "list", "short", "sources").stdout.splitlines()]
        microphone = next(source[0] for source in sources if source[1] == "microphone.monitor")
        listeners = self.run("pactl", "list", "short", "source-outputs").stdout.splitlines()
        return any(listener.split()[1] == microphone for listener in listeners)


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()


class App:
    """The running program and its window. Places are in content units."""

    def __init__(self, desktop, *command, **options):
        self.desktop = desktop
        self.errors = desktop.home / "errors.txt"
        with self.errors.open("w") as errors:
            self.process = desktop.start(*command, stderr=errors, **options)
        self.window = int(wait_for("the window", self.find_window))
        # There is no window manager to do it.
        self.xdotool("windowfocus", "--sync", self.window)

    def find_window(self):
        self.check_running()
        return self.desktop.run("xdotool", "search", "--onlyvisible", "--name", "^Plinkadoo$").stdout

    def check_running(self):
        assert self.process.poll() is None, f"the app ended with {self.process.returncode}: {self.errors.read_text()}"

    def xdotool(self, *words):
        result = self.desktop.run("xdotool", *words)
        assert result.returncode == 0, result.stderr
        return result.stdout

    def geometry(self):
        fields = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).split())
        return [int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT")]

    def screenshot(self):
        self.check_running()
        x, y, width, height = self.geometry()
        return ImageGrab.grab((x, y, x + width, y + height), xdisplay=self.desktop.env["DISPLAY"])

    def tap(self, x, y):
        scale = self.geometry()[2] / 320
        self.xdotool("mousemove", "--window", self.window, round(x * scale), round(y * scale), "click", 1)

    def press_escape(self):
        self.xdotool("key", "Escape")

    def close(self):
        """Does what a window manager's close button does. Returns the exit status and standard error."""
        with contextlib.closing(Display(self.desktop.env["DISPLAY"])) as display:
            window = display.create_resource_object("window", self.window)
            request = (32, [display.intern_atom("WM_DELETE_WINDOW"), 0, 0, 0, 0])
            protocols = display.intern_atom("WM_PROTOCOLS")
            window.send_event(ClientMessage(window=window, client_type=protocols, data=request))
            display.sync()
        return self.process.wait(PATIENCE), self.errors.read_text()
