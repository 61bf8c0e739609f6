<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>ControlsPanel</name>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strikeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows and controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F2 on a value to change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back to design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose colour…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Windows and controls:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Design values:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current &amp;values (F2 changes one):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left, top (twips)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width, height (twips)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left, top (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width, height (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForeColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TabIndex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &amp;font…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the font dialog on the control&apos;s font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last written by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break at w&amp;rites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the program before each write of the chosen value of this control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a value of %2. It takes %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pick in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next click in the program&apos;s window chooses the control under the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U&amp;ndo the edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes back the value the last edit replaced (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectorWindow</name>
    <message>
        <source>Inspector: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each event, with the reads, writes and calls of its handler nested under it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;vents and what their handlers did:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as text…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;ep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the program before its next step, or runs one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;ntinue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the program on, to the next breakpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brea&amp;k at this event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the program as the event chosen in the trace starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En&amp;d program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped at: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program has ended (exit status 0). Its trace stays here until you close the inspector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program ended after an error (exit status %1). Its trace stays here until you close the inspector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 trace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastWriters</name>
    <message>
        <source>the run time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadableValues</name>
    <message>
        <source>True or -1, False or 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a colour as 0x00BBGGRR (0x000000FF is red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>This file is not a recording of the inspector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recording is of format %1, newer than this inspector reads (%2): open it with a newer inspector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recording is damaged or cut short at line %1: it is not replayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingPanel</name>
    <message>
        <source>Click on %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type “%1” into %2 in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press %1 on %2 in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Alt+%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose “%1” in the list of %2 in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the menu entry %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as recordin&amp;g…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves what you did to the program&apos;s windows, with the trace, to replay it later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repl&amp;ay a recording…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replays a saved recording in a new run of its program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;xt step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pla&amp;y the rest at its pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;worksheet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the replay as a web page to print or hand out: each step with a picture of the windows, its trace and its handler&apos;s code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording holds the whole run, and the trace was cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaying a recording of %1: %2 of %3 steps done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings (*.rec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay a recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 worksheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Step %1 (%2) could not be replayed: its window or control is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new trace is the saved one, all %1 lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new trace differs from the saved one first at line %1: saved %2, now %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceView</name>
    <message>
        <source>Handler&apos;s code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● ran, ◐ only its condition ran, ○ did not run; ▶ the chosen step&apos;s line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● ran   ◐ only the condition ran   ○ did not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No code of the program runs for this event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an event in the trace to see its handler&apos;s code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraceModel</name>
    <message>
        <source>get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inspector writes %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Form_%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2_%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no handler)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2.%3 [%4]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unload %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read %1.%2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write %1.%2: %3 → %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read %1.%2 (not read: the program ended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write %1.%2: %3 → (not written: the program ended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>call %1.%2(%3) (not made: the program ended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>call %1.%2(%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 older events dropped: the trace keeps %2 MB at most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closes with Cancel: nothing changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closes with OK: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the run time sets %1.%2 on the user&apos;s input: %3 → %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the user writes %2.%3 (no handler): %4 → %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no %1_Click: a write to Value turns an option on without it, only the user&apos;s input raises it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open: the handler waits until it closes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraceSearch</name>
    <message>
        <source>Find in the trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the steps of this control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the events of this name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the steps of this kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(any)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show, Unload, End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;By control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event na&amp;me:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K&amp;ind of step:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>What %1 did, step by step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program: %1. Made on %2 by replaying a recording in the inspector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s windows are closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s windows after step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nothing happened)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in %2 from line %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
