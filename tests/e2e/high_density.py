#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Both programs at two device pixels a pixel (QT_SCALE_FACTOR=2) on a 2560 x 2048 screen: the
runner's main window, a question screen and the result screen, then the editor's window. Each
is twice its size in the X server's pixels and stays in the middle of the screen; one picture of
the screen and one of the window itself are kept for each.

The shared test display is smaller, so this scenario runs itself again on an X server of its
own (tools/services/xvfb.sh with QUORREL_XVFB_SCREEN), and stops that server when it ends."""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(HERE))
SCREEN = (2560, 2048)
OWN_SCREEN = "QUORREL_E2E_OWN_SCREEN"
NO_SCREEN = 3  # the wrapper's status when its X server would not start
TITLE = "Arithmetic"
# Logical sizes of the client areas (twips / 15); the main window adds its menu bar.
MAIN = (637, 433)
QUESTION = (632, 456)
RESULT = (640, 456)
EDITOR = (639, 461)


def screen_size():
    out = subprocess.run(["xdpyinfo"], capture_output=True, text=True, timeout=15).stdout
    found = re.search(r"dimensions:\s+(\d+)x(\d+) pixels", out)
    return (int(found.group(1)), int(found.group(2))) if found else None


def on_own_screen():
    """This scenario once more, on an X server with a screen of SCREEN; its exit status."""
    base = os.environ.get("QUORREL_TEST_RUNTIME") or tempfile.gettempdir()
    os.makedirs(base, exist_ok=True)
    runtime = tempfile.mkdtemp(prefix="e2e-high-density-x-", dir=base)
    script = r'''
source "$1/tools/services.sh"
source "$1/tools/services/xvfb.sh"
QUORREL_TEST_RUNTIME=$2 QUORREL_XVFB_SCREEN=$3 start_xvfb || { services_stop; exit 3; }
"$4" -B "$5"
status=$?
services_stop
exit $status
'''
    env = dict(os.environ, **{OWN_SCREEN: "1"})
    width, height = SCREEN
    status = subprocess.run(["bash", "-c", script, "high_density", SOURCE, runtime, f"{width}x{height}",
                             sys.executable, os.path.abspath(__file__)], env=env).returncode
    subprocess.run(["rm", "-rf", runtime])
    if status == NO_SCREEN:
        driver.skip(f"no X server with a {width}x{height} screen would start (tools/services/xvfb.sh)")
    return status


def x_windows(title):
    """(id, width, height, left, top) of each X window of this name, in the server's pixels."""
    out = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, timeout=15).stdout
    found = []
    for line in out.splitlines():
        m = re.match(r'\s*(0x[0-9a-f]+) "(.*)":.*?\s(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$', line)
        if m and m.group(2) == title:
            found.append((m.group(1), *(int(m.group(i)) for i in range(3, 7))))
    return found


def doubled_window(title, logical, what, menu_bar=False):
    """The X window of this title twice the logical size, in the middle of the screen."""
    width, height = 2 * logical[0], 2 * logical[1]

    def fits(w, h):
        if menu_bar:  # a menu bar of a whole number of logical pixels, some 15 to 40 of them
            return w == width and 2 * 15 <= h - height <= 2 * 40 and (h - height) % 2 == 0
        return (w, h) == (width, height)

    def probe():
        return next((x for x in x_windows(title) if fits(x[1], x[2])), None)
    try:
        xid, w, h, left, top = driver.poll(f"{what} at {width} x {height} X pixels", probe, 10)
    except driver.ScenarioFailure as failure:
        raise driver.ScenarioFailure(f"{failure}; windows of that name: {x_windows(title)}") from None
    # Centred in logical pixels is centred in the server's too: the place does not double.
    # The window manager's frame puts a title bar above the window.
    centre_x, centre_y = left + w // 2, top + h // 2
    check(abs(centre_x - SCREEN[0] // 2) <= 8 and abs(centre_y - SCREEN[1] // 2) <= 60,
          f"{what} is not in the middle of the screen: {w}x{h} at +{left}+{top}")
    log(f"{what}: {w} x {h} X pixels at +{left}+{top}")
    return xid


def places_in_x_pixels(window, xid):
    """Clicks go where the accessibility tree says a control is. Qt 6.4 tells it in logical
    pixels; from the main window's two sizes the places are scaled to the X server's pixels."""
    width = driver.extents(window)[2]
    x_width = next(x[1] for x in x_windows(flows.MAIN_TITLE) if x[0] == xid)
    factor = x_width // width
    check(factor in (1, 2) and x_width == factor * width,
          f"the main window is {width} wide to the accessibility tree and {x_width} on the X server")
    if factor == 1:
        return
    logical = driver.extents
    driver.extents = lambda acc: tuple(factor * v for v in logical(acc))
    log(f"the accessibility tree's places are in logical pixels; scaled by {factor}")


def shots(s, xid, name):
    """The whole screen, and the window alone."""
    s.shot(name)
    if s.screens:
        s.shots += 1
        subprocess.run(["import", "-display", os.environ["DISPLAY"], "-window", xid,
                        os.path.join(s.screens, f"{s.shots:02d}-{name}-window.png")],
                       check=True, timeout=30, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def body(s):
    expect_equal(screen_size(), SCREEN, "the screen's size in pixels")
    os.environ["QT_SCALE_FACTOR"] = "2"
    for other in ("QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI",
                  "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI"):
        os.environ.pop(other, None)
    test = s.write(s.file("arithmetic.txt"), testfiles.test_file(TITLE, testfiles.ARITHMETIC))
    questions = {q[0]: q[1:] for q in testfiles.ARITHMETIC}

    runner, main = flows.start_runner(s)
    flows.settle()
    xid = doubled_window(flows.MAIN_TITLE, MAIN, "the main window", menu_bar=True)
    places_in_x_pixels(main, xid)
    shots(s, xid, "main-window")

    flows.continue_with(runner, main, test)
    box = flows.count_box(runner, TITLE, len(testfiles.ARITHMETIC))
    box.replace_text("1")
    box.answer("OK")
    screen = flows.QuestionScreen(runner, TITLE, questions)
    flows.wait_for_question(screen, 1)
    right, _ = screen.correct_place()
    wrong = next(letter for letter in "ABCD" if letter != right)
    screen.pick_by_button(wrong)
    driver.poll(f"the mark at {wrong}", lambda: screen.marks() == wrong, 5)
    screen.pick_by_key(right)
    both = "".join(sorted(wrong + right))
    driver.poll(f"the marks at {both}", lambda: screen.marks() == both, 5)
    flows.settle()
    shots(s, doubled_window(TITLE, QUESTION, "the question screen"), "question-screen")
    screen.next_question()

    result, texts = flows.result_panels(runner, TITLE)
    flows.check_result_screen(result, texts, TITLE, 1, "0%", "F")
    flows.settle()
    shots(s, doubled_window(TITLE, RESULT, "the result screen"), "result-screen")

    path = s.file("new.txt")
    editor = s.start("pennick")
    driver.FileDialog(editor, flows.EDITOR_OPEN_TITLE).choose(path)
    editor.message("Create File?").answer("OK")
    caption = flows.editor_caption(path, 1, 1)
    flows.wait_caption(editor, caption)
    flows.settle()
    shots(s, doubled_window(caption, EDITOR, "the editor's window"), "editor-window")


if __name__ == "__main__":
    if not os.environ.get(OWN_SCREEN) and screen_size() != SCREEN:
        sys.exit(on_own_screen())
    driver.main("high_density", body)
