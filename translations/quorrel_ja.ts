<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../runner/aboutbox.cpp" line="+33"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Application icon</source>
        <translation>プログラムのアイコン</translation>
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
        <translation>テストファイル: コードページ %1</translation>
    </message>
</context>
<context>
    <name>AccessDialog</name>
    <message>
        <location filename="../runner/accessdialog.cpp" line="+25"/>
        <source>Password</source>
        <extracomment>Title of the box that asks for the authorize code.</extracomment>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type in your authorize number</source>
        <translation>認証コードを入力</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter</source>
        <extracomment>Button: accepts the typed authorize code (to enter, not the key).</extracomment>
        <translation>決定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../runner/menuswitches.cpp" line="+34"/>
        <source>Selecting the test file stays disabled: the settings file %1 could not be deleted (%2).</source>
        <translation>テストファイルの選択は無効のままです: 設定ファイル %1 を削除できませんでした (%2)。</translation>
    </message>
    <message>
        <location filename="../runner/settingsfile.cpp" line="+86"/>
        <source>The test file %1 can&apos;t be made the predefined test file: its name holds a double quote or a line break.</source>
        <translation>テストファイル %1 は決められたテストファイルにできません: 名前に二重引用符か改行が含まれています。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 could not be written: %2</source>
        <translation>設定ファイル %1 を書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <location filename="../convert/aiken.cpp" line="+58"/>
        <source>%1; a test question has four, A to D</source>
        <translation>%1。テストの問題には A から D の4つが必要です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 option</source>
        <translation>選択肢 1 つ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 options</source>
        <translation>選択肢 %1 つ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the ANSWER: line names no option</source>
        <translation>ANSWER: の行に選択肢がありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the options are lettered %1, not A, B, C, D</source>
        <translation>選択肢の文字が %1 で、A, B, C, D ではありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the answer &apos;%1&apos; is not one of A, B, C, D</source>
        <translation>答え &apos;%1&apos; は A, B, C, D のどれでもありません</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+45"/>
        <source>no ANSWER: line after the options</source>
        <translation>選択肢のあとに ANSWER: の行がありません</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>an ANSWER: line without a question</source>
        <translation>問題文より前に ANSWER: の行があります</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no ANSWER: line before the next question</source>
        <translation>次の問題の前に ANSWER: の行がありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the options are lettered %1, not A, B, C, D; no ANSWER: line before the next question</source>
        <translation>選択肢の文字が %1 で、A, B, C, D ではありません。次の問題の前に ANSWER: の行がありません</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>line %1 is neither an option (&quot;B. ...&quot;) nor an ANSWER: line</source>
        <translation>%1 行目は選択肢 (&quot;B. ...&quot;) でも ANSWER: の行でもありません</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the introduction and help texts have no place in Aiken</source>
        <translation>Aiken には紹介とヘルプの文を入れる場所がありません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>line breaks become spaces in Aiken</source>
        <translation>Aiken では改行が空白になります</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the sound file &apos;%1&apos; has no place in Aiken</source>
        <translation>Aiken にはサウンドファイル &apos;%1&apos; を入れる場所がありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an Aiken question cannot be without text</source>
        <translation>Aiken の問題には文が必要です</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>an Aiken question cannot start with ANSWER:</source>
        <translation>Aiken の問題は ANSWER: で始められません</translation>
    </message>
</context>
<context>
    <name>AuthorizeCodeFile</name>
    <message>
        <location filename="../common/authorizecodefile.cpp" line="+92"/>
        <source>The authorize-code file %1 cannot be read, so no authorize code can be accepted now. %2</source>
        <translation>認証コードのファイル %1 を読めないため、今は認証コードを受け付けられません。%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The authorize-code file %1 cannot be read (%2), so no authorize code can be accepted now. Ask your teacher or administrator to make it readable.</source>
        <translation>認証コードのファイル %1 を読めないため (%2)、今は認証コードを受け付けられません。先生か管理者に、読めるようにしてもらってください。</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+99"/>
        <source>The authorize-code file %1 could not be written: the code could not be hashed.</source>
        <translation>認証コードのファイル %1 を書き込めませんでした: コードを暗号化できませんでした。</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>The authorize-code file %1 is damaged, so no authorize code can be accepted. An administrator can reset it by deleting the file: the initial authorize code is then in force again.</source>
        <translation>認証コードのファイル %1 が壊れているため、認証コードを受け付けられません。管理者がこのファイルを削除すると元に戻り、最初の認証コードがまた使えるようになります。</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The authorize-code file has not been read yet.</source>
        <translation>認証コードのファイルはまだ読み込まれていません。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The authorize-code file %1 could not be written: %2. Ask your teacher or administrator.</source>
        <translation>認証コードのファイル %1 を書き込めませんでした: %2。先生か管理者に聞いてください。</translation>
    </message>
    <message>
        <location filename="../common/authorizecodefile.h" line="+85"/>
        <source>Your temporary password is:  </source>
        <translation>仮のパスワード:  </translation>
    </message>
</context>
<context>
    <name>CertificatePdf</name>
    <message>
        <location filename="../runner/certificatepdf.cpp" line="+17"/>
        <source>The certificate could not be printed.
%1

Do you want to save it as a PDF file instead?</source>
        <translation>証明書を印刷できませんでした。
%1

