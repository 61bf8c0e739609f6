# The inspector's names and texts in the desktop menu, the software catalogue, its package and
# manual pages. Its desktop entry starts the first program under it, and offers each other one as
# an action.
set(name "Greetings Inspector")
set(name_it "Ispettore di Saluti")
set(summary "Run one of the greeting programs and see its events and properties")
set(summary_it "Esegui uno dei programmi di saluto e guardane eventi e proprietà")
set(generic_name "Program Inspector")
set(generic_name_it "Ispettore di programmi")
set(keywords "inspector;trace;event;property;greeting;learn;")
set(keywords_it "ispettore;traccia;evento;proprietà;saluto;imparare;")
set(categories "Development;Education;")
# The programs of programs.txt, named in a sentence ("a, b, c or d") and in a manual page.
set(names_but_last ${GREET_PROGRAMS})
list(POP_BACK names_but_last last_program)
list(JOIN names_but_last ", " names)
list(JOIN names_but_last " \", \" " names_man)
set(program_names "${names} or ${last_program}")
set(program_names_it "${names} o ${last_program}")
set(program_names_man "${names_man} \" and \" ${last_program}")
set(program_names_man_it "${names_man} \" e \" ${last_program}")
set(description "
Runs one of the greeting programs, ${program_names}, exactly as it starts alone,
with a window beside it that shows how its windows are wired to their handlers.
")
string(APPEND description [[

The Trace page has one line per event, named after its handler, and under it
every property the handler read or wrote, every call on the dialog control or a
list, and the error message where one is raised; beside it, the handler's code
with the lines that ran. The Controls page lists the open windows and their
controls with their design values and current values; a current value can be
changed, and the change raises the events a handler's write raises.]])
set(description_it "
Esegue uno dei programmi di saluto, ${program_names_it}, esattamente come parte
da solo, con accanto una finestra che mostra come le sue finestre sono collegate
ai loro gestori.
")
string(APPEND description_it [[

La pagina Traccia ha una riga per evento, col nome del suo gestore, e sotto
ogni proprietà che il gestore ha letto o scritto, ogni chiamata al controllo
delle finestre di dialogo o a un elenco, e il messaggio d'errore dove ne viene
sollevato uno; accanto, il codice del gestore con le righe eseguite. La pagina
Controlli elenca le finestre aperte e i loro controlli con i valori di progetto
e quelli correnti; un valore corrente si può cambiare, e il cambio solleva gli
eventi che solleverebbe la scrittura di un gestore.]])
set(screenshots
  "inspector-greetwin.png|The inspector beside greetwin's greeting window|L'ispettore accanto alla finestra di saluto di greetwin")

# The entry starts the first program under the inspector; each of the others is an action.
set(actions ${GREET_PROGRAMS})
list(POP_FRONT actions first_program)
set(exec "saluti-inspect ${first_program}")
list(JOIN actions ";" actions_line)
set(desktop_actions "\nActions=${actions_line};\n")
foreach(inspected IN LISTS actions)
  string(APPEND desktop_actions "\n[Desktop Action ${inspected}]\n"
    "Name=Inspect ${inspected}\nName[it]=Ispeziona ${inspected}\nExec=saluti-inspect ${inspected}\n")
endforeach()
string(STRIP "${desktop_actions}" desktop_actions)
set(desktop_actions "\n${desktop_actions}")
set(synopsis_man ".B saluti\\-inspect\n.I PROGRAM\n.br\n.B saluti\\-inspect \\-\\-replay\n.I RECORDING")
set(usage_man ".I PROGRAM\nis one of\n.BR ${program_names_man} .\n")
string(APPEND usage_man [[
The inspector's texts are in Italian or English, following the locale
.RB ( LANG ,
.BR LC_MESSAGES ).
With
.B \-\-replay
it runs the program a saved
.I RECORDING
was made with, ready to replay the user's input into it one step at a time or
at its pace; a recording of a newer format, or one cut short, is refused in one
line, and nothing runs.]])
set(usage_man_it ".I PROGRAM\nè uno fra\n.BR ${program_names_man_it} .\n")
string(APPEND usage_man_it [[
I testi dell'ispettore sono in italiano o in inglese, secondo la lingua
dell'ambiente
.RB ( LANG ,
.BR LC_MESSAGES ).
Con
.B \-\-replay
esegue il programma con cui è stata fatta una
.I RECORDING
(registrazione) salvata, pronto a riprodurvi l'input dell'utente un passo alla
volta o al suo ritmo; una registrazione di un formato più recente, o
interrotta, viene rifiutata con una riga, e non si esegue nulla.]])
set(languages_xml "    <lang percentage=\"100\">it</lang>\n    <lang percentage=\"100\">en</lang>")
