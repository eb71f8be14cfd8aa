<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../runner/aboutbox.cpp" line="+33"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Application icon</source>
        <translation>Programmsymbol</translation>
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
        <translation>Testdateien: Codepage %1</translation>
    </message>
</context>
<context>
    <name>AccessDialog</name>
    <message>
        <location filename="../runner/accessdialog.cpp" line="+25"/>
        <source>Password</source>
        <extracomment>Title of the box that asks for the authorize code.</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type in your authorize number</source>
        <translation>Gib deinen Freigabecode ein</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter</source>
        <extracomment>Button: accepts the typed authorize code (to enter, not the key).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../runner/menuswitches.cpp" line="+34"/>
        <source>Selecting the test file stays disabled: the settings file %1 could not be deleted (%2).</source>
        <translation>Die Auswahl der Testdatei bleibt gesperrt: Die Einstellungsdatei %1 konnte nicht gelöscht werden (%2).</translation>
    </message>
    <message>
        <location filename="../runner/settingsfile.cpp" line="+86"/>
        <source>The test file %1 can&apos;t be made the predefined test file: its name holds a double quote or a line break.</source>
        <translation>Die Testdatei %1 kann nicht die feste Testdatei werden: Ihr Name enthält ein doppeltes Anführungszeichen oder einen Zeilenumbruch.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be written: %2</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <location filename="../convert/aiken.cpp" line="+58"/>
        <source>%1; a test question has four, A to D</source>
        <translation>%1; eine Testfrage hat vier, A bis D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 option</source>
        <translation>1 Antwortmöglichkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 options</source>
        <translation>%1 Antwortmöglichkeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the ANSWER: line names no option</source>
        <translation>die Zeile ANSWER: nennt keine Antwortmöglichkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the options are lettered %1, not A, B, C, D</source>
        <translation>die Antwortmöglichkeiten heißen %1, nicht A, B, C, D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the answer &apos;%1&apos; is not one of A, B, C, D</source>
        <translation>die Antwort &apos;%1&apos; ist nicht A, B, C oder D</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+45"/>
        <source>no ANSWER: line after the options</source>
        <translation>keine Zeile ANSWER: nach den Antwortmöglichkeiten</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>an ANSWER: line without a question</source>
        <translation>eine Zeile ANSWER: ohne Frage</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no ANSWER: line before the next question</source>
        <translation>keine Zeile ANSWER: vor der nächsten Frage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the options are lettered %1, not A, B, C, D; no ANSWER: line before the next question</source>
        <translation>die Antwortmöglichkeiten heißen %1, nicht A, B, C, D; keine Zeile ANSWER: vor der nächsten Frage</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line %1 is neither an option (&quot;B. ...&quot;) nor an ANSWER: line</source>
        <translation>Zeile %1 ist weder eine Antwortmöglichkeit (&quot;B. ...&quot;) noch eine Zeile ANSWER:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the introduction and help texts have no place in Aiken</source>
        <translation>für die Einleitung und die Hilfe gibt es in Aiken keinen Platz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line breaks become spaces in Aiken</source>
        <translation>Zeilenumbrüche werden in Aiken zu Leerzeichen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the sound file &apos;%1&apos; has no place in Aiken</source>
        <translation>für die Tondatei &apos;%1&apos; gibt es in Aiken keinen Platz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an Aiken question cannot be without text</source>
        <translation>eine Aiken-Frage kann nicht ohne Text sein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>an Aiken question cannot start with ANSWER:</source>
        <translation>eine Aiken-Frage kann nicht mit ANSWER: beginnen</translation>
    </message>
</context>
<context>
    <name>AuthorizeCodeFile</name>
    <message>
        <location filename="../common/authorizecodefile.cpp" line="+92"/>
        <source>The authorize-code file %1 cannot be read, so no authorize code can be accepted now. %2</source>
        <translation>Die Freigabecode-Datei %1 kann nicht gelesen werden, daher kann jetzt kein Freigabecode angenommen werden. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The authorize-code file %1 cannot be read (%2), so no authorize code can be accepted now. Ask your teacher or administrator to make it readable.</source>
        <translation>Die Freigabecode-Datei %1 kann nicht gelesen werden (%2), daher kann jetzt kein Freigabecode angenommen werden. Die Lehrkraft oder der Administrator kann sie lesbar machen.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+99"/>
        <source>The authorize-code file %1 could not be written: the code could not be hashed.</source>
        <translation>Die Freigabecode-Datei %1 konnte nicht geschrieben werden: Der Prüfwert des Codes konnte nicht berechnet werden.</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The authorize-code file %1 is damaged, so no authorize code can be accepted. An administrator can reset it by deleting the file: the initial authorize code is then in force again.</source>
        <translation>Die Freigabecode-Datei %1 ist beschädigt, daher kann kein Freigabecode angenommen werden. Ein Administrator kann sie zurücksetzen, indem er die Datei löscht: Dann gilt wieder der erste Freigabecode.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The authorize-code file has not been read yet.</source>
        <translation>Die Freigabecode-Datei wurde noch nicht gelesen.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The authorize-code file %1 could not be written: %2. Ask your teacher or administrator.</source>
        <translation>Die Freigabecode-Datei %1 konnte nicht geschrieben werden: %2. Die Lehrkraft oder der Administrator kann helfen.</translation>
    </message>
    <message>
        <location filename="../common/authorizecodefile.h" line="+85"/>
        <source>Your temporary password is:  </source>
        <translation>Vorläufiges Passwort:  </translation>
    </message>
</context>
<context>
    <name>CertificatePdf</name>
    <message>
        <location filename="../runner/certificatepdf.cpp" line="+17"/>
        <source>The certificate could not be printed.
%1

Do you want to save it as a PDF file instead?</source>
        <translation>Die Urkunde konnte nicht gedruckt werden.
%1

Möchtest du sie stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save Certificate as PDF</source>
        <translation>Urkunde als PDF speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>A file type of the Save dialog: keep the | and the pattern *.pdf exactly.</extracomment>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The certificate could not be saved as &quot;%1&quot;.
%2</source>
        <translation>Die Urkunde konnte nicht als „%1“ gespeichert werden.
%2</translation>
    </message>
</context>
<context>
    <name>ChangedUnderneath</name>
    <message>
        <location filename="../editor/changedunderneath.cpp" line="+111"/>
        <source>This test file has been changed by another program since this editor last read or wrote it, so nothing was written.

Choose Reload to read it as it is now, or Save mine as a copy to keep this editor&apos;s version in a new file beside it.</source>
        <translation>Diese Testdatei wurde von einem anderen Programm geändert, seit dieser Editor sie zuletzt gelesen oder geschrieben hat, daher wurde nichts geschrieben.

Wählen Sie „Neu laden“, um sie so zu lesen, wie sie jetzt ist, oder „Meine als Kopie speichern“, um die Fassung dieses Editors in einer neuen Datei daneben zu behalten.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This editor&apos;s version could not be saved as %1: %2 Nothing has been written, and your work stays in the editor.</source>
        <translation>Die Fassung dieses Editors konnte nicht als %1 gespeichert werden: %2 Es wurde nichts geschrieben, und Ihre Arbeit bleibt im Editor.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This editor&apos;s version has been saved as %1, but its folder could not be saved to the disk (%2), so a power cut may yet take the copy away. Your work stays in the editor.</source>
        <translation>Die Fassung dieses Editors wurde als %1 gespeichert, aber ihr Ordner konnte nicht auf die Festplatte geschrieben werden (%2), sodass ein Stromausfall die Kopie noch verschwinden lassen kann. Ihre Arbeit bleibt im Editor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This editor&apos;s version has been saved as %1. The test file is read again as it is now.</source>
        <translation>Die Fassung dieses Editors wurde als %1 gespeichert. Die Testdatei wird neu gelesen, wie sie jetzt ist.</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <location filename="../convert/check.cpp" line="+43"/>
        <source>holds bytes that are no character in code page %1; is the file in another code page?</source>
        <translation>enthält Bytes, die in der Codepage %1 kein Zeichen sind; ist die Datei in einer anderen Codepage?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>fills all %1 bytes; the text was likely cut: &apos;...%2&apos;</source>
        <translation>füllt alle %1 Byte; der Text wurde wohl abgeschnitten: &apos;...%2&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is outside %2 to %3; the runner shows the questions at %4 points</source>
        <translation>%1 liegt nicht zwischen %2 und %3; das Testprogramm zeigt die Fragen in %4 Punkt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the same as %1: &apos;%2&apos;</source>
        <translation>dasselbe wie %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 holds a NUL byte, so it names no file; the editor removes the name when it saves the record</source>
        <translation>%1 enthält ein NUL-Byte und nennt daher keine Datei; der Editor entfernt den Namen, wenn er den Eintrag speichert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; (%2) is %3 bytes long, too short for a sound; the editor removes the name when it saves the record</source>
        <translation>&apos;%1&apos; (%2) ist %3 Byte lang, zu kurz für einen Ton; der Editor entfernt den Namen, wenn er den Eintrag speichert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is in none of the folders the runner looks in: %1</source>
        <translation>ist in keinem der Ordner, in denen das Testprogramm sucht: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; %2; the editor removes the name when it saves the record</source>
        <translation>&apos;%1&apos; %2; der Editor entfernt den Namen, wenn er den Eintrag speichert</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+9"/>
        <source>error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <source>warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <location line="-6"/>
        <source>record %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1, %2</source>
        <translation>Eintrag %1, %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../convert/clioptions.cpp" line="+63"/>
        <source>%1 %2: unknown option</source>
        <translation>%1 %2: unbekannte Option</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--%1 is given twice</source>
        <translation>--%1 ist zweimal angegeben</translation>
    </message>
    <message numerus="yes">
        <location filename="../convert/clicommands.cpp" line="+48"/>
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../convert/clioptions.cpp" line="+19"/>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices, as in &quot;gift, aiken, csv or moodlexml&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of all things named, as in &quot;gift, aiken, csv and moodlexml&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../convert/resultscommand.cpp" line="+33"/>
        <source>
Try &apos;quorrel-convert --help&apos;.
</source>
        <translation>
