#!/usr/bin/env python3
"""Writes the code page fixtures of this folder: one test file per code page and, beside it, a
JSON file with the texts each field holds and one edit with its bytes.

The bytes come from Python's own codecs (cp1251, cp932, ...), not from the programs' code, so the
tests compare the programs with an encoder of their own. Every text field is filled to its last
byte; in the double-byte code pages some fields end on a double-byte character there.

Run it from anywhere: python3 tests/data/codepages/make.py
"""
import json
import pathlib

RECORD = 1382
WIDTHS = [256, 20, 256, 20, 256, 20, 256, 20, 256, 20, 2]
HERE = pathlib.Path(__file__).resolve().parent


def fill(phrase, width, codec, end=""):
    """phrase repeated up to exactly width bytes, then end; never a blank at either end."""
    text = ""
    i = 0
    budget = width - len(end.encode(codec))
    while True:
        c = phrase[i % len(phrase)]
        if len((text + c).encode(codec)) > budget:
            break
        text += c
        i += 1
    text = text.strip(" ")
    while len((text + end).encode(codec)) < width:
        text += "."
    text += end
    assert len(text.encode(codec)) == width, (text, width)
    assert text[0] != " " and text[-1] != " "
    return text


def sound(stem, codec):
    """A sound file name of exactly 20 bytes."""
    name = stem
    digit = 0
    while len((name + ".wav").encode(codec)) < 20:
        name += str(digit % 10)
        digit += 1
    name += ".wav"
    assert len(name.encode(codec)) == 20, name
    return name


def record(fields, codec):
    assert len(fields) == 11
    out = b""
    for text, width in zip(fields, WIDTHS):
        data = text.encode(codec)
        assert len(data) <= width, (text, width)
        out += data + b" " * (width - len(data))
    assert len(out) == RECORD
    return out


