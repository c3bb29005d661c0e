"""ORVCORR.EXE in a tmux server of its own. Run as a script, this is the program's parent there."""

import fcntl
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE = 240  # Seconds.
PAUSE = 0.002


class Session:
    """The program announces in the window title when it waits for a key."""

    def __init__(self, directory, function_code):
        self._directory = directory
        self._files = tempfile.TemporaryDirectory()
        self._ending = Path(self._files.name) / "ending"
        self._answered = None
        self._tmux("-f", "/dev/null", "start-server", ";", "set", "-g", "status", "off", ";",
                   "set", "-g", "remain-on-exit", "on", ";",
                   "new-session", "-d", "-x", "80", "-y", "25", "-c", directory,
                   sys.executable, "-B", os.path.abspath(__file__), self._ending, function_code)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._tmux("kill-server")
        self._files.cleanup()
        wait_until_directory_is_free(self._directory)

    def screen(self):
        return self._tmux("capture-pane", "-p")

    def has_ended(self):
        return self._ending.exists()

    def wait_until(self, has_happened):
        """Gives the time at which it was seen."""
        deadline = time.monotonic() + PATIENCE
        while not has_happened():
            if time.monotonic() > deadline:
                sys.exit("Waited in vain at:\n" + self.screen())
            time.sleep(PAUSE)
        return time.monotonic()

    def wait_until_idle(self):
        return self.wait_until(lambda: self._wait_announced() not in (None, self._answered))

    def wait_for_end(self):
        """Gives the time of the program's end, and its peak memory in MiB."""
        self.wait_until(self.has_ended)
        return json.loads(self._ending.read_text())

    def press_now(self, key):
        """Gives a time just before the key arrives."""
        pressed = time.monotonic()
        self._tmux("send-keys", "-H", f"{ord(key):x}")
        return pressed

    def type(self, keys):
        """Each key when the program waits for it. Gives the time of the last."""
        for key in keys:
            self.wait_until_idle()
            self._answered = self._wait_announced()
            pressed = self.press_now(key)
        return pressed

    def _wait_announced(self):
        title = self._tmux("display-message", "-p", "#{pane_title}")
        return title if title.startswith("waiting ") else None

    def _tmux(self, *arguments):
        command = ["tmux", "-S", f"{self._files.name}/socket", *map(str, arguments)]
        return subprocess.run(command, check=True, capture_output=True).stdout.decode(errors="replace")


def wait_until_directory_is_free(directory):
    """A program killed with its terminal may hold its directory a moment longer, and the next one
    started there would refuse to run."""
    descriptor = os.open(directory, os.O_RDONLY | os.O_DIRECTORY)
    deadline = time.monotonic() + PATIENCE
    try:
        while True:
            try:
                fcntl.flock(descriptor, fcntl.LOCK_EX | fcntl.LOCK_NB)
                return
            except BlockingIOError:
                if time.monotonic() > deadline:
                    sys.exit(f"{directory} is still in use.")
                time.sleep(PAUSE)
    finally:
        os.close(descriptor)


def run_to_end(command, **options):
    """Gives the time at which the command ended, and its peak memory in MiB."""
    _, status, usage = os.wait4(subprocess.Popen(command, **options).pid, 0)
    if status != 0:
        sys.exit(f"{command} failed, with the wait status {status:#x}.")
    return time.monotonic(), usage.ru_maxrss / 1024


if __name__ == "__main__":
    ending, code = Path(sys.argv[1]), sys.argv[2]
    result = run_to_end(["./ORVCORR.EXE", "T", code], env={**os.environ, "ORV_ANNOUNCE_WAITS": "1"})
    ending.with_suffix(".new").write_text(json.dumps(result))
    ending.with_suffix(".new").rename(ending)
