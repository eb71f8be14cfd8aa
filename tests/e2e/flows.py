# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Steps that several scenarios take through the runner and the editor."""

import os
import re
import time

import driver
from driver import check, expect_equal, log

MAIN_TITLE = "Quorrel system #1"
OPEN_TITLE = "Open Data File"
EDITOR_OPEN_TITLE = "Open File"
EDITOR_WINDOW = "Record Editor"
FAILURE_TEXT = "There is no data file or there is a problem in data file!"
ANOTHER_SESSION = "Do you want to run another session?"


def start_runner(s, auto_help=False):
    """The runner up on its main window; without auto help unless asked for."""
    marker = s.program_file("autohelp.fil")
    if not auto_help and not os.path.exists(marker):
        s.write(marker, b'"autohelp"\r\n')
    runner = s.start("quorrel1")
    return runner, runner.window(MAIN_TITLE, {"frame", "window"})


def main_window(runner):
    return runner.window(MAIN_TITLE, {"frame", "window"})


def count_prompt(n):
    return f"HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO {n}"


def continue_to_open_dialog(runner, main):
    driver.menu(main, "Continue")
    return driver.FileDialog(runner, OPEN_TITLE)


def continue_with(runner, main, path):
    """Continue, the Open dialog, the file: gives the count box or whatever came up."""
    dialog = continue_to_open_dialog(runner, main)
    dialog.choose(path)


def count_box(runner, title, n):
    box = runner.message(title)
    expect_equal(box.texts(), [count_prompt(n)], "prompt of the count box")
    expect_equal(driver.text_of(box.field()), str(n), "answer the count box offers")
    return box


class QuestionScreen:
    """Form1 as a learner reads it: the question, the answers at A to D, the buttons."""

    def __init__(self, runner, title, questions):
        self.runner = runner
        self.title = title
        self.questions = questions  # question text -> (correct, wrong1, wrong2, wrong3)
        self.window = runner.window(title)

    def ordinal_caption(self, n):
        return driver.find_one(self.window, {"push button", "label"}, f"Question # {n}",
                               f"the caption \"Question # {n}\"")

    def read(self):
        """(question, [answer at A, B, C, D])."""
        def probe():
            labels = [(driver.extents(l)[1], driver.text_of(l)) for l in driver.find_all(self.window, {"label"})]
            labels = [(y, t) for y, t in labels if t]
            question = next((t for _, t in labels if t in self.questions), None)
            if question is None:
                return None
            answers = [t for y, t in sorted(labels) if t in self.questions[question]]
            return (question, answers) if len(answers) == 4 else None
        return driver.poll(f"a question of {self.title!r} with its four answers", probe)

    def correct_place(self):
        question, answers = self.read()
        correct = self.questions[question][0]
        expected = list(self.questions[question])
        # The places show the stored answers in their cyclic order, from a random start.
        start = expected.index(answers[0])
        expect_equal(answers, expected[start:] + expected[:start], f"order of the answers to {question!r}")
        return "ABCD"[answers.index(correct)], question

    def marks(self):
        """Which places (A to D) show a marker box: the pictures that lie over the answer buttons."""
        buttons = {letter: driver.extents(self.button(letter)) for letter in "ABCD"}
        shown = set()
        for picture in driver.find_all(self.window, {"filler", "image", "panel"}):
            x, y, w, h = driver.extents(picture)
            for letter, (bx, by, bw, bh) in buttons.items():
                if bx <= x + w // 2 <= bx + bw and by <= y + h // 2 <= by + bh:
                    shown.add(letter)
        return "".join(sorted(shown))

    def button(self, letter):
        return driver.find_one(self.window, {"push button"}, letter, f"the answer button {letter}")

    def make_active(self):
        caption = driver.find_one(self.window, {"push button", "label"}, None, "the question number caption",
                                  where=lambda n: driver.plain(n.name).startswith("Question # "))
        driver.make_active(self.window, caption, "the question screen")

    def press_keys(self, *keys):
        self.make_active()
        driver.key(*keys)

    def pick_by_key(self, letter):
        self.press_keys(letter.lower())

    def pick_by_button(self, letter):
        driver.click(self.button(letter), f"button {letter}")

    def next_question(self):
        driver.click(driver.find_one(self.window, {"push button"}, "NEXT QUESTION"), "NEXT QUESTION")


