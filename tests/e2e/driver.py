# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the real quorrel1 and pennick on the test X server, the way a user meets them.

Windows, labels and buttons are found through the accessibility tree (AT-SPI) by their
role and the text a user reads; clicks and typing go through the X server (xdotool), so
every event takes the path a real mouse or keyboard takes. Every wait is bounded, every
scenario has an overall deadline, and every program a scenario started is killed when
it ends.

Run with /usr/bin/python3: pyatspi comes with the system's Python only.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

SKIP = 77  # CTest's SKIP_RETURN_CODE for these scenarios
WAIT = float(os.environ.get("QUORREL_E2E_WAIT", "20"))  # seconds for any one thing to appear
RUNNER_TITLE = "QUORREL SYSTEM #1"
EDITOR_TITLE = "ZOLVEN EDITOR1"


class ScenarioFailure(Exception):
    pass


def skip(reason):
    """Without what a scenario needs it skips on a developer's machine; under CI that fails."""
    if os.environ.get("CI") == "true":
        print(f"FAILED: {reason} (CI=true: what the scenario needs must be there)", flush=True)
        sys.exit(1)
    print(f"SKIPPED: {reason}", flush=True)
    sys.exit(SKIP)


def log(text):
    print(f"[{time.strftime('%H:%M:%S')}] {text}", flush=True)


if not os.environ.get("QUORREL_E2E_DISPLAY"):
    skip("no X server was started for the end-to-end tests; ./test.sh starts one "
         "(tools/services/xvfb.sh)")

import pyatspi  # noqa: E402  (only once we know there is a display and a bus)


def check(condition, message):
    if not condition:
        raise ScenarioFailure(message)


def expect_equal(actual, expected, what):
    if actual != expected:
        raise ScenarioFailure(f"{what}:\n  expected {expected!r}\n  actual   {actual!r}")


