<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../runner/aboutbox.cpp" line="+33"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Application icon</source>
        <translation>Icône du programme</translation>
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
        <translation>Fichiers de test&#xa0;: page de code %1</translation>
    </message>
</context>
<context>
    <name>AccessDialog</name>
    <message>
        <location filename="../runner/accessdialog.cpp" line="+25"/>
        <source>Password</source>
        <extracomment>Title of the box that asks for the authorize code.</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type in your authorize number</source>
        <translation>Tape ton code d&apos;autorisation</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter</source>
        <extracomment>Button: accepts the typed authorize code (to enter, not the key).</extracomment>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../runner/menuswitches.cpp" line="+34"/>
        <source>Selecting the test file stays disabled: the settings file %1 could not be deleted (%2).</source>
        <translation>Le choix du fichier de test reste désactivé&#xa0;: le fichier de réglages %1 n&apos;a pas pu être supprimé (%2).</translation>
    </message>
    <message>
        <location filename="../runner/settingsfile.cpp" line="+86"/>
        <source>The test file %1 can&apos;t be made the predefined test file: its name holds a double quote or a line break.</source>
        <translation>Le fichier de test %1 ne peut pas devenir le fichier de test fixe&#xa0;: son nom contient un guillemet double ou un saut de ligne.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be written: %2</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <location filename="../convert/aiken.cpp" line="+58"/>
        <source>%1; a test question has four, A to D</source>
        <translation>%1&#xa0;; une question de test en a quatre, de A à D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 option</source>
        <translation>1 option</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 options</source>
        <translation>%1 options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the ANSWER: line names no option</source>
        <translation>la ligne ANSWER: ne nomme aucune option</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the options are lettered %1, not A, B, C, D</source>
        <translation>les options portent les lettres %1, pas A, B, C, D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the answer &apos;%1&apos; is not one of A, B, C, D</source>
        <translation>la réponse &apos;%1&apos; n&apos;est ni A, ni B, ni C, ni D</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+45"/>
        <source>no ANSWER: line after the options</source>
        <translation>pas de ligne ANSWER: après les options</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>an ANSWER: line without a question</source>
        <translation>une ligne ANSWER: sans question</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no ANSWER: line before the next question</source>
        <translation>pas de ligne ANSWER: avant la question suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the options are lettered %1, not A, B, C, D; no ANSWER: line before the next question</source>
        <translation>les options portent les lettres %1, pas A, B, C, D&#xa0;; pas de ligne ANSWER: avant la question suivante</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line %1 is neither an option (&quot;B. ...&quot;) nor an ANSWER: line</source>
        <translation>la ligne %1 n&apos;est ni une option (&quot;B. ...&quot;) ni une ligne ANSWER:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the introduction and help texts have no place in Aiken</source>
        <translation>l&apos;introduction et l&apos;aide n&apos;ont pas de place en Aiken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line breaks become spaces in Aiken</source>
        <translation>les sauts de ligne deviennent des espaces en Aiken</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the sound file &apos;%1&apos; has no place in Aiken</source>
        <translation>le fichier son &apos;%1&apos; n&apos;a pas de place en Aiken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an Aiken question cannot be without text</source>
        <translation>une question Aiken ne peut pas être sans texte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>an Aiken question cannot start with ANSWER:</source>
        <translation>une question Aiken ne peut pas commencer par ANSWER:</translation>
    </message>
</context>
<context>
    <name>AuthorizeCodeFile</name>
    <message>
        <location filename="../common/authorizecodefile.cpp" line="+92"/>
        <source>The authorize-code file %1 cannot be read, so no authorize code can be accepted now. %2</source>
        <translation>Le fichier du code d&apos;autorisation %1 ne peut pas être lu, donc aucun code ne peut être accepté pour l&apos;instant. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The authorize-code file %1 cannot be read (%2), so no authorize code can be accepted now. Ask your teacher or administrator to make it readable.</source>
        <translation>Le fichier du code d&apos;autorisation %1 ne peut pas être lu (%2), donc aucun code ne peut être accepté pour l&apos;instant. L&apos;enseignant ou l&apos;administrateur peut le rendre lisible.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+99"/>
        <source>The authorize-code file %1 could not be written: the code could not be hashed.</source>
        <translation>Le fichier du code d&apos;autorisation %1 n&apos;a pas pu être écrit&#xa0;: le code n&apos;a pas pu être chiffré.</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The authorize-code file %1 is damaged, so no authorize code can be accepted. An administrator can reset it by deleting the file: the initial authorize code is then in force again.</source>
        <translation>Le fichier du code d&apos;autorisation %1 est abîmé, donc aucun code ne peut être accepté. Un administrateur peut le remettre à zéro en supprimant le fichier&#xa0;: le code d&apos;autorisation de départ est alors de nouveau valable.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The authorize-code file has not been read yet.</source>
        <translation>Le fichier du code d&apos;autorisation n&apos;a pas encore été lu.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The authorize-code file %1 could not be written: %2. Ask your teacher or administrator.</source>
        <translation>Le fichier du code d&apos;autorisation %1 n&apos;a pas pu être écrit&#xa0;: %2. L&apos;enseignant ou l&apos;administrateur peut aider.</translation>
    </message>
    <message>
        <location filename="../common/authorizecodefile.h" line="+85"/>
        <source>Your temporary password is:  </source>
        <translation>Mot de passe provisoire&#xa0;:  </translation>
    </message>
</context>
<context>
    <name>CertificatePdf</name>
    <message>
        <location filename="../runner/certificatepdf.cpp" line="+17"/>
        <source>The certificate could not be printed.
%1

Do you want to save it as a PDF file instead?</source>
        <translation>Le certificat n&apos;a pas pu être imprimé.
%1

Veux-tu plutôt l&apos;enregistrer comme fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save Certificate as PDF</source>
        <translation>Enregistrer le certificat en PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>A file type of the Save dialog: keep the | and the pattern *.pdf exactly.</extracomment>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The certificate could not be saved as &quot;%1&quot;.
%2</source>
        <translation>Le certificat n&apos;a pas pu être enregistré sous «&#xa0;%1&#xa0;».
%2</translation>
    </message>
</context>
<context>
    <name>ChangedUnderneath</name>
    <message>
        <location filename="../editor/changedunderneath.cpp" line="+111"/>
        <source>This test file has been changed by another program since this editor last read or wrote it, so nothing was written.

Choose Reload to read it as it is now, or Save mine as a copy to keep this editor&apos;s version in a new file beside it.</source>
        <translation>Ce fichier de test a été modifié par un autre programme depuis que cet éditeur l&apos;a lu ou écrit pour la dernière fois, donc rien n&apos;a été écrit.

Choisissez Recharger pour le lire tel qu&apos;il est maintenant, ou Garder le mien en copie pour garder la version de cet éditeur dans un nouveau fichier à côté.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This editor&apos;s version could not be saved as %1: %2 Nothing has been written, and your work stays in the editor.</source>
        <translation>La version de cet éditeur n’a pas pu être enregistrée sous %1&#xa0;: %2 Rien n’a été écrit, et votre travail reste dans l’éditeur.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This editor&apos;s version has been saved as %1, but its folder could not be saved to the disk (%2), so a power cut may yet take the copy away. Your work stays in the editor.</source>
        <translation>La version de cet éditeur a été enregistrée sous %1, mais son dossier n’a pas pu être écrit sur le disque (%2)&#xa0;: une coupure de courant pourrait encore faire disparaître la copie. Votre travail reste dans l’éditeur.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This editor&apos;s version has been saved as %1. The test file is read again as it is now.</source>
        <translation>La version de cet éditeur a été enregistrée sous %1. Le fichier de test est relu tel qu&apos;il est maintenant.</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <location filename="../convert/check.cpp" line="+43"/>
        <source>holds bytes that are no character in code page %1; is the file in another code page?</source>
        <translation>contient des octets qui ne sont aucun caractère dans la page de code %1&#xa0;; le fichier est-il dans une autre page de code&#xa0;?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>fills all %1 bytes; the text was likely cut: &apos;...%2&apos;</source>
        <translation>remplit les %1 octets&#xa0;; le texte a sans doute été coupé&#xa0;: &apos;...%2&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is outside %2 to %3; the runner shows the questions at %4 points</source>
        <translation>%1 est hors de %2 à %3&#xa0;; le programme de test affiche les questions en %4 points</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the same as %1: &apos;%2&apos;</source>
        <translation>identique à %1&#xa0;: &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 holds a NUL byte, so it names no file; the editor removes the name when it saves the record</source>
        <translation>%1 contient un octet NUL et ne nomme donc aucun fichier&#xa0;; l&apos;éditeur enlève le nom en sauvegardant l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; (%2) is %3 bytes long, too short for a sound; the editor removes the name when it saves the record</source>
        <translation>&apos;%1&apos; (%2) fait %3 octets, trop court pour un son&#xa0;; l&apos;éditeur enlève le nom en sauvegardant l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is in none of the folders the runner looks in: %1</source>
        <translation>ne se trouve dans aucun des dossiers où le programme de test cherche&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; %2; the editor removes the name when it saves the record</source>
        <translation>&apos;%1&apos; %2&#xa0;; l&apos;éditeur enlève le nom en sauvegardant l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+9"/>
        <source>error: </source>
        <translation>erreur&#xa0;: </translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <source>warning: </source>
        <translation>avertissement&#xa0;: </translation>
    </message>
    <message>
        <location line="-6"/>
        <source>record %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1, %2</source>
        <translation>enregistrement %1, %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../convert/clioptions.cpp" line="+63"/>
        <source>%1 %2: unknown option</source>
        <translation>%1 %2&#xa0;: option inconnue</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--%1 is given twice</source>
        <translation>--%1 est donné deux fois</translation>
    </message>
    <message numerus="yes">
        <location filename="../convert/clicommands.cpp" line="+48"/>
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../convert/clioptions.cpp" line="+19"/>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices, as in &quot;gift, aiken, csv or moodlexml&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of all things named, as in &quot;gift, aiken, csv and moodlexml&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../convert/resultscommand.cpp" line="+33"/>
        <source>
Try &apos;quorrel-convert --help&apos;.
</source>
        <translation>
Essaie &apos;quorrel-convert --help&apos;.
</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 %2: the code pages are %3</source>
        <translation>%1 %2&#xa0;: les pages de code sont %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>quorrel-convert: warning: </source>
        <extracomment>Before a problem with the installation settings.</extracomment>
        <translation>quorrel-convert&#xa0;: avertissement&#xa0;: </translation>
    </message>
    <message>
        <location filename="../convert/clicommands.cpp" line="+23"/>
        <source>%1 takes one input file</source>
        <translation>%1 prend un fichier en entrée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import needs an output file: -o FILE</source>
        <translation>import demande un fichier de sortie&#xa0;: -o FICHIER</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--font-size %1: give a whole number from %2 to %3</source>
        <translation>--font-size %1&#xa0;: donnez un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--delimiter %1: give one character, or tab, comma or semicolon</source>
        <translation>--delimiter %1&#xa0;: donnez un caractère, ou tab, comma ou semicolon</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../convert/resultscommand.cpp" line="+209"/>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n question(s) written to %1</source>
        <translation>
            <numerusform>%n question écrite dans %1</numerusform>
            <numerusform>%n questions écrites dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n question(s) written to %1 in code page %2</source>
        <translation>
            <numerusform>%n question écrite dans %1, page de code %2</numerusform>
            <numerusform>%n questions écrites dans %1, page de code %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="-210"/>
        <location filename="../convert/resultscommand.cpp" line="-215"/>
        <source>warning: %1</source>
        <extracomment>A note of the converter, after the file&apos;s name and place: its kind, then what it says.</extracomment>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: %1</source>
        <extracomment>A question left out of the output, then why.</extracomment>
        <translation>ignorée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>error: %1</source>
        <translation>erreur&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>%n skipped</source>
        <extracomment>How many questions were left out of the output.</extracomment>
        <translation>
            <numerusform>%n ignorée</numerusform>
            <numerusform>%n ignorées</numerusform>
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
        <translation>--%1 %2&#xa0;: les formats sont %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>say which format with --%1 %2</source>
        <translation>indiquez le format avec --%1 %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+95"/>
        <source>record %1</source>
        <extracomment>Where in a test file a note points: a record and its number.</extracomment>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>check takes one or more test files</source>
        <translation>check prend un ou plusieurs fichiers de test</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>: the runner accepts it: </source>
        <extracomment>After a file name, before the number of questions and warnings.</extracomment>
        <translation> : le programme de test l&apos;accepte&#xa0;: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: the runner refuses it: </source>
        <translation> : le programme de test le refuse&#xa0;: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dump takes one or more test files</source>
        <translation>dump prend un ou plusieurs fichiers de test</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>transcode takes one test file</source>
        <translation>transcode prend un fichier de test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>transcode needs an output file: -o FILE</source>
        <translation>transcode demande un fichier de sortie&#xa0;: -o FICHIER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>transcode needs --from N and --to M, the code pages: %1</source>
        <translation>transcode demande --from N et --to M, les pages de code&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../convert/cli.cpp" line="+42"/>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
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
        <translation>Utilisation&#xa0;:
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

