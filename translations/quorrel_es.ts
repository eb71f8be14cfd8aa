<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../runner/aboutbox.cpp" line="+33"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Application icon</source>
        <translation>Icono del programa</translation>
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
        <translation>Archivos de prueba: página de códigos %1</translation>
    </message>
</context>
<context>
    <name>AccessDialog</name>
    <message>
        <location filename="../runner/accessdialog.cpp" line="+25"/>
        <source>Password</source>
        <extracomment>Title of the box that asks for the authorize code.</extracomment>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type in your authorize number</source>
        <translation>Código de autorización:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter</source>
        <extracomment>Button: accepts the typed authorize code (to enter, not the key).</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../runner/menuswitches.cpp" line="+34"/>
        <source>Selecting the test file stays disabled: the settings file %1 could not be deleted (%2).</source>
        <translation>La elección del archivo de prueba sigue desactivada: no se pudo borrar el archivo de configuración %1 (%2).</translation>
    </message>
    <message>
        <location filename="../runner/settingsfile.cpp" line="+86"/>
        <source>The test file %1 can&apos;t be made the predefined test file: its name holds a double quote or a line break.</source>
        <translation>El archivo de prueba %1 no puede ser el archivo de prueba fijo: su nombre tiene comillas dobles o un salto de línea.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo de configuración %1: %2</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <location filename="../convert/aiken.cpp" line="+58"/>
        <source>%1; a test question has four, A to D</source>
        <translation>%1; una pregunta de prueba tiene cuatro, de la A a la D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 option</source>
        <translation>1 opción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 options</source>
        <translation>%1 opciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the ANSWER: line names no option</source>
        <translation>la línea ANSWER: no indica ninguna opción</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the options are lettered %1, not A, B, C, D</source>
        <translation>las opciones tienen las letras %1, no A, B, C, D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the answer &apos;%1&apos; is not one of A, B, C, D</source>
        <translation>la respuesta &apos;%1&apos; no es A, B, C ni D</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+45"/>
        <source>no ANSWER: line after the options</source>
        <translation>no hay línea ANSWER: después de las opciones</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>an ANSWER: line without a question</source>
        <translation>una línea ANSWER: sin pregunta</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no ANSWER: line before the next question</source>
        <translation>no hay línea ANSWER: antes de la siguiente pregunta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the options are lettered %1, not A, B, C, D; no ANSWER: line before the next question</source>
        <translation>las opciones tienen las letras %1, no A, B, C, D; no hay línea ANSWER: antes de la siguiente pregunta</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line %1 is neither an option (&quot;B. ...&quot;) nor an ANSWER: line</source>
        <translation>la línea %1 no es una opción (&quot;B. ...&quot;) ni una línea ANSWER:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the introduction and help texts have no place in Aiken</source>
        <translation>la introducción y la ayuda no tienen sitio en Aiken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line breaks become spaces in Aiken</source>
        <translation>los saltos de línea se vuelven espacios en Aiken</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the sound file &apos;%1&apos; has no place in Aiken</source>
        <translation>el archivo de sonido &apos;%1&apos; no tiene sitio en Aiken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an Aiken question cannot be without text</source>
        <translation>una pregunta Aiken no puede estar sin texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>an Aiken question cannot start with ANSWER:</source>
        <translation>una pregunta Aiken no puede empezar por ANSWER:</translation>
    </message>
</context>
<context>
    <name>AuthorizeCodeFile</name>
    <message>
        <location filename="../common/authorizecodefile.cpp" line="+92"/>
        <source>The authorize-code file %1 cannot be read, so no authorize code can be accepted now. %2</source>
        <translation>No se puede leer el archivo del código de autorización %1, así que ahora no se puede aceptar ningún código. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The authorize-code file %1 cannot be read (%2), so no authorize code can be accepted now. Ask your teacher or administrator to make it readable.</source>
        <translation>No se puede leer el archivo del código de autorización %1 (%2), así que ahora no se puede aceptar ningún código. El profesor o el administrador puede hacerlo legible.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+99"/>
        <source>The authorize-code file %1 could not be written: the code could not be hashed.</source>
        <translation>No se pudo escribir el archivo del código de autorización %1: no se pudo cifrar el código.</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The authorize-code file %1 is damaged, so no authorize code can be accepted. An administrator can reset it by deleting the file: the initial authorize code is then in force again.</source>
        <translation>El archivo del código de autorización %1 está dañado, así que no se puede aceptar ningún código. Un administrador puede restablecerlo borrando el archivo: entonces vuelve a valer el código de autorización inicial.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The authorize-code file has not been read yet.</source>
        <translation>El archivo del código de autorización aún no se ha leído.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The authorize-code file %1 could not be written: %2. Ask your teacher or administrator.</source>
        <translation>No se pudo escribir el archivo del código de autorización %1: %2. El profesor o el administrador puede ayudar.</translation>
    </message>
    <message>
        <location filename="../common/authorizecodefile.h" line="+85"/>
        <source>Your temporary password is:  </source>
        <translation>Contraseña provisional:  </translation>
    </message>
</context>
<context>
    <name>CertificatePdf</name>
    <message>
        <location filename="../runner/certificatepdf.cpp" line="+17"/>
        <source>The certificate could not be printed.
%1

Do you want to save it as a PDF file instead?</source>
        <translation>No se pudo imprimir el certificado.
%1

¿Quieres guardarlo como archivo PDF?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save Certificate as PDF</source>
        <translation>Guardar el certificado como PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>A file type of the Save dialog: keep the | and the pattern *.pdf exactly.</extracomment>
        <translation>Archivos PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The certificate could not be saved as &quot;%1&quot;.
%2</source>
        <translation>No se pudo guardar el certificado como «%1».
%2</translation>
    </message>
</context>
<context>
    <name>ChangedUnderneath</name>
    <message>
        <location filename="../editor/changedunderneath.cpp" line="+111"/>
        <source>This test file has been changed by another program since this editor last read or wrote it, so nothing was written.

Choose Reload to read it as it is now, or Save mine as a copy to keep this editor&apos;s version in a new file beside it.</source>
        <translation>Otro programa ha cambiado este archivo de prueba desde que este editor lo leyó o lo escribió por última vez, así que no se escribió nada.

Elige Volver a cargar para leerlo tal como es ahora, o Guardar el mío como copia para guardar la versión de este editor en un archivo nuevo a su lado.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This editor&apos;s version could not be saved as %1: %2 Nothing has been written, and your work stays in the editor.</source>
        <translation>La versión de este editor no se ha podido guardar como %1: %2 No se ha escrito nada, y tu trabajo sigue en el editor.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This editor&apos;s version has been saved as %1, but its folder could not be saved to the disk (%2), so a power cut may yet take the copy away. Your work stays in the editor.</source>
        <translation>La versión de este editor se ha guardado como %1, pero su carpeta no se ha podido guardar en el disco (%2), así que un corte de luz aún podría hacer desaparecer la copia. Tu trabajo sigue en el editor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This editor&apos;s version has been saved as %1. The test file is read again as it is now.</source>
        <translation>La versión de este editor se ha guardado como %1. El archivo de prueba se vuelve a leer tal como es ahora.</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <location filename="../convert/check.cpp" line="+43"/>
        <source>holds bytes that are no character in code page %1; is the file in another code page?</source>
        <translation>tiene bytes que no son ningún carácter en la página de códigos %1; ¿está el archivo en otra página de códigos?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>fills all %1 bytes; the text was likely cut: &apos;...%2&apos;</source>
        <translation>llena los %1 bytes; el texto seguramente se cortó: &apos;...%2&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is outside %2 to %3; the runner shows the questions at %4 points</source>
        <translation>%1 está fuera de %2 a %3; el programa de pruebas muestra las preguntas a %4 puntos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the same as %1: &apos;%2&apos;</source>
        <translation>igual que %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 holds a NUL byte, so it names no file; the editor removes the name when it saves the record</source>
        <translation>%1 contiene un byte NUL, así que no nombra ningún archivo; el editor quita el nombre al guardar el registro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; (%2) is %3 bytes long, too short for a sound; the editor removes the name when it saves the record</source>
        <translation>&apos;%1&apos; (%2) mide %3 bytes, demasiado corto para un sonido; el editor quita el nombre al guardar el registro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is in none of the folders the runner looks in: %1</source>
        <translation>no está en ninguna de las carpetas en las que busca el programa de pruebas: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; %2; the editor removes the name when it saves the record</source>
        <translation>&apos;%1&apos; %2; el editor quita el nombre al guardar el registro</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+9"/>
        <source>error: </source>
        <translation>error: </translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <source>warning: </source>
        <translation>aviso: </translation>
    </message>
    <message>
        <location line="-6"/>
        <source>record %1</source>
        <translation>registro %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1, %2</source>
        <translation>registro %1, %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../convert/clioptions.cpp" line="+63"/>
        <source>%1 %2: unknown option</source>
        <translation>%1 %2: opción desconocida</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--%1 is given twice</source>
        <translation>--%1 aparece dos veces</translation>
    </message>
    <message numerus="yes">
        <location filename="../convert/clicommands.cpp" line="+48"/>
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../convert/clioptions.cpp" line="+19"/>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices, as in &quot;gift, aiken, csv or moodlexml&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of all things named, as in &quot;gift, aiken, csv and moodlexml&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../convert/resultscommand.cpp" line="+33"/>
        <source>
Try &apos;quorrel-convert --help&apos;.
</source>
        <translation>
