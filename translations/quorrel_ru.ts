<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../runner/aboutbox.cpp" line="+33"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Application icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <extracomment>Button that closes the About box.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Test files: code page %1</source>
        <extracomment>About box: %1 is a code page such as &quot;1251 (Cyrillic)&quot;.</extracomment>
        <translation>Файлы тестов: кодовая страница %1</translation>
    </message>
</context>
<context>
    <name>AccessDialog</name>
    <message>
        <location filename="../runner/accessdialog.cpp" line="+25"/>
        <source>Password</source>
        <extracomment>Title of the box that asks for the authorize code.</extracomment>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type in your authorize number</source>
        <translation>Введите код доступа</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter</source>
        <extracomment>Button: accepts the typed authorize code (to enter, not the key).</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../runner/menuswitches.cpp" line="+34"/>
        <source>Selecting the test file stays disabled: the settings file %1 could not be deleted (%2).</source>
        <translation>Выбор файла теста остаётся отключённым: не удалось удалить файл настроек %1 (%2).</translation>
    </message>
    <message>
        <location filename="../runner/settingsfile.cpp" line="+86"/>
        <source>The test file %1 can&apos;t be made the predefined test file: its name holds a double quote or a line break.</source>
        <translation>Файл теста %1 нельзя сделать постоянным файлом теста: в его имени есть двойная кавычка или перенос строки.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be written: %2</source>
        <translation>Не удалось записать файл настроек %1: %2</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <location filename="../convert/aiken.cpp" line="+58"/>
        <source>%1; a test question has four, A to D</source>
        <translation>%1; у вопроса теста их четыре, от A до D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 option</source>
        <translation>вариантов: 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 options</source>
        <translation>вариантов: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the ANSWER: line names no option</source>
        <translation>в строке ANSWER: не указан вариант</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the options are lettered %1, not A, B, C, D</source>
        <translation>варианты обозначены %1, а не A, B, C, D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the answer &apos;%1&apos; is not one of A, B, C, D</source>
        <translation>ответ &apos;%1&apos; — не A, B, C или D</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+45"/>
        <source>no ANSWER: line after the options</source>
        <translation>после вариантов нет строки ANSWER:</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>an ANSWER: line without a question</source>
        <translation>строка ANSWER: без вопроса</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no ANSWER: line before the next question</source>
        <translation>перед следующим вопросом нет строки ANSWER:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the options are lettered %1, not A, B, C, D; no ANSWER: line before the next question</source>
        <translation>варианты обозначены %1, а не A, B, C, D; перед следующим вопросом нет строки ANSWER:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line %1 is neither an option (&quot;B. ...&quot;) nor an ANSWER: line</source>
        <translation>строка %1 — не вариант (&quot;B. ...&quot;) и не строка ANSWER:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the introduction and help texts have no place in Aiken</source>
        <translation>для вводного текста и справки в Aiken нет места</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line breaks become spaces in Aiken</source>
        <translation>в Aiken переносы строк становятся пробелами</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the sound file &apos;%1&apos; has no place in Aiken</source>
        <translation>для звукового файла &apos;%1&apos; нет места в Aiken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an Aiken question cannot be without text</source>
        <translation>вопрос Aiken не может быть без текста</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>an Aiken question cannot start with ANSWER:</source>
        <translation>вопрос Aiken не может начинаться с ANSWER:</translation>
    </message>
</context>
<context>
    <name>AuthorizeCodeFile</name>
    <message>
        <location filename="../common/authorizecodefile.cpp" line="+92"/>
        <source>The authorize-code file %1 cannot be read, so no authorize code can be accepted now. %2</source>
        <translation>Не удаётся прочитать файл кода доступа %1, поэтому сейчас код доступа принять нельзя. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The authorize-code file %1 cannot be read (%2), so no authorize code can be accepted now. Ask your teacher or administrator to make it readable.</source>
        <translation>Не удаётся прочитать файл кода доступа %1 (%2), поэтому сейчас код доступа принять нельзя. Сделать файл доступным для чтения может учитель или администратор.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+99"/>
        <source>The authorize-code file %1 could not be written: the code could not be hashed.</source>
        <translation>Не удалось записать файл кода доступа %1: не удалось зашифровать код.</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The authorize-code file %1 is damaged, so no authorize code can be accepted. An administrator can reset it by deleting the file: the initial authorize code is then in force again.</source>
        <translation>Файл кода доступа %1 повреждён, поэтому код доступа принять нельзя. Администратор может сбросить его, удалив файл: тогда снова действует начальный код доступа.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The authorize-code file has not been read yet.</source>
        <translation>Файл кода доступа ещё не прочитан.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The authorize-code file %1 could not be written: %2. Ask your teacher or administrator.</source>
        <translation>Не удалось записать файл кода доступа %1: %2. Помочь может учитель или администратор.</translation>
    </message>
    <message>
        <location filename="../common/authorizecodefile.h" line="+85"/>
        <source>Your temporary password is:  </source>
        <translation>Временный пароль:  </translation>
    </message>
</context>
<context>
    <name>CertificatePdf</name>
    <message>
        <location filename="../runner/certificatepdf.cpp" line="+17"/>
        <source>The certificate could not be printed.
%1

Do you want to save it as a PDF file instead?</source>
        <translation>Не удалось напечатать грамоту.
%1

Сохранить её как файл PDF?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save Certificate as PDF</source>
        <translation>Сохранить грамоту как PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>A file type of the Save dialog: keep the | and the pattern *.pdf exactly.</extracomment>
        <translation>Файлы PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The certificate could not be saved as &quot;%1&quot;.
%2</source>
        <translation>Не удалось сохранить грамоту как «%1».
%2</translation>
    </message>
</context>
<context>
    <name>ChangedUnderneath</name>
    <message>
        <location filename="../editor/changedunderneath.cpp" line="+111"/>
        <source>This test file has been changed by another program since this editor last read or wrote it, so nothing was written.

Choose Reload to read it as it is now, or Save mine as a copy to keep this editor&apos;s version in a new file beside it.</source>
        <translation>Этот файл теста изменила другая программа после того, как этот редактор последний раз читал или записывал его, поэтому ничего не записано.

Нажмите «Загрузить заново», чтобы прочитать файл в нынешнем виде, или «Сохранить мой как копию», чтобы сохранить версию этого редактора в новом файле рядом с ним.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This editor&apos;s version could not be saved as %1: %2 Nothing has been written, and your work stays in the editor.</source>
        <translation>Версию этого редактора не удалось сохранить как %1: %2 Ничего не записано, ваша работа остаётся в редакторе.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This editor&apos;s version has been saved as %1, but its folder could not be saved to the disk (%2), so a power cut may yet take the copy away. Your work stays in the editor.</source>
        <translation>Версия этого редактора сохранена как %1, но её папку не удалось записать на диск (%2), поэтому при отключении питания копия ещё может пропасть. Ваша работа остаётся в редакторе.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This editor&apos;s version has been saved as %1. The test file is read again as it is now.</source>
        <translation>Версия этого редактора сохранена как %1. Файл теста будет прочитан заново в нынешнем виде.</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <location filename="../convert/check.cpp" line="+43"/>
        <source>holds bytes that are no character in code page %1; is the file in another code page?</source>
        <translation>содержит байты, которые не являются знаками в кодовой странице %1; может быть, файл в другой кодовой странице?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>fills all %1 bytes; the text was likely cut: &apos;...%2&apos;</source>
        <translation>занимает все %1 байт; текст, видимо, обрезан: &apos;...%2&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is outside %2 to %3; the runner shows the questions at %4 points</source>
        <translation>%1 вне диапазона от %2 до %3; программа теста покажет вопросы размером %4 пунктов</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the same as %1: &apos;%2&apos;</source>
        <translation>то же, что %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 holds a NUL byte, so it names no file; the editor removes the name when it saves the record</source>
        <translation>%1 содержит байт NUL, поэтому не называет никакого файла; редактор уберёт имя при сохранении записи</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; (%2) is %3 bytes long, too short for a sound; the editor removes the name when it saves the record</source>
        <translation>&apos;%1&apos; (%2) длиной %3 байт — слишком мало для звука; редактор уберёт имя при сохранении записи</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>does not exist</source>
        <translation>не существует</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is in none of the folders the runner looks in: %1</source>
        <translation>нет ни в одной из папок, в которых ищет программа теста: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; %2; the editor removes the name when it saves the record</source>
        <translation>&apos;%1&apos; %2; редактор уберёт имя при сохранении записи</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+9"/>
        <source>error: </source>
        <translation>ошибка: </translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <source>warning: </source>
        <translation>предупреждение: </translation>
    </message>
    <message>
        <location line="-6"/>
        <source>record %1</source>
        <translation>запись %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1, %2</source>
        <translation>запись %1, %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../convert/clioptions.cpp" line="+63"/>
        <source>%1 %2: unknown option</source>
        <translation>%1 %2: неизвестный параметр</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--%1 is given twice</source>
        <translation>--%1 указан дважды</translation>
    </message>
    <message numerus="yes">
        <location filename="../convert/clicommands.cpp" line="+48"/>
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n вопрос</numerusform>
            <numerusform>%n вопроса</numerusform>
            <numerusform>%n вопросов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n предупреждение</numerusform>
            <numerusform>%n предупреждения</numerusform>
            <numerusform>%n предупреждений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../convert/clioptions.cpp" line="+19"/>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices, as in &quot;gift, aiken, csv or moodlexml&quot;.</extracomment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of all things named, as in &quot;gift, aiken, csv and moodlexml&quot;.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../convert/resultscommand.cpp" line="+33"/>
        <source>
Try &apos;quorrel-convert --help&apos;.
</source>
        <translation>
См. &apos;quorrel-convert --help&apos;.
</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 %2: the code pages are %3</source>
        <translation>%1 %2: кодовые страницы: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>quorrel-convert: warning: </source>
        <extracomment>Before a problem with the installation settings.</extracomment>
        <translation>quorrel-convert: предупреждение: </translation>
    </message>
    <message>
        <location filename="../convert/clicommands.cpp" line="+23"/>
        <source>%1 takes one input file</source>
        <translation>%1 принимает один входной файл</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import needs an output file: -o FILE</source>
        <translation>для import нужен выходной файл: -o ФАЙЛ</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--font-size %1: give a whole number from %2 to %3</source>
        <translation>--font-size %1: укажите целое число от %2 до %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--delimiter %1: give one character, or tab, comma or semicolon</source>
        <translation>--delimiter %1: укажите один знак или tab, comma, semicolon</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../convert/resultscommand.cpp" line="+209"/>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n question(s) written to %1</source>
        <translation>
            <numerusform>%n вопрос записан в %1</numerusform>
            <numerusform>%n вопроса записаны в %1</numerusform>
            <numerusform>%n вопросов записано в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n question(s) written to %1 in code page %2</source>
        <translation>
            <numerusform>%n вопрос записан в %1 в кодовой странице %2</numerusform>
            <numerusform>%n вопроса записаны в %1 в кодовой странице %2</numerusform>
            <numerusform>%n вопросов записано в %1 в кодовой странице %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="-210"/>
        <location filename="../convert/resultscommand.cpp" line="-215"/>
        <source>warning: %1</source>
        <extracomment>A note of the converter, after the file&apos;s name and place: its kind, then what it says.</extracomment>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: %1</source>
        <extracomment>A question left out of the output, then why.</extracomment>
        <translation>пропущен: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>error: %1</source>
        <translation>ошибка: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>%n skipped</source>
        <extracomment>How many questions were left out of the output.</extracomment>
        <translation>
            <numerusform>%n вопрос пропущен</numerusform>
            <numerusform>%n вопроса пропущено</numerusform>
            <numerusform>%n вопросов пропущено</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <extracomment>A summary line so far, then one more part of it (a count).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 %2: the formats are %3</source>
        <translation>--%1 %2: форматы: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>say which format with --%1 %2</source>
        <translation>укажите формат: --%1 %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+95"/>
        <source>record %1</source>
        <extracomment>Where in a test file a note points: a record and its number.</extracomment>
        <translation>запись %1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>check takes one or more test files</source>
        <translation>check принимает один или несколько файлов тестов</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>: the runner accepts it: </source>
        <extracomment>After a file name, before the number of questions and warnings.</extracomment>
        <translation>: программа теста его принимает: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: the runner refuses it: </source>
        <translation>: программа теста его не принимает: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dump takes one or more test files</source>
        <translation>dump принимает один или несколько файлов тестов</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>transcode takes one test file</source>
        <translation>transcode принимает один файл теста</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>transcode needs an output file: -o FILE</source>
        <translation>для transcode нужен выходной файл: -o ФАЙЛ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>transcode needs --from N and --to M, the code pages: %1</source>
        <translation>для transcode нужны --from N и --to M, кодовые страницы: %1</translation>
    </message>
    <message>
        <location filename="../convert/cli.cpp" line="+42"/>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../convert/cliusage.cpp" line="+21"/>
        <source>Usage:
  quorrel-convert import [--from %1] [options] INPUT -o TESTFILE
  quorrel-convert export [--to %2] [--delimiter D] [--codepage N] [--force] TESTFILE
                         [-o OUTPUT]
  quorrel-convert check [--codepage N] TESTFILE...
  quorrel-convert dump [--codepage N] TESTFILE...
  quorrel-convert transcode --from N --to M [--replace] [--cut] [--force] TESTFILE -o OUTPUT
  quorrel-convert results FOLDER [--test TESTFILE] --runs | --items | --gradebook first|last|best
                         [--identity account|certificate] [--practice] [--bom]
                         [--separator ,|;|tab] [-o OUTPUT]
  quorrel-convert --help | --version