Siehe &apos;quorrel-convert --help&apos;.
</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 %2: the code pages are %3</source>
        <translation>%1 %2: die Codepages sind %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>quorrel-convert: warning: </source>
        <extracomment>Before a problem with the installation settings.</extracomment>
        <translation>quorrel-convert: Warnung: </translation>
    </message>
    <message>
        <location filename="../convert/clicommands.cpp" line="+23"/>
        <source>%1 takes one input file</source>
        <translation>%1 nimmt eine Eingabedatei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import needs an output file: -o FILE</source>
        <translation>import braucht eine Ausgabedatei: -o DATEI</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--font-size %1: give a whole number from %2 to %3</source>
        <translation>--font-size %1: geben Sie eine ganze Zahl von %2 bis %3 an</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--delimiter %1: give one character, or tab, comma or semicolon</source>
        <translation>--delimiter %1: geben Sie ein Zeichen an, oder tab, comma oder semicolon</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../convert/resultscommand.cpp" line="+209"/>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n question(s) written to %1</source>
        <translation>
            <numerusform>%n Frage in %1 geschrieben</numerusform>
            <numerusform>%n Fragen in %1 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n question(s) written to %1 in code page %2</source>
        <translation>
            <numerusform>%n Frage in der Codepage %2 in %1 geschrieben</numerusform>
            <numerusform>%n Fragen in der Codepage %2 in %1 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <location line="-210"/>
        <location filename="../convert/resultscommand.cpp" line="-215"/>
        <source>warning: %1</source>
        <extracomment>A note of the converter, after the file&apos;s name and place: its kind, then what it says.</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: %1</source>
        <extracomment>A question left out of the output, then why.</extracomment>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>%n skipped</source>
        <extracomment>How many questions were left out of the output.</extracomment>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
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
        <translation>--%1 %2: die Formate sind %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>say which format with --%1 %2</source>
        <translation>geben Sie das Format mit --%1 %2 an</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+95"/>
        <source>record %1</source>
        <extracomment>Where in a test file a note points: a record and its number.</extracomment>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>check takes one or more test files</source>
        <translation>check nimmt eine oder mehrere Testdateien</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>: the runner accepts it: </source>
        <extracomment>After a file name, before the number of questions and warnings.</extracomment>
        <translation>: das Testprogramm nimmt sie an: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: the runner refuses it: </source>
        <translation>: das Testprogramm lehnt sie ab: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dump takes one or more test files</source>
        <translation>dump nimmt eine oder mehrere Testdateien</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>transcode takes one test file</source>
        <translation>transcode nimmt eine Testdatei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>transcode needs an output file: -o FILE</source>
        <translation>transcode braucht eine Ausgabedatei: -o DATEI</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>transcode needs --from N and --to M, the code pages: %1</source>
        <translation>transcode braucht --from N und --to M, die Codepages: %1</translation>
    </message>
    <message>
        <location filename="../convert/cli.cpp" line="+42"/>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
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
        <translation>Aufruf:
  quorrel-convert import [--from %1] [Optionen] INPUT -o TESTFILE
  quorrel-convert export [--to %2] [--delimiter D] [--codepage N] [--force] TESTFILE
                         [-o OUTPUT]
  quorrel-convert check [--codepage N] TESTFILE...
  quorrel-convert dump [--codepage N] TESTFILE...
  quorrel-convert transcode --from N --to M [--replace] [--cut] [--force] TESTFILE -o OUTPUT
  quorrel-convert results FOLDER [--test TESTFILE] --runs | --items | --gradebook first|last|best
                         [--identity account|certificate] [--practice] [--bom]
                         [--separator ,|;|tab] [-o OUTPUT]
  quorrel-convert --help | --version

import liest Fragen aus einer UTF-8-Textdatei oder Moodle-XML-Datei und schreibt eine Testdatei für
quorrel1 und pennick; HTML in den Fragen wird der reine Text, den ein Lernender liest.
export schreibt die Fragen einer Testdatei als Text (ohne -o in die Standardausgabe).
check nennt jeden Grund, aus dem quorrel1 eine Testdatei ablehnen würde, und was sonst falsch aussieht.
dump zeigt die Einträge einer Testdatei als Text.
transcode schreibt eine Testdatei aus der Codepage N in die Codepage M um; es lehnt eine Datei mit
Zeichen ab, die M nicht fassen kann, und nennt jedes, außer --replace schreibt sie als &apos;?&apos;, und eine
Datei mit Texten, die in M mehr Byte brauchen, als ihr Feld fasst, und nennt jeden, außer --cut
schneidet sie ab.
results schreibt als CSV die Durchläufe, die ein Ergebnisordner festhält, die Aufgabenanalyse jedes Tests
oder eine Notenliste mit dem ersten, letzten oder besten Prozentwert jedes Lernenden; --test nimmt nur
die Durchläufe dieser Datei, wie sie jetzt ist; --identity certificate geht nach dem Namen, der für
die Urkunde eingegeben wurde (ein gemeinsames Konto).
--practice zählt die Übungsdurchläufe der Lernenden (zweite Versuche an den verfehlten Fragen) in der
Aufgabenanalyse und im Notenbuch mit, die sie sonst nur auflisten.

Optionen:
  --from, --to FORMAT   %3;
                        ohne sie entscheidet die Endung %4
  -o, --output FILE     die zu schreibende Datei; export schreibt ohne sie oder mit - in die
                        Standardausgabe
  --title TEXT          der Titel des Tests (Vorgabe: der Name der Eingabedatei)
  --font-size N         Schriftgröße der Fragen in Punkt, 10 bis 60 (Vorgabe: 20)
  --intro TEXT          die Einleitung (Vorgabe: keine)
  --help-text TEXT      die Hilfe (Vorgabe: keine)
  --delimiter D         Trennzeichen der CSV-Spalten: ein Zeichen, tab, comma oder semicolon
                        (Vorgabe: ,)
  --codepage N          die Codepage der Testdatei: 874, 1250 bis 1258, 932, 936, 949 oder 950
                        (Vorgabe: codepage= in quorrel.ini, sonst 1252); für import, export, check,
                        dump
  --replace             transcode: &apos;?&apos; für jedes Zeichen schreiben, das die Codepage M nicht fasst
  --cut                 transcode: jeden Text abschneiden, der in der Codepage M zu lang für sein
                        Feld ist
  --force               erlauben, dass die Ausgabedatei die Eingabedatei ist
  --bom                 results: die CSV mit einer Byte-Order-Mark (UTF-8) beginnen (für eine
                        Tabellenkalkulation)
  --separator S         results: das Trennzeichen zwischen den Zellen: &apos;,&apos;, &apos;;&apos; oder tab
                        (Vorgabe: ,)

Rückgabewert: 0 fertig (check: das Testprogramm nimmt jede Datei an), 1 das Testprogramm lehnt
eine Datei ab, keine Frage konnte importiert werden oder die Codepage kann den größten Teil eines
Textes nicht fassen, oder transcode hat die Datei abgelehnt, 2 falscher Befehl oder falsche Option,
3 eine Eingabedatei kann nicht gelesen werden, 4 die Ausgabedatei kann nicht geschrieben werden.