Prueba &apos;quorrel-convert --help&apos;.
</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 %2: the code pages are %3</source>
        <translation>%1 %2: las páginas de códigos son %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>quorrel-convert: warning: </source>
        <extracomment>Before a problem with the installation settings.</extracomment>
        <translation>quorrel-convert: aviso: </translation>
    </message>
    <message>
        <location filename="../convert/clicommands.cpp" line="+23"/>
        <source>%1 takes one input file</source>
        <translation>%1 lleva un archivo de entrada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import needs an output file: -o FILE</source>
        <translation>import necesita un archivo de salida: -o ARCHIVO</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--font-size %1: give a whole number from %2 to %3</source>
        <translation>--font-size %1: indica un número entero de %2 a %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--delimiter %1: give one character, or tab, comma or semicolon</source>
        <translation>--delimiter %1: indica un carácter, o tab, comma o semicolon</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../convert/resultscommand.cpp" line="+209"/>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n question(s) written to %1</source>
        <translation>
            <numerusform>%n pregunta escrita en %1</numerusform>
            <numerusform>%n preguntas escritas en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n question(s) written to %1 in code page %2</source>
        <translation>
            <numerusform>%n pregunta escrita en %1 en la página de códigos %2</numerusform>
            <numerusform>%n preguntas escritas en %1 en la página de códigos %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="-210"/>
        <location filename="../convert/resultscommand.cpp" line="-215"/>
        <source>warning: %1</source>
        <extracomment>A note of the converter, after the file&apos;s name and place: its kind, then what it says.</extracomment>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: %1</source>
        <extracomment>A question left out of the output, then why.</extracomment>
        <translation>omitida: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>error: %1</source>
        <translation>error: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>%n skipped</source>
        <extracomment>How many questions were left out of the output.</extracomment>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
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
        <translation>--%1 %2: los formatos son %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>say which format with --%1 %2</source>
        <translation>indica el formato con --%1 %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+95"/>
        <source>record %1</source>
        <extracomment>Where in a test file a note points: a record and its number.</extracomment>
        <translation>registro %1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>check takes one or more test files</source>
        <translation>check lleva uno o más archivos de prueba</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>: the runner accepts it: </source>
        <extracomment>After a file name, before the number of questions and warnings.</extracomment>
        <translation>: el programa de pruebas lo acepta: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: the runner refuses it: </source>
        <translation>: el programa de pruebas lo rechaza: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dump takes one or more test files</source>
        <translation>dump lleva uno o más archivos de prueba</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>transcode takes one test file</source>
        <translation>transcode lleva un archivo de prueba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>transcode needs an output file: -o FILE</source>
        <translation>transcode necesita un archivo de salida: -o ARCHIVO</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>transcode needs --from N and --to M, the code pages: %1</source>
        <translation>transcode necesita --from N y --to M, las páginas de códigos: %1</translation>
    </message>
    <message>
        <location filename="../convert/cli.cpp" line="+42"/>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida &apos;%1&apos;</translation>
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
        <translation>Uso:
  quorrel-convert import [--from %1] [opciones] INPUT -o TESTFILE
  quorrel-convert export [--to %2] [--delimiter D] [--codepage N] [--force] TESTFILE
                         [-o OUTPUT]
  quorrel-convert check [--codepage N] TESTFILE...
  quorrel-convert dump [--codepage N] TESTFILE...
  quorrel-convert transcode --from N --to M [--replace] [--cut] [--force] TESTFILE -o OUTPUT
  quorrel-convert results FOLDER [--test TESTFILE] --runs | --items | --gradebook first|last|best
                         [--identity account|certificate] [--practice] [--bom]
                         [--separator ,|;|tab] [-o OUTPUT]
  quorrel-convert --help | --version

import lee preguntas de un archivo de texto UTF-8 o Moodle XML y escribe un archivo de prueba para
quorrel1 y pennick; el HTML de las preguntas se vuelve el texto simple que lee un alumno.
export escribe las preguntas de un archivo de prueba como texto (en la salida estándar sin -o).
check dice cada motivo por el que quorrel1 rechazaría un archivo de prueba, y qué más parece mal.
dump muestra los registros de un archivo de prueba como texto.
transcode reescribe un archivo de prueba de la página de códigos N a la M; rechaza un archivo con
caracteres que M no admite, nombrando cada uno, salvo que --replace los escriba como &apos;?&apos;, y un
archivo con textos que en M ocupan más bytes de los que admite su campo, nombrando cada uno, salvo
que --cut los corte.
results escribe como CSV las sesiones que guarda una carpeta de resultados, el análisis de preguntas de
cada prueba o un libro de notas con el primer, el último o el mejor porcentaje de cada alumno; --test
toma solo las sesiones de ese archivo tal como es ahora; --identity certificate usa el nombre escrito
para el certificado (una cuenta compartida).
--practice cuenta las prácticas de los alumnos (segundos intentos con las preguntas falladas) en el
análisis de preguntas y en el libro de notas, que si no solo las enumeran.

Opciones:
  --from, --to FORMAT   %3;
                        sin ella decide la extensión %4
  -o, --output FILE     el archivo que se escribe; export escribe en la salida estándar sin ella o
                        con -
  --title TEXT          el título de la prueba (por defecto: el nombre del archivo de entrada)
  --font-size N         tamaño en puntos de las preguntas, de 10 a 60 (por defecto: 20)
  --intro TEXT          el texto de introducción (por defecto: ninguno)
  --help-text TEXT      el texto de ayuda (por defecto: ninguno)
  --delimiter D         separador de columnas CSV: un carácter, tab, comma o semicolon
                        (por defecto: ,)
  --codepage N          la página de códigos del archivo de prueba: 874, 1250 a 1258, 932, 936, 949
                        o 950 (por defecto: codepage= en quorrel.ini, si no 1252); para import,
                        export, check, dump
  --replace             transcode: escribir &apos;?&apos; por cada carácter que la página de códigos M no
                        admite
  --cut                 transcode: cortar cada texto demasiado largo para su campo en la página de
                        códigos M
  --force               permitir que el archivo de salida sea el de entrada
  --bom                 results: empezar el CSV con una marca de orden de bytes UTF-8 (para una
                        hoja de cálculo)
  --separator S         results: el separador entre las celdas: &apos;,&apos;, &apos;;&apos; o tab (por defecto: ,)

Estado de salida: 0 hecho (check: el programa de pruebas acepta todos los archivos), 1 el programa
de pruebas rechaza un archivo, no se pudo importar ninguna pregunta o la página de códigos no admite
la mayor parte de un texto, o transcode rechazó el archivo, 2 orden u opción incorrecta, 3 no se
puede leer un archivo de entrada, 4 no se puede escribir el archivo de salida.

Quorrel es software libre bajo la GNU General Public License, versión 3 o cualquier versión posterior.
</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <location filename="../common/codepagetables.cpp" line="+22"/>
        <source>Thai</source>
        <extracomment>The script or region of a Windows code page, as in &quot;874 (Thai)&quot;.</extracomment>
        <translation>Tailandés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Centroeuropeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation>Europeo occidental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <location filename="../common/codepage.cpp" line="+59"/>
        <source>%1 to %2</source>
        <extracomment>A range of code page numbers, as in &quot;1250 to 1258&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <location filename="../convert/convert.cpp" line="+36"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1: no se puede escribir: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: the output is the input file; give another output file, or --force to replace the input</source>
        <translation>%1: la salida es el archivo de entrada; indica otro archivo de salida, o --force para sustituir la entrada</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; no se escribió nada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: no question fits a test; nothing was written</source>
        <translation>%1: ninguna pregunta sirve para una prueba; no se escribió nada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: nothing was written</source>
        <translation>%1: no se escribió nada</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 is empty, and is exported so</source>
        <translation>%1 está vacío, y se exporta así</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds bytes that are no character in code page %2</source>
        <translation>%1: tiene bytes que no son ningún carácter en la página de códigos %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>; each becomes &apos;?&apos;</source>
        <translation>; cada uno se vuelve &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 bytes long in code page %3; only the first %4 bytes are kept, up to &apos;...%5&apos;</source>
        <translation>%1 mide %2 bytes en la página de códigos %3; solo se guardan los primeros %4 bytes, hasta &apos;...%5&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is %2 bytes long in code page %3, and its field holds %4</source>
        <translation>%1 mide %2 bytes en la página de códigos %3, y su campo admite %4</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: nothing was written; is the file in code page %2?</source>
        <translation>%1: no se escribió nada; ¿está el archivo en la página de códigos %2?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--replace writes &apos;?&apos; for each character that code page %1 cannot hold</source>
        <translation>--replace escribe &apos;?&apos; por cada carácter que la página de códigos %1 no admite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--cut keeps of each text that is too long as much as its field holds</source>
        <translation>--cut guarda de cada texto demasiado largo lo que cabe en su campo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: nothing was written; %2</source>
        <translation>%1: no se escribió nada; %2</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../convert/csv.cpp" line="+69"/>
        <source>the quote opened on line %1 is never closed</source>
        <translation>las comillas abiertas en la línea %1 nunca se cierran</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>text after a closing quote on line %1</source>
        <translation>texto después de unas comillas de cierre en la línea %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>only the columns after the sixth hold text</source>
        <translation>solo las columnas después de la sexta tienen texto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>taken as the row of column names, not as a question: &apos;%1&apos;</source>
        <translation>tomada como fila de nombres de columna, no como pregunta: &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 column</source>
        <translation>1 columna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 columns</source>
        <translation>%1 columnas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; a question needs five: question, correct answer and three wrong answers (a sound file may follow)</source>
        <translation>; una pregunta necesita cinco: pregunta, respuesta correcta y tres respuestas incorrectas (puede seguir un archivo de sonido)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; are the columns separated by %1? Then give --delimiter %2</source>
        <translation>; ¿están las columnas separadas por %1? Entonces indica --delimiter %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tabs</source>
        <translation>tabuladores</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the columns after the sixth (sound file) are left out</source>
        <translation>las columnas después de la sexta (archivo de sonido) se dejan fuera</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the introduction and help texts have no place in CSV</source>
        <translation>la introducción y la ayuda no tienen sitio en CSV</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../platform/qtdialogs.cpp" line="+74"/>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save mine as a copy</source>
        <translation>Guardar el mío como copia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open read-only</source>
        <translation>Abrir en solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open anyway</source>
        <translation>Abrir de todos modos</translation>
    </message>
</context>
<context>
    <name>Dump</name>
    <message>
        <location filename="../convert/dump.cpp" line="+54"/>
        <source>%1: %2 bytes, %3 in code page %4</source>
        <translation>%1: %2 bytes, %3 en la página de códigos %4</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole record(s)</source>
        <translation>
            <numerusform>%n registro entero</numerusform>
            <numerusform>%n registros enteros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> (the header and %n question(s))</source>
        <translation>
            <numerusform> (la cabecera y %n pregunta)</numerusform>
            <numerusform> (la cabecera y %n preguntas)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>record %1 cannot be read: %2</source>
        <translation>el registro %1 no se puede leer: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
record 1, header
</source>
        <translation>
registro 1, cabecera
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
record %1, question %2
</source>
        <translation>
registro %1, pregunta %2
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
%1 bytes after the last whole record
</source>
        <translation>
%1 bytes después del último registro entero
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
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <location line="+119"/>
        <source>it is not an editor&apos;s lock file</source>
        <translation>no es un archivo de bloqueo del editor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder of this test file cannot be written, so the editor can neither note that the file is open nor save it safely. It is opened read-only.</source>
        <translation>No se puede escribir en la carpeta de este archivo de prueba, así que el editor no puede anotar que el archivo está abierto ni guardarlo con seguridad. Se abre solo para leer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This test file may be open in another editor: the lock file beside it cannot be read (%1).</source>
        <translation>Puede que este archivo de prueba esté abierto en otro editor: no se puede leer el archivo de bloqueo que tiene al lado (%1).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This test file is open in the editor of %1 (%2) on %3 since %4.</source>
        <translation>Este archivo de prueba está abierto en el editor de %1 (%2) en el ordenador %3 desde %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> The lock file belongs to the account %1.</source>
        <translation> El archivo de bloqueo pertenece a la cuenta %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

But the lock file belongs to the account %1, not to %2: what it says may not be true.</source>
        <translation>

Pero el archivo de bloqueo pertenece a la cuenta %1, no a %2: lo que dice puede no ser cierto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

That computer wrote its lock %1 ago; whether its editor still runs cannot be told from here.</source>
        <translation>