def wait_for_question(screen, n, previous=None):
    """Question # n on screen, a different question from the previous one."""
    screen.ordinal_caption(n)
    if previous is not None:
        driver.poll(f"question {n} to replace {previous!r}", lambda: screen.read()[0] != previous)
    return screen.read()


RESULT_PATTERNS = [
    ("date", re.compile(r"TODAY'S DATE : \S.*")),
    ("elapsed", re.compile(r"TOTAL TIME ELAPSED : \d\d:\d\d:\d\d")),
]


def result_panels(runner, title):
    window = runner.window(title)
    texts = driver.poll("the result screen's panels",
                        lambda: (lambda t: t if any(x.startswith("YOU MADE ") for x in t) else None)(
                            [driver.text_of(p) for p in driver.find_all(window, {"label", "push button"})]))
    return window, texts


def result_keys(window, title, *keys):
    """Keys on the result screen, once it is the active window."""
    driver.make_active(window, driver.find_one(window, {"label"}, title, "the title panel"), "the result screen")
    driver.key(*keys)


def check_result_screen(window, texts, title, questions, percent, grade):
    for what, pattern in RESULT_PATTERNS:
        check(any(pattern.fullmatch(t) for t in texts), f"no {what} panel on the result screen: {texts!r}")
    for expected in (title, f"TOTAL NUMBER OF QUESTION : {questions}", f"YOU MADE {percent}, YOUR GRADE IS:", grade,
                     "PRINT", "EXIT"):
        check(expected in texts, f"the result screen does not show {expected!r}: {texts!r}")


def new_pdfs(directory, before):
    if not directory or not os.path.isdir(directory):
        return []
    return sorted(set(_pdfs(directory)) - set(before))


def _pdfs(directory):
    found = []
    for base, _, files in os.walk(directory):
        found += [os.path.join(base, f) for f in files if f.lower().endswith(".pdf")]
    return found


def pdfs_now(directory):
    return _pdfs(directory) if directory and os.path.isdir(directory) else []


def pdf_pages(path):
    import subprocess
    out = subprocess.run(["pdfinfo", path], capture_output=True, text=True, timeout=30).stdout
    match = re.search(r"^Pages:\s+(\d+)", out, re.M)
    return int(match.group(1)) if match else -1


def wait_pdf(directory, before, timeout=180):
    """The one new PDF the CUPS PDF printer wrote, once it is complete. The spooler's PDF backend
    can take long on a busy machine with few cores; the wait ends as soon as the page is there."""
    found = driver.poll("the certificate to arrive at the PDF printer", lambda: new_pdfs(directory, before), timeout,
                        0.5)
    check(len(found) == 1, f"expected one printed job, found {found}")
    path = found[0]
    driver.poll(f"{path} to be complete", lambda: pdf_pages(path) > 0, 30, 0.5)
    return path


# --- the editor -------------------------------------------------------------------------

def editor_window(editor, timeout=driver.WAIT):
    """The Record Editor window, whatever record its caption names."""
    def probe():
        for w in editor.windows():
            if w.name and (w.name == EDITOR_WINDOW or ": Question " in w.name):
                return w
        return None
    try:
        return driver.poll("the Record Editor window", probe, timeout)
    except driver.ScenarioFailure as failure:
        raise driver.ScenarioFailure(f"{failure}\n{editor.outline()}") from None


def unlock_editor(editor, path, code="plover"):
    """Opens an existing test file in the editor and gives the code; the Record Editor window."""
    driver.FileDialog(editor, EDITOR_OPEN_TITLE).choose(path)
    editor.answer_messages(2)  # the temporary-code message, while the initial code is in force
    dialog = driver.MessageBox(editor, editor.window("Password"))
    driver.typing_into(driver.box_below(dialog.window, "Type in your authorize number"), code)
    dialog.press("Enter")
    editor.no_window("Password", 10)
    return editor_window(editor)


def editor_caption(path, record, last):
    return f"{path}: Question  {record - 1} of  {last - 1}"


def wait_caption(editor, caption):
    return driver.poll(f"the editor's caption {caption!r}",
                       lambda: next((w for w in editor.windows() if w.name == caption), None))


def fill(window, label, text):
    driver.typing_into(driver.box_right_of(window, label), text, f"the box {label!r}")


def press(window, name):
    driver.click(driver.find_one(window, {"push button"}, name), name)


def settle():
    time.sleep(0.4)


def log_step(text):
    log(text)