import reads questions from a UTF-8 text or Moodle XML file and writes a test file for quorrel1 and
pennick; HTML in the questions becomes the plain text a learner reads.
export writes the questions of a test file as text (to standard output without -o).
check tells every reason why quorrel1 would refuse a test file, and what else looks wrong.
dump shows the records of a test file as text.
transcode rewrites a test file from code page N into code page M; it refuses a file with characters
that M cannot hold, naming each, unless --replace writes them as &apos;?&apos;, and a file with texts that take
more bytes in M than their field holds, naming each, unless --cut cuts them.
results writes, as CSV, the runs recorded in a results folder, the item analysis of each test, or a
gradebook with each learner&apos;s first, last or best per cent; --test takes only the runs of that file as
it is now; --identity certificate goes by the name typed for the certificate (a shared account);
--practice counts the learners&apos; practice runs (second goes at the questions missed) in the item
analysis and the gradebook, which otherwise only list them.

Options:
  --from, --to FORMAT   %3;
                        without it the extension %4 decides
  -o, --output FILE     the file to write; export writes to standard output without it or with -
  --title TEXT          the test&apos;s title (default: the input file&apos;s name)
  --font-size N         point size of the questions, 10 to 60 (default: 20)
  --intro TEXT          the introduction text (default: none)
  --help-text TEXT      the help text (default: none)
  --delimiter D         CSV column separator: one character, tab, comma or semicolon (default: ,)
  --codepage N          the code page of the test file: 874, 1250 to 1258, 932, 936, 949 or 950
                        (default: codepage= in quorrel.ini, else 1252); for import, export, check, dump
  --replace             transcode: write &apos;?&apos; for each character code page M cannot hold
  --cut                 transcode: cut each text that is too long for its field in code page M
  --force               allow the output file to be the input file
  --bom                 results: begin the CSV with a UTF-8 byte order mark (for a spreadsheet)
  --separator S         results: the separator between the cells: &apos;,&apos;, &apos;;&apos; or tab (default: ,)

Exit status: 0 done (check: the runner accepts every file), 1 the runner refuses a file, no
question could be imported or the code page cannot hold most of a text, or transcode refused the
file, 2 bad command or option, 3 an input file cannot be read, 4 the output file cannot be written.

Quorrel is free software under the GNU General Public License, version 3 or any later version.
</source>
        <extracomment>The converter&apos;s --help text: translate the explanations, keep the command, option and format names and the exit status numbers exactly, and keep each line under 100 characters. %1 and %2 are the formats read and written (&quot;gift|aiken&quot;), %3 every format (&quot;gift, aiken or csv&quot;), %4 their extensions (&quot;.gift, .aiken or .csv&quot;).</extracomment>
        <translation>Использование:
  quorrel-convert import [--from %1] [параметры] INPUT -o TESTFILE
  quorrel-convert export [--to %2] [--delimiter D] [--codepage N] [--force] TESTFILE
                         [-o OUTPUT]
  quorrel-convert check [--codepage N] TESTFILE...
  quorrel-convert dump [--codepage N] TESTFILE...
  quorrel-convert transcode --from N --to M [--replace] [--cut] [--force] TESTFILE -o OUTPUT
  quorrel-convert results FOLDER [--test TESTFILE] --runs | --items | --gradebook first|last|best
                         [--identity account|certificate] [--practice] [--bom]
                         [--separator ,|;|tab] [-o OUTPUT]
  quorrel-convert --help | --version

import читает вопросы из текстового файла UTF-8 или файла Moodle XML и записывает файл теста для
quorrel1 и pennick; HTML в вопросах становится простым текстом, который читает ученик.
export записывает вопросы файла теста как текст (без -o — в стандартный вывод).
check называет каждую причину, по которой quorrel1 не примет файл теста, и что ещё выглядит неверно.
dump показывает записи файла теста как текст.
transcode переписывает файл теста из кодовой страницы N в кодовую страницу M; он не принимает файл
со знаками, которых нет в M, называя каждый, если только --replace не запишет их как &apos;?&apos;, и файл
с текстами, которые в M занимают больше байт, чем вмещает их поле, называя каждый, если только
--cut их не обрежет.
results записывает в CSV прохождения, которые хранит папка результатов, анализ вопросов каждого теста
или журнал с первым, последним или лучшим процентом каждого ученика; --test берёт только прохождения
этого файла в его нынешнем виде; --identity certificate берёт имя, введённое для грамоты (общая
учётная запись).
--practice учитывает тренировки учеников (повторные попытки с вопросами, где были ошибки) в анализе
вопросов и в журнале, которые иначе только перечисляют их.

Параметры:
  --from, --to FORMAT   %3;
                        без него решает расширение %4
  -o, --output FILE     файл, который записывается; export без него или с - пишет в стандартный
                        вывод
  --title TEXT          заголовок теста (по умолчанию: имя входного файла)
  --font-size N         размер шрифта вопросов в пунктах, от 10 до 60 (по умолчанию: 20)
  --intro TEXT          вводный текст (по умолчанию: нет)
  --help-text TEXT      текст справки (по умолчанию: нет)
  --delimiter D         разделитель столбцов CSV: один знак, tab, comma или semicolon
                        (по умолчанию: ,)
  --codepage N          кодовая страница файла теста: 874, 1250–1258, 932, 936, 949 или 950
                        (по умолчанию: codepage= в quorrel.ini, иначе 1252); для import, export,
                        check, dump
  --replace             transcode: писать &apos;?&apos; вместо каждого знака, которого нет в кодовой
                        странице M
  --cut                 transcode: обрезать каждый текст, слишком длинный для своего поля в
                        кодовой странице M
  --force               разрешить, чтобы выходной файл был входным
  --bom                 results: начинать CSV с метки порядка байтов UTF-8 (для электронных
                        таблиц)
  --separator S         results: разделитель между ячейками: &apos;,&apos;, &apos;;&apos; или tab
                        (по умолчанию: ,)

Код возврата: 0 готово (check: программа теста принимает каждый файл), 1 программа теста не
принимает файл, не удалось импортировать ни одного вопроса или в кодовой странице нет большей части
текста, или transcode не принял файл, 2 неверная команда или параметр, 3 входной файл не читается,
4 выходной файл не записывается.

Quorrel — свободная программа по лицензии GNU General Public License версии 3 или любой более поздней.
</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <location filename="../common/codepagetables.cpp" line="+22"/>
        <source>Thai</source>
        <extracomment>The script or region of a Windows code page, as in &quot;874 (Thai)&quot;.</extracomment>
        <translation>Тайская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Центральноевропейская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation>Западноевропейская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Греческая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Турецкая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>Арабская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Балтийская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Вьетнамская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Японская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplified Chinese</source>
        <translation>Упрощённый китайский</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>Корейская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traditional Chinese</source>
        <translation>Традиционный китайский</translation>
    </message>
    <message>
        <location filename="../common/codepage.cpp" line="+59"/>
        <source>%1 to %2</source>
        <extracomment>A range of code page numbers, as in &quot;1250 to 1258&quot;.</extracomment>
        <translation>с %1 по %2</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <location filename="../convert/convert.cpp" line="+36"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1: не удаётся записать: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: the output is the input file; give another output file, or --force to replace the input</source>
        <translation>%1: выходной файл совпадает с входным; укажите другой выходной файл или --force, чтобы заменить входной</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; ничего не записано</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: no question fits a test; nothing was written</source>
        <translation>%1: ни один вопрос не подходит для теста; ничего не записано</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: nothing was written</source>
        <translation>%1: ничего не записано</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 is empty, and is exported so</source>
        <translation>%1 пусто и экспортируется пустым</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1: не удаётся прочитать: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds bytes that are no character in code page %2</source>
        <translation>%1: содержит байты, которые не являются знаками в кодовой странице %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>; each becomes &apos;?&apos;</source>
        <translation>; каждый становится &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 bytes long in code page %3; only the first %4 bytes are kept, up to &apos;...%5&apos;</source>
        <translation>%1 в кодовой странице %3 занимает %2 байт; остаются только первые %4 байт, до &apos;...%5&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is %2 bytes long in code page %3, and its field holds %4</source>
        <translation>%1 в кодовой странице %3 занимает %2 байт, а его поле вмещает %4</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: nothing was written; is the file in code page %2?</source>
        <translation>%1: ничего не записано; файл точно в кодовой странице %2?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--replace writes &apos;?&apos; for each character that code page %1 cannot hold</source>
        <translation>--replace пишет &apos;?&apos; вместо каждого знака, которого нет в кодовой странице %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--cut keeps of each text that is too long as much as its field holds</source>
        <translation>--cut оставляет от слишком длинного текста столько, сколько вмещает поле</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: nothing was written; %2</source>
        <translation>%1: ничего не записано; %2</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../convert/csv.cpp" line="+69"/>
        <source>the quote opened on line %1 is never closed</source>
        <translation>кавычка, открытая в строке %1, не закрыта</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>text after a closing quote on line %1</source>
        <translation>текст после закрывающей кавычки в строке %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>only the columns after the sixth hold text</source>
        <translation>текст есть только в столбцах после шестого</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>taken as the row of column names, not as a question: &apos;%1&apos;</source>
        <translation>принято за строку названий столбцов, а не за вопрос: &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 column</source>
        <translation>столбцов: 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 columns</source>
        <translation>столбцов: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; a question needs five: question, correct answer and three wrong answers (a sound file may follow)</source>
        <translation>; для вопроса нужно пять: вопрос, правильный ответ и три неправильных (дальше может быть звуковой файл)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; are the columns separated by %1? Then give --delimiter %2</source>
        <translation>; столбцы разделены знаком %1? Тогда укажите --delimiter %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tabs</source>
        <translation>табуляции</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the columns after the sixth (sound file) are left out</source>
        <translation>столбцы после шестого (звуковой файл) отбрасываются</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the introduction and help texts have no place in CSV</source>
        <translation>для вводного текста и справки в CSV нет места</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../platform/qtdialogs.cpp" line="+74"/>
        <source>Reload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save mine as a copy</source>
        <translation>Сохранить мой как копию</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open read-only</source>
        <translation>Открыть только для чтения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open anyway</source>
        <translation>Всё равно открыть</translation>
    </message>
