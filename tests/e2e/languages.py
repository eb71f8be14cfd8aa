#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole run on a Russian and on a Japanese desktop: the menus, the Open dialog (Qt's own
texts too), the count box, the question screen and the result screen in the desktop's
language, the test's own texts as they were written, the answer keys the same physical keys
on a Russian keyboard layout, and the date in the desktop's short form; then English on a
German desktop when quorrel.ini says language=en."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import flows  # noqa: E402
import testfiles  # noqa: E402
from driver import check, expect_equal, log  # noqa: E402

TITLE = "Arithmetic"

LANGUAGES = {
    "ru": {
        "env": {"LANG": "ru_RU.UTF-8", "LANGUAGE": "ru"},
        "continue": "Продолжить",
        "open_title": "Открыть файл теста",
        "file_name": "Имя файла:",
        "count": "СКОЛЬКО ВОПРОСОВ ВЫ ХОТИТЕ? НЕ БОЛЬШЕ {n}",
        "ordinal": "Вопрос № {n}",
        "next": "ДАЛЕЕ (N)",
        "made": "ВАШ РЕЗУЛЬТАТ {p}, ВАША ОЦЕНКА:",
        "total": "ВСЕГО ВОПРОСОВ : {n}",
        "date": re.compile(r"СЕГОДНЯ : \d\d\.\d\d\.\d{2,4}"),
        "exit": "Выход",
        # The answers by the keys under A to D of a US keyboard, with the Russian layout on.
        "layout": "ru",
        "keys": {"A": "Cyrillic_ef", "B": "Cyrillic_i", "C": "Cyrillic_es", "D": "Cyrillic_ve"},
        "next_key": "Cyrillic_te",
    },
    "ja": {
        "env": {"LANG": "ja_JP.UTF-8", "LANGUAGE": "ja"},
        "continue": "続行(C)",
        "open_title": "テストファイルを開く",
        "file_name": "ファイル名(N):",
        "count": "問題をいくつやりますか？最大 {n}",
        "ordinal": "問題 {n}",
        "next": "次の問題(N)",
        "made": "正解率 {p}、評価:",
        "total": "問題の数 : {n}",
        "date": re.compile(r"今日の日付 : \d{4}/\d\d/\d\d"),
        "exit": "終了",
        "layout": None,
        "keys": {letter: letter.lower() for letter in "ABCD"},
        "next_key": "n",
    },
}


def set_layout(layout):
    subprocess.run(["setxkbmap", layout], check=True, timeout=15)
    time.sleep(0.5)  # the programs take the new keyboard map from the server's notice


def one_run(s, language):
    words = LANGUAGES[language]
    s.language = words["env"]
    test = s.write(s.file("arithmetic.txt"), testfiles.test_file(TITLE, testfiles.ARITHMETIC))
    questions = {q[0]: q[1:] for q in testfiles.ARITHMETIC}

    runner, main = flows.start_runner(s)
    s.shot(f"{language}-main-window")
    driver.menu(main, words["continue"])
    dialog = driver.FileDialog(runner, words["open_title"])
    field = driver.poll("the file name box",
                        lambda: next(iter(driver.find_all(dialog.window, {"text"}, words["file_name"])), None))
    s.shot(f"{language}-open-dialog")
    driver.click(field, words["file_name"])
    driver.key("ctrl+a", "BackSpace")
    driver.type_text(test)
    driver.poll(f"{test!r} in the file name box", lambda: driver.text_of(field) == test, 10)
    time.sleep(0.3)
    driver.key("Return")
    driver.MessageBox(runner, dialog.window).wait_closed()

    box = runner.message(TITLE)
    expect_equal(box.texts(), [words["count"].format(n=len(questions))], "prompt of the count box")
    s.shot(f"{language}-count-box")
    box.replace_text("2")
    box.answer("OK")

    screen = flows.QuestionScreen(runner, TITLE, questions)
    if words["layout"]:
        set_layout(words["layout"])
        s.on_cleanup(lambda: set_layout("us"))
    previous = None
    for n in (1, 2):
        caption = driver.find_one(screen.window, {"push button", "label"}, words["ordinal"].format(n=n))
        if previous is not None:
            driver.poll(f"question {n}", lambda: screen.read()[0] != previous)
        right, previous = screen.correct_place()
        driver.make_active(screen.window, caption, "the question screen")
        driver.key(words["keys"][right])
        driver.poll(f"the mark at {right}", lambda: screen.marks() == right, 5)
        s.shot(f"{language}-question-{n}")
        if n == 1:
            driver.click(driver.find_one(screen.window, {"push button"}, words["next"]), words["next"])
        else:
            driver.make_active(screen.window, caption, "the question screen")
            driver.key(words["next_key"])

    result = runner.window(TITLE)
    texts = driver.poll("the result screen's panels",
                        lambda: (lambda t: t if words["made"].format(p="100%") in t else None)(
                            [driver.text_of(p) for p in driver.find_all(result, {"label", "push button"})]))
    for expected in (TITLE, words["total"].format(n=2), "A", words["exit"]):
        check(expected in texts, f"the result screen does not show {expected!r}: {texts!r}")
    check(any(words["date"].fullmatch(t) for t in texts), f"no date in the desktop's short form: {texts!r}")
    s.shot(f"{language}-result-screen")
    driver.click(driver.find_one(result, {"push button", "label"}, words["exit"]), words["exit"])
    runner.wait_exit(15)
    if words["layout"]:
        set_layout("us")


def english_forced(s):
    """[ui] language=en in quorrel.ini keeps English on a German desktop."""
    path = s.program_file("quorrel.ini")
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    text, found = re.subn(r"(?m)^language=.*$", "language=en", text)
    check(found == 1, f"no language= line in the shipped {path}")
    s.write(path, text.encode("utf-8"))
    s.language = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de"}
    runner, main = flows.start_runner(s)
    driver.find_one(main, {"menu item", "menu"}, "Continue")
    check(not driver.find_all(main, {"menu item", "menu"}, "Weiter"), "a German menu under language=en")
    s.shot("de-desktop-english-forced")
    driver.menu(main, "File", "Exit")
    runner.wait_exit(15)


def body(s):
    one_run(s, "ru")
    one_run(s, "ja")
    english_forced(s)


if __name__ == "__main__":
    driver.main("languages", body)
