# greetwin's names and texts in the desktop menu, the software catalogue, its package and manual page.
set(name "Greetings")
set(name_it "Saluti")
set(summary "Greet someone by name in the colour and font of your choice")
set(summary_it "Saluta per nome, nel colore e nel carattere scelti")
set(generic_name "Greeting Maker")
set(generic_name_it "Compositore di saluti")
set(keywords "greeting;hello;font;colour;")
set(keywords_it "saluto;ciao;carattere;colore;")
set(categories "Utility;")
set(description [[
A launcher window shows a picture of five coloured caps under a menu bar. Its
menu opens a greeting window: type a name, press Visualizza, and the greeting
box puts “Ciao” and the name before what it already holds.

The menu Scegli opens the standard colour and font dialogs. The next greeting
takes the colour, the size and the bold, italic and underline style chosen
there. Cancella empties the greeting box.]])
set(description_it [[
Una finestra di avvio mostra la fotografia di cinque berretti colorati sotto
una barra dei menu. Dal suo menu si apre la finestra di saluto: si scrive un
nome, si preme Visualizza e la casella del saluto mette «Ciao» e il nome prima
di quanto contiene già.

Il menu Scegli apre le finestre standard dei colori e dei caratteri. Il saluto
successivo prende il colore, la dimensione e lo stile grassetto, corsivo e
sottolineato scelti. Cancella svuota la casella del saluto.]])
# The README's pictures of its windows, the catalogue's screenshots: file|caption|Italian caption.
set(screenshots
  "greetwin-launcher.png|The launcher window with its picture|La finestra di avvio con la fotografia"
  "greetwin-greeting.png|The greeting window after two greetings|La finestra di saluto dopo due saluti")