def write(name, codepage, header, questions, edit, notes):
    codec = "cp%d" % codepage
    h = header
    records = [[h["title"], "20", h["intro"], h.get("introSound", ""), h["intro2"], "", h["help"], "", h["help2"],
                "", "1"]]
    for n, q in enumerate(questions, start=1):
        records.append([q["question"], q.get("sound", ""), q["correct"], q.get("correctSound", ""), q["wrong"][0], "",
                        q["wrong"][1], "", q["wrong"][2], "", str(n)])
    data = b"".join(record(r, codec) for r in records)
    (HERE / (name + ".txt")).write_bytes(data)
    # Sound file names: fields 4, 6, 8, 10 of every record and field 2 of a question (the header's
    # field 2 is the font size). The tests make these files, so that the editor keeps the names.
    sounds = sorted({r[i] for k, r in enumerate(records) for i in (1, 3, 5, 7, 9) if r[i] and (i != 1 or k > 0)})
    expected = {
        "codepage": codepage,
        "file": name + ".txt",
        "notes": notes,
        "records": records,
        "sounds": sounds,
        "edit": dict(edit, hex=edit["text"].encode(codec).hex()),
    }
    (HERE / (name + ".json")).write_text(json.dumps(expected, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def cyrillic():
    c = "cp1251"
    write("cyrillic", 1251, {
        "title": fill("Проверка знаний: география России и соседних стран. ", 256, c),
        "intro": fill("Выберите один правильный ответ из четырёх предложенных. ", 256, c),
        "intro2": fill("Вторая вводная часть: её видит только редактор. ", 256, c),
        "help": fill("Нажмите букву ответа или щёлкните по картинке рядом с ним. ", 256, c),
        "help2": fill("Вторая справка, скрытая в заголовке. ", 256, c),
        "introSound": sound("вступление_", c),
    }, [
        {"question": fill("Какой город является столицей России? ", 256, c, end="?"),
         "sound": sound("вопрос_первый_", c),
         "correct": fill("Москва, город на реке Москве. ", 256, c),
         "wrong": [fill("Санкт-Петербург на Неве. ", 256, c), fill("Новосибирск на Оби. ", 256, c),
                   fill("Екатеринбург на Исети. ", 256, c)]},
        {"question": fill("Какая река самая длинная в Европе? ", 256, c, end="?"),
         "correct": fill("Волга — ёмкий ответ. ", 256, c),
         "wrong": [fill("Дунай. ", 256, c), fill("Урал. ", 256, c), fill("Днепр. ", 256, c)]},
        {"question": fill("Сколько часовых поясов в России? ", 256, c, end="?"),
         "correct": fill("Одиннадцать. ", 256, c),
         "wrong": [fill("Девять. ", 256, c), fill("Семь. ", 256, c), fill("Двенадцать. ", 256, c)]},
    ], {"record": 2, "field": 3, "text": "Москва — столица"}, "Russian; the title's first letter is П, which 1252 lacks")


def greek():
    c = "cp1253"
    write("greek", 1253, {
        "title": fill("Τεστ γνώσεων: η Ελλάδα και τα νησιά της. ", 256, c),
        "intro": fill("Διάλεξε τη μία σωστή απάντηση από τις τέσσερις. ", 256, c),
        "intro2": fill("Δεύτερη εισαγωγή, κρυμμένη. ", 256, c),
        "help": fill("Πάτησε το γράμμα της απάντησης. ", 256, c),
        "help2": fill("Δεύτερη βοήθεια. ", 256, c),
    }, [
        {"question": fill("Ποια είναι η πρωτεύουσα της Ελλάδας; ", 256, c, end=";"),
         "sound": sound("ερώτηση_", c),
         "correct": fill("Η Αθήνα, με την Ακρόπολη. ", 256, c),
         "wrong": [fill("Η Θεσσαλονίκη. ", 256, c), fill("Η Πάτρα. ", 256, c), fill("Το Ηράκλειο. ", 256, c)]},
        {"question": fill("Ποιο είναι το μεγαλύτερο νησί; ", 256, c, end=";"),
         "correct": fill("Η Κρήτη. ", 256, c),
         "wrong": [fill("Η Εύβοια. ", 256, c), fill("Η Ρόδος. ", 256, c), fill("Η Κέρκυρα. ", 256, c)]},
    ], {"record": 2, "field": 3, "text": "Αθήνα"}, "Greek, with final sigma and tonos")


def hebrew():
    c = "cp1255"
    write("hebrew", 1255, {
        "title": fill("מבחן בגאוגרפיה של ישראל. ", 256, c),
        "intro": fill("בחרו את התשובה הנכונה מבין הארבע. ", 256, c),
        "intro2": fill("מבוא שני, נסתר. ", 256, c),
        "help": fill("הקישו על אות התשובה. ", 256, c),
        "help2": fill("עזרה שנייה. ", 256, c),
    }, [
        {"question": fill("מהי עיר הבירה של ישראל? ", 256, c, end="?"),
         "sound": sound("שאלה_", c),
         "correct": fill("ירושלים, שָׁלוֹם. ", 256, c),
         "wrong": [fill("תל אביב. ", 256, c), fill("חיפה. ", 256, c), fill("באר שבע. ", 256, c)]},
        {"question": fill("איזה ים נמצא במערב? ", 256, c, end="?"),
         "correct": fill("הים התיכון. ", 256, c),
         "wrong": [fill("ים המלח. ", 256, c), fill("ים סוף. ", 256, c), fill("הכנרת. ", 256, c)]},
    ], {"record": 2, "field": 3, "text": "ירושלים"}, "Hebrew, one answer with points (niqqud)")


def arabic():
    c = "cp1256"
    write("arabic", 1256, {
        "title": fill("اختبار في جغرافيا الوطن العربي. ", 256, c),
        "intro": fill("اختر الإجابة الصحيحة من بين أربع إجابات. ", 256, c),
        "intro2": fill("مقدمة ثانية مخفية. ", 256, c),
        "help": fill("اضغط على حرف الإجابة. ", 256, c),
        "help2": fill("مساعدة ثانية. ", 256, c),
    }, [
        {"question": fill("ما هي عاصمة مصر؟ ", 256, c, end="؟"),
         "sound": sound("سؤال_", c),
         "correct": fill("القاهرة على نهر النيل. ", 256, c),
         "wrong": [fill("الإسكندرية. ", 256, c), fill("أسوان. ", 256, c), fill("الأقصر. ", 256, c)]},
        {"question": fill("ما هو أطول نهر في أفريقيا؟ ", 256, c, end="؟"),
         "correct": fill("نهر النيل. ", 256, c),
         "wrong": [fill("نهر الكونغو. ", 256, c), fill("نهر النيجر. ", 256, c), fill("نهر الزمبيزي. ", 256, c)]},
    ], {"record": 2, "field": 3, "text": "القاهرة"}, "Arabic, with the Arabic question mark")


def japanese():
    c = "cp932"
    write("japanese", 932, {
        "title": fill("日本の地理と歴史の問題集（第一回）", 256, c),
        "intro": fill("四つの答えから正しいものを一つ選んでください。", 256, c),
        "intro2": fill("二つ目の前書き、編集者だけが見ます。", 256, c),
        "help": fill("答えの文字を押すか、絵をクリックしてください。", 256, c),
        "help2": fill("二つ目のヘルプ。表示ソフト。", 256, c),
        "introSound": sound("表示ソ", c),
    }, [
        {"question": fill("Q1: 日本の首都はどこですか？", 256, c, end="？"),
         "sound": sound("音声表示_", c),
         "correct": fill("東京、表示ソフトの国。", 256, c),
         "wrong": [fill("大阪。", 256, c), fill("京都。", 256, c), fill("名古屋。", 256, c, end="\u3000")]},
        {"question": fill("Q2: 日本で一番高い山は何ですか？", 256, c, end="？"),
         "correct": fill("富士山（ふじさん）。", 256, c),
         "wrong": [fill("北岳。", 256, c), fill("奥穂高岳。", 256, c), fill("間ノ岳。", 256, c)]},
    ], {"record": 2, "field": 3, "text": "東京都"},
        "Japanese; 表 and ソ have the trail byte 0x5C, a backslash in ASCII; one answer ends in an "
        "ideographic space (0x81 0x40), which is text, not a blank")


def korean():
    c = "cp949"
    write("korean", 949, {
        "title": fill("한국 지리 시험 (제1회) 똠방각하. ", 256, c),
        "intro": fill("네 개의 답 중에서 올바른 답을 하나 고르세요. ", 256, c),
        "intro2": fill("두 번째 소개, 숨겨져 있습니다. ", 256, c),
        "help": fill("답의 글자를 누르거나 그림을 누르세요. ", 256, c),
        "help2": fill("두 번째 도움말. ", 256, c),
    }, [
        {"question": fill("대한민국의 수도는 어디입니까? ", 256, c, end="?"),
         "sound": sound("질문_똠_", c),
         "correct": fill("서울, 한강의 도시. ", 256, c),
         "wrong": [fill("부산. ", 256, c), fill("대구. ", 256, c), fill("인천. ", 256, c)]},
        {"question": fill("한국에서 가장 높은 산은? ", 256, c, end="?"),
         "correct": fill("한라산. ", 256, c),
         "wrong": [fill("백두산. ", 256, c), fill("지리산. ", 256, c), fill("설악산. ", 256, c)]},
    ], {"record": 2, "field": 3, "text": "서울특별시"},
        "Korean; 똠 (0x8C 0x63) is one of the syllables only the unified Hangul code holds")


if __name__ == "__main__":
    for make in (cyrillic, greek, hebrew, arabic, japanese, korean):
        make()
