#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The review after a run and the second go at the questions missed: with review=no the
result screen is as it always was and R and P do nothing; with review=missed the learner
reviews the questions missed by key, practises them again, and the practice run's
certificate says it is one; its records are of the later version."""

import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

TITLE = "Arithmetic"
REVIEW_TITLE = f"Review - {TITLE}"


def set_review(s, value):
    """review= in the [run] section of the program folder's quorrel.ini."""
    path = s.program_file("quorrel.ini")
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    text, found = re.subn(r"(?m)^review=.*$", f"review={value}", text)
    check(found == 1, f"no review= line in the shipped {path}")
    s.write(path, text.encode("utf-8"))


def run_of_three(s, runner, main, test, questions, picks):
    """A run of three questions; picks says per question "right", "wrong" or None (no pick).
    Gives the questions in the order asked."""
    flows.continue_with(runner, main, test)
    box = flows.count_box(runner, TITLE, len(testfiles.ARITHMETIC))
    box.replace_text(str(len(picks)))
    box.answer("OK")
    screen = flows.QuestionScreen(runner, TITLE, questions)
    asked = []
    previous = None
    for n, pick in enumerate(picks, start=1):
        question, _ = flows.wait_for_question(screen, n, previous)
        right, _ = screen.correct_place()
        if pick == "right":
            screen.pick_by_key(right)
            driver.poll(f"the mark at {right}", lambda: screen.marks() == right, 5)
        elif pick == "wrong":
            wrong = next(letter for letter in "ABCD" if letter != right)
            screen.pick_by_key(wrong)
            driver.poll(f"the mark at {wrong}", lambda: screen.marks() == wrong, 5)
        asked.append((question, right, pick))
        previous = question
        screen.next_question()
    return asked


def no_review(s, test, questions):
    set_review(s, "no")
    runner, main = flows.start_runner(s)
    run_of_three(s, runner, main, test, questions, ["wrong", "right", None])
    result, texts = flows.result_panels(runner, TITLE)
    flows.check_result_screen(result, texts, TITLE, 3, "33%", "F")
    expect_equal(len(texts), 9, f"panels of the result screen without a review: {texts!r}")
    check(not any("REVIEW" in t or "Practise" in t for t in texts), f"a review is offered: {texts!r}")
    s.shot("no-review-result")
    flows.result_keys(result, TITLE, "r", "p")
    runner.no_window(REVIEW_TITLE, 3)
    texts_after = [driver.text_of(p) for p in driver.find_all(result, {"label", "push button"})]
    expect_equal(sorted(texts_after), sorted(texts), "the result screen after R and P")
    check(not any(w.name == TITLE and w is not result and driver.find_all(w, {"push button"}, "NEXT QUESTION")
                  for w in runner.windows()), "P started a run")
    s.shot("no-review-after-r-and-p")
    driver.click(driver.find_one(result, {"push button"}, "EXIT"), "EXIT")
    runner.wait_exit(10)


def review_panel(review, name):
    return driver.text_of(driver.find_one(review, {"label"}, None, name,
                                          where=lambda n: n.name.startswith(name) or driver.text_of(n).startswith(name)))


