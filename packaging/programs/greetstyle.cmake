# greetstyle's names and texts in the desktop menu, the software catalogue, its package and manual page.
set(name "Styled Greetings")
set(name_it "Saluti con stile")
set(summary "Greet someone by name in the colour and style of your choice")
set(summary_it "Saluta per nome, nel colore e nello stile scelti")
set(generic_name "Styled Greeting Maker")
set(generic_name_it "Compositore di saluti con stile")
set(keywords "greeting;hello;italic;bold;underline;colour;")
set(keywords_it "saluto;ciao;corsivo;grassetto;sottolineato;colore;")
set(categories "Utility;")
set(description [[
Type a name and press Visualizza: the greeting box puts “Ciao” and the name
before what it already holds. Four option buttons colour the greeting red,
green, blue or black, and three check boxes make it italic, bold or underlined.

The greeting box and its buttons stay disabled until a colour is chosen.
Cancella empties the greeting box and Esci ends the program.]])
set(description_it [[
Si scrive un nome e si preme Visualizza: la casella del saluto mette «Ciao» e
il nome prima di quanto contiene già. Quattro pulsanti di opzione colorano il
saluto di rosso, verde, blu o nero e tre caselle di controllo lo rendono
corsivo, grassetto o sottolineato.

La casella del saluto e i suoi pulsanti restano disattivati finché non si
sceglie un colore. Cancella svuota la casella del saluto ed Esci chiude il
programma.]])
# The README's pictures of its windows, the catalogue's screenshots: file|caption|Italian caption.
set(screenshots
  "greetstyle.png|A red, bold greeting|Un saluto rosso in grassetto")