def poll(what, probe, timeout=WAIT, interval=0.1):
    """Calls probe until it gives something other than None/False; fails after timeout."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = probe()
            if result:
                return result
        except ScenarioFailure:
            raise
        except Exception as error:  # the tree changes under us while windows come and go
            last_error = error
        if time.monotonic() >= end:
            detail = f" (last error: {last_error})" if last_error else ""
            raise ScenarioFailure(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(interval)


# --- the accessibility tree -------------------------------------------------------------

def role(acc):
    return acc.getRoleName()


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def showing(acc):
    return "showing" in states(acc)


def text_of(acc):
    """The text a user reads on a label, a text box or a button."""
    try:
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return acc.name or ""


def children(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child


def descendants(acc, max_depth=40):
    stack = [(acc, 0)]
    while stack:
        node, depth = stack.pop()
        yield node
        if depth < max_depth:
            stack.extend((c, depth + 1) for c in reversed(list(children(node))))


def find_all(root, roles=None, name=None, only_showing=True):
    found = []
    for node in descendants(root):
        if roles and role(node) not in roles:
            continue
        if name is not None and node.name != name:
            continue
        if only_showing and not showing(node):
            continue
        found.append(node)
    return found


def plain(name):
    """A caption as read aloud: the access-letter ampersand dropped."""
    return (name or "").replace("&&", "\0").replace("&", "").replace("\0", "&")


def find_one(root, roles, name=None, what=None, timeout=WAIT, where=None):
    """The first showing descendant with one of the roles whose name (ampersands dropped)
    is name, and that passes the test where, if given."""
    def probe():
        for node in find_all(root, roles):
            if name is not None and plain(node.name) != name and text_of(node) != name:
                continue
            if where is not None and not where(node):
                continue
            return node
        return None
    try:
        return poll(what or f"{'/'.join(sorted(roles))} {name!r}", probe, timeout)
    except ScenarioFailure as failure:
        raise ScenarioFailure(f"{failure}\nin:\n{describe(root, 0, 5)}") from None


def box_right_of(window, label_text, roles=("text", "password text"), timeout=WAIT):
    """The text box a user finds to the right of a label, on the same line."""
    label = find_one(window, {"label"}, label_text, timeout=timeout)
    lx, ly, lw, lh = extents(label)

    def probe():
        best, best_key = None, None
        for box in find_all(window, set(roles)):
            x, y, w, h = extents(box)
            overlap = min(y + h, ly + lh) - max(y, ly)
            if x + w <= lx + lw // 2 or overlap <= 0:
                continue
            rank = (-overlap, x)
            if best is None or rank < best_key:
                best, best_key = box, rank
        return best
    return poll(f"the text box beside {label_text!r}", probe, timeout)


def box_below(window, label_text, roles=("text", "password text"), timeout=WAIT):
    """The text box a user finds right under a label."""
    label = find_one(window, {"label"}, label_text, timeout=timeout)
    lx, ly, lw, lh = extents(label)

    def probe():
        below = []
        for box in find_all(window, set(roles)):
            x, y, w, h = extents(box)
            if y >= ly + lh // 2 and x < lx + lw and x + w > lx:
                below.append((y, box))
        return min(below, key=lambda item: item[0])[1] if below else None
    return poll(f"the text box under {label_text!r}", probe, timeout)


def typing_into(box, text, what="the text box"):
    """Clicks into a text box, empties it and types the text, as a user does."""
    click(box, what)
    key("ctrl+a", "BackSpace")
    if text:
        type_text(text)
    if role(box) == "password text":
        # A password box tells the accessibility tree nothing of what it holds.
        time.sleep(0.3)
    else:
        poll(f"{text!r} in {what}", lambda: text_of(box) == text, 10)


def describe(acc, depth=0, limit=6):
    """The tree below acc, for failure messages."""
    lines = [f"{'  ' * depth}[{role(acc)}] {acc.name!r} {sorted(states(acc) & {'showing', 'focused', 'checked', 'enabled'})}"]
    if depth < limit:
        for child in children(acc):
            lines.extend(describe(child, depth + 1, limit).splitlines())
    return "\n".join(lines)


def extents(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


# --- X input ----------------------------------------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=15)


def click(acc, what=None, double=False):
    """A real left click at the middle of acc."""
    x, y, w, h = poll(f"the place of {what or acc.name!r}",
                      lambda: (lambda e: e if e[2] > 0 and e[3] > 0 else None)(extents(acc)))
    # Not --sync: it waits for the pointer to move, for ever when it is there already.
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    time.sleep(0.1)
    xdotool("click", *(["--repeat", "2", "--delay", "80"] if double else []), "1")


def make_active(window, safe_spot, what="the window"):
    """Keys go to the active window: if the window manager has not made this one active yet,
    a click on a spot that does nothing (a caption, a panel) does, as a user would."""
    try:
        poll(f"{what} to be active", lambda: "active" in states(window), 3)
    except ScenarioFailure:
        click(safe_spot, f"a quiet spot of {what}")
        poll(f"{what} to be active", lambda: "active" in states(window), 5)


def active_window_pid():
    """The process of the window the window manager has made the active one, or None."""
    said = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True,
                          timeout=15).stdout.split()
    if not said or not said[-1].startswith("0x") or int(said[-1], 16) == 0:
        return None
    said = subprocess.run(["xprop", "-id", said[-1], "_NET_WM_PID"], capture_output=True, text=True,
                          timeout=15).stdout
    return int(said.split("=")[-1]) if "=" in said else None


def key(*keys):
    xdotool("key", "--clearmodifiers", "--delay", "60", *keys)


def type_text(text):
    # xdotool type sends each character as the key that makes it on the current layout.
    xdotool("type", "--clearmodifiers", "--delay", "25", text)


def windows_without_icon(pid):
    """(the names of the window manager's client windows of a process that carry no
    _NET_WM_ICON, how many client windows it has)."""
    said = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True, text=True,
                          timeout=15).stdout
    ids = [w.strip() for w in said.split("#")[-1].split(",")] if "#" in said else []
    mine = []
    for window in ids:
        owner = subprocess.run(["xprop", "-id", window, "_NET_WM_PID"], capture_output=True, text=True,
                               timeout=15).stdout
        if "=" in owner and owner.split("=")[-1].strip() == str(pid):
            mine.append(window)
    missing = []
    for window in mine:
        icon = subprocess.run(["xprop", "-id", window, "-notype", "_NET_WM_ICON"], capture_output=True, text=True,
                              timeout=15).stdout
        if "=" not in icon:
            name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True,
                                  timeout=15).stdout.strip()
            missing.append(name or window)
    return missing, len(mine)


def pixel_colours(path, points):
    """The colours (r, g, b) of a screenshot at the points (x, y) of the screen."""
    out = []
    for x, y in points:
        said = subprocess.run(["convert", path, "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],"
                               f"%[fx:int(255*p{{{x},{y}}}.g)],%[fx:int(255*p{{{x},{y}}}.b)]", "info:"],
                              capture_output=True, text=True, timeout=30).stdout
        out.append(tuple(int(v) for v in said.strip().split(",")))
    return out


def screenshot(path):
    subprocess.run(["import", "-display", os.environ["DISPLAY"], "-window", "root", path],
                   check=True, timeout=30, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# --- programs ---------------------------------------------------------------------------

class Program:
    """One running program, found in the accessibility tree by its process id."""

    def __init__(self, scenario, pid, label, process=None):
        self.scenario = scenario
        self.pid = pid
        self.label = label
        self.process = process

    def running(self):
        if self.process is not None:
            return self.process.poll() is None
        try:
            os.kill(self.pid, 0)
        except ProcessLookupError:
            return False
        # A finished child of a program we started stays a zombie until its parent reaps it.
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().split(") ", 1)[1][0] != "Z"
        except OSError:
            return False

    def app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        app = self.app()
        if app is None:
            return []
        return [w for w in children(app) if showing(w)]

    def window(self, title, roles=None, timeout=WAIT):
        """The showing top-level window with this title."""
        def probe():
            check(self.running(), f"{self.label} ended while we waited for the window {title!r}")
            for w in self.windows():
                if w.name == title and (roles is None or role(w) in roles):
                    return w
            return None
        try:
            return poll(f"the window {title!r} of {self.label}", probe, timeout)
        except ScenarioFailure as failure:
            raise ScenarioFailure(f"{failure}\n{self.outline()}") from None

    def no_window(self, title, timeout=WAIT):
        poll(f"the window {title!r} of {self.label} to close",
             lambda: not any(w.name == title for w in self.windows()), timeout)

    def outline(self):
        try:
            return "windows now showing:\n" + "\n".join(describe(w, 1, 3) for w in self.windows())
        except Exception as error:
            return f"(the window list could not be read: {error})"

    def wait_exit(self, timeout=WAIT):
        poll(f"{self.label} to end", lambda: not self.running(), timeout)
        if self.process is not None:
            code = self.process.wait(timeout=5)
            check(code >= 0, f"{self.label} was killed by signal {-code}")
            return code
        return None

    def answer_messages(self, seconds=3.0, button="OK", shoot=None):
        """Answers every message box that comes up within the time (with the given button,
        or its first one); gives [(title, text)] in order. shoot, if given, is called with
        a name for each box while it is on screen."""
        seen = []
        end = time.monotonic() + seconds
        while time.monotonic() < end and self.running():
            box = next((w for w in self.windows() if role(w) == "alert"), None)
            if box is None:
                time.sleep(0.2)
                continue
            message = MessageBox(self, box)
            seen.append((box.name, message.text()))
            log(f"{self.label} says ({box.name}): {message.text()!r}")
            if shoot is not None:
                shoot(f"message-{len(seen)}")
            message.answer(button if button in message.buttons() else message.buttons()[0])
            end = time.monotonic() + seconds
        return seen

    def message(self, title=RUNNER_TITLE, timeout=WAIT):
        return MessageBox(self, self.window(title, {"alert", "dialog"}, timeout))

    def no_message(self, title=RUNNER_TITLE, seconds=2.0):
        """Fails when a box with this title shows up within the given time."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            for w in self.windows():
                if w.name == title and role(w) in ("alert", "dialog"):
                    raise ScenarioFailure(f"unexpected box {title!r}: {MessageBox(self, w).texts()!r}")
            time.sleep(0.2)

    def any_message(self, timeout=WAIT):
        """The next message box, whatever its title."""
        return MessageBox(self, poll(f"a message box of {self.label}",
                                     lambda: next((w for w in self.windows() if role(w) == "alert"), None),
                                     timeout))


