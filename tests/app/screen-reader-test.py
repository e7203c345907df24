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


class Failure(Exception):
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
        self.children = []
        self.log = OrcaLog(os.path.join(self.work, "orca.log"))
        self.windows = {}
        self.env = self._environment()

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

    def _start(self, command, **options):
        child = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL, **options)
        self.children.append(child)
        return child

    def _read_line_from(self, command, what):
        """Starts a server that writes one line (its address) to a descriptor of its own."""
        readable, writable = os.pipe()
        self._start(command(writable), pass_fds=(writable,),
                    stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.work, what + ".log"), "w"))
        os.close(writable)
        with os.fdopen(readable) as pipe:
            line = pipe.readline().strip()
        if not line:
            raise Failure(what + " did not start")
        return line

    def start(self):
        display = self._read_line_from(
            lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0", "1280x1024x24",
                        "-nolisten", "tcp"], "Xvfb")
        self.env["DISPLAY"] = ":" + display
        # The accessibility bus is started by this bus when the first one asks for it.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line_from(
            lambda fd: ["dbus-daemon", "--session", "--nofork", "--print-address=%d" % fd],
            "dbus-daemon")

        others = subprocess.run(["pgrep", "-x", "orca"], capture_output=True, text=True).stdout
        if others.strip():
            raise Failure("another Orca runs on this machine (process %s); Orca allows one "
                          "per machine, so this test cannot start its own" % others.split())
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
        self.stderr_path = os.path.join(self.work, "program.stderr")
        self.program_process = subprocess.Popen([self.program], env=program_env,
                                                stdin=subprocess.DEVNULL,
                                                stdout=subprocess.DEVNULL,
                                                stderr=open(self.stderr_path, "w"))
        self.children.append(self.program_process)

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
                heard = self.log.since(mark)
                raise Failure("%s: waited %d s for an utterance after %d: heard %s" %
                              (step, STEP_SECONDS, at, heard))
            at = found + 1

    def press(self, key, *expected):
        mark = self.log.mark()
        self._xdotool("key", key)
        self.expect(mark, *expected, step="after " + key)

    def type(self, text):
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

    def close(self, name, key="space"):
        """Presses Close; under a bare X server nothing takes the keyboard back, so it is given
        to the window below, as a desktop would."""
        self.press(key)
        window = self.windows.pop(name)
        deadline = time.monotonic() + STEP_SECONDS
        while window in self._shown():
            if time.monotonic() > deadline:
                raise Failure(name + " did not close")
            time.sleep(0.05)

    def activate(self, name, *expected):
        mark = self.log.mark()
        self._xdotool("windowfocus", "--sync", self.windows[name])
        self.expect(mark, Said(name), *expected, step="giving the keyboard to " + name)

    def wait_for_program_end(self):
        try:
            status = self.program_process.wait(PROGRAM_END_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs %d s after EXIT" % PROGRAM_END_SECONDS)
        with open(self.stderr_path) as stderr:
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


def MenuButton(index):
    caption, entry = MENU[index]
    return [Said(caption + " push button")] + ([Said(entry)] if entry else [])


class Player:
    def __init__(self, session):
        self.s = session
        self.menu_focus = 0

    def to_menu_button(self, index):
        while self.menu_focus != index:
            self.menu_focus = (self.menu_focus + 1) % len(MENU)
            self.s.press("Tab", *MenuButton(self.menu_focus))

    def back_to_menu(self):
        self.s.activate(MAIN_MENU, *MenuButton(self.menu_focus))

    def start(self):
        s = self.s
        welcome = TITLE + " - WELCOME"
        s.expect(0, Said(welcome), Said("Start push button"), step="the welcome window")
        s.open("space", MAIN_MENU, *MenuButton(0))

    def monster_base_experience(self):
        s = self.s
        self.to_menu_button(0)
        name = TITLE + " - Monster's Base Experience"
        s.open("space", name, Said("Please Enter Monster's Base Experience text"))
        s.type("100")
        s.press("Tab", Said("Please Enter The Number of Players in Your Game text"))
        s.type("2")
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced("Monster's Base Experience is: 166"))
        s.press("shift+Tab", Said("Please Enter The Number of Players in Your Game text"))
        s.type("two")
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced(ERROR))
        s.press("Tab", Said("Close push button"))
        s.close(name)
        self.back_to_menu()

    def attack_rating(self):
        s = self.s
        self.to_menu_button(1)
        name = TITLE + " - Attack Rating"
        bonus = "Please Enter any Item You Have Equipped that adds to Attack Rating. (Leave as 0 " \
                "if no items are equipped text"
        s.open("space", name, Said(bonus), Said("0"))
        s.press("BackSpace")
        s.type("50")
        s.press("Tab", Said("Please Enter The Dexterity of Your Character text"))
        s.type("100")
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced("Attack rating is: 422"))
        s.press("shift+Tab", Said("Close push button"))
        # Tab selects the whole text, and the typing replaces it.
        s.press("shift+Tab", Said("Please Enter The Dexterity of Your Character text"),
                Said("100 selected"))
        s.type("8192")
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced(ERROR))
        s.press("shift+Tab", Said("Close push button"))
        s.close(name)
        self.back_to_menu()

    def mana_regeneration(self):
        s = self.s
        self.to_menu_button(2)
        name = TITLE + " - Mana Regeneration"
        s.open("space", name, Said("Please Enter Your Maximum Amount of Mana text"))
        s.type("200")
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate push button"))
        s.press("Tab", Said("If you have items equipped that adds to Mana, enter it here. "
                            "Otherwise, leave as 0 text"), Said("0 selected"))
        s.type("100")
        s.press("shift+Tab", Said("Calculate push button"))
        s.press("space", Announced("Mana Regeneration/second is: 3.22580647468567"))
        s.press("shift+Tab", Said("Close push button"))
        s.press("shift+Tab", Said("Please Enter Your Maximum Amount of Mana text"))
        s.type("lots")
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced(ERROR))
        s.press("shift+Tab", Said("Close push button"))
        s.close(name)
        self.back_to_menu()

    def experience_added(self):
        s = self.s
        self.to_menu_button(3)
        name = TITLE + " - Experience Added"
        players = "Please Enter The Number of Players in The Game text"
        three = "Monsters will have 3 times their hits and you will get 2.334 times more " \
                "experience."
        s.open("space", name, Said(players))
        s.type("3")
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced(three))
        # Nine players: the window keeps its answer, and says it again.
        s.press("shift+Tab", Said("Close push button"))
        s.press("shift+Tab", Said(players))
        s.type("9")
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced(three))
        s.press("shift+Tab", Said("Close push button"))
        s.press("shift+Tab", Said(players))
        s.type("nine")
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced(ERROR))
        s.press("shift+Tab", Said("Close push button"))
        s.close(name)
        self.back_to_menu()

    def experience_loss(self):
        s = self.s
        self.to_menu_button(4)
        name = TITLE + " - Experience Loss"
        group = Said("Choose a difficulty level")
        next_level = Said("Please Enter The Experience For The Next Level. (Ex: Level 41 is "
                          "19,235,252) text")
        start = Said("Please Enter Your Character Level's Starting Experience. (Ex: Level 40 "
                     "character start at 17,270,791 text")
        s.open("space", name, group, Said("Hell"), Said("not selected radio button"))
        s.press("Tab", next_level, Said("19,235,252 selected"))
        s.press("Tab", start, Said("17,270,791 selected"))
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate My Loss push button"))
        s.press("space", Announced("Please Select a Diffeculty Level"))
        # The options are one stop; an arrow moves to the other one (Nightmare stands to the
        # left of Hell) and chooses it.
        s.press("Tab", group, Said("Hell"), Said("not selected radio button"))
        s.press("space", Said("selected"))
        s.press("Left", group, Said("Nightmare"), Said("selected radio button"))
        s.press("shift+Tab", Said("Calculate My Loss push button"))
        s.press("space", Announced("Your Loss is Equal to: 98223"))
        s.press("Tab", group, Said("Nightmare"), Said("selected radio button"))
        s.press("Tab", next_level)
        s.type("next")
        s.press("Tab", start)
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate My Loss push button"))
        s.press("space", Announced(ERROR))
        s.press("shift+Tab", Said("Close push button"))
        s.close(name)
        self.back_to_menu()

    def melee_and_throwing_damage(self):
        s = self.s
        self.to_menu_button(7)
        melee = TITLE + " - Total Damage Done-Melee"
        throwing = TITLE + " - Total Damage Done-Throwing"
        minimum = Said("Please Enter Weapon Minimum Damage text")
        maximum = Said("Please Enter Weapon Maximum Damage text")
        s.open("space", melee, minimum)
        s.type("3")
        s.press("Tab", Said("Please Enter Your Strength text"))
        s.type("50")
        s.press("Tab", maximum)
        s.type("5")
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced("The final damage that a character with strength of 50 "
                                   "with this weapon will deal is  4 - 8"))
        s.press("Tab", Said("Throwing Weapons push button"))

        s.open("space", throwing, Said("Calculate push button"))
        s.press("space", Announced(ERROR))
        s.press("Tab", Said("Close push button"))
        s.press("Tab", maximum)
        s.type("5")
        s.press("Tab", Said("Please Enter Your Dexterity text"))
        s.type("50")
        s.press("Tab", minimum)
        s.type("3")
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced("The final damage that your character with this weapon "
                                   "will deal is  4 - 8"))
        s.press("Tab", Said("Close push button"))
        s.close(throwing)

        s.activate(melee, Said("Throwing Weapons push button"))
        s.press("shift+Tab", Said("Calculate push button"))
        s.press("shift+Tab", Said("Close push button"))
        s.press("shift+Tab", maximum, Said("5 selected"))
        s.type("five")
        s.press("Tab", Said("Close push button"))
        s.press("Tab", Said("Calculate push button"))
        s.press("space", Announced(ERROR))
        s.press("shift+Tab", Said("Close push button"))
        s.close(melee)
        self.back_to_menu()

    def horadric_cube(self):
        s = self.s
        self.to_menu_button(5)
        name = "Horadric Cube Formulae"
        unchosen = Said("not selected radio button")
        s.open("space", name, Said("3 Rings"), unchosen)
        # Before a choice the arrows only move; Space chooses.
        s.press("Down", Said("3 Amulets"), unchosen)
        s.press("Down", Said("3 Health Potions"), unchosen)
        s.press("space", Said("selected"))
        # The partners stand in frames of their own.
        s.press("Tab", Said("3 Mana Potions"), unchosen)
        s.press("space", Said("selected"))
        s.press("Tab", Said("1 Gem (Any Type)"), unchosen)
        s.press("Tab", Said("What Will I Get?! push button"))
        s.press("space", Announced("One Rejuvenation Potion"))
        s.press("Tab", Said("Close push button"))
        s.close(name)
        self.back_to_menu()

    def leave(self):
        self.to_menu_button(6)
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
    walk = [player.start, player.monster_base_experience, player.attack_rating,
            player.mana_regeneration, player.experience_added, player.experience_loss,
            player.melee_and_throwing_damage, player.horadric_cube, player.leave]
    started = time.monotonic()
    try:
        session.start()
        for part in walk:
            part()
            print("%-28s heard as expected (%.1f s)" % (part.__name__, time.monotonic() - started))
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    finally:
        session.stop()
    print("every window heard through Orca in %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
