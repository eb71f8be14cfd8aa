<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../runner/aboutbox.cpp" line="+29" />
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Application icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <location line="+3" />
        <source>OK</source>
        <extracomment>Button that closes the About box.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Test files: code page </source>
        <extracomment>About box, before a code page such as "1251 (Cyrillic)".</extracomment>
        <translation>Файлы тестов: кодовая страница </translation>
    </message>
</context>
<context>
    <name>AccessDialog</name>
    <message>
        <location filename="../runner/accessdialog.cpp" line="+23" />
        <source>Password</source>
        <extracomment>Title of the box that asks for the authorize code.</extracomment>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Type in your authorize number</source>
        <translation>Введите код доступа</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Enter</source>
        <extracomment>Button: accepts the typed authorize code (to enter, not the key).</extracomment>
        <translation>Ввод</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+66" />
        <source>Selecting the test file stays disabled: the settings file %1 could not be deleted (%2).</source>
        <translation>Выбор файла теста остаётся отключён: не удалось удалить файл настроек %1 (%2).</translation>
    </message>
    <message>
        <location line="+15" />
        <source>The test file %1 can't be made the predefined test file: its name holds a double quote or a line break.</source>
        <translation>Файл теста %1 нельзя сделать постоянным файлом теста: в его имени есть двойная кавычка или перенос строки.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The settings file %1 could not be written: %2</source>
        <translation>Не удалось записать файл настроек %1: %2</translation>
    </message>
</context>
<context>
    <name>AuthorizeCodeFile</name>
    <message>
        <location filename="../common/authorizecodefile.cpp" line="+87" />
        <source>The authorize-code file %1 cannot be read, so no authorize code can be accepted now. %2</source>
        <translation>Не удаётся прочитать файл кода доступа %1, поэтому сейчас код доступа принять нельзя. %2</translation>
    </message>
    <message>
        <location line="+13" />
        <source>The authorize-code file %1 cannot be read (%2), so no authorize code can be accepted now. Ask the person who looks after this computer to make it readable.</source>
        <translation>Не удаётся прочитать файл кода доступа %1 (%2), поэтому сейчас код доступа принять нельзя. Попросите того, кто обслуживает этот компьютер, открыть файл для чтения.</translation>
    </message>
    <message>
        <location line="+30" />
        <location line="+86" />
        <source>The authorize-code file %1 could not be written: the code could not be hashed.</source>
        <translation>Не удалось записать файл кода доступа %1: не удалось зашифровать код.</translation>
    </message>
    <message>
        <location line="-73" />
        <source>The authorize-code file %1 is damaged, so no authorize code can be accepted. An administrator can reset it by deleting the file: the initial authorize code is then in force again.</source>
        <translation>Файл кода доступа %1 повреждён, поэтому код доступа принять нельзя. Администратор может сбросить его, удалив файл: тогда снова действует начальный код доступа.</translation>
    </message>
    <message>
        <location line="+62" />
        <source>The authorize-code file has not been read yet.</source>
        <translation>Файл кода доступа ещё не прочитан.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>The authorize-code file %1 could not be written: %2</source>
        <translation>Не удалось записать файл кода доступа %1: %2</translation>
    </message>
    <message>
        <location filename="../common/authorizecodefile.h" line="+78" />
        <source>Your temporary password is:  </source>
        <translation>Ваш временный пароль:  </translation>
    </message>
</context>
<context>
    <name>CertificatePdf</name>
    <message>
        <location filename="../runner/certificatepdf.cpp" line="+13" />
        <source>The certificate could not be printed.
%1

Do you want to save it as a PDF file instead?</source>
        <translation>Не удалось напечатать грамоту.
%1

Сохранить её как файл PDF?</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Save Certificate as PDF</source>
        <translation>Сохранить грамоту как PDF</translation>
    </message>
    <message>
        <location line="+2" />
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>A file type of the Save dialog: keep the | and the pattern *.pdf exactly.</extracomment>
        <translation>Файлы PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The certificate could not be saved as "%1".
%2</source>
        <translation>Не удалось сохранить грамоту как «%1».
