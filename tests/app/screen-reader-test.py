#!/usr/bin/env python3
"""The program as a blind player meets it: Debian's screen reader Orca listens on a private X
display, session bus and accessibility bus while the program is driven by keys alone, and what
Orca says is read from its debug log, one "SPEECH OUTPUT" line per utterance.

Usage: screen-reader-test.py PROGRAM ADDRESS-SANITIZER-SUPPRESSIONS LEAK-SANITIZER-SUPPRESSIONS

Every window that answers is walked: each control is heard as the focus reaches it, each answer
after its press (the error text, the difficulty request and a kept answer too), every window by
its name as it opens. Waits are for what Orca says, bounded only against a hang."""

import ctypes
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

# Only a hang reaches these; on a loaded two-core machine every step takes a small part of them.
STEP_SECONDS = 60
PROGRAM_END_SECONDS = 60

TITLE = "Grimhollow Data Base"
ERROR = "Please enter a valid number."


# The private Xvfb that every script and test starts, run as a server that prints its display.
PRIVATE_DISPLAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                               "scripts", "private-display.sh")

# ctest's word for a test that could not run here (SKIP_RETURN_CODE).
SKIPPED = 77


class Failure(Exception):
    pass


class CannotRun(Exception):
    pass


class OrcaLog:
    """What Orca writes to its debug log, read as it comes through a terminal: a log written to
    a file or a pipe sits in Orca's buffer, one written to a terminal reaches it line by line."""

    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:voice=\S+\s*)?\{")

    def __init__(self, path):
        self.path = path
        self.utterances = []
        self.changed = threading.Condition()
        self.master, self.slave = pty.openpty()
        self.reader = threading.Thread(target=self._read, daemon=True)

    def start(self):
        self.reader.start()

    def _read(self):
        pending = b""
        with open(self.path, "wb") as copy:
            while True:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                copy.write(chunk)
                pending += chunk
                *lines, pending = pending.split(b"\n")
                spoken = [m.group(1) for m in map(self.SPEECH.search,
                          (line.decode("utf-8", "replace") for line in lines)) if m]
                if spoken:
                    with self.changed:
                        self.utterances.extend(spoken)
                        self.changed.notify_all()

    def mark(self):
        with self.changed:
            return len(self.utterances)

    def wait_for(self, expected, after, seconds=STEP_SECONDS):
        """The index of the first utterance from `after` on that `expected` accepts."""
        deadline = time.monotonic() + seconds
        with self.changed:
            while True:
                for index in range(after, len(self.utterances)):
                    if expected(self.utterances[index]):
                        return index
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    return None
                self.changed.wait(remaining)

    def since(self, mark):
        with self.changed:
            return self.utterances[mark:]


def Said(text):
    """An utterance of exactly this text; Orca ends one with a full stop where it ends in a
    letter or digit."""
    return lambda utterance: utterance in (text, text + ".")


def Announced(answer):
    return Said("notification " + answer)


def Reap():
    """Collects the exit of every child that has ended, adopted ones included."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


class Session:
    def __init__(self, program, suppressions):
        self.program = program
        self.suppressions = suppressions  # for AddressSanitizer, for LeakSanitizer
        self.work = tempfile.mkdtemp(prefix="screen-reader-test.")
        self.log = OrcaLog(os.path.join(self.work, "orca.log"))
        self.windows = {}
        self.env = self._environment()
        self.step = None  # what was done last, and from which utterance on it was heard

    def _environment(self):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "WAYLAND", "DISPLAY"))}
        for folder in ("home", "run", "config", "data", "cache"):
            os.makedirs(os.path.join(self.work, folder), mode=0o700)
        env.update(HOME=os.path.join(self.work, "home"),
                   XDG_RUNTIME_DIR=os.path.join(self.work, "run"),
                   XDG_CONFIG_HOME=os.path.join(self.work, "config"),
                   XDG_DATA_HOME=os.path.join(self.work, "data"),
                   XDG_CACHE_HOME=os.path.join(self.work, "cache"),
                   # Orca's words, as the test expects them.
                   LC_ALL="C.UTF-8", LANGUAGE="")
        return env

    def _start(self, command, env=None, **options):
        return subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL, **options)

    def _output_file(self, name):
        return open(os.path.join(self.work, name), "w")

    def _read_line_from(self, command, what):
        """Starts a server that prints one line (its address) and keeps running."""
        server = self._start(command, stdout=subprocess.PIPE,
                             stderr=self._output_file(what + ".log"))
        with server.stdout as pipe:
            ready, _, _ = select.select([pipe], [], [], STEP_SECONDS)
            line = pipe.readline().decode().strip() if ready else ""
        if not line:
            with open(os.path.join(self.work, what + ".log")) as log:
                raise Failure("%s did not start; its output:\n%s" % (what, log.read()))
        return line

    def start(self):
        others = subprocess.run(["pgrep", "-x", "orca"], capture_output=True, text=True).stdout
        if others.strip():
            raise CannotRun("another Orca runs on this machine (process %s); Orca allows one "
                            "per machine, so this test cannot start its own" % others.split())
        self.env["DISPLAY"] = ":" + self._read_line_from([PRIVATE_DISPLAY], "Xvfb")
        # The accessibility bus is started by this bus when the first one asks for it.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line_from(
            ["dbus-daemon", "--session", "--nofork", "--print-address"], "dbus-daemon")

        prefs = os.path.join(self.work, "orca")
        os.makedirs(prefs)
        # No speech server: what would be spoken is still logged.
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            settings.write('{"general": {"speechServerFactory": "", "speechFactoryModules": [],'
                           ' "enableBraille": false, "enableSound": false},'
                           ' "pronunciations": {}, "keybindings": {},'
                           ' "profiles": {"default": {"profile": ["Default", "default"]}}}')
        self.log.start()
        self._start(["orca", "-u", prefs, "--debug-file", "/dev/stdout"],
                    stdout=self.log.slave, stderr=self.log.slave)
        if self.log.wait_for(Said("Screen reader on"), 0) is None:
            raise Failure("Orca did not start")

        program_env = dict(self.env, QT_QPA_PLATFORM="xcb")
        for variable, suppressions in zip(("ASAN_OPTIONS", "LSAN_OPTIONS"), self.suppressions):
            options = program_env.get(variable)
            program_env[variable] = (options + ":" if options else "") + "suppressions=" + \
                suppressions
        self.program_process = self._start([self.program], env=program_env,
                                           stdout=subprocess.DEVNULL,
                                           stderr=self._output_file("program.stderr"))

    # What the player does.

    def _xdotool(self, *arguments):
        result = subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True,
                                text=True)
        if result.returncode != 0 and arguments[0] != "search":
            raise Failure("xdotool %s: %s" % (" ".join(arguments), result.stderr.strip()))
        return result.stdout.split()

    def expect(self, mark, *expected, step):
        """Each expected utterance, in this order, from the mark on."""
        at = mark
        for each in expected:
            found = self.log.wait_for(each, at)
            if found is None:
                raise Failure("%s: waited %d s for one more utterance; all heard since: %s" %
                              (step, STEP_SECONDS, self.log.since(mark)))
            at = found + 1

    def transcribe(self, action=None):
        """Prints what Orca said after the last action, up to now, and starts the next one's."""
        if self.step:
            done, mark = self.step
            print("  %-22s %s" % (done, " | ".join(self.log.since(mark))))
        self.step = (action, self.log.mark()) if action else None

    def press(self, key, *expected):
        self.transcribe(key)
        mark = self.log.mark()
        self._xdotool("key", key)
        self.expect(mark, *expected, step="after " + key)

    def type(self, text):
        self.transcribe("typing " + text)
        self._xdotool("type", "--delay", "20", text)

    def _shown(self):
        return set(self._xdotool("search", "--onlyvisible", "--class", "grimhollow-db"))

    def open(self, key, name, *expected):
        """Presses the key that opens a window, hears the window's name first, and notes the
        window to give the keyboard back to later."""
        before = self._shown()
        self.press(key, Said(name), *expected)
        deadline = time.monotonic() + STEP_SECONDS
        while not (self._shown() - before):
            if time.monotonic() > deadline:
                raise Failure("no window shown for " + name)
            time.sleep(0.05)
        (self.windows[name],) = self._shown() - before

    def close(self, name):
        """Presses the focused Close button. Under a bare X server nothing takes the keyboard
        back; activate gives it to the window below, as a desktop would."""
        self.press("space")
        window = self.windows.pop(name)
        deadline = time.monotonic() + STEP_SECONDS
        while window in self._shown():
            if time.monotonic() > deadline:
                raise Failure(name + " did not close")
            time.sleep(0.05)

    def activate(self, name, *expected):
        self.transcribe("the keyboard given back")
        mark = self.log.mark()
        self._xdotool("windowfocus", "--sync", self.windows[name])
        self.expect(mark, Said(name), *expected, step="giving the keyboard to " + name)

    def wait_for_program_end(self):
        try:
            status = self.program_process.wait(PROGRAM_END_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs %d s after EXIT" % PROGRAM_END_SECONDS)
        with open(os.path.join(self.work, "program.stderr")) as stderr:
            errors = stderr.read()
        if status != 0 or "Sanitizer" in errors or "runtime error" in errors:
            raise Failure("the program ended with status %d; its stderr:\n%s" % (status, errors))

    def stop(self):
        """Ends every process this test started and those they started, by their ids."""
        def descendants():
            parents = {}
            for entry in os.listdir("/proc"):
                if entry.isdigit():
                    try:
                        with open("/proc/%s/stat" % entry) as stat:
                            parents[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
                    except (OSError, IndexError, ValueError):
                        pass
            found, frontier = [], [os.getpid()]
            while frontier:
                parent = frontier.pop()
                children = [pid for pid, ppid in parents.items() if ppid == parent]
                found += children
                frontier += children
            return found

        for sig in (signal.SIGTERM, signal.SIGKILL):
            for pid in descendants():
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 5
            while True:
                Reap()
                if not descendants() or time.monotonic() > deadline:
                    break
                time.sleep(0.05)
            if not descendants():
                break
        os.close(self.log.slave)
        os.close(self.log.master)
        shutil.rmtree(self.work, ignore_errors=True)


# What the player does, step by step; each key with what Orca says after it, in that order.
def Type(text):
    return ("type", text)


def Press(key, *heard):
    return ("press", key, heard)


def Open(name, *heard):
    """Space on the focused button that opens the window; its name is heard first."""
    return ("open", name, heard)


def Close(name):
    """Space on the focused Close button; the keyboard then goes back to the window below."""
    return ("close", name)


def Back(name, *heard):
    return ("back", name, heard)


CLOSE = Said("Close push button")
CALCULATE = Said("Calculate push button")
SELECTED = Said("selected")
UNCHOSEN = Said("not selected radio button")
CHOSEN = Said("selected radio button")

# The main menu's buttons in their tab order, each with the entry beside it.
MENU = [("GO!", "Calculate Monster's Base Experience"),
        ("GO!", "Check your attack rating"),
        ("GO!", "Check Mana regenration/second"),
        ("GO!", "Check for monster experience in multi-player games"),
        ("GO!", "Check how much experience you lose everytime you die in Nightmare and hill"),
        ("GO!", "Check all Horadric Cube formulae"),
        ("EXIT", None),
        ("GO!", "Check the final damage of a specific weapon")]
MAIN_MENU = TITLE + " - Main Menu"
EXIT = 6


def MenuButton(index):
    caption, entry = MENU[index]
    return [Said(caption + " push button")] + ([Said(entry)] if entry else [])


def Calculator(subtitle):
    return TITLE + " - " + subtitle


MONSTER = Calculator("Monster's Base Experience")
PLAYERS = Said("Please Enter The Number of Players in Your Game text")
BONUS = Said("Please Enter any Item You Have Equipped that adds to Attack Rating. (Leave as 0 if "
             "no items are equipped text")
ATTACK = Calculator("Attack Rating")
DEXTERITY = Said("Please Enter The Dexterity of Your Character text")
MANA = Calculator("Mana Regeneration")
MAXIMUM_MANA = Said("Please Enter Your Maximum Amount of Mana text")
ADDED = Calculator("Experience Added")
COUNT = Said("Please Enter The Number of Players in The Game text")
THREE = Announced("Monsters will have 3 times their hits and you will get 2.334 times more "
                  "experience.")
LOSS = Calculator("Experience Loss")
GROUP = Said("Choose a difficulty level")
NEXT_LEVEL = Said("Please Enter The Experience For The Next Level. (Ex: Level 41 is 19,235,252) "
                  "text")
START = Said("Please Enter Your Character Level's Starting Experience. (Ex: Level 40 character "
             "start at 17,270,791 text")
CALCULATE_LOSS = Said("Calculate My Loss push button")
MELEE = Calculator("Total Damage Done-Melee")
THROWING = Calculator("Total Damage Done-Throwing")
MINIMUM = Said("Please Enter Weapon Minimum Damage text")
MAXIMUM = Said("Please Enter Weapon Maximum Damage text")
CUBE = "Horadric Cube Formulae"

# Each window that answers: the menu button that opens it, and the walk through it, from its
# opening to its Close. Every walk gets a valid answer and the error text; a box that Tab
# reaches has its whole text selected, which the typing replaces.
WALKS = [
    (0, [Open(MONSTER, Said("Please Enter Monster's Base Experience text")),
         Type("100"), Press("Tab", PLAYERS), Type("2"), Press("Tab", CALCULATE),
         Press("space", Announced("Monster's Base Experience is: 166")),
         Press("shift+Tab", PLAYERS), Type("two"), Press("Tab", CALCULATE),
         Press("space", Announced(ERROR)),
         Press("Tab", CLOSE), Close(MONSTER)]),
    # The bonus box opens with its 0, and every box is read with its whole text.
    (1, [Open(ATTACK, BONUS, Said("0")),
         Press("BackSpace"), Type("50"), Press("Tab", DEXTERITY), Type("100"),
         Press("Tab", CLOSE), Press("Tab", CALCULATE),
         Press("space", Announced("Attack rating is: 422")),
         Press("shift+Tab", CLOSE), Press("shift+Tab", DEXTERITY, Said("100 selected")),
         Type("8192"), Press("Tab", CLOSE), Press("Tab", CALCULATE),
         Press("space", Announced(ERROR)),
         Press("shift+Tab", CLOSE), Close(ATTACK)]),
    (2, [Open(MANA, MAXIMUM_MANA),
         Type("200"), Press("Tab", CLOSE), Press("Tab", CALCULATE),
         Press("Tab", Said("If you have items equipped that adds to Mana, enter it here. "
                           "Otherwise, leave as 0 text"), Said("0 selected")),
         Type("100"), Press("shift+Tab", CALCULATE),
         Press("space", Announced("Mana Regeneration/second is: 3.22580647468567")),
         Press("shift+Tab", CLOSE), Press("shift+Tab", MAXIMUM_MANA), Type("lots"),
         Press("Tab", CLOSE), Press("Tab", CALCULATE), Press("space", Announced(ERROR)),
         Press("shift+Tab", CLOSE), Close(MANA)]),
    # Nine players: the window keeps its answer and says it again.
    (3, [Open(ADDED, COUNT),
         Type("3"), Press("Tab", CLOSE), Press("Tab", CALCULATE), Press("space", THREE),
         Press("shift+Tab", CLOSE), Press("shift+Tab", COUNT), Type("9"),
         Press("Tab", CLOSE), Press("Tab", CALCULATE), Press("space", THREE),
         Press("shift+Tab", CLOSE), Press("shift+Tab", COUNT), Type("nine"),
         Press("Tab", CLOSE), Press("Tab", CALCULATE), Press("space", Announced(ERROR)),
         Press("shift+Tab", CLOSE), Close(ADDED)]),
    # The two options are one Tab stop, named by the prompt above them. Before a choice the
    # arrows only move; once one is chosen an arrow chooses the other (Nightmare stands left).
    (4, [Open(LOSS, GROUP, Said("Hell"), UNCHOSEN),
         Press("Tab", NEXT_LEVEL, Said("19,235,252 selected")),
         Press("Tab", START, Said("17,270,791 selected")),
         Press("Tab", CLOSE), Press("Tab", CALCULATE_LOSS),
         Press("space", Announced("Please Select a Diffeculty Level")),
         Press("Tab", GROUP, Said("Hell"), UNCHOSEN), Press("space", SELECTED),
         Press("Left", GROUP, Said("Nightmare"), CHOSEN),
         Press("shift+Tab", CALCULATE_LOSS),
         Press("space", Announced("Your Loss is Equal to: 98223")),
         Press("Tab", GROUP, Said("Nightmare"), CHOSEN), Press("Tab", NEXT_LEVEL), Type("next"),
         Press("Tab", START), Press("Tab", CLOSE), Press("Tab", CALCULATE_LOSS),
         Press("space", Announced(ERROR)),
         Press("shift+Tab", CLOSE), Close(LOSS)]),
    # The melee window opens the throwing one, and gets the keyboard back when it closes.
    (7, [Open(MELEE, MINIMUM),
         Type("3"), Press("Tab", Said("Please Enter Your Strength text")), Type("50"),
         Press("Tab", MAXIMUM), Type("5"), Press("Tab", CLOSE), Press("Tab", CALCULATE),
         Press("space", Announced("The final damage that a character with strength of 50 with "
                                  "this weapon will deal is  4 - 8")),
         Press("Tab", Said("Throwing Weapons push button")),
         Open(THROWING, CALCULATE),
         Press("space", Announced(ERROR)),
         Press("Tab", CLOSE), Press("Tab", MAXIMUM), Type("5"),
         Press("Tab", Said("Please Enter Your Dexterity text")), Type("50"),
         Press("Tab", MINIMUM), Type("3"), Press("Tab", CALCULATE),
         Press("space", Announced("The final damage that your character with this weapon will "
                                  "deal is  4 - 8")),
         Press("Tab", CLOSE), Close(THROWING),
         Back(MELEE, Said("Throwing Weapons push button")),
         Press("shift+Tab", CALCULATE), Press("shift+Tab", CLOSE),
         Press("shift+Tab", MAXIMUM, Said("5 selected")), Type("five"),
         Press("Tab", CLOSE), Press("Tab", CALCULATE), Press("space", Announced(ERROR)),
         Press("shift+Tab", CLOSE), Close(MELEE)]),
    # The partners stand in frames of their own, and are heard all the same.
    (5, [Open(CUBE, Said("3 Rings"), UNCHOSEN),
         Press("Down", Said("3 Amulets"), UNCHOSEN),
         Press("Down", Said("3 Health Potions"), UNCHOSEN), Press("space", SELECTED),
         Press("Tab", Said("3 Mana Potions"), UNCHOSEN), Press("space", SELECTED),
         Press("Tab", Said("1 Gem (Any Type)"), UNCHOSEN),
         Press("Tab", Said("What Will I Get?! push button")),
         Press("space", Announced("One Rejuvenation Potion")),
         Press("Tab", CLOSE), Close(CUBE)]),
]


class Player:
    def __init__(self, session):
        self.s = session
        self.menu_focus = 0

    def to_menu_button(self, index):
        while self.menu_focus != index:
            self.menu_focus = (self.menu_focus + 1) % len(MENU)
            self.s.press("Tab", *MenuButton(self.menu_focus))

    def start(self):
        s = self.s
        welcome = TITLE + " - WELCOME"
        s.step = ("the welcome window", 0)
        s.expect(0, Said(welcome), Said("Start push button"), step="the welcome window")
        s.open("space", MAIN_MENU, *MenuButton(0))

    def walk(self, button, steps):
        self.to_menu_button(button)
        for kind, *step in steps:
            if kind == "type":
                self.s.type(*step)
            elif kind == "press":
                key, heard = step
                self.s.press(key, *heard)
            elif kind == "open":
                name, heard = step
                self.s.open("space", name, *heard)
            elif kind == "close":
                self.s.close(*step)
            elif kind == "back":
                name, heard = step
                self.s.activate(name, *heard)
        self.s.activate(MAIN_MENU, *MenuButton(self.menu_focus))

    def leave(self):
        self.to_menu_button(EXIT)
        self.s.press("space")
        self.s.wait_for_program_end()


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    # Processes that leave their parent (the accessibility registry does) stay this test's
    # children, so that it can end them.
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    session = Session(os.path.abspath(sys.argv[1]), [os.path.abspath(a) for a in sys.argv[2:]])
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    player = Player(session)
    parts = [("the welcome window", player.start)]
    parts += [(steps[0][1], lambda button=button, steps=steps: player.walk(button, steps))
              for button, steps in WALKS]
    parts += [("leaving", player.leave)]
    started = time.monotonic()
    try:
        session.start()
        for name, part in parts:
            print(name)
            part()
            session.transcribe()
            print("%s: heard as expected (%.1f s)" % (name, time.monotonic() - started))
    except Failure as failure:
        session.transcribe()
        print("FAIL:", failure)
        return 1
    except CannotRun as reason:
        print("SKIPPED:", reason)
        return SKIPPED
    finally:
        session.stop()
    print("every window heard through Orca in %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