class MessageBox:
    """A message box or an input box, read and answered through its buttons."""

    def __init__(self, program, window):
        self.program = program
        self.window = window

    def texts(self):
        return [text_of(label) for label in find_all(self.window, {"label"}) if text_of(label)]

    def text(self):
        texts = self.texts()
        return texts[0] if texts else ""

    def button(self, name):
        return find_one(self.window, {"push button"}, name, f"the button {name!r} in {self.window.name!r}")

    def buttons(self):
        return sorted(plain(b.name) for b in find_all(self.window, {"push button"}))

    def press(self, name):
        click(self.button(name), name)

    def wait_closed(self, timeout=WAIT):
        def gone():
            try:
                return not showing(self.window)
            except Exception:  # the window's object went with it
                return True
        poll(f"the box {self.window.name!r} to close", gone, timeout)

    def answer(self, name):
        """Presses the button and waits until the box has gone."""
        self.press(name)
        self.wait_closed()

    def field(self):
        return poll(f"the text box in {self.window.name!r}",
                    lambda: next(iter(find_all(self.window, {"text", "password text"})), None))

    def replace_text(self, text):
        typing_into(self.field(), text)


class FileDialog:
    """The programs' Open dialog (Qt's own, so its parts are in the accessibility tree)."""

    def __init__(self, program, title, timeout=WAIT):
        self.program = program
        self.window = program.window(title, {"dialog"}, timeout)

    def filters(self):
        combos = [c for c in find_all(self.window, {"combo box"})
                  if c.name not in ("", None) and not c.name.startswith("/")]
        return [item.name for c in combos for item in find_all(c, {"list item"}, only_showing=False)]

    def choose(self, path):
        """Types the path into the file name box and presses Open."""
        field = poll("the file name box", lambda: next(iter(find_all(self.window, {"text"}, "File name:")), None))
        click(field, "File name:")
        key("ctrl+a", "BackSpace")
        type_text(path)
        poll(f"{path!r} in the file name box", lambda: text_of(field) == path, 10)
        time.sleep(0.3)
        # The completer may have opened a popup over the list; Return takes the typed name.
        key("Return")
        MessageBox(self.program, self.window).wait_closed()

    def cancel(self):
        MessageBox(self.program, self.window).answer("Cancel")