import lit des questions dans un fichier texte UTF-8 ou Moodle XML et écrit un fichier de test pour
quorrel1 et pennick&#xa0;; le HTML des questions devient le texte simple que lit un élève.
export écrit les questions d&apos;un fichier de test en texte (sur la sortie standard sans -o).
check donne chaque raison pour laquelle quorrel1 refuserait un fichier de test, et ce qui semble
faux par ailleurs.
dump montre les enregistrements d&apos;un fichier de test en texte.
transcode réécrit un fichier de test de la page de code N dans la page de code M&#xa0;; il refuse un
fichier avec des caractères que M ne peut pas contenir, en nommant chacun, sauf si --replace les
écrit en &apos;?&apos;, et un fichier avec des textes qui prennent dans M plus d&apos;octets que leur champ, en
nommant chacun, sauf si --cut les coupe.
results écrit en CSV les passages qu&apos;un dossier de résultats garde, l&apos;analyse des questions de chaque
test, ou un carnet de notes avec le premier, le dernier ou le meilleur pourcentage de chaque élève&#xa0;;
--test ne prend que les passages de ce fichier tel qu&apos;il est maintenant&#xa0;; --identity certificate suit
le nom tapé pour le certificat (un compte partagé).
--practice compte les entraînements des élèves (seconds essais sur les questions manquées) dans
l&apos;analyse des questions et le carnet de notes, qui sinon ne font que les lister.