%2</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <location filename="../common/codepage.cpp" line="+34" />
        <source>Thai</source>
        <extracomment>The script or region of a Windows code page, as in "874 (Thai)".</extracomment>
        <translation>Тайская</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Central European</source>
        <translation>Центральноевропейская</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Western European</source>
        <translation>Западноевропейская</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Greek</source>
        <translation>Греческая</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Turkish</source>
        <translation>Турецкая</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Arabic</source>
        <translation>Арабская</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Baltic</source>
        <translation>Балтийская</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Vietnamese</source>
        <translation>Вьетнамская</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Japanese</source>
        <translation>Японская</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Simplified Chinese</source>
        <translation>Упрощённый китайский</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Korean</source>
        <translation>Корейская</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Traditional Chinese</source>
        <translation>Традиционный китайский</translation>
    </message>
    <message>
        <location line="+341" />
        <source>%1 to %2</source>
        <extracomment>A range of code page numbers, as in "1250 to 1258".</extracomment>
        <translation>с %1 по %2</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <location filename="../platform/core/filesystem.cpp" line="+224" />
        <source>a symbolic link stands under that name, and this file is never reached through one</source>
        <translation>под этим именем стоит символическая ссылка, а этот файл никогда не открывается через ссылку</translation>
    </message>
    <message>
        <location line="+3" />
        <source>something that is not a regular file stands under that name</source>
        <translation>под этим именем стоит не обычный файл</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../runner/form1.cpp" line="+132" />
        <source>&amp;NEXT QUESTION</source>
        <extracomment>Button of the question screen. The key N moves on in every language and keyboard layout: keep N as the access letter, as "(&amp;N)" after the words if they have no N.</extracomment>
        <translation>ДАЛЕЕ (&amp;N)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;EXIT</source>
        <extracomment>Button of the question screen that ends the program. The key E works in every language: keep E as the access letter, as "(&amp;E)" after the word if it has no E.</extracomment>
        <translation>ВЫХОД (&amp;E)</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Question # %1</source>
        <extracomment>Caption over the question: %1 is the number of the question being asked.</extracomment>
        <translation>Вопрос № %1</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <location filename="../runner/form3.cpp" line="+21" />
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ВВЕДИТЕ ВАШЕ ИМЯ ДЛЯ ГРАМОТЫ</translation>
    </message>
    <message>
        <location line="+55" />
        <source>PRINT</source>
        <extracomment>Result screen: prints the certificate and ends the program. Capitals, as the other captions of this screen.</extracomment>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+3" />
        <source>EXIT</source>
        <extracomment>Result screen: ends the program.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+14" />
        <source>YOU MADE </source>
        <extracomment>Result screen, before the percentage: "YOU MADE 80%, YOUR GRADE IS:", then the grade letter A to F. Result screen, after the percentage; the grade letter follows in a panel of its own.</extracomment>
        <translation>ВАШ РЕЗУЛЬТАТ </translation>
    </message>
    <message>
        <location line="+0" />
        <source>, YOUR GRADE IS:</source>
        <translation>, ВАША ОЦЕНКА:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>TOTAL TIME ELAPSED : </source>
        <extracomment>Result screen, before the time the run took, as 0:05:12.</extracomment>
        <translation>ВСЕГО ВРЕМЕНИ : </translation>
    </message>
    <message>
        <location line="+2" />
        <source>TOTAL NUMBER OF QUESTION : </source>
        <extracomment>Result screen, before the number of questions asked.</extracomment>
        <translation>ВСЕГО ВОПРОСОВ : </translation>
    </message>
    <message>
        <location line="+2" />
        <source>TODAY'S DATE : </source>
        <extracomment>Result screen, before the date in the system's short date format.</extracomment>
        <translation>СЕГОДНЯ : </translation>
    </message>
    <message>
        <location line="+35" />
        <source>ENTER YOUR NAME</source>
        <translation>ВАШЕ ИМЯ</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Do you want to run another session?</source>
        <translation>Пройти тест ещё раз?</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../runner/helptext.cpp" line="+16" />
        <source>Test files are read and written in code page %1. The administrator chooses it with codepage= in the [files] section of %2.</source>
        <translation>Файлы тестов читаются и записываются в кодовой странице %1. Администратор выбирает её строкой codepage= в разделе [files] файла %2.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>The easiest and fastest way to create multiple choice tests.</source>
        <translation>Самый простой и быстрый способ создавать тесты с выбором ответа.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>1- Edit test file - allows user creating test file.</source>
        <translation>1- Изменить файл теста - создание файла теста.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>2- Enable selecting file - allows user selecting test file.  You need to have authorize code to change this option.  After install the software, the default authorize code is: </source>
        <translation>2- Разрешить выбор файла теста - вы сами выбираете файл теста.  Чтобы изменить это, нужен код доступа.  После установки программы код доступа такой: </translation>
    </message>
    <message>
        <location line="+5" />
        <source>3- Disable selecting file - allows user running from predifined test file, Also you need to have authorize code to change this option. Select the test file that you want it to be automatically loaded from the Open file dialog box.</source>
        <translation>3- Запретить выбор файла теста - всегда загружается один постоянный файл теста. Для этого тоже нужен код доступа. В окне «Открыть» выберите файл теста, который будет загружаться сам.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>4- Help - displays the help information.</source>
        <translation>4- Справка - показывает эту справку.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>8- Continue - Start loading the test file.  If you selected the Enable selecting file option then you have the opportunity to select test file from a dialog box file open otherwise the program automatically load the predefined test file.  If you select the number of questions to work with less than maximum number then program will randomly pick the questions from the test file but not 2 questions twice in the same session.</source>
        <translation>8- Продолжить - загружает файл теста.  Если выбор файла теста разрешён, вы выбираете его в окне «Открыть», иначе программа сама загружает постоянный файл теста.  Если выбрать меньше вопросов, чем их всего, программа берёт вопросы из файла теста случайно, но ни один вопрос не повторяется за один раз.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>9- The full score is taken on the first pick.  You can continue to pick the choices to find the correct answer but the next run the answer may not be in the same order either the questions may be in the same order. They are in random orders in each run</source>
        <translation>9- Баллы дают только за первый выбор.  Можно выбирать дальше, пока не найдёте правильный ответ, но в следующий раз ответы и вопросы могут идти в другом порядке. Каждый раз порядок случайный</translation>
    </message>
    <message>
        <location line="+7" />
        <source>10- Editing test file - It is a tool to create test files. Maximum of 255 characters for each question and answer.</source>
        <translation>10- Изменение файла теста - инструмент для создания файлов тестов. В каждом вопросе и ответе не больше 255 знаков.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>11- Type in the information in each text boxes.  The information is automatically saved when you select the Exit button.</source>
        <translation>11- Введите текст в каждое поле.  Он сохраняется сам, когда вы нажимаете кнопку «Выход».</translation>
    </message>
    <message>
        <location line="+3" />
        <source>12- The Quorrel System 1 automatically detect how many questions are in the test file when loading the test file.</source>
        <translation>12- Quorrel System 1 при загрузке файла теста сама считает, сколько в нём вопросов.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>something that is not a file has that name</source>
        <translation>под этим именем стоит не файл</translation>
    </message>