def menu(window, *path):
    """Chooses a menu item by clicking its way down the menu bar."""
    node = window
    for i, name in enumerate(path):
        item = poll(f"the menu item {name!r}",
                    lambda: next(iter(find_all(node, {"menu item", "menu"}, name)), None))
        if i == len(path) - 1:
            click(item, name)
            return
        click(item, name)
        # the popup of this item
        node = item


def menu_checked(window, *path):
    """Whether a menu item carries its check mark; opens and closes the menu to look."""
    node = window
    for i, name in enumerate(path):
        item = poll(f"the menu item {name!r}",
                    lambda: next(iter(find_all(node, {"menu item", "menu"}, name)), None))
        if i == len(path) - 1:
            checked = "checked" in states(item)
            key("Escape")
            if len(path) > 1:
                key("Escape")
            return checked
        click(item, name)
        node = item


class Scenario:
    """One end-to-end scenario: a staged program folder of its own, its screenshots,
    a deadline, and the programs it started, all ended when it finishes."""

    def __init__(self, name, deadline=240):
        self.name = name
        self.stage = os.environ.get("QUORREL_E2E_STAGE", "")
        check(os.path.isdir(self.stage), f"no staged program folder at {self.stage!r}")
        screens = os.environ.get("QUORREL_E2E_SCREENS", "")
        self.screens = os.path.join(screens, name) if screens else None
        base = os.environ.get("QUORREL_TEST_RUNTIME") or tempfile.gettempdir()
        os.makedirs(base, exist_ok=True)
        self.root = tempfile.mkdtemp(prefix=f"e2e-{name}-", dir=base)
        # A scenario may hand part of its work to another account, on its own folders as they are.
        self.folder = os.environ.get("QUORREL_E2E_FOLDER") or os.path.join(self.root, "program")
        if not os.environ.get("QUORREL_E2E_FOLDER"):
            shutil.copytree(self.stage, self.folder, symlinks=False)
        self.files = os.environ.get("QUORREL_E2E_FILES") or os.path.join(self.root, "files")
        os.makedirs(self.files, exist_ok=True)
        self.runtime = os.path.join(self.root, "xdg")
        os.makedirs(self.runtime, mode=0o700)
        self.programs = []
        self.language = {}  # the locale variables of the desktop the programs start on
        self.cleanups = []  # undone in reverse order once the programs have ended
        self.shots = 0
        self.deadline = deadline
        if self.screens:
            shutil.rmtree(self.screens, ignore_errors=True)
            os.makedirs(self.screens, exist_ok=True)

    # the scenario's life

    def run(self, body):
        def expired(signum, frame):
            raise ScenarioFailure(f"the scenario ran over its deadline of {self.deadline} s")
        signal.signal(signal.SIGALRM, expired)
        signal.alarm(self.deadline)
        code = 0
        try:
            body(self)
            log(f"{self.name}: passed")
        except Exception as error:
            code = 1
            log(f"{self.name}: FAILED: {error}")
            if not isinstance(error, ScenarioFailure):
                traceback.print_exc()
            try:
                self.shot("failure")
            except Exception:
                pass
        finally:
            signal.alarm(0)
            self.stop_all()
            if code == 0:
                shutil.rmtree(self.root, ignore_errors=True)
            else:
                log(f"files kept for a look: {self.root}")
        sys.exit(code)

    def env(self):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # CTest's offscreen setting is for the unit tests
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["XDG_RUNTIME_DIR"] = self.runtime
        # The programs speak the desktop's language: English here, whatever the developer's
        # desktop says, unless the scenario chose another (self.language).
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        env["LANG"] = "C.UTF-8"
        env.update(self.language)
        return env

    def start(self, program, label=None):
        path = os.path.join(self.folder, program)
        check(os.access(path, os.X_OK), f"the program {path} is missing")
        process = subprocess.Popen([path], cwd=self.files, env=self.env(), start_new_session=True,
                                   stdout=open(os.path.join(self.root, f"{program}.log"), "ab"),
                                   stderr=subprocess.STDOUT)
        started = Program(self, process.pid, label or program, process)
        self.programs.append(started)
        log(f"started {program} (pid {process.pid})")
        poll(f"{program} to appear in the accessibility tree",
             lambda: started.app() is not None or (not started.running() and
                                                    self._ended_early(started)))
        return started

    def _ended_early(self, program):
        raise ScenarioFailure(f"{program.label} ended at start; its output is in {self.root}")

    def adopt(self, pid, label):
        """A program started by one of ours (the runner starts the editor)."""
        program = Program(self, pid, label)
        self.programs.append(program)
        return program

    def find_program(self, app_name, exclude=(), timeout=WAIT):
        """A program that appeared in the accessibility tree under this application name."""
        known = {p.pid for p in self.programs} | set(exclude)

        def probe():
            for app in children(pyatspi.Registry.getDesktop(0)):
                try:
                    pid = app.get_process_id()
                    if pid not in known and os.path.basename(app.name or "") == app_name:
                        return pid
                except Exception:
                    continue
            return None
        pid = poll(f"a new {app_name} process", probe, timeout)
        return self.adopt(pid, app_name)

    def stop_all(self):
        for program in reversed(self.programs):
            if not program.running():
                continue
            try:
                if program.process is not None:
                    os.killpg(program.process.pid, signal.SIGTERM)
                else:
                    os.kill(program.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for program in self.programs:
            end = time.monotonic() + 5
            while program.running() and time.monotonic() < end:
                time.sleep(0.1)
            if program.running():
                try:
                    os.kill(program.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            if program.process is not None:
                try:
                    program.process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    pass
        self.programs = []
        for undo in reversed(self.cleanups):
            try:
                undo()
            except Exception as error:
                log(f"cleaning up failed: {error}")
        self.cleanups = []

    def on_cleanup(self, undo):
        self.cleanups.append(undo)

    # evidence

    def shot(self, name):
        if not self.screens:
            return
        self.shots += 1
        time.sleep(0.3)  # let the last paint reach the screen
        screenshot(os.path.join(self.screens, f"{self.shots:02d}-{name}.png"))

    def keep(self, path, name):
        """A copy of a file the scenario produced (a printed page, say) beside the screenshots;
        a PDF also as a picture of its first page."""
        if not self.screens:
            return
        self.shots += 1
        base = os.path.join(self.screens, f"{self.shots:02d}-{name}")
        shutil.copy(path, base + os.path.splitext(path)[1])
        if path.lower().endswith(".pdf"):
            subprocess.run(["pdftoppm", "-png", "-r", "50", "-singlefile", path, base], timeout=60,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # files

    def file(self, *parts):
        return os.path.join(self.files, *parts)

    def program_file(self, name):
        return os.path.join(self.folder, name)

    def write(self, path, data):
        with open(path, "wb") as f:
            f.write(data)
        return path


def main(name, body, deadline=240):
    Scenario(name, deadline).run(body)