</context>
<context>
    <name>Dump</name>
    <message>
        <location filename="../convert/dump.cpp" line="+54"/>
        <source>%1: %2 bytes, %3 in code page %4</source>
        <translation>%1: %2 байт, %3 в кодовой странице %4</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole record(s)</source>
        <translation>
            <numerusform>%n целая запись</numerusform>
            <numerusform>%n целые записи</numerusform>
            <numerusform>%n целых записей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> (the header and %n question(s))</source>
        <translation>
            <numerusform> (заголовок и %n вопрос)</numerusform>
            <numerusform> (заголовок и %n вопроса)</numerusform>
            <numerusform> (заголовок и %n вопросов)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>record %1 cannot be read: %2</source>
        <translation>запись %1 не читается: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
record 1, header
</source>
        <translation>
запись 1, заголовок
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
record %1, question %2
</source>
        <translation>
запись %1, вопрос %2
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
%1 bytes after the last whole record
</source>
        <translation>
%1 байт после последней целой записи
</translation>
    </message>
</context>
<context>
    <name>EditorLock</name>
    <message numerus="yes">
        <location filename="../editor/editorlock.cpp" line="+41"/>
        <source>%n minute(s)</source>
        <extracomment>How long ago another computer wrote its lock.</extracomment>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <location line="+119"/>
        <source>it is not an editor&apos;s lock file</source>
        <translation>это не файл блокировки редактора</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder of this test file cannot be written, so the editor can neither note that the file is open nor save it safely. It is opened read-only.</source>
        <translation>В папку этого файла теста нельзя записывать, поэтому редактор не может ни отметить, что файл открыт, ни надёжно его сохранить. Файл открыт только для чтения.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This test file may be open in another editor: the lock file beside it cannot be read (%1).</source>
        <translation>Возможно, этот файл теста открыт в другом редакторе: не удаётся прочитать файл блокировки рядом с ним (%1).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This test file is open in the editor of %1 (%2) on %3 since %4.</source>
        <translation>Этот файл теста открыт в редакторе пользователя %1 (%2) на компьютере %3 с %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> The lock file belongs to the account %1.</source>
        <translation> Файл блокировки принадлежит учётной записи %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

But the lock file belongs to the account %1, not to %2: what it says may not be true.</source>
        <translation>

Но файл блокировки принадлежит учётной записи %1, а не %2: то, что в нём сказано, может быть неправдой.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

That computer wrote its lock %1 ago; whether its editor still runs cannot be told from here.</source>
        <translation>

Тот компьютер записал свою блокировку %1 назад; работает ли ещё его редактор, отсюда узнать нельзя.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Another editor made its lock on this test file at the same moment as this one: it is open in the editor of %1 (%2) on %3 since %4.</source>
        <translation>Другой редактор создал свою блокировку этого тестового файла одновременно с этим: файл открыт в редакторе %1 (%2) на %3 с %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lock file %1 was replaced or removed just after this editor made it, so another editor may have this test file open.</source>
        <translation>Файл блокировки %1 был заменён или удалён сразу после того, как этот редактор его создал, поэтому этот тестовый файл, возможно, открыт в другом редакторе.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>

This change is not saved into the test file, and the file is written no more from this editor. What you typed stays on the screen.</source>
        <translation>

Это изменение не сохранено в тестовый файл, и этот редактор больше не будет записывать в него. Введённое вами остаётся на экране.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The lock file %1 belongs to the account %2 and cannot be replaced (%3), so another editor that opens this test file will not be told that it is open here. It is opened for editing all the same.</source>
        <translation>Файл блокировки %1 принадлежит учётной записи %2 и не может быть заменён (%3), поэтому другой редактор, открывающий этот файл теста, не узнает, что он открыт здесь. Файл всё равно открыт для правки.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock file %1 cannot be written (%2), so another editor would not be told that this test file is open. It is opened read-only.</source>
        <translation>Не удаётся записать файл блокировки %1 (%2), поэтому другой редактор не узнает, что этот файл теста открыт. Файл открыт только для чтения.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> It is opened read-only.</source>
        <translation> Он открыт только для чтения.</translation>
    </message>
