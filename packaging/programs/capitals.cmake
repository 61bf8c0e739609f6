# capitals' names and texts in the desktop menu, the software catalogue, its package and manual page.
set(name "Provincial Capitals")
set(name_it "Capoluoghi di provincia")
set(summary "List the provincial capitals of Basilicata, Molise and Puglia")
set(summary_it "Elenca i capoluoghi di provincia di Basilicata, Molise e Puglia")
set(generic_name "Capitals Lookup")
set(generic_name_it "Ricerca dei capoluoghi")
set(keywords "Italy;region;province;capital;geography;")
set(keywords_it "Italia;regione;provincia;capoluogo;geografia;")
set(categories "Education;Geography;")
set(description [[
Choose a region in the list, or type its name, and press Visualizza
Capoluoghi: the capitals of its provinces appear in alphabetical order. Esci
ends the program.]])
set(description_it [[
Si sceglie una regione nell'elenco, o se ne scrive il nome, e si preme
Visualizza Capoluoghi: i capoluoghi delle sue province compaiono in ordine
alfabetico. Esci chiude il programma.]])
# The README's pictures of its windows, the catalogue's screenshots: file|caption|Italian caption.
set(screenshots
  "capitals.png|Puglia's provincial capitals|I capoluoghi di provincia della Puglia")
