<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ControlsPanel</name>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>grassetto</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>corsivo</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>sottolineato</translation>
    </message>
    <message>
        <source>strikeout</source>
        <translation>barrato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Windows and controls</source>
        <translation>Finestre e controlli</translation>
    </message>
    <message>
        <source>Design value</source>
        <translation>Valore di progetto</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Design values</source>
        <translation>Valori di progetto</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Valore attuale</translation>
    </message>
    <message>
        <source>Current values</source>
        <translation>Valori attuali</translation>
    </message>
    <message>
        <source>Press F2 on a value to change it</source>
        <translation>Premere F2 su un valore per cambiarlo</translation>
    </message>
    <message>
        <source>&amp;Back to design</source>
        <translation>&amp;Ripristina il progetto</translation>
    </message>
    <message>
        <source>C&amp;hoose colour…</source>
        <translation>Scegli il c&amp;olore…</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Scegli %1</translation>
    </message>
    <message>
        <source>&amp;Windows and controls:</source>
        <translation>&amp;Finestre e controlli:</translation>
    </message>
    <message>
        <source>&amp;Design values:</source>
        <translation>Valori di &amp;progetto:</translation>
    </message>
    <message>
        <source>Current &amp;values (F2 changes one):</source>
        <translation>Valori &amp;attuali (F2 ne cambia uno):</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Left, top (twips)</source>
        <translation>Left, top (twip)</translation>
    </message>
    <message>
        <source>Width, height (twips)</source>
        <translation>Width, height (twip)</translation>
    </message>
    <message>
        <source>Left, top (pixels)</source>
        <translation>Left, top (pixel)</translation>
    </message>
    <message>
        <source>Width, height (pixels)</source>
        <translation>Width, height (pixel)</translation>
    </message>
    <message>
        <source>BackColor</source>
        <translation>BackColor</translation>
    </message>
    <message>
        <source>ForeColor</source>
        <translation>ForeColor</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>TabIndex</source>
        <translation>TabIndex</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Ispettore</translation>
    </message>
    <message>
        <source>Choose &amp;font…</source>
        <translation>Sc&amp;egli il carattere…</translation>
    </message>
    <message>
        <source>Opens the font dialog on the control&apos;s font</source>
        <translation>Apre la finestra dei caratteri sul carattere del controllo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Font of %1</source>
        <translation>Carattere di %1</translation>
    </message>
    <message>
        <source>Last written by</source>
        <translation>Ultima scrittura da</translation>
    </message>
    <message>
        <source>design</source>
        <translation>progetto</translation>
    </message>
    <message>
        <source>the user</source>
        <translation>l&apos;utente</translation>
    </message>
    <message>
        <source>Break at w&amp;rites</source>
        <translation>Fermati alle scr&amp;itture</translation>
    </message>
    <message>
        <source>Stops the program before each write of the chosen value of this control</source>
        <translation>Ferma il programma prima di ogni scrittura del valore scelto di questo controllo</translation>
    </message>
    <message>
        <source>“%1” is not a value of %2. It takes %3.</source>
        <translation>“%1” non è un valore di %2. Accetta %3.</translation>
    </message>
    <message>
        <source>&amp;Pick in the window</source>
        <translation>In&amp;dica nella finestra</translation>
    </message>
    <message>
        <source>The next click in the program&apos;s window chooses the control under the mouse</source>
        <translation>Il prossimo clic nella finestra del programma sceglie il controllo sotto il mouse</translation>
    </message>
    <message>
        <source>U&amp;ndo the edit</source>
        <translation>A&amp;nnulla la modifica</translation>
    </message>
    <message>
        <source>Writes back the value the last edit replaced (Ctrl+Z)</source>
        <translation>Riscrive il valore che l&apos;ultima modifica ha sostituito (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Sorted</source>
        <translation>Ordinato</translation>
    </message>
</context>
<context>
    <name>InspectorWindow</name>
    <message>
        <source>Inspector: %1</source>
        <translation>Ispettore: %1</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Each event, with the reads, writes and calls of its handler nested under it</source>
        <translation>Ogni evento, con le letture, le scritture e le chiamate del suo gestore sotto di esso</translation>
    </message>
    <message>
        <source>E&amp;vents and what their handlers did:</source>
        <translation>E&amp;venti e che cosa hanno fatto i loro gestori:</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Sv&amp;uota</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>&amp;Save as text…</source>
        <translation>&amp;Salva come testo…</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Traccia</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controlli</translation>
    </message>
    <message>
        <source>Inspector pages</source>
        <translation>Pagine dell&apos;ispettore</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>Save the trace</source>
        <translation>Salva la traccia</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>St&amp;ep</source>
        <translation>&amp;Un passo</translation>
    </message>
    <message>
        <source>Stops the program before its next step, or runs one step</source>
        <translation>Ferma il programma prima del suo prossimo passo, o esegue un passo</translation>
    </message>
    <message>
        <source>Co&amp;ntinue</source>
        <translation>Pros&amp;egui</translation>
    </message>
    <message>
        <source>Runs the program on, to the next breakpoint</source>
        <translation>Fa proseguire il programma fino al prossimo punto di arresto</translation>
    </message>
    <message>
        <source>Brea&amp;k at this event</source>
        <translation>Ferma a &amp;questo evento</translation>
    </message>
    <message>
        <source>Stops the program as the event chosen in the trace starts</source>
        <translation>Ferma il programma all&apos;inizio dell&apos;evento scelto nella traccia</translation>
    </message>
    <message>
        <source>En&amp;d program</source>
        <translation>Ter&amp;mina il programma</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Fermo.</translation>
    </message>
    <message>
        <source>Stopped at: %1</source>
        <translation>Fermo a: %1</translation>
    </message>
    <message>
        <source>The program has ended (exit status 0). Its trace stays here until you close the inspector.</source>
        <translation>Il programma è terminato (stato di uscita 0). La sua traccia resta qui finché non chiudi l&apos;ispettore.</translation>
    </message>
    <message>
        <source>The program ended after an error (exit status %1). Its trace stays here until you close the inspector.</source>
        <translation>Il programma è terminato dopo un errore (stato di uscita %1). La sua traccia resta qui finché non chiudi l&apos;ispettore.</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Programma: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>%1 trace</source>
        <translation>traccia di %1</translation>
    </message>
</context>
<context>
    <name>LastWriters</name>
    <message>
        <source>the run time</source>
        <translation>il run time</translation>
    </message>
    <message>
        <source>the inspector</source>
        <translation>l&apos;ispettore</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, riga %2</translation>
    </message>
</context>
<context>
    <name>ReadableValues</name>
    <message>
        <source>True or -1, False or 0</source>
        <translation>True o -1, False o 0</translation>
    </message>
    <message>
        <source>a colour as 0x00BBGGRR (0x000000FF is red)</source>
        <translation>un colore come 0x00BBGGRR (0x000000FF è il rosso)</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un numero</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>This file is not a recording of the inspector.</source>
        <translation>Questo file non è una registrazione dell&apos;ispettore.</translation>
    </message>
    <message>
        <source>This recording is of format %1, newer than this inspector reads (%2): open it with a newer inspector.</source>
        <translation>Questa registrazione è nel formato %1, più recente di quello che questo ispettore legge (%2): aprila con un ispettore più recente.</translation>
    </message>
    <message>
        <source>This recording is damaged or cut short at line %1: it is not replayed.</source>
        <translation>Questa registrazione è danneggiata o interrotta alla riga %1: non viene riprodotta.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
</context>
<context>
    <name>RecordingPanel</name>
    <message>
        <source>Click on %1 in %2</source>
        <translation>Clic su %1 in %2</translation>
    </message>
    <message>
        <source>Type “%1” into %2 in %3</source>
        <translation>Scrivi «%1» in %2 in %3</translation>
    </message>
    <message>
        <source>Press %1 on %2 in %3</source>
        <translation>Premi %1 su %2 in %3</translation>
    </message>
    <message>
        <source>Press Alt+%1 in %2</source>
        <translation>Premi Alt+%1 in %2</translation>
    </message>
    <message>
        <source>Choose “%1” in the list of %2 in %3</source>
        <translation>Scegli «%1» nell&apos;elenco di %2 in %3</translation>
    </message>
    <message>
        <source>Choose the menu entry %1 in %2</source>
        <translation>Scegli la voce di menu %1 in %2</translation>
    </message>
    <message>
        <source>Save as recordin&amp;g…</source>
        <translation>Salva come re&amp;gistrazione…</translation>
    </message>
    <message>
        <source>Saves what you did to the program&apos;s windows, with the trace, to replay it later</source>
        <translation>Salva ciò che hai fatto nelle finestre del programma, con la traccia, per riprodurlo più tardi</translation>
    </message>
    <message>
        <source>Repl&amp;ay a recording…</source>
        <translation>Riprod&amp;uci una registrazione…</translation>
    </message>
    <message>
        <source>Replays a saved recording in a new run of its program</source>
        <translation>Riproduce una registrazione salvata in una nuova esecuzione del suo programma</translation>
    </message>
    <message>
        <source>Ne&amp;xt step</source>
        <translation>Prossi&amp;mo passo</translation>
    </message>
    <message>
        <source>Pla&amp;y the rest at its pace</source>
        <translation>Ripro&amp;duci il resto al suo ritmo</translation>
    </message>
    <message>
        <source>Save as &amp;worksheet…</source>
        <translation>Salva come sc&amp;heda di lavoro…</translation>
    </message>
    <message>
        <source>Saves the replay as a web page to print or hand out: each step with a picture of the windows, its trace and its handler&apos;s code</source>
        <translation>Salva la riproduzione come pagina web da stampare o distribuire: ogni passo con un&apos;immagine delle finestre, la sua traccia e il codice del suo gestore</translation>
    </message>
    <message>
        <source>A recording holds the whole run, and the trace was cleared.</source>
        <translation>Una registrazione contiene tutta l&apos;esecuzione, e la traccia è stata cancellata.</translation>
    </message>
    <message>
        <source>The program starts</source>
        <translation>Il programma si avvia</translation>
    </message>
    <message>
        <source>Replaying a recording of %1: %2 of %3 steps done.</source>
        <translation>Riproduzione di una registrazione di %1: %2 passi su %3 fatti.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Salva la registrazione</translation>
    </message>
    <message>
        <source>Recordings (*.rec)</source>
        <translation>Registrazioni (*.rec)</translation>
    </message>
    <message>
        <source>%1 recording</source>
        <translation>registrazione di %1</translation>
    </message>
    <message>
        <source>Replay a recording</source>
        <translation>Riproduci una registrazione</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Salva la scheda di lavoro</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pagine web (*.html)</translation>
    </message>
    <message>
        <source>%1 worksheet</source>
        <translation>scheda di %1</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Step %1 (%2) could not be replayed: its window or control is not open.</source>
        <translation>Il passo %1 (%2) non si è potuto riprodurre: la sua finestra o il suo controllo non è aperto.</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(niente)</translation>
    </message>
    <message>
        <source>The new trace is the saved one, all %1 lines.</source>
        <translation>La nuova traccia è quella salvata, tutte le %1 righe.</translation>
    </message>
    <message>
        <source>The new trace differs from the saved one first at line %1: saved %2, now %3.</source>
        <translation>La nuova traccia differisce da quella salvata a partire dalla riga %1: salvata %2, ora %3.</translation>
    </message>
</context>
<context>
    <name>SourceView</name>
    <message>
        <source>Handler&apos;s code</source>
        <translation>Codice del gestore</translation>
    </message>
    <message>
        <source>● ran, ◐ only its condition ran, ○ did not run; ▶ the chosen step&apos;s line</source>
        <translation>● eseguita, ◐ eseguita solo la condizione, ○ non eseguita; ▶ la riga del passo scelto</translation>
    </message>
    <message>
        <source>● ran   ◐ only the condition ran   ○ did not run</source>
        <translation>● eseguita   ◐ solo la condizione   ○ non eseguita</translation>
    </message>
    <message>
        <source>No code of the program runs for this event.</source>
        <translation>Per questo evento non si esegue codice del programma.</translation>
    </message>
    <message>
        <source>Choose an event in the trace to see its handler&apos;s code.</source>
        <translation>Scegli un evento nella traccia per vedere il codice del suo gestore.</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, in %2</translation>
    </message>
</context>
<context>
    <name>TraceModel</name>
    <message>
        <source>get</source>
        <translation>legge</translation>
    </message>
    <message>
        <source>put</source>
        <translation>scrive</translation>
    </message>
    <message>
        <source>call</source>
        <translation>chiama</translation>
    </message>
    <message>
        <source>The inspector writes %1.%2</source>
        <translation>L&apos;ispettore scrive %1.%2</translation>
    </message>
    <message>
        <source>%1: Form_%2</source>
        <translation>%1: Form_%2</translation>
    </message>
    <message>
        <source>%1: %2_%3</source>
        <translation>%1: %2_%3</translation>
    </message>
    <message>
        <source>(no handler)</source>
        <translation>(nessun gestore)</translation>
    </message>
    <message>
        <source>%1 %2.%3 [%4]</source>
        <translation>%1 %2.%3 [%4]</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Show %1</translation>
    </message>
    <message>
        <source>Unload %1</source>
        <translation>Unload %1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>read %1.%2 → %3</source>
        <translation>legge %1.%2 → %3</translation>
    </message>
    <message>
        <source>write %1.%2: %3 → %4</source>
        <translation>scrive %1.%2: %3 → %4</translation>
    </message>
    <message>
        <source>read %1.%2</source>
        <translation>legge %1.%2</translation>
    </message>
    <message>
        <source>read %1.%2 (not read: the program ended)</source>
        <translation>legge %1.%2 (non letto: il programma è terminato)</translation>
    </message>
    <message>
        <source>write %1.%2: %3 → (not written: the program ended)</source>
        <translation>scrive %1.%2: %3 → (non scritto: il programma è terminato)</translation>
    </message>
    <message>
        <source>call %1.%2(%3) (not made: the program ended)</source>
        <translation>chiama %1.%2(%3) (non fatto: il programma è terminato)</translation>
    </message>
    <message>
        <source>call %1.%2(%3)</source>
        <translation>chiama %1.%2(%3)</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>errore: %1</translation>
    </message>
    <message>
        <source>(%1 older events dropped: the trace keeps %2 MB at most)</source>
        <translation>(%1 eventi più vecchi tolti: la traccia tiene al massimo %2 MB)</translation>
    </message>
    <message>
        <source>The colour dialog</source>
        <translation>La finestra dei colori</translation>
    </message>
    <message>
        <source>The font dialog</source>
        <translation>La finestra dei caratteri</translation>
    </message>
    <message>
        <source>%1 closes with Cancel: nothing changes</source>
        <translation>%1 si chiude con Annulla: nulla cambia</translation>
    </message>
    <message>
        <source>%1 closes with OK: %2</source>
        <translation>%1 si chiude con OK: %2</translation>
    </message>
    <message>
        <source>the run time sets %1.%2 on the user&apos;s input: %3 → %4</source>
        <translation>il run time imposta %1.%2 per l&apos;azione dell&apos;utente: %3 → %4</translation>
    </message>
    <message>
        <source>%1: the user writes %2.%3 (no handler): %4 → %5</source>
        <translation>%1: l&apos;utente scrive %2.%3 (nessun gestore): %4 → %5</translation>
    </message>
    <message>
        <source>(no %1_Click: a write to Value turns an option on without it, only the user&apos;s input raises it)</source>
        <translation>(nessun %1_Click: scrivere Value accende un&apos;opzione senza di esso, solo l&apos;azione dell&apos;utente lo genera)</translation>
    </message>
    <message>
        <source>%1 is open: the handler waits until it closes</source>
        <translation>%1 è aperta: il gestore attende che si chiuda</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>TraceSearch</name>
    <message>
        <source>Find in the trace</source>
        <translation>Cerca nella traccia</translation>
    </message>
    <message>
        <source>Only the steps of this control</source>
        <translation>Solo i passi di questo controllo</translation>
    </message>
    <message>
        <source>Only the events of this name</source>
        <translation>Solo gli eventi con questo nome</translation>
    </message>
    <message>
        <source>Only the steps of this kind</source>
        <translation>Solo i passi di questo tipo</translation>
    </message>
    <message>
        <source>(any)</source>
        <translation>(tutti)</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lettura</translation>
    </message>
    <message>
        <source>write</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <source>call</source>
        <translation>chiamata</translation>
    </message>
    <message>
        <source>Show, Unload, End</source>
        <translation>Show, Unload, End</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Cerc&amp;a:</translation>
    </message>
    <message>
        <source>&amp;By control:</source>
        <translation>Contro&amp;llo:</translation>
    </message>
    <message>
        <source>Event na&amp;me:</source>
        <translation>&amp;Evento:</translation>
    </message>
    <message>
        <source>K&amp;ind of step:</source>
        <translation>T&amp;ipo di passo:</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>What %1 did, step by step</source>
        <translation>Che cosa ha fatto %1, passo per passo</translation>
    </message>
    <message>
        <source>en</source>
        <translation>it</translation>
    </message>
    <message>
        <source>Program: %1. Made on %2 by replaying a recording in the inspector.</source>
        <translation>Programma: %1. Fatta il %2 riproducendo una registrazione nell&apos;ispettore.</translation>
    </message>
    <message>
        <source>The program&apos;s windows are closed.</source>
        <translation>Le finestre del programma sono chiuse.</translation>
    </message>
    <message>
        <source>The program&apos;s windows after step %1</source>
        <translation>Le finestre del programma dopo il passo %1</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>(nothing happened)</source>
        <translation>(non è successo niente)</translation>
    </message>
    <message>
        <source>%1, in %2 from line %3</source>
        <translation>%1, in %2 dalla riga %3</translation>
    </message>
</context>
</TS>