</context>
<context>
    <name>EditorPassword</name>
    <message>
        <location filename="../editor/editorpassword.cpp" line="+24"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type in your authorize number</source>
        <translation>Введите код доступа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing your authorize number </source>
        <translation>Сменить код доступа </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Old #</source>
        <extracomment>Label before the box for the authorize code now in force.</extracomment>
        <translation>Старый</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New #</source>
        <translation>Новый</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify New #</source>
        <extracomment>Label before the box where the new authorize code is typed a second time.</extracomment>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The new authorize number cannot be empty.</source>
        <translation>Новый код доступа не может быть пустым.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your new password is updated, please keep it in a safe place for future use.</source>
        <translation>Новый пароль сохранён. Храните его в надёжном месте, чтобы не забыть.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This lock has no authorize number: anyone can open the test files. Please give it one with &quot;Changing your authorize number&quot;.</source>
        <translation>У этой блокировки нет кода доступа: любой может открыть файлы тестов. Задайте его кнопкой «Сменить код доступа».</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../editor/fileerror.cpp" line="+64"/>
        <source>That device appears to be unavailable.</source>
        <translation>Похоже, это устройство недоступно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is not ready.</source>
        <translation>Диск не готов.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That filename is illegal.</source>
        <translation>Такое имя файла недопустимо.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That path doesn&apos;t exist.</source>
        <translation>Такого пути нет.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Файл нельзя открыть для такого доступа.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That file is already open.</source>
        <translation>Этот файл уже открыт.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker.</source>
        <translation>У файла нестандартная метка конца, или была попытка читать после конца файла.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../runner/form1.cpp" line="+115"/>
        <source>&amp;NEXT QUESTION</source>
        <extracomment>Button of the question screen. The key N moves on in every language and keyboard layout: keep N as the access letter, as &quot;(&amp;N)&quot; after the words if they have no N.</extracomment>
        <translation>ДАЛЕЕ (&amp;N)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;EXIT</source>
        <extracomment>Button of the question screen that ends the program. The key E works in every language: keep E as the access letter, as &quot;(&amp;E)&quot; after the word if it has no E.</extracomment>
        <translation>ВЫХОД (&amp;E)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Question # %1</source>
        <extracomment>Caption over the question: %1 is the number of the question being asked.</extracomment>
        <translation>Вопрос № %1</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <location filename="../runner/form3.cpp" line="+27"/>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ВВЕДИТЕ ВАШЕ ИМЯ ДЛЯ ГРАМОТЫ</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>PRACTICE RUN: the questions missed before, asked again</source>
        <extracomment>Result screen of a second go at the questions missed; it stays on the printed certificate.</extracomment>
        <translation>ТРЕНИРОВКА: вопросы с ошибками, заданные снова</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R: review the questions with your first answer and the right one</source>
        <translation>R: просмотреть вопросы с вашим первым ответом и правильным</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>REVIEW (R)</source>
        <extracomment>Result screen: opens the review of the run. The key R works in every language; keep &quot;(R)&quot;.</extracomment>
        <translation>ПРОСМОТР (R)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Practise these again (P)</source>
        <extracomment>Result screen: starts a run of only the questions missed. The key P works in every language; keep &quot;(P)&quot;.</extracomment>
        <translation>Повторить эти вопросы (P)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>PRINT</source>
        <extracomment>Result screen: prints the certificate and ends the program. Capitals, as the other captions of this screen.</extracomment>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXIT</source>
        <extracomment>Result screen: ends the program.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <extracomment>Result screen: %1 is the percentage (&quot;YOU MADE 80%, YOUR GRADE IS:&quot;); the grade letter A to F follows in a panel of its own.</extracomment>
        <translation>ВАШ РЕЗУЛЬТАТ %1, ВАША ОЦЕНКА:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TOTAL TIME ELAPSED : %1</source>
        <extracomment>Result screen: %1 is the time the run took, as 0:05:12.</extracomment>
        <translation>ЗАТРАЧЕНО ВРЕМЕНИ : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <extracomment>Result screen: %1 is the number of questions asked.</extracomment>
        <translation>ВСЕГО ВОПРОСОВ : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TODAY&apos;S DATE : %1</source>
        <extracomment>Result screen: %1 is the date in the system&apos;s short date format.</extracomment>
        <translation>СЕГОДНЯ : %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ENTER YOUR NAME</source>
        <translation>ВАШЕ ИМЯ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to run another session?</source>
        <translation>Пройти тест ещё раз?</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <location filename="../convert/gift.cpp" line="+194"/>
        <source>a category line is ignored</source>
        <translation>строка категории не учитывается</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the question title is not closed with ::</source>
        <translation>заголовок вопроса не закрыт знаком ::</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no answers in { }: a description, not a question</source>
        <translation>нет ответов в { }: это описание, а не вопрос</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the answers&apos; { is not closed with }</source>
        <translation>{ ответов не закрыта знаком }</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more than one set of answers in { }</source>
        <translation>больше одного набора ответов в { }</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>an essay question does not fit a test</source>
        <translation>вопрос-эссе не подходит для теста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numeric question does not fit a test</source>
        <translation>числовой вопрос не подходит для теста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a true/false question does not fit a test</source>
        <translation>вопрос «верно/неверно» не подходит для теста</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a matching question does not fit a test</source>
        <translation>вопрос на сопоставление не подходит для теста</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>text before the first answer in { }; answers start with = or ~</source>
        <translation>текст перед первым ответом в { }; ответы начинаются с = или ~</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a short-answer question (only = answers) does not fit a test</source>
        <translation>вопрос с кратким ответом (только ответы =) не подходит для теста</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>answers with weights (%n%) do not fit a test</source>
        <translation>ответы с весами (%n%) не подходят для теста</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 right and %2 wrong answers; a test question has one right (=) and three wrong (~)</source>
        <translation>правильных ответов: %1, неправильных: %2; у вопроса теста один правильный (=) и три неправильных (~)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>answer feedback (#) is left out</source>
        <translation>отзывы к ответам (#) отбрасываются</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>general feedback (####) is left out</source>
        <translation>общий отзыв (####) отбрасывается</translation>
    </message>
</context>
<context>
    <name>GiftWriter</name>
    <message>
        <location filename="../convert/giftwriter.cpp" line="+46"/>
        <source>the introduction and help texts have no place in GIFT</source>
        <translation>для вводного текста и справки в GIFT нет места</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sound file &apos;%1&apos; has no place in GIFT</source>
        <translation>для звукового файла &apos;%1&apos; нет места в GIFT</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../runner/helptext.cpp" line="+19"/>
        <source>Test files are read and written in code page %1. The administrator chooses it with codepage= in the [files] section of %2.</source>
        <translation>Файлы тестов читаются и записываются в кодовой странице %1. Администратор выбирает её строкой codepage= в разделе [files] файла %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The easiest and fastest way to create multiple choice tests.</source>
        <translation>Самый простой и быстрый способ создавать тесты с выбором ответа.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1- Edit test file - allows user creating test file.</source>
        <translation>1- Изменить файл теста - создание файла теста.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2- Enable selecting file - allows user selecting test file.  You need to have authorize code to change this option.  After install the software, the default authorize code is: </source>
        <translation>2- Разрешить выбор файла теста - вы сами выбираете файл теста.  Чтобы изменить это, нужен код доступа.  После установки программы код доступа такой: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3- Disable selecting file - allows user running from predifined test file, Also you need to have authorize code to change this option. Select the test file that you want it to be automatically loaded from the Open file dialog box.</source>
        <translation>3- Запретить выбор файла теста - всегда загружается один постоянный файл теста. Для этого тоже нужен код доступа. В окне «Открыть» выберите файл теста, который будет загружаться сам.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>4- Help - displays the help information.</source>
        <translation>4- Справка - показывает эту справку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>8- Continue - Start loading the test file.  If you selected the Enable selecting file option then you have the opportunity to select test file from a dialog box file open otherwise the program automatically load the predefined test file.  If you select the number of questions to work with less than maximum number then program will randomly pick the questions from the test file but not 2 questions twice in the same session.</source>
        <translation>8- Продолжить - загружает файл теста.  Если выбор файла теста разрешён, вы выбираете его в окне «Открыть», иначе программа сама загружает постоянный файл теста.  Если выбрать меньше вопросов, чем их всего, программа берёт вопросы из файла теста случайно, но ни один вопрос не повторяется за один раз.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>9- The full score is taken on the first pick.  You can continue to pick the choices to find the correct answer but the next run the answer may not be in the same order either the questions may be in the same order. They are in random orders in each run</source>
        <translation>9- Баллы дают только за первый выбор.  Можно выбирать дальше, пока не найдёте правильный ответ, но в следующий раз ответы и вопросы могут идти в другом порядке. Каждый раз порядок случайный</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>10- Editing test file - It is a tool to create test files. Maximum of 255 characters for each question and answer.</source>
        <translation>10- Изменение файла теста - инструмент для создания файлов тестов. В каждом вопросе и ответе не больше 255 знаков.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>11- Type in the information in each text boxes.  The information is automatically saved when you select the Exit button.</source>
        <translation>11- Введите текст в каждое поле.  Он сохраняется сам, когда вы нажимаете кнопку «Выход».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>12- The Quorrel System 1 automatically detect how many questions are in the test file when loading the test file.</source>
        <translation>12- Quorrel System 1 при загрузке файла теста сама считает, сколько в нём вопросов.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>something that is not a file has that name</source>
        <translation>под этим именем стоит не файл</translation>
    </message>
</context>
<context>
    <name>HtmlText</name>
    <message>
        <location filename="../convert/htmltext.cpp" line="+79"/>
        <source>(embedded data)</source>
        <translation>(встроенные данные)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>image</source>
        <translation>изображение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound</source>
        <translation>звук</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>video</source>
        <translation>видео</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>embedded content</source>
        <translation>встроенное содержимое</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the %1 &apos;%2&apos;</source>
        <extracomment>%1 is image, sound, video or embedded content; %2 the name of its file, as in &quot;the image &apos;map.png&apos;&quot;.</extracomment>
        <translation>%1 &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>InPlaceWrite</name>
    <message>
        <location filename="../editor/inplacewrite.cpp" line="+114"/>
        <source>The test file is being read by another program, so it cannot be written just now.

Choose Retry to try again, or Cancel to leave it unwritten for now.</source>
        <translation>Файл теста сейчас читает другая программа, поэтому записать его прямо сейчас нельзя.

Нажмите «Повторить», чтобы попробовать снова, или «Отмена», чтобы пока оставить его незаписанным.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 stands beside this test file under the name of the editor&apos;s note of an unfinished save, but it cannot be this file&apos;s own: %2. It belongs to the account %3. It is not acted on, and the test file is used as it stands.</source>
        <translation>%1 лежит рядом с этим файлом теста под именем заметки редактора о незавершённом сохранении, но не может быть заметкой этого файла: %2. Она принадлежит учётной записи %3. Она не применяется, и файл теста используется как есть.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A note of an unfinished save stands beside this test file, %1, and cannot be read (%2). The file is opened as it stands; a record saved while that note was made may be damaged.</source>
        <translation>Рядом с этим файлом теста лежит заметка о незаконченном сохранении, %1, и её не удаётся прочитать (%2). Файл открыт как есть; запись, которая сохранялась, когда делалась эта заметка, может быть повреждена.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unfinished note of a save stood beside this test file. The save had not begun, so the file is kept as it is; the note has been removed.</source>
        <translation>Рядом с этим файлом теста лежала недописанная заметка о сохранении. Сохранение ещё не началось, поэтому файл оставлен как есть; заметка удалена.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A record was being added to this test file when an editor stopped. The file has been cut back to the %1 records it had before.</source>
        <translation>Редактор остановился, когда добавлял запись в этот файл теста. Файл обрезан до прежнего числа записей: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Record %1 of this test file was being saved when an editor stopped. It has been put back as it was before that save.</source>
        <translation>Редактор остановился, когда сохранял запись %1 этого файла теста. Запись возвращена в тот вид, в каком была до этого сохранения.</translation>
    </message>
</context>
<context>
    <name>InstallSettings</name>
    <message>
        <location filename="../common/installsettings.cpp" line="+21"/>
        <source>Ask your teacher or administrator.</source>
        <translation>Помочь может учитель или администратор.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it is a link that leads to no file</source>
        <translation>это ссылка, которая не ведёт ни к какому файлу</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is a link to something that does not exist</source>
        <translation>это ссылка на то, чего нет</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>cannot be opened by this account</source>
        <translation>не открывается под этой учётной записью</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is not a folder</source>
        <translation>не является папкой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a link to something that does not exist</source>
        <translation>это ссылка на то, чего нет</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>не существует</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be reached by this account</source>
        <translation>недоступна для этой учётной записи</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The installation settings file %1 cannot be read (%2), so the state folder that holds the authorize code and the choice of test file is not known. %3</source>
        <translation>Не удаётся прочитать файл настроек установки %1 (%2), поэтому неизвестна папка состояния, где хранятся код доступа и выбор файла теста. %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The state folder %1, which state= in the [folders] section of %2 names, %3, so the authorize code and the choice of test file cannot be read.</source>
        <translation>Папка состояния %1, которую называет state= в разделе [folders] файла %2, %3, поэтому код доступа и выбор файла теста прочитать нельзя.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (A ; or # starts a comment only at the start of a line.)</source>
        <translation> (Знак ; или # начинает комментарий только в начале строки.)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source> Test files are read and written in code page %1 until it is changed.</source>
        <translation> Пока это не исправлено, файлы тестов читаются и записываются в кодовой странице %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setting codepage= in the [files] section of %1 is &quot;%2&quot;, which is not a code page these programs know: %3.</source>
        <translation>Настройка codepage= в разделе [files] файла %1 равна «%2», а такой кодовой страницы эти программы не знают: %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting codepage= in the [files] section of %1 names code page %2, which this build cannot convert: its Unicode library has no converter for it.</source>
        <translation>Настройка codepage= в разделе [files] файла %1 называет кодовую страницу %2, которую эта сборка не умеет преобразовывать: в её библиотеке Unicode нет такого преобразователя.</translation>
    </message>
</context>
<context>
    <name>LoadTest</name>
    <message>
        <location filename="../runner/loadtest.cpp" line="+26"/>
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1</source>
        <extracomment>The count box&apos;s prompt: %1 is the number of questions the test has.</extracomment>
        <translation>СКОЛЬКО ВОПРОСОВ ВЫ ХОТИТЕ? НЕ БОЛЬШЕ %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open Data File</source>
        <extracomment>Title of the Open dialog that picks the test file.</extracomment>
        <translation>Открыть файл теста</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Files (*.txt) | *.txt|All Files (*.*)|*.* </source>
        <extracomment>The file types of the Open dialog: keep the | separators and the patterns (*.txt), (*.*) exactly; translate only the names.</extracomment>
        <translation>Текстовые файлы (*.txt) | *.txt|Все файлы (*.*)|*.* </translation>
    </message>
    <message>
        <location filename="../runner/loadtest.h" line="+25"/>
        <source>There is no data file or there is a problem in data file!</source>
        <translation>Нет файла теста, или в файле теста ошибка!</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <location filename="../common/localfile.cpp" line="+32"/>
        <source>it is a link to something that does not exist</source>
        <translation>это ссылка на то, чего нет</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+52"/>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+54"/>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <location line="-27"/>
        <location filename="../results/core/digest.cpp" line="+59"/>
        <source>the file does not exist</source>
        <translation>файла нет</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is a symbolic link, and it is never read through one</source>
        <translation>файл является символической ссылкой, а через ссылку он никогда не читается</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be opened: %1</source>
        <translation>файл не открывается: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>it is a symbolic link, and it is never read through one</source>
        <translation>это символическая ссылка, а через ссылку файл никогда не читается</translation>
    </message>
</context>
<context>
    <name>MarkerBox</name>
    <message>
        <location filename="../runner/markerbox.cpp" line="+27"/>
        <source>Picked</source>
        <translation>Выбран</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answer</source>
        <translation>Правильный ответ</translation>
    </message>
</context>
<context>
    <name>MciError</name>
    <message>
        <location filename="../platform/core/mcierror.cpp" line="+15"/>
        <source>The command names no sound file.</source>
        <translation>В команде нет звукового файла.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The command is not one of Open, Play or Close.</source>
        <extracomment>Open, Play and Close are command words of the sound files&apos; commands: keep them in English.</extracomment>
        <translation>Команда не Open, не Play и не Close.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The command has a word too many. A sound file name must not contain blanks.</source>
        <translation>В команде лишнее слово. В имени звукового файла не должно быть пробелов.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play needs the word wait: a sound can only be played to its end.</source>
        <translation>Для Play нужно слово wait: звук можно проиграть только до конца.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sound file was not found.</source>
        <translation>Звуковой файл не найден.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file could not be read.</source>
        <translation>Не удалось прочитать звуковой файл.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file is too large to be played.</source>
        <translation>Звуковой файл слишком большой для воспроизведения.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no sound device for this type of file. Only wave files (.wav) can be played.</source>
        <translation>Для такого файла нет звукового устройства. Воспроизводятся только файлы wave (.wav).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is not a wave file, or it is damaged.</source>
        <translation>Это не файл wave, или он повреждён.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wave file is in a format that cannot be played. Use PCM with 8 or 16 bits, mono or stereo.</source>
        <translation>Файл wave в формате, который нельзя воспроизвести. Используйте PCM 8 или 16 бит, моно или стерео.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sound device is open under this name.</source>
        <translation>Под этим именем звуковое устройство не открыто.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A sound device is already open under this name.</source>
        <translation>Под этим именем звуковое устройство уже открыто.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sound output is available.</source>
        <translation>Нет вывода звука.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output failed while the sound was playing.</source>
        <translation>Вывод звука сломался во время воспроизведения.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound did not end in the expected time and was stopped.</source>
        <translation>Звук не закончился вовремя и был остановлен.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output does not answer.</source>
        <translation>Вывод звука не отвечает.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound part of the program (quorrel-sound) is missing or damaged.</source>
        <translation>Звуковая часть программы (quorrel-sound) отсутствует или повреждена.</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <location filename="../convert/moodlexml.cpp" line="+26"/>
        <source>a true/false question (type &quot;%1&quot;) does not fit a test</source>
        <translation>вопрос «верно/неверно» (тип &quot;%1&quot;) не подходит для теста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a short-answer question (type &quot;%1&quot;) does not fit a test</source>
        <translation>вопрос с кратким ответом (тип &quot;%1&quot;) не подходит для теста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an essay question (type &quot;%1&quot;) does not fit a test</source>
        <translation>вопрос-эссе (тип &quot;%1&quot;) не подходит для теста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a matching question (type &quot;%1&quot;) does not fit a test</source>
        <translation>вопрос на сопоставление (тип &quot;%1&quot;) не подходит для теста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an embedded-answers question (type &quot;%1&quot;) does not fit a test</source>
        <translation>вопрос со вложенными ответами (тип &quot;%1&quot;) не подходит для теста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numerical question (type &quot;%1&quot;) does not fit a test</source>
        <translation>числовой вопрос (тип &quot;%1&quot;) не подходит для теста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a description, not a question, (type &quot;%1&quot;) does not fit a test</source>
        <translation>описание, а не вопрос, (тип &quot;%1&quot;) не подходит для теста</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a question (type &quot;%1&quot;) does not fit a test</source>
        <extracomment>%1 is the type the file gives the question, as Moodle names it.</extracomment>
        <translation>вопрос (тип &quot;%1&quot;) не подходит для теста</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the document declares the entity &apos;%1&apos; as the file &apos;%2&apos;; an external entity is not read</source>
        <translation>документ объявляет сущность &apos;%1&apos; как файл &apos;%2&apos;; внешняя сущность не читается</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the document is &lt;%1&gt;, where a Moodle XML export is &lt;quiz&gt;</source>
        <translation>документ — &lt;%1&gt;, а экспорт Moodle XML — &lt;quiz&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (the XML is broken)</source>
        <extracomment>%1 is the XML reader&apos;s own words about what is wrong.</extracomment>
        <translation>%1 (XML повреждён)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the elements in a &lt;text&gt; are nested more than %1 deep</source>
        <translation>элементы в &lt;text&gt; вложены глубже %1 уровней</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the text format &quot;%1&quot; is unknown; the text is read as HTML</source>
        <translation>формат текста &quot;%1&quot; неизвестен; текст читается как HTML</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>categories are ignored; the test&apos;s title comes from --title or the file name</source>
        <translation>категории не учитываются; заголовок теста берётся из --title или имени файла</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a question without a type does not fit a test</source>
        <translation>вопрос без типа не подходит для теста</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a multiple-response question (&lt;single&gt;%1&lt;/single&gt;) does not fit a test</source>
        <translation>вопрос с несколькими ответами (&lt;single&gt;%1&lt;/single&gt;) не подходит для теста</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1; a test question has four, one right and three wrong</source>
        <translation>%1; у вопроса теста их четыре: один правильный и три неправильных</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 answer</source>
        <translation>ответов: 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 answers</source>
        <translation>ответов: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an answer at fraction %1: partial marks do not fit a test, where one answer is right (100) and three are wrong (0)</source>
        <translation>ответ с долей %1: частичные баллы не подходят для теста, где один ответ правильный (100) и три неправильных (0)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 answers at fraction 100; a test question has one right answer and three at 0</source>
        <translation>ответов с долей 100: %1; у вопроса теста один правильный ответ и три с долей 0</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the embedded file &apos;%1&apos; is left out</source>
        <translation>встроенный файл &apos;%1&apos; отбрасывается</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>answer feedback is left out</source>
        <translation>отзывы к ответам отбрасываются</translation>
    </message>
</context>
<context>
    <name>MoodleXmlWriter</name>
    <message>
        <location filename="../convert/moodlexmlwriter.cpp" line="+55"/>
        <source>the sound file &apos;%1&apos; has no place in Moodle XML</source>
        <translation>для звукового файла &apos;%1&apos; нет места в Moodle XML</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>XML cannot hold control characters; each becomes &apos;?&apos;</source>
        <translation>XML не может содержать управляющие знаки; каждый становится &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the introduction and help texts have no place in Moodle XML</source>
        <translation>для вводного текста и справки в Moodle XML нет места</translation>
    </message>
</context>
<context>
    <name>OpenDataFile</name>
    <message>
        <location filename="../editor/opendatafile.cpp" line="+42"/>
        <source>The file %1 does not exist. Do you want to create it?</source>
        <translation>Файла %1 нет. Создать его?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create File?</source>
        <translation>Создать файл?</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>File Error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is reached through the link %2, which belongs to the account %3 and stands in a folder that others may write. The editor does not follow it, so that nobody can lead it to write into another file of yours.</source>
        <translation>%1 открывается через ссылку %2, которая принадлежит учётной записи %3 и находится в папке, куда могут писать другие. Редактор не следует по ней, чтобы никто не мог заставить его писать в другой ваш файл.</translation>
    </message>
</context>
<context>
    <name>PlayWav</name>
    <message>
        <location filename="../runner/wave.cpp" line="+25"/>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>PrintedReport</name>
    <message>
        <location filename="../results/window/printedreport.cpp" line="+110"/>
        <source>Made %1</source>
        <extracomment>Above a printed report: when it was made.</extracomment>
        <translation>Составлено: %1</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>(nothing to show)</source>
        <extracomment>In a printed report whose view holds no row.</extracomment>
        <translation>(нечего показать)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each page of a printed report.</extracomment>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <location filename="../platform/printer.cpp" line="+41"/>
        <source>The printing part of the program is missing or damaged: %1</source>
        <translation>Часть программы для печати отсутствует или повреждена: %1</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <location filename="../platform/process.cpp" line="+25"/>
        <source>it is not a program</source>
        <translation>это не программа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not exist</source>
        <translation>его нет</translation>
    </message>
</context>
<context>
    <name>QuestionTexts</name>
    <message>
        <location filename="../results/window/questiontexts.cpp" line="+22"/>
        <source>The test file %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать файл теста %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The test file %1 has no record %2 now.</source>
        <translation>В файле теста %1 теперь нет записи %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The test file has been changed since these runs: this is record %1 as it is now.

</source>
        <translation>Файл теста изменён после этих прохождений: это запись %1 в нынешнем виде.

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question: %1
Right answer: %2
Wrong answer 1: %3
Wrong answer 2: %4
Wrong answer 3: %5</source>
        <translation>Вопрос: %1
Правильный ответ: %2
Неправильный ответ 1: %3
Неправильный ответ 2: %4
Неправильный ответ 3: %5</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <location filename="../common/recordjournal.cpp" line="+47"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its owner could not have written the test file</source>
        <translation>её владелец не мог записать файл теста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>everyone may write it</source>
        <translation>в неё может писать кто угодно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a group that may not write the test file may write it</source>
        <translation>в неё может писать группа, которой нельзя писать в файл теста</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>its numbers do not fit the test file as it is now</source>
        <translation>её числа не подходят к файлу теста в его нынешнем виде</translation>
    </message>
    <message>
        <location filename="../common/recordreader.cpp" line="+34"/>
        <source>the editor is saving this file right now; try again in a moment</source>
        <translation>редактор как раз сохраняет этот файл; попробуйте ещё раз чуть позже</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file cannot be locked for reading: %1</source>
        <translation>не удаётся заблокировать файл для чтения: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the editor stopped while it saved record %1 of this file; open the file in the editor once to put that record back</source>
        <translation>редактор остановился, когда сохранял запись %1 этого файла; откройте файл в редакторе один раз, чтобы восстановить эту запись</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the note %1 of an unfinished save stands beside it and cannot be read: %2</source>
        <translation>рядом с ним лежит заметка %1 о незаконченном сохранении, и её не удаётся прочитать: %2</translation>
    </message>
</context>
<context>
    <name>RecordLayout</name>
    <message>
        <location filename="../editor/recordlayout.cpp" line="+37"/>
        <source>%1: Question %2 of %3</source>
        <extracomment>The editor&apos;s caption: the test file&apos;s name, then &quot;Question 2 of 5&quot;: each number comes with a blank before it, as in &quot;Question%1 of%2&quot;.</extracomment>
        <translation>%1: вопрос %2 из %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (read-only)</source>
        <extracomment>The editor&apos;s caption of a test file opened read-only.</extracomment>
        <translation>%1 (только для чтения)</translation>
    </message>
</context>
<context>
    <name>RecordReader</name>
    <message>
        <location filename="../common/recordreader.cpp" line="+45"/>
        <source>the file is %1 bytes long, too short for the header record</source>
        <translation>длина файла %1 байт — слишком мало для записи заголовка</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is %1 bytes long, not a whole number of %2-byte records; the last %3 bytes are ignored</source>
        <translation>длина файла %1 байт — это не целое число записей по %2 байт; последние %3 байт не учитываются</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the file could not be read from here on: %1</source>
        <translation>дальше этого места файл не удалось прочитать: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file ended after %1 of its %2 bytes; it may have been changed while it was read</source>
        <translation>файл закончился после %1 байт из %2; возможно, его изменили во время чтения</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <location filename="../editor/recordstore.cpp" line="+31"/>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text File  (*.txt)| *.txt| All Files (*.*)| *.*</source>
        <translation>Текстовый файл  (*.txt)| *.txt| Все файлы (*.*)| *.*</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is on a network file system (%2) whose locks do not reach other computers. Record Editor on another computer is told that you have this file open, but a test started on another computer while you save may read a record half written. Save while no learner is starting this test.</source>
        <translation>%1 находится в сетевой файловой системе (%2), блокировки которой не доходят до других компьютеров. Редактор записей на другом компьютере узнает, что этот файл открыт у вас, но тест, запущенный на другом компьютере во время сохранения, может прочитать наполовину записанную запись. Сохраняйте, когда никто из учащихся не запускает этот тест.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Can&apos;t open that file!  </source>
        <translation>Не удаётся открыть этот файл!  </translation>
    </message>
    <message>
        <location filename="../editor/recordstoresave.cpp" line="+117"/>
        <source>

Do you want to remove it?</source>
        <translation>

Удалить её?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be removed (%2).</source>
        <translation>Не удаётся удалить %1 (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A save of this test file was interrupted, and this editor, opened read-only, does not put it right: a record it shows may be damaged until the file is opened for editing.</source>
        <translation>Сохранение этого файла теста было прервано, а этот редактор открыт только для чтения и не исправляет это: запись, которую он показывает, может быть повреждена, пока файл не откроют для изменения.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A save of record %1 of this test file by the account %2 on another computer is in progress, or stopped there: its note %3 stands beside the file, and whether that editor still runs cannot be told from here. The file is opened read-only, so that the save is not undone.

Choose Open anyway only if that editor has certainly stopped: the record is then put back as it was before that save.</source>
        <translation>Учётная запись %2 сохраняет на другом компьютере запись %1 этого тестового файла, или сохранение там прервалось: её заметка %3 лежит рядом с файлом, и отсюда нельзя узнать, работает ли ещё тот редактор. Файл открыт только для чтения, чтобы это сохранение не было отменено.

Выберите «Всё равно открыть», только если тот редактор точно завершён: тогда запись будет восстановлена такой, какой была до этого сохранения.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>(not known)</source>
        <translation>(неизвестно)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>These characters cannot be stored in this test&apos;s code page: </source>
        <translation>Эти знаки нельзя сохранить в кодовой странице этого теста: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

The test&apos;s code page is %1. OK stores each of them as &quot;?&quot;; Cancel keeps the record as it is, so that you can change them.</source>
        <translation>

Кодовая страница теста — %1. OK сохранит каждый как &quot;?&quot;; «Отмена» оставит запись как есть, чтобы вы могли их изменить.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>another account</source>
        <translation>другой учётной записи</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, a file of the account %2, stands under a name that the editor makes beside this test file for its own use. It is left as it is, and the editor saves the test file through a file of its own instead.</source>
        <translation>%1, файл учётной записи %2, лежит под именем, которое редактор создаёт рядом с этим файлом теста для себя. Он оставлен как есть, а редактор сохраняет файл теста через собственный файл.</translation>
    </message>
    <message>
        <location filename="../editor/recordstore.cpp" line="+110"/>
        <source>This is the last record in the file. Deleting it will delete the entire file. Record Editor will also be closed. Choose OK to delete the file.</source>
        <translation>Это последняя запись в файле. Если удалить её, будет удалён весь файл, и редактор записей тоже закроется. Нажмите OK, чтобы удалить файл.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About to delete file!</source>
        <translation>Файл будет удалён!</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no records less than 1.</source>
        <translation>Записей меньше 1 нет.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There are no records greater than </source>
        <translation>Записей больше нет после </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file is busy: another program, perhaps on another computer, has the test file open in a way that keeps this editor from writing it (%1). Nothing has been lost.

Choose Retry to try again, or Cancel to go on without saving for now.</source>
        <translation>Файл занят: другая программа, возможно на другом компьютере, открыла тестовый файл так, что этот редактор не может в него записать (%1). Ничего не потеряно.

Выберите «Повторить», чтобы попробовать снова, или «Отмена», чтобы пока продолжить без сохранения.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 is not a test file: it is not empty, but it does not hold one whole record. It is left as it is.</source>
        <translation>%1 — не файл теста: он не пуст, но не содержит ни одной целой записи. Он оставлен как есть.</translation>
    </message>
    <message>
        <location filename="../editor/recordstoresave.cpp" line="-24"/>
        <source>The temporary file %1 can&apos;t be opened, so %2 was not rewritten.</source>
        <translation>Не удаётся открыть временный файл %1, поэтому %2 не перезаписан.</translation>
    </message>
    <message>
        <location filename="../editor/recordstore.cpp" line="-20"/>
        <source>

Record Editor will be closed.</source>
        <translation>

Редактор записей будет закрыт.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../convert/records.cpp" line="+47"/>
        <source>%1: code page %2 cannot hold most of the text (&apos;%3&apos;%4)</source>
        <translation>%1: в кодовой странице %2 нет большей части текста (&apos;%3&apos;%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2; each becomes &apos;?&apos;</source>
        <translation>%1: %2; каждый становится &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 bytes long in code page %3; only the first %4 bytes are kept, up to &apos;...%5&apos;</source>
        <translation>%1 в кодовой странице %3 занимает %2 байт; остаются только первые %4 байт, до &apos;...%5&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 characters long; only the first %3 are kept, up to &apos;...%4&apos;</source>
        <translation>%1 длиной %2 знаков; остаются только первые %3, до &apos;...%4&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is the same as %2: &apos;%3&apos;</source>
        <translation>%1 совпадает с %2: &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty</source>
        <extracomment>%1 is the name of a field, as in &quot;Wrong Ans2. is empty&quot;.</extracomment>
        <translation>%1 — пусто</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 of the header</source>
        <extracomment>%1 is the name of a field of the first record, as in &quot;Title of the header&quot;.</extracomment>
        <translation>%1 заголовка</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>code page %1 cannot hold %2</source>
        <translation>в кодовой странице %1 нет %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 questions: a test file that the runner loads holds at most %2; split the questions into several files</source>
        <translation>вопросов: %1; файл теста, который загружает программа теста, содержит не больше %2; разделите вопросы на несколько файлов</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>, nor of %1 more</source>
        <translation>, и ещё %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; the texts are most likely written for code page %1: give --codepage %2</source>
        <translation>; тексты, скорее всего, написаны для кодовой страницы %1: укажите --codepage %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; no code page of a test file holds them</source>
        <translation>; их нет ни в одной кодовой странице файла теста</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1: holds bytes that are no character in code page %2; is the file in another code page? Then give --codepage</source>
        <translation>%1: содержит байты, которые не являются знаками в кодовой странице %2; может быть, файл в другой кодовой странице? Тогда укажите --codepage</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: most of its letters are accented (&apos;%2&apos;), as the letters of a test written in another code page are when read in code page %3; then give --codepage</source>
        <translation>%1: большинство букв с диакритикой (&apos;%2&apos;), как у теста из другой кодовой страницы, прочитанного в кодовой странице %3; тогда укажите --codepage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>record %1 cannot be read: %2</source>
        <translation>запись %1 не читается: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the record is blank</source>
        <translation>запись пустая</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 more texts hold bytes that are no character in code page %2</source>
        <translation>ещё текстов с байтами, которые не являются знаками в кодовой странице %2: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more texts are mostly accented letters</source>
        <translation>ещё текстов в основном из букв с диакритикой: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file holds no questions</source>
        <translation>в файле нет вопросов</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <location filename="../results/window/reportcharts.cpp" line="+52"/>
        <location line="+23"/>
        <source>Runs</source>
        <translation>Прохождения</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Grades</source>
        <translation>Оценки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grade</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Finished runs</source>
        <translation>Законченные прохождения</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Scores</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Per cent right</source>
        <translation>Процент верных</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>under 30 %</source>
        <translation>меньше 30 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 % to 90 %</source>
        <translation>от 30 % до 90 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>over 90 %</source>
        <translation>больше 90 %</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Facility index by record (per cent right at the first pick)</source>
        <translation>Индекс лёгкости по записям (процент верных с первого выбора)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Facility %</source>
        <translation>Лёгкость, %</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <location filename="../results/window/reportcommand.cpp" line="+44"/>
        <source>Usage: quorrel-results --report FOLDER [--test FILE] [--view runs|items|statistics] -o REPORT.pdf</source>
        <translation>Вызов: quorrel-results --report ПАПКА [--test ФАЙЛ] [--view runs|items|statistics] -o ОТЧЁТ.pdf</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--%1 is given twice</source>
        <translation>--%1 указан дважды</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder goes after --report</source>
        <translation>папка указывается после --report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give the report&apos;s file with -o</source>
        <translation>укажите файл отчёта с -o</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--view %1: give runs, items or statistics</source>
        <translation>--view %1: укажите runs, items или statistics</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no run of this test as it is now is recorded (an edited test is a new version)</source>
        <translation>не записано ни одного прохождения этого теста в нынешнем виде (изменённый тест — это новая версия)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 tests are recorded; the report is of the first, %2 (--test chooses another)</source>
        <translation>записано тестов: %1; отчёт составлен по первому, %2 (--test выбирает другой)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot be written: %1</source>
        <translation>не удаётся записать: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>report written to %1</source>
        <translation>отчёт записан в %1</translation>
    </message>
</context>
<context>
    <name>ResultRecorder</name>
    <message>
        <location filename="../runner/resultrecorder.cpp" line="+57"/>
        <source>The result could not be recorded for your teacher:</source>
        <translation>Не удалось сохранить результат для учителя:</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>the results folder is not known.</source>
        <translation>папка результатов неизвестна.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this account is not in the system&apos;s user database.</source>
        <translation>этой учётной записи нет в базе пользователей системы.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the results folder %1 does not exist and cannot be made.</source>
        <translation>папки результатов %1 нет, и её нельзя создать.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the results folder %1 cannot be reached (%2).</source>
        <translation>папка результатов %1 недоступна (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a folder.</source>
        <translation>%1 — не папка.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 belongs to another account, and no file of this account&apos;s own could be made beside it.</source>
        <translation>%1 принадлежит другой учётной записи, а создать рядом собственный файл этой учётной записи не удалось.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be opened (%2), and no file of this account&apos;s own could be made beside it (%3).</source>
        <translation>%1 не удаётся открыть (%2), и рядом не удалось создать собственный файл этой учётной записи (%3).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be written (%2).</source>
        <translation>не удаётся записать %1 (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be saved to the disk (%2).</source>
        <translation>не удаётся сохранить %1 на диск (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new file %1 cannot be saved to the disk (%2).</source>
        <translation>не удаётся сохранить на диск новый файл %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <location filename="../results/core/runs.cpp" line="+206"/>
        <source>the finish records %1 % and grade %2, but %3 right of %4 give %5 % and %6: recomputed</source>
        <translation>в записи об окончании %1 % и оценка %2, но %3 верных из %4 дают %5 % и %6: пересчитано</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>run %1 is ended a second time: the first ending is kept</source>
        <translation>прохождение %1 закончено второй раз: сохраняется первое окончание</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a certificate of run %1, which is not among the owner&apos;s runs: left out</source>
        <translation>сертификат прохождения %1, которого нет среди прохождений владельца: пропущен</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1: </source>
        <extracomment>Before what a record on that line of a results file says.</extracomment>
        <translation>строка %1: </translation>
    </message>
</context>
<context>
    <name>ResultsCommand</name>
    <message>
        <location filename="../convert/resultscommand.cpp" line="+16"/>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>belongs to %1; its runs are counted as %1&apos;s</source>
        <translation>принадлежит учётной записи %1; его прохождения считаются прохождениями %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its mode is %1, not the 0640 it was written with: somebody changed it</source>
        <translation>его права доступа %1, а не 0640, с которыми он был записан: их кто-то изменил</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the same file as %1: its runs are read once, there</source>
        <translation>тот же файл, что и %1: его прохождения читаются один раз, там</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not read: the 1 GiB this command reads of a folder, shared out by owner, is spent on its owner&apos;s other files</source>
        <translation>не прочитан: 1 ГиБ, который эта команда читает из папки, поделённый между владельцами, израсходован на другие файлы его владельца</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read only in part, its first %1 MB: the 1 GiB this command reads of a folder, shared out by owner, is spent</source>
        <translation>прочитан лишь частично, первые %1 МБ: 1 ГиБ, который эта команда читает из папки, поделённый между владельцами, израсходован</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>larger than 64 MB: only the records in its first 64 MB are read</source>
        <translation>больше 64 МБ: читаются только записи из первых 64 МБ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lines that are no record, left out: %1</source>
        <translation>пропущено строк, которые не являются записями: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records of a later version, left out: %1</source>
        <translation>пропущено записей более поздней версии: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--%1 is given twice</source>
        <translation>--%1 указан дважды</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one results folder</source>
        <translation>укажите одну папку результатов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>give one of --runs, --items and --gradebook first|last|best</source>
        <translation>укажите одно из: --runs, --items или --gradebook first|last|best</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--gradebook %1: give first, last or best</source>
        <translation>--gradebook %1: укажите first, last или best</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--identity goes with --gradebook</source>
        <translation>--identity указывается только вместе с --gradebook</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--identity %1: give account or certificate</source>
        <translation>--identity %1: укажите account или certificate</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--separator %1: give &apos;,&apos;, &apos;;&apos; or tab</source>
        <translation>--separator %1: укажите &apos;,&apos;, &apos;;&apos; или tab</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the results cannot be read: %1</source>
        <translation>не удаётся прочитать результаты: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its file system (%1) does not show who wrote each file: the runs are counted by the files&apos; names, which any learner who may write to the folder can choose</source>
        <translation>его файловая система (%1) не показывает, кто записал каждый файл: прохождения считаются по именам файлов, а их может выбрать любой учащийся, которому можно писать в эту папку</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no run of this test as it is now is recorded (an edited test is a new version)</source>
        <translation>не записано ни одного прохождения этого теста в нынешнем виде (изменённый тест — это новая версия)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n прохождение</numerusform>
            <numerusform>%n прохождения</numerusform>
            <numerusform>%n прохождений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>the item analysis of %n test(s)</source>
        <translation>
            <numerusform>анализ вопросов %n теста</numerusform>
            <numerusform>анализ вопросов %n тестов</numerusform>
            <numerusform>анализ вопросов %n тестов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the gradebook</source>
        <translation>журнал</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n finished run(s) without a certificate name are left out</source>
        <translation>
            <numerusform>%n законченное прохождение без имени для грамоты пропущено</numerusform>
            <numerusform>%n законченных прохождения без имени для грамоты пропущены</numerusform>
            <numerusform>%n законченных прохождений без имени для грамоты пропущено</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot be written: %1</source>
        <translation>не удаётся записать: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 written to %2</source>
        <translation>%1: записано в %2</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <location filename="../results/core/resultsfolder.cpp" line="+79"/>
        <source>it is gone</source>
        <translation>его больше нет</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>the folder does not exist</source>
        <translation>папки нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+114"/>
        <source>it is a link, which is never followed</source>
        <translation>это ссылка, а по ссылкам файлы никогда не читаются</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+114"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <location filename="../results/window/main.cpp" line="+42"/>
        <location filename="../results/window/resultswindow.cpp" line="+75"/>
        <location line="+185"/>
        <location line="+18"/>
        <location line="+6"/>
        <source>Quorrel results</source>
        <translation>Результаты Quorrel</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindow.cpp" line="-198"/>
        <source>Runs</source>
        <translation>Прохождения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Item analysis</source>
        <translation>Анализ вопросов</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Charts</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open folder...</source>
        <translation>&amp;Открыть папку...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export &amp;runs...</source>
        <translation>Экспорт п&amp;рохождений...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;item analysis...</source>
        <translation>Экспорт &amp;анализа вопросов...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;gradebook</source>
        <translation>Экспорт &amp;журнала</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First run of each learner...</source>
        <translation>П&amp;ервое прохождение каждого ученика...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Last run of each learner...</source>
        <translation>&amp;Последнее прохождение каждого ученика...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Best run of each learner...</source>
        <translation>&amp;Лучшее прохождение каждого ученика...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Learners by the &amp;certificate name (a shared account)</source>
        <translation>Ученики по имени для &amp;грамоты (общая учётная запись)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV for&amp;m</source>
        <translation>&amp;Вид CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a byte order mar&amp;k (for a spreadsheet program)</source>
        <translation>С &amp;меткой порядка байтов (для электронных таблиц)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semicolo&amp;ns between the cells</source>
        <translation>&amp;Точка с запятой между ячейками</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Count p&amp;ractice runs in the figures and the gradebook</source>
        <extracomment>Practice runs are second goes at the questions missed; they are listed always.</extracomment>
        <translation>&amp;Учитывать тренировки в показателях и журнале</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Print the page shown</source>
        <translation>&amp;Напечатать показанную страницу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the page shown as P&amp;DF...</source>
        <translation>&amp;Сохранить показанную страницу как PDF...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The results folder %1 is on a file system (%2) that does not show who wrote each file. The runs are counted by the files&apos; names instead, which any learner who may write to the folder can choose.</source>
        <translation>Папка результатов %1 находится в файловой системе (%2), которая не показывает, кто записал каждый файл. Поэтому прохождения считаются по именам файлов, а их может выбрать любой учащийся, которому можно писать в эту папку.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 (version %2)</source>
        <extracomment>A test&apos;s title, then which version of it.</extracomment>
        <translation>%1 (версия %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 - %n run(s)</source>
        <extracomment>A test&apos;s title (and version), then how many runs of it are recorded.</extracomment>
        <translation>
            <numerusform>%1 - %n прохождение</numerusform>
            <numerusform>%1 - %n прохождения</numerusform>
            <numerusform>%1 - %n прохождений</numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../results/window/resultswindowparts.cpp" line="+296"/>
        <source>No runs recorded yet in %1</source>
        <translation>В %1 пока не записано ни одного прохождения</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindowparts.cpp" line="+25"/>
        <source>any</source>
        <translation>любая</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindow.cpp" line="-152"/>
        <source>account or name</source>
        <translation>учётная запись или имя</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learner:</source>
        <translation>Ученик:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The results folder %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать папку результатов %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n file(s) of this folder were not read, or only in part: the 1 GiB read of a folder, shared out by owner, was spent. The Files tab lists them.</source>
        <translation>
            <numerusform>%n файл этой папки не прочитан или прочитан лишь частично: 1 ГиБ, читаемый из папки и поделённый между владельцами, израсходован. Они перечислены на вкладке «Файлы».</numerusform>
            <numerusform>%n файла этой папки не прочитаны или прочитаны лишь частично: 1 ГиБ, читаемый из папки и поделённый между владельцами, израсходован. Они перечислены на вкладке «Файлы».</numerusform>
            <numerusform>%n файлов этой папки не прочитаны или прочитаны лишь частично: 1 ГиБ, читаемый из папки и поделённый между владельцами, израсходован. Они перечислены на вкладке «Файлы».</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Quorrel results - %1</source>
        <translation>Результаты Quorrel - %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../results/window/resultswindowparts.cpp" line="-29"/>
        <source>(no title)</source>
        <translation>(без заголовка)</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindowparts.cpp" line="-217"/>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asked</source>
        <translation>Задан</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility %</source>
        <translation>Лёгкость, %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discrimination</source>
        <translation>Различающая способность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answer picked first most</source>
        <translation>Самый частый неправильный первый выбор</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No pick</source>
        <translation>Без выбора</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>answer %1 (%n time(s))</source>
        <extracomment>The wrong answer picked first most often, and how often.</extracomment>
        <translation>
            <numerusform>ответ %1 (%n раз)</numerusform>
            <numerusform>ответ %1 (%n раза)</numerusform>
            <numerusform>ответ %1 (%n раз)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location line="+184"/>
        <source>Version %1 of %2, %n question(s)</source>
        <translation>
            <numerusform>Версия %1 файла %2, %n вопрос</numerusform>
            <numerusform>Версия %1 файла %2, %n вопроса</numerusform>
            <numerusform>Версия %1 файла %2, %n вопросов</numerusform>
        </translation>
    </message>
    <message>
        <location line="-181"/>
        <source>Finished runs</source>
        <translation>Законченные прохождения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs left early</source>
        <translation>Досрочно прерванные прохождения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs not finished</source>
        <translation>Незаконченные прохождения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean per cent</source>
        <translation>Средний процент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median per cent</source>
        <translation>Медианный процент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>KR-20 (over the %n run(s) that asked every question)</source>
        <translation>
            <numerusform>KR-20 (по %n прохождению, в котором заданы все вопросы)</numerusform>
            <numerusform>KR-20 (по %n прохождениям, в которых заданы все вопросы)</numerusform>
            <numerusform>KR-20 (по %n прохождениям, в которых заданы все вопросы)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;p&gt;Records that belong to no run, or end a run a second time, left out: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Пропущено записей, которые не относятся ни к одному прохождению или повторно завершают прохождение: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unreadable: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owned by %1, not by the account its name says</source>
        <translation>владелец — %1, а не учётная запись из его имени</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode %1, not 0640: changed by somebody</source>
        <translation>права доступа %1, а не 0640: их кто-то изменил</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the same file as %1: its runs are read once, there</source>
        <translation>тот же файл, что и %1: его прохождения читаются один раз, там</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not read: the 1 GiB read of a folder, shared out by owner, is spent on its owner&apos;s other files</source>
        <translation>не прочитан: 1 ГиБ, читаемый из папки и поделённый между владельцами, израсходован на другие файлы его владельца</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read only in part, its first %1 MB: the 1 GiB read of a folder, shared out by owner, is spent</source>
        <translation>прочитан лишь частично, первые %1 МБ: 1 ГиБ, читаемый из папки и поделённый между владельцами, израсходован</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>larger than 64 MB: only its first 64 MB read</source>
        <translation>больше 64 МБ: прочитаны только первые 64 МБ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines that are no record: %1</source>
        <translation>строк, которые не являются записями: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records of a later version left out: %1</source>
        <translation>пропущено записей более поздней версии: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown</source>
        <translation>неизвестен</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read</source>
        <translation>прочитан</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n file(s) damaged, unreadable or not as written: see Files</source>
        <extracomment>In the status bar; a click shows the Files tab.</extracomment>
        <translation>
            <numerusform>%n файл повреждён, не читается или изменён: см. «Файлы»</numerusform>
            <numerusform>%n файла повреждены, не читаются или изменены: см. «Файлы»</numerusform>
            <numerusform>%n файлов повреждены, не читаются или изменены: см. «Файлы»</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record %1 of %2</source>
        <translation>Запись %1 — %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open folder: choose one of its results files</source>
        <translation>Открыть папку: выберите один из её файлов результатов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results files|*.jsonl</source>
        <translation>Файлы результатов|*.jsonl</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 - %2 - %3</source>
        <extracomment>A file name suggested in the Save dialog: the test&apos;s title, the kind of export, the date.</extracomment>
        <translation>%1 - %2 - %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>results</source>
        <translation>результаты</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CSV files|*.csv</source>
        <translation>Файлы CSV|*.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+132"/>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Export runs</source>
        <translation>Экспорт прохождений</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>runs</source>
        <translation>прохождения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export item analysis</source>
        <translation>Экспорт анализа вопросов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>item analysis</source>
        <translation>анализ вопросов</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export gradebook</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>gradebook</source>
        <translation>ведомость</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files of %1</source>
        <translation>Файлы в %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Runs from %1 to %2, learner %3: %4 of %5 shown</source>
        <extracomment>The filter in force, above a printed list of runs.</extracomment>
        <translation>Прохождения с %1 по %2, ученик %3: показано %4 из %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+5"/>
        <source>Over every finished run of this version</source>
        <translation>По всем законченным прохождениям этой версии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figure</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The page could not be printed: %1</source>
        <translation>Не удалось напечатать страницу: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the page shown as PDF</source>
        <translation>Сохранить показанную страницу как PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files|*.pdf</source>
        <translation>Файлы PDF|*.pdf</translation>
    </message>
</context>
<context>
    <name>ReviewScreen</name>
    <message>
        <location filename="../runner/reviewscreen.cpp" line="+58"/>
        <source>Review - %1</source>
        <extracomment>Title of the review window after a run; %1 is the test&apos;s title.</extracomment>
        <translation>Просмотр - %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>P&amp;REVIOUS</source>
        <extracomment>Review after a run: shows the question before. Keep P as the access letter.</extracomment>
        <translation>НАЗАД (&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;NEXT</source>
        <extracomment>Review after a run: shows the next question.</extracomment>
        <translation>ДАЛЕЕ (&amp;N)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Practise these again</source>
        <extracomment>Review after a run, on its last question: starts a run of only the questions missed.</extracomment>
        <translation>&amp;Повторить эти вопросы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;BACK TO RESULT</source>
        <extracomment>Review after a run: back to the result screen.</extracomment>
        <translation>К &amp;РЕЗУЛЬТАТУ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left arrow or Page Up</source>
        <translation>Стрелка влево или Page Up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right arrow or Page Down</source>
        <translation>Стрелка вправо или Page Down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>your first answer, right</source>
        <extracomment>Review: what a screen reader says after an answer that was picked first and is right.</extracomment>
        <translation>ваш первый ответ, правильный</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your first answer</source>
        <translation>ваш первый ответ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the right answer</source>
        <translation>правильный ответ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Answer %1</source>
        <extracomment>Review: what a screen reader says of an answer: its letter, then what it was, if anything.</extracomment>
        <translation>Ответ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1, %2</source>
        <translation>Ответ %1, %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Question # %1 (%2 of %3)</source>
        <extracomment>Review: %1 is the question&apos;s number in the run, %2 and %3 where it stands in the review.</extracomment>
        <translation>Вопрос № %1 (%2 из %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not answered. The right answer: %1</source>
        <extracomment>Review: the question had no pick; %1 is the letter of the right answer.</extracomment>
        <translation>Нет ответа. Правильный ответ: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your first answer, %1, was right.</source>
        <translation>Ваш первый ответ, %1, был правильным.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your first answer: %1. The right answer: %2</source>
        <extracomment>Review: %1 the letter picked first, %2 the letter of the right answer.</extracomment>
        <translation>Ваш первый ответ: %1. Правильный ответ: %2</translation>
    </message>
</context>
<context>
    <name>RunCells</name>
    <message>
        <location filename="../results/core/runcells.cpp" line="+72"/>
        <source>Learner</source>
        <translation>Ученик</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>Верно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grade</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate name</source>
        <translation>Имя для грамоты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File note</source>
        <translation>Примечание к файлу</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>finished</source>
        <translation>закончено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left after %1 of %2</source>
        <translation>прервано после %1 из %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not finished</source>
        <translation>не закончено</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>; practice run, counted</source>
        <extracomment>Runs list: after &quot;finished&quot; or &quot;left after 2 of 3&quot;: a second go at the questions missed.</extracomment>
        <translation>; тренировка, учтена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; practice run, not counted</source>
        <translation>; тренировка, не учтена</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (file %1)</source>
        <translation> (файл %1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>; file mode changed</source>
        <translation>; права доступа файла изменены</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; recomputed, the record says %1 % %2</source>
        <extracomment>The per cent and grade shown are worked out from the score; the record said others.</extracomment>
        <translation>; пересчитано, в записи %1 % %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>owner is not the name</source>
        <translation>владелец не совпадает с именем</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode %1</source>
        <translation>права доступа %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 records %2 percent and grade %3; recomputed from the score</source>
        <translation>строка %1 записывает %2 процентов и оценку %3; пересчитано по баллам</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>record says %1</source>
        <translation>в записи указано %1</translation>
    </message>
</context>
<context>
    <name>Runner::startfor</name>
    <message>
        <location filename="../runner/startfor.cpp" line="+16"/>
        <source>Backdrop</source>
        <translation>Фон</translation>
    </message>
</context>
<context>
    <name>SafeReplace</name>
    <message>
        <location filename="../editor/safereplace.cpp" line="+80"/>
        <source> The test file was rewritten, but its folder could not be saved to the disk, so a power cut may yet undo it.</source>
        <translation> Файл теста перезаписан, но его папку не удалось сохранить на диск, так что отключение питания ещё может это отменить.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 The complete test file is kept in %2.</source>
        <extracomment>Why the test file could not be written, then where its whole copy is.</extracomment>
        <translation>%1 Полный файл теста сохранён в %2.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../runner/settingsfile.cpp" line="-50"/>
        <source>The settings file %1 cannot be read, so no test can be started. %2</source>
        <translation>Не удаётся прочитать файл настроек %1, поэтому тест начать нельзя. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 cannot be read (%2), so no test can be started. Ask your teacher or administrator to make it readable.</source>
        <translation>Не удаётся прочитать файл настроек %1 (%2), поэтому тест начать нельзя. Попросите учителя или администратора открыть файл для чтения.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings file %1 names no test file, so no test can be started. Ask your teacher or administrator to choose the test file again.</source>
        <translation>В файле настроек %1 не указан файл теста, поэтому тест начать нельзя. Попросите учителя или администратора снова выбрать файл теста.</translation>
    </message>
</context>
<context>
    <name>ShowShortHelp</name>
    <message>
        <location filename="../runner/shorthelp.cpp" line="+15"/>
        <source>help</source>
        <extracomment>The whole text of the short help box (key F1 on the question screen), before the test&apos;s own introduction and help.</extracomment>
        <translation>справка</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <location filename="../platform/systemprinter.cpp" line="+66"/>
        <source>The page could not be started.</source>
        <translation>Не удалось начать страницу.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The page could not be finished.</source>
        <translation>Не удалось закончить страницу.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing was written to the file.</source>
        <translation>В файл ничего не записано.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>No printer is installed, or none is set as the default printer.</source>
        <translation>Принтер не установлен или не выбран принтер по умолчанию.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The print command &quot;lp&quot; was not found.</source>
        <translation>Команда печати «lp» не найдена.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page could not be written for the printer: %1</source>
        <translation>Не удалось записать страницу для принтера: %1</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Certificate</source>
        <translation>Грамота</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The print command could not be started: %1</source>
        <translation>Не удалось запустить команду печати: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer did not answer.</source>
        <translation>Принтер не ответил.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer &quot;%1&quot; did not answer.</source>
        <translation>Принтер «%1» не ответил.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer &quot;%1&quot; did not take the page. %2</source>
        <translation>Принтер «%1» не принял страницу. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No file name was given.</source>
        <translation>Имя файла не указано.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file could not be written: %1</source>
        <translation>Не удалось записать файл: %1</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <location filename="../common/testfile.cpp" line="+19"/>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction #1</source>
        <translation>Вводный текст 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Sound File</source>
        <translation>Звуковой файл</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Introduction #2</source>
        <translation>Вводный текст 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help #1 Text</source>
        <translation>Текст справки 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help #2 Text</source>
        <translation>Текст справки 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Mark</source>
        <translation>Метка записи</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct Ans.</source>
        <translation>Верный ответ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans1.</source>
        <translation>Неверный ответ 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans2.</source>
        <translation>Неверный ответ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans3.</source>
        <translation>Неверный ответ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question Number</source>
        <translation>Номер вопроса</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the file holds only the header record, no question records</source>
        <translation>в файле только запись заголовка, вопросов нет</translation>
    </message>
    <message>
        <location filename="../common/recordreader.cpp" line="-10"/>
        <source>the file holds %1 question records; the runner loads at most %2</source>
        <translation>в файле %1 вопросов; программа теста загружает не больше %2</translation>
    </message>
    <message>
        <location filename="../common/testfile.cpp" line="+23"/>
        <location line="+12"/>
        <source>blank, not a number</source>
        <translation>пусто, а не число</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&apos;%1&apos; is not a whole number from -32768 to 32767</source>
        <translation>&apos;%1&apos; — не целое число от -32768 до 32767</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; — не число</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <location filename="../convert/textformat.cpp" line="+106"/>
        <source>the question is HTML nested too deeply to be read</source>
        <translation>вопрос — HTML со слишком глубокой вложенностью, его нельзя прочитать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is HTML nested too deeply to be read</source>
        <translation>правильный ответ — HTML со слишком глубокой вложенностью, его нельзя прочитать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is HTML nested too deeply to be read</source>
        <translation>неправильный ответ 1 — HTML со слишком глубокой вложенностью, его нельзя прочитать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is HTML nested too deeply to be read</source>
        <translation>неправильный ответ 2 — HTML со слишком глубокой вложенностью, его нельзя прочитать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is HTML nested too deeply to be read</source>
        <translation>неправильный ответ 3 — HTML со слишком глубокой вложенностью, его нельзя прочитать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question is %1 bytes of HTML; only its first %2 are read</source>
        <translation>вопрос — HTML размером %1 (в байтах); читаются только первые %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is %1 bytes of HTML; only its first %2 are read</source>
        <translation>правильный ответ — HTML размером %1 (в байтах); читаются только первые %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>неправильный ответ 1 — HTML размером %1 (в байтах); читаются только первые %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>неправильный ответ 2 — HTML размером %1 (в байтах); читаются только первые %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>неправильный ответ 3 — HTML размером %1 (в байтах); читаются только первые %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>вопрос — HTML размером %1 (в байтах); читаются только первые %2, и в них нет текста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the correct answer is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>правильный ответ — HTML размером %1 (в байтах); читаются только первые %2, и в них нет текста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 1 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>неправильный ответ 1 — HTML размером %1 (в байтах); читаются только первые %2, и в них нет текста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 2 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>неправильный ответ 2 — HTML размером %1 (в байтах); читаются только первые %2, и в них нет текста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 3 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>неправильный ответ 3 — HTML размером %1 (в байтах); читаются только первые %2, и в них нет текста</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the question is only HTML markup, without text</source>
        <translation>вопрос — только HTML-разметка, без текста</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is only HTML markup, without text</source>
        <translation>правильный ответ — только HTML-разметка, без текста</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is only HTML markup, without text</source>
        <translation>неправильный ответ 1 — только HTML-разметка, без текста</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is only HTML markup, without text</source>
        <translation>неправильный ответ 2 — только HTML-разметка, без текста</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is only HTML markup, without text</source>
        <translation>неправильный ответ 3 — только HTML-разметка, без текста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question holds nothing but %1; a test shows only text</source>
        <translation>вопрос содержит только %1; тест показывает только текст</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer holds nothing but %1; a test shows only text</source>
        <translation>правильный ответ содержит только %1; тест показывает только текст</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 holds nothing but %1; a test shows only text</source>
        <translation>неправильный ответ 1 содержит только %1; тест показывает только текст</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 holds nothing but %1; a test shows only text</source>
        <translation>неправильный ответ 2 содержит только %1; тест показывает только текст</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 holds nothing but %1; a test shows only text</source>
        <translation>неправильный ответ 3 содержит только %1; тест показывает только текст</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in the question is left out</source>
        <translation>%1 в вопросе пропускается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in the correct answer is left out</source>
        <translation>%1 в правильном ответе пропускается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 1 is left out</source>
        <translation>%1 в неправильном ответе 1 пропускается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 2 is left out</source>
        <translation>%1 в неправильном ответе 2 пропускается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 3 is left out</source>
        <translation>%1 в неправильном ответе 3 пропускается</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the link to &apos;%1&apos; in the question is left out; its text is kept</source>
        <translation>ссылка на &apos;%1&apos; в вопросе пропускается; её текст сохраняется</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in the correct answer is left out; its text is kept</source>
        <translation>ссылка на &apos;%1&apos; в правильном ответе пропускается; её текст сохраняется</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 1 is left out; its text is kept</source>
        <translation>ссылка на &apos;%1&apos; в неправильном ответе 1 пропускается; её текст сохраняется</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 2 is left out; its text is kept</source>
        <translation>ссылка на &apos;%1&apos; в неправильном ответе 2 пропускается; её текст сохраняется</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 3 is left out; its text is kept</source>
        <translation>ссылка на &apos;%1&apos; в неправильном ответе 3 пропускается; её текст сохраняется</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, %2</source>
        <extracomment>A list so far, then one more item of it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>read as HTML, since it holds HTML tags, as is every such text after it; write &amp;lt; for a &lt; and &amp;amp; for a &amp; that belong to the text</source>
        <translation>прочитан как HTML, потому что в нём есть теги HTML, как и каждый такой текст после него; пишите в тексте &amp;lt; вместо &lt; и &amp;amp; вместо &amp; самого</translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <location filename="../convert/textinput.cpp" line="+41"/>
        <source>line %1 is not UTF-8 text; save the file as UTF-8 and try again</source>
        <translation>строка %1 — не текст UTF-8; сохраните файл в UTF-8 и попробуйте снова</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1: не удаётся прочитать: %2</translation>
    </message>
</context>
<context>
    <name>mnuedit</name>
    <message>
        <location filename="../editor/mnuedit.cpp" line="+35"/>
        <source>Question </source>
        <translation>Вопрос </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Sound File :</source>
        <translation>Звук:</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Correct Ans. </source>
        <translation>Верный ответ </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans1</source>
        <translation>Неверный ответ 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans2</source>
        <translation>Неверный ответ 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans3</source>
        <translation>Неверный ответ 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question Number:</source>
        <translation>Номер вопроса:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record Editor</source>
        <translation>Редактор записей</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+9"/>
        <source>RECORDS</source>
        <translation>ЗАПИСИ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add</source>
        <extracomment>Button: adds a new question record at the end of the test file.</extracomment>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>startfrm</name>
    <message>
        <location filename="../runner/startfrm.cpp" line="+73"/>
        <source>Quorrel system #1 title picture</source>
        <translation>Заставка Quorrel system #1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WELCOME </source>
        <extracomment>Caption of the big button of the main window, a greeting; it does nothing when clicked.</extracomment>
        <translation>ДОБРО ПОЖАЛОВАТЬ </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit test file</source>
        <translation>Изменить файл теста</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable selecting test file</source>
        <translation>Разрешить выбор файла теста</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable selecting test file</source>
        <translation>Запретить выбор файла теста</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto help</source>
        <extracomment>Menu item with a check mark: show the help when the program starts.</extracomment>
        <translation>Справка при запуске</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Continue</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The test file editor %1 could not be started: %2.</source>
        <translation>Не удалось запустить редактор файлов тестов %1: %2.</translation>
    </message>
    <message>
        <location filename="../runner/menuswitches.cpp" line="+22"/>
        <source>Auto help stays off: the file %1 could not be deleted (%2).</source>
        <translation>Справка при запуске остаётся выключенной: не удалось удалить файл %1 (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask your teacher or administrator to change it.</source>
        <translation>Попросите учителя или администратора изменить это.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Auto help stays on: the file %1 could not be created (%2).</source>
        <translation>Справка при запуске остаётся включённой: не удалось создать файл %1 (%2).</translation>
    </message>
</context>
</TS>
