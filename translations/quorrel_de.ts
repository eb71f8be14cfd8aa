<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../runner/aboutbox.cpp" line="+28"/>
        <source>AboutBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Application icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Test files: code page </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessDialog</name>
    <message>
        <location filename="../runner/accessdialog.cpp" line="+22"/>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type in your authorize number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Selecting the test file stays disabled: the settings file %1 could not be deleted (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The test file %1 can&apos;t be made the predefined test file: its name holds a double quote or a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The settings file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthorizeCodeFile</name>
    <message>
        <location filename="../common/authorizecodefile.cpp" line="+86"/>
        <source>The authorize-code file %1 cannot be read, so no authorize code can be accepted now. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The authorize-code file %1 cannot be read (%2), so no authorize code can be accepted now. Ask the person who looks after this computer to make it readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+83"/>
        <source>The authorize-code file %1 could not be written: the code could not be hashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-71"/>
        <source>The authorize-code file %1 is damaged, so no authorize code can be accepted. An administrator can reset it by deleting the file: the initial authorize code is then in force again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The authorize-code file has not been read yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The authorize-code file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../common/authorizecodefile.h" line="+78"/>
        <source>Your temporary password is:  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificatePdf</name>
    <message>
        <location filename="../runner/certificatepdf.cpp" line="+13"/>
        <source>The certificate could not be printed.
%1

Do you want to save it as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save Certificate as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The certificate could not be saved as &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <location filename="../common/codepage.cpp" line="+33"/>
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+340"/>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <location filename="../platform/core/filesystem.cpp" line="+224"/>
        <source>a symbolic link stands under that name, and this file is never reached through one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something that is not a regular file stands under that name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../runner/form1.cpp" line="+130"/>
        <source>&amp;NEXT QUESTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Question # %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <location filename="../runner/form3.cpp" line="+21"/>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>PRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>YOU MADE </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, YOUR GRADE IS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>TOTAL TIME ELAPSED : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOTAL NUMBER OF QUESTION : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TODAY&apos;S DATE : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>ENTER YOUR NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to run another session?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../runner/helptext.cpp" line="+16"/>
        <source>Test files are read and written in code page %1. The administrator chooses it with codepage= in the [files] section of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ZOLVEN Quorrel System #1 NT and W95 Ver. 2.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The easiest and fastest way to create multiple choice tests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1- Edit test file - allows user creating test file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2- Enable selecting file - allows user selecting test file.  You need to have authorize code to change this option.  After install the software, the default authorize code is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3- Disable selecting file - allows user running from predifined test file, Also you need to have authorize code to change this option. Select the test file that you want it to be automatically loaded from the Open file dialog box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>4- Help - displays the help information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>8- Continue - Start loading the test file.  If you selected the Enable selecting file option then you have the opportunity to select test file from a dialog box file open otherwise the program automatically load the predefined test file.  If you select the number of questions to work with less than maximum number then program will randomly pick the questions from the test file but not 2 questions twice in the same session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>9- The full score is taken on the first pick.  You can continue to pick the choices to find the correct answer but the next run the answer may not be in the same order either the questions may be in the same order. They are in random orders in each run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>10- Editing test file - It is a tool to create test files. Maximum of 255 characters for each question and answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>11- Type in the information in each text boxes.  The information is automatically saved when you select the Exit button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>12- The Quorrel System 1 automatically detect how many questions are in the test file when loading the test file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>something that is not a file has that name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallSettings</name>
    <message>
        <location filename="../common/installsettings.cpp" line="+21"/>
        <source>Ask your teacher or administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>it is a link that leads to no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a link to something that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>cannot be opened by this account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a link to something that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be reached by this account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The installation settings file %1 cannot be read (%2), so the state folder that holds the authorize code and the choice of test file is not known. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The state folder %1, which state= in the [folders] section of %2 names, %3, so the authorize code and the choice of test file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source> (A ; or # starts a comment only at the start of a line.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Test files are read and written in code page %1 until it is changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The setting codepage= in the [files] section of %1 is &quot;%2&quot;, which is not a code page these programs know: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setting codepage= in the [files] section of %1 names code page %2, which this build cannot convert: its Unicode library has no converter for it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadTest</name>
    <message>
        <location filename="../runner/loadtest.cpp" line="+18"/>
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Files (*.txt) | *.txt|All Files (*.*)|*.* </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../runner/loadtest.h" line="+20"/>
        <source>There is no data file or there is a problem in data file!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <location filename="../common/localfile.cpp" line="+36"/>
        <source>it is a link to something that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+51"/>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+53"/>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-26"/>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is a symbolic link, and it is never read through one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it is a symbolic link, and it is never read through one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkerBox</name>
    <message>
        <location filename="../runner/markerbox.cpp" line="+23"/>
        <source>Picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MciError</name>
    <message>
        <location filename="../platform/core/mcierror.cpp" line="+11"/>
        <source>The command names no sound file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The command is not one of Open, Play or Close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The command has a word too many. A sound file name must not contain blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play needs the word wait: a sound can only be played to its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file is too large to be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no sound device for this type of file. Only wave files (.wav) can be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not a wave file, or it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wave file is in a format that cannot be played. Use PCM with 8 or 16 bits, mono or stereo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound device is open under this name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A sound device is already open under this name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sound output is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output failed while the sound was playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound did not end in the expected time and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound part of the program (quorrel-sound) is missing or damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayWav</name>
    <message>
        <location filename="../runner/wave.cpp" line="+21"/>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <location filename="../platform/printer.cpp" line="+32"/>
        <source>The printing part of the program is missing or damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <location filename="../platform/process.cpp" line="+19"/>
        <source>it is not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Runner::startfor</name>
    <message>
        <location filename="../runner/startfor.cpp" line="+12"/>
        <source>Backdrop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../runner/settingsfile.cpp" line="+43"/>
        <source>The settings file %1 cannot be read, so no test can be started. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings file %1 cannot be read (%2), so no test can be started. Ask your teacher or administrator to make it readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The settings file %1 names no test file, so no test can be started. Ask your teacher or administrator to choose the test file again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowShortHelp</name>
    <message>
        <location filename="../runner/shorthelp.cpp" line="+9"/>
        <source>help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <location filename="../platform/systemprinter.cpp" line="+60"/>
        <source>The page could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The page could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing was written to the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No printer is installed, or none is set as the default printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The print command &quot;lp&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No temporary file could be made for the page: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The page could not be written for the printer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The print command could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer &quot;%1&quot; did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The printer &quot;%1&quot; did not take the page. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file could not be written. Check the folder exists and you may write in it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <location filename="../common/testfile.cpp" line="+76"/>
        <source>the file is %1 bytes long, too short for the header record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file holds only the header record, no question records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file holds %1 question records; the runner loads at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+10"/>
        <source>blank, not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>&apos;%1&apos; is not a whole number from -32768 to 32767</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the file could not be read from here on: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file ended after %1 of its %2 bytes; it may have been changed while it was read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>startfrm</name>
    <message>
        <location filename="../runner/startfrm.cpp" line="+68"/>
        <source>Quorrel system #1 title picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WELCOME </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit test file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable selecting test file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable selecting test file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The test file editor %1 could not be started: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Auto help stays off: the file %1 could not be deleted (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto help stays on: the file %1 could not be created (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
