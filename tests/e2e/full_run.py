#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A full run: Continue, the Open dialog, a count of 3, answers by key and by button,
the result screen, F2 with a name, one page at the PDF printer, another session, Exit."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

TITLE = "Arithmetic"


def body(s):
    test = s.write(s.file("arithmetic.txt"), testfiles.test_file(TITLE, testfiles.ARITHMETIC))
    questions = {q[0]: q[1:] for q in testfiles.ARITHMETIC}
    pdf_dir = os.environ.get("QUORREL_CUPS_PDF_DIR", "")
    if not pdf_dir:
        log("no CUPS PDF printer was started (tools/services/cups.sh); the page itself is not checked")

    runner, main = flows.start_runner(s)
    s.shot("main-window")
    dialog = flows.continue_to_open_dialog(runner, main)
    check(any(f.startswith("Text Files") for f in dialog.filters()),
          f"the Open dialog offers no text files filter: {dialog.filters()}")
    s.shot("open-dialog")
    dialog.choose(test)

    box = flows.count_box(runner, TITLE, len(testfiles.ARITHMETIC))
    s.shot("count-box")
    box.replace_text("3")
    box.answer("OK")

    screen = flows.QuestionScreen(runner, TITLE, questions)
    runner.no_window(flows.MAIN_TITLE, 10)  # the main window hides during the run

    # Question 1: the right answer by its key.
    flows.wait_for_question(screen, 1)
    for letter in "ABCD":
        screen.button(letter)
    right, q1 = screen.correct_place()
    expect_equal(screen.marks(), "", "marks before any pick")
    s.shot("question-1")
    # Keys that are no answer do nothing, and the focused button does not take them.
    screen.press_keys("x", "Return", "space")
    flows.settle()
    expect_equal(screen.marks(), "", "marks after X, Enter and Space")
    screen.pick_by_key(right)
    driver.poll(f"the mark at {right}", lambda: screen.marks() == right, 5)
    s.shot("question-1-right-by-key")
    screen.press_keys("n")

    # Question 2: a wrong button first, then the right one: no score.
    flows.wait_for_question(screen, 2, q1)
    right, q2 = screen.correct_place()
    wrong = next(letter for letter in "ABCD" if letter != right)
    expect_equal(screen.marks(), "", "marks on a new question")
    screen.pick_by_button(wrong)
    driver.poll(f"the mark at {wrong}", lambda: screen.marks() == wrong, 5)
    screen.pick_by_button(right)
    both = "".join(sorted(wrong + right))
    driver.poll(f"the marks at {both}", lambda: screen.marks() == both, 5)
    s.shot("question-2-wrong-then-right")
    screen.next_question()

    # Question 3: the right button.
    flows.wait_for_question(screen, 3, q2)
    right, q3 = screen.correct_place()
    check(len({q1, q2, q3}) == 3, f"a question came twice: {q1!r}, {q2!r}, {q3!r}")
    screen.pick_by_button(right)
    flows.settle()
    s.shot("question-3-right-by-button")
    before = flows.pdfs_now(pdf_dir)
    screen.next_question()

    # 2 of 3 first picks right: 67% and, from the unrounded ratio 0.667, a D.
    result, texts = flows.result_panels(runner, TITLE)
    flows.check_result_screen(result, texts, TITLE, 3, "67%", "D")
    runner.no_window(flows.MAIN_TITLE, 5)
    s.shot("result-screen")

    flows.result_keys(result, TITLE, "F2")
    name_box = runner.message("ENTER YOUR NAME")
    expect_equal(name_box.texts(), ["PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"], "prompt of the name box")
    expect_equal(driver.text_of(name_box.field()), "", "default of the name box")
    name_box.replace_text("Ada Lovelace")
    s.shot("name-box")
    name_box.answer("OK")

    another = runner.message(TITLE, 60)
    expect_equal(another.text(), flows.ANOTHER_SESSION, "question after printing")
    expect_equal(another.buttons(), ["No", "Yes"], "buttons of the question after printing")
    texts = [driver.text_of(p) for p in driver.find_all(result, {"label", "push button"})]
    check("Ada Lovelace" in texts, f"the name is not on the result screen: {texts!r}")
    check("PRINT" not in texts and "EXIT" not in texts, f"PRINT and EXIT still show on the certificate: {texts!r}")
    s.shot("certificate-printed")
    if pdf_dir:
        pdf = flows.wait_pdf(pdf_dir, before)
        expect_equal(flows.pdf_pages(pdf), 1, f"pages of the printed certificate {pdf}")
        log(f"certificate printed: {pdf}")
        s.keep(pdf, "certificate")
    another.answer("Yes")

    main = flows.main_window(runner)
    s.shot("main-window-again")

    # A second run starts from nothing: one question, answered wrong, is 0% and an F.
    flows.continue_with(runner, main, test)
    box = flows.count_box(runner, TITLE, len(testfiles.ARITHMETIC))
    box.replace_text("1")
    box.answer("OK")
    screen = flows.QuestionScreen(runner, TITLE, questions)
    flows.wait_for_question(screen, 1)
    right, _ = screen.correct_place()
    screen.pick_by_key(next(letter for letter in "ABCD" if letter != right))
    flows.settle()
    screen.next_question()
    result, texts = flows.result_panels(runner, TITLE)
    flows.check_result_screen(result, texts, TITLE, 1, "0%", "F")
    check("Ada Lovelace" not in texts, "the first run's certificate is still up")
    screens = [w for w in runner.windows() if w.name == TITLE and driver.find_all(w, {"label"}, "D")]
    check(not screens, "the first run's result screen did not close when the second run began")
    s.shot("second-run-result")
    driver.click(driver.find_one(result, {"push button"}, "EXIT"), "EXIT")
    runner.wait_exit(10)


if __name__ == "__main__":
    driver.main("full_run", body)
