# greetbanner's names and texts in the desktop menu, the software catalogue, its package and manual page.
set(name "Good Morning Banner")
set(name_it "Buon giorno")
set(summary "Show a good morning banner in the colour of your choice")
set(summary_it "Mostra uno striscione di buon giorno nel colore scelto")
set(generic_name "Greeting Banner")
set(generic_name_it "Striscione di saluto")
set(keywords "greeting;good morning;banner;colour;")
set(keywords_it "saluto;buon giorno;striscione;colore;")
set(categories "Utility;")
set(description [[
Four option buttons colour the banner red, green, blue or black. Visualizza
writes BUON GIORNO in it and Cancella empties it. Both buttons stay disabled
until a colour is chosen. Esci ends the program.]])
set(description_it [[
Quattro pulsanti di opzione colorano lo striscione di rosso, verde, blu o
nero. Visualizza vi scrive BUON GIORNO e Cancella lo svuota: entrambi i
pulsanti restano disattivati finché non si sceglie un colore. Esci chiude il
programma.]])
# The README's pictures of its windows, the catalogue's screenshots: file|caption|Italian caption.
set(screenshots
  "greetbanner.png|A green good morning banner|Uno striscione verde di buon giorno")
