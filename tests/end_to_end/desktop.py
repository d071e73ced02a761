"""A private desktop for the real app: an X server, a sound server and a home folder."""

import contextlib
import os
import subprocess
import tempfile
import threading
import time
from pathlib import Path

import jack
import numpy as np
from PIL import ImageGrab
from Xlib import X, Xatom
from Xlib.display import Display
from Xlib.protocol.event import ClientMessage

# Seconds. Only a failing test waits this long.
PATIENCE = 90
# The app's own: ALSA's plugin for the sound server below converts no rates.
SAMPLE_RATE = 44100
# Taken out of its package by the set-up, which need not be installed; where it is, ALSA finds its own.
JACK_PLUGIN = Path(__file__).resolve().parents[2] / "build/alsa-jack/libasound_module_pcm_jack.so"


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
        # Once all that was started here has ended.
        self.callback(remove_semaphores, self.home.name)
        # Nothing but the path is inherited, so that the user's own screen, speakers and stars are out of reach.
        self.env = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "XDG_DATA_HOME": str(self.home / "data"),
            # Or the graphics library would keep its shader cache in the home that the user database names.
            "XDG_CACHE_HOME": str(self.home / "cache"),
            "XDG_RUNTIME_DIR": str(self.home),
            # Sound reaches only a server of the desktop's own, and only once start_sound has started it, through
            # ALSA's plugin for it. OpenAL's own JACK backend cannot tell that its server went away, and crashes the
            # app when it next pauses on a server that a restart replaced.
            "ALSOFT_DRIVERS": "alsa",
            "ALSA_CONFIG_PATH": os.devnull,
            "JACK_DEFAULT_SERVER": self.home.name,
            "JACK_NO_START_SERVER": "1",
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

    def start_window_manager(self):
        """Does the one thing of a window manager's that the app asks for: it fills the screen with a window, and
        gives the window back its place."""
        display = Display(self.env["DISPLAY"])
        screen = display.screen()
        screen.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        leave_mark(display)
        state, fullscreen = display.intern_atom("_NET_WM_STATE"), display.intern_atom("_NET_WM_STATE_FULLSCREEN")
        whole = {"x": 0, "y": 0, "width": screen.width_in_pixels, "height": screen.height_in_pixels}
        places = {}

        def serve():
            # Until the display goes with the desktop.
            with contextlib.suppress(Exception):
                while True:
                    event = display.next_event()
                    if event.type != X.ClientMessage or event.client_type != state or fullscreen not in event.data[1]:
                        continue
                    window, action = event.window, event.data[1][0]
                    filling = action == 1 or (action == 2 and window.id not in places)
                    if filling and window.id not in places:
                        place = window.get_geometry()
                        places[window.id] = {name: getattr(place, name) for name in whole}
                    window.configure(**(whole if filling else places.pop(window.id)))
                    window.change_property(state, Xatom.ATOM, 32, [fullscreen] if filling else [])
                    display.flush()

        threading.Thread(target=serve, daemon=True).start()

    def leave_stale_mark(self):
        """Leaves on the screen the mark of a window manager that went away."""
        with contextlib.closing(Display(self.env["DISPLAY"])) as display:
            leave_mark(display).destroy()
            display.sync()

    def start_sound(self):
        """A speaker and a microphone that only the test reaches, kept apart so that one cannot hear the other."""
        self.sound_server = self.start(
            *f"jackd --no-realtime --name {self.home.name}".split(),
            *f"-d dummy --rate {SAMPLE_RATE} --capture 0 --playback 0".split(),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        # Or every try before the server is up would say so on standard error.
        jack.set_error_function(lambda message: None)
        self.sound = wait_for("the sound server", self.connect_to_sound)
        self.callback(self.sound.close)
        self.speaker = self.sound.inports.register("speaker")
        self.microphone = self.sound.outports.register("microphone")
        self.heard, self.voice = [], [np.zeros(0, np.float32), 0]
        self.sound.set_process_callback(self.play_and_record)
        self.sound.activate()
        # An app that found a restarted server before these ports were there plays and listens unheard.
        for port in self.listing(lambda: self.sound.get_ports(is_audio=True)):
            if port.name.startswith(f"{self.sound.name}:"):
                continue
            with contextlib.suppress(jack.JackError):
                self.sound.connect(*(port, self.speaker) if port.is_output else (self.microphone, port))

        # ALSA, which the app's OpenAL is told to use, reaches the server through a plugin.
        ports = f'playback_ports.0 "{self.speaker.name}"; capture_ports.0 "{self.microphone.name}"'
        devices = self.home / "asound.conf"
        plugin = f'pcm_type.jack {{ lib "{JACK_PLUGIN}" }}\n' if JACK_PLUGIN.exists() else ""
        devices.write_text(f"{plugin}pcm.ports {{ type jack; {ports} }}\npcm.!default {{ type plug; slave.pcm ports }}\n")
        self.env["ALSA_CONFIG_PATH"] = str(devices)

    def listing(self, read):
        """What read lists, read again while one of its ports went between being listed and being read."""

        def attempt():
            try:
                # In a tuple, so that an empty list is still found.
                return (read(),)
            except jack.JackError:
                return None

        return wait_for("a list of ports", attempt)[0]

    def stop_sound(self):
        """Ends the sound server at once, as a crash does. start_sound starts it again."""
        self.sound.close()
        self.sound_server.kill()
        self.sound_server.wait()

    def connect_to_sound(self):
        try:
            return jack.Client("desktop", no_start_server=True, servername=self.home.name)
        except jack.JackOpenError:
            return None

    def play_and_record(self, frames):
        self.heard.append(self.speaker.get_array() * 32768)
        voice = self.voice
        said = voice[0][voice[1] : voice[1] + frames]
        voice[1] += len(said)
        self.microphone.get_array()[:] = np.pad(said, (0, frames - len(said)))

    def listen(self):
        """Returns a function that gives all that the speaker has played since."""
        since = len(self.heard)
        return lambda: np.concatenate(self.heard[since:])

    def speak(self, samples):
        """Says the samples into the microphone, and returns once they have all been said."""
        voice = self.voice = [(samples / 32768).astype(np.float32), 0]
        wait_for("the end of the speech", lambda: voice[1] == len(voice[0]))

    def microphone_is_open(self):
        return bool(self.listing(lambda: self.sound.get_all_connections(self.microphone)))


def remove_semaphores(server):
    """Removes the files in which the sound server's clients keep their semaphores, named for the server, which a
    client that is killed, or that outlives its server, leaves behind."""
    for path in Path("/dev/shm").glob(f"jack_sem.{os.getuid()}_{server}_*"):
        path.unlink(missing_ok=True)


def leave_mark(display):
    """The mark by which the app knows that a window manager runs: a window of its own, named on the root window and
    on itself."""
    screen = display.screen()
    running = display.intern_atom("_NET_SUPPORTING_WM_CHECK")
    mark = screen.root.create_window(0, 0, 1, 1, 0, screen.root_depth)
    for window in screen.root, mark:
        window.change_property(running, Xatom.WINDOW, 32, [mark.id])
    display.flush()
    return mark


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