Options&#xa0;:
  --from, --to FORMAT   %3&#xa0;;
                        sans elle, l&apos;extension %4 décide
  -o, --output FILE     le fichier à écrire&#xa0;; export écrit sur la sortie standard sans elle ou
                        avec -
  --title TEXT          le titre du test (par défaut&#xa0;: le nom du fichier d&apos;entrée)
  --font-size N         taille en points des questions, de 10 à 60 (par défaut&#xa0;: 20)
  --intro TEXT          le texte d&apos;introduction (par défaut&#xa0;: aucun)
  --help-text TEXT      le texte d&apos;aide (par défaut&#xa0;: aucun)
  --delimiter D         séparateur des colonnes CSV&#xa0;: un caractère, tab, comma ou semicolon
                        (par défaut&#xa0;: ,)
  --codepage N          la page de code du fichier de test&#xa0;: 874, 1250 à 1258, 932, 936, 949 ou
                        950 (par défaut&#xa0;: codepage= dans quorrel.ini, sinon 1252)&#xa0;; pour import,
                        export, check, dump
  --replace             transcode&#xa0;: écrire &apos;?&apos; pour chaque caractère que la page de code M ne
                        peut pas contenir
  --cut                 transcode&#xa0;: couper chaque texte trop long pour son champ dans la page de
                        code M
  --force               permettre que le fichier de sortie soit le fichier d&apos;entrée
  --bom                 results : commencer le CSV par une marque d&apos;ordre des octets UTF-8 (pour
                        un tableur)
  --separator S         results : le séparateur entre les cellules : &apos;,&apos;, &apos;;&apos; ou tab
                        (par défaut : ,)

Code de sortie&#xa0;: 0 fait (check&#xa0;: le programme de test accepte chaque fichier), 1 le programme de
test refuse un fichier, aucune question n&apos;a pu être importée ou la page de code ne peut pas contenir
la plus grande partie d&apos;un texte, ou transcode a refusé le fichier, 2 commande ou option fausse,
3 un fichier d&apos;entrée ne peut pas être lu, 4 le fichier de sortie ne peut pas être écrit.

Quorrel est un logiciel libre sous la GNU General Public License, version 3 ou toute version ultérieure.
</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <location filename="../common/codepagetables.cpp" line="+22"/>
        <source>Thai</source>
        <extracomment>The script or region of a Windows code page, as in &quot;874 (Thai)&quot;.</extracomment>
        <translation>Thaï</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation>Europe de l&apos;Ouest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <location filename="../common/codepage.cpp" line="+59"/>
        <source>%1 to %2</source>
        <extracomment>A range of code page numbers, as in &quot;1250 to 1258&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <location filename="../convert/convert.cpp" line="+36"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1&#xa0;: ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: the output is the input file; give another output file, or --force to replace the input</source>
        <translation>%1&#xa0;: la sortie est le fichier d&apos;entrée&#xa0;; donnez un autre fichier de sortie, ou --force pour remplacer l&apos;entrée</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1: %2; nothing was written</source>
        <translation>%1&#xa0;: %2&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: no question fits a test; nothing was written</source>
        <translation>%1&#xa0;: aucune question ne convient à un test&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: nothing was written</source>
        <translation>%1&#xa0;: rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 is empty, and is exported so</source>
        <translation>%1 est vide, et est exporté ainsi</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1&#xa0;: ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds bytes that are no character in code page %2</source>
        <translation>%1&#xa0;: contient des octets qui ne sont aucun caractère dans la page de code %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>; each becomes &apos;?&apos;</source>
        <translation> ; chacun devient &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 bytes long in code page %3; only the first %4 bytes are kept, up to &apos;...%5&apos;</source>
        <translation>%1 fait %2 octets dans la page de code %3&#xa0;; seuls les %4 premiers octets sont gardés, jusqu&apos;à &apos;...%5&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is %2 bytes long in code page %3, and its field holds %4</source>
        <translation>%1 fait %2 octets dans la page de code %3, et son champ en contient %4</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: nothing was written; is the file in code page %2?</source>
        <translation>%1&#xa0;: rien n&apos;a été écrit&#xa0;; le fichier est-il dans la page de code %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--replace writes &apos;?&apos; for each character that code page %1 cannot hold</source>
        <translation>--replace écrit &apos;?&apos; pour chaque caractère que la page de code %1 ne peut pas contenir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--cut keeps of each text that is too long as much as its field holds</source>
        <translation>--cut garde de chaque texte trop long ce que son champ peut contenir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: nothing was written; %2</source>
        <translation>%1&#xa0;: rien n&apos;a été écrit&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../convert/csv.cpp" line="+69"/>
        <source>the quote opened on line %1 is never closed</source>
        <translation>le guillemet ouvert ligne %1 n&apos;est jamais fermé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>text after a closing quote on line %1</source>
        <translation>du texte après un guillemet fermant ligne %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>only the columns after the sixth hold text</source>
        <translation>seules les colonnes après la sixième contiennent du texte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>taken as the row of column names, not as a question: &apos;%1&apos;</source>
        <translation>prise comme ligne des noms de colonnes, pas comme question&#xa0;: &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 column</source>
        <translation>1 colonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 columns</source>
        <translation>%1 colonnes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; a question needs five: question, correct answer and three wrong answers (a sound file may follow)</source>
        <translation> ; une question en demande cinq&#xa0;: question, bonne réponse et trois mauvaises réponses (un fichier son peut suivre)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; are the columns separated by %1? Then give --delimiter %2</source>
        <translation> ; les colonnes sont-elles séparées par %1&#xa0;? Alors donnez --delimiter %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tabs</source>
        <translation>des tabulations</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the columns after the sixth (sound file) are left out</source>
        <translation>les colonnes après la sixième (fichier son) sont laissées de côté</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the introduction and help texts have no place in CSV</source>
        <translation>l&apos;introduction et l&apos;aide n&apos;ont pas de place en CSV</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../platform/qtdialogs.cpp" line="+74"/>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save mine as a copy</source>
        <translation>Garder le mien en copie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open read-only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
</context>
<context>
    <name>Dump</name>
    <message>
        <location filename="../convert/dump.cpp" line="+54"/>
        <source>%1: %2 bytes, %3 in code page %4</source>
        <translation>%1&#xa0;: %2 octets, %3 dans la page de code %4</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole record(s)</source>
        <translation>
            <numerusform>%n enregistrement entier</numerusform>
            <numerusform>%n enregistrements entiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> (the header and %n question(s))</source>
        <translation>
            <numerusform> (l&apos;en-tête et %n question)</numerusform>
            <numerusform> (l&apos;en-tête et %n questions)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>record %1 cannot be read: %2</source>
        <translation>l&apos;enregistrement %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
record 1, header
</source>
        <translation>
enregistrement 1, en-tête
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
record %1, question %2
</source>
        <translation>
enregistrement %1, question %2
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
%1 bytes after the last whole record
</source>
        <translation>
%1 octets après le dernier enregistrement entier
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
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <location line="+119"/>
        <source>it is not an editor&apos;s lock file</source>
        <translation>ce n&apos;est pas un fichier de verrou d&apos;éditeur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder of this test file cannot be written, so the editor can neither note that the file is open nor save it safely. It is opened read-only.</source>
        <translation>Le dossier de ce fichier de test ne peut pas être écrit, donc l&apos;éditeur ne peut ni noter que le fichier est ouvert, ni l&apos;enregistrer sans risque. Il est ouvert en lecture seule.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This test file may be open in another editor: the lock file beside it cannot be read (%1).</source>
        <translation>Ce fichier de test est peut-être ouvert dans un autre éditeur&#xa0;: le fichier de verrou à côté de lui ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This test file is open in the editor of %1 (%2) on %3 since %4.</source>
        <translation>Ce fichier de test est ouvert dans l&apos;éditeur de %1 (%2) sur l&apos;ordinateur %3 depuis le %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> The lock file belongs to the account %1.</source>
        <translation> Le fichier de verrou appartient au compte %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

But the lock file belongs to the account %1, not to %2: what it says may not be true.</source>
        <translation>

Mais le fichier de verrou appartient au compte %1, et non à %2&#xa0;: ce qu’il indique n’est peut-être pas vrai.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

That computer wrote its lock %1 ago; whether its editor still runs cannot be told from here.</source>
        <translation>

Cet ordinateur a écrit son verrou il y a %1&#xa0;; d&apos;ici, on ne peut pas savoir si son éditeur tourne encore.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Another editor made its lock on this test file at the same moment as this one: it is open in the editor of %1 (%2) on %3 since %4.</source>
        <translation>Un autre éditeur a créé son verrou sur ce fichier de test au même moment que celui-ci&#xa0;: il est ouvert dans l’éditeur de %1 (%2) sur %3 depuis %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lock file %1 was replaced or removed just after this editor made it, so another editor may have this test file open.</source>
        <translation>Le fichier de verrou %1 a été remplacé ou supprimé juste après que cet éditeur l’a créé&#xa0;: un autre éditeur a peut-être ce fichier de test ouvert.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>

This change is not saved into the test file, and the file is written no more from this editor. What you typed stays on the screen.</source>
        <translation>

Cette modification n’est pas enregistrée dans le fichier de test, et cet éditeur n’écrira plus dans ce fichier. Ce que vous avez saisi reste à l’écran.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The lock file %1 belongs to the account %2 and cannot be replaced (%3), so another editor that opens this test file will not be told that it is open here. It is opened for editing all the same.</source>
        <translation>Le fichier de verrou %1 appartient au compte %2 et ne peut pas être remplacé (%3)&#xa0;: un autre éditeur qui ouvre ce fichier de test ne saura donc pas qu’il est ouvert ici. Il est tout de même ouvert en modification.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock file %1 cannot be written (%2), so another editor would not be told that this test file is open. It is opened read-only.</source>
        <translation>Le fichier de verrou %1 ne peut pas être écrit (%2), donc un autre éditeur ne saurait pas que ce fichier de test est ouvert. Il est ouvert en lecture seule.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> It is opened read-only.</source>
        <translation> Il est ouvert en lecture seule.</translation>
    </message>
</context>
<context>
    <name>EditorPassword</name>
    <message>
        <location filename="../editor/editorpassword.cpp" line="+24"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type in your authorize number</source>
        <translation>Tapez votre code d&apos;autorisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing your authorize number </source>
        <translation>Changer le code d&apos;autorisation </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Old #</source>
        <extracomment>Label before the box for the authorize code now in force.</extracomment>
        <translation>Ancien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New #</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify New #</source>
        <extracomment>Label before the box where the new authorize code is typed a second time.</extracomment>
        <translation>Confirmer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The new authorize number cannot be empty.</source>
        <translation>Le nouveau code d&apos;autorisation ne peut pas être vide.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your new password is updated, please keep it in a safe place for future use.</source>
        <translation>Votre nouveau mot de passe est enregistré. Gardez-le en lieu sûr pour plus tard.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This lock has no authorize number: anyone can open the test files. Please give it one with &quot;Changing your authorize number&quot;.</source>
        <translation>Ce verrou n&apos;a pas de code d&apos;autorisation : n&apos;importe qui peut ouvrir les fichiers de test. Donnez-lui un code avec « Changer le code d&apos;autorisation ».</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../editor/fileerror.cpp" line="+64"/>
        <source>That device appears to be unavailable.</source>
        <translation>Ce périphérique semble indisponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is not ready.</source>
        <translation>Le disque n&apos;est pas prêt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That filename is illegal.</source>
        <translation>Ce nom de fichier n&apos;est pas permis.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That path doesn&apos;t exist.</source>
        <translation>Ce chemin n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Impossible d&apos;ouvrir le fichier pour ce type d&apos;accès.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That file is already open.</source>
        <translation>Ce fichier est déjà ouvert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker.</source>
        <translation>Ce fichier a une marque de fin de fichier non standard, ou on a essayé de lire après la fin du fichier.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../runner/form1.cpp" line="+115"/>
        <source>&amp;NEXT QUESTION</source>
        <extracomment>Button of the question screen. The key N moves on in every language and keyboard layout: keep N as the access letter, as &quot;(&amp;N)&quot; after the words if they have no N.</extracomment>
        <translation>SUIVA&amp;NTE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;EXIT</source>
        <extracomment>Button of the question screen that ends the program. The key E works in every language: keep E as the access letter, as &quot;(&amp;E)&quot; after the word if it has no E.</extracomment>
        <translation>FIN (&amp;E)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Question # %1</source>
        <extracomment>Caption over the question: %1 is the number of the question being asked.</extracomment>
        <translation>Question n° %1</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <location filename="../runner/form3.cpp" line="+27"/>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ÉCRIS TON NOM POUR LE CERTIFICAT</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>PRACTICE RUN: the questions missed before, asked again</source>
        <extracomment>Result screen of a second go at the questions missed; it stays on the printed certificate.</extracomment>
        <translation>ENTRAÎNEMENT : les questions manquées, posées à nouveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R: review the questions with your first answer and the right one</source>
        <translation>R : revoir les questions avec ta première réponse et la bonne</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>REVIEW (R)</source>
        <extracomment>Result screen: opens the review of the run. The key R works in every language; keep &quot;(R)&quot;.</extracomment>
        <translation>REVOIR (R)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Practise these again (P)</source>
        <extracomment>Result screen: starts a run of only the questions missed. The key P works in every language; keep &quot;(P)&quot;.</extracomment>
        <translation>Refaire ces questions (P)</translation>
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
        <translation>FIN</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <extracomment>Result screen: %1 is the percentage (&quot;YOU MADE 80%, YOUR GRADE IS:&quot;); the grade letter A to F follows in a panel of its own.</extracomment>
        <translation>TU AS FAIT %1, TA NOTE EST&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TOTAL TIME ELAPSED : %1</source>
        <extracomment>Result screen: %1 is the time the run took, as 0:05:12.</extracomment>
        <translation>TEMPS TOTAL&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <extracomment>Result screen: %1 is the number of questions asked.</extracomment>
        <translation>NOMBRE DE QUESTIONS&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TODAY&apos;S DATE : %1</source>
        <extracomment>Result screen: %1 is the date in the system&apos;s short date format.</extracomment>
        <translation>DATE&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ENTER YOUR NAME</source>
        <translation>TON NOM</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to run another session?</source>
        <translation>Veux-tu refaire le test&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <location filename="../convert/gift.cpp" line="+194"/>
        <source>a category line is ignored</source>
        <translation>une ligne de catégorie est ignorée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the question title is not closed with ::</source>
        <translation>le titre de la question n&apos;est pas fermé par&#xa0;::</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no answers in { }: a description, not a question</source>
        <translation>pas de réponses dans { }&#xa0;: une description, pas une question</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the answers&apos; { is not closed with }</source>
        <translation>l&apos;accolade { des réponses n&apos;est pas fermée par }</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more than one set of answers in { }</source>
        <translation>plus d&apos;un groupe de réponses dans { }</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>an essay question does not fit a test</source>
        <translation>une question de rédaction ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numeric question does not fit a test</source>
        <translation>une question numérique ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a true/false question does not fit a test</source>
        <translation>une question vrai/faux ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a matching question does not fit a test</source>
        <translation>une question d&apos;association ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>text before the first answer in { }; answers start with = or ~</source>
        <translation>du texte avant la première réponse dans { }&#xa0;; les réponses commencent par = ou ~</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a short-answer question (only = answers) does not fit a test</source>
        <translation>une question à réponse courte (seulement des réponses =) ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>answers with weights (%n%) do not fit a test</source>
        <translation>des réponses avec des poids (%n%) ne conviennent pas à un test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 right and %2 wrong answers; a test question has one right (=) and three wrong (~)</source>
        <translation>%1 bonnes et %2 mauvaises réponses&#xa0;; une question de test a une bonne (=) et trois mauvaises (~)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>answer feedback (#) is left out</source>
        <translation>les commentaires des réponses (#) sont laissés de côté</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>general feedback (####) is left out</source>
        <translation>le commentaire général (####) est laissé de côté</translation>
    </message>
</context>
<context>
    <name>GiftWriter</name>
    <message>
        <location filename="../convert/giftwriter.cpp" line="+46"/>
        <source>the introduction and help texts have no place in GIFT</source>
        <translation>l&apos;introduction et l&apos;aide n&apos;ont pas de place en GIFT</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sound file &apos;%1&apos; has no place in GIFT</source>
        <translation>le fichier son &apos;%1&apos; n&apos;a pas de place en GIFT</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../runner/helptext.cpp" line="+19"/>
        <source>Test files are read and written in code page %1. The administrator chooses it with codepage= in the [files] section of %2.</source>
        <translation>Les fichiers de test sont lus et écrits dans la page de code %1. L&apos;administrateur la choisit avec codepage= dans la section [files] de %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The easiest and fastest way to create multiple choice tests.</source>
        <translation>Le moyen le plus simple et le plus rapide de créer des tests à choix multiple.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1- Edit test file - allows user creating test file.</source>
        <translation>1- Modifier le fichier de test - pour créer un fichier de test.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2- Enable selecting file - allows user selecting test file.  You need to have authorize code to change this option.  After install the software, the default authorize code is: </source>
        <translation>2- Autoriser le choix du fichier de test - tu peux choisir toi-même le fichier de test.  Pour changer cette option, il faut le code d&apos;autorisation.  Après l&apos;installation, le code d&apos;autorisation est&#xa0;: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3- Disable selecting file - allows user running from predifined test file, Also you need to have authorize code to change this option. Select the test file that you want it to be automatically loaded from the Open file dialog box.</source>
        <translation>3- Interdire le choix du fichier de test - le même fichier de test fixe est toujours chargé. Il faut aussi le code d&apos;autorisation pour cela. Choisis dans la fenêtre Ouvrir le fichier de test à charger tout seul.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>4- Help - displays the help information.</source>
        <translation>4- Aide - affiche cette aide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>8- Continue - Start loading the test file.  If you selected the Enable selecting file option then you have the opportunity to select test file from a dialog box file open otherwise the program automatically load the predefined test file.  If you select the number of questions to work with less than maximum number then program will randomly pick the questions from the test file but not 2 questions twice in the same session.</source>
        <translation>8- Continuer - charge le fichier de test.  Si le choix du fichier de test est autorisé, tu le choisis dans la fenêtre Ouvrir&#xa0;; sinon le programme charge tout seul le fichier de test fixe.  Si tu choisis moins de questions que le maximum, le programme prend les questions au hasard dans le fichier de test, mais jamais deux fois la même dans un passage.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>9- The full score is taken on the first pick.  You can continue to pick the choices to find the correct answer but the next run the answer may not be in the same order either the questions may be in the same order. They are in random orders in each run</source>
        <translation>9- Seul le premier choix compte pour les points.  Tu peux continuer à choisir jusqu&apos;à trouver la bonne réponse, mais la prochaine fois les réponses et les questions seront peut-être dans un autre ordre. Elles sont mélangées à chaque passage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>10- Editing test file - It is a tool to create test files. Maximum of 255 characters for each question and answer.</source>
        <translation>10- Modifier le fichier de test - un outil pour créer des fichiers de test. Chaque question et chaque réponse a au plus 255 caractères.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>11- Type in the information in each text boxes.  The information is automatically saved when you select the Exit button.</source>
        <translation>11- Écris le texte dans chaque zone de texte.  Il est enregistré tout seul quand tu cliques sur le bouton Quitter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>12- The Quorrel System 1 automatically detect how many questions are in the test file when loading the test file.</source>
        <translation>12- Quorrel System 1 compte tout seul, en chargeant le fichier de test, combien de questions il contient.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>something that is not a file has that name</source>
        <translation>quelque chose qui n&apos;est pas un fichier porte ce nom</translation>
    </message>
</context>
<context>
    <name>HtmlText</name>
    <message>
        <location filename="../convert/htmltext.cpp" line="+79"/>
        <source>(embedded data)</source>
        <translation>(données intégrées)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>embedded content</source>
        <translation>contenu intégré</translation>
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
        <translation>Le fichier de test est en train d&apos;être lu par un autre programme, donc il ne peut pas être écrit pour l&apos;instant.

Choisissez Réessayer pour essayer de nouveau, ou Annuler pour ne pas l&apos;écrire pour l&apos;instant.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 stands beside this test file under the name of the editor&apos;s note of an unfinished save, but it cannot be this file&apos;s own: %2. It belongs to the account %3. It is not acted on, and the test file is used as it stands.</source>
        <translation>%1 se trouve à côté de ce fichier de test sous le nom de la note de l’éditeur d’une sauvegarde inachevée, mais ce ne peut pas être celle de ce fichier&#xa0;: %2. Elle appartient au compte %3. Elle n’est pas appliquée, et le fichier de test est utilisé tel quel.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A note of an unfinished save stands beside this test file, %1, and cannot be read (%2). The file is opened as it stands; a record saved while that note was made may be damaged.</source>
        <translation>Une note laissée par une sauvegarde inachevée se trouve à côté de ce fichier de test, %1, et ne peut pas être lue (%2). Le fichier est ouvert tel quel&#xa0;; un enregistrement sauvegardé au moment de cette note est peut-être abîmé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unfinished note of a save stood beside this test file. The save had not begun, so the file is kept as it is; the note has been removed.</source>
        <translation>Une note de sauvegarde écrite seulement en partie se trouvait à côté de ce fichier de test. La sauvegarde n&apos;avait pas commencé, donc le fichier est gardé tel quel&#xa0;; la note a été supprimée.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A record was being added to this test file when an editor stopped. The file has been cut back to the %1 records it had before.</source>
        <translation>Un enregistrement était en train d&apos;être ajouté à ce fichier de test quand un éditeur s&apos;est arrêté. Le fichier a été ramené aux %1 enregistrements qu&apos;il avait avant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Record %1 of this test file was being saved when an editor stopped. It has been put back as it was before that save.</source>
        <translation>L&apos;enregistrement %1 de ce fichier de test était en train d&apos;être sauvegardé quand un éditeur s&apos;est arrêté. Il a été remis comme il était avant cette sauvegarde.</translation>
    </message>
</context>
<context>
    <name>InstallSettings</name>
    <message>
        <location filename="../common/installsettings.cpp" line="+21"/>
        <source>Ask your teacher or administrator.</source>
        <translation>L&apos;enseignant ou l&apos;administrateur peut aider.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it is a link that leads to no file</source>
        <translation>c&apos;est un lien qui ne mène à aucun fichier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is a link to something that does not exist</source>
        <translation>c&apos;est un lien vers quelque chose qui n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>cannot be opened by this account</source>
        <translation>ne peut pas être ouvert par ce compte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is not a folder</source>
        <translation>n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a link to something that does not exist</source>
        <translation>est un lien vers quelque chose qui n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be reached by this account</source>
        <translation>n&apos;est pas accessible à ce compte</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The installation settings file %1 cannot be read (%2), so the state folder that holds the authorize code and the choice of test file is not known. %3</source>
        <translation>Le fichier des réglages d&apos;installation %1 ne peut pas être lu (%2), donc le dossier d&apos;état qui garde le code d&apos;autorisation et le choix du fichier de test n&apos;est pas connu. %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The state folder %1, which state= in the [folders] section of %2 names, %3, so the authorize code and the choice of test file cannot be read.</source>
        <translation>Le dossier d&apos;état %1, que nomme state= dans la section [folders] de %2, %3, donc le code d&apos;autorisation et le choix du fichier de test ne peuvent pas être lus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (A ; or # starts a comment only at the start of a line.)</source>
        <translation> (Un&#xa0;; ou un # ne commence un commentaire qu&apos;en début de ligne.)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source> Test files are read and written in code page %1 until it is changed.</source>
        <translation> Jusqu&apos;à ce que ce soit corrigé, les fichiers de test sont lus et écrits dans la page de code %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setting codepage= in the [files] section of %1 is &quot;%2&quot;, which is not a code page these programs know: %3.</source>
        <translation>Le réglage codepage= de la section [files] de %1 vaut «&#xa0;%2&#xa0;», qui n&apos;est pas une page de code que ces programmes connaissent&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting codepage= in the [files] section of %1 names code page %2, which this build cannot convert: its Unicode library has no converter for it.</source>
        <translation>Le réglage codepage= de la section [files] de %1 nomme la page de code %2, que cette version ne sait pas convertir&#xa0;: sa bibliothèque Unicode n&apos;a pas de convertisseur pour elle.</translation>
    </message>
</context>
<context>
    <name>LoadTest</name>
    <message>
        <location filename="../runner/loadtest.cpp" line="+26"/>
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1</source>
        <extracomment>The count box&apos;s prompt: %1 is the number of questions the test has.</extracomment>
        <translation>COMBIEN DE QUESTIONS VEUX-TU FAIRE&#xa0;? JUSQU&apos;À %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open Data File</source>
        <extracomment>Title of the Open dialog that picks the test file.</extracomment>
        <translation>Ouvrir un fichier de test</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Files (*.txt) | *.txt|All Files (*.*)|*.* </source>
        <extracomment>The file types of the Open dialog: keep the | separators and the patterns (*.txt), (*.*) exactly; translate only the names.</extracomment>
        <translation>Fichiers texte (*.txt) | *.txt|Tous les fichiers (*.*)|*.* </translation>
    </message>
    <message>
        <location filename="../runner/loadtest.h" line="+25"/>
        <source>There is no data file or there is a problem in data file!</source>
        <translation>Il n&apos;y a pas de fichier de test, ou le fichier de test a un problème&#xa0;!</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <location filename="../common/localfile.cpp" line="+32"/>
        <source>it is a link to something that does not exist</source>
        <translation>c&apos;est un lien vers quelque chose qui n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+52"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+54"/>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <location line="-27"/>
        <location filename="../results/core/digest.cpp" line="+59"/>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is a symbolic link, and it is never read through one</source>
        <translation>le fichier est un lien symbolique, et il n&apos;est jamais lu par un lien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <translation>le fichier n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be opened: %1</source>
        <translation>le fichier ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>it is a symbolic link, and it is never read through one</source>
        <translation>c&apos;est un lien symbolique, et il n&apos;est jamais lu par un lien</translation>
    </message>
</context>
<context>
    <name>MarkerBox</name>
    <message>
        <location filename="../runner/markerbox.cpp" line="+27"/>
        <source>Picked</source>
        <translation>Choisie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
</context>
<context>
    <name>MciError</name>
    <message>
        <location filename="../platform/core/mcierror.cpp" line="+15"/>
        <source>The command names no sound file.</source>
        <translation>La commande ne nomme aucun fichier son.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The command is not one of Open, Play or Close.</source>
        <extracomment>Open, Play and Close are command words of the sound files&apos; commands: keep them in English.</extracomment>
        <translation>La commande n&apos;est ni Open, ni Play, ni Close.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The command has a word too many. A sound file name must not contain blanks.</source>
        <translation>La commande a un mot de trop. Le nom d&apos;un fichier son ne doit pas contenir d&apos;espaces.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play needs the word wait: a sound can only be played to its end.</source>
        <translation>Play demande le mot wait&#xa0;: un son ne peut être joué que jusqu&apos;au bout.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sound file was not found.</source>
        <translation>Le fichier son n&apos;a pas été trouvé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file could not be read.</source>
        <translation>Le fichier son n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file is too large to be played.</source>
        <translation>Le fichier son est trop gros pour être joué.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no sound device for this type of file. Only wave files (.wav) can be played.</source>
        <translation>Il n&apos;y a pas de périphérique son pour ce type de fichier. Seuls les fichiers wave (.wav) peuvent être joués.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is not a wave file, or it is damaged.</source>
        <translation>Le fichier n&apos;est pas un fichier wave, ou il est abîmé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wave file is in a format that cannot be played. Use PCM with 8 or 16 bits, mono or stereo.</source>
        <translation>Le fichier wave est dans un format qui ne peut pas être joué. Utilise du PCM 8 ou 16 bits, mono ou stéréo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sound device is open under this name.</source>
        <translation>Aucun périphérique son n&apos;est ouvert sous ce nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A sound device is already open under this name.</source>
        <translation>Un périphérique son est déjà ouvert sous ce nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sound output is available.</source>
        <translation>Aucune sortie son n&apos;est disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output failed while the sound was playing.</source>
        <translation>La sortie son a échoué pendant la lecture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound did not end in the expected time and was stopped.</source>
        <translation>Le son ne s&apos;est pas fini à temps et a été arrêté.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output does not answer.</source>
        <translation>La sortie son ne répond pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound part of the program (quorrel-sound) is missing or damaged.</source>
        <translation>La partie son du programme (quorrel-sound) manque ou est abîmée.</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <location filename="../convert/moodlexml.cpp" line="+26"/>
        <source>a true/false question (type &quot;%1&quot;) does not fit a test</source>
        <translation>une question vrai/faux (type &quot;%1&quot;) ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a short-answer question (type &quot;%1&quot;) does not fit a test</source>
        <translation>une question à réponse courte (type &quot;%1&quot;) ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an essay question (type &quot;%1&quot;) does not fit a test</source>
        <translation>une question de rédaction (type &quot;%1&quot;) ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a matching question (type &quot;%1&quot;) does not fit a test</source>
        <translation>une question d&apos;association (type &quot;%1&quot;) ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an embedded-answers question (type &quot;%1&quot;) does not fit a test</source>
        <translation>une question à réponses intégrées (type &quot;%1&quot;) ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numerical question (type &quot;%1&quot;) does not fit a test</source>
        <translation>une question numérique (type &quot;%1&quot;) ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a description, not a question, (type &quot;%1&quot;) does not fit a test</source>
        <translation>une description, pas une question, (type &quot;%1&quot;) ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a question (type &quot;%1&quot;) does not fit a test</source>
        <extracomment>%1 is the type the file gives the question, as Moodle names it.</extracomment>
        <translation>une question (type &quot;%1&quot;) ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the document declares the entity &apos;%1&apos; as the file &apos;%2&apos;; an external entity is not read</source>
        <translation>le document déclare l&apos;entité &apos;%1&apos; comme le fichier &apos;%2&apos;&#xa0;; une entité externe n&apos;est pas lue</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the document is &lt;%1&gt;, where a Moodle XML export is &lt;quiz&gt;</source>
        <translation>le document est &lt;%1&gt;, alors qu&apos;un export Moodle XML est &lt;quiz&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (the XML is broken)</source>
        <extracomment>%1 is the XML reader&apos;s own words about what is wrong.</extracomment>
        <translation>%1 (le XML est cassé)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the elements in a &lt;text&gt; are nested more than %1 deep</source>
        <translation>les éléments dans un &lt;text&gt; sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the text format &quot;%1&quot; is unknown; the text is read as HTML</source>
        <translation>le format de texte &quot;%1&quot; est inconnu&#xa0;; le texte est lu comme du HTML</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>categories are ignored; the test&apos;s title comes from --title or the file name</source>
        <translation>les catégories sont ignorées&#xa0;; le titre du test vient de --title ou du nom du fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a question without a type does not fit a test</source>
        <translation>une question sans type ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a multiple-response question (&lt;single&gt;%1&lt;/single&gt;) does not fit a test</source>
        <translation>une question à plusieurs réponses (&lt;single&gt;%1&lt;/single&gt;) ne convient pas à un test</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1; a test question has four, one right and three wrong</source>
        <translation>%1&#xa0;; une question de test en a quatre, une bonne et trois mauvaises</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 answer</source>
        <translation>1 réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 answers</source>
        <translation>%1 réponses</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an answer at fraction %1: partial marks do not fit a test, where one answer is right (100) and three are wrong (0)</source>
        <translation>une réponse à la fraction %1&#xa0;: les points partiels ne conviennent pas à un test, où une réponse est bonne (100) et trois sont mauvaises (0)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 answers at fraction 100; a test question has one right answer and three at 0</source>
        <translation>%1 réponses à la fraction 100&#xa0;; une question de test a une bonne réponse et trois à 0</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the embedded file &apos;%1&apos; is left out</source>
        <translation>le fichier intégré &apos;%1&apos; est laissé de côté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>answer feedback is left out</source>
        <translation>les commentaires des réponses sont laissés de côté</translation>
    </message>
</context>
<context>
    <name>MoodleXmlWriter</name>
    <message>
        <location filename="../convert/moodlexmlwriter.cpp" line="+55"/>
        <source>the sound file &apos;%1&apos; has no place in Moodle XML</source>
        <translation>le fichier son &apos;%1&apos; n&apos;a pas de place en Moodle XML</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>XML cannot hold control characters; each becomes &apos;?&apos;</source>
        <translation>le XML ne peut pas contenir de caractères de contrôle&#xa0;; chacun devient &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the introduction and help texts have no place in Moodle XML</source>
        <translation>l&apos;introduction et l&apos;aide n&apos;ont pas de place en Moodle XML</translation>
    </message>
</context>
<context>
    <name>OpenDataFile</name>
    <message>
        <location filename="../editor/opendatafile.cpp" line="+42"/>
        <source>The file %1 does not exist. Do you want to create it?</source>
        <translation>Le fichier %1 n&apos;existe pas. Voulez-vous le créer&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create File?</source>
        <translation>Créer le fichier&#xa0;?</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is reached through the link %2, which belongs to the account %3 and stands in a folder that others may write. The editor does not follow it, so that nobody can lead it to write into another file of yours.</source>
        <translation>%1 est atteint par le lien %2, qui appartient au compte %3 et se trouve dans un dossier où d’autres peuvent écrire. L’éditeur ne le suit pas, pour que personne ne puisse l’amener à écrire dans un autre de vos fichiers.</translation>
    </message>
</context>
<context>
    <name>PlayWav</name>
    <message>
        <location filename="../runner/wave.cpp" line="+25"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>PrintedReport</name>
    <message>
        <location filename="../results/window/printedreport.cpp" line="+110"/>
        <source>Made %1</source>
        <extracomment>Above a printed report: when it was made.</extracomment>
        <translation>Établi le %1</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>(nothing to show)</source>
        <extracomment>In a printed report whose view holds no row.</extracomment>
        <translation>(rien à montrer)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each page of a printed report.</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <location filename="../platform/printer.cpp" line="+41"/>
        <source>The printing part of the program is missing or damaged: %1</source>
        <translation>La partie impression du programme manque ou est abîmée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <location filename="../platform/process.cpp" line="+25"/>
        <source>it is not a program</source>
        <translation>ce n&apos;est pas un programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>QuestionTexts</name>
    <message>
        <location filename="../results/window/questiontexts.cpp" line="+22"/>
        <source>The test file %1 cannot be read: %2</source>
        <translation>Le fichier de test %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The test file %1 has no record %2 now.</source>
        <translation>Le fichier de test %1 n&apos;a plus d&apos;enregistrement %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The test file has been changed since these runs: this is record %1 as it is now.

</source>
        <translation>Le fichier de test a été modifié depuis ces passages&#xa0;: voici l&apos;enregistrement %1 tel qu&apos;il est maintenant.

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question: %1
Right answer: %2
Wrong answer 1: %3
Wrong answer 2: %4
Wrong answer 3: %5</source>
        <translation>Question&#xa0;: %1
Bonne réponse&#xa0;: %2
Mauvaise réponse 1&#xa0;: %3
Mauvaise réponse 2&#xa0;: %4
Mauvaise réponse 3&#xa0;: %5</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <location filename="../common/recordjournal.cpp" line="+47"/>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its owner could not have written the test file</source>
        <translation>son propriétaire n’aurait pas pu écrire le fichier de test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>everyone may write it</source>
        <translation>tout le monde peut y écrire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a group that may not write the test file may write it</source>
        <translation>un groupe qui ne peut pas écrire le fichier de test peut y écrire</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>its numbers do not fit the test file as it is now</source>
        <translation>ses nombres ne correspondent pas au fichier de test tel qu’il est maintenant</translation>
    </message>
    <message>
        <location filename="../common/recordreader.cpp" line="+34"/>
        <source>the editor is saving this file right now; try again in a moment</source>
        <translation>l&apos;éditeur est en train de sauvegarder ce fichier&#xa0;; nouvel essai dans un instant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file cannot be locked for reading: %1</source>
        <translation>le fichier ne peut pas être verrouillé pour la lecture&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the editor stopped while it saved record %1 of this file; open the file in the editor once to put that record back</source>
        <translation>l&apos;éditeur s&apos;est arrêté pendant qu&apos;il sauvegardait l&apos;enregistrement %1 de ce fichier&#xa0;; l&apos;ouvrir une fois dans l&apos;éditeur remet cet enregistrement en place</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the note %1 of an unfinished save stands beside it and cannot be read: %2</source>
        <translation>la note %1 laissée par une sauvegarde inachevée se trouve à côté de lui et ne peut pas être lue&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RecordLayout</name>
    <message>
        <location filename="../editor/recordlayout.cpp" line="+37"/>
        <source>%1: Question %2 of %3</source>
        <extracomment>The editor&apos;s caption: the test file&apos;s name, then &quot;Question 2 of 5&quot;: each number comes with a blank before it, as in &quot;Question%1 of%2&quot;.</extracomment>
        <translation>%1&#xa0;: question %2 sur %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (read-only)</source>
        <extracomment>The editor&apos;s caption of a test file opened read-only.</extracomment>
        <translation>%1 (lecture seule)</translation>
    </message>
</context>
<context>
    <name>RecordReader</name>
    <message>
        <location filename="../common/recordreader.cpp" line="+45"/>
        <source>the file is %1 bytes long, too short for the header record</source>
        <translation>le fichier fait %1 octets, trop court pour l&apos;enregistrement d&apos;en-tête</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is %1 bytes long, not a whole number of %2-byte records; the last %3 bytes are ignored</source>
        <translation>le fichier fait %1 octets, pas un nombre entier d&apos;enregistrements de %2 octets&#xa0;; les %3 derniers octets sont ignorés</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the file could not be read from here on: %1</source>
        <translation>le fichier n&apos;a pas pu être lu à partir de cet endroit&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file ended after %1 of its %2 bytes; it may have been changed while it was read</source>
        <translation>le fichier s&apos;est arrêté après %1 de ses %2 octets&#xa0;; il a peut-être été modifié pendant la lecture</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <location filename="../editor/recordstore.cpp" line="+31"/>
        <source>Open File</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text File  (*.txt)| *.txt| All Files (*.*)| *.*</source>
        <translation>Fichier texte  (*.txt)| *.txt| Tous les fichiers (*.*)| *.*</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is on a network file system (%2) whose locks do not reach other computers. Record Editor on another computer is told that you have this file open, but a test started on another computer while you save may read a record half written. Save while no learner is starting this test.</source>
        <translation>%1 se trouve sur un système de fichiers réseau (%2) dont les verrous n&apos;atteignent pas les autres ordinateurs. L&apos;Éditeur d&apos;enregistrements d&apos;un autre ordinateur apprend que vous avez ce fichier ouvert, mais un test lancé sur un autre ordinateur pendant que vous sauvegardez peut lire un enregistrement à moitié écrit. Sauvegardez quand aucun élève ne lance ce test.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Can&apos;t open that file!  </source>
        <translation>Impossible d&apos;ouvrir ce fichier&#xa0;!  </translation>
    </message>
    <message>
        <location filename="../editor/recordstoresave.cpp" line="+117"/>
        <source>

Do you want to remove it?</source>
        <translation>

Voulez-vous la supprimer&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be removed (%2).</source>
        <translation>%1 ne peut pas être supprimé (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A save of this test file was interrupted, and this editor, opened read-only, does not put it right: a record it shows may be damaged until the file is opened for editing.</source>
        <translation>Une sauvegarde de ce fichier de test a été interrompue, et cet éditeur, ouvert en lecture seule, ne la répare pas&#xa0;: un enregistrement qu&apos;il montre est peut-être abîmé tant que le fichier n&apos;est pas ouvert pour être modifié.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A save of record %1 of this test file by the account %2 on another computer is in progress, or stopped there: its note %3 stands beside the file, and whether that editor still runs cannot be told from here. The file is opened read-only, so that the save is not undone.

Choose Open anyway only if that editor has certainly stopped: the record is then put back as it was before that save.</source>
        <translation>Le compte %2 sauvegarde sur un autre ordinateur l’enregistrement %1 de ce fichier de test, ou cette sauvegarde s’y est interrompue&#xa0;: sa note %3 se trouve à côté du fichier, et on ne peut pas savoir d’ici si cet éditeur fonctionne encore. Le fichier est ouvert en lecture seule, afin de ne pas défaire cette sauvegarde.

Choisissez Ouvrir quand même seulement si cet éditeur s’est certainement arrêté&#xa0;: l’enregistrement est alors remis comme il était avant cette sauvegarde.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>(not known)</source>
        <translation>(inconnu)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>These characters cannot be stored in this test&apos;s code page: </source>
        <translation>Ces caractères ne peuvent pas être enregistrés dans la page de code de ce test&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

The test&apos;s code page is %1. OK stores each of them as &quot;?&quot;; Cancel keeps the record as it is, so that you can change them.</source>
        <translation>

La page de code du test est %1. OK sauvegarde chacun comme «&#xa0;?&#xa0;»&#xa0;; Annuler garde l&apos;enregistrement tel quel, pour que vous puissiez les changer.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>another account</source>
        <translation>un autre compte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, a file of the account %2, stands under a name that the editor makes beside this test file for its own use. It is left as it is, and the editor saves the test file through a file of its own instead.</source>
        <translation>%1, un fichier du compte %2, se trouve sous un nom que l’éditeur crée à côté de ce fichier de test pour son propre usage. Il est laissé tel quel, et l’éditeur sauvegarde le fichier de test en passant plutôt par un fichier à lui.</translation>
    </message>
    <message>
        <location filename="../editor/recordstore.cpp" line="+110"/>
        <source>This is the last record in the file. Deleting it will delete the entire file. Record Editor will also be closed. Choose OK to delete the file.</source>
        <translation>C&apos;est le dernier enregistrement du fichier. Le supprimer supprimera tout le fichier, et l&apos;Éditeur d&apos;enregistrements se fermera aussi. Choisissez OK pour supprimer le fichier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About to delete file!</source>
        <translation>Le fichier va être supprimé&#xa0;!</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no records less than 1.</source>
        <translation>Il n&apos;y a pas d&apos;enregistrement avant 1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There are no records greater than </source>
        <translation>Il n&apos;y a pas d&apos;enregistrement après </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file is busy: another program, perhaps on another computer, has the test file open in a way that keeps this editor from writing it (%1). Nothing has been lost.

Choose Retry to try again, or Cancel to go on without saving for now.</source>
        <translation>Le fichier est occupé&#xa0;: un autre programme, peut-être sur un autre ordinateur, a ouvert le fichier de test d’une façon qui empêche cet éditeur de l’écrire (%1). Rien n’a été perdu.

Choisissez Réessayer pour essayer de nouveau, ou Annuler pour continuer sans enregistrer pour l’instant.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 is not a test file: it is not empty, but it does not hold one whole record. It is left as it is.</source>
        <translation>%1 n’est pas un fichier de test&#xa0;: il n’est pas vide, mais il ne contient pas un seul enregistrement entier. Il est laissé tel quel.</translation>
    </message>
    <message>
        <location filename="../editor/recordstoresave.cpp" line="-24"/>
        <source>The temporary file %1 can&apos;t be opened, so %2 was not rewritten.</source>
        <translation>Le fichier temporaire %1 ne peut pas être ouvert, donc %2 n&apos;a pas été réécrit.</translation>
    </message>
    <message>
        <location filename="../editor/recordstore.cpp" line="-20"/>
        <source>

Record Editor will be closed.</source>
        <translation>

L&apos;Éditeur d&apos;enregistrements va se fermer.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../convert/records.cpp" line="+47"/>
        <source>%1: code page %2 cannot hold most of the text (&apos;%3&apos;%4)</source>
        <translation>%1&#xa0;: la page de code %2 ne peut pas contenir la plus grande partie du texte (&apos;%3&apos;%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2; each becomes &apos;?&apos;</source>
        <translation>%1&#xa0;: %2&#xa0;; chacun devient &apos;?&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 bytes long in code page %3; only the first %4 bytes are kept, up to &apos;...%5&apos;</source>
        <translation>%1 fait %2 octets dans la page de code %3&#xa0;; seuls les %4 premiers octets sont gardés, jusqu&apos;à &apos;...%5&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 characters long; only the first %3 are kept, up to &apos;...%4&apos;</source>
        <translation>%1 fait %2 caractères&#xa0;; seuls les %3 premiers sont gardés, jusqu&apos;à &apos;...%4&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is the same as %2: &apos;%3&apos;</source>
        <translation>%1 est identique à %2&#xa0;: &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty</source>
        <extracomment>%1 is the name of a field, as in &quot;Wrong Ans2. is empty&quot;.</extracomment>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 of the header</source>
        <extracomment>%1 is the name of a field of the first record, as in &quot;Title of the header&quot;.</extracomment>
        <translation>%1 de l&apos;en-tête</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>code page %1 cannot hold %2</source>
        <translation>la page de code %1 ne peut pas contenir %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 questions: a test file that the runner loads holds at most %2; split the questions into several files</source>
        <translation>%1 questions&#xa0;: un fichier de test que le programme de test charge en contient au plus %2&#xa0;; répartis les questions dans plusieurs fichiers</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>, nor of %1 more</source>
        <translation>, ni de %1 autres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; the texts are most likely written for code page %1: give --codepage %2</source>
        <translation> ; les textes sont sans doute écrits pour la page de code %1&#xa0;: donnez --codepage %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; no code page of a test file holds them</source>
        <translation> ; aucune page de code de fichier de test ne peut les contenir</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1: holds bytes that are no character in code page %2; is the file in another code page? Then give --codepage</source>
        <translation>%1&#xa0;: contient des octets qui ne sont aucun caractère dans la page de code %2&#xa0;; le fichier est-il dans une autre page de code&#xa0;? Alors donnez --codepage</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: most of its letters are accented (&apos;%2&apos;), as the letters of a test written in another code page are when read in code page %3; then give --codepage</source>
        <translation>%1&#xa0;: la plupart de ses lettres sont accentuées (&apos;%2&apos;), comme celles d&apos;un test écrit dans une autre page de code et lu dans la page de code %3&#xa0;; alors donnez --codepage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>record %1 cannot be read: %2</source>
        <translation>l&apos;enregistrement %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the record is blank</source>
        <translation>l&apos;enregistrement est vide</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 more texts hold bytes that are no character in code page %2</source>
        <translation>%1 autres textes contiennent des octets qui ne sont aucun caractère dans la page de code %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more texts are mostly accented letters</source>
        <translation>%1 autres textes sont surtout des lettres accentuées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file holds no questions</source>
        <translation>le fichier ne contient aucune question</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <location filename="../results/window/reportcharts.cpp" line="+52"/>
        <location line="+23"/>
        <source>Runs</source>
        <translation>Passages</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Grades</source>
        <translation>Notes</translation>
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
        <translation>Passages terminés</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Per cent right</source>
        <translation>Pourcentage de réussite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>under 30 %</source>
        <translation>moins de 30 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 % to 90 %</source>
        <translation>de 30 % à 90 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>over 90 %</source>
        <translation>plus de 90 %</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Facility index by record (per cent right at the first pick)</source>
        <translation>Indice de facilité par enregistrement (% de réussite au 1er choix)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Record</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Facility %</source>
        <translation>Facilité %</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <location filename="../results/window/reportcommand.cpp" line="+44"/>
        <source>Usage: quorrel-results --report FOLDER [--test FILE] [--view runs|items|statistics] -o REPORT.pdf</source>
        <translation>Usage&#xa0;: quorrel-results --report DOSSIER [--test FICHIER] [--view runs|items|statistics] -o RAPPORT.pdf</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--%1 is given twice</source>
        <translation>--%1 est donné deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder goes after --report</source>
        <translation>le dossier se met après --report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give the report&apos;s file with -o</source>
        <translation>indiquez le fichier du rapport avec -o</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--view %1: give runs, items or statistics</source>
        <translation>--view %1&#xa0;: indiquez runs, items ou statistics</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no run of this test as it is now is recorded (an edited test is a new version)</source>
        <translation>aucun passage de ce test tel qu&apos;il est maintenant n&apos;est enregistré (un test modifié est une nouvelle version)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 tests are recorded; the report is of the first, %2 (--test chooses another)</source>
        <translation>%1 tests sont enregistrés&#xa0;; le rapport porte sur le premier, %2 (--test en choisit un autre)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot be written: %1</source>
        <translation>ne peut pas être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>report written to %1</source>
        <translation>rapport écrit dans %1</translation>
    </message>
</context>
<context>
    <name>ResultRecorder</name>
    <message>
        <location filename="../runner/resultrecorder.cpp" line="+57"/>
        <source>The result could not be recorded for your teacher:</source>
        <translation>Le résultat n&apos;a pas pu être enregistré pour ton enseignant&#xa0;:</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>the results folder is not known.</source>
        <translation>le dossier de résultats n&apos;est pas connu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this account is not in the system&apos;s user database.</source>
        <translation>ce compte n&apos;est pas dans la base des utilisateurs du système.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the results folder %1 does not exist and cannot be made.</source>
        <translation>le dossier de résultats %1 n&apos;existe pas et ne peut pas être créé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the results folder %1 cannot be reached (%2).</source>
        <translation>le dossier de résultats %1 ne peut pas être atteint (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 belongs to another account, and no file of this account&apos;s own could be made beside it.</source>
        <translation>%1 appartient à un autre compte, et aucun fichier propre à ce compte n&apos;a pu être créé à côté.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be opened (%2), and no file of this account&apos;s own could be made beside it (%3).</source>
        <translation>%1 ne peut pas être ouvert (%2), et aucun fichier propre à ce compte n&apos;a pu être créé à côté (%3).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be saved to the disk (%2).</source>
        <translation>%1 ne peut pas être enregistré sur le disque (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new file %1 cannot be saved to the disk (%2).</source>
        <translation>le nouveau fichier %1 ne peut pas être enregistré sur le disque (%2).</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <location filename="../results/core/runs.cpp" line="+206"/>
        <source>the finish records %1 % and grade %2, but %3 right of %4 give %5 % and %6: recomputed</source>
        <translation>la fin indique %1 % et la note %2, mais %3 bonnes réponses sur %4 donnent %5 % et %6&#xa0;: recalculé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>run %1 is ended a second time: the first ending is kept</source>
        <translation>le passage %1 est terminé une seconde fois&#xa0;: la première fin est gardée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a certificate of run %1, which is not among the owner&apos;s runs: left out</source>
        <translation>un certificat du passage %1, qui n&apos;est pas parmi les passages du propriétaire&#xa0;: laissé de côté</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1: </source>
        <extracomment>Before what a record on that line of a results file says.</extracomment>
        <translation>ligne %1&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ResultsCommand</name>
    <message>
        <location filename="../convert/resultscommand.cpp" line="+16"/>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>belongs to %1; its runs are counted as %1&apos;s</source>
        <translation>appartient à %1&#xa0;; ses passages sont comptés comme ceux de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its mode is %1, not the 0640 it was written with: somebody changed it</source>
        <translation>ses droits sont %1, et non 0640 comme à son écriture&#xa0;: quelqu&apos;un les a changés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the same file as %1: its runs are read once, there</source>
        <translation>le même fichier que %1&#xa0;: ses passages sont lus une seule fois, là</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not read: the 1 GiB this command reads of a folder, shared out by owner, is spent on its owner&apos;s other files</source>
        <translation>non lu&#xa0;: le 1 Gio que cette commande lit d&apos;un dossier, réparti par propriétaire, est épuisé par les autres fichiers de son propriétaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read only in part, its first %1 MB: the 1 GiB this command reads of a folder, shared out by owner, is spent</source>
        <translation>lu en partie seulement, ses %1 premiers Mo&#xa0;: le 1 Gio que cette commande lit d&apos;un dossier, réparti par propriétaire, est épuisé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>larger than 64 MB: only the records in its first 64 MB are read</source>
        <translation>plus de 64 Mo&#xa0;: seuls les enregistrements de ses 64 premiers Mo sont lus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lines that are no record, left out: %1</source>
        <translation>lignes qui ne sont pas un enregistrement, laissées de côté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records of a later version, left out: %1</source>
        <translation>enregistrements d&apos;une version plus récente, laissés de côté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--%1 is given twice</source>
        <translation>--%1 est donné deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one results folder</source>
        <translation>donnez un seul dossier de résultats</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>give one of --runs, --items and --gradebook first|last|best</source>
        <translation>donnez une option parmi --runs, --items et --gradebook first|last|best</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--gradebook %1: give first, last or best</source>
        <translation>--gradebook %1&#xa0;: donnez first, last ou best</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--identity goes with --gradebook</source>
        <translation>--identity va avec --gradebook</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--identity %1: give account or certificate</source>
        <translation>--identity %1&#xa0;: donnez account ou certificate</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--separator %1: give &apos;,&apos;, &apos;;&apos; or tab</source>
        <translation>--separator %1&#xa0;: indiquez &apos;,&apos;, &apos;;&apos; ou tab</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the results cannot be read: %1</source>
        <translation>les résultats ne peuvent pas être lus&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its file system (%1) does not show who wrote each file: the runs are counted by the files&apos; names, which any learner who may write to the folder can choose</source>
        <translation>son système de fichiers (%1) ne montre pas qui a écrit chaque fichier&#xa0;: les passages sont comptés d&apos;après les noms des fichiers, que tout élève qui peut écrire dans le dossier peut choisir</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no run of this test as it is now is recorded (an edited test is a new version)</source>
        <translation>aucun passage de ce test tel qu&apos;il est maintenant n&apos;est enregistré (un test modifié est une nouvelle version)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n passage</numerusform>
            <numerusform>%n passages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>the item analysis of %n test(s)</source>
        <translation>
            <numerusform>l&apos;analyse des questions de %n test</numerusform>
            <numerusform>l&apos;analyse des questions de %n tests</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the gradebook</source>
        <translation>le carnet de notes</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n finished run(s) without a certificate name are left out</source>
        <translation>
            <numerusform>%n passage terminé sans nom de certificat est laissé de côté</numerusform>
            <numerusform>%n passages terminés sans nom de certificat sont laissés de côté</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot be written: %1</source>
        <translation>ne peut pas être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 written to %2</source>
        <translation>%1&#xa0;: écrit dans %2</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <location filename="../results/core/resultsfolder.cpp" line="+79"/>
        <source>it is gone</source>
        <translation>il a disparu</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+114"/>
        <source>it is a link, which is never followed</source>
        <translation>c&apos;est un lien, et un lien n&apos;est jamais suivi</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+114"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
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
        <translation>Résultats Quorrel</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindow.cpp" line="-198"/>
        <source>Runs</source>
        <translation>Passages</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Item analysis</source>
        <translation>Analyse des questions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open folder...</source>
        <translation>&amp;Ouvrir un dossier...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export &amp;runs...</source>
        <translation>Exporter les &amp;passages...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;item analysis...</source>
        <translation>Exporter l&apos;&amp;analyse des questions...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;gradebook</source>
        <translation>Exporter le &amp;carnet de notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First run of each learner...</source>
        <translation>P&amp;remier passage de chaque élève...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Last run of each learner...</source>
        <translation>&amp;Dernier passage de chaque élève...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Best run of each learner...</source>
        <translation>&amp;Meilleur passage de chaque élève...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Learners by the &amp;certificate name (a shared account)</source>
        <translation>Élèves selon le &amp;nom du certificat (un compte partagé)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV for&amp;m</source>
        <translation>Forme du C&amp;SV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a byte order mar&amp;k (for a spreadsheet program)</source>
        <translation>Avec une marque d&apos;ordre des oc&amp;tets (pour un tableur)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semicolo&amp;ns between the cells</source>
        <translation>Points-&amp;virgules entre les cellules</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Count p&amp;ractice runs in the figures and the gradebook</source>
        <extracomment>Practice runs are second goes at the questions missed; they are listed always.</extracomment>
        <translation>Compter &amp;les entraînements dans les chiffres et le carnet de notes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Print the page shown</source>
        <translation>&amp;Imprimer la page affichée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the page shown as P&amp;DF...</source>
        <translation>&amp;Enregistrer la page affichée en PDF...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The results folder %1 is on a file system (%2) that does not show who wrote each file. The runs are counted by the files&apos; names instead, which any learner who may write to the folder can choose.</source>
        <translation>Le dossier de résultats %1 se trouve sur un système de fichiers (%2) qui ne montre pas qui a écrit chaque fichier. Les passages sont donc comptés d&apos;après les noms des fichiers, que tout élève qui peut écrire dans le dossier peut choisir.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 (version %2)</source>
        <extracomment>A test&apos;s title, then which version of it.</extracomment>
        <translation>%1 (version %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 - %n run(s)</source>
        <extracomment>A test&apos;s title (and version), then how many runs of it are recorded.</extracomment>
        <translation>
            <numerusform>%1 - %n passage</numerusform>
            <numerusform>%1 - %n passages</numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../results/window/resultswindowparts.cpp" line="+296"/>
        <source>No runs recorded yet in %1</source>
        <translation>Aucun passage encore enregistré dans %1</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindowparts.cpp" line="+25"/>
        <source>any</source>
        <translation>sans limite</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindow.cpp" line="-152"/>
        <source>account or name</source>
        <translation>compte ou nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To:</source>
        <translation>Au&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learner:</source>
        <translation>Élève&#xa0;:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The results folder %1 cannot be read: %2</source>
        <translation>Le dossier de résultats %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n file(s) of this folder were not read, or only in part: the 1 GiB read of a folder, shared out by owner, was spent. The Files tab lists them.</source>
        <translation>
            <numerusform>%n fichier de ce dossier n&apos;a pas été lu, ou seulement en partie&#xa0;: le 1 Gio lu d&apos;un dossier, réparti par propriétaire, était épuisé. L&apos;onglet Fichiers l&apos;indique.</numerusform>
            <numerusform>%n fichiers de ce dossier n&apos;ont pas été lus, ou seulement en partie&#xa0;: le 1 Gio lu d&apos;un dossier, réparti par propriétaire, était épuisé. L&apos;onglet Fichiers les indique.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Quorrel results - %1</source>
        <translation>Résultats Quorrel - %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../results/window/resultswindowparts.cpp" line="-29"/>
        <source>(no title)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindowparts.cpp" line="-217"/>
        <source>Record</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asked</source>
        <translation>Posée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility %</source>
        <translation>Facilité %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discrimination</source>
        <translation>Pouvoir discriminant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answer picked first most</source>
        <translation>Mauvais 1er choix le plus fréquent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No pick</source>
        <translation>Sans choix</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>answer %1 (%n time(s))</source>
        <extracomment>The wrong answer picked first most often, and how often.</extracomment>
        <translation>
            <numerusform>réponse %1 (une fois)</numerusform>
            <numerusform>réponse %1 (%n fois)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location line="+184"/>
        <source>Version %1 of %2, %n question(s)</source>
        <translation>
            <numerusform>Version %1 de %2, %n question</numerusform>
            <numerusform>Version %1 de %2, %n questions</numerusform>
        </translation>
    </message>
    <message>
        <location line="-181"/>
        <source>Finished runs</source>
        <translation>Passages terminés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs left early</source>
        <translation>Passages quittés avant la fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs not finished</source>
        <translation>Passages non terminés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean per cent</source>
        <translation>Pourcentage moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median per cent</source>
        <translation>Pourcentage médian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard deviation</source>
        <translation>Écart type</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>KR-20 (over the %n run(s) that asked every question)</source>
        <translation>
            <numerusform>KR-20 (sur %n passage ayant posé toutes les questions)</numerusform>
            <numerusform>KR-20 (sur %n passages ayant posé toutes les questions)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;p&gt;Records that belong to no run, or end a run a second time, left out: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Enregistrements qui n&apos;appartiennent à aucun passage, ou qui terminent un passage une deuxième fois, laissés de côté&#xa0;: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unreadable: %1</source>
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owned by %1, not by the account its name says</source>
        <translation>appartient à %1, pas au compte que dit son nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode %1, not 0640: changed by somebody</source>
        <translation>droits %1, pas 0640&#xa0;: changés par quelqu&apos;un</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the same file as %1: its runs are read once, there</source>
        <translation>le même fichier que %1&#xa0;: ses passages sont lus une seule fois, là</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not read: the 1 GiB read of a folder, shared out by owner, is spent on its owner&apos;s other files</source>
        <translation>non lu&#xa0;: le 1 Gio lu d&apos;un dossier, réparti par propriétaire, est épuisé par les autres fichiers de son propriétaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read only in part, its first %1 MB: the 1 GiB read of a folder, shared out by owner, is spent</source>
        <translation>lu en partie seulement, ses %1 premiers Mo&#xa0;: le 1 Gio lu d&apos;un dossier, réparti par propriétaire, est épuisé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>larger than 64 MB: only its first 64 MB read</source>
        <translation>plus de 64 Mo&#xa0;: seuls ses 64 premiers Mo sont lus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines that are no record: %1</source>
        <translation>lignes qui ne sont pas un enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records of a later version left out: %1</source>
        <translation>enregistrements d&apos;une version plus récente laissés de côté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read</source>
        <translation>lu</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n file(s) damaged, unreadable or not as written: see Files</source>
        <extracomment>In the status bar; a click shows the Files tab.</extracomment>
        <translation>
            <numerusform>%n fichier abîmé, illisible ou pas tel qu’écrit&#xa0;: voir Fichiers</numerusform>
            <numerusform>%n fichiers abîmés, illisibles ou pas tels qu’écrits&#xa0;: voir Fichiers</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record %1 of %2</source>
        <translation>Enregistrement %1 de %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open folder: choose one of its results files</source>
        <translation>Ouvrir un dossier&#xa0;: choisissez un de ses fichiers de résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results files|*.jsonl</source>
        <translation>Fichiers de résultats|*.jsonl</translation>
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
        <translation>résultats</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CSV files|*.csv</source>
        <translation>Fichiers CSV|*.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+132"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Export runs</source>
        <translation>Exporter les passages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>runs</source>
        <translation>passages</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export item analysis</source>
        <translation>Exporter l&apos;analyse des questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>item analysis</source>
        <translation>analyse des questions</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export gradebook</source>
        <translation>Exporter le carnet de notes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>gradebook</source>
        <translation>carnet de notes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files of %1</source>
        <translation>Fichiers de %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Runs from %1 to %2, learner %3: %4 of %5 shown</source>
        <extracomment>The filter in force, above a printed list of runs.</extracomment>
        <translation>Passages du %1 au %2, élève %3&#xa0;: %4 sur %5 montrés</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+5"/>
        <source>Over every finished run of this version</source>
        <translation>Sur tous les passages terminés de cette version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figure</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The page could not be printed: %1</source>
        <translation>La page n&apos;a pas pu être imprimée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the page shown as PDF</source>
        <translation>Enregistrer la page affichée en PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files|*.pdf</source>
        <translation>Fichiers PDF|*.pdf</translation>
    </message>
</context>
<context>
    <name>ReviewScreen</name>
    <message>
        <location filename="../runner/reviewscreen.cpp" line="+58"/>
        <source>Review - %1</source>
        <extracomment>Title of the review window after a run; %1 is the test&apos;s title.</extracomment>
        <translation>Révision - %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>P&amp;REVIOUS</source>
        <extracomment>Review after a run: shows the question before. Keep P as the access letter.</extracomment>
        <translation>PRÉ&amp;CÉDENTE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;NEXT</source>
        <extracomment>Review after a run: shows the next question.</extracomment>
        <translation>SUIVA&amp;NTE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Practise these again</source>
        <extracomment>Review after a run, on its last question: starts a run of only the questions missed.</extracomment>
        <translation>&amp;Refaire ces questions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;BACK TO RESULT</source>
        <extracomment>Review after a run: back to the result screen.</extracomment>
        <translation>RE&amp;TOUR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left arrow or Page Up</source>
        <translation>Flèche gauche ou Page précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right arrow or Page Down</source>
        <translation>Flèche droite ou Page suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>your first answer, right</source>
        <extracomment>Review: what a screen reader says after an answer that was picked first and is right.</extracomment>
        <translation>ta première réponse, juste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your first answer</source>
        <translation>ta première réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the right answer</source>
        <translation>la bonne réponse</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Answer %1</source>
        <extracomment>Review: what a screen reader says of an answer: its letter, then what it was, if anything.</extracomment>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1, %2</source>
        <translation>Réponse %1, %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Question # %1 (%2 of %3)</source>
        <extracomment>Review: %1 is the question&apos;s number in the run, %2 and %3 where it stands in the review.</extracomment>
        <translation>Question n° %1 (%2 sur %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not answered. The right answer: %1</source>
        <extracomment>Review: the question had no pick; %1 is the letter of the right answer.</extracomment>
        <translation>Sans réponse. La bonne réponse : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your first answer, %1, was right.</source>
        <translation>Ta première réponse, %1, était juste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your first answer: %1. The right answer: %2</source>
        <extracomment>Review: %1 the letter picked first, %2 the letter of the right answer.</extracomment>
        <translation>Ta première réponse : %1. La bonne réponse : %2</translation>
    </message>
</context>
<context>
    <name>RunCells</name>
    <message>
        <location filename="../results/core/runcells.cpp" line="+72"/>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full name</source>
        <translation>Nom complet</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate name</source>
        <translation>Nom du certificat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File note</source>
        <translation>Remarque sur le fichier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>finished</source>
        <translation>terminé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left after %1 of %2</source>
        <translation>quitté après %1 sur %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not finished</source>
        <translation>non terminé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>; practice run, counted</source>
        <extracomment>Runs list: after &quot;finished&quot; or &quot;left after 2 of 3&quot;: a second go at the questions missed.</extracomment>
        <translation>; entraînement, compté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; practice run, not counted</source>
        <translation>; entraînement, non compté</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (file %1)</source>
        <translation> (fichier %1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>; file mode changed</source>
        <translation> ; droits du fichier changés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; recomputed, the record says %1 % %2</source>
        <extracomment>The per cent and grade shown are worked out from the score; the record said others.</extracomment>
        <translation>; recalculé, l&apos;enregistrement indique %1 % %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>owner is not the name</source>
        <translation>le propriétaire n&apos;est pas le nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode %1</source>
        <translation>mode %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 records %2 percent and grade %3; recomputed from the score</source>
        <translation>la ligne %1 indique %2 pour cent et la note %3 ; recalculé d&apos;après le score</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>record says %1</source>
        <translation>l&apos;enregistrement indique %1</translation>
    </message>
</context>
<context>
    <name>Runner::startfor</name>
    <message>
        <location filename="../runner/startfor.cpp" line="+16"/>
        <source>Backdrop</source>
        <translation>Arrière-plan</translation>
    </message>
</context>
<context>
    <name>SafeReplace</name>
    <message>
        <location filename="../editor/safereplace.cpp" line="+80"/>
        <source> The test file was rewritten, but its folder could not be saved to the disk, so a power cut may yet undo it.</source>
        <translation> Le fichier de test a été réécrit, mais son dossier n&apos;a pas pu être enregistré sur le disque&#xa0;; une coupure de courant pourrait encore l&apos;annuler.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 The complete test file is kept in %2.</source>
        <extracomment>Why the test file could not be written, then where its whole copy is.</extracomment>
        <translation>%1 Le fichier de test complet est gardé dans %2.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../runner/settingsfile.cpp" line="-50"/>
        <source>The settings file %1 cannot be read, so no test can be started. %2</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu, donc aucun test ne peut commencer. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 cannot be read (%2), so no test can be started. Ask your teacher or administrator to make it readable.</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu (%2), donc aucun test ne peut commencer. Demande à ton enseignant ou à l&apos;administrateur de le rendre lisible.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings file %1 names no test file, so no test can be started. Ask your teacher or administrator to choose the test file again.</source>
        <translation>Le fichier de réglages %1 ne nomme aucun fichier de test, donc aucun test ne peut commencer. Demande à ton enseignant ou à l&apos;administrateur de choisir de nouveau le fichier de test.</translation>
    </message>
</context>
<context>
    <name>ShowShortHelp</name>
    <message>
        <location filename="../runner/shorthelp.cpp" line="+15"/>
        <source>help</source>
        <extracomment>The whole text of the short help box (key F1 on the question screen), before the test&apos;s own introduction and help.</extracomment>
        <translation>aide</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <location filename="../platform/systemprinter.cpp" line="+66"/>
        <source>The page could not be started.</source>
        <translation>La page n&apos;a pas pu être commencée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The page could not be finished.</source>
        <translation>La page n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing was written to the file.</source>
        <translation>Rien n&apos;a été écrit dans le fichier.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>No printer is installed, or none is set as the default printer.</source>
        <translation>Aucune imprimante n&apos;est installée, ou aucune n&apos;est choisie par défaut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The print command &quot;lp&quot; was not found.</source>
        <translation>La commande d&apos;impression «&#xa0;lp&#xa0;» n&apos;a pas été trouvée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page could not be written for the printer: %1</source>
        <translation>La page n&apos;a pas pu être écrite pour l&apos;imprimante&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The print command could not be started: %1</source>
        <translation>La commande d&apos;impression n&apos;a pas pu être lancée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer did not answer.</source>
        <translation>L&apos;imprimante n&apos;a pas répondu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer &quot;%1&quot; did not answer.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas répondu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer &quot;%1&quot; did not take the page. %2</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas pris la page. %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été donné.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file could not be written: %1</source>
        <translation>Le fichier n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <location filename="../common/testfile.cpp" line="+19"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction #1</source>
        <translation>Introduction 1</translation>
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
        <translation>Fichier son</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Introduction #2</source>
        <translation>Introduction 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help #1 Text</source>
        <translation>Texte d&apos;aide 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help #2 Text</source>
        <translation>Texte d&apos;aide 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Mark</source>
        <translation>Marque d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct Ans.</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans1.</source>
        <translation>Mauvaise réponse 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans2.</source>
        <translation>Mauvaise réponse 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans3.</source>
        <translation>Mauvaise réponse 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question Number</source>
        <translation>Numéro de question</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the file holds only the header record, no question records</source>
        <translation>le fichier ne contient que l&apos;enregistrement d&apos;en-tête, aucune question</translation>
    </message>
    <message>
        <location filename="../common/recordreader.cpp" line="-10"/>
        <source>the file holds %1 question records; the runner loads at most %2</source>
        <translation>le fichier contient %1 questions&#xa0;; le programme de test en charge au plus %2</translation>
    </message>
    <message>
        <location filename="../common/testfile.cpp" line="+23"/>
        <location line="+12"/>
        <source>blank, not a number</source>
        <translation>vide, ce n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&apos;%1&apos; is not a whole number from -32768 to 32767</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier de -32768 à 32767</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <location filename="../convert/textformat.cpp" line="+106"/>
        <source>the question is HTML nested too deeply to be read</source>
        <translation>la question est du HTML trop profondément imbriqué pour être lu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is HTML nested too deeply to be read</source>
        <translation>la bonne réponse est du HTML trop profondément imbriqué pour être lu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is HTML nested too deeply to be read</source>
        <translation>la mauvaise réponse 1 est du HTML trop profondément imbriqué pour être lu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is HTML nested too deeply to be read</source>
        <translation>la mauvaise réponse 2 est du HTML trop profondément imbriqué pour être lu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is HTML nested too deeply to be read</source>
        <translation>la mauvaise réponse 3 est du HTML trop profondément imbriqué pour être lu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question is %1 bytes of HTML; only its first %2 are read</source>
        <translation>la question fait %1 octets de HTML&#xa0;; seuls ses %2 premiers sont lus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is %1 bytes of HTML; only its first %2 are read</source>
        <translation>la bonne réponse fait %1 octets de HTML&#xa0;; seuls ses %2 premiers sont lus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>la mauvaise réponse 1 fait %1 octets de HTML&#xa0;; seuls ses %2 premiers sont lus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>la mauvaise réponse 2 fait %1 octets de HTML&#xa0;; seuls ses %2 premiers sont lus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>la mauvaise réponse 3 fait %1 octets de HTML&#xa0;; seuls ses %2 premiers sont lus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>la question fait %1 octets de HTML&#xa0;; seuls ses %2 premiers sont lus, et ils ne contiennent aucun texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the correct answer is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>la bonne réponse fait %1 octets de HTML&#xa0;; seuls ses %2 premiers sont lus, et ils ne contiennent aucun texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 1 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>la mauvaise réponse 1 fait %1 octets de HTML&#xa0;; seuls ses %2 premiers sont lus, et ils ne contiennent aucun texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 2 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>la mauvaise réponse 2 fait %1 octets de HTML&#xa0;; seuls ses %2 premiers sont lus, et ils ne contiennent aucun texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 3 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>la mauvaise réponse 3 fait %1 octets de HTML&#xa0;; seuls ses %2 premiers sont lus, et ils ne contiennent aucun texte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the question is only HTML markup, without text</source>
        <translation>la question n&apos;est que du balisage HTML, sans texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is only HTML markup, without text</source>
        <translation>la bonne réponse n&apos;est que du balisage HTML, sans texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is only HTML markup, without text</source>
        <translation>la mauvaise réponse 1 n&apos;est que du balisage HTML, sans texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is only HTML markup, without text</source>
        <translation>la mauvaise réponse 2 n&apos;est que du balisage HTML, sans texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is only HTML markup, without text</source>
        <translation>la mauvaise réponse 3 n&apos;est que du balisage HTML, sans texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question holds nothing but %1; a test shows only text</source>
        <translation>la question ne contient que %1&#xa0;; un test ne montre que du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer holds nothing but %1; a test shows only text</source>
        <translation>la bonne réponse ne contient que %1&#xa0;; un test ne montre que du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 holds nothing but %1; a test shows only text</source>
        <translation>la mauvaise réponse 1 ne contient que %1&#xa0;; un test ne montre que du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 holds nothing but %1; a test shows only text</source>
        <translation>la mauvaise réponse 2 ne contient que %1&#xa0;; un test ne montre que du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 holds nothing but %1; a test shows only text</source>
        <translation>la mauvaise réponse 3 ne contient que %1&#xa0;; un test ne montre que du texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in the question is left out</source>
        <translation>on laisse de côté %1 dans la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in the correct answer is left out</source>
        <translation>on laisse de côté %1 dans la bonne réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 1 is left out</source>
        <translation>on laisse de côté %1 dans la mauvaise réponse 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 2 is left out</source>
        <translation>on laisse de côté %1 dans la mauvaise réponse 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 3 is left out</source>
        <translation>on laisse de côté %1 dans la mauvaise réponse 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the link to &apos;%1&apos; in the question is left out; its text is kept</source>
        <translation>le lien vers &apos;%1&apos; dans la question est laissé de côté&#xa0;; son texte est gardé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in the correct answer is left out; its text is kept</source>
        <translation>le lien vers &apos;%1&apos; dans la bonne réponse est laissé de côté&#xa0;; son texte est gardé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 1 is left out; its text is kept</source>
        <translation>le lien vers &apos;%1&apos; dans la mauvaise réponse 1 est laissé de côté&#xa0;; son texte est gardé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 2 is left out; its text is kept</source>
        <translation>le lien vers &apos;%1&apos; dans la mauvaise réponse 2 est laissé de côté&#xa0;; son texte est gardé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 3 is left out; its text is kept</source>
        <translation>le lien vers &apos;%1&apos; dans la mauvaise réponse 3 est laissé de côté&#xa0;; son texte est gardé</translation>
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
        <translation>lu comme du HTML, car il contient des balises HTML, comme tout texte de ce genre après lui&#xa0;; écris &amp;lt; pour un &lt; et &amp;amp; pour un &amp; qui font partie du texte</translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <location filename="../convert/textinput.cpp" line="+41"/>
        <source>line %1 is not UTF-8 text; save the file as UTF-8 and try again</source>
        <translation>la ligne %1 n&apos;est pas du texte UTF-8&#xa0;; enregistrez le fichier en UTF-8 et recommencez</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1&#xa0;: ne peut pas être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>mnuedit</name>
    <message>
        <location filename="../editor/mnuedit.cpp" line="+35"/>
        <source>Question </source>
        <translation>Question </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Sound File :</source>
        <translation>Fichier son&#xa0;:</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Correct Ans. </source>
        <translation>Bonne réponse </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans1</source>
        <translation>Mauvaise réponse 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans2</source>
        <translation>Mauvaise réponse 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans3</source>
        <translation>Mauvaise réponse 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question Number:</source>
        <translation>Numéro de question&#xa0;:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record Editor</source>
        <translation>Éditeur d&apos;enregistrements</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+9"/>
        <source>RECORDS</source>
        <translation>ENREG.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add</source>
        <extracomment>Button: adds a new question record at the end of the test file.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open File</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>startfrm</name>
    <message>
        <location filename="../runner/startfrm.cpp" line="+73"/>
        <source>Quorrel system #1 title picture</source>
        <translation>Image de titre de Quorrel system #1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WELCOME </source>
        <extracomment>Caption of the big button of the main window, a greeting; it does nothing when clicked.</extracomment>
        <translation>BIENVENUE </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit test file</source>
        <translation>Modifier le fichier de test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable selecting test file</source>
        <translation>Autoriser le choix du fichier de test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable selecting test file</source>
        <translation>Interdire le choix du fichier de test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto help</source>
        <extracomment>Menu item with a check mark: show the help when the program starts.</extracomment>
        <translation>Aide au démarrage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The test file editor %1 could not be started: %2.</source>
        <translation>L&apos;éditeur de fichiers de test %1 n&apos;a pas pu être lancé&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../runner/menuswitches.cpp" line="+22"/>
        <source>Auto help stays off: the file %1 could not be deleted (%2).</source>
        <translation>L&apos;aide au démarrage reste désactivée&#xa0;: le fichier %1 n&apos;a pas pu être supprimé (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask your teacher or administrator to change it.</source>
        <translation>Demande à ton enseignant ou à l&apos;administrateur de le changer.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Auto help stays on: the file %1 could not be created (%2).</source>
        <translation>L&apos;aide au démarrage reste activée&#xa0;: le fichier %1 n&apos;a pas pu être créé (%2).</translation>
    </message>
</context>
</TS>