Ese ordenador escribió su bloqueo hace %1; desde aquí no se puede saber si su editor sigue abierto.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Another editor made its lock on this test file at the same moment as this one: it is open in the editor of %1 (%2) on %3 since %4.</source>
        <translation>Otro editor creó su bloqueo de este archivo de prueba en el mismo momento que este: está abierto en el editor de %1 (%2) en %3 desde %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lock file %1 was replaced or removed just after this editor made it, so another editor may have this test file open.</source>
        <translation>El archivo de bloqueo %1 fue sustituido o eliminado justo después de que este editor lo creara, así que puede que otro editor tenga abierto este archivo de prueba.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>

This change is not saved into the test file, and the file is written no more from this editor. What you typed stays on the screen.</source>
        <translation>

Este cambio no se guarda en el archivo de prueba, y este editor ya no escribirá en el archivo. Lo que has escrito sigue en la pantalla.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The lock file %1 belongs to the account %2 and cannot be replaced (%3), so another editor that opens this test file will not be told that it is open here. It is opened for editing all the same.</source>
        <translation>El archivo de bloqueo %1 pertenece a la cuenta %2 y no se puede reemplazar (%3), así que otro editor que abra este archivo de prueba no sabrá que está abierto aquí. Se abre para editar de todos modos.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock file %1 cannot be written (%2), so another editor would not be told that this test file is open. It is opened read-only.</source>
        <translation>No se puede escribir el archivo de bloqueo %1 (%2), así que otro editor no sabría que este archivo de prueba está abierto. Se abre solo para leer.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> It is opened read-only.</source>
        <translation> Se abre en modo de solo lectura.</translation>
    </message>