代わりに PDF ファイルとして保存しますか？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save Certificate as PDF</source>
        <translation>証明書を PDF で保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)|*.pdf</source>
        <extracomment>A file type of the Save dialog: keep the | and the pattern *.pdf exactly.</extracomment>
        <translation>PDF ファイル (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The certificate could not be saved as &quot;%1&quot;.
%2</source>
        <translation>証明書を「%1」として保存できませんでした。
%2</translation>
    </message>
</context>
<context>
    <name>ChangedUnderneath</name>
    <message>
        <location filename="../editor/changedunderneath.cpp" line="+111"/>
        <source>This test file has been changed by another program since this editor last read or wrote it, so nothing was written.

Choose Reload to read it as it is now, or Save mine as a copy to keep this editor&apos;s version in a new file beside it.</source>
        <translation>このエディターが最後に読み書きしたあとで、このテストファイルがほかのプログラムに変えられたので、何も書き込んでいません。

今のファイルを読むなら「読み直す」を、このエディターの内容を横の新しいファイルに残すなら「自分のをコピーに保存」を選んでください。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This editor&apos;s version could not be saved as %1: %2 Nothing has been written, and your work stays in the editor.</source>
        <translation>このエディターの内容を %1 として保存できませんでした: %2 何も書き込まれていません。作業内容はエディターに残っています。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This editor&apos;s version has been saved as %1, but its folder could not be saved to the disk (%2), so a power cut may yet take the copy away. Your work stays in the editor.</source>
        <translation>このエディターの内容を %1 として保存しましたが、そのフォルダーをディスクに保存できませんでした (%2)。停電でコピーが失われるおそれがあります。作業内容はエディターに残っています。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This editor&apos;s version has been saved as %1. The test file is read again as it is now.</source>
        <translation>このエディターの内容を %1 として保存しました。テストファイルは今の内容で読み直します。</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <location filename="../convert/check.cpp" line="+43"/>
        <source>holds bytes that are no character in code page %1; is the file in another code page?</source>
        <translation>コードページ %1 の文字ではないバイトがあります。ファイルは別のコードページですか？</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>fills all %1 bytes; the text was likely cut: &apos;...%2&apos;</source>
        <translation>%1 バイトすべてを使っています。文が切れているようです: &apos;...%2&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is outside %2 to %3; the runner shows the questions at %4 points</source>
        <translation>%1 は %2～%3 の外です。テストのプログラムは問題を %4 ポイントで表示します</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the same as %1: &apos;%2&apos;</source>
        <translation>%1 と同じです: &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 holds a NUL byte, so it names no file; the editor removes the name when it saves the record</source>
        <translation>%1 には NUL バイトが含まれるため、ファイル名になりません。エディターはレコードを保存するときにこの名前を消します</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; (%2) is %3 bytes long, too short for a sound; the editor removes the name when it saves the record</source>
        <translation>&apos;%1&apos; (%2) は %3 バイトで、音には短すぎます。エディターはレコードを保存するときにこの名前を消します</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is in none of the folders the runner looks in: %1</source>
        <translation>はテストのプログラムが探すどのフォルダにもありません: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; %2; the editor removes the name when it saves the record</source>
        <translation>&apos;%1&apos; %2。エディターはレコードを保存するときにこの名前を消します</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+9"/>
        <source>error: </source>
        <translation>エラー: </translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <source>warning: </source>
        <translation>警告: </translation>
    </message>
    <message>
        <location line="-6"/>
        <source>record %1</source>
        <translation>レコード %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record %1, %2</source>
        <translation>レコード %1, %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../convert/clioptions.cpp" line="+63"/>
        <source>%1 %2: unknown option</source>
        <translation>%1 %2: 不明なオプションです</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--%1 is given twice</source>
        <translation>--%1 が2回あります</translation>
    </message>
    <message numerus="yes">
        <location filename="../convert/clicommands.cpp" line="+48"/>
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n 問</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>警告 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>エラー %n 件</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../convert/clioptions.cpp" line="+19"/>
        <source>%1 or %2</source>
        <extracomment>The last two of a list of choices, as in &quot;gift, aiken, csv or moodlexml&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of all things named, as in &quot;gift, aiken, csv and moodlexml&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../convert/resultscommand.cpp" line="+33"/>
        <source>
Try &apos;quorrel-convert --help&apos;.
</source>
        <translation>
&apos;quorrel-convert --help&apos; を見てください。
</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 %2: the code pages are %3</source>
        <translation>%1 %2: コードページは %3 です</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>quorrel-convert: warning: </source>
        <extracomment>Before a problem with the installation settings.</extracomment>
        <translation>quorrel-convert: 警告: </translation>
    </message>
    <message>
        <location filename="../convert/clicommands.cpp" line="+23"/>
        <source>%1 takes one input file</source>
        <translation>%1 には入力ファイルを1つ指定します</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import needs an output file: -o FILE</source>
        <translation>import には出力ファイルが必要です: -o FILE</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--font-size %1: give a whole number from %2 to %3</source>
        <translation>--font-size %1: %2 から %3 までの整数を指定してください</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--delimiter %1: give one character, or tab, comma or semicolon</source>
        <translation>--delimiter %1: 1文字か、tab, comma, semicolon を指定してください</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../convert/resultscommand.cpp" line="+209"/>
        <source>standard output</source>
        <translation>標準出力</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n question(s) written to %1</source>
        <translation>
            <numerusform>%n 問を書き込みました: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n question(s) written to %1 in code page %2</source>
        <translation>
            <numerusform>%n 問を書き込みました: %1 コードページ %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="-210"/>
        <location filename="../convert/resultscommand.cpp" line="-215"/>
        <source>warning: %1</source>
        <extracomment>A note of the converter, after the file&apos;s name and place: its kind, then what it says.</extracomment>
        <translation>警告: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: %1</source>
        <extracomment>A question left out of the output, then why.</extracomment>
        <translation>スキップ: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>%n skipped</source>
        <extracomment>How many questions were left out of the output.</extracomment>
        <translation>
            <numerusform>%n 件をスキップ</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <extracomment>A summary line so far, then one more part of it (a count).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 %2: the formats are %3</source>
        <translation>--%1 %2: 形式は %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>say which format with --%1 %2</source>
        <translation>形式を --%1 %2 のどれかで指定してください</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+95"/>
        <source>record %1</source>
        <extracomment>Where in a test file a note points: a record and its number.</extracomment>
        <translation>レコード %1</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>check takes one or more test files</source>
        <translation>check には1つ以上のテストファイルを指定します</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>: the runner accepts it: </source>
        <extracomment>After a file name, before the number of questions and warnings.</extracomment>
        <translation>: テストのプログラムで使えます: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: the runner refuses it: </source>
        <translation>: テストのプログラムでは使えません: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>dump takes one or more test files</source>
        <translation>dump には1つ以上のテストファイルを指定します</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>transcode takes one test file</source>
        <translation>transcode にはテストファイルを1つ指定します</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>transcode needs an output file: -o FILE</source>
        <translation>transcode には出力ファイルが必要です: -o FILE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>transcode needs --from N and --to M, the code pages: %1</source>
        <translation>transcode には --from N と --to M のコードページが必要です: %1</translation>
    </message>
    <message>
        <location filename="../convert/cli.cpp" line="+42"/>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド &apos;%1&apos;</translation>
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
        <translation>使い方:
  quorrel-convert import [--from %1] [オプション] INPUT -o TESTFILE
  quorrel-convert export [--to %2] [--delimiter D] [--codepage N] [--force] TESTFILE
                         [-o OUTPUT]
  quorrel-convert check [--codepage N] TESTFILE...
  quorrel-convert dump [--codepage N] TESTFILE...
  quorrel-convert transcode --from N --to M [--replace] [--cut] [--force] TESTFILE -o OUTPUT
  quorrel-convert results FOLDER [--test TESTFILE] --runs | --items | --gradebook first|last|best
                         [--identity account|certificate] [--practice] [--bom]
                         [--separator ,|;|tab] [-o OUTPUT]
  quorrel-convert --help | --version

import は UTF-8 のテキストファイルか Moodle XML ファイルから問題を読み、quorrel1 と pennick の
テストファイルを書きます。問題の中の HTML は、学習者が読むただの文になります。
export はテストファイルの問題を文として書き出します (-o がなければ標準出力へ)。
check は quorrel1 がテストファイルを使えない理由と、ほかにおかしく見えるところをすべて示します。
dump はテストファイルのレコードを文として表示します。
transcode はテストファイルをコードページ N からコードページ M に書き直します。M にない文字がある
ファイルは、--replace で &apos;?&apos; にしない限り、文字を示して断ります。M でフィールドに入るより多くの
バイトが必要な文があるファイルは、--cut で切らない限り、文を示して断ります。
results は結果のフォルダが記録した受験記録、各テストの問題の分析、または学習者ごとの最初・最後・最高の
百分率を載せた成績表を CSV で書きます。--test はそのファイルの今の受験記録だけを取ります。
--identity certificate は証明書のために入力した名前で分けます (共有アカウント)。
--practice は学習者の練習の回 (間違えた問題へのもう一度の挑戦) を問題の分析と成績表に含めます。
含めないときは一覧に載せるだけです。

オプション:
  --from, --to FORMAT   %3 のどれか。
                        なければ拡張子 %4 で決めます
  -o, --output FILE     書き込むファイル。export は、これがないか - なら標準出力に書きます
  --title TEXT          テストのタイトル (指定がなければ入力ファイルの名前)
  --font-size N         問題の文字の大きさ (ポイント)、10 から 60 (指定がなければ 20)
  --intro TEXT          紹介の文 (指定がなければなし)
  --help-text TEXT      ヘルプの文 (指定がなければなし)
  --delimiter D         CSV の列の区切り: 1文字か tab, comma, semicolon (指定がなければ ,)
  --codepage N          テストファイルのコードページ: 874, 1250～1258, 932, 936, 949, 950
                        (指定がなければ quorrel.ini の codepage=、それもなければ 1252)。
                        import, export, check, dump で使います
  --replace             transcode: コードページ M にない文字を &apos;?&apos; にします
  --cut                 transcode: コードページ M でフィールドに入らない文を切ります
  --force               出力ファイルが入力ファイルと同じでも書きます
  --bom                 results: CSV の先頭に UTF-8 のバイト順マークを付けます (表計算ソフト用)
  --separator S         results: セルの区切り: &apos;,&apos;, &apos;;&apos;, tab のどれか (指定がなければ ,)

終了コード: 0 完了 (check: テストのプログラムがどのファイルも使える)、1 テストのプログラムが
使えないファイルがある、問題を1つも取り込めなかった、コードページに文のほとんどが入らない、
または transcode がファイルを断った、2 コマンドかオプションがまちがっている、3 入力ファイルを
読めない、4 出力ファイルを書き込めない。

Quorrel はフリーソフトウェアで、GNU General Public License バージョン 3 以降で使えます。
</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <location filename="../common/codepagetables.cpp" line="+22"/>
        <source>Thai</source>
        <extracomment>The script or region of a Windows code page, as in &quot;874 (Thai)&quot;.</extracomment>
        <translation>タイ語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central European</source>
        <translation>中央ヨーロッパ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyrillic</source>
        <translation>キリル文字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western European</source>
        <translation>西ヨーロッパ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic</source>
        <translation>バルト語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <location filename="../common/codepage.cpp" line="+59"/>
        <source>%1 to %2</source>
        <extracomment>A range of code page numbers, as in &quot;1250 to 1258&quot;.</extracomment>
        <translation>%1～%2</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <location filename="../convert/convert.cpp" line="+36"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1: 書き込めません: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: the output is the input file; give another output file, or --force to replace the input</source>
        <translation>%1: 出力が入力ファイルと同じです。別の出力ファイルを指定するか、入力を置き換えるなら --force を付けてください</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2。何も書き込んでいません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: no question fits a test; nothing was written</source>
        <translation>%1: テストに使える問題文が1つもありません。何も書き込んでいません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: nothing was written</source>
        <translation>%1: 何も書き込んでいません</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 is empty, and is exported so</source>
        <translation>%1 は空のまま書き出します</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1: 読めません: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: holds bytes that are no character in code page %2</source>
        <translation>%1: コードページ %2 の文字ではないバイトがあります</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>; each becomes &apos;?&apos;</source>
        <translation>。それぞれ &apos;?&apos; にします</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is %2 bytes long in code page %3; only the first %4 bytes are kept, up to &apos;...%5&apos;</source>
        <translation>%1 はコードページ %3 で %2 バイトあります。最初の %4 バイト (&apos;...%5&apos; まで) だけを残します</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is %2 bytes long in code page %3, and its field holds %4</source>
        <translation>%1 はコードページ %3 で %2 バイトありますが、フィールドには %4 バイトしか入りません</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: nothing was written; is the file in code page %2?</source>
        <translation>%1: 何も書き込んでいません。ファイルはコードページ %2 ですか？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--replace writes &apos;?&apos; for each character that code page %1 cannot hold</source>
        <translation>--replace はコードページ %1 にない文字を &apos;?&apos; にします</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--cut keeps of each text that is too long as much as its field holds</source>
        <translation>--cut は長すぎる文をフィールドに入る分だけ残します</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: nothing was written; %2</source>
        <translation>%1: 何も書き込んでいません。%2</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../convert/csv.cpp" line="+69"/>
        <source>the quote opened on line %1 is never closed</source>
        <translation>%1 行目で始まった引用符が閉じていません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>text after a closing quote on line %1</source>
        <translation>%1 行目の閉じ引用符のあとに文があります</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>only the columns after the sixth hold text</source>
        <translation>7列目より後にしか文がありません</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>taken as the row of column names, not as a question: &apos;%1&apos;</source>
        <translation>問題ではなく列名の行として扱います: &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 column</source>
        <translation>1 列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 columns</source>
        <translation>%1 列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; a question needs five: question, correct answer and three wrong answers (a sound file may follow)</source>
        <translation>。問題には5列が必要です: 問題、正しい答え、まちがった答え3つ (そのあとにサウンドファイルも置けます)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; are the columns separated by %1? Then give --delimiter %2</source>
        <translation>。列の区切りは %1 ですか？それなら --delimiter %2 を指定してください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tabs</source>
        <translation>タブ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the columns after the sixth (sound file) are left out</source>
        <translation>6列目 (サウンドファイル) より後の列は除きます</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the introduction and help texts have no place in CSV</source>
        <translation>CSV には紹介とヘルプの文を入れる場所がありません</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../platform/qtdialogs.cpp" line="+74"/>
        <source>Reload</source>
        <translation>読み直す</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save mine as a copy</source>
        <translation>自分のをコピーに保存</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open read-only</source>
        <translation>読み取り専用で開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open anyway</source>
        <translation>それでも開く</translation>
    </message>
</context>
<context>
    <name>Dump</name>
    <message>
        <location filename="../convert/dump.cpp" line="+54"/>
        <source>%1: %2 bytes, %3 in code page %4</source>
        <translation>%1: %2 バイト、%3、コードページ %4</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole record(s)</source>
        <translation>
            <numerusform>完全なレコード %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> (the header and %n question(s))</source>
        <translation>
            <numerusform> (ヘッダーと %n 問)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>record %1 cannot be read: %2</source>
        <translation>レコード %1 を読めません: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
record 1, header
</source>
        <translation>
レコード 1、ヘッダー
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
record %1, question %2
</source>
        <translation>
レコード %1、問題 %2
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
%1 bytes after the last whole record
</source>
        <translation>
最後のレコードのあとに %1 バイト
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
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <location line="+119"/>
        <source>it is not an editor&apos;s lock file</source>
        <translation>エディターのロックファイルではありません</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder of this test file cannot be written, so the editor can neither note that the file is open nor save it safely. It is opened read-only.</source>
        <translation>このテストファイルのフォルダに書き込めないので、エディターはファイルを開いていることを書き残せず、安全に保存することもできません。読み取り専用で開きます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This test file may be open in another editor: the lock file beside it cannot be read (%1).</source>
        <translation>このテストファイルはほかのエディターで開かれているかもしれません: 横にあるロックファイルを読めません (%1)。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This test file is open in the editor of %1 (%2) on %3 since %4.</source>
        <translation>このテストファイルは、コンピュータ %3 で %1 (%2) のエディターが %4 から開いています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> The lock file belongs to the account %1.</source>
        <translation>ロックファイルの所有者はアカウント %1 です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

But the lock file belongs to the account %1, not to %2: what it says may not be true.</source>
        <translation>

しかし、ロックファイルの所有者は %2 ではなくアカウント %1 です。書かれている内容は正しくない可能性があります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

That computer wrote its lock %1 ago; whether its editor still runs cannot be told from here.</source>
        <translation>

そのコンピュータがロックを書いたのは %1 前です。そのエディターがまだ動いているかどうかは、ここからはわかりません。</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Another editor made its lock on this test file at the same moment as this one: it is open in the editor of %1 (%2) on %3 since %4.</source>
        <translation>別のエディターがこのエディターと同時にこのテストファイルのロックを作成しました。このファイルは %4 から %3 上の %1 (%2) のエディターで開かれています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lock file %1 was replaced or removed just after this editor made it, so another editor may have this test file open.</source>
        <translation>ロックファイル %1 は、このエディターが作成した直後に置き換えられたか削除されました。別のエディターがこのテストファイルを開いている可能性があります。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>

This change is not saved into the test file, and the file is written no more from this editor. What you typed stays on the screen.</source>
        <translation>

この変更はテストファイルに保存されず、このエディターは今後このファイルに書き込みません。入力した内容は画面に残っています。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The lock file %1 belongs to the account %2 and cannot be replaced (%3), so another editor that opens this test file will not be told that it is open here. It is opened for editing all the same.</source>
        <translation>ロックファイル %1 はアカウント %2 のもので、置き換えられません（%3）。このため、このテストファイルを開く別のエディターには、ここで開かれていることが伝わりません。それでも編集用に開きます。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock file %1 cannot be written (%2), so another editor would not be told that this test file is open. It is opened read-only.</source>
        <translation>ロックファイル %1 を書き込めないので (%2)、このテストファイルを開いていることがほかのエディターに伝わりません。読み取り専用で開きます。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> It is opened read-only.</source>
        <translation> 読み取り専用で開かれます。</translation>
    </message>
</context>
<context>
    <name>EditorPassword</name>
    <message>
        <location filename="../editor/editorpassword.cpp" line="+24"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type in your authorize number</source>
        <translation>認証コードを入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing your authorize number </source>
        <translation>認証コードを変える </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Old #</source>
        <extracomment>Label before the box for the authorize code now in force.</extracomment>
        <translation>今の</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New #</source>
        <translation>新しい</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify New #</source>
        <extracomment>Label before the box where the new authorize code is typed a second time.</extracomment>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter</source>
        <translation>決定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The new authorize number cannot be empty.</source>
        <translation>新しい認証コードを空にすることはできません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your new password is updated, please keep it in a safe place for future use.</source>
        <translation>新しいパスワードを保存しました。あとで使えるように、安全な場所に控えておいてください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This lock has no authorize number: anyone can open the test files. Please give it one with &quot;Changing your authorize number&quot;.</source>
        <translation>このロックには認証コードがありません。誰でもテストファイルを開けます。「認証コードを変える」でコードを設定してください。</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../editor/fileerror.cpp" line="+64"/>
        <source>That device appears to be unavailable.</source>
        <translation>その装置は使えないようです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is not ready.</source>
        <translation>ディスクの準備ができていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That filename is illegal.</source>
        <translation>そのファイル名は使えません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That path doesn&apos;t exist.</source>
        <translation>そのパスは存在しません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>その使い方ではファイルを開けません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That file is already open.</source>
        <translation>そのファイルはもう開いています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker.</source>
        <translation>このファイルの終わりの印がふつうと違うか、ファイルの終わりより先を読もうとしました。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../runner/form1.cpp" line="+115"/>
        <source>&amp;NEXT QUESTION</source>
        <extracomment>Button of the question screen. The key N moves on in every language and keyboard layout: keep N as the access letter, as &quot;(&amp;N)&quot; after the words if they have no N.</extracomment>
        <translation>次の問題(&amp;N)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;EXIT</source>
        <extracomment>Button of the question screen that ends the program. The key E works in every language: keep E as the access letter, as &quot;(&amp;E)&quot; after the word if it has no E.</extracomment>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Question # %1</source>
        <extracomment>Caption over the question: %1 is the number of the question being asked.</extracomment>
        <translation>問題 %1</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <location filename="../runner/form3.cpp" line="+27"/>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>証明書に書く名前を入力してください</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>PRACTICE RUN: the questions missed before, asked again</source>
        <extracomment>Result screen of a second go at the questions missed; it stays on the printed certificate.</extracomment>
        <translation>練習: 前に間違えた問題をもう一度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R: review the questions with your first answer and the right one</source>
        <translation>R: 最初に選んだ答えと正しい答えで問題を見直す</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>REVIEW (R)</source>
        <extracomment>Result screen: opens the review of the run. The key R works in every language; keep &quot;(R)&quot;.</extracomment>
        <translation>見直す (R)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Practise these again (P)</source>
        <extracomment>Result screen: starts a run of only the questions missed. The key P works in every language; keep &quot;(P)&quot;.</extracomment>
        <translation>これをもう一度練習 (P)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>PRINT</source>
        <extracomment>Result screen: prints the certificate and ends the program. Capitals, as the other captions of this screen.</extracomment>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXIT</source>
        <extracomment>Result screen: ends the program.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>YOU MADE %1, YOUR GRADE IS:</source>
        <extracomment>Result screen: %1 is the percentage (&quot;YOU MADE 80%, YOUR GRADE IS:&quot;); the grade letter A to F follows in a panel of its own.</extracomment>
        <translation>正解率 %1、評価:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TOTAL TIME ELAPSED : %1</source>
        <extracomment>Result screen: %1 is the time the run took, as 0:05:12.</extracomment>
        <translation>かかった時間 : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <extracomment>Result screen: %1 is the number of questions asked.</extracomment>
        <translation>問題の数 : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TODAY&apos;S DATE : %1</source>
        <extracomment>Result screen: %1 is the date in the system&apos;s short date format.</extracomment>
        <translation>今日の日付 : %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ENTER YOUR NAME</source>
        <translation>名前の入力</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to run another session?</source>
        <translation>もう一度やりますか？</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <location filename="../convert/gift.cpp" line="+194"/>
        <source>a category line is ignored</source>
        <translation>カテゴリーの行は無視します</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the question title is not closed with ::</source>
        <translation>問題のタイトルが :: で閉じていません</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no answers in { }: a description, not a question</source>
        <translation>{ } の中に答えがありません: 問題ではなく説明です</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the answers&apos; { is not closed with }</source>
        <translation>答えの { が } で閉じていません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>more than one set of answers in { }</source>
        <translation>{ } の答えの組が2つ以上あります</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>an essay question does not fit a test</source>
        <translation>作文の問題はテストに使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numeric question does not fit a test</source>
        <translation>数値の問題はテストに使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a true/false question does not fit a test</source>
        <translation>○×の問題はテストに使えません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a matching question does not fit a test</source>
        <translation>組み合わせの問題はテストに使えません</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>text before the first answer in { }; answers start with = or ~</source>
        <translation>{ } の最初の答えの前に文があります。答えは = か ~ で始めます</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a short-answer question (only = answers) does not fit a test</source>
        <translation>短答の問題 (= の答えだけ) はテストに使えません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>answers with weights (%n%) do not fit a test</source>
        <translation>重み (%n%) のある答えはテストに使えません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 right and %2 wrong answers; a test question has one right (=) and three wrong (~)</source>
        <translation>正しい答えが %1 つ、まちがった答えが %2 つです。テストの問題は正しい答え (=) 1つと、まちがった答え (~) 3つです</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>answer feedback (#) is left out</source>
        <translation>答えへのフィードバック (#) は除きます</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>general feedback (####) is left out</source>
        <translation>全体のフィードバック (####) は除きます</translation>
    </message>
</context>
<context>
    <name>GiftWriter</name>
    <message>
        <location filename="../convert/giftwriter.cpp" line="+46"/>
        <source>the introduction and help texts have no place in GIFT</source>
        <translation>GIFT には紹介とヘルプの文を入れる場所がありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sound file &apos;%1&apos; has no place in GIFT</source>
        <translation>GIFT にはサウンドファイル &apos;%1&apos; を入れる場所がありません</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../runner/helptext.cpp" line="+19"/>
        <source>Test files are read and written in code page %1. The administrator chooses it with codepage= in the [files] section of %2.</source>
        <translation>テストファイルはコードページ %1 で読み書きします。管理者が %2 の [files] の codepage= で選びます。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The easiest and fastest way to create multiple choice tests.</source>
        <translation>選択式テストをいちばん簡単に、すばやく作れます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1- Edit test file - allows user creating test file.</source>
        <translation>1- テストファイルの編集 - テストファイルを作ります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2- Enable selecting file - allows user selecting test file.  You need to have authorize code to change this option.  After install the software, the default authorize code is: </source>
        <translation>2- テストファイルを選べるようにする - テストファイルを自分で選べます。この設定を変えるには認証コードが必要です。インストールした直後の認証コード: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3- Disable selecting file - allows user running from predifined test file, Also you need to have authorize code to change this option. Select the test file that you want it to be automatically loaded from the Open file dialog box.</source>
        <translation>3- テストファイルを選べないようにする - いつも決められたテストファイルを読み込みます。これにも認証コードが必要です。自動で読み込むテストファイルを「開く」画面で選びます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>4- Help - displays the help information.</source>
        <translation>4- ヘルプ - このヘルプを表示します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>8- Continue - Start loading the test file.  If you selected the Enable selecting file option then you have the opportunity to select test file from a dialog box file open otherwise the program automatically load the predefined test file.  If you select the number of questions to work with less than maximum number then program will randomly pick the questions from the test file but not 2 questions twice in the same session.</source>
        <translation>8- 続行 - テストファイルを読み込みます。テストファイルを選べる設定なら「開く」画面で選び、そうでなければ決められたテストファイルを自動で読み込みます。問題の数を最大より少なくすると、テストファイルから問題をランダムに選びます。1回の受験で同じ問題が2回出ることはありません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>9- The full score is taken on the first pick.  You can continue to pick the choices to find the correct answer but the next run the answer may not be in the same order either the questions may be in the same order. They are in random orders in each run</source>
        <translation>9- 点数になるのは最初に選んだ答えだけです。正しい答えが見つかるまで選び続けられますが、次に受けるときは答えも問題も別の順番になるかもしれません。毎回ランダムな順番になります</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>10- Editing test file - It is a tool to create test files. Maximum of 255 characters for each question and answer.</source>
        <translation>10- テストファイルの編集 - テストファイルを作る道具です。問題と答えはそれぞれ255文字までです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>11- Type in the information in each text boxes.  The information is automatically saved when you select the Exit button.</source>
        <translation>11- それぞれの入力欄に文字を入力します。「終了」ボタンを押すと自動で保存されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>12- The Quorrel System 1 automatically detect how many questions are in the test file when loading the test file.</source>
        <translation>12- Quorrel System 1 はテストファイルを読み込むときに、問題の数を自動で数えます。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>something that is not a file has that name</source>
        <translation>その名前のものはファイルではありません</translation>
    </message>
</context>
<context>
    <name>HtmlText</name>
    <message>
        <location filename="../convert/htmltext.cpp" line="+79"/>
        <source>(embedded data)</source>
        <translation>(埋め込みデータ)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound</source>
        <translation>音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>video</source>
        <translation>動画</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>embedded content</source>
        <translation>埋め込みの内容</translation>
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
        <translation>ほかのプログラムがテストファイルを読んでいるので、今は書き込めません。

もう一度やるなら「再試行」を、今は書き込まないでおくなら「キャンセル」を選んでください。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 stands beside this test file under the name of the editor&apos;s note of an unfinished save, but it cannot be this file&apos;s own: %2. It belongs to the account %3. It is not acted on, and the test file is used as it stands.</source>
        <translation>%1 が、未完了の保存についてのエディターのメモの名前で、このテストファイルの横にあります。しかし、このファイル自身のメモではありえません：%2。所有者はアカウント %3 です。これは適用せず、テストファイルはそのまま使います。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A note of an unfinished save stands beside this test file, %1, and cannot be read (%2). The file is opened as it stands; a record saved while that note was made may be damaged.</source>
        <translation>このテストファイルの横に、終わっていない保存のメモ %1 がありますが、読めません (%2)。ファイルは今のまま開きます。そのメモを書いたときに保存したレコードは、壊れているかもしれません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unfinished note of a save stood beside this test file. The save had not begun, so the file is kept as it is; the note has been removed.</source>
        <translation>このテストファイルの横に、書きかけの保存のメモがありました。保存はまだ始まっていなかったので、ファイルはそのままにして、メモを消しました。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A record was being added to this test file when an editor stopped. The file has been cut back to the %1 records it had before.</source>
        <translation>エディターが止まったとき、このテストファイルにレコードを追加しているところでした。ファイルを、前にあった %1 個のレコードに戻しました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Record %1 of this test file was being saved when an editor stopped. It has been put back as it was before that save.</source>
        <translation>エディターが止まったとき、このテストファイルのレコード %1 を保存しているところでした。そのレコードを、保存の前の内容に戻しました。</translation>
    </message>
</context>
<context>
    <name>InstallSettings</name>
    <message>
        <location filename="../common/installsettings.cpp" line="+21"/>
        <source>Ask your teacher or administrator.</source>
        <translation>先生か管理者に聞いてください。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it is a link that leads to no file</source>
        <translation>どのファイルにもつながらないリンクです</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it is a link to something that does not exist</source>
        <translation>存在しないものへのリンクです</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>cannot be opened by this account</source>
        <translation>このアカウントでは開けません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is not a folder</source>
        <translation>フォルダではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a link to something that does not exist</source>
        <translation>存在しないものへのリンクです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be reached by this account</source>
        <translation>このアカウントでは入れません</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The installation settings file %1 cannot be read (%2), so the state folder that holds the authorize code and the choice of test file is not known. %3</source>
        <translation>インストール設定ファイル %1 を読めないため (%2)、認証コードとテストファイルの選択を入れる状態フォルダがわかりません。%3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The state folder %1, which state= in the [folders] section of %2 names, %3, so the authorize code and the choice of test file cannot be read.</source>
        <translation>%2 の [folders] の state= が示す状態フォルダ %1 は、%3。そのため認証コードとテストファイルの選択を読めません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (A ; or # starts a comment only at the start of a line.)</source>
        <translation> (; と # は行の先頭にあるときだけコメントになります。)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source> Test files are read and written in code page %1 until it is changed.</source>
        <translation>変更されるまで、テストファイルはコードページ %1 で読み書きします。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setting codepage= in the [files] section of %1 is &quot;%2&quot;, which is not a code page these programs know: %3.</source>
        <translation>%1 の [files] の codepage= は「%2」ですが、これはこのプログラムが知っているコードページではありません: %3。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting codepage= in the [files] section of %1 names code page %2, which this build cannot convert: its Unicode library has no converter for it.</source>
        <translation>%1 の [files] の codepage= はコードページ %2 ですが、このビルドでは変換できません: Unicode ライブラリにその変換がありません。</translation>
    </message>
</context>
<context>
    <name>LoadTest</name>
    <message>
        <location filename="../runner/loadtest.cpp" line="+26"/>
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1</source>
        <extracomment>The count box&apos;s prompt: %1 is the number of questions the test has.</extracomment>
        <translation>問題をいくつやりますか？最大 %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open Data File</source>
        <extracomment>Title of the Open dialog that picks the test file.</extracomment>
        <translation>テストファイルを開く</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Files (*.txt) | *.txt|All Files (*.*)|*.* </source>
        <extracomment>The file types of the Open dialog: keep the | separators and the patterns (*.txt), (*.*) exactly; translate only the names.</extracomment>
        <translation>テキストファイル (*.txt) | *.txt|すべてのファイル (*.*)|*.* </translation>
    </message>
    <message>
        <location filename="../runner/loadtest.h" line="+25"/>
        <source>There is no data file or there is a problem in data file!</source>
        <translation>テストファイルがないか、テストファイルが正しくありません！</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <location filename="../common/localfile.cpp" line="+32"/>
        <source>it is a link to something that does not exist</source>
        <translation>存在しないものへのリンクです</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+52"/>
        <source>it is a folder</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+54"/>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <location line="-27"/>
        <location filename="../results/core/digest.cpp" line="+59"/>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is a symbolic link, and it is never read through one</source>
        <translation>ファイルがシンボリックリンクです。リンクを通しては読みません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be opened: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>it is a symbolic link, and it is never read through one</source>
        <translation>シンボリックリンクです。リンクを通しては読みません</translation>
    </message>
</context>
<context>
    <name>MarkerBox</name>
    <message>
        <location filename="../runner/markerbox.cpp" line="+27"/>
        <source>Picked</source>
        <translation>選んだ答え</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answer</source>
        <translation>正しい答え</translation>
    </message>
</context>
<context>
    <name>MciError</name>
    <message>
        <location filename="../platform/core/mcierror.cpp" line="+15"/>
        <source>The command names no sound file.</source>
        <translation>コマンドにサウンドファイルの名前がありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The command is not one of Open, Play or Close.</source>
        <extracomment>Open, Play and Close are command words of the sound files&apos; commands: keep them in English.</extracomment>
        <translation>コマンドが Open、Play、Close のどれでもありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The command has a word too many. A sound file name must not contain blanks.</source>
        <translation>コマンドの語が多すぎます。サウンドファイルの名前に空白は使えません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play needs the word wait: a sound can only be played to its end.</source>
        <translation>Play には wait が必要です: 音は最後まで再生するしかできません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sound file was not found.</source>
        <translation>サウンドファイルが見つかりません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file could not be read.</source>
        <translation>サウンドファイルを読めませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound file is too large to be played.</source>
        <translation>サウンドファイルが大きすぎて再生できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no sound device for this type of file. Only wave files (.wav) can be played.</source>
        <translation>この種類のファイルを再生する装置がありません。再生できるのは wave ファイル (.wav) だけです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is not a wave file, or it is damaged.</source>
        <translation>wave ファイルではないか、壊れています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wave file is in a format that cannot be played. Use PCM with 8 or 16 bits, mono or stereo.</source>
        <translation>この wave ファイルの形式は再生できません。PCM 8 ビットか 16 ビット、モノラルかステレオを使ってください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No sound device is open under this name.</source>
        <translation>この名前で開いている音の装置はありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A sound device is already open under this name.</source>
        <translation>この名前の音の装置はもう開いています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sound output is available.</source>
        <translation>音を出す装置がありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output failed while the sound was playing.</source>
        <translation>再生中に音の出力が止まりました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound did not end in the expected time and was stopped.</source>
        <translation>音が予定の時間に終わらなかったので止めました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound output does not answer.</source>
        <translation>音の出力が応答しません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound part of the program (quorrel-sound) is missing or damaged.</source>
        <translation>プログラムの音の部分 (quorrel-sound) がないか、壊れています。</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <location filename="../convert/moodlexml.cpp" line="+26"/>
        <source>a true/false question (type &quot;%1&quot;) does not fit a test</source>
        <translation>○×の問題 (種類 &quot;%1&quot;) はテストに使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a short-answer question (type &quot;%1&quot;) does not fit a test</source>
        <translation>短答の問題 (種類 &quot;%1&quot;) はテストに使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an essay question (type &quot;%1&quot;) does not fit a test</source>
        <translation>作文の問題 (種類 &quot;%1&quot;) はテストに使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a matching question (type &quot;%1&quot;) does not fit a test</source>
        <translation>組み合わせの問題 (種類 &quot;%1&quot;) はテストに使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an embedded-answers question (type &quot;%1&quot;) does not fit a test</source>
        <translation>穴うめの問題 (種類 &quot;%1&quot;) はテストに使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a numerical question (type &quot;%1&quot;) does not fit a test</source>
        <translation>数値の問題 (種類 &quot;%1&quot;) はテストに使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a description, not a question, (type &quot;%1&quot;) does not fit a test</source>
        <translation>問題ではなく説明 (種類 &quot;%1&quot;) はテストに使えません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a question (type &quot;%1&quot;) does not fit a test</source>
        <extracomment>%1 is the type the file gives the question, as Moodle names it.</extracomment>
        <translation>問題 (種類 &quot;%1&quot;) はテストに使えません</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the document declares the entity &apos;%1&apos; as the file &apos;%2&apos;; an external entity is not read</source>
        <translation>文書はエンティティ &apos;%1&apos; をファイル &apos;%2&apos; としています。外部のエンティティは読みません</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the document is &lt;%1&gt;, where a Moodle XML export is &lt;quiz&gt;</source>
        <translation>文書は &lt;%1&gt; ですが、Moodle XML の書き出しは &lt;quiz&gt; です</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (the XML is broken)</source>
        <extracomment>%1 is the XML reader&apos;s own words about what is wrong.</extracomment>
        <translation>%1 (XML が壊れています)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1, column %2: %3</source>
        <translation>%1 行目、%2 列目: %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the elements in a &lt;text&gt; are nested more than %1 deep</source>
        <translation>&lt;text&gt; の中の要素が %1 段より深く入れ子になっています</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the text format &quot;%1&quot; is unknown; the text is read as HTML</source>
        <translation>文の形式 &quot;%1&quot; は知りません。HTML として読みます</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>categories are ignored; the test&apos;s title comes from --title or the file name</source>
        <translation>カテゴリーは無視します。テストのタイトルは --title かファイル名から取ります</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a question without a type does not fit a test</source>
        <translation>種類のない問題はテストに使えません</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>a multiple-response question (&lt;single&gt;%1&lt;/single&gt;) does not fit a test</source>
        <translation>答えが複数の問題 (&lt;single&gt;%1&lt;/single&gt;) はテストに使えません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1; a test question has four, one right and three wrong</source>
        <translation>%1。テストの問題には4つ (正しい答え1つ、まちがった答え3つ) が必要です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 answer</source>
        <translation>答え 1 つ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 answers</source>
        <translation>答え %1 つ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an answer at fraction %1: partial marks do not fit a test, where one answer is right (100) and three are wrong (0)</source>
        <translation>割合 %1 の答えがあります: 部分点はテストに使えません。テストでは正しい答え (100) が1つ、まちがった答え (0) が3つです</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 answers at fraction 100; a test question has one right answer and three at 0</source>
        <translation>割合 100 の答えが %1 つあります。テストの問題は正しい答えが1つ、0 の答えが3つです</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the embedded file &apos;%1&apos; is left out</source>
        <translation>埋め込みファイル &apos;%1&apos; は除きます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>answer feedback is left out</source>
        <translation>答えへのフィードバックは除きます</translation>
    </message>
</context>
<context>
    <name>MoodleXmlWriter</name>
    <message>
        <location filename="../convert/moodlexmlwriter.cpp" line="+55"/>
        <source>the sound file &apos;%1&apos; has no place in Moodle XML</source>
        <translation>Moodle XML にはサウンドファイル &apos;%1&apos; を入れる場所がありません</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>XML cannot hold control characters; each becomes &apos;?&apos;</source>
        <translation>XML には制御文字を入れられません。それぞれ &apos;?&apos; にします</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the introduction and help texts have no place in Moodle XML</source>
        <translation>Moodle XML には紹介とヘルプの文を入れる場所がありません</translation>
    </message>
</context>
<context>
    <name>OpenDataFile</name>
    <message>
        <location filename="../editor/opendatafile.cpp" line="+42"/>
        <source>The file %1 does not exist. Do you want to create it?</source>
        <translation>ファイル %1 はありません。作りますか？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create File?</source>
        <translation>ファイルを作りますか？</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>File Error</source>
        <translation>ファイルのエラー</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is reached through the link %2, which belongs to the account %3 and stands in a folder that others may write. The editor does not follow it, so that nobody can lead it to write into another file of yours.</source>
        <translation>%1 にはリンク %2 を通ってたどり着きます。このリンクはアカウント %3 のもので、他の人が書き込めるフォルダにあります。誰かがエディターにあなたの別のファイルへ書き込ませることのないよう、エディターはこのリンクをたどりません。</translation>
    </message>
</context>
<context>
    <name>PlayWav</name>
    <message>
        <location filename="../runner/wave.cpp" line="+25"/>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>PrintedReport</name>
    <message>
        <location filename="../results/window/printedreport.cpp" line="+110"/>
        <source>Made %1</source>
        <extracomment>Above a printed report: when it was made.</extracomment>
        <translation>作成: %1</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>(nothing to show)</source>
        <extracomment>In a printed report whose view holds no row.</extracomment>
        <translation>(表示するものはありません)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each page of a printed report.</extracomment>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <location filename="../platform/printer.cpp" line="+41"/>
        <source>The printing part of the program is missing or damaged: %1</source>
        <translation>プログラムの印刷の部分がないか、壊れています: %1</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <location filename="../platform/process.cpp" line="+25"/>
        <source>it is not a program</source>
        <translation>プログラムではありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
</context>
<context>
    <name>QuestionTexts</name>
    <message>
        <location filename="../results/window/questiontexts.cpp" line="+22"/>
        <source>The test file %1 cannot be read: %2</source>
        <translation>テストファイル %1 を読めません: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The test file %1 has no record %2 now.</source>
        <translation>テストファイル %1 には、今はレコード %2 がありません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The test file has been changed since these runs: this is record %1 as it is now.

</source>
        <translation>これらの受験記録のあとで、テストファイルが変えられています: これは今のレコード %1 です。

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question: %1
Right answer: %2
Wrong answer 1: %3
Wrong answer 2: %4
Wrong answer 3: %5</source>
        <translation>問題: %1
正しい答え: %2
まちがった答え 1: %3
まちがった答え 2: %4
まちがった答え 3: %5</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <location filename="../common/recordjournal.cpp" line="+47"/>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its owner could not have written the test file</source>
        <translation>その所有者はテストファイルに書き込めなかったはずです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>everyone may write it</source>
        <translation>誰でも書き込めます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a group that may not write the test file may write it</source>
        <translation>テストファイルに書き込めないグループが書き込めます</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>its numbers do not fit the test file as it is now</source>
        <translation>その数値が現在のテストファイルに合いません</translation>
    </message>
    <message>
        <location filename="../common/recordreader.cpp" line="+34"/>
        <source>the editor is saving this file right now; try again in a moment</source>
        <translation>エディターがこのファイルを保存しているところです。少したってから、もう一度やってください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file cannot be locked for reading: %1</source>
        <translation>読むためにファイルをロックできません: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the editor stopped while it saved record %1 of this file; open the file in the editor once to put that record back</source>
        <translation>エディターがこのファイルのレコード %1 を保存している途中で止まりました。エディターでファイルを一度開くと、そのレコードが元に戻ります</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the note %1 of an unfinished save stands beside it and cannot be read: %2</source>
        <translation>横に終わっていない保存のメモ %1 がありますが、読めません: %2</translation>
    </message>
</context>
<context>
    <name>RecordLayout</name>
    <message>
        <location filename="../editor/recordlayout.cpp" line="+37"/>
        <source>%1: Question %2 of %3</source>
        <extracomment>The editor&apos;s caption: the test file&apos;s name, then &quot;Question 2 of 5&quot;: each number comes with a blank before it, as in &quot;Question%1 of%2&quot;.</extracomment>
        <translation>%1: 問題%2 /%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (read-only)</source>
        <extracomment>The editor&apos;s caption of a test file opened read-only.</extracomment>
        <translation>%1 (読み取り専用)</translation>
    </message>
</context>
<context>
    <name>RecordReader</name>
    <message>
        <location filename="../common/recordreader.cpp" line="+45"/>
        <source>the file is %1 bytes long, too short for the header record</source>
        <translation>ファイルは %1 バイトで、ヘッダーレコードには短すぎます</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is %1 bytes long, not a whole number of %2-byte records; the last %3 bytes are ignored</source>
        <translation>ファイルは %1 バイトで、%2 バイトのレコードでちょうど割り切れません。最後の %3 バイトは無視します</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the file could not be read from here on: %1</source>
        <translation>ファイルのここから先を読めませんでした: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file ended after %1 of its %2 bytes; it may have been changed while it was read</source>
        <translation>ファイルは %2 バイトのうち %1 バイトで終わりました。読んでいる間に変えられたのかもしれません</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <location filename="../editor/recordstore.cpp" line="+31"/>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text File  (*.txt)| *.txt| All Files (*.*)| *.*</source>
        <translation>テキストファイル  (*.txt)| *.txt| すべてのファイル (*.*)| *.*</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is on a network file system (%2) whose locks do not reach other computers. Record Editor on another computer is told that you have this file open, but a test started on another computer while you save may read a record half written. Save while no learner is starting this test.</source>
        <translation>%1 はネットワーク上のファイルシステム (%2) にあり、そのロックはほかのコンピュータには効きません。ほかのコンピュータのレコードエディターには、このファイルを開いていることが伝わりますが、保存中にほかのコンピュータで始めたテストは、書きかけのレコードを読むことがあります。このテストを始めている学習者がいないときに保存してください。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Can&apos;t open that file!  </source>
        <translation>そのファイルを開けません！  </translation>
    </message>
    <message>
        <location filename="../editor/recordstoresave.cpp" line="+117"/>
        <source>

Do you want to remove it?</source>
        <translation>

削除しますか？</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be removed (%2).</source>
        <translation>%1 を削除できません（%2）。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A save of this test file was interrupted, and this editor, opened read-only, does not put it right: a record it shows may be damaged until the file is opened for editing.</source>
        <translation>このテストファイルの保存が途中で止まっています。このエディターは読み取り専用で開いているので、元に戻しません: 編集のためにファイルを開くまで、表示されるレコードは壊れているかもしれません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A save of record %1 of this test file by the account %2 on another computer is in progress, or stopped there: its note %3 stands beside the file, and whether that editor still runs cannot be told from here. The file is opened read-only, so that the save is not undone.

Choose Open anyway only if that editor has certainly stopped: the record is then put back as it was before that save.</source>
        <translation>アカウント %2 が別のコンピューターでこのテストファイルのレコード %1 を保存中か、そこで保存が中断しました。そのメモ %3 がファイルの隣にあり、そのエディターがまだ動いているかどうかはここからは分かりません。保存を取り消さないよう、ファイルは読み取り専用で開かれます。

そのエディターが確実に終了している場合に限り「それでも開く」を選んでください。レコードはその保存の前の状態に戻されます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>(not known)</source>
        <translation>(不明)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>These characters cannot be stored in this test&apos;s code page: </source>
        <translation>この文字はこのテストのコードページに保存できません: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

The test&apos;s code page is %1. OK stores each of them as &quot;?&quot;; Cancel keeps the record as it is, so that you can change them.</source>
        <translation>

このテストのコードページは %1 です。OK でそれぞれを &quot;?&quot; として保存します。キャンセルでレコードをそのままにして、文字を直せます。</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>another account</source>
        <translation>別のアカウント</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, a file of the account %2, stands under a name that the editor makes beside this test file for its own use. It is left as it is, and the editor saves the test file through a file of its own instead.</source>
        <translation>%1（アカウント %2 のファイル）が、エディターがこのテストファイルの横に自分用に作る名前で置かれています。このファイルはそのままにし、エディターは代わりに自分のファイルを使ってテストファイルを保存します。</translation>
    </message>
    <message>
        <location filename="../editor/recordstore.cpp" line="+110"/>
        <source>This is the last record in the file. Deleting it will delete the entire file. Record Editor will also be closed. Choose OK to delete the file.</source>
        <translation>これはファイルの最後のレコードです。削除するとファイル全体が削除され、レコードエディターも閉じます。ファイルを削除するなら OK を選んでください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About to delete file!</source>
        <translation>ファイルを削除します！</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no records less than 1.</source>
        <translation>1 より前のレコードはありません。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There are no records greater than </source>
        <translation>これより後のレコードはありません: </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file is busy: another program, perhaps on another computer, has the test file open in a way that keeps this editor from writing it (%1). Nothing has been lost.

Choose Retry to try again, or Cancel to go on without saving for now.</source>
        <translation>ファイルは使用中です。別のプログラム (別のコンピューター上かもしれません) が、このエディターが書き込めない方法でテストファイルを開いています (%1)。何も失われていません。

もう一度試すには「再試行」を、今は保存せずに続けるには「キャンセル」を選んでください。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 is not a test file: it is not empty, but it does not hold one whole record. It is left as it is.</source>
        <translation>%1 はテストファイルではありません。空ではありませんが、完全なレコードが 1 つもありません。そのままにします。</translation>
    </message>
    <message>
        <location filename="../editor/recordstoresave.cpp" line="-24"/>
        <source>The temporary file %1 can&apos;t be opened, so %2 was not rewritten.</source>
        <translation>一時ファイル %1 を開けないため、%2 は書き直していません。</translation>
    </message>
    <message>
        <location filename="../editor/recordstore.cpp" line="-20"/>
        <source>

Record Editor will be closed.</source>
        <translation>

レコードエディターを閉じます。</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../convert/records.cpp" line="+47"/>
        <source>%1: code page %2 cannot hold most of the text (&apos;%3&apos;%4)</source>
        <translation>%1: コードページ %2 には文のほとんどが入りません (&apos;%3&apos;%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2; each becomes &apos;?&apos;</source>
        <translation>%1: %2。それぞれ &apos;?&apos; にします</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 bytes long in code page %3; only the first %4 bytes are kept, up to &apos;...%5&apos;</source>
        <translation>%1 はコードページ %3 で %2 バイトあります。最初の %4 バイト (&apos;...%5&apos; まで) だけを残します</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 characters long; only the first %3 are kept, up to &apos;...%4&apos;</source>
        <translation>%1 は %2 文字あります。最初の %3 文字 (&apos;...%4&apos; まで) だけを残します</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is the same as %2: &apos;%3&apos;</source>
        <translation>%1 は %2 と同じです: &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty</source>
        <extracomment>%1 is the name of a field, as in &quot;Wrong Ans2. is empty&quot;.</extracomment>
        <translation>%1が空です</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 of the header</source>
        <extracomment>%1 is the name of a field of the first record, as in &quot;Title of the header&quot;.</extracomment>
        <translation>%1 (ヘッダー)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>code page %1 cannot hold %2</source>
        <translation>コードページ %1 には %2 が入りません</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 questions: a test file that the runner loads holds at most %2; split the questions into several files</source>
        <translation>%1 問: テストのプログラムが読み込めるのは %2 問までです。問題をいくつかのファイルに分けてください</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>, nor of %1 more</source>
        <translation>、ほかに %1 個も</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; the texts are most likely written for code page %1: give --codepage %2</source>
        <translation>。文はたぶんコードページ %1 用です: --codepage %2 を指定してください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; no code page of a test file holds them</source>
        <translation>。どのテストファイルのコードページにも入りません</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1: holds bytes that are no character in code page %2; is the file in another code page? Then give --codepage</source>
        <translation>%1: コードページ %2 の文字ではないバイトがあります。ファイルは別のコードページですか？それなら --codepage を指定してください</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: most of its letters are accented (&apos;%2&apos;), as the letters of a test written in another code page are when read in code page %3; then give --codepage</source>
        <translation>%1: 文字のほとんどがアクセント付き (&apos;%2&apos;) です。別のコードページのテストをコードページ %3 で読むとこうなります。それなら --codepage を指定してください</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>record %1 cannot be read: %2</source>
        <translation>レコード %1 を読めません: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the record is blank</source>
        <translation>レコードが空です</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 more texts hold bytes that are no character in code page %2</source>
        <translation>ほかに %1 個の文に、コードページ %2 の文字ではないバイトがあります</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more texts are mostly accented letters</source>
        <translation>ほかに %1 個の文がほとんどアクセント付きの文字です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file holds no questions</source>
        <translation>ファイルに問題文が1つもありません</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <location filename="../results/window/reportcharts.cpp" line="+52"/>
        <location line="+23"/>
        <source>Runs</source>
        <translation>回数</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Grades</source>
        <translation>評価</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grade</source>
        <translation>評価</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Finished runs</source>
        <translation>終わった受験記録</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Scores</source>
        <translation>得点</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Per cent right</source>
        <translation>正解の割合 (%)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>under 30 %</source>
        <translation>30 % 未満</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 % to 90 %</source>
        <translation>30 %～90 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>over 90 %</source>
        <translation>90 % 超</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Facility index by record (per cent right at the first pick)</source>
        <translation>レコードごとの正解率 (最初に選んだ答えが正しかった %)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Record</source>
        <translation>レコード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Facility %</source>
        <translation>正解率 %</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <location filename="../results/window/reportcommand.cpp" line="+44"/>
        <source>Usage: quorrel-results --report FOLDER [--test FILE] [--view runs|items|statistics] -o REPORT.pdf</source>
        <translation>使い方: quorrel-results --report フォルダ [--test ファイル] [--view runs|items|statistics] -o レポート.pdf</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--%1 is given twice</source>
        <translation>--%1 が2回あります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder goes after --report</source>
        <translation>フォルダは --report の後に書きます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give the report&apos;s file with -o</source>
        <translation>レポートのファイルを -o で指定してください</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--view %1: give runs, items or statistics</source>
        <translation>--view %1: runs、items、statistics のどれかを指定してください</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>no run of this test as it is now is recorded (an edited test is a new version)</source>
        <translation>今のこのテストの受験記録はありません (編集したテストは新しいバージョンになります)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 tests are recorded; the report is of the first, %2 (--test chooses another)</source>
        <translation>%1 個のテストが記録されています。レポートは最初の %2 のものです (--test で別のテストを選べます)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot be written: %1</source>
        <translation>書き込めません: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>report written to %1</source>
        <translation>レポートを %1 に書き込みました</translation>
    </message>
</context>
<context>
    <name>ResultRecorder</name>
    <message>
        <location filename="../runner/resultrecorder.cpp" line="+57"/>
        <source>The result could not be recorded for your teacher:</source>
        <translation>結果を先生のために記録できませんでした:</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>the results folder is not known.</source>
        <translation>結果のフォルダがわかりません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this account is not in the system&apos;s user database.</source>
        <translation>このアカウントはシステムのユーザー一覧にありません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the results folder %1 does not exist and cannot be made.</source>
        <translation>結果のフォルダ %1 がなく、作ることもできません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the results folder %1 cannot be reached (%2).</source>
        <translation>結果のフォルダ %1 にアクセスできません (%2)。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダではありません。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 belongs to another account, and no file of this account&apos;s own could be made beside it.</source>
        <translation>%1 はほかのアカウントのもので、その横にこのアカウント自身のファイルを作れませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be opened (%2), and no file of this account&apos;s own could be made beside it (%3).</source>
        <translation>%1 を開けません（%2）。その隣にこのアカウント自身のファイルも作れませんでした（%3）。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 に書き込めません (%2)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be saved to the disk (%2).</source>
        <translation>%1 をディスクに保存できません (%2)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the new file %1 cannot be saved to the disk (%2).</source>
        <translation>新しいファイル %1 をディスクに保存できません (%2)。</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <location filename="../results/core/runs.cpp" line="+206"/>
        <source>the finish records %1 % and grade %2, but %3 right of %4 give %5 % and %6: recomputed</source>
        <translation>終了の記録は %1 % で評価 %2 ですが、%4 問中 %3 問正解では %5 % で %6 です: 計算し直しました</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>run %1 is ended a second time: the first ending is kept</source>
        <translation>受験記録 %1 が2回目の終了を記録しています: 最初の終了を使います</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a certificate of run %1, which is not among the owner&apos;s runs: left out</source>
        <translation>受験記録 %1 の証明書ですが、その受験記録は所有者の受験記録にありません: 除きました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1: </source>
        <extracomment>Before what a record on that line of a results file says.</extracomment>
        <translation>%1 行目: </translation>
    </message>
</context>
<context>
    <name>ResultsCommand</name>
    <message>
        <location filename="../convert/resultscommand.cpp" line="+16"/>
        <source>cannot be read: %1</source>
        <translation>読めません: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>belongs to %1; its runs are counted as %1&apos;s</source>
        <translation>%1 のものです。その中の受験記録は %1 のものとして数えます</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its mode is %1, not the 0640 it was written with: somebody changed it</source>
        <translation>アクセス権が %1 で、書き込んだときの 0640 ではありません: だれかが変えました</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the same file as %1: its runs are read once, there</source>
        <translation>%1 と同じファイルです。その受験記録はそちらで一度だけ読まれます</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not read: the 1 GiB this command reads of a folder, shared out by owner, is spent on its owner&apos;s other files</source>
        <translation>読み込まれていません。このコマンドが1つのフォルダから読む1 GiB（所有者ごとに配分）は、その所有者の他のファイルで使い切られました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read only in part, its first %1 MB: the 1 GiB this command reads of a folder, shared out by owner, is spent</source>
        <translation>一部のみ読み込まれました（最初の%1 MB）。このコマンドが1つのフォルダから読む1 GiB（所有者ごとに配分）を使い切りました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>larger than 64 MB: only the records in its first 64 MB are read</source>
        <translation>64 MB より大きいので、最初の 64 MB にあるレコードだけを読みます</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lines that are no record, left out: %1</source>
        <translation>レコードではない行を除きました: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records of a later version, left out: %1</source>
        <translation>新しいバージョンのレコードを除きました: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--%1 is given twice</source>
        <translation>--%1 が2回あります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one results folder</source>
        <translation>結果のフォルダを1つ指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>give one of --runs, --items and --gradebook first|last|best</source>
        <translation>--runs, --items, --gradebook first|last|best のどれか1つを指定してください</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--gradebook %1: give first, last or best</source>
        <translation>--gradebook %1: first, last, best のどれかを指定してください</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--identity goes with --gradebook</source>
        <translation>--identity は --gradebook といっしょに使います</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--identity %1: give account or certificate</source>
        <translation>--identity %1: account か certificate を指定してください</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--separator %1: give &apos;,&apos;, &apos;;&apos; or tab</source>
        <translation>--separator %1: &apos;,&apos;、&apos;;&apos;、tab のどれかを指定してください</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the results cannot be read: %1</source>
        <translation>結果を読めません: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its file system (%1) does not show who wrote each file: the runs are counted by the files&apos; names, which any learner who may write to the folder can choose</source>
        <translation>このファイルシステム (%1) は、どのファイルを誰が書いたかを示しません: 受験記録はファイルの名前で数えます。その名前は、このフォルダに書き込める学習者なら誰でも選べます</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no run of this test as it is now is recorded (an edited test is a new version)</source>
        <translation>今のこのテストの受験記録はありません (編集したテストは新しいバージョンになります)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n 件の受験記録</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>the item analysis of %n test(s)</source>
        <translation>
            <numerusform>テスト %n 個の問題の分析</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the gradebook</source>
        <translation>成績表</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n finished run(s) without a certificate name are left out</source>
        <translation>
            <numerusform>証明書の名前がない、終わった受験記録を %n 件除きました</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot be written: %1</source>
        <translation>書き込めません: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 written to %2</source>
        <translation>%1 を書き込みました: %2</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <location filename="../results/core/resultsfolder.cpp" line="+79"/>
        <source>it is gone</source>
        <translation>なくなっています</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>the folder does not exist</source>
        <translation>フォルダが存在しません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a folder</source>
        <translation>フォルダではありません</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+114"/>
        <source>it is a link, which is never followed</source>
        <translation>リンクです。リンクを通しては読みません</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+114"/>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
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
        <translation>Quorrel の結果</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindow.cpp" line="-198"/>
        <source>Runs</source>
        <translation>受験記録の一覧</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Item analysis</source>
        <translation>問題の分析</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Charts</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open folder...</source>
        <translation>フォルダを開く(&amp;O)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export &amp;runs...</source>
        <translation>受験記録を書き出す(&amp;R)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;item analysis...</source>
        <translation>問題の分析を書き出す(&amp;I)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export &amp;gradebook</source>
        <translation>成績表を書き出す(&amp;G)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First run of each learner...</source>
        <translation>学習者ごとの最初の受験記録(&amp;S)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Last run of each learner...</source>
        <translation>学習者ごとの最後の受験記録(&amp;L)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Best run of each learner...</source>
        <translation>学習者ごとの最高の受験記録(&amp;B)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Learners by the &amp;certificate name (a shared account)</source>
        <translation>証明書の名前で学習者を分ける(&amp;C) (共有アカウント)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV for&amp;m</source>
        <translation>CSV の形式(&amp;M)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a byte order mar&amp;k (for a spreadsheet program)</source>
        <translation>バイト順マーク付き(&amp;K) (表計算ソフト用)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semicolo&amp;ns between the cells</source>
        <translation>セルの区切りをセミコロンにする(&amp;N)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Count p&amp;ractice runs in the figures and the gradebook</source>
        <extracomment>Practice runs are second goes at the questions missed; they are listed always.</extracomment>
        <translation>練習の回を数値と成績表に含める(&amp;T)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Print the page shown</source>
        <translation>表示中のページを印刷(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the page shown as P&amp;DF...</source>
        <translation>表示中のページを PDF で保存(&amp;D)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The results folder %1 is on a file system (%2) that does not show who wrote each file. The runs are counted by the files&apos; names instead, which any learner who may write to the folder can choose.</source>
        <translation>結果のフォルダ %1 は、どのファイルを誰が書いたかを示さないファイルシステム (%2) にあります。そのため受験記録はファイルの名前で数えます。その名前は、このフォルダに書き込める学習者なら誰でも選べます。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 (version %2)</source>
        <extracomment>A test&apos;s title, then which version of it.</extracomment>
        <translation>%1 (バージョン %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 - %n run(s)</source>
        <extracomment>A test&apos;s title (and version), then how many runs of it are recorded.</extracomment>
        <translation>
            <numerusform>%1 - %n 件の受験記録</numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../results/window/resultswindowparts.cpp" line="+296"/>
        <source>No runs recorded yet in %1</source>
        <translation>%1 にはまだ受験記録がありません</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindowparts.cpp" line="+25"/>
        <source>any</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindow.cpp" line="-152"/>
        <source>account or name</source>
        <translation>アカウントか名前</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From:</source>
        <translation>開始日:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To:</source>
        <translation>終了日:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learner:</source>
        <translation>学習者:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The results folder %1 cannot be read: %2</source>
        <translation>結果のフォルダ %1 を読めません: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n file(s) of this folder were not read, or only in part: the 1 GiB read of a folder, shared out by owner, was spent. The Files tab lists them.</source>
        <translation>
            <numerusform>このフォルダの%n個のファイルは読み込まれなかったか、一部のみ読み込まれました。1つのフォルダから読む1 GiB（所有者ごとに配分）を使い切りました。「ファイル」タブに一覧があります。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Quorrel results - %1</source>
        <translation>Quorrel の結果 - %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../results/window/resultswindowparts.cpp" line="-29"/>
        <source>(no title)</source>
        <translation>(タイトルなし)</translation>
    </message>
    <message>
        <location filename="../results/window/resultswindowparts.cpp" line="-217"/>
        <source>Record</source>
        <translation>レコード</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asked</source>
        <translation>出題数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility %</source>
        <translation>正解率 %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discrimination</source>
        <translation>識別力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answer picked first most</source>
        <translation>最初に一番選ばれたまちがった答え</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No pick</source>
        <translation>選択なし</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>answer %1 (%n time(s))</source>
        <extracomment>The wrong answer picked first most often, and how often.</extracomment>
        <translation>
            <numerusform>答え %1 (%n 回)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location line="+184"/>
        <source>Version %1 of %2, %n question(s)</source>
        <translation>
            <numerusform>%2 のバージョン %1、%n 問</numerusform>
        </translation>
    </message>
    <message>
        <location line="-181"/>
        <source>Finished runs</source>
        <translation>終わった受験記録</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs left early</source>
        <translation>途中でやめた受験記録</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runs not finished</source>
        <translation>終わっていない受験記録</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean per cent</source>
        <translation>正解率の平均</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median per cent</source>
        <translation>正解率の中央値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard deviation</source>
        <translation>標準偏差</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>KR-20 (over the %n run(s) that asked every question)</source>
        <translation>
            <numerusform>KR-20 (すべての問題を出した %n 件の受験記録について)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;p&gt;Records that belong to no run, or end a run a second time, left out: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;どの受験記録のものでもないレコードと、受験記録をもう一度終わらせるレコードを除きました: %1。&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Owner</source>
        <translation>持ち主</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unreadable: %1</source>
        <translation>読めません: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>owned by %1, not by the account its name says</source>
        <translation>持ち主が %1 で、名前が示すアカウントではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode %1, not 0640: changed by somebody</source>
        <translation>アクセス権が %1 で、0640 ではありません: だれかが変えました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the same file as %1: its runs are read once, there</source>
        <translation>%1 と同じファイルです。その受験記録はそちらで一度だけ読まれます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not read: the 1 GiB read of a folder, shared out by owner, is spent on its owner&apos;s other files</source>
        <translation>読み込まれていません。1つのフォルダから読む1 GiB（所有者ごとに配分）は、その所有者の他のファイルで使い切られました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read only in part, its first %1 MB: the 1 GiB read of a folder, shared out by owner, is spent</source>
        <translation>一部のみ読み込まれました（最初の%1 MB）。1つのフォルダから読む1 GiB（所有者ごとに配分）を使い切りました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>larger than 64 MB: only its first 64 MB read</source>
        <translation>64 MB より大きいので、最初の 64 MB だけ読みました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines that are no record: %1</source>
        <translation>レコードではない行: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>records of a later version left out: %1</source>
        <translation>新しいバージョンのレコードを除きました: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read</source>
        <translation>読み込み済み</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n file(s) damaged, unreadable or not as written: see Files</source>
        <extracomment>In the status bar; a click shows the Files tab.</extracomment>
        <translation>
            <numerusform>%n 個のファイルが壊れているか、読めないか、書かれたままではありません: 「ファイル」を見てください</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record %1 of %2</source>
        <translation>%2 のレコード %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open folder: choose one of its results files</source>
        <translation>フォルダを開く: その中の結果のファイルを1つ選んでください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results files|*.jsonl</source>
        <translation>結果のファイル|*.jsonl</translation>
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
        <translation>結果</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CSV files|*.csv</source>
        <translation>CSV ファイル|*.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+132"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Export runs</source>
        <translation>受験記録の書き出し</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>runs</source>
        <translation>受験記録の一覧</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export item analysis</source>
        <translation>問題の分析の書き出し</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>item analysis</source>
        <translation>問題の分析</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export gradebook</source>
        <translation>成績表の書き出し</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>gradebook</source>
        <translation>成績表</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Files of %1</source>
        <translation>%1 のファイル</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Runs from %1 to %2, learner %3: %4 of %5 shown</source>
        <extracomment>The filter in force, above a printed list of runs.</extracomment>
        <translation>%1 から %2 までの受験記録、学習者 %3: %5 件中 %4 件を表示</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+5"/>
        <source>Over every finished run of this version</source>
        <translation>このバージョンの終わったすべての受験記録について</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figure</source>
        <translation>項目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The page could not be printed: %1</source>
        <translation>ページを印刷できませんでした: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the page shown as PDF</source>
        <translation>表示中のページを PDF で保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files|*.pdf</source>
        <translation>PDF ファイル|*.pdf</translation>
    </message>
</context>
<context>
    <name>ReviewScreen</name>
    <message>
        <location filename="../runner/reviewscreen.cpp" line="+58"/>
        <source>Review - %1</source>
        <extracomment>Title of the review window after a run; %1 is the test&apos;s title.</extracomment>
        <translation>見直し - %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>P&amp;REVIOUS</source>
        <extracomment>Review after a run: shows the question before. Keep P as the access letter.</extracomment>
        <translation>前へ(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;NEXT</source>
        <extracomment>Review after a run: shows the next question.</extracomment>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Practise these again</source>
        <extracomment>Review after a run, on its last question: starts a run of only the questions missed.</extracomment>
        <translation>もう一度練習(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;BACK TO RESULT</source>
        <extracomment>Review after a run: back to the result screen.</extracomment>
        <translation>結果に戻る(&amp;B)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left arrow or Page Up</source>
        <translation>左矢印または Page Up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right arrow or Page Down</source>
        <translation>右矢印または Page Down</translation>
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
        <translation>最初に選んだ答え、正解</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your first answer</source>
        <translation>最初に選んだ答え</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the right answer</source>
        <translation>正しい答え</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Answer %1</source>
        <extracomment>Review: what a screen reader says of an answer: its letter, then what it was, if anything.</extracomment>
        <translation>答え %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1, %2</source>
        <translation>答え %1、%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Question # %1 (%2 of %3)</source>
        <extracomment>Review: %1 is the question&apos;s number in the run, %2 and %3 where it stands in the review.</extracomment>
        <translation>問題 %1 (%3 問中 %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not answered. The right answer: %1</source>
        <extracomment>Review: the question had no pick; %1 is the letter of the right answer.</extracomment>
        <translation>答えていません。正しい答え: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your first answer, %1, was right.</source>
        <translation>最初に選んだ答え %1 は正解でした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your first answer: %1. The right answer: %2</source>
        <extracomment>Review: %1 the letter picked first, %2 the letter of the right answer.</extracomment>
        <translation>最初に選んだ答え: %1。正しい答え: %2</translation>
    </message>
</context>
<context>
    <name>RunCells</name>
    <message>
        <location filename="../results/core/runcells.cpp" line="+72"/>
        <source>Learner</source>
        <translation>学習者</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions</source>
        <translation>問題数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>正解</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percent</source>
        <translation>正解率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grade</source>
        <translation>評価</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Certificate name</source>
        <translation>証明書の名前</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File note</source>
        <translation>ファイルの注記</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>finished</source>
        <translation>終わった</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left after %1 of %2</source>
        <translation>%2 問中 %1 問でやめた</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not finished</source>
        <translation>終わっていない</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>; practice run, counted</source>
        <extracomment>Runs list: after &quot;finished&quot; or &quot;left after 2 of 3&quot;: a second go at the questions missed.</extracomment>
        <translation>; 練習、数に含む</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; practice run, not counted</source>
        <translation>; 練習、数に含まない</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (file %1)</source>
        <translation> (ファイル %1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>; file mode changed</source>
        <translation>、ファイルのアクセス権が変わった</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; recomputed, the record says %1 % %2</source>
        <extracomment>The per cent and grade shown are worked out from the score; the record said others.</extracomment>
        <translation>; 計算し直しました (記録は %1 % %2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>owner is not the name</source>
        <translation>所有者が名前と違う</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode %1</source>
        <translation>モード %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1 records %2 percent and grade %3; recomputed from the score</source>
        <translation>%1 行目は %2 パーセント、評価 %3 と記録; 得点から再計算</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>record says %1</source>
        <translation>記録には %1 とある</translation>
    </message>
</context>
<context>
    <name>Runner::startfor</name>
    <message>
        <location filename="../runner/startfor.cpp" line="+16"/>
        <source>Backdrop</source>
        <translation>背景</translation>
    </message>
</context>
<context>
    <name>SafeReplace</name>
    <message>
        <location filename="../editor/safereplace.cpp" line="+80"/>
        <source> The test file was rewritten, but its folder could not be saved to the disk, so a power cut may yet undo it.</source>
        <translation>テストファイルは書き直しましたが、フォルダをディスクに保存できませんでした。停電するともとに戻るかもしれません。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 The complete test file is kept in %2.</source>
        <extracomment>Why the test file could not be written, then where its whole copy is.</extracomment>
        <translation>%1 テストファイル全体は %2 に残っています。</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../runner/settingsfile.cpp" line="-50"/>
        <source>The settings file %1 cannot be read, so no test can be started. %2</source>
        <translation>設定ファイル %1 を読めないため、テストを始められません。%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The settings file %1 cannot be read (%2), so no test can be started. Ask your teacher or administrator to make it readable.</source>
        <translation>設定ファイル %1 を読めないため (%2)、テストを始められません。先生か管理者に、読めるようにしてもらってください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings file %1 names no test file, so no test can be started. Ask your teacher or administrator to choose the test file again.</source>
        <translation>設定ファイル %1 にテストファイルの名前がないため、テストを始められません。先生か管理者に、テストファイルをもう一度選んでもらってください。</translation>
    </message>
</context>
<context>
    <name>ShowShortHelp</name>
    <message>
        <location filename="../runner/shorthelp.cpp" line="+15"/>
        <source>help</source>
        <extracomment>The whole text of the short help box (key F1 on the question screen), before the test&apos;s own introduction and help.</extracomment>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <location filename="../platform/systemprinter.cpp" line="+66"/>
        <source>The page could not be started.</source>
        <translation>ページを始められませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The page could not be finished.</source>
        <translation>ページを仕上げられませんでした。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing was written to the file.</source>
        <translation>ファイルに何も書き込まれませんでした。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>No printer is installed, or none is set as the default printer.</source>
        <translation>プリンターがないか、通常使うプリンターが決まっていません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The print command &quot;lp&quot; was not found.</source>
        <translation>印刷コマンド「lp」が見つかりません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The page could not be written for the printer: %1</source>
        <translation>プリンター用にページを書き込めませんでした: %1</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Certificate</source>
        <translation>証明書</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The print command could not be started: %1</source>
        <translation>印刷コマンドを開始できませんでした: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer did not answer.</source>
        <translation>プリンターが応答しませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer &quot;%1&quot; did not answer.</source>
        <translation>プリンター「%1」が応答しませんでした。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer &quot;%1&quot; did not take the page. %2</source>
        <translation>プリンター「%1」がページを受け取りませんでした。%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No file name was given.</source>
        <translation>ファイル名がありません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file could not be written: %1</source>
        <translation>ファイルを書き込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <location filename="../common/testfile.cpp" line="+19"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Font Size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction #1</source>
        <translation>導入文 1</translation>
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
        <translation>音声ファイル</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Introduction #2</source>
        <translation>導入文 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help #1 Text</source>
        <translation>ヘルプ文 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help #2 Text</source>
        <translation>ヘルプ文 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Mark</source>
        <translation>レコードの印</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question</source>
        <translation>問題文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct Ans.</source>
        <translation>正解</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans1.</source>
        <translation>誤答 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans2.</source>
        <translation>誤答 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Ans3.</source>
        <translation>誤答 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question Number</source>
        <translation>問題番号</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the file holds only the header record, no question records</source>
        <translation>ファイルにはヘッダーレコードしかなく、問題のレコードがありません</translation>
    </message>
    <message>
        <location filename="../common/recordreader.cpp" line="-10"/>
        <source>the file holds %1 question records; the runner loads at most %2</source>
        <translation>ファイルには %1 問ありますが、テストのプログラムが読み込めるのは %2 問までです</translation>
    </message>
    <message>
        <location filename="../common/testfile.cpp" line="+23"/>
        <location line="+12"/>
        <source>blank, not a number</source>
        <translation>空白で、数字ではありません</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&apos;%1&apos; is not a whole number from -32768 to 32767</source>
        <translation>&apos;%1&apos; は -32768 から 32767 までの整数ではありません</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; は数字ではありません</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <location filename="../convert/textformat.cpp" line="+106"/>
        <source>the question is HTML nested too deeply to be read</source>
        <translation>問題文の HTML は入れ子が深すぎて読めません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is HTML nested too deeply to be read</source>
        <translation>正しい答えの HTML は入れ子が深すぎて読めません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is HTML nested too deeply to be read</source>
        <translation>まちがった答え1の HTML は入れ子が深すぎて読めません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is HTML nested too deeply to be read</source>
        <translation>まちがった答え2の HTML は入れ子が深すぎて読めません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is HTML nested too deeply to be read</source>
        <translation>まちがった答え3の HTML は入れ子が深すぎて読めません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question is %1 bytes of HTML; only its first %2 are read</source>
        <translation>問題文は %1 バイトの HTML です。最初の %2 バイトだけを読みます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is %1 bytes of HTML; only its first %2 are read</source>
        <translation>正しい答えは %1 バイトの HTML です。最初の %2 バイトだけを読みます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>まちがった答え1は %1 バイトの HTML です。最初の %2 バイトだけを読みます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>まちがった答え2は %1 バイトの HTML です。最初の %2 バイトだけを読みます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is %1 bytes of HTML; only its first %2 are read</source>
        <translation>まちがった答え3は %1 バイトの HTML です。最初の %2 バイトだけを読みます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>問題文は %1 バイトの HTML です。最初の %2 バイトだけを読みますが、そこに文字がありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the correct answer is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>正しい答えは %1 バイトの HTML です。最初の %2 バイトだけを読みますが、そこに文字がありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 1 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>まちがった答え1は %1 バイトの HTML です。最初の %2 バイトだけを読みますが、そこに文字がありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 2 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>まちがった答え2は %1 バイトの HTML です。最初の %2 バイトだけを読みますが、そこに文字がありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer 3 is %1 bytes of HTML; only its first %2 are read, and they hold no text</source>
        <translation>まちがった答え3は %1 バイトの HTML です。最初の %2 バイトだけを読みますが、そこに文字がありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the question is only HTML markup, without text</source>
        <translation>問題文は HTML のタグだけで、文字がありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer is only HTML markup, without text</source>
        <translation>正しい答えは HTML のタグだけで、文字がありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 is only HTML markup, without text</source>
        <translation>まちがった答え1は HTML のタグだけで、文字がありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 is only HTML markup, without text</source>
        <translation>まちがった答え2は HTML のタグだけで、文字がありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 is only HTML markup, without text</source>
        <translation>まちがった答え3は HTML のタグだけで、文字がありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the question holds nothing but %1; a test shows only text</source>
        <translation>問題文には %1 しかありません。テストには文字しか表示されません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the correct answer holds nothing but %1; a test shows only text</source>
        <translation>正しい答えには %1 しかありません。テストには文字しか表示されません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 1 holds nothing but %1; a test shows only text</source>
        <translation>まちがった答え1には %1 しかありません。テストには文字しか表示されません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 2 holds nothing but %1; a test shows only text</source>
        <translation>まちがった答え2には %1 しかありません。テストには文字しか表示されません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wrong answer 3 holds nothing but %1; a test shows only text</source>
        <translation>まちがった答え3には %1 しかありません。テストには文字しか表示されません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in the question is left out</source>
        <translation>問題文の%1を省きます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in the correct answer is left out</source>
        <translation>正しい答えの%1を省きます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 1 is left out</source>
        <translation>まちがった答え1の%1を省きます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 2 is left out</source>
        <translation>まちがった答え2の%1を省きます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in wrong answer 3 is left out</source>
        <translation>まちがった答え3の%1を省きます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the link to &apos;%1&apos; in the question is left out; its text is kept</source>
        <translation>問題文の &apos;%1&apos; へのリンクを省きます。リンクの文字は残ります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in the correct answer is left out; its text is kept</source>
        <translation>正しい答えの &apos;%1&apos; へのリンクを省きます。リンクの文字は残ります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 1 is left out; its text is kept</source>
        <translation>まちがった答え1の &apos;%1&apos; へのリンクを省きます。リンクの文字は残ります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 2 is left out; its text is kept</source>
        <translation>まちがった答え2の &apos;%1&apos; へのリンクを省きます。リンクの文字は残ります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the link to &apos;%1&apos; in wrong answer 3 is left out; its text is kept</source>
        <translation>まちがった答え3の &apos;%1&apos; へのリンクを省きます。リンクの文字は残ります</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, %2</source>
        <extracomment>A list so far, then one more item of it.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>read as HTML, since it holds HTML tags, as is every such text after it; write &amp;lt; for a &lt; and &amp;amp; for a &amp; that belong to the text</source>
        <translation>HTML タグがあるので HTML として読みます。このあとの同じような文も同じです。文の一部の &lt; は &amp;lt;、&amp; は &amp;amp; と書いてください</translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <location filename="../convert/textinput.cpp" line="+41"/>
        <source>line %1 is not UTF-8 text; save the file as UTF-8 and try again</source>
        <translation>%1 行目は UTF-8 の文ではありません。ファイルを UTF-8 で保存して、もう一度やってください</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1: 読めません: %2</translation>
    </message>
</context>
<context>
    <name>mnuedit</name>
    <message>
        <location filename="../editor/mnuedit.cpp" line="+35"/>
        <source>Question </source>
        <translation>問題文 </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Sound File :</source>
        <translation>音声ファイル:</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Correct Ans. </source>
        <translation>正解 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans1</source>
        <translation>誤答 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans2</source>
        <translation>誤答 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong Ans3</source>
        <translation>誤答 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question Number:</source>
        <translation>問題番号:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record Editor</source>
        <translation>レコードエディター</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+9"/>
        <source>RECORDS</source>
        <translation>レコード</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add</source>
        <extracomment>Button: adds a new question record at the end of the test file.</extracomment>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>startfrm</name>
    <message>
        <location filename="../runner/startfrm.cpp" line="+73"/>
        <source>Quorrel system #1 title picture</source>
        <translation>Quorrel system #1 のタイトル画像</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WELCOME </source>
        <extracomment>Caption of the big button of the main window, a greeting; it does nothing when clicked.</extracomment>
        <translation>ようこそ </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit test file</source>
        <translation>テストファイルの編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable selecting test file</source>
        <translation>テストファイルを選べるようにする</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable selecting test file</source>
        <translation>テストファイルを選べないようにする</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto help</source>
        <extracomment>Menu item with a check mark: show the help when the program starts.</extracomment>
        <translation>起動時のヘルプ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Continue</source>
        <translation>続行(&amp;C)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The test file editor %1 could not be started: %2.</source>
        <translation>テストファイルのエディター %1 を起動できませんでした: %2。</translation>
    </message>
    <message>
        <location filename="../runner/menuswitches.cpp" line="+22"/>
        <source>Auto help stays off: the file %1 could not be deleted (%2).</source>
        <translation>起動時のヘルプはオフのままです: ファイル %1 を削除できませんでした (%2)。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask your teacher or administrator to change it.</source>
        <translation>先生か管理者に変えてもらってください。</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Auto help stays on: the file %1 could not be created (%2).</source>
        <translation>起動時のヘルプはオンのままです: ファイル %1 を作れませんでした (%2)。</translation>
    </message>
</context>
</TS>