</context>
<context>
    <name>InstallSettings</name>
    <message>
        <location filename="../common/installsettings.cpp" line="+21" />
        <source>Ask your teacher or administrator.</source>
        <translation>Обратитесь к учителю или администратору.</translation>
    </message>
    <message>
        <location line="+27" />
        <source>it is a link that leads to no file</source>
        <translation>это ссылка, которая не ведёт ни к какому файлу</translation>
    </message>
    <message>
        <location line="+9" />
        <source>it is a link to something that does not exist</source>
        <translation>это ссылка на то, чего нет</translation>
    </message>
    <message>
        <location line="+64" />
        <source>cannot be opened by this account</source>
        <translation>не открывается под этой учётной записью</translation>
    </message>
    <message>
        <location line="+3" />
        <source>is not a folder</source>
        <translation>не является папкой</translation>
    </message>
    <message>
        <location line="+2" />
        <source>is a link to something that does not exist</source>
        <translation>это ссылка на то, чего нет</translation>
    </message>
    <message>
        <location line="+2" />
        <source>does not exist</source>
        <translation>не существует</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be reached by this account</source>
        <translation>недоступна для этой учётной записи</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The installation settings file %1 cannot be read (%2), so the state folder that holds the authorize code and the choice of test file is not known. %3</source>
        <translation>Не удаётся прочитать файл настроек установки %1 (%2), поэтому неизвестна папка состояния, где хранятся код доступа и выбор файла теста. %3</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The state folder %1, which state= in the [folders] section of %2 names, %3, so the authorize code and the choice of test file cannot be read.</source>
        <translation>Папка состояния %1, которую называет state= в разделе [folders] файла %2, %3, поэтому код доступа и выбор файла теста прочитать нельзя.</translation>
    </message>
    <message>
        <location line="+5" />
        <source> (A ; or # starts a comment only at the start of a line.)</source>
        <translation> (Знак ; или # начинает комментарий только в начале строки.)</translation>
    </message>
    <message>
        <location line="+14" />
        <source> Test files are read and written in code page %1 until it is changed.</source>
        <translation> Пока это не исправлено, файлы тестов читаются и записываются в кодовой странице %1.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The setting codepage= in the [files] section of %1 is "%2", which is not a code page these programs know: %3.</source>
        <translation>Настройка codepage= в разделе [files] файла %1 равна «%2», а такой кодовой страницы эти программы не знают: %3.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The setting codepage= in the [files] section of %1 names code page %2, which this build cannot convert: its Unicode library has no converter for it.</source>
        <translation>Настройка codepage= в разделе [files] файла %1 называет кодовую страницу %2, которую эта сборка не умеет преобразовывать: в её библиотеке Unicode нет такого преобразователя.</translation>
    </message>
</context>
<context>
    <name>LoadTest</name>
    <message>
        <location filename="../runner/loadtest.cpp" line="+18" />
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO </source>
        <translation>СКОЛЬКО ВОПРОСОВ ВЫ ХОТИТЕ? НЕ БОЛЬШЕ </translation>
    </message>
    <message>
        <location line="+10" />
        <source>Open Data File</source>
        <extracomment>Title of the Open dialog that picks the test file.</extracomment>
        <translation>Открыть файл теста</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Text Files (*.txt) | *.txt|All Files (*.*)|*.* </source>
        <extracomment>The file types of the Open dialog: keep the | separators and the patterns (*.txt), (*.*) exactly; translate only the names.</extracomment>
        <translation>Текстовые файлы (*.txt) | *.txt|Все файлы (*.*)|*.* </translation>
    </message>
    <message>
        <location filename="../runner/loadtest.h" line="+21" />
        <source>There is no data file or there is a problem in data file!</source>
        <translation>Нет файла теста, или в файле теста ошибка!</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <location filename="../common/localfile.cpp" line="+36" />
        <source>it is a link to something that does not exist</source>
        <translation>это ссылка на то, чего нет</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+52" />
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <location line="-51" />
        <location line="+54" />
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <location line="-27" />
        <source>the file does not exist</source>
        <translation>файла нет</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the file is a symbolic link, and it is never read through one</source>
        <translation>файл является символической ссылкой, а через ссылку он никогда не читается</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the file cannot be opened: %1</source>
        <translation>файл не открывается: %1</translation>
    </message>
    <message>
        <location line="+24" />
        <source>it is a symbolic link, and it is never read through one</source>
        <translation>это символическая ссылка, а через ссылку файл никогда не читается</translation>
    </message>
</context>
<context>
    <name>MarkerBox</name>
    <message>
        <location filename="../runner/markerbox.cpp" line="+23" />
        <source>Picked</source>
        <translation>Выбран</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Right answer</source>
        <translation>Правильный ответ</translation>
    </message>
</context>
<context>
    <name>MciError</name>
    <message>
        <location filename="../platform/core/mcierror.cpp" line="+11" />
        <source>The command names no sound file.</source>
        <translation>В команде нет звукового файла.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The command is not one of Open, Play or Close.</source>
        <extracomment>Open, Play and Close are command words of the sound files' commands: keep them in English.</extracomment>
        <translation>Команда не Open, не Play и не Close.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The command has a word too many. A sound file name must not contain blanks.</source>
        <translation>В команде лишнее слово. В имени звукового файла не должно быть пробелов.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Play needs the word wait: a sound can only be played to its end.</source>
        <translation>Для Play нужно слово wait: звук можно проиграть только до конца.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The sound file was not found.</source>
        <translation>Звуковой файл не найден.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The sound file could not be read.</source>
        <translation>Не удалось прочитать звуковой файл.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The sound file is too large to be played.</source>
        <translation>Звуковой файл слишком большой для воспроизведения.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>There is no sound device for this type of file. Only wave files (.wav) can be played.</source>
        <translation>Для такого файла нет звукового устройства. Воспроизводятся только файлы wave (.wav).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file is not a wave file, or it is damaged.</source>
        <translation>Это не файл wave, или он повреждён.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The wave file is in a format that cannot be played. Use PCM with 8 or 16 bits, mono or stereo.</source>
        <translation>Файл wave в формате, который нельзя воспроизвести. Используйте PCM 8 или 16 бит, моно или стерео.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>No sound device is open under this name.</source>
        <translation>Под этим именем звуковое устройство не открыто.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A sound device is already open under this name.</source>
        <translation>Под этим именем звуковое устройство уже открыто.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No sound output is available.</source>
        <translation>Нет вывода звука.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The sound output failed while the sound was playing.</source>
        <translation>Вывод звука сломался во время воспроизведения.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The sound did not end in the expected time and was stopped.</source>
        <translation>Звук не закончился вовремя и был остановлен.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The sound output does not answer.</source>
        <translation>Вывод звука не отвечает.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The sound part of the program (quorrel-sound) is missing or damaged.</source>
        <translation>Звуковая часть программы (quorrel-sound) отсутствует или повреждена.</translation>
    </message>
</context>
<context>
    <name>PlayWav</name>
    <message>
        <location filename="../runner/wave.cpp" line="+21" />
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <location filename="../platform/printer.cpp" line="+33" />
        <source>The printing part of the program is missing or damaged: %1</source>
        <translation>Часть программы для печати отсутствует или повреждена: %1</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <location filename="../platform/process.cpp" line="+19" />
        <source>it is not a program</source>
        <translation>это не программа</translation>
    </message>
    <message>
        <location line="+1" />
        <source>it does not exist</source>
        <translation>его нет</translation>
    </message>
</context>
<context>
    <name>Runner::startfor</name>
    <message>
        <location filename="../runner/startfor.cpp" line="+12" />
        <source>Backdrop</source>
        <translation>Фон</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../runner/settingsfile.cpp" line="+43" />
        <source>The settings file %1 cannot be read, so no test can be started. %2</source>
        <translation>Не удаётся прочитать файл настроек %1, поэтому тест начать нельзя. %2</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The settings file %1 cannot be read (%2), so no test can be started. Ask your teacher or administrator to make it readable.</source>
        <translation>Не удаётся прочитать файл настроек %1 (%2), поэтому тест начать нельзя. Попросите учителя или администратора открыть файл для чтения.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The settings file %1 names no test file, so no test can be started. Ask your teacher or administrator to choose the test file again.</source>
        <translation>В файле настроек %1 не указан файл теста, поэтому тест начать нельзя. Попросите учителя или администратора снова выбрать файл теста.</translation>
    </message>
</context>
<context>
    <name>ShowShortHelp</name>
    <message>
        <location filename="../runner/shorthelp.cpp" line="+11" />
        <source>help</source>
        <extracomment>The whole text of the short help box (key F1 on the question screen), before the test's own introduction and help.</extracomment>
        <translation>справка</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <location filename="../platform/systemprinter.cpp" line="+60" />
        <source>The page could not be started.</source>
        <translation>Не удалось начать страницу.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The page could not be finished.</source>
        <translation>Не удалось закончить страницу.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Nothing was written to the file.</source>
        <translation>В файл ничего не записано.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No printer is installed, or none is set as the default printer.</source>
        <translation>Принтер не установлен или не выбран принтер по умолчанию.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The print command "lp" was not found.</source>
        <translation>Команда печати «lp» не найдена.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>No temporary file could be made for the page: %1</source>
        <translation>Не удалось создать временный файл для страницы: %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The page could not be written for the printer: %1</source>
        <translation>Не удалось записать страницу для принтера: %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Certificate</source>
        <translation>Грамота</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The print command could not be started: %1</source>
        <translation>Не удалось запустить команду печати: %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The printer did not answer.</source>
        <translation>Принтер не ответил.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The printer "%1" did not answer.</source>
        <translation>Принтер «%1» не ответил.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The printer "%1" did not take the page. %2</source>
        <translation>Принтер «%1» не принял страницу. %2</translation>
    </message>
    <message>
        <location line="+10" />
        <source>No file name was given.</source>
        <translation>Имя файла не указано.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The file could not be written. Check the folder exists and you may write in it.</source>
        <translation>Не удалось записать файл. Проверьте, что папка существует и в неё можно писать.</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <location filename="../common/testfile.cpp" line="+77" />
        <source>the file is %1 bytes long, too short for the header record</source>
        <translation>длина файла %1 байт, это мало для записи заголовка</translation>
    </message>
    <message>
        <location line="+7" />
        <source>the file holds only the header record, no question records</source>
        <translation>в файле только запись заголовка, вопросов нет</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the file holds %1 question records; the runner loads at most %2</source>
        <translation>в файле %1 вопросов; программа теста загружает не больше %2</translation>
    </message>
    <message>
        <location line="+23" />
        <location line="+12" />
        <source>blank, not a number</source>
        <translation>пусто, а не число</translation>
    </message>
    <message>
        <location line="-11" />
        <source>'%1' is not a whole number from -32768 to 32767</source>
        <translation>'%1' — не целое число от -32768 до 32767</translation>
    </message>
    <message>
        <location line="+12" />
        <source>'%1' is not a number</source>
        <translation>'%1' — не число</translation>
    </message>
    <message>
        <location line="+7" />
        <source>the file could not be read from here on: %1</source>
        <translation>дальше этого места файл не читается: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the file ended after %1 of its %2 bytes; it may have been changed while it was read</source>
        <translation>файл закончился после %1 из %2 байт; возможно, его изменили во время чтения</translation>
    </message>
</context>
<context>
    <name>startfrm</name>
    <message>
        <location filename="../runner/startfrm.cpp" line="+68" />
        <source>Quorrel system #1 title picture</source>
        <translation>Заставка Quorrel system #1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>WELCOME </source>
        <extracomment>Caption of the big button of the main window, a greeting; it does nothing when clicked.</extracomment>
        <translation>ДОБРО ПОЖАЛОВАТЬ </translation>
    </message>
    <message>
        <location line="+24" />
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Edit test file</source>
        <translation>Изменить файл теста</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enable selecting test file</source>
        <translation>Разрешить выбор файла теста</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disable selecting test file</source>
        <translation>Запретить выбор файла теста</translation>
    </message>
    <message>
        <location line="+1" />
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+3" />
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Auto help</source>
        <extracomment>Menu item with a check mark: show the help when the program starts.</extracomment>
        <translation>Справка при запуске</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Continue</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <location line="+49" />
        <source>The test file editor %1 could not be started: %2.</source>
        <translation>Не удалось запустить редактор файлов тестов %1: %2.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Auto help stays off: the file %1 could not be deleted (%2).</source>
        <translation>Справка при запуске остаётся выключенной: не удалось удалить файл %1 (%2).</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Auto help stays on: the file %1 could not be created (%2).</source>
        <translation>Справка при запуске остаётся включённой: не удалось создать файл %1 (%2).</translation>
    </message>
</context>
</TS>