</context>
<context>
    <name>EditorPassword</name>
    <message>
        <location filename="../editor/editorpassword.cpp" line="+24"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type in your authorize number</source>
        <translation>Código de autorización:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing your authorize number </source>
        <translation>Cambiar el código de autorización </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Old #</source>
        <extracomment>Label before the box for the authorize code now in force.</extracomment>
        <translation>Actual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New #</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify New #</source>
        <extracomment>Label before the box where the new authorize code is typed a second time.</extracomment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The new authorize number cannot be empty.</source>
        <translation>El nuevo código de autorización no puede estar vacío.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your new password is updated, please keep it in a safe place for future use.</source>
        <translation>Tu nueva contraseña está guardada. Guárdala en un lugar seguro para usarla más adelante.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This lock has no authorize number: anyone can open the test files. Please give it one with &quot;Changing your authorize number&quot;.</source>
        <translation>Este bloqueo no tiene código de autorización: cualquiera puede abrir los archivos de prueba. Ponle uno con «Cambiar el código de autorización».</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../editor/fileerror.cpp" line="+64"/>
        <source>That device appears to be unavailable.</source>
        <translation>Parece que ese dispositivo no está disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is not ready.</source>
        <translation>El disco no está listo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That filename is illegal.</source>
        <translation>Ese nombre de archivo no es válido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That path doesn&apos;t exist.</source>
        <translation>Esa ruta no existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>No se puede abrir el archivo para ese tipo de acceso.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That file is already open.</source>
        <translation>Ese archivo ya está abierto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker.</source>
        <translation>Este archivo tiene una marca de fin de archivo no estándar, o se intentó leer más allá del final del archivo.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../runner/form1.cpp" line="+115"/>
        <source>&amp;NEXT QUESTION</source>
        <extracomment>Button of the question screen. The key N moves on in every language and keyboard layout: keep N as the access letter, as &quot;(&amp;N)&quot; after the words if they have no N.</extracomment>
        <translation>SIGUIE&amp;NTE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;EXIT</source>
        <extracomment>Button of the question screen that ends the program. The key E works in every language: keep E as the access letter, as &quot;(&amp;E)&quot; after the word if it has no E.</extracomment>
        <translation>SALIR (&amp;E)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Question # %1</source>
        <extracomment>Caption over the question: %1 is the number of the question being asked.</extracomment>
        <translation>Pregunta n.º %1</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <location filename="../runner/form3.cpp" line="+27"/>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ESCRIBE TU NOMBRE PARA EL CERTIFICADO</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>PRACTICE RUN: the questions missed before, asked again</source>
        <extracomment>Result screen of a second go at the questions missed; it stays on the printed certificate.</extracomment>
        <translation>PRÁCTICA: las preguntas falladas antes, otra vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R: review the questions with your first answer and the right one</source>
        <translation>R: repasa las preguntas con tu primera respuesta y la correcta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>REVIEW (R)</source>
        <extracomment>Result screen: opens the review of the run. The key R works in every language; keep &quot;(R)&quot;.</extracomment>
        <translation>REPASAR (R)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Practise these again (P)</source>
        <extracomment>Result screen: starts a run of only the questions missed. The key P works in every language; keep &quot;(P)&quot;.</extracomment>
        <translation>Practicar estas otra vez (P)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>PRINT</source>
        <extracomment>Result screen: prints the certificate and ends the program. Capitals, as the other captions of this screen.</extracomment>
        <translation>IMPR.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXIT</source>
        <extracomment>Result screen: ends the program.</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <extracomment>Result screen: %1 is the percentage (&quot;YOU MADE 80%, YOUR GRADE IS:&quot;); the grade letter A to F follows in a panel of its own.</extracomment>
        <translation>HAS LOGRADO UN %1, TU NOTA ES:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TOTAL TIME ELAPSED : %1</source>
        <extracomment>Result screen: %1 is the time the run took, as 0:05:12.</extracomment>
        <translation>TIEMPO TOTAL : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <extracomment>Result screen: %1 is the number of questions asked.</extracomment>
        <translation>NÚMERO DE PREGUNTAS : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TODAY&apos;S DATE : %1</source>
        <extracomment>Result screen: %1 is the date in the system&apos;s short date format.</extracomment>
        <translation>FECHA DE HOY : %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ENTER YOUR NAME</source>
        <translation>TU NOMBRE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to run another session?</source>
        <translation>¿Quieres hacer la prueba otra vez?</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <location filename="../convert/gift.cpp" line="+194"/>
        <source>a category line is ignored</source>
        <translation>una línea de categoría no se tiene en cuenta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the question title is not closed with ::</source>
        <translation>el título de la pregunta no se cierra con ::</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no answers in { }: a description, not a question</source>
        <translation>no hay respuestas en { }: una descripción, no una pregunta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the answers&apos; { is not closed with }</source>
        <translation>la { de las respuestas no se cierra con }</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more than one set of answers in { }</source>
        <translation>más de un grupo de respuestas en { }</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>an essay question does not fit a test</source>
        <translation>una pregunta de redacción no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numeric question does not fit a test</source>
        <translation>una pregunta numérica no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a true/false question does not fit a test</source>
        <translation>una pregunta de verdadero/falso no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a matching question does not fit a test</source>
        <translation>una pregunta de emparejamiento no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>text before the first answer in { }; answers start with = or ~</source>
        <translation>texto antes de la primera respuesta en { }; las respuestas empiezan por = o ~</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a short-answer question (only = answers) does not fit a test</source>
        <translation>una pregunta de respuesta corta (solo respuestas =) no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>answers with weights (%n%) do not fit a test</source>
        <translation>las respuestas con pesos (%n%) no sirven para una prueba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 right and %2 wrong answers; a test question has one right (=) and three wrong (~)</source>
        <translation>%1 respuestas correctas y %2 incorrectas; una pregunta de prueba tiene una correcta (=) y tres incorrectas (~)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>answer feedback (#) is left out</source>
        <translation>los comentarios de las respuestas (#) se dejan fuera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>general feedback (####) is left out</source>
        <translation>el comentario general (####) se deja fuera</translation>
    </message>
</context>
<context>
    <name>GiftWriter</name>
    <message>
        <location filename="../convert/giftwriter.cpp" line="+46"/>
        <source>the introduction and help texts have no place in GIFT</source>
        <translation>la introducción y la ayuda no tienen sitio en GIFT</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sound file &apos;%1&apos; has no place in GIFT</source>
        <translation>el archivo de sonido &apos;%1&apos; no tiene sitio en GIFT</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../runner/helptext.cpp" line="+19"/>
        <source>Test files are read and written in code page %1. The administrator chooses it with codepage= in the [files] section of %2.</source>
        <translation>Los archivos de prueba se leen y escriben en la página de códigos %1. El administrador la elige con codepage= en la sección [files] de %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The easiest and fastest way to create multiple choice tests.</source>
        <translation>La forma más fácil y rápida de crear pruebas de opción múltiple.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1- Edit test file - allows user creating test file.</source>
        <translation>1- Editar archivo de prueba - para crear un archivo de prueba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2- Enable selecting file - allows user selecting test file.  You need to have authorize code to change this option.  After install the software, the default authorize code is: </source>
        <translation>2- Permitir elegir el archivo de prueba - puedes elegir tú el archivo de prueba.  Para cambiar esta opción necesitas el código de autorización.  Después de instalar el programa, el código de autorización es: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3- Disable selecting file - allows user running from predifined test file, Also you need to have authorize code to change this option. Select the test file that you want it to be automatically loaded from the Open file dialog box.</source>
        <translation>3- No permitir elegir el archivo de prueba - siempre se carga el mismo archivo de prueba fijo. También para esto necesitas el código de autorización. Elige en la ventana Abrir el archivo de prueba que se cargará solo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>4- Help - displays the help information.</source>
        <translation>4- Ayuda - muestra esta ayuda.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>8- Continue - Start loading the test file.  If you selected the Enable selecting file option then you have the opportunity to select test file from a dialog box file open otherwise the program automatically load the predefined test file.  If you select the number of questions to work with less than maximum number then program will randomly pick the questions from the test file but not 2 questions twice in the same session.</source>
        <translation>8- Continuar - carga el archivo de prueba.  Si está permitido elegir el archivo de prueba, lo eliges en la ventana Abrir; si no, el programa carga solo el archivo de prueba fijo.  Si eliges menos preguntas que el máximo, el programa toma las preguntas al azar del archivo de prueba, pero nunca la misma pregunta dos veces en una sesión.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>9- The full score is taken on the first pick.  You can continue to pick the choices to find the correct answer but the next run the answer may not be in the same order either the questions may be in the same order. They are in random orders in each run</source>
        <translation>9- Solo cuenta la primera elección.  Puedes seguir eligiendo hasta encontrar la respuesta correcta, pero la próxima vez las respuestas y las preguntas pueden salir en otro orden. En cada sesión se mezclan de nuevo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>10- Editing test file - It is a tool to create test files. Maximum of 255 characters for each question and answer.</source>
        <translation>10- Editar archivo de prueba - una herramienta para crear archivos de prueba. Cada pregunta y cada respuesta tiene como máximo 255 caracteres.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>11- Type in the information in each text boxes.  The information is automatically saved when you select the Exit button.</source>
        <translation>11- Escribe el texto en cada cuadro de texto.  Se guarda solo cuando pulsas el botón Salir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>12- The Quorrel System 1 automatically detect how many questions are in the test file when loading the test file.</source>
        <translation>12- Quorrel System 1 sabe solo, al cargar el archivo de prueba, cuántas preguntas tiene.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>something that is not a file has that name</source>
        <translation>con ese nombre hay algo que no es un archivo</translation>
    </message>
</context>
<context>
    <name>HtmlText</name>
    <message>
        <location filename="../convert/htmltext.cpp" line="+79"/>
        <source>(embedded data)</source>
        <translation>(datos incrustados)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>embedded content</source>
        <translation>contenido incrustado</translation>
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
        <translation>Otro programa está leyendo el archivo de prueba, así que ahora mismo no se puede escribir.

Elige Reintentar para volver a intentarlo, o Cancelar para dejarlo sin escribir por ahora.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 stands beside this test file under the name of the editor&apos;s note of an unfinished save, but it cannot be this file&apos;s own: %2. It belongs to the account %3. It is not acted on, and the test file is used as it stands.</source>
        <translation>%1 está junto a este archivo de prueba con el nombre de la nota del editor de un guardado sin terminar, pero no puede ser la de este archivo: %2. Pertenece a la cuenta %3. No se aplica, y el archivo de prueba se usa tal como está.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A note of an unfinished save stands beside this test file, %1, and cannot be read (%2). The file is opened as it stands; a record saved while that note was made may be damaged.</source>
        <translation>Junto a este archivo de prueba hay una nota de un guardado sin terminar, %1, y no se puede leer (%2). El archivo se abre tal como está; un registro guardado mientras se hacía esa nota puede estar dañado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unfinished note of a save stood beside this test file. The save had not begun, so the file is kept as it is; the note has been removed.</source>
        <translation>Junto a este archivo de prueba había una nota de guardado a medio escribir. El guardado no había empezado, así que el archivo se queda como está; la nota se ha borrado.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A record was being added to this test file when an editor stopped. The file has been cut back to the %1 records it had before.</source>
        <translation>Se estaba añadiendo un registro a este archivo de prueba cuando un editor se detuvo. El archivo se ha recortado a los %1 registros que tenía antes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Record %1 of this test file was being saved when an editor stopped. It has been put back as it was before that save.</source>
        <translation>Se estaba guardando el registro %1 de este archivo de prueba cuando un editor se detuvo. Se ha dejado como estaba antes de ese guardado.</translation>
    </message>
</context>
<context>
    <name>InstallSettings</name>
    <message>
        <location filename="../common/installsettings.cpp" line="+21"/>
        <source>Ask your teacher or administrator.</source>
        <translation>El profesor o el administrador puede ayudar.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it is a link that leads to no file</source>
        <translation>es un enlace que no lleva a ningún archivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is a link to something that does not exist</source>
        <translation>es un enlace a algo que no existe</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>cannot be opened by this account</source>
        <translation>no se puede abrir con esta cuenta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a link to something that does not exist</source>
        <translation>es un enlace a algo que no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be reached by this account</source>
        <translation>no es accesible con esta cuenta</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The installation settings file %1 cannot be read (%2), so the state folder that holds the authorize code and the choice of test file is not known. %3</source>
        <translation>No se puede leer el archivo de configuración de la instalación %1 (%2), así que no se sabe cuál es la carpeta de estado con el código de autorización y la elección del archivo de prueba. %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The state folder %1, which state= in the [folders] section of %2 names, %3, so the authorize code and the choice of test file cannot be read.</source>
        <translation>La carpeta de estado %1, que indica state= en la sección [folders] de %2, %3, así que no se pueden leer el código de autorización ni la elección del archivo de prueba.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (A ; or # starts a comment only at the start of a line.)</source>
        <translation> (Un ; o un # solo empieza un comentario al principio de una línea.)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source> Test files are read and written in code page %1 until it is changed.</source>
        <translation> Hasta que se cambie, los archivos de prueba se leen y escriben en la página de códigos %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setting codepage= in the [files] section of %1 is &quot;%2&quot;, which is not a code page these programs know: %3.</source>
        <translation>El ajuste codepage= de la sección [files] de %1 es «%2», que no es una página de códigos que estos programas conozcan: %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting codepage= in the [files] section of %1 names code page %2, which this build cannot convert: its Unicode library has no converter for it.</source>
        <translation>El ajuste codepage= de la sección [files] de %1 indica la página de códigos %2, que esta versión no puede convertir: su biblioteca Unicode no tiene conversor para ella.</translation>
    </message>
</context>
<context>
    <name>LoadTest</name>
    <message>
        <location filename="../runner/loadtest.cpp" line="+26"/>
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1</source>
        <extracomment>The count box&apos;s prompt: %1 is the number of questions the test has.</extracomment>
        <translation>¿CUÁNTAS PREGUNTAS QUIERES HACER? HASTA %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open Data File</source>
        <extracomment>Title of the Open dialog that picks the test file.</extracomment>
        <translation>Abrir archivo de prueba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Files (*.txt) | *.txt|All Files (*.*)|*.* </source>
        <extracomment>The file types of the Open dialog: keep the | separators and the patterns (*.txt), (*.*) exactly; translate only the names.</extracomment>
        <translation>Archivos de texto (*.txt) | *.txt|Todos los archivos (*.*)|*.* </translation>
    </message>
    <message>
        <location filename="../runner/loadtest.h" line="+25"/>
        <source>There is no data file or there is a problem in data file!</source>
        <translation>¡No hay archivo de prueba o el archivo de prueba tiene un problema!</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <location filename="../common/localfile.cpp" line="+32"/>
        <source>it is a link to something that does not exist</source>
        <translation>es un enlace a algo que no existe</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+52"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+54"/>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <location line="-27"/>
        <location filename="../results/core/digest.cpp" line="+59"/>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is a symbolic link, and it is never read through one</source>
        <translation>el archivo es un enlace simbólico, y nunca se lee a través de uno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <translation>el archivo no es un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be opened: %1</source>
        <translation>el archivo no se puede abrir: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>it is a symbolic link, and it is never read through one</source>
        <translation>es un enlace simbólico, y nunca se lee a través de uno</translation>
    </message>
</context>
<context>
    <name>MarkerBox</name>
    <message>
        <location filename="../runner/markerbox.cpp" line="+27"/>
        <source>Picked</source>
        <translation>Elegida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
</context>
<context>
    <name>MciError</name>
    <message>
        <location filename="../platform/core/mcierror.cpp" line="+15"/>
        <source>The command names no sound file.</source>
        <translation>La orden no indica ningún archivo de sonido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The command is not one of Open, Play or Close.</source>
        <extracomment>Open, Play and Close are command words of the sound files&apos; commands: keep them in English.</extracomment>
        <translation>La orden no es Open, Play ni Close.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The command has a word too many. A sound file name must not contain blanks.</source>
        <translation>La orden tiene una palabra de más. El nombre de un archivo de sonido no puede tener espacios.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play needs the word wait: a sound can only be played to its end.</source>
        <translation>Play necesita la palabra wait: un sonido solo se puede reproducir hasta el final.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sound file was not found.</source>
        <translation>No se encontró el archivo de sonido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file could not be read.</source>
        <translation>No se pudo leer el archivo de sonido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file is too large to be played.</source>
        <translation>El archivo de sonido es demasiado grande para reproducirlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no sound device for this type of file. Only wave files (.wav) can be played.</source>
        <translation>No hay dispositivo de sonido para este tipo de archivo. Solo se pueden reproducir archivos wave (.wav).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is not a wave file, or it is damaged.</source>
        <translation>El archivo no es un archivo wave, o está dañado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wave file is in a format that cannot be played. Use PCM with 8 or 16 bits, mono or stereo.</source>
        <translation>El archivo wave tiene un formato que no se puede reproducir. Usa PCM de 8 o 16 bits, mono o estéreo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sound device is open under this name.</source>
        <translation>No hay ningún dispositivo de sonido abierto con este nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A sound device is already open under this name.</source>
        <translation>Ya hay un dispositivo de sonido abierto con este nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sound output is available.</source>
        <translation>No hay salida de sonido disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output failed while the sound was playing.</source>
        <translation>La salida de sonido falló mientras sonaba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound did not end in the expected time and was stopped.</source>
        <translation>El sonido no terminó a tiempo y se detuvo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output does not answer.</source>
        <translation>La salida de sonido no responde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound part of the program (quorrel-sound) is missing or damaged.</source>
        <translation>Falta la parte de sonido del programa (quorrel-sound) o está dañada.</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <location filename="../convert/moodlexml.cpp" line="+26"/>
        <source>a true/false question (type &quot;%1&quot;) does not fit a test</source>
        <translation>una pregunta de verdadero/falso (tipo &quot;%1&quot;) no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a short-answer question (type &quot;%1&quot;) does not fit a test</source>
        <translation>una pregunta de respuesta corta (tipo &quot;%1&quot;) no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an essay question (type &quot;%1&quot;) does not fit a test</source>
        <translation>una pregunta de redacción (tipo &quot;%1&quot;) no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a matching question (type &quot;%1&quot;) does not fit a test</source>
        <translation>una pregunta de emparejamiento (tipo &quot;%1&quot;) no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an embedded-answers question (type &quot;%1&quot;) does not fit a test</source>
        <translation>una pregunta de respuestas incrustadas (tipo &quot;%1&quot;) no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numerical question (type &quot;%1&quot;) does not fit a test</source>
        <translation>una pregunta numérica (tipo &quot;%1&quot;) no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a description, not a question, (type &quot;%1&quot;) does not fit a test</source>
        <translation>una descripción, no una pregunta, (tipo &quot;%1&quot;) no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a question (type &quot;%1&quot;) does not fit a test</source>
        <extracomment>%1 is the type the file gives the question, as Moodle names it.</extracomment>
        <translation>una pregunta (tipo &quot;%1&quot;) no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the document declares the entity &apos;%1&apos; as the file &apos;%2&apos;; an external entity is not read</source>
        <translation>el documento declara la entidad &apos;%1&apos; como el archivo &apos;%2&apos;; una entidad externa no se lee</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the document is &lt;%1&gt;, where a Moodle XML export is &lt;quiz&gt;</source>
        <translation>el documento es &lt;%1&gt;, y una exportación Moodle XML es &lt;quiz&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (the XML is broken)</source>
        <extracomment>%1 is the XML reader&apos;s own words about what is wrong.</extracomment>
        <translation>%1 (el XML está roto)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the elements in a &lt;text&gt; are nested more than %1 deep</source>
        <translation>los elementos de un &lt;text&gt; están anidados a más de %1 niveles</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the text format &quot;%1&quot; is unknown; the text is read as HTML</source>
        <translation>el formato de texto &quot;%1&quot; es desconocido; el texto se lee como HTML</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>categories are ignored; the test&apos;s title comes from --title or the file name</source>
        <translation>las categorías no se tienen en cuenta; el título de la prueba sale de --title o del nombre del archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a question without a type does not fit a test</source>
        <translation>una pregunta sin tipo no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a multiple-response question (&lt;single&gt;%1&lt;/single&gt;) does not fit a test</source>
        <translation>una pregunta de varias respuestas (&lt;single&gt;%1&lt;/single&gt;) no sirve para una prueba</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1; a test question has four, one right and three wrong</source>
        <translation>%1; una pregunta de prueba tiene cuatro, una correcta y tres incorrectas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 answer</source>
        <translation>1 respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 answers</source>
        <translation>%1 respuestas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an answer at fraction %1: partial marks do not fit a test, where one answer is right (100) and three are wrong (0)</source>
        <translation>una respuesta con fracción %1: las notas parciales no sirven para una prueba, donde una respuesta es correcta (100) y tres son incorrectas (0)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 answers at fraction 100; a test question has one right answer and three at 0</source>
        <translation>%1 respuestas con fracción 100; una pregunta de prueba tiene una respuesta correcta y tres con 0</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the embedded file &apos;%1&apos; is left out</source>
        <translation>el archivo incrustado &apos;%1&apos; se deja fuera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>answer feedback is left out</source>
        <translation>los comentarios de las respuestas se dejan fuera</translation>
    </message>
</context>
<context>
    <name>MoodleXmlWriter</name>
    <message>
        <location filename="../convert/moodlexmlwriter.cpp" line="+55"/>
        <source>the sound file &apos;%1&apos; has no place in Moodle XML</source>
        <translation>el archivo de sonido &apos;%1&apos; no tiene sitio en Moodle XML</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>XML cannot hold control characters; each becomes &apos;?&apos;</source>
        <translation>XML no admite caracteres de control; cada uno se vuelve &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the introduction and help texts have no place in Moodle XML</source>
        <translation>la introducción y la ayuda no tienen sitio en Moodle XML</translation>
    </message>
</context>
<context>
    <name>OpenDataFile</name>
    <message>
        <location filename="../editor/opendatafile.cpp" line="+42"/>
        <source>The file %1 does not exist. Do you want to create it?</source>
        <translation>El archivo %1 no existe. ¿Quieres crearlo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create File?</source>
        <translation>¿Crear archivo?</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is reached through the link %2, which belongs to the account %3 and stands in a folder that others may write. The editor does not follow it, so that nobody can lead it to write into another file of yours.</source>
        <translation>Se llega a %1 a través del enlace %2, que pertenece a la cuenta %3 y está en una carpeta en la que otros pueden escribir. El editor no lo sigue, para que nadie pueda llevarlo a escribir en otro archivo suyo.</translation>
    </message>
</context>
<context>
    <name>PlayWav</name>
    <message>
        <location filename="../runner/wave.cpp" line="+25"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>PrintedReport</name>
    <message>
        <location filename="../results/window/printedreport.cpp" line="+110"/>
        <source>Made %1</source>
        <extracomment>Above a printed report: when it was made.</extracomment>
        <translation>Hecho el %1</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>(nothing to show)</source>
        <extracomment>In a printed report whose view holds no row.</extracomment>
        <translation>(nada que mostrar)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each page of a printed report.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <location filename="../platform/printer.cpp" line="+41"/>
        <source>The printing part of the program is missing or damaged: %1</source>
        <translation>Falta la parte de impresión del programa o está dañada: %1</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <location filename="../platform/process.cpp" line="+25"/>
        <source>it is not a program</source>
        <translation>no es un programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
</context>
<context>
    <name>QuestionTexts</name>
    <message>
        <location filename="../results/window/questiontexts.cpp" line="+22"/>
        <source>The test file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de prueba %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The test file %1 has no record %2 now.</source>
        <translation>El archivo de prueba %1 ya no tiene el registro %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The test file has been changed since these runs: this is record %1 as it is now.

</source>
        <translation>El archivo de prueba ha cambiado desde estas sesiones: este es el registro %1 tal como es ahora.

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question: %1
Right answer: %2
Wrong answer 1: %3
Wrong answer 2: %4
Wrong answer 3: %5</source>
        <translation>Pregunta: %1
Respuesta correcta: %2
Respuesta incorrecta 1: %3
Respuesta incorrecta 2: %4
Respuesta incorrecta 3: %5</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <location filename="../common/recordjournal.cpp" line="+47"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its owner could not have written the test file</source>
        <translation>su propietario no podría haber escrito el archivo de prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>everyone may write it</source>
        <translation>cualquiera puede escribir en ella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a group that may not write the test file may write it</source>
        <translation>un grupo que no puede escribir en el archivo de prueba puede escribir en ella</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>its numbers do not fit the test file as it is now</source>
        <translation>sus números no corresponden al archivo de prueba tal como está ahora</translation>
    </message>
    <message>
        <location filename="../common/recordreader.cpp" line="+34"/>
        <source>the editor is saving this file right now; try again in a moment</source>
        <translation>el editor está guardando este archivo ahora mismo; se puede volver a intentar dentro de un momento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file cannot be locked for reading: %1</source>
        <translation>el archivo no se puede bloquear para leerlo: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the editor stopped while it saved record %1 of this file; open the file in the editor once to put that record back</source>
        <translation>el editor se detuvo mientras guardaba el registro %1 de este archivo; al abrir el archivo una vez en el editor, ese registro vuelve a quedar como estaba</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the note %1 of an unfinished save stands beside it and cannot be read: %2</source>
        <translation>junto a él está la nota %1 de un guardado sin terminar, y no se puede leer: %2</translation>
    </message>
</context>
<context>
    <name>RecordLayout</name>
    <message>
        <location filename="../editor/recordlayout.cpp" line="+37"/>
        <source>%1: Question %2 of %3</source>
        <extracomment>The editor&apos;s caption: the test file&apos;s name, then &quot;Question 2 of 5&quot;: each number comes with a blank before it, as in &quot;Question%1 of%2&quot;.</extracomment>
        <translation>%1: pregunta %2 de %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (read-only)</source>
        <extracomment>The editor&apos;s caption of a test file opened read-only.</extracomment>
        <translation>%1 (solo lectura)</translation>
    </message>
</context>
<context>
    <name>RecordReader</name>
    <message>
        <location filename="../common/recordreader.cpp" line="+45"/>
        <source>the file is %1 bytes long, too short for the header record</source>
        <translation>el archivo mide %1 bytes, demasiado corto para el registro de cabecera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is %1 bytes long, not a whole number of %2-byte records; the last %3 bytes are ignored</source>
        <translation>el archivo mide %1 bytes, que no es un número entero de registros de %2 bytes; los últimos %3 bytes no se tienen en cuenta</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the file could not be read from here on: %1</source>
        <translation>el archivo no se pudo leer a partir de aquí: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file ended after %1 of its %2 bytes; it may have been changed while it was read</source>
        <translation>el archivo terminó tras %1 de sus %2 bytes; puede que haya cambiado mientras se leía</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <location filename="../editor/recordstore.cpp" line="+31"/>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text File  (*.txt)| *.txt| All Files (*.*)| *.*</source>
        <translation>Archivo de texto  (*.txt)| *.txt| Todos los archivos (*.*)| *.*</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is on a network file system (%2) whose locks do not reach other computers. Record Editor on another computer is told that you have this file open, but a test started on another computer while you save may read a record half written. Save while no learner is starting this test.</source>
        <translation>%1 está en un sistema de archivos de red (%2) cuyos bloqueos no llegan a otros ordenadores. El Editor de registros de otro ordenador sabe que tienes este archivo abierto, pero una prueba que se inicie en otro ordenador mientras guardas puede leer un registro a medio escribir. Guarda cuando ningún alumno esté iniciando esta prueba.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Can&apos;t open that file!  </source>
        <translation>¡No se puede abrir ese archivo!  </translation>
    </message>
    <message>
        <location filename="../editor/recordstoresave.cpp" line="+117"/>
        <source>

Do you want to remove it?</source>
        <translation>

¿Quiere eliminarla?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be removed (%2).</source>
        <translation>No se puede eliminar %1 (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A save of this test file was interrupted, and this editor, opened read-only, does not put it right: a record it shows may be damaged until the file is opened for editing.</source>
        <translation>Un guardado de este archivo de prueba se interrumpió, y este editor, abierto solo para leer, no lo arregla: un registro que muestra puede estar dañado hasta que el archivo se abra para editarlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A save of record %1 of this test file by the account %2 on another computer is in progress, or stopped there: its note %3 stands beside the file, and whether that editor still runs cannot be told from here. The file is opened read-only, so that the save is not undone.

Choose Open anyway only if that editor has certainly stopped: the record is then put back as it was before that save.</source>
        <translation>La cuenta %2 está guardando en otro ordenador el registro %1 de este archivo de prueba, o el guardado se detuvo allí: su nota %3 está junto al archivo, y desde aquí no se puede saber si ese editor sigue en marcha. El archivo se abre en modo de solo lectura para no deshacer ese guardado.

Elige Abrir de todos modos solo si ese editor se ha detenido con seguridad: el registro se restaura entonces tal como estaba antes de ese guardado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>(not known)</source>
        <translation>(desconocida)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>These characters cannot be stored in this test&apos;s code page: </source>
        <translation>Estos caracteres no se pueden guardar en la página de códigos de esta prueba: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

The test&apos;s code page is %1. OK stores each of them as &quot;?&quot;; Cancel keeps the record as it is, so that you can change them.</source>
        <translation>

La página de códigos de la prueba es %1. Aceptar guarda cada uno como &quot;?&quot;; Cancelar deja el registro como está, para que puedas cambiarlos.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>another account</source>
        <translation>otra cuenta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, a file of the account %2, stands under a name that the editor makes beside this test file for its own use. It is left as it is, and the editor saves the test file through a file of its own instead.</source>
        <translation>%1, un archivo de la cuenta %2, está con un nombre que el editor crea junto a este archivo de prueba para su propio uso. Se deja como está, y el editor guarda el archivo de prueba a través de un archivo propio.</translation>
    </message>
    <message>
        <location filename="../editor/recordstore.cpp" line="+110"/>
        <source>This is the last record in the file. Deleting it will delete the entire file. Record Editor will also be closed. Choose OK to delete the file.</source>
        <translation>Este es el último registro del archivo. Si lo borras, se borrará el archivo entero y el Editor de registros también se cerrará. Elige Aceptar para borrar el archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About to delete file!</source>
        <translation>¡Se va a borrar el archivo!</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no records less than 1.</source>
        <translation>No hay registros antes del 1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There are no records greater than </source>
        <translation>No hay registros después del </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file is busy: another program, perhaps on another computer, has the test file open in a way that keeps this editor from writing it (%1). Nothing has been lost.

Choose Retry to try again, or Cancel to go on without saving for now.</source>
        <translation>El archivo está ocupado: otro programa, quizá en otro ordenador, tiene abierto el archivo de prueba de un modo que impide a este editor escribirlo (%1). No se ha perdido nada.

Elige Reintentar para volver a intentarlo, o Cancelar para seguir sin guardar por ahora.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 is not a test file: it is not empty, but it does not hold one whole record. It is left as it is.</source>
        <translation>%1 no es un archivo de prueba: no está vacío, pero no contiene ni un registro completo. Se deja como está.</translation>
    </message>
    <message>
        <location filename="../editor/recordstoresave.cpp" line="-24"/>
        <source>The temporary file %1 can&apos;t be opened, so %2 was not rewritten.</source>
        <translation>No se puede abrir el archivo temporal %1, así que %2 no se ha reescrito.</translation>
    </message>
    <message>
        <location filename="../editor/recordstore.cpp" line="-20"/>
        <source>

Record Editor will be closed.</source>
        <translation>

El Editor de registros se cerrará.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../convert/records.cpp" line="+47"/>
        <source>%1: code page %2 cannot hold most of the text (&apos;%3&apos;%4)</source>
        <translation>%1: la página de códigos %2 no admite la mayor parte del texto (&apos;%3&apos;%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2; each becomes &apos;?&apos;</source>
        <translation>%1: %2; cada uno se vuelve &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 bytes long in code page %3; only the first %4 bytes are kept, up to &apos;...%5&apos;</source>
        <translation>%1 mide %2 bytes en la página de códigos %3; solo se guardan los primeros %4 bytes, hasta &apos;...%5&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 characters long; only the first %3 are kept, up to &apos;...%4&apos;</source>
        <translation>%1 tiene %2 caracteres; solo se guardan los primeros %3, hasta &apos;...%4&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is the same as %2: &apos;%3&apos;</source>
        <translation>%1 es igual que %2: &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty</source>
        <extracomment>%1 is the name of a field, as in &quot;Wrong Ans2. is empty&quot;.</extracomment>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 of the header</source>
        <extracomment>%1 is the name of a field of the first record, as in &quot;Title of the header&quot;.</extracomment>
        <translation>%1 de la cabecera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>code page %1 cannot hold %2</source>
        <translation>la página de códigos %1 no admite %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 questions: a test file that the runner loads holds at most %2; split the questions into several files</source>
        <translation>%1 preguntas: un archivo de prueba que carga el programa de pruebas tiene como máximo %2; reparte las preguntas en varios archivos</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>, nor of %1 more</source>
        <translation>, ni de %1 más</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; the texts are most likely written for code page %1: give --codepage %2</source>
        <translation>; los textos seguramente están escritos para la página de códigos %1: indica --codepage %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; no code page of a test file holds them</source>
        <translation>; ninguna página de códigos de un archivo de prueba los admite</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1: holds bytes that are no character in code page %2; is the file in another code page? Then give --codepage</source>
        <translation>%1: tiene bytes que no son ningún carácter en la página de códigos %2; ¿está el archivo en otra página de códigos? Entonces indica --codepage</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: most of its letters are accented (&apos;%2&apos;), as the letters of a test written in another code page are when read in code page %3; then give --codepage</source>
        <translation>%1: la mayoría de sus letras llevan acento (&apos;%2&apos;), como las de una prueba escrita en otra página de códigos leída en la página de códigos %3; entonces indica --codepage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>record %1 cannot be read: %2</source>
        <translation>el registro %1 no se puede leer: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the record is blank</source>
        <translation>el registro está en blanco</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 more texts hold bytes that are no character in code page %2</source>
        <translation>%1 textos más tienen bytes que no son ningún carácter en la página de códigos %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more texts are mostly accented letters</source>
        <translation>%1 textos más son sobre todo letras con acento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file holds no questions</source>
        <translation>el archivo no tiene preguntas</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <location filename="../results/window/reportcharts.cpp" line="+52"/>
        <location line="+23"/>
        <source>Runs</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Grades</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grade</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Finished runs</source>
        <translation>Sesiones terminadas</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Per cent right</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>under 30 %</source>
        <translation>menos del 30 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 % to 90 %</source>
        <translation>del 30 % al 90 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>over 90 %</source>
        <translation>más del 90 %</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Facility index by record (per cent right at the first pick)</source>
        <translation>Índice de facilidad por registro (% de aciertos a la primera)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Facility %</source>
        <translation>Facilidad %</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <location filename="../results/window/reportcommand.cpp" line="+44"/>
        <source>Usage: quorrel-results --report FOLDER [--test FILE] [--view runs|items|statistics] -o REPORT.pdf</source>
        <translation>Uso: quorrel-results --report CARPETA [--test ARCHIVO] [--view runs|items|statistics] -o INFORME.pdf</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--%1 is given twice</source>
        <translation>--%1 aparece dos veces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder goes after --report</source>
        <translation>la carpeta va después de --report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give the report&apos;s file with -o</source>
        <translation>indique el archivo del informe con -o</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--view %1: give runs, items or statistics</source>
        <translation>--view %1: indique runs, items o statistics</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no run of this test as it is now is recorded (an edited test is a new version)</source>
        <translation>no hay ninguna sesión guardada de esta prueba tal como es ahora (una prueba editada es una versión nueva)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 tests are recorded; the report is of the first, %2 (--test chooses another)</source>
        <translation>hay %1 pruebas guardadas; el informe es de la primera, %2 (--test elige otra)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot be written: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>report written to %1</source>
        <translation>informe escrito en %1</translation>
    </message>
</context>
<context>
    <name>ResultRecorder</name>
    <message>
        <location filename="../runner/resultrecorder.cpp" line="+57"/>
        <source>The result could not be recorded for your teacher:</source>
        <translation>No se pudo guardar el resultado para tu profesor:</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>the results folder is not known.</source>
        <translation>no se conoce la carpeta de resultados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this account is not in the system&apos;s user database.</source>
        <translation>esta cuenta no está en la base de usuarios del sistema.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the results folder %1 does not exist and cannot be made.</source>
        <translation>la carpeta de resultados %1 no existe y no se puede crear.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the results folder %1 cannot be reached (%2).</source>
        <translation>no se puede llegar a la carpeta de resultados %1 (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 belongs to another account, and no file of this account&apos;s own could be made beside it.</source>
        <translation>%1 pertenece a otra cuenta, y no se pudo crear a su lado un archivo propio de esta cuenta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be opened (%2), and no file of this account&apos;s own could be made beside it (%3).</source>
        <translation>%1 no se puede abrir (%2), y no se pudo crear a su lado un archivo propio de esta cuenta (%3).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be written (%2).</source>
        <translation>no se puede escribir %1 (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be saved to the disk (%2).</source>
        <translation>no se puede guardar %1 en el disco (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new file %1 cannot be saved to the disk (%2).</source>
        <translation>no se puede guardar en el disco el archivo nuevo %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <location filename="../results/core/runs.cpp" line="+206"/>
        <source>the finish records %1 % and grade %2, but %3 right of %4 give %5 % and %6: recomputed</source>
        <translation>el final indica %1 % y nota %2, pero %3 aciertos de %4 dan %5 % y %6: recalculado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>run %1 is ended a second time: the first ending is kept</source>
        <translation>la sesión %1 se termina por segunda vez: se mantiene el primer final</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a certificate of run %1, which is not among the owner&apos;s runs: left out</source>
        <translation>un certificado de la sesión %1, que no está entre las sesiones del propietario: dejado fuera</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1: </source>
        <extracomment>Before what a record on that line of a results file says.</extracomment>
        <translation>línea %1: </translation>
    </message>
</context>
<context>
    <name>ResultsCommand</name>
    <message>
        <location filename="../convert/resultscommand.cpp" line="+16"/>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>belongs to %1; its runs are counted as %1&apos;s</source>
        <translation>pertenece a %1; sus sesiones cuentan como de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its mode is %1, not the 0640 it was written with: somebody changed it</source>
        <translation>su modo es %1, no el 0640 con que se escribió: alguien lo cambió</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the same file as %1: its runs are read once, there</source>
        <translation>el mismo archivo que %1: sus sesiones se leen una sola vez, allí</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not read: the 1 GiB this command reads of a folder, shared out by owner, is spent on its owner&apos;s other files</source>
        <translation>no leído: el 1 GiB que esta orden lee de una carpeta, repartido por propietario, se ha gastado en los demás archivos de su propietario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read only in part, its first %1 MB: the 1 GiB this command reads of a folder, shared out by owner, is spent</source>
        <translation>leído solo en parte, sus primeros %1 MB: el 1 GiB que esta orden lee de una carpeta, repartido por propietario, se ha gastado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>larger than 64 MB: only the records in its first 64 MB are read</source>
        <translation>más de 64 MB: solo se leen los registros de sus primeros 64 MB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lines that are no record, left out: %1</source>
        <translation>líneas que no son registros, dejadas fuera: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records of a later version, left out: %1</source>
        <translation>registros de una versión posterior, dejados fuera: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--%1 is given twice</source>
        <translation>--%1 aparece dos veces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one results folder</source>
        <translation>indica una carpeta de resultados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>give one of --runs, --items and --gradebook first|last|best</source>
        <translation>indica una de las opciones --runs, --items y --gradebook first|last|best</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--gradebook %1: give first, last or best</source>
        <translation>--gradebook %1: indica first, last o best</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--identity goes with --gradebook</source>
        <translation>--identity va con --gradebook</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--identity %1: give account or certificate</source>
        <translation>--identity %1: indica account o certificate</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--separator %1: give &apos;,&apos;, &apos;;&apos; or tab</source>
        <translation>--separator %1: indique &apos;,&apos;, &apos;;&apos; o tab</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the results cannot be read: %1</source>
        <translation>no se pueden leer los resultados: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its file system (%1) does not show who wrote each file: the runs are counted by the files&apos; names, which any learner who may write to the folder can choose</source>
        <translation>su sistema de archivos (%1) no muestra quién escribió cada archivo: las sesiones se cuentan por los nombres de los archivos, que cualquier alumno que pueda escribir en la carpeta puede elegir</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no run of this test as it is now is recorded (an edited test is a new version)</source>
        <translation>no hay ninguna sesión guardada de esta prueba tal como es ahora (una prueba editada es una versión nueva)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n sesión</numerusform>
            <numerusform>%n sesiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>the item analysis of %n test(s)</source>
        <translation>
            <numerusform>el análisis de preguntas de %n prueba</numerusform>
            <numerusform>el análisis de preguntas de %n pruebas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the gradebook</source>
        <translation>el libro de notas</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n finished run(s) without a certificate name are left out</source>
        <translation>
            <numerusform>se deja fuera %n sesión terminada sin nombre del certificado</numerusform>
            <numerusform>se dejan fuera %n sesiones terminadas sin nombre del certificado</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot be written: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 written to %2</source>
        <translation>%1: escrito en %2</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <location filename="../results/core/resultsfolder.cpp" line="+79"/>
        <source>it is gone</source>
        <translation>ya no está</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+114"/>
        <source>it is a link, which is never followed</source>
        <translation>es un enlace, y los enlaces nunca se siguen</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+114"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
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
        <translation>Resultados de Quorrel</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindow.cpp" line="-198"/>
        <source>Runs</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Item analysis</source>
        <translation>Análisis de preguntas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open folder...</source>
        <translation>Abrir &amp;carpeta...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export &amp;runs...</source>
        <translation>Exportar s&amp;esiones...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;item analysis...</source>
        <translation>Exportar a&amp;nálisis de preguntas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;gradebook</source>
        <translation>Exportar &amp;libro de notas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First run of each learner...</source>
        <translation>&amp;Primera sesión de cada alumno...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Last run of each learner...</source>
        <translation>Úl&amp;tima sesión de cada alumno...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Best run of each learner...</source>
        <translation>&amp;Mejor sesión de cada alumno...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Learners by the &amp;certificate name (a shared account)</source>
        <translation>Alumnos por el nombre del ce&amp;rtificado (cuenta compartida)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV for&amp;m</source>
        <translation>&amp;Forma del CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a byte order mar&amp;k (for a spreadsheet program)</source>
        <translation>Con marca de orden de &amp;bytes (para una hoja de cálculo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semicolo&amp;ns between the cells</source>
        <translation>Punt&amp;o y coma entre las celdas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Count p&amp;ractice runs in the figures and the gradebook</source>
        <extracomment>Practice runs are second goes at the questions missed; they are listed always.</extracomment>
        <translation>Tener en c&amp;uenta las prácticas en las cifras y el libro de notas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Print the page shown</source>
        <translation>&amp;Imprimir la página mostrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the page shown as P&amp;DF...</source>
        <translation>Guardar la página mostrada como P&amp;DF...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The results folder %1 is on a file system (%2) that does not show who wrote each file. The runs are counted by the files&apos; names instead, which any learner who may write to the folder can choose.</source>
        <translation>La carpeta de resultados %1 está en un sistema de archivos (%2) que no muestra quién escribió cada archivo. Las sesiones se cuentan en cambio por los nombres de los archivos, que cualquier alumno que pueda escribir en la carpeta puede elegir.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 (version %2)</source>
        <extracomment>A test&apos;s title, then which version of it.</extracomment>
        <translation>%1 (versión %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 - %n run(s)</source>
        <extracomment>A test&apos;s title (and version), then how many runs of it are recorded.</extracomment>
        <translation>
            <numerusform>%1 - %n sesión</numerusform>
            <numerusform>%1 - %n sesiones</numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../results/window/resultswindowparts.cpp" line="+296"/>
        <source>No runs recorded yet in %1</source>
        <translation>Todavía no hay sesiones guardadas en %1</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindowparts.cpp" line="+25"/>
        <source>any</source>
        <translation>todas</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindow.cpp" line="-152"/>
        <source>account or name</source>
        <translation>cuenta o nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learner:</source>
        <translation>Alumno:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The results folder %1 cannot be read: %2</source>
        <translation>No se puede leer la carpeta de resultados %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n file(s) of this folder were not read, or only in part: the 1 GiB read of a folder, shared out by owner, was spent. The Files tab lists them.</source>
        <translation>
            <numerusform>%n archivo de esta carpeta no se leyó, o solo en parte: se gastó el 1 GiB que se lee de una carpeta, repartido por propietario. La pestaña Archivos lo muestra.</numerusform>
            <numerusform>%n archivos de esta carpeta no se leyeron, o solo en parte: se gastó el 1 GiB que se lee de una carpeta, repartido por propietario. La pestaña Archivos los muestra.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Quorrel results - %1</source>
        <translation>Resultados de Quorrel - %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../results/window/resultswindowparts.cpp" line="-29"/>
        <source>(no title)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindowparts.cpp" line="-217"/>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asked</source>
        <translation>Preguntada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility %</source>
        <translation>Facilidad %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discrimination</source>
        <translation>Discriminación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answer picked first most</source>
        <translation>Respuesta incorrecta más elegida primero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No pick</source>
        <translation>Sin elección</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>answer %1 (%n time(s))</source>
        <extracomment>The wrong answer picked first most often, and how often.</extracomment>
        <translation>
            <numerusform>respuesta %1 (una vez)</numerusform>
            <numerusform>respuesta %1 (%n veces)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location line="+184"/>
        <source>Version %1 of %2, %n question(s)</source>
        <translation>
            <numerusform>Versión %1 de %2, %n pregunta</numerusform>
            <numerusform>Versión %1 de %2, %n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <location line="-181"/>
        <source>Finished runs</source>
        <translation>Sesiones terminadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs left early</source>
        <translation>Sesiones abandonadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs not finished</source>
        <translation>Sesiones sin terminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean per cent</source>
        <translation>Media del porcentaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median per cent</source>
        <translation>Mediana del porcentaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard deviation</source>
        <translation>Desviación típica</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>KR-20 (over the %n run(s) that asked every question)</source>
        <translation>
            <numerusform>KR-20 (sobre la %n sesión que hizo todas las preguntas)</numerusform>
            <numerusform>KR-20 (sobre las %n sesiones que hicieron todas las preguntas)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;p&gt;Records that belong to no run, or end a run a second time, left out: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Registros que no son de ninguna sesión, o que terminan una sesión por segunda vez, dejados fuera: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unreadable: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owned by %1, not by the account its name says</source>
        <translation>pertenece a %1, no a la cuenta que dice su nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode %1, not 0640: changed by somebody</source>
        <translation>modo %1, no 0640: alguien lo cambió</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the same file as %1: its runs are read once, there</source>
        <translation>el mismo archivo que %1: sus sesiones se leen una sola vez, allí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not read: the 1 GiB read of a folder, shared out by owner, is spent on its owner&apos;s other files</source>
        <translation>no leído: el 1 GiB que se lee de una carpeta, repartido por propietario, se ha gastado en los demás archivos de su propietario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read only in part, its first %1 MB: the 1 GiB read of a folder, shared out by owner, is spent</source>
        <translation>leído solo en parte, sus primeros %1 MB: el 1 GiB que se lee de una carpeta, repartido por propietario, se ha gastado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>larger than 64 MB: only its first 64 MB read</source>
        <translation>más de 64 MB: solo se leen sus primeros 64 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines that are no record: %1</source>
        <translation>líneas que no son registros: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records of a later version left out: %1</source>
        <translation>registros de una versión posterior dejados fuera: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read</source>
        <translation>leído</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n file(s) damaged, unreadable or not as written: see Files</source>
        <extracomment>In the status bar; a click shows the Files tab.</extracomment>
        <translation>
            <numerusform>%n archivo dañado, ilegible o no como se escribió: vea Archivos</numerusform>
            <numerusform>%n archivos dañados, ilegibles o no como se escribieron: vea Archivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record %1 of %2</source>
        <translation>Registro %1 de %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open folder: choose one of its results files</source>
        <translation>Abrir carpeta: elige uno de sus archivos de resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results files|*.jsonl</source>
        <translation>Archivos de resultados|*.jsonl</translation>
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
        <translation>resultados</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CSV files|*.csv</source>
        <translation>Archivos CSV|*.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+132"/>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Export runs</source>
        <translation>Exportar sesiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>runs</source>
        <translation>sesiones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export item analysis</source>
        <translation>Exportar análisis de preguntas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>item analysis</source>
        <translation>análisis de preguntas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export gradebook</source>
        <translation>Exportar libro de notas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>gradebook</source>
        <translation>calificaciones</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files of %1</source>
        <translation>Archivos de %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Runs from %1 to %2, learner %3: %4 of %5 shown</source>
        <extracomment>The filter in force, above a printed list of runs.</extracomment>
        <translation>Sesiones del %1 al %2, alumno %3: se muestran %4 de %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+5"/>
        <source>Over every finished run of this version</source>
        <translation>Sobre todas las sesiones terminadas de esta versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figure</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The page could not be printed: %1</source>
        <translation>No se pudo imprimir la página: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the page shown as PDF</source>
        <translation>Guardar la página mostrada como PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files|*.pdf</source>
        <translation>Archivos PDF|*.pdf</translation>
    </message>
</context>
<context>
    <name>ReviewScreen</name>
    <message>
        <location filename="../runner/reviewscreen.cpp" line="+58"/>
        <source>Review - %1</source>
        <extracomment>Title of the review window after a run; %1 is the test&apos;s title.</extracomment>
        <translation>Repaso - %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>P&amp;REVIOUS</source>
        <extracomment>Review after a run: shows the question before. Keep P as the access letter.</extracomment>
        <translation>&amp;ANTERIOR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;NEXT</source>
        <extracomment>Review after a run: shows the next question.</extracomment>
        <translation>SIGUIE&amp;NTE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Practise these again</source>
        <extracomment>Review after a run, on its last question: starts a run of only the questions missed.</extracomment>
        <translation>&amp;Practicar estas otra vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;BACK TO RESULT</source>
        <extracomment>Review after a run: back to the result screen.</extracomment>
        <translation>&amp;VOLVER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left arrow or Page Up</source>
        <translation>Flecha izquierda o Re Pág</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right arrow or Page Down</source>
        <translation>Flecha derecha o Av Pág</translation>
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
        <translation>tu primera respuesta, correcta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your first answer</source>
        <translation>tu primera respuesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the right answer</source>
        <translation>la respuesta correcta</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Answer %1</source>
        <extracomment>Review: what a screen reader says of an answer: its letter, then what it was, if anything.</extracomment>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1, %2</source>
        <translation>Respuesta %1, %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Question # %1 (%2 of %3)</source>
        <extracomment>Review: %1 is the question&apos;s number in the run, %2 and %3 where it stands in the review.</extracomment>
        <translation>Pregunta n.º %1 (%2 de %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not answered. The right answer: %1</source>
        <extracomment>Review: the question had no pick; %1 is the letter of the right answer.</extracomment>
        <translation>Sin responder. La respuesta correcta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your first answer, %1, was right.</source>
        <translation>Tu primera respuesta, %1, era correcta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your first answer: %1. The right answer: %2</source>
        <extracomment>Review: %1 the letter picked first, %2 the letter of the right answer.</extracomment>
        <translation>Tu primera respuesta: %1. La respuesta correcta: %2</translation>
    </message>
</context>
<context>
    <name>RunCells</name>
    <message>
        <location filename="../results/core/runcells.cpp" line="+72"/>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grade</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate name</source>
        <translation>Nombre del certificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File note</source>
        <translation>Nota del archivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>finished</source>
        <translation>terminada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left after %1 of %2</source>
        <translation>abandonada tras %1 de %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not finished</source>
        <translation>sin terminar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>; practice run, counted</source>
        <extracomment>Runs list: after &quot;finished&quot; or &quot;left after 2 of 3&quot;: a second go at the questions missed.</extracomment>
        <translation>; práctica, contada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; practice run, not counted</source>
        <translation>; práctica, no contada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (file %1)</source>
        <translation> (archivo %1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>; file mode changed</source>
        <translation>; cambió el modo del archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; recomputed, the record says %1 % %2</source>
        <extracomment>The per cent and grade shown are worked out from the score; the record said others.</extracomment>
        <translation>; recalculado, el registro indica %1 % %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>owner is not the name</source>
        <translation>el propietario no es el nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode %1</source>
        <translation>modo %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 records %2 percent and grade %3; recomputed from the score</source>
        <translation>la línea %1 registra %2 por ciento y la nota %3; recalculado a partir de la puntuación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>record says %1</source>
        <translation>el registro dice %1</translation>
    </message>
</context>
<context>
    <name>Runner::startfor</name>
    <message>
        <location filename="../runner/startfor.cpp" line="+16"/>
        <source>Backdrop</source>
        <translation>Fondo</translation>
    </message>
</context>
<context>
    <name>SafeReplace</name>
    <message>
        <location filename="../editor/safereplace.cpp" line="+80"/>
        <source> The test file was rewritten, but its folder could not be saved to the disk, so a power cut may yet undo it.</source>
        <translation> El archivo de prueba se reescribió, pero su carpeta no se pudo guardar en el disco, así que un corte de luz aún podría deshacerlo.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 The complete test file is kept in %2.</source>
        <extracomment>Why the test file could not be written, then where its whole copy is.</extracomment>
        <translation>%1 El archivo de prueba completo está en %2.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../runner/settingsfile.cpp" line="-50"/>
        <source>The settings file %1 cannot be read, so no test can be started. %2</source>
        <translation>No se puede leer el archivo de configuración %1, así que no se puede empezar ninguna prueba. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 cannot be read (%2), so no test can be started. Ask your teacher or administrator to make it readable.</source>
        <translation>No se puede leer el archivo de configuración %1 (%2), así que no se puede empezar ninguna prueba. Pide a tu profesor o al administrador que lo haga legible.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings file %1 names no test file, so no test can be started. Ask your teacher or administrator to choose the test file again.</source>
        <translation>El archivo de configuración %1 no indica ningún archivo de prueba, así que no se puede empezar ninguna prueba. Pide a tu profesor o al administrador que vuelva a elegir el archivo de prueba.</translation>
    </message>
</context>
<context>
    <name>ShowShortHelp</name>
    <message>
        <location filename="../runner/shorthelp.cpp" line="+15"/>
        <source>help</source>
        <extracomment>The whole text of the short help box (key F1 on the question screen), before the test&apos;s own introduction and help.</extracomment>
        <translation>ayuda</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <location filename="../platform/systemprinter.cpp" line="+66"/>
        <source>The page could not be started.</source>
        <translation>No se pudo empezar la página.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The page could not be finished.</source>
        <translation>No se pudo terminar la página.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing was written to the file.</source>
        <translation>No se escribió nada en el archivo.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>No printer is installed, or none is set as the default printer.</source>
        <translation>No hay ninguna impresora instalada, o ninguna es la impresora predeterminada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The print command &quot;lp&quot; was not found.</source>
        <translation>No se encontró la orden de impresión «lp».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page could not be written for the printer: %1</source>
        <translation>No se pudo escribir la página para la impresora: %1</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The print command could not be started: %1</source>
        <translation>No se pudo iniciar la orden de impresión: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer did not answer.</source>
        <translation>La impresora no respondió.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer &quot;%1&quot; did not answer.</source>
        <translation>La impresora «%1» no respondió.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer &quot;%1&quot; did not take the page. %2</source>
        <translation>La impresora «%1» no aceptó la página. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file could not be written: %1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <location filename="../common/testfile.cpp" line="+19"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Font Size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction #1</source>
        <translation>Introducción 1</translation>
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
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Introduction #2</source>
        <translation>Introducción 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help #1 Text</source>
        <translation>Texto de ayuda 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help #2 Text</source>
        <translation>Texto de ayuda 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Mark</source>
        <translation>Marca de registro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct Ans.</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans1.</source>
        <translation>Respuesta incorrecta 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans2.</source>
        <translation>Respuesta incorrecta 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans3.</source>
        <translation>Respuesta incorrecta 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question Number</source>
        <translation>Número de pregunta</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the file holds only the header record, no question records</source>
        <translation>el archivo solo tiene el registro de cabecera, ninguna pregunta</translation>
    </message>
    <message>
        <location filename="../common/recordreader.cpp" line="-10"/>
        <source>the file holds %1 question records; the runner loads at most %2</source>
        <translation>el archivo tiene %1 preguntas; el programa de pruebas carga como máximo %2</translation>
    </message>
    <message>
        <location filename="../common/testfile.cpp" line="+23"/>
        <location line="+12"/>
        <source>blank, not a number</source>
        <translation>vacío, no es un número</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&apos;%1&apos; is not a whole number from -32768 to 32767</source>
        <translation>&apos;%1&apos; no es un número entero de -32768 a 32767</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; no es un número</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <location filename="../convert/textformat.cpp" line="+106"/>
        <source>the question is HTML nested too deeply to be read</source>
        <translation>la pregunta es HTML anidado a demasiada profundidad para poder leerlo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is HTML nested too deeply to be read</source>
        <translation>la respuesta correcta es HTML anidado a demasiada profundidad para poder leerlo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is HTML nested too deeply to be read</source>
        <translation>la respuesta incorrecta 1 es HTML anidado a demasiada profundidad para poder leerlo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is HTML nested too deeply to be read</source>
        <translation>la respuesta incorrecta 2 es HTML anidado a demasiada profundidad para poder leerlo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is HTML nested too deeply to be read</source>
        <translation>la respuesta incorrecta 3 es HTML anidado a demasiada profundidad para poder leerlo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question is %1 bytes of HTML; only its first %2 are read</source>
        <translation>la pregunta tiene %1 bytes de HTML; solo se leen los primeros %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is %1 bytes of HTML; only its first %2 are read</source>
        <translation>la respuesta correcta tiene %1 bytes de HTML; solo se leen los primeros %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>la respuesta incorrecta 1 tiene %1 bytes de HTML; solo se leen los primeros %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>la respuesta incorrecta 2 tiene %1 bytes de HTML; solo se leen los primeros %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>la respuesta incorrecta 3 tiene %1 bytes de HTML; solo se leen los primeros %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>la pregunta tiene %1 bytes de HTML; solo se leen los primeros %2, y no contienen texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the correct answer is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>la respuesta correcta tiene %1 bytes de HTML; solo se leen los primeros %2, y no contienen texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 1 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>la respuesta incorrecta 1 tiene %1 bytes de HTML; solo se leen los primeros %2, y no contienen texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 2 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>la respuesta incorrecta 2 tiene %1 bytes de HTML; solo se leen los primeros %2, y no contienen texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 3 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>la respuesta incorrecta 3 tiene %1 bytes de HTML; solo se leen los primeros %2, y no contienen texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the question is only HTML markup, without text</source>
        <translation>la pregunta es solo marcado HTML, sin texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is only HTML markup, without text</source>
        <translation>la respuesta correcta es solo marcado HTML, sin texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is only HTML markup, without text</source>
        <translation>la respuesta incorrecta 1 es solo marcado HTML, sin texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is only HTML markup, without text</source>
        <translation>la respuesta incorrecta 2 es solo marcado HTML, sin texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is only HTML markup, without text</source>
        <translation>la respuesta incorrecta 3 es solo marcado HTML, sin texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question holds nothing but %1; a test shows only text</source>
        <translation>la pregunta solo contiene %1; un test solo muestra texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer holds nothing but %1; a test shows only text</source>
        <translation>la respuesta correcta solo contiene %1; un test solo muestra texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 holds nothing but %1; a test shows only text</source>
        <translation>la respuesta incorrecta 1 solo contiene %1; un test solo muestra texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 holds nothing but %1; a test shows only text</source>
        <translation>la respuesta incorrecta 2 solo contiene %1; un test solo muestra texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 holds nothing but %1; a test shows only text</source>
        <translation>la respuesta incorrecta 3 solo contiene %1; un test solo muestra texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in the question is left out</source>
        <translation>se omite %1 en la pregunta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in the correct answer is left out</source>
        <translation>se omite %1 en la respuesta correcta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 1 is left out</source>
        <translation>se omite %1 en la respuesta incorrecta 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 2 is left out</source>
        <translation>se omite %1 en la respuesta incorrecta 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 3 is left out</source>
        <translation>se omite %1 en la respuesta incorrecta 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the link to &apos;%1&apos; in the question is left out; its text is kept</source>
        <translation>se omite el enlace a &apos;%1&apos; en la pregunta; su texto se conserva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in the correct answer is left out; its text is kept</source>
        <translation>se omite el enlace a &apos;%1&apos; en la respuesta correcta; su texto se conserva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 1 is left out; its text is kept</source>
        <translation>se omite el enlace a &apos;%1&apos; en la respuesta incorrecta 1; su texto se conserva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 2 is left out; its text is kept</source>
        <translation>se omite el enlace a &apos;%1&apos; en la respuesta incorrecta 2; su texto se conserva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 3 is left out; its text is kept</source>
        <translation>se omite el enlace a &apos;%1&apos; en la respuesta incorrecta 3; su texto se conserva</translation>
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
        <translation>leído como HTML, porque tiene etiquetas HTML, como todo texto así que le siga; escribe &amp;lt; para un &lt; y &amp;amp; para un &amp; que sean del texto</translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <location filename="../convert/textinput.cpp" line="+41"/>
        <source>line %1 is not UTF-8 text; save the file as UTF-8 and try again</source>
        <translation>la línea %1 no es texto UTF-8; guarda el archivo como UTF-8 y vuelve a intentarlo</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
</context>
<context>
    <name>mnuedit</name>
    <message>
        <location filename="../editor/mnuedit.cpp" line="+35"/>
        <source>Question </source>
        <translation>Pregunta </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Sound File :</source>
        <translation>Sonido:</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Correct Ans. </source>
        <translation>Respuesta correcta </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans1</source>
        <translation>Respuesta incorrecta 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans2</source>
        <translation>Respuesta incorrecta 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans3</source>
        <translation>Respuesta incorrecta 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question Number:</source>
        <translation>Número de pregunta:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record Editor</source>
        <translation>Editor de registros</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+9"/>
        <source>RECORDS</source>
        <translation>REGISTROS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add</source>
        <extracomment>Button: adds a new question record at the end of the test file.</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>startfrm</name>
    <message>
        <location filename="../runner/startfrm.cpp" line="+73"/>
        <source>Quorrel system #1 title picture</source>
        <translation>Imagen del título de Quorrel system #1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WELCOME </source>
        <extracomment>Caption of the big button of the main window, a greeting; it does nothing when clicked.</extracomment>
        <translation>TE DAMOS LA BIENVENIDA </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit test file</source>
        <translation>Editar archivo de prueba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable selecting test file</source>
        <translation>Permitir elegir el archivo de prueba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable selecting test file</source>
        <translation>No permitir elegir el archivo de prueba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto help</source>
        <extracomment>Menu item with a check mark: show the help when the program starts.</extracomment>
        <translation>Ayuda al empezar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The test file editor %1 could not be started: %2.</source>
        <translation>No se pudo iniciar el editor de archivos de prueba %1: %2.</translation>
    </message>
    <message>
        <location filename="../runner/menuswitches.cpp" line="+22"/>
        <source>Auto help stays off: the file %1 could not be deleted (%2).</source>
        <translation>La ayuda al empezar sigue desactivada: no se pudo borrar el archivo %1 (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask your teacher or administrator to change it.</source>
        <translation>Pide a tu profesor o al administrador que lo cambie.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Auto help stays on: the file %1 could not be created (%2).</source>
        <translation>La ayuda al empezar sigue activada: no se pudo crear el archivo %1 (%2).</translation>
    </message>
</context>
</TS>
