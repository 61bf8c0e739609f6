// The error catalogue and the run time's messages, in English and Italian.
#include "messages.h"

#include <array>
#include <string>

namespace forms::core {

namespace {

// Looks up and assembles the texts shown for errors and failed starts, choosing between Italian
// and, for any other language value, English. An error number is searched in one table and falls
// back to a general text, and the message body wraps the number around the description that the
// error itself supplies. The start-up lines are separate: they are narrow ASCII strings for
// printing, and the name quoted in them is filtered first.
struct Entry {
    int number;
    const char16_t* english;
    const char16_t* italian;
};

// The order of entries is free because the lookup scans them all, but the first of two entries
// with one number would win. Each needs both texts, since neither is checked before use.
constexpr std::array catalogue{
    Entry{errors::InvalidProcedureCall, u"Invalid procedure call or argument",
          u"Chiamata di routine o argomento non valido"},
    Entry{errors::Overflow, u"Overflow", u"Overflow"},
    Entry{errors::OutOfMemory, u"Out of memory", u"Memoria insufficiente"},
    Entry{errors::TypeMismatch, u"Type mismatch", u"Tipo non corrispondente"},
    Entry{errors::Internal, u"Internal error", u"Errore interno"},
    Entry{errors::InvalidPropertyValue, u"Invalid property value",
          u"Valore della proprietà non valido"},
    Entry{errors::CannotCreateObject, u"Cannot create object", u"Impossibile creare l'oggetto"},
    Entry{errors::MemberNotFound, u"Object doesn't support this property or method",
          u"Proprietà o metodo non supportati dall'oggetto"},
    Entry{errors::WrongArgumentCount, u"Wrong number of arguments or invalid property assignment",
          u"Numero di argomenti errato o assegnazione di proprietà non valida"},
};

std::u16string ascii(int n) {
    const std::string s = std::to_string(n);
    return {s.begin(), s.end()};
}

}  // namespace

String errorDescription(int number, Language language) {
    for (const Entry& e : catalogue) {
        if (e.number == number) return language == Language::Italian ? e.italian : e.english;
    }
    return language == Language::Italian ? u"Errore definito dall'applicazione o dall'oggetto"
                                         : u"Application-defined or object-defined error";
}

// Error 13 without a detail gives "Run-time error '13':", a blank line, then "Type mismatch".
String errorMessage(const Error& error, Language language) {
    const String head =
        language == Language::Italian ? u"Errore di run-time '" : u"Run-time error '";
    return head + ascii(error.number()) + u"':\n\n" + error.description(language);
}

std::string startFailureLine(StartFailure failure, std::string_view name, Language language) {
    // A name comes from the command line or the environment: control characters would reach
    // the terminal, so only printable ASCII is shown as it is.
    constexpr std::size_t longestName = 60;
    std::string shown = "\"";
    for (const char c : name.substr(0, longestName)) shown += c >= 0x20 && c < 0x7f ? c : '?';
    // A name of exactly 60 bytes is closed with a plain quote; one of 61 loses its last byte and
    // ends in dots.
    shown += name.size() > longestName ? "...\"" : "\"";
    const bool italian = language == Language::Italian;
    std::string line;
    switch (failure) {
        case StartFailure::NoDisplay:
            line = italian ? "Nessuno schermo disponibile" : "No display is available";
            break;
        case StartFailure::UnknownPlatform:
            line = italian ? "Nessuna piattaforma grafica di nome " + shown + " disponibile"
                           : "No display platform named " + shown + " is available";
            break;
        case StartFailure::RefusedDisplay:
            line = italian ? "Lo schermo " + shown + " ha rifiutato il collegamento"
                           : "The display " + shown + " refused the connection";
            break;
    }
    // The cases above leave the sentence open, so each must end without punctuation.
    return line + (italian ? ": impossibile aprire la finestra del programma."
                           : ": the program cannot open its window.");
}

// Returns a string literal, which lives as long as the program and must not be freed.
const char* fewColoursLine(Language language) {
    return language == Language::Italian
               ? "Lo schermo ha troppo pochi colori: il programma richiede uno schermo a colori "
                 "reali."
               : "The screen has too few colours: the program needs a true-colour display.";
}

const char* noFontLine(Language language) {
    return language == Language::Italian
               ? "Nessun tipo di carattere disponibile: impossibile mostrare i testi del programma."
               : "No font is available: the program cannot show its texts.";
}

}  // namespace forms::core