def missed_review(s, test, questions):
    set_review(s, "missed")
    pdf_dir = os.environ.get("QUORREL_CUPS_PDF_DIR", "")
    runner, main = flows.start_runner(s)
    asked = run_of_three(s, runner, main, test, questions, ["wrong", "right", None])
    result, texts = flows.result_panels(runner, TITLE)
    flows.check_result_screen(result, texts, TITLE, 3, "33%", "F")
    for caption in ("REVIEW (R)", "Practise these again (P)",
                    "R: review the questions with your first answer and the right one"):
        check(caption in texts, f"the result screen does not offer {caption!r}: {texts!r}")
    s.shot("review-result")

    # R opens the review: the first question missed, then the one not answered.
    flows.result_keys(result, TITLE, "r")
    review = runner.window(REVIEW_TITLE)
    missed = [(q, right, pick) for q, right, pick in asked if pick != "right"]
    for i, (question, right, pick) in enumerate(missed):
        try:
            driver.poll(f"the review of {question!r}",
                        lambda: any(driver.text_of(l) == question for l in driver.find_all(review, {"label"})))
        except driver.ScenarioFailure as failure:
            raise driver.ScenarioFailure(f"{failure}\n{driver.describe(review, 0, 5)}") from None
        labels = [driver.text_of(l) for l in driver.find_all(review, {"label"})]
        expect_equal([t for t in labels if t.startswith("Question # ")], [f"Question # {asked.index((question, right, pick)) + 1} ({i + 1} of 2)"],
                     "the review's place")
        verdicts = [t for t in labels if t.startswith("Your first answer") or t.startswith("Not answered")]
        if pick is None:
            expect_equal(verdicts, [f"Not answered. The right answer: {right}"], "the verdict on the one not answered")
        else:
            check(len(verdicts) == 1 and verdicts[0].endswith(f"The right answer: {right}"),
                  f"the verdict on a wrong first pick: {verdicts!r}")
        # A screen reader hears which answer is the right one.
        said = [l.description for l in driver.find_all(review, {"label"}) if (l.description or "").startswith("Answer ")]
        check(f"Answer {right}, the right answer" in said, f"the right answer is not said so: {said!r}")
        # The answers in the places the learner saw them.
        answers = [driver.text_of(l) for l in sorted(driver.find_all(review, {"label"}),
                                                      key=lambda l: driver.extents(l)[1])
                   if driver.text_of(l) in questions[question]]
        expect_equal(answers[" ABCD".index(right) - 1], questions[question][0], "the right answer's place")
        s.shot(f"review-{i + 1}")
        if i + 1 < len(missed):
            driver.make_active(review, driver.find_one(review, {"label"}, question), "the review")
            driver.key("Right")
    driver.find_one(review, {"push button"}, "Practise these again", "the practice button at the review's end")
    driver.key("Escape")
    runner.no_window(REVIEW_TITLE, 5)

    # P: the two questions missed, in a run of their own.
    flows.result_keys(result, TITLE, "p")
    screen = flows.QuestionScreen(runner, TITLE, questions)
    previous = None
    again = []
    for n in (1, 2):
        question, _ = flows.wait_for_question(screen, n, previous)
        again.append(question)
        right, _ = screen.correct_place()
        screen.pick_by_key(right)
        driver.poll(f"the mark at {right}", lambda: screen.marks() == right, 5)
        if n == 1:
            s.shot("practice-question-1")
        previous = question
        screen.next_question()
    expect_equal(sorted(again), sorted(q for q, _, _ in missed), "the questions of the practice run")
    result, texts = flows.result_panels(runner, TITLE)
    flows.check_result_screen(result, texts, TITLE, 2, "100%", "A")
    practice_note = "PRACTICE RUN: the questions missed before, asked again"
    check(practice_note in texts, f"the practice run's result does not say so: {texts!r}")
    s.shot("practice-result")

    before = flows.pdfs_now(pdf_dir)
    flows.result_keys(result, TITLE, "F2")
    name_box = runner.message("ENTER YOUR NAME")
    name_box.replace_text("Ada Lovelace")
    name_box.answer("OK")
    another = runner.message(TITLE, 60)
    texts = [driver.text_of(p) for p in driver.find_all(result, {"label", "push button"})]
    check(practice_note in texts and "Ada Lovelace" in texts, f"the certificate as printed: {texts!r}")
    check(not any(t in texts for t in ("PRINT", "EXIT", "REVIEW (R)", "Practise these again (P)")),
          f"buttons on the certificate: {texts!r}")
    s.shot("practice-certificate")
    if pdf_dir:
        pdf = flows.wait_pdf(pdf_dir, before)
        s.keep(pdf, "practice-certificate")
    another.answer("No")
    runner.wait_exit(10)

    # Recorded for the teacher: the run in version 1, its second go in version 2, pointing at it.
    files = glob.glob(os.path.join(s.folder, "results", "*.jsonl"))
    check(files, "no results file was written")
    records = [json.loads(line) for f in files for line in open(f, encoding="utf-8") if line.strip()]
    first = [r for r in records if r["v"] == 1 and r["kind"] == "finish" and r["chosen"] == 3 and r["score"] == 1]
    practice = [r for r in records if r.get("practice")]
    check(first, f"the reviewed run's finish record is missing: {records!r}")
    expect_equal(sorted(r["kind"] for r in practice), ["certificate", "finish", "start"], "the practice run's records")
    check(all(r["v"] == 2 for r in practice), f"practice records not of version 2: {practice!r}")
    start = next(r for r in practice if r["kind"] == "start")
    expect_equal(start["of"], first[-1]["run"], "the run the practice run practises")
    log("the practice run is recorded in version 2")


def body(s):
    test = s.write(s.file("arithmetic.txt"), testfiles.test_file(TITLE, testfiles.ARITHMETIC))
    questions = {q[0]: q[1:] for q in testfiles.ARITHMETIC}
    no_review(s, test, questions)
    missed_review(s, test, questions)


if __name__ == "__main__":
    driver.main("review", body, deadline=280)
