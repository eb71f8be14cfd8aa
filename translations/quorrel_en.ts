<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Cli</name>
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
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n skipped</source>
        <extracomment>How many questions were left out of the output.</extracomment>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>%n question(s) written to %1</source>
        <translation>
            <numerusform>%n question written to %1</numerusform>
            <numerusform>%n questions written to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>%n question(s) written to %1 in code page %2</source>
        <translation>
            <numerusform>%n question written to %1 in code page %2</numerusform>
            <numerusform>%n questions written to %1 in code page %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dump</name>
    <message numerus="yes">
        <location filename="../convert/dump.cpp" line="+57"/>
        <source>%n whole record(s)</source>
        <translation>
            <numerusform>%n whole record</numerusform>
            <numerusform>%n whole records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> (the header and %n question(s))</source>
        <translation>
            <numerusform> (the header and %n question)</numerusform>
            <numerusform> (the header and %n questions)</numerusform>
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
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsCommand</name>
    <message numerus="yes">
        <location filename="../convert/resultscommand.cpp" line="+210"/>
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n run</numerusform>
            <numerusform>%n runs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>the item analysis of %n test(s)</source>
        <translation>
            <numerusform>the item analysis of %n test</numerusform>
            <numerusform>the item analysis of %n tests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n finished run(s) without a certificate name are left out</source>
        <translation>
            <numerusform>%n finished run without a certificate name is left out</numerusform>
            <numerusform>%n finished runs without a certificate name are left out</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message numerus="yes">
        <location filename="../results/window/resultswindow.cpp" line="+281"/>
        <source>%n file(s) of this folder were not read, or only in part: the 1 GiB read of a folder, shared out by owner, was spent. The Files tab lists them.</source>
        <translation>
            <numerusform>%n file of this folder was not read, or only in part: the 1 GiB read of a folder, shared out by owner, was spent. The Files tab lists it.</numerusform>
            <numerusform>%n files of this folder were not read, or only in part: the 1 GiB read of a folder, shared out by owner, was spent. The Files tab lists them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%1 - %n run(s)</source>
        <extracomment>A test&apos;s title (and version), then how many runs of it are recorded.</extracomment>
        <translation>
            <numerusform>%1 - %n run</numerusform>
            <numerusform>%1 - %n runs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../results/window/resultswindowparts.cpp" line="+87"/>
        <source>answer %1 (%n time(s))</source>
        <extracomment>The wrong answer picked first most often, and how often.</extracomment>
        <translation>
            <numerusform>answer %1 (once)</numerusform>
            <numerusform>answer %1 (%n times)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location line="+184"/>
        <source>Version %1 of %2, %n question(s)</source>
        <translation>
            <numerusform>Version %1 of %2, %n question</numerusform>
            <numerusform>Version %1 of %2, %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-175"/>
        <source>KR-20 (over the %n run(s) that asked every question)</source>
        <translation>
            <numerusform>KR-20 (over the %n run that asked every question)</numerusform>
            <numerusform>KR-20 (over the %n runs that asked every question)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+54"/>
        <source>%n file(s) damaged, unreadable or not as written: see Files</source>
        <extracomment>In the status bar; a click shows the Files tab.</extracomment>
        <translation>
            <numerusform>%n file damaged, unreadable or not as written: see Files</numerusform>
            <numerusform>%n files damaged, unreadable or not as written: see Files</numerusform>
        </translation>
    </message>
</context>
</TS>