Quorrel ist freie Software unter der GNU General Public License, Version 3 oder jeder späteren.
</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <location filename="../common/codepagetables.cpp" line="+22"/>
        <source>Thai</source>
        <extracomment>The script or region of a Windows code page, as in &quot;874 (Thai)&quot;.</extracomment>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplified Chinese</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traditional Chinese</source>
        <translation>Traditionelles Chinesisch</translation>
    </message>
    <message>
        <location filename="../common/codepage.cpp" line="+59"/>
        <source>%1 to %2</source>
        <extracomment>A range of code page numbers, as in &quot;1250 to 1258&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <location filename="../convert/convert.cpp" line="+36"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: the output is the input file; give another output file, or --force to replace the input</source>
        <translation>%1: die Ausgabe ist die Eingabedatei; geben Sie eine andere Ausgabedatei an oder --force, um die Eingabe zu ersetzen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; nichts wurde geschrieben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: no question fits a test; nothing was written</source>
        <translation>%1: keine Frage passt in einen Test; nichts wurde geschrieben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: nothing was written</source>
        <translation>%1: nichts wurde geschrieben</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 is empty, and is exported so</source>
        <translation>%1 ist leer und wird so exportiert</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds bytes that are no character in code page %2</source>
        <translation>%1: enthält Bytes, die in der Codepage %2 kein Zeichen sind</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>; each becomes &apos;?&apos;</source>
        <translation>; jedes wird zu &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 bytes long in code page %3; only the first %4 bytes are kept, up to &apos;...%5&apos;</source>
        <translation>%1 ist in der Codepage %3 %2 Byte lang; nur die ersten %4 Byte bleiben, bis &apos;...%5&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is %2 bytes long in code page %3, and its field holds %4</source>
        <translation>%1 ist in der Codepage %3 %2 Byte lang, und sein Feld fasst %4</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: nothing was written; is the file in code page %2?</source>
        <translation>%1: nichts wurde geschrieben; ist die Datei in der Codepage %2?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--replace writes &apos;?&apos; for each character that code page %1 cannot hold</source>
        <translation>--replace schreibt &apos;?&apos; für jedes Zeichen, das die Codepage %1 nicht fassen kann</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--cut keeps of each text that is too long as much as its field holds</source>
        <translation>--cut behält von jedem zu langen Text so viel, wie sein Feld fasst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: nothing was written; %2</source>
        <translation>%1: nichts wurde geschrieben; %2</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../convert/csv.cpp" line="+69"/>
        <source>the quote opened on line %1 is never closed</source>
        <translation>das in Zeile %1 geöffnete Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>text after a closing quote on line %1</source>
        <translation>Text nach einem schließenden Anführungszeichen in Zeile %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>only the columns after the sixth hold text</source>
        <translation>nur die Spalten nach der sechsten enthalten Text</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>taken as the row of column names, not as a question: &apos;%1&apos;</source>
        <translation>als Zeile der Spaltennamen genommen, nicht als Frage: &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 column</source>
        <translation>1 Spalte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 columns</source>
        <translation>%1 Spalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; a question needs five: question, correct answer and three wrong answers (a sound file may follow)</source>
        <translation>; eine Frage braucht fünf: Frage, richtige Antwort und drei falsche Antworten (eine Tondatei kann folgen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; are the columns separated by %1? Then give --delimiter %2</source>
        <translation>; sind die Spalten durch %1 getrennt? Dann geben Sie --delimiter %2 an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the columns after the sixth (sound file) are left out</source>
        <translation>die Spalten nach der sechsten (Tondatei) werden weggelassen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the introduction and help texts have no place in CSV</source>
        <translation>für die Einleitung und die Hilfe gibt es in CSV keinen Platz</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../platform/qtdialogs.cpp" line="+74"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save mine as a copy</source>
        <translation>Meine als Kopie speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open read-only</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
</context>
<context>
    <name>Dump</name>
    <message>
        <location filename="../convert/dump.cpp" line="+54"/>
        <source>%1: %2 bytes, %3 in code page %4</source>
        <translation>%1: %2 Byte, %3 in der Codepage %4</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole record(s)</source>
        <translation>
            <numerusform>%n ganzer Eintrag</numerusform>
            <numerusform>%n ganze Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> (the header and %n question(s))</source>
        <translation>
            <numerusform> (der Kopf und %n Frage)</numerusform>
            <numerusform> (der Kopf und %n Fragen)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>record %1 cannot be read: %2</source>
        <translation>Eintrag %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
record 1, header
</source>
        <translation>
Eintrag 1, Kopf
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
record %1, question %2
</source>
        <translation>
Eintrag %1, Frage %2
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
%1 bytes after the last whole record
</source>
        <translation>
%1 Byte nach dem letzten ganzen Eintrag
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
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+119"/>
        <source>it is not an editor&apos;s lock file</source>
        <translation>es ist keine Sperrdatei eines Editors</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder of this test file cannot be written, so the editor can neither note that the file is open nor save it safely. It is opened read-only.</source>
        <translation>In den Ordner dieser Testdatei kann nicht geschrieben werden, daher kann der Editor weder vermerken, dass die Datei geöffnet ist, noch sie sicher speichern. Sie wird schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This test file may be open in another editor: the lock file beside it cannot be read (%1).</source>
        <translation>Diese Testdatei ist vielleicht in einem anderen Editor geöffnet: Die Sperrdatei daneben kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This test file is open in the editor of %1 (%2) on %3 since %4.</source>
        <translation>Diese Testdatei ist seit %4 im Editor von %1 (%2) auf %3 geöffnet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> The lock file belongs to the account %1.</source>
        <translation> Die Sperrdatei gehört dem Konto %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

But the lock file belongs to the account %1, not to %2: what it says may not be true.</source>
        <translation>

Die Sperrdatei gehört aber dem Konto %1, nicht %2: Was sie angibt, muss nicht stimmen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

That computer wrote its lock %1 ago; whether its editor still runs cannot be told from here.</source>
        <translation>

Dieser Computer hat seine Sperrdatei vor %1 geschrieben; ob sein Editor noch läuft, lässt sich von hier aus nicht erkennen.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Another editor made its lock on this test file at the same moment as this one: it is open in the editor of %1 (%2) on %3 since %4.</source>
        <translation>Ein anderer Editor hat seine Sperrdatei für diese Testdatei im selben Augenblick angelegt wie dieser: Sie ist seit %4 im Editor von %1 (%2) auf %3 geöffnet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lock file %1 was replaced or removed just after this editor made it, so another editor may have this test file open.</source>
        <translation>Die Sperrdatei %1 wurde gleich nachdem dieser Editor sie angelegt hatte ersetzt oder entfernt; ein anderer Editor hat diese Testdatei also vielleicht geöffnet.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>

This change is not saved into the test file, and the file is written no more from this editor. What you typed stays on the screen.</source>
        <translation>

Diese Änderung wird nicht in die Testdatei gespeichert, und dieser Editor schreibt die Datei nicht mehr. Was Sie eingegeben haben, bleibt auf dem Bildschirm.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The lock file %1 belongs to the account %2 and cannot be replaced (%3), so another editor that opens this test file will not be told that it is open here. It is opened for editing all the same.</source>
        <translation>Die Sperrdatei %1 gehört dem Konto %2 und kann nicht ersetzt werden (%3). Ein anderer Editor, der diese Testdatei öffnet, erfährt daher nicht, dass sie hier geöffnet ist. Sie wird trotzdem zum Bearbeiten geöffnet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock file %1 cannot be written (%2), so another editor would not be told that this test file is open. It is opened read-only.</source>
        <translation>Die Sperrdatei %1 kann nicht geschrieben werden (%2), daher würde ein anderer Editor nicht erfahren, dass diese Testdatei geöffnet ist. Sie wird schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> It is opened read-only.</source>
        <translation> Sie wird nur zum Lesen geöffnet.</translation>
    </message>
</context>
<context>
    <name>EditorPassword</name>
    <message>
        <location filename="../editor/editorpassword.cpp" line="+24"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type in your authorize number</source>
        <translation>Freigabecode eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing your authorize number </source>
        <translation>Freigabecode ändern </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Old #</source>
        <extracomment>Label before the box for the authorize code now in force.</extracomment>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New #</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify New #</source>
        <extracomment>Label before the box where the new authorize code is typed a second time.</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The new authorize number cannot be empty.</source>
        <translation>Der neue Freigabecode darf nicht leer sein.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your new password is updated, please keep it in a safe place for future use.</source>
        <translation>Ihr neues Passwort ist gespeichert. Bitte bewahren Sie es sicher auf, damit Sie es später noch wissen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This lock has no authorize number: anyone can open the test files. Please give it one with &quot;Changing your authorize number&quot;.</source>
        <translation>Diese Sperre hat keinen Freigabecode: Jeder kann die Testdateien öffnen. Bitte geben Sie ihr mit „Freigabecode ändern“ einen.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../editor/fileerror.cpp" line="+64"/>
        <source>That device appears to be unavailable.</source>
        <translation>Dieses Gerät ist anscheinend nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is not ready.</source>
        <translation>Der Datenträger ist nicht bereit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That filename is illegal.</source>
        <translation>Dieser Dateiname ist nicht erlaubt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That path doesn&apos;t exist.</source>
        <translation>Dieser Pfad existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Die Datei kann für diese Art von Zugriff nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That file is already open.</source>
        <translation>Diese Datei ist schon geöffnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker.</source>
        <translation>Diese Datei hat eine ungewöhnliche Endemarke, oder es wurde versucht, hinter dem Dateiende zu lesen.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../runner/form1.cpp" line="+115"/>
        <source>&amp;NEXT QUESTION</source>
        <extracomment>Button of the question screen. The key N moves on in every language and keyboard layout: keep N as the access letter, as &quot;(&amp;N)&quot; after the words if they have no N.</extracomment>
        <translation>&amp;NÄCHSTE FRAGE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;EXIT</source>
        <extracomment>Button of the question screen that ends the program. The key E works in every language: keep E as the access letter, as &quot;(&amp;E)&quot; after the word if it has no E.</extracomment>
        <translation>&amp;ENDE</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Question # %1</source>
        <extracomment>Caption over the question: %1 is the number of the question being asked.</extracomment>
        <translation>Frage Nr. %1</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <location filename="../runner/form3.cpp" line="+27"/>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>BITTE GIB DEINEN NAMEN FÜR DIE URKUNDE EIN</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>PRACTICE RUN: the questions missed before, asked again</source>
        <extracomment>Result screen of a second go at the questions missed; it stays on the printed certificate.</extracomment>
        <translation>ÜBUNGSDURCHLAUF: die vorher verfehlten Fragen noch einmal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R: review the questions with your first answer and the right one</source>
        <translation>R: die Fragen mit deiner ersten Antwort und der richtigen ansehen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>REVIEW (R)</source>
        <extracomment>Result screen: opens the review of the run. The key R works in every language; keep &quot;(R)&quot;.</extracomment>
        <translation>ANSEHEN (R)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Practise these again (P)</source>
        <extracomment>Result screen: starts a run of only the questions missed. The key P works in every language; keep &quot;(P)&quot;.</extracomment>
        <translation>Diese noch einmal üben (P)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>PRINT</source>
        <extracomment>Result screen: prints the certificate and ends the program. Capitals, as the other captions of this screen.</extracomment>
        <translation>Druck</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXIT</source>
        <extracomment>Result screen: ends the program.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <extracomment>Result screen: %1 is the percentage (&quot;YOU MADE 80%, YOUR GRADE IS:&quot;); the grade letter A to F follows in a panel of its own.</extracomment>
        <translation>DU HAST %1, DEINE NOTE IST:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TOTAL TIME ELAPSED : %1</source>
        <extracomment>Result screen: %1 is the time the run took, as 0:05:12.</extracomment>
        <translation>GESAMTZEIT : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <extracomment>Result screen: %1 is the number of questions asked.</extracomment>
        <translation>ANZAHL DER FRAGEN : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TODAY&apos;S DATE : %1</source>
        <extracomment>Result screen: %1 is the date in the system&apos;s short date format.</extracomment>
        <translation>HEUTE : %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ENTER YOUR NAME</source>
        <translation>DEIN NAME</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to run another session?</source>
        <translation>Möchtest du den Test noch einmal machen?</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <location filename="../convert/gift.cpp" line="+194"/>
        <source>a category line is ignored</source>
        <translation>eine Kategoriezeile wird nicht beachtet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the question title is not closed with ::</source>
        <translation>der Titel der Frage wird nicht mit :: geschlossen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no answers in { }: a description, not a question</source>
        <translation>keine Antworten in { }: eine Beschreibung, keine Frage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the answers&apos; { is not closed with }</source>
        <translation>die { der Antworten wird nicht mit } geschlossen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more than one set of answers in { }</source>
        <translation>mehr als eine Gruppe von Antworten in { }</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>an essay question does not fit a test</source>
        <translation>eine Aufsatzfrage passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numeric question does not fit a test</source>
        <translation>eine Zahlenfrage passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a true/false question does not fit a test</source>
        <translation>eine Wahr/Falsch-Frage passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a matching question does not fit a test</source>
        <translation>eine Zuordnungsfrage passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>text before the first answer in { }; answers start with = or ~</source>
        <translation>Text vor der ersten Antwort in { }; Antworten beginnen mit = oder ~</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a short-answer question (only = answers) does not fit a test</source>
        <translation>eine Frage mit Kurzantwort (nur Antworten mit =) passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>answers with weights (%n%) do not fit a test</source>
        <translation>Antworten mit Gewichten (%n%) passen nicht in einen Test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 right and %2 wrong answers; a test question has one right (=) and three wrong (~)</source>
        <translation>%1 richtige und %2 falsche Antworten; eine Testfrage hat eine richtige (=) und drei falsche (~)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>answer feedback (#) is left out</source>
        <translation>Rückmeldungen zu Antworten (#) werden weggelassen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>general feedback (####) is left out</source>
        <translation>die allgemeine Rückmeldung (####) wird weggelassen</translation>
    </message>
</context>
<context>
    <name>GiftWriter</name>
    <message>
        <location filename="../convert/giftwriter.cpp" line="+46"/>
        <source>the introduction and help texts have no place in GIFT</source>
        <translation>für die Einleitung und die Hilfe gibt es in GIFT keinen Platz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sound file &apos;%1&apos; has no place in GIFT</source>
        <translation>für die Tondatei &apos;%1&apos; gibt es in GIFT keinen Platz</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../runner/helptext.cpp" line="+19"/>
        <source>Test files are read and written in code page %1. The administrator chooses it with codepage= in the [files] section of %2.</source>
        <translation>Testdateien werden in der Codepage %1 gelesen und geschrieben. Der Administrator wählt sie mit codepage= im Abschnitt [files] von %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The easiest and fastest way to create multiple choice tests.</source>
        <translation>Der einfachste und schnellste Weg zu Tests mit Auswahlantworten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1- Edit test file - allows user creating test file.</source>
        <translation>1- Testdatei bearbeiten - hier erstellst du eine Testdatei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2- Enable selecting file - allows user selecting test file.  You need to have authorize code to change this option.  After install the software, the default authorize code is: </source>
        <translation>2- Auswahl der Testdatei erlauben - du darfst die Testdatei selbst wählen.  Um das zu ändern, brauchst du den Freigabecode.  Nach der Installation ist der Freigabecode: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3- Disable selecting file - allows user running from predifined test file, Also you need to have authorize code to change this option. Select the test file that you want it to be automatically loaded from the Open file dialog box.</source>
        <translation>3- Auswahl der Testdatei sperren - es wird immer dieselbe feste Testdatei geladen. Auch dafür brauchst du den Freigabecode. Wähle im Öffnen-Dialog die Testdatei, die von selbst geladen werden soll.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>4- Help - displays the help information.</source>
        <translation>4- Hilfe - zeigt diese Hilfe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>8- Continue - Start loading the test file.  If you selected the Enable selecting file option then you have the opportunity to select test file from a dialog box file open otherwise the program automatically load the predefined test file.  If you select the number of questions to work with less than maximum number then program will randomly pick the questions from the test file but not 2 questions twice in the same session.</source>
        <translation>8- Weiter - lädt die Testdatei.  Wenn die Auswahl der Testdatei erlaubt ist, wählst du die Testdatei im Öffnen-Dialog, sonst lädt das Programm die feste Testdatei.  Wählst du weniger Fragen als die Höchstzahl, nimmt das Programm die Fragen zufällig aus der Testdatei, aber keine Frage zweimal in einem Durchlauf.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>9- The full score is taken on the first pick.  You can continue to pick the choices to find the correct answer but the next run the answer may not be in the same order either the questions may be in the same order. They are in random orders in each run</source>
        <translation>9- Punkte gibt es nur für die erste Wahl.  Du kannst weiter wählen, bis du die richtige Antwort findest, aber beim nächsten Durchlauf stehen die Antworten und die Fragen vielleicht in anderer Reihenfolge. Jeder Durchlauf mischt sie neu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>10- Editing test file - It is a tool to create test files. Maximum of 255 characters for each question and answer.</source>
        <translation>10- Testdatei bearbeiten - ein Werkzeug zum Erstellen von Testdateien. Jede Frage und jede Antwort hat höchstens 255 Zeichen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>11- Type in the information in each text boxes.  The information is automatically saved when you select the Exit button.</source>
        <translation>11- Schreibe den Text in die Textfelder.  Er wird von selbst gespeichert, wenn du auf Beenden klickst.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>12- The Quorrel System 1 automatically detect how many questions are in the test file when loading the test file.</source>
        <translation>12- Quorrel System 1 erkennt beim Laden von selbst, wie viele Fragen in der Testdatei sind.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>something that is not a file has that name</source>
        <translation>unter diesem Namen steht etwas, das keine Datei ist</translation>
    </message>
</context>
<context>
    <name>HtmlText</name>
    <message>
        <location filename="../convert/htmltext.cpp" line="+79"/>
        <source>(embedded data)</source>
        <translation>(eingebettete Daten)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>embedded content</source>
        <translation>eingebetteter Inhalt</translation>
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
        <translation>Die Testdatei wird gerade von einem anderen Programm gelesen, daher kann sie im Moment nicht geschrieben werden.

Wählen Sie „Wiederholen“, um es noch einmal zu versuchen, oder „Abbrechen“, um sie vorerst nicht zu schreiben.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 stands beside this test file under the name of the editor&apos;s note of an unfinished save, but it cannot be this file&apos;s own: %2. It belongs to the account %3. It is not acted on, and the test file is used as it stands.</source>
        <translation>%1 liegt neben dieser Testdatei unter dem Namen der Notiz des Editors zu einem unvollendeten Speichern, kann aber nicht die dieser Datei sein: %2. Sie gehört dem Konto %3. Sie wird nicht angewendet, und die Testdatei wird so verwendet, wie sie ist.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A note of an unfinished save stands beside this test file, %1, and cannot be read (%2). The file is opened as it stands; a record saved while that note was made may be damaged.</source>
        <translation>Neben dieser Testdatei liegt eine Notiz über ein nicht beendetes Speichern, %1, die nicht gelesen werden kann (%2). Die Datei wird so geöffnet, wie sie ist; ein Eintrag, der beim Anlegen dieser Notiz gespeichert wurde, kann beschädigt sein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unfinished note of a save stood beside this test file. The save had not begun, so the file is kept as it is; the note has been removed.</source>
        <translation>Neben dieser Testdatei lag eine unfertige Notiz über ein Speichern. Das Speichern hatte noch nicht begonnen, daher bleibt die Datei, wie sie ist; die Notiz wurde entfernt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A record was being added to this test file when an editor stopped. The file has been cut back to the %1 records it had before.</source>
        <translation>Ein Editor brach ab, während er dieser Testdatei einen Eintrag hinzufügte. Die Datei wurde auf die %1 Einträge gekürzt, die sie vorher hatte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Record %1 of this test file was being saved when an editor stopped. It has been put back as it was before that save.</source>
        <translation>Ein Editor brach ab, während er Eintrag %1 dieser Testdatei speicherte. Der Eintrag wurde so wiederhergestellt, wie er vor diesem Speichern war.</translation>
    </message>
</context>
<context>
    <name>InstallSettings</name>
    <message>
        <location filename="../common/installsettings.cpp" line="+21"/>
        <source>Ask your teacher or administrator.</source>
        <translation>Die Lehrkraft oder der Administrator kann helfen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it is a link that leads to no file</source>
        <translation>es ist eine Verknüpfung, die zu keiner Datei führt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is a link to something that does not exist</source>
        <translation>es ist eine Verknüpfung zu etwas, das es nicht gibt</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>cannot be opened by this account</source>
        <translation>kann von diesem Benutzerkonto nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is not a folder</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a link to something that does not exist</source>
        <translation>ist eine Verknüpfung zu etwas, das es nicht gibt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be reached by this account</source>
        <translation>ist für dieses Benutzerkonto nicht erreichbar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The installation settings file %1 cannot be read (%2), so the state folder that holds the authorize code and the choice of test file is not known. %3</source>
        <translation>Die Datei der Installationseinstellungen %1 kann nicht gelesen werden (%2), daher ist der Statusordner mit dem Freigabecode und der Wahl der Testdatei nicht bekannt. %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The state folder %1, which state= in the [folders] section of %2 names, %3, so the authorize code and the choice of test file cannot be read.</source>
        <translation>Der Statusordner %1, den state= im Abschnitt [folders] von %2 nennt, %3, daher können der Freigabecode und die Wahl der Testdatei nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (A ; or # starts a comment only at the start of a line.)</source>
        <translation> (Ein ; oder # beginnt nur am Zeilenanfang einen Kommentar.)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source> Test files are read and written in code page %1 until it is changed.</source>
        <translation> Bis das geändert wird, werden Testdateien in der Codepage %1 gelesen und geschrieben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setting codepage= in the [files] section of %1 is &quot;%2&quot;, which is not a code page these programs know: %3.</source>
        <translation>Die Einstellung codepage= im Abschnitt [files] von %1 ist „%2“, keine Codepage, die diese Programme kennen: %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting codepage= in the [files] section of %1 names code page %2, which this build cannot convert: its Unicode library has no converter for it.</source>
        <translation>Die Einstellung codepage= im Abschnitt [files] von %1 nennt die Codepage %2, die diese Version nicht umwandeln kann: Ihre Unicode-Bibliothek hat dafür keinen Umwandler.</translation>
    </message>
</context>
<context>
    <name>LoadTest</name>
    <message>
        <location filename="../runner/loadtest.cpp" line="+26"/>
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1</source>
        <extracomment>The count box&apos;s prompt: %1 is the number of questions the test has.</extracomment>
        <translation>WIE VIELE FRAGEN MÖCHTEST DU? HÖCHSTENS %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open Data File</source>
        <extracomment>Title of the Open dialog that picks the test file.</extracomment>
        <translation>Testdatei öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Files (*.txt) | *.txt|All Files (*.*)|*.* </source>
        <extracomment>The file types of the Open dialog: keep the | separators and the patterns (*.txt), (*.*) exactly; translate only the names.</extracomment>
        <translation>Textdateien (*.txt) | *.txt|Alle Dateien (*.*)|*.* </translation>
    </message>
    <message>
        <location filename="../runner/loadtest.h" line="+25"/>
        <source>There is no data file or there is a problem in data file!</source>
        <translation>Es gibt keine Testdatei, oder mit der Testdatei stimmt etwas nicht!</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <location filename="../common/localfile.cpp" line="+32"/>
        <source>it is a link to something that does not exist</source>
        <translation>es ist eine Verknüpfung zu etwas, das es nicht gibt</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+52"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+54"/>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <location line="-27"/>
        <location filename="../results/core/digest.cpp" line="+59"/>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is a symbolic link, and it is never read through one</source>
        <translation>die Datei ist eine symbolische Verknüpfung, und sie wird nie über eine solche gelesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <translation>die Datei ist keine normale Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be opened: %1</source>
        <translation>die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>it is a symbolic link, and it is never read through one</source>
        <translation>es ist eine symbolische Verknüpfung, und sie wird nie über eine solche gelesen</translation>
    </message>
</context>
<context>
    <name>MarkerBox</name>
    <message>
        <location filename="../runner/markerbox.cpp" line="+27"/>
        <source>Picked</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
</context>
<context>
    <name>MciError</name>
    <message>
        <location filename="../platform/core/mcierror.cpp" line="+15"/>
        <source>The command names no sound file.</source>
        <translation>Der Befehl nennt keine Tondatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The command is not one of Open, Play or Close.</source>
        <extracomment>Open, Play and Close are command words of the sound files&apos; commands: keep them in English.</extracomment>
        <translation>Der Befehl ist nicht Open, Play oder Close.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The command has a word too many. A sound file name must not contain blanks.</source>
        <translation>Der Befehl hat ein Wort zu viel. Der Name einer Tondatei darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play needs the word wait: a sound can only be played to its end.</source>
        <translation>Play braucht das Wort wait: Ein Ton kann nur bis zum Ende abgespielt werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sound file was not found.</source>
        <translation>Die Tondatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file could not be read.</source>
        <translation>Die Tondatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file is too large to be played.</source>
        <translation>Die Tondatei ist zu groß zum Abspielen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no sound device for this type of file. Only wave files (.wav) can be played.</source>
        <translation>Für diese Art von Datei gibt es kein Tongerät. Nur Wave-Dateien (.wav) können abgespielt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is not a wave file, or it is damaged.</source>
        <translation>Die Datei ist keine Wave-Datei, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wave file is in a format that cannot be played. Use PCM with 8 or 16 bits, mono or stereo.</source>
        <translation>Die Wave-Datei hat ein Format, das nicht abgespielt werden kann. Verwende PCM mit 8 oder 16 Bit, mono oder stereo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sound device is open under this name.</source>
        <translation>Unter diesem Namen ist kein Tongerät geöffnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A sound device is already open under this name.</source>
        <translation>Unter diesem Namen ist schon ein Tongerät geöffnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sound output is available.</source>
        <translation>Es ist keine Tonausgabe verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output failed while the sound was playing.</source>
        <translation>Die Tonausgabe ist beim Abspielen ausgefallen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound did not end in the expected time and was stopped.</source>
        <translation>Der Ton war nicht rechtzeitig zu Ende und wurde angehalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output does not answer.</source>
        <translation>Die Tonausgabe antwortet nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound part of the program (quorrel-sound) is missing or damaged.</source>
        <translation>Der Tonteil des Programms (quorrel-sound) fehlt oder ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <location filename="../convert/moodlexml.cpp" line="+26"/>
        <source>a true/false question (type &quot;%1&quot;) does not fit a test</source>
        <translation>eine Wahr/Falsch-Frage (Typ &quot;%1&quot;) passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a short-answer question (type &quot;%1&quot;) does not fit a test</source>
        <translation>eine Frage mit Kurzantwort (Typ &quot;%1&quot;) passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an essay question (type &quot;%1&quot;) does not fit a test</source>
        <translation>eine Aufsatzfrage (Typ &quot;%1&quot;) passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a matching question (type &quot;%1&quot;) does not fit a test</source>
        <translation>eine Zuordnungsfrage (Typ &quot;%1&quot;) passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an embedded-answers question (type &quot;%1&quot;) does not fit a test</source>
        <translation>eine Lückentextfrage (Typ &quot;%1&quot;) passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numerical question (type &quot;%1&quot;) does not fit a test</source>
        <translation>eine Zahlenfrage (Typ &quot;%1&quot;) passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a description, not a question, (type &quot;%1&quot;) does not fit a test</source>
        <translation>eine Beschreibung, keine Frage, (Typ &quot;%1&quot;) passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a question (type &quot;%1&quot;) does not fit a test</source>
        <extracomment>%1 is the type the file gives the question, as Moodle names it.</extracomment>
        <translation>eine Frage (Typ &quot;%1&quot;) passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the document declares the entity &apos;%1&apos; as the file &apos;%2&apos;; an external entity is not read</source>
        <translation>das Dokument erklärt die Entität &apos;%1&apos; als die Datei &apos;%2&apos;; eine externe Entität wird nicht gelesen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the document is &lt;%1&gt;, where a Moodle XML export is &lt;quiz&gt;</source>
        <translation>das Dokument ist &lt;%1&gt;, ein Moodle-XML-Export ist aber &lt;quiz&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (the XML is broken)</source>
        <extracomment>%1 is the XML reader&apos;s own words about what is wrong.</extracomment>
        <translation>%1 (das XML ist fehlerhaft)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the elements in a &lt;text&gt; are nested more than %1 deep</source>
        <translation>die Elemente in einem &lt;text&gt; sind mehr als %1 tief verschachtelt</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the text format &quot;%1&quot; is unknown; the text is read as HTML</source>
        <translation>das Textformat &quot;%1&quot; ist unbekannt; der Text wird als HTML gelesen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>categories are ignored; the test&apos;s title comes from --title or the file name</source>
        <translation>Kategorien werden nicht beachtet; der Titel des Tests kommt aus --title oder dem Dateinamen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a question without a type does not fit a test</source>
        <translation>eine Frage ohne Typ passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a multiple-response question (&lt;single&gt;%1&lt;/single&gt;) does not fit a test</source>
        <translation>eine Frage mit mehreren richtigen Antworten (&lt;single&gt;%1&lt;/single&gt;) passt nicht in einen Test</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1; a test question has four, one right and three wrong</source>
        <translation>%1; eine Testfrage hat vier, eine richtige und drei falsche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 answer</source>
        <translation>1 Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 answers</source>
        <translation>%1 Antworten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an answer at fraction %1: partial marks do not fit a test, where one answer is right (100) and three are wrong (0)</source>
        <translation>eine Antwort mit Anteil %1: Teilpunkte passen nicht in einen Test, wo eine Antwort richtig (100) und drei falsch (0) sind</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 answers at fraction 100; a test question has one right answer and three at 0</source>
        <translation>%1 Antworten mit Anteil 100; eine Testfrage hat eine richtige Antwort und drei mit 0</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the embedded file &apos;%1&apos; is left out</source>
        <translation>die eingebettete Datei &apos;%1&apos; wird weggelassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>answer feedback is left out</source>
        <translation>Rückmeldungen zu Antworten werden weggelassen</translation>
    </message>
</context>
<context>
    <name>MoodleXmlWriter</name>
    <message>
        <location filename="../convert/moodlexmlwriter.cpp" line="+55"/>
        <source>the sound file &apos;%1&apos; has no place in Moodle XML</source>
        <translation>für die Tondatei &apos;%1&apos; gibt es in Moodle XML keinen Platz</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>XML cannot hold control characters; each becomes &apos;?&apos;</source>
        <translation>XML kann keine Steuerzeichen enthalten; jedes wird zu &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the introduction and help texts have no place in Moodle XML</source>
        <translation>für die Einleitung und die Hilfe gibt es in Moodle XML keinen Platz</translation>
    </message>
</context>
<context>
    <name>OpenDataFile</name>
    <message>
        <location filename="../editor/opendatafile.cpp" line="+42"/>
        <source>The file %1 does not exist. Do you want to create it?</source>
        <translation>Die Datei %1 existiert nicht. Möchten Sie sie anlegen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create File?</source>
        <translation>Datei anlegen?</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is reached through the link %2, which belongs to the account %3 and stands in a folder that others may write. The editor does not follow it, so that nobody can lead it to write into another file of yours.</source>
        <translation>%1 wird über die Verknüpfung %2 erreicht, die dem Konto %3 gehört und in einem Ordner liegt, in den andere schreiben dürfen. Der Editor folgt ihr nicht, damit niemand ihn dazu bringen kann, in eine andere Ihrer Dateien zu schreiben.</translation>
    </message>
</context>
<context>
    <name>PlayWav</name>
    <message>
        <location filename="../runner/wave.cpp" line="+25"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>PrintedReport</name>
    <message>
        <location filename="../results/window/printedreport.cpp" line="+110"/>
        <source>Made %1</source>
        <extracomment>Above a printed report: when it was made.</extracomment>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>(nothing to show)</source>
        <extracomment>In a printed report whose view holds no row.</extracomment>
        <translation>(nichts anzuzeigen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each page of a printed report.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <location filename="../platform/printer.cpp" line="+41"/>
        <source>The printing part of the program is missing or damaged: %1</source>
        <translation>Der Druckteil des Programms fehlt oder ist beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <location filename="../platform/process.cpp" line="+25"/>
        <source>it is not a program</source>
        <translation>es ist kein Programm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not exist</source>
        <translation>es existiert nicht</translation>
    </message>
</context>
<context>
    <name>QuestionTexts</name>
    <message>
        <location filename="../results/window/questiontexts.cpp" line="+22"/>
        <source>The test file %1 cannot be read: %2</source>
        <translation>Die Testdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The test file %1 has no record %2 now.</source>
        <translation>Die Testdatei %1 hat jetzt keinen Eintrag %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The test file has been changed since these runs: this is record %1 as it is now.

</source>
        <translation>Die Testdatei wurde seit diesen Durchläufen geändert: Das ist Eintrag %1, wie er jetzt ist.

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question: %1
Right answer: %2
Wrong answer 1: %3
Wrong answer 2: %4
Wrong answer 3: %5</source>
        <translation>Frage: %1
Richtige Antwort: %2
Falsche Antwort 1: %3
Falsche Antwort 2: %4
Falsche Antwort 3: %5</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <location filename="../common/recordjournal.cpp" line="+47"/>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its owner could not have written the test file</source>
        <translation>ihr Besitzer hätte die Testdatei nicht schreiben können</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>everyone may write it</source>
        <translation>jeder darf in sie schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a group that may not write the test file may write it</source>
        <translation>eine Gruppe, die die Testdatei nicht schreiben darf, darf in sie schreiben</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>its numbers do not fit the test file as it is now</source>
        <translation>ihre Zahlen passen nicht zur Testdatei, wie sie jetzt ist</translation>
    </message>
    <message>
        <location filename="../common/recordreader.cpp" line="+34"/>
        <source>the editor is saving this file right now; try again in a moment</source>
        <translation>der Editor speichert diese Datei gerade; bitte gleich noch einmal versuchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file cannot be locked for reading: %1</source>
        <translation>die Datei kann nicht zum Lesen gesperrt werden: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the editor stopped while it saved record %1 of this file; open the file in the editor once to put that record back</source>
        <translation>der Editor brach ab, während er Eintrag %1 dieser Datei speicherte; wird die Datei einmal im Editor geöffnet, stellt er diesen Eintrag wieder her</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the note %1 of an unfinished save stands beside it and cannot be read: %2</source>
        <translation>die Notiz %1 über ein nicht beendetes Speichern liegt daneben und kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RecordLayout</name>
    <message>
        <location filename="../editor/recordlayout.cpp" line="+37"/>
        <source>%1: Question %2 of %3</source>
        <extracomment>The editor&apos;s caption: the test file&apos;s name, then &quot;Question 2 of 5&quot;: each number comes with a blank before it, as in &quot;Question%1 of%2&quot;.</extracomment>
        <translation>%1: Frage %2 von %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (read-only)</source>
        <extracomment>The editor&apos;s caption of a test file opened read-only.</extracomment>
        <translation>%1 (schreibgeschützt)</translation>
    </message>
</context>
<context>
    <name>RecordReader</name>
    <message>
        <location filename="../common/recordreader.cpp" line="+45"/>
        <source>the file is %1 bytes long, too short for the header record</source>
        <translation>die Datei ist %1 Byte lang, zu kurz für den Kopfeintrag</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is %1 bytes long, not a whole number of %2-byte records; the last %3 bytes are ignored</source>
        <translation>die Datei ist %1 Byte lang, keine ganze Zahl von Einträgen zu %2 Byte; die letzten %3 Byte werden nicht beachtet</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the file could not be read from here on: %1</source>
        <translation>die Datei konnte ab hier nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file ended after %1 of its %2 bytes; it may have been changed while it was read</source>
        <translation>die Datei endete nach %1 ihrer %2 Byte; sie wurde vielleicht beim Lesen geändert</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <location filename="../editor/recordstore.cpp" line="+31"/>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text File  (*.txt)| *.txt| All Files (*.*)| *.*</source>
        <translation>Textdatei  (*.txt)| *.txt| Alle Dateien (*.*)| *.*</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is on a network file system (%2) whose locks do not reach other computers. Record Editor on another computer is told that you have this file open, but a test started on another computer while you save may read a record half written. Save while no learner is starting this test.</source>
        <translation>%1 liegt auf einem Netzwerk-Dateisystem (%2), dessen Sperren andere Computer nicht erreichen. Der Eintragseditor auf einem anderen Computer erfährt, dass Sie diese Datei geöffnet haben, aber ein Test, der auf einem anderen Computer gestartet wird, während Sie speichern, kann einen halb geschriebenen Eintrag lesen. Speichern Sie, während niemand diesen Test startet.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Can&apos;t open that file!  </source>
        <translation>Diese Datei kann nicht geöffnet werden!  </translation>
    </message>
    <message>
        <location filename="../editor/recordstoresave.cpp" line="+117"/>
        <source>

Do you want to remove it?</source>
        <translation>

Möchten Sie sie entfernen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be removed (%2).</source>
        <translation>%1 kann nicht entfernt werden (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A save of this test file was interrupted, and this editor, opened read-only, does not put it right: a record it shows may be damaged until the file is opened for editing.</source>
        <translation>Ein Speichern dieser Testdatei wurde unterbrochen, und dieser Editor, schreibgeschützt geöffnet, bringt das nicht in Ordnung: Ein Eintrag, den er zeigt, kann beschädigt sein, bis die Datei zum Bearbeiten geöffnet wird.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A save of record %1 of this test file by the account %2 on another computer is in progress, or stopped there: its note %3 stands beside the file, and whether that editor still runs cannot be told from here. The file is opened read-only, so that the save is not undone.

Choose Open anyway only if that editor has certainly stopped: the record is then put back as it was before that save.</source>
        <translation>Das Konto %2 speichert auf einem anderen Computer gerade Eintrag %1 dieser Testdatei, oder das Speichern ist dort abgebrochen: Seine Notiz %3 steht neben der Datei, und ob jener Editor noch läuft, lässt sich von hier aus nicht erkennen. Die Datei wird nur zum Lesen geöffnet, damit das Speichern nicht rückgängig gemacht wird.

Wählen Sie „Trotzdem öffnen“ nur, wenn jener Editor sicher beendet ist: Der Eintrag wird dann so wiederhergestellt, wie er vor diesem Speichern war.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>(not known)</source>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>These characters cannot be stored in this test&apos;s code page: </source>
        <translation>Diese Zeichen können in der Codepage dieses Tests nicht gespeichert werden: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

The test&apos;s code page is %1. OK stores each of them as &quot;?&quot;; Cancel keeps the record as it is, so that you can change them.</source>
        <translation>

Die Codepage des Tests ist %1. OK speichert jedes davon als „?“; Abbrechen lässt den Eintrag, wie er ist, damit Sie sie ändern können.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>another account</source>
        <translation>eines anderen Kontos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, a file of the account %2, stands under a name that the editor makes beside this test file for its own use. It is left as it is, and the editor saves the test file through a file of its own instead.</source>
        <translation>%1, eine Datei des Kontos %2, liegt unter einem Namen, den der Editor neben dieser Testdatei für sich selbst anlegt. Sie bleibt, wie sie ist, und der Editor speichert die Testdatei stattdessen über eine eigene Datei.</translation>
    </message>
    <message>
        <location filename="../editor/recordstore.cpp" line="+110"/>
        <source>This is the last record in the file. Deleting it will delete the entire file. Record Editor will also be closed. Choose OK to delete the file.</source>
        <translation>Das ist der letzte Eintrag der Datei. Wenn Sie ihn löschen, wird die ganze Datei gelöscht und der Eintragseditor geschlossen. Wählen Sie OK, um die Datei zu löschen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About to delete file!</source>
        <translation>Die Datei wird gelöscht!</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no records less than 1.</source>
        <translation>Es gibt keine Einträge vor 1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There are no records greater than </source>
        <translation>Es gibt keine Einträge nach </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file is busy: another program, perhaps on another computer, has the test file open in a way that keeps this editor from writing it (%1). Nothing has been lost.

Choose Retry to try again, or Cancel to go on without saving for now.</source>
        <translation>Die Datei ist belegt: Ein anderes Programm, vielleicht auf einem anderen Computer, hat die Testdatei so geöffnet, dass dieser Editor sie nicht schreiben kann (%1). Es ist nichts verloren gegangen.

Wählen Sie „Wiederholen“, um es noch einmal zu versuchen, oder „Abbrechen“, um vorerst ohne Speichern weiterzuarbeiten.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 is not a test file: it is not empty, but it does not hold one whole record. It is left as it is.</source>
        <translation>%1 ist keine Testdatei: Sie ist nicht leer, enthält aber keinen einzigen vollständigen Eintrag. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <location filename="../editor/recordstoresave.cpp" line="-24"/>
        <source>The temporary file %1 can&apos;t be opened, so %2 was not rewritten.</source>
        <translation>Die temporäre Datei %1 kann nicht geöffnet werden, daher wurde %2 nicht neu geschrieben.</translation>
    </message>
    <message>
        <location filename="../editor/recordstore.cpp" line="-20"/>
        <source>

Record Editor will be closed.</source>
        <translation>

Der Eintragseditor wird geschlossen.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../convert/records.cpp" line="+47"/>
        <source>%1: code page %2 cannot hold most of the text (&apos;%3&apos;%4)</source>
        <translation>%1: die Codepage %2 kann den größten Teil des Textes nicht fassen (&apos;%3&apos;%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2; each becomes &apos;?&apos;</source>
        <translation>%1: %2; jedes wird zu &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 bytes long in code page %3; only the first %4 bytes are kept, up to &apos;...%5&apos;</source>
        <translation>%1 ist in der Codepage %3 %2 Byte lang; nur die ersten %4 Byte bleiben, bis &apos;...%5&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 characters long; only the first %3 are kept, up to &apos;...%4&apos;</source>
        <translation>%1 ist %2 Zeichen lang; nur die ersten %3 bleiben, bis &apos;...%4&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is the same as %2: &apos;%3&apos;</source>
        <translation>%1 ist dasselbe wie %2: &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty</source>
        <extracomment>%1 is the name of a field, as in &quot;Wrong Ans2. is empty&quot;.</extracomment>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 of the header</source>
        <extracomment>%1 is the name of a field of the first record, as in &quot;Title of the header&quot;.</extracomment>
        <translation>%1 des Kopfes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>code page %1 cannot hold %2</source>
        <translation>die Codepage %1 kann %2 nicht fassen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 questions: a test file that the runner loads holds at most %2; split the questions into several files</source>
        <translation>%1 Fragen: eine Testdatei, die das Testprogramm lädt, hat höchstens %2; verteilen Sie die Fragen auf mehrere Dateien</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>, nor of %1 more</source>
        <translation>, und auch nicht von %1 weiteren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; the texts are most likely written for code page %1: give --codepage %2</source>
        <translation>; die Texte sind wohl für die Codepage %1 geschrieben: geben Sie --codepage %2 an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; no code page of a test file holds them</source>
        <translation>; keine Codepage einer Testdatei kann sie fassen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1: holds bytes that are no character in code page %2; is the file in another code page? Then give --codepage</source>
        <translation>%1: enthält Bytes, die in der Codepage %2 kein Zeichen sind; ist die Datei in einer anderen Codepage? Dann geben Sie --codepage an</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: most of its letters are accented (&apos;%2&apos;), as the letters of a test written in another code page are when read in code page %3; then give --codepage</source>
        <translation>%1: die meisten Buchstaben haben Akzente (&apos;%2&apos;), wie die eines Tests aus einer anderen Codepage, wenn er in der Codepage %3 gelesen wird; dann geben Sie --codepage an</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>record %1 cannot be read: %2</source>
        <translation>Eintrag %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the record is blank</source>
        <translation>der Eintrag ist leer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 more texts hold bytes that are no character in code page %2</source>
        <translation>%1 weitere Texte enthalten Bytes, die in der Codepage %2 kein Zeichen sind</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more texts are mostly accented letters</source>
        <translation>%1 weitere Texte bestehen meist aus Buchstaben mit Akzent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file holds no questions</source>
        <translation>die Datei enthält keine Fragen</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <location filename="../results/window/reportcharts.cpp" line="+52"/>
        <location line="+23"/>
        <source>Runs</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Grades</source>
        <translation>Noten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Finished runs</source>
        <translation>Beendete Durchläufe</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Scores</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Per cent right</source>
        <translation>Prozent richtig</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>under 30 %</source>
        <translation>unter 30 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 % to 90 %</source>
        <translation>30 % bis 90 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>over 90 %</source>
        <translation>über 90 %</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Facility index by record (per cent right at the first pick)</source>
        <translation>Lösungsquote je Eintrag (Prozent richtig bei der ersten Wahl)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Facility %</source>
        <translation>Lösungsquote %</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <location filename="../results/window/reportcommand.cpp" line="+44"/>
        <source>Usage: quorrel-results --report FOLDER [--test FILE] [--view runs|items|statistics] -o REPORT.pdf</source>
        <translation>Aufruf: quorrel-results --report ORDNER [--test DATEI] [--view runs|items|statistics] -o BERICHT.pdf</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--%1 is given twice</source>
        <translation>--%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder goes after --report</source>
        <translation>der Ordner gehört hinter --report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give the report&apos;s file with -o</source>
        <translation>geben Sie die Datei des Berichts mit -o an</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--view %1: give runs, items or statistics</source>
        <translation>--view %1: geben Sie runs, items oder statistics an</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no run of this test as it is now is recorded (an edited test is a new version)</source>
        <translation>für diesen Test, wie er jetzt ist, ist kein Durchlauf gespeichert (ein bearbeiteter Test ist eine neue Version)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 tests are recorded; the report is of the first, %2 (--test chooses another)</source>
        <translation>%1 Tests sind gespeichert; der Bericht gilt dem ersten, %2 (--test wählt einen anderen)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot be written: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>report written to %1</source>
        <translation>Bericht in %1 geschrieben</translation>
    </message>
</context>
<context>
    <name>ResultRecorder</name>
    <message>
        <location filename="../runner/resultrecorder.cpp" line="+57"/>
        <source>The result could not be recorded for your teacher:</source>
        <translation>Das Ergebnis konnte nicht für deine Lehrerin oder deinen Lehrer gespeichert werden:</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>the results folder is not known.</source>
        <translation>der Ergebnisordner ist nicht bekannt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this account is not in the system&apos;s user database.</source>
        <translation>dieses Konto steht nicht in der Benutzerdatenbank des Systems.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the results folder %1 does not exist and cannot be made.</source>
        <translation>den Ergebnisordner %1 gibt es nicht, und er kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the results folder %1 cannot be reached (%2).</source>
        <translation>der Ergebnisordner %1 ist nicht erreichbar (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 belongs to another account, and no file of this account&apos;s own could be made beside it.</source>
        <translation>%1 gehört einem anderen Konto, und daneben konnte keine eigene Datei dieses Kontos angelegt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be opened (%2), and no file of this account&apos;s own could be made beside it (%3).</source>
        <translation>%1 kann nicht geöffnet werden (%2), und daneben konnte keine eigene Datei dieses Kontos angelegt werden (%3).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be saved to the disk (%2).</source>
        <translation>%1 kann nicht auf dem Datenträger gesichert werden (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new file %1 cannot be saved to the disk (%2).</source>
        <translation>die neue Datei %1 kann nicht auf dem Datenträger gesichert werden (%2).</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <location filename="../results/core/runs.cpp" line="+206"/>
        <source>the finish records %1 % and grade %2, but %3 right of %4 give %5 % and %6: recomputed</source>
        <translation>das Ende nennt %1 % und Note %2, aber %3 richtig von %4 ergeben %5 % und %6: neu berechnet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>run %1 is ended a second time: the first ending is kept</source>
        <translation>Durchlauf %1 wird ein zweites Mal beendet: das erste Ende gilt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a certificate of run %1, which is not among the owner&apos;s runs: left out</source>
        <translation>eine Urkunde zu Durchlauf %1, der nicht unter den Durchläufen des Eigentümers ist: weggelassen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1: </source>
        <extracomment>Before what a record on that line of a results file says.</extracomment>
        <translation>Zeile %1: </translation>
    </message>
</context>
<context>
    <name>ResultsCommand</name>
    <message>
        <location filename="../convert/resultscommand.cpp" line="+16"/>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>belongs to %1; its runs are counted as %1&apos;s</source>
        <translation>gehört %1; die Durchläufe darin werden %1 zugerechnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its mode is %1, not the 0640 it was written with: somebody changed it</source>
        <translation>die Zugriffsrechte sind %1, nicht 0640 wie beim Schreiben: jemand hat sie geändert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the same file as %1: its runs are read once, there</source>
        <translation>dieselbe Datei wie %1: ihre Durchläufe werden einmal gelesen, dort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not read: the 1 GiB this command reads of a folder, shared out by owner, is spent on its owner&apos;s other files</source>
        <translation>nicht gelesen: Das 1 GiB, das dieser Befehl aus einem Ordner liest, nach Besitzern aufgeteilt, ist für die anderen Dateien ihres Besitzers verbraucht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read only in part, its first %1 MB: the 1 GiB this command reads of a folder, shared out by owner, is spent</source>
        <translation>nur zum Teil gelesen, die ersten %1 MB: Das 1 GiB, das dieser Befehl aus einem Ordner liest, nach Besitzern aufgeteilt, ist verbraucht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>larger than 64 MB: only the records in its first 64 MB are read</source>
        <translation>größer als 64 MB: nur die Einträge in den ersten 64 MB werden gelesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lines that are no record, left out: %1</source>
        <translation>weggelassene Zeilen, die kein Eintrag sind: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records of a later version, left out: %1</source>
        <translation>weggelassene Einträge einer späteren Version: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--%1 is given twice</source>
        <translation>--%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one results folder</source>
        <translation>geben Sie einen Ergebnisordner an</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>give one of --runs, --items and --gradebook first|last|best</source>
        <translation>geben Sie genau eine der Optionen --runs, --items und --gradebook first|last|best an</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--gradebook %1: give first, last or best</source>
        <translation>--gradebook %1: geben Sie first, last oder best an</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--identity goes with --gradebook</source>
        <translation>--identity gehört zu --gradebook</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--identity %1: give account or certificate</source>
        <translation>--identity %1: geben Sie account oder certificate an</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--separator %1: give &apos;,&apos;, &apos;;&apos; or tab</source>
        <translation>--separator %1: geben Sie &apos;,&apos;, &apos;;&apos; oder tab an</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the results cannot be read: %1</source>
        <translation>die Ergebnisse können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its file system (%1) does not show who wrote each file: the runs are counted by the files&apos; names, which any learner who may write to the folder can choose</source>
        <translation>sein Dateisystem (%1) zeigt nicht, wer welche Datei geschrieben hat: Die Durchläufe werden nach den Namen der Dateien gezählt, und die kann jeder Lernende wählen, der in den Ordner schreiben darf</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no run of this test as it is now is recorded (an edited test is a new version)</source>
        <translation>für diesen Test, wie er jetzt ist, ist kein Durchlauf gespeichert (ein bearbeiteter Test ist eine neue Version)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n Durchlauf</numerusform>
            <numerusform>%n Durchläufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>the item analysis of %n test(s)</source>
        <translation>
            <numerusform>die Aufgabenanalyse von %n Test</numerusform>
            <numerusform>die Aufgabenanalyse von %n Tests</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the gradebook</source>
        <translation>die Notenliste</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n finished run(s) without a certificate name are left out</source>
        <translation>
            <numerusform>%n beendeter Durchlauf ohne Urkundennamen wird weggelassen</numerusform>
            <numerusform>%n beendete Durchläufe ohne Urkundennamen werden weggelassen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot be written: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 written to %2</source>
        <translation>%1 in %2 geschrieben</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <location filename="../results/core/resultsfolder.cpp" line="+79"/>
        <source>it is gone</source>
        <translation>es ist nicht mehr da</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+114"/>
        <source>it is a link, which is never followed</source>
        <translation>es ist eine Verknüpfung, und Verknüpfungen wird nie gefolgt</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+114"/>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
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
        <translation>Quorrel-Ergebnisse</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindow.cpp" line="-198"/>
        <source>Runs</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Item analysis</source>
        <translation>Aufgabenanalyse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open folder...</source>
        <translation>&amp;Ordner öffnen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export &amp;runs...</source>
        <translation>Du&amp;rchläufe exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;item analysis...</source>
        <translation>&amp;Aufgabenanalyse exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;gradebook</source>
        <translation>&amp;Notenliste exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First run of each learner...</source>
        <translation>&amp;Erster Durchlauf jedes Lernenden...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Last run of each learner...</source>
        <translation>&amp;Letzter Durchlauf jedes Lernenden...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Best run of each learner...</source>
        <translation>Bes&amp;ter Durchlauf jedes Lernenden...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Learners by the &amp;certificate name (a shared account)</source>
        <translation>Lernende nach &amp;Urkundenname (gemeinsames Konto)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV for&amp;m</source>
        <translation>CSV-&amp;Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a byte order mar&amp;k (for a spreadsheet program)</source>
        <translation>Mit Byte-Order-&amp;Mark (für eine Tabellenkalkulation)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semicolo&amp;ns between the cells</source>
        <translation>Semi&amp;kolons zwischen den Zellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Count p&amp;ractice runs in the figures and the gradebook</source>
        <extracomment>Practice runs are second goes at the questions missed; they are listed always.</extracomment>
        <translation>Übungsdurchläufe in den Zahlen und im Notenbuch mit&amp;zählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Print the page shown</source>
        <translation>Angezeigte &amp;Seite drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the page shown as P&amp;DF...</source>
        <translation>Angezeigte Seite als &amp;PDF speichern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The results folder %1 is on a file system (%2) that does not show who wrote each file. The runs are counted by the files&apos; names instead, which any learner who may write to the folder can choose.</source>
        <translation>Der Ergebnisordner %1 liegt auf einem Dateisystem (%2), das nicht zeigt, wer welche Datei geschrieben hat. Die Durchläufe werden stattdessen nach den Namen der Dateien gezählt, und die kann jeder Lernende wählen, der in den Ordner schreiben darf.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 (version %2)</source>
        <extracomment>A test&apos;s title, then which version of it.</extracomment>
        <translation>%1 (Version %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 - %n run(s)</source>
        <extracomment>A test&apos;s title (and version), then how many runs of it are recorded.</extracomment>
        <translation>
            <numerusform>%1 - %n Durchlauf</numerusform>
            <numerusform>%1 - %n Durchläufe</numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../results/window/resultswindowparts.cpp" line="+296"/>
        <source>No runs recorded yet in %1</source>
        <translation>Noch keine Durchläufe in %1 gespeichert</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindowparts.cpp" line="+25"/>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindow.cpp" line="-152"/>
        <source>account or name</source>
        <translation>Konto oder Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learner:</source>
        <translation>Lernende(r):</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The results folder %1 cannot be read: %2</source>
        <translation>Der Ergebnisordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n file(s) of this folder were not read, or only in part: the 1 GiB read of a folder, shared out by owner, was spent. The Files tab lists them.</source>
        <translation>
            <numerusform>%n Datei dieses Ordners wurde nicht oder nur zum Teil gelesen: Das 1 GiB, das aus einem Ordner gelesen wird, nach Besitzern aufgeteilt, war verbraucht. Die Registerkarte Dateien führt sie auf.</numerusform>
            <numerusform>%n Dateien dieses Ordners wurden nicht oder nur zum Teil gelesen: Das 1 GiB, das aus einem Ordner gelesen wird, nach Besitzern aufgeteilt, war verbraucht. Die Registerkarte Dateien führt sie auf.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Quorrel results - %1</source>
        <translation>Quorrel-Ergebnisse - %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../results/window/resultswindowparts.cpp" line="-29"/>
        <source>(no title)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindowparts.cpp" line="-217"/>
        <source>Record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asked</source>
        <translation>Gestellt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility %</source>
        <translation>Lösungsquote %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answer picked first most</source>
        <translation>Häufigste falsche erste Wahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No pick</source>
        <translation>Keine Wahl</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>answer %1 (%n time(s))</source>
        <extracomment>The wrong answer picked first most often, and how often.</extracomment>
        <translation>
            <numerusform>Antwort %1 (einmal)</numerusform>
            <numerusform>Antwort %1 (%n-mal)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location line="+184"/>
        <source>Version %1 of %2, %n question(s)</source>
        <translation>
            <numerusform>Version %1 von %2, %n Frage</numerusform>
            <numerusform>Version %1 von %2, %n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <location line="-181"/>
        <source>Finished runs</source>
        <translation>Beendete Durchläufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs left early</source>
        <translation>Vorzeitig verlassene Durchläufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs not finished</source>
        <translation>Nicht beendete Durchläufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean per cent</source>
        <translation>Mittelwert in Prozent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median per cent</source>
        <translation>Median in Prozent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>KR-20 (over the %n run(s) that asked every question)</source>
        <translation>
            <numerusform>KR-20 (über %n Durchlauf mit allen Fragen)</numerusform>
            <numerusform>KR-20 (über %n Durchläufe mit allen Fragen)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;p&gt;Records that belong to no run, or end a run a second time, left out: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Weggelassene Einträge, die zu keinem Durchlauf gehören oder einen Durchlauf ein zweites Mal beenden: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full name</source>
        <translation>Voller Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unreadable: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owned by %1, not by the account its name says</source>
        <translation>gehört %1, nicht dem Konto, das ihr Name nennt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode %1, not 0640: changed by somebody</source>
        <translation>Zugriffsrechte %1, nicht 0640: von jemandem geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the same file as %1: its runs are read once, there</source>
        <translation>dieselbe Datei wie %1: ihre Durchläufe werden einmal gelesen, dort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not read: the 1 GiB read of a folder, shared out by owner, is spent on its owner&apos;s other files</source>
        <translation>nicht gelesen: Das 1 GiB, das aus einem Ordner gelesen wird, nach Besitzern aufgeteilt, ist für die anderen Dateien ihres Besitzers verbraucht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read only in part, its first %1 MB: the 1 GiB read of a folder, shared out by owner, is spent</source>
        <translation>nur zum Teil gelesen, die ersten %1 MB: Das 1 GiB, das aus einem Ordner gelesen wird, nach Besitzern aufgeteilt, ist verbraucht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>larger than 64 MB: only its first 64 MB read</source>
        <translation>größer als 64 MB: nur die ersten 64 MB gelesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines that are no record: %1</source>
        <translation>Zeilen, die kein Eintrag sind: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records of a later version left out: %1</source>
        <translation>Einträge einer späteren Version weggelassen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n file(s) damaged, unreadable or not as written: see Files</source>
        <extracomment>In the status bar; a click shows the Files tab.</extracomment>
        <translation>
            <numerusform>%n Datei beschädigt, unlesbar oder nicht wie geschrieben: siehe Dateien</numerusform>
            <numerusform>%n Dateien beschädigt, unlesbar oder nicht wie geschrieben: siehe Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record %1 of %2</source>
        <translation>Eintrag %1 von %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open folder: choose one of its results files</source>
        <translation>Ordner öffnen: Wählen Sie eine seiner Ergebnisdateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results files|*.jsonl</source>
        <translation>Ergebnisdateien|*.jsonl</translation>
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
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CSV files|*.csv</source>
        <translation>CSV-Dateien|*.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+132"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Export runs</source>
        <translation>Durchläufe exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>runs</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export item analysis</source>
        <translation>Aufgabenanalyse exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>item analysis</source>
        <translation>Aufgabenanalyse</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export gradebook</source>
        <translation>Notenliste exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>gradebook</source>
        <translation>Notenliste</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files of %1</source>
        <translation>Dateien in %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Runs from %1 to %2, learner %3: %4 of %5 shown</source>
        <extracomment>The filter in force, above a printed list of runs.</extracomment>
        <translation>Durchläufe vom %1 bis %2, Lernende(r) %3: %4 von %5 gezeigt</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+5"/>
        <source>Over every finished run of this version</source>
        <translation>Über alle beendeten Durchläufe dieser Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The page could not be printed: %1</source>
        <translation>Die Seite konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the page shown as PDF</source>
        <translation>Angezeigte Seite als PDF speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files|*.pdf</source>
        <translation>PDF-Dateien|*.pdf</translation>
    </message>
</context>
<context>
    <name>ReviewScreen</name>
    <message>
        <location filename="../runner/reviewscreen.cpp" line="+58"/>
        <source>Review - %1</source>
        <extracomment>Title of the review window after a run; %1 is the test&apos;s title.</extracomment>
        <translation>Ansehen - %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>P&amp;REVIOUS</source>
        <extracomment>Review after a run: shows the question before. Keep P as the access letter.</extracomment>
        <translation>&amp;ZURÜCK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;NEXT</source>
        <extracomment>Review after a run: shows the next question.</extracomment>
        <translation>&amp;WEITER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Practise these again</source>
        <extracomment>Review after a run, on its last question: starts a run of only the questions missed.</extracomment>
        <translation>Diese noch einmal &amp;üben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;BACK TO RESULT</source>
        <extracomment>Review after a run: back to the result screen.</extracomment>
        <translation>Zum &amp;ERGEBNIS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left arrow or Page Up</source>
        <translation>Pfeil nach links oder Bild auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right arrow or Page Down</source>
        <translation>Pfeil nach rechts oder Bild ab</translation>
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
        <translation>deine erste Antwort, richtig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your first answer</source>
        <translation>deine erste Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the right answer</source>
        <translation>die richtige Antwort</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Answer %1</source>
        <extracomment>Review: what a screen reader says of an answer: its letter, then what it was, if anything.</extracomment>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1, %2</source>
        <translation>Antwort %1, %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Question # %1 (%2 of %3)</source>
        <extracomment>Review: %1 is the question&apos;s number in the run, %2 and %3 where it stands in the review.</extracomment>
        <translation>Frage Nr. %1 (%2 von %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not answered. The right answer: %1</source>
        <extracomment>Review: the question had no pick; %1 is the letter of the right answer.</extracomment>
        <translation>Nicht beantwortet. Die richtige Antwort: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your first answer, %1, was right.</source>
        <translation>Deine erste Antwort, %1, war richtig.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your first answer: %1. The right answer: %2</source>
        <extracomment>Review: %1 the letter picked first, %2 the letter of the right answer.</extracomment>
        <translation>Deine erste Antwort: %1. Die richtige Antwort: %2</translation>
    </message>
</context>
<context>
    <name>RunCells</name>
    <message>
        <location filename="../results/core/runcells.cpp" line="+72"/>
        <source>Learner</source>
        <translation>Lernende(r)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full name</source>
        <translation>Voller Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate name</source>
        <translation>Urkundenname</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File note</source>
        <translation>Dateihinweis</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>finished</source>
        <translation>beendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left after %1 of %2</source>
        <translation>verlassen nach %1 von %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not finished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>; practice run, counted</source>
        <extracomment>Runs list: after &quot;finished&quot; or &quot;left after 2 of 3&quot;: a second go at the questions missed.</extracomment>
        <translation>; Übungsdurchlauf, mitgezählt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; practice run, not counted</source>
        <translation>; Übungsdurchlauf, nicht mitgezählt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (file %1)</source>
        <translation> (Datei %1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>; file mode changed</source>
        <translation>; Zugriffsrechte geändert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; recomputed, the record says %1 % %2</source>
        <extracomment>The per cent and grade shown are worked out from the score; the record said others.</extracomment>
        <translation>; neu berechnet, der Eintrag nennt %1 % %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>owner is not the name</source>
        <translation>Besitzer ist nicht der Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode %1</source>
        <translation>Modus %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 records %2 percent and grade %3; recomputed from the score</source>
        <translation>Zeile %1 gibt %2 Prozent und Note %3 an; aus der Punktzahl neu berechnet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>record says %1</source>
        <translation>Eintrag nennt %1</translation>
    </message>
</context>
<context>
    <name>Runner::startfor</name>
    <message>
        <location filename="../runner/startfor.cpp" line="+16"/>
        <source>Backdrop</source>
        <translation>Hintergrund</translation>
    </message>
</context>
<context>
    <name>SafeReplace</name>
    <message>
        <location filename="../editor/safereplace.cpp" line="+80"/>
        <source> The test file was rewritten, but its folder could not be saved to the disk, so a power cut may yet undo it.</source>
        <translation> Die Testdatei wurde neu geschrieben, aber ihr Ordner konnte nicht auf den Datenträger gesichert werden; ein Stromausfall kann es noch rückgängig machen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 The complete test file is kept in %2.</source>
        <extracomment>Why the test file could not be written, then where its whole copy is.</extracomment>
        <translation>%1 Die vollständige Testdatei liegt in %2.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../runner/settingsfile.cpp" line="-50"/>
        <source>The settings file %1 cannot be read, so no test can be started. %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden, daher kann kein Test beginnen. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 cannot be read (%2), so no test can be started. Ask your teacher or administrator to make it readable.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden (%2), daher kann kein Test beginnen. Bitte deine Lehrerin, deinen Lehrer oder den Administrator, sie lesbar zu machen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings file %1 names no test file, so no test can be started. Ask your teacher or administrator to choose the test file again.</source>
        <translation>Die Einstellungsdatei %1 nennt keine Testdatei, daher kann kein Test beginnen. Bitte deine Lehrerin, deinen Lehrer oder den Administrator, die Testdatei neu zu wählen.</translation>
    </message>
</context>
<context>
    <name>ShowShortHelp</name>
    <message>
        <location filename="../runner/shorthelp.cpp" line="+15"/>
        <source>help</source>
        <extracomment>The whole text of the short help box (key F1 on the question screen), before the test&apos;s own introduction and help.</extracomment>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <location filename="../platform/systemprinter.cpp" line="+66"/>
        <source>The page could not be started.</source>
        <translation>Die Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The page could not be finished.</source>
        <translation>Die Seite konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing was written to the file.</source>
        <translation>In die Datei wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>No printer is installed, or none is set as the default printer.</source>
        <translation>Es ist kein Drucker eingerichtet, oder keiner ist als Standarddrucker gewählt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The print command &quot;lp&quot; was not found.</source>
        <translation>Der Druckbefehl „lp“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page could not be written for the printer: %1</source>
        <translation>Die Seite konnte nicht für den Drucker geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Certificate</source>
        <translation>Urkunde</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The print command could not be started: %1</source>
        <translation>Der Druckbefehl konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer did not answer.</source>
        <translation>Der Drucker hat nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer &quot;%1&quot; did not answer.</source>
        <translation>Der Drucker „%1“ hat nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer &quot;%1&quot; did not take the page. %2</source>
        <translation>Der Drucker „%1“ hat die Seite nicht angenommen. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file could not be written: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <location filename="../common/testfile.cpp" line="+19"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction #1</source>
        <translation>Einleitung 1</translation>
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
        <translation>Tondatei</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Introduction #2</source>
        <translation>Einleitung 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help #1 Text</source>
        <translation>Hilfetext 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help #2 Text</source>
        <translation>Hilfetext 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Mark</source>
        <translation>Eintragsmarke</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct Ans.</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans1.</source>
        <translation>Falsche Antwort 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans2.</source>
        <translation>Falsche Antwort 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans3.</source>
        <translation>Falsche Antwort 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question Number</source>
        <translation>Fragennummer</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the file holds only the header record, no question records</source>
        <translation>die Datei enthält nur den Kopfeintrag, keine Fragen</translation>
    </message>
    <message>
        <location filename="../common/recordreader.cpp" line="-10"/>
        <source>the file holds %1 question records; the runner loads at most %2</source>
        <translation>die Datei enthält %1 Fragen; das Testprogramm lädt höchstens %2</translation>
    </message>
    <message>
        <location filename="../common/testfile.cpp" line="+23"/>
        <location line="+12"/>
        <source>blank, not a number</source>
        <translation>leer, keine Zahl</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&apos;%1&apos; is not a whole number from -32768 to 32767</source>
        <translation>&apos;%1&apos; ist keine ganze Zahl von -32768 bis 32767</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <location filename="../convert/textformat.cpp" line="+106"/>
        <source>the question is HTML nested too deeply to be read</source>
        <translation>die Frage ist zu tief verschachteltes HTML, um gelesen zu werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is HTML nested too deeply to be read</source>
        <translation>die richtige Antwort ist zu tief verschachteltes HTML, um gelesen zu werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is HTML nested too deeply to be read</source>
        <translation>die falsche Antwort 1 ist zu tief verschachteltes HTML, um gelesen zu werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is HTML nested too deeply to be read</source>
        <translation>die falsche Antwort 2 ist zu tief verschachteltes HTML, um gelesen zu werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is HTML nested too deeply to be read</source>
        <translation>die falsche Antwort 3 ist zu tief verschachteltes HTML, um gelesen zu werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question is %1 bytes of HTML; only its first %2 are read</source>
        <translation>die Frage ist %1 Byte HTML; nur die ersten %2 werden gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is %1 bytes of HTML; only its first %2 are read</source>
        <translation>die richtige Antwort ist %1 Byte HTML; nur die ersten %2 werden gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>die falsche Antwort 1 ist %1 Byte HTML; nur die ersten %2 werden gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>die falsche Antwort 2 ist %1 Byte HTML; nur die ersten %2 werden gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>die falsche Antwort 3 ist %1 Byte HTML; nur die ersten %2 werden gelesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>die Frage ist %1 Byte HTML; nur die ersten %2 werden gelesen, und sie enthalten keinen Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the correct answer is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>die richtige Antwort ist %1 Byte HTML; nur die ersten %2 werden gelesen, und sie enthalten keinen Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 1 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>die falsche Antwort 1 ist %1 Byte HTML; nur die ersten %2 werden gelesen, und sie enthalten keinen Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 2 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>die falsche Antwort 2 ist %1 Byte HTML; nur die ersten %2 werden gelesen, und sie enthalten keinen Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 3 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>die falsche Antwort 3 ist %1 Byte HTML; nur die ersten %2 werden gelesen, und sie enthalten keinen Text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the question is only HTML markup, without text</source>
        <translation>die Frage ist nur HTML-Auszeichnung, ohne Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is only HTML markup, without text</source>
        <translation>die richtige Antwort ist nur HTML-Auszeichnung, ohne Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is only HTML markup, without text</source>
        <translation>die falsche Antwort 1 ist nur HTML-Auszeichnung, ohne Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is only HTML markup, without text</source>
        <translation>die falsche Antwort 2 ist nur HTML-Auszeichnung, ohne Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is only HTML markup, without text</source>
        <translation>die falsche Antwort 3 ist nur HTML-Auszeichnung, ohne Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question holds nothing but %1; a test shows only text</source>
        <translation>die Frage enthält nur %1; ein Test zeigt nur Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer holds nothing but %1; a test shows only text</source>
        <translation>die richtige Antwort enthält nur %1; ein Test zeigt nur Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 holds nothing but %1; a test shows only text</source>
        <translation>die falsche Antwort 1 enthält nur %1; ein Test zeigt nur Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 holds nothing but %1; a test shows only text</source>
        <translation>die falsche Antwort 2 enthält nur %1; ein Test zeigt nur Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 holds nothing but %1; a test shows only text</source>
        <translation>die falsche Antwort 3 enthält nur %1; ein Test zeigt nur Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in the question is left out</source>
        <translation>%1 in der Frage wird weggelassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in the correct answer is left out</source>
        <translation>%1 in der richtigen Antwort wird weggelassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 1 is left out</source>
        <translation>%1 in der falschen Antwort 1 wird weggelassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 2 is left out</source>
        <translation>%1 in der falschen Antwort 2 wird weggelassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 3 is left out</source>
        <translation>%1 in der falschen Antwort 3 wird weggelassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the link to &apos;%1&apos; in the question is left out; its text is kept</source>
        <translation>der Link zu &apos;%1&apos; in der Frage wird weggelassen; sein Text bleibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in the correct answer is left out; its text is kept</source>
        <translation>der Link zu &apos;%1&apos; in der richtigen Antwort wird weggelassen; sein Text bleibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 1 is left out; its text is kept</source>
        <translation>der Link zu &apos;%1&apos; in der falschen Antwort 1 wird weggelassen; sein Text bleibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 2 is left out; its text is kept</source>
        <translation>der Link zu &apos;%1&apos; in der falschen Antwort 2 wird weggelassen; sein Text bleibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 3 is left out; its text is kept</source>
        <translation>der Link zu &apos;%1&apos; in der falschen Antwort 3 wird weggelassen; sein Text bleibt</translation>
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
        <translation>als HTML gelesen, weil er HTML-Tags enthält, wie jeder solche Text danach; schreiben Sie im Text &amp;lt; für ein &lt; und &amp;amp; für ein &amp; selbst</translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <location filename="../convert/textinput.cpp" line="+41"/>
        <source>line %1 is not UTF-8 text; save the file as UTF-8 and try again</source>
        <translation>Zeile %1 ist kein UTF-8-Text; speichern Sie die Datei als UTF-8 und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>mnuedit</name>
    <message>
        <location filename="../editor/mnuedit.cpp" line="+35"/>
        <source>Question </source>
        <translation>Frage </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Sound File :</source>
        <translation>Tondatei:</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Correct Ans. </source>
        <translation>Richtige Antwort </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans1</source>
        <translation>Falsche Antwort 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans2</source>
        <translation>Falsche Antwort 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans3</source>
        <translation>Falsche Antwort 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question Number:</source>
        <translation>Fragennummer:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record Editor</source>
        <translation>Eintragseditor</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+9"/>
        <source>RECORDS</source>
        <translation>EINTRÄGE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add</source>
        <extracomment>Button: adds a new question record at the end of the test file.</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>startfrm</name>
    <message>
        <location filename="../runner/startfrm.cpp" line="+73"/>
        <source>Quorrel system #1 title picture</source>
        <translation>Titelbild von Quorrel system #1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WELCOME </source>
        <extracomment>Caption of the big button of the main window, a greeting; it does nothing when clicked.</extracomment>
        <translation>WILLKOMMEN </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit test file</source>
        <translation>Testdatei bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable selecting test file</source>
        <translation>Auswahl der Testdatei erlauben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable selecting test file</source>
        <translation>Auswahl der Testdatei sperren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto help</source>
        <extracomment>Menu item with a check mark: show the help when the program starts.</extracomment>
        <translation>Hilfe beim Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>Inf&amp;o</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The test file editor %1 could not be started: %2.</source>
        <translation>Der Testdatei-Editor %1 konnte nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <location filename="../runner/menuswitches.cpp" line="+22"/>
        <source>Auto help stays off: the file %1 could not be deleted (%2).</source>
        <translation>Die Hilfe beim Start bleibt aus: Die Datei %1 konnte nicht gelöscht werden (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask your teacher or administrator to change it.</source>
        <translation>Bitte deine Lehrerin, deinen Lehrer oder den Administrator, das zu ändern.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Auto help stays on: the file %1 could not be created (%2).</source>
        <translation>Die Hilfe beim Start bleibt an: Die Datei %1 konnte nicht angelegt werden (%2).</translation>
    </message>
</context>
</TS>
