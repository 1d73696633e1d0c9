// The window's own words.
#include "core/words/message_table.h"

namespace molvana {

namespace {

using enum MessageId;

// Some rows are pieces for the placeholders of others. Put into %2 of kCannotSave,
// kOnlyPictureFormats gives: The picture could not be saved as "a.bmp": only PNG, SVG and PDF are
// possible. Such pieces therefore start in lower case and have no full stop. kThePrinter and
// kTheFile suit %1 of kTakesNoPage, where the German needs the nominative: "der Drucker", "die
// Datei". Changing either sentence can break the grammar of the other. The file filters keep the
// same pattern, such as *.png, in both columns.
constexpr MessageEntry kEntries[] = {
    {kSearchTitle, "Search", "Suche"},
    {kSearchPlaceholder, "Name or formula, e.g. Essigs\u00E4ure, COOH, C#C",
     "Name oder Formel, z. B. Essigs\u00E4ure, COOH, C#C"},
    {kSearchFieldName, "Search a compound by name or formula", "Verbindung suchen nach Name oder Formel"},
    {kNameColumn, "Name", "Name"},
    {kFormulaColumn, "Formula", "Formel"},
    {kMatchesName, "Matches", "Treffer"},
    {kOwnCompoundTitle, "Own compound", "Eigene Verbindung"},
    {kOwnCompoundUpperMenu, "Own compound above \u2026", "Eigene Verbindung oben \u2026"},
    {kOwnCompoundLowerMenu, "Own compound below \u2026", "Eigene Verbindung unten \u2026"},
    {kOwnCompoundPlaceholder, "Name or formula, e.g. Butan-2-ol", "Name oder Formel, z. B. Butan-2-ol"},
    {kOwnCompoundUpperName, "Own compound, upper formula", "Eigene Verbindung, obere Formel"},
    {kOwnCompoundLowerName, "Own compound, lower formula", "Eigene Verbindung, untere Formel"},
    {kCompoundHeading, "Chemical compound", "Chemische Verbindung"},
    {kUpperListName, "Chemical compound, upper formula", "Chemische Verbindung, obere Formel"},
    {kLowerListName, "Chemical compound, lower formula", "Chemische Verbindung, untere Formel"},
    {kNotesName, "Notes on the drawing", "Hinweise zur Darstellung"},
    {kDrawingName, "Structural formulas", "Strukturformeln"},
    {kListsName, "Choice of the compounds", "Auswahl der Verbindungen"},
    {kPresentation, "Presentation", "Pr\u00E4sentation"},
    {kPreviousUpper, "Previous compound above", "Vorige Verbindung oben"},
    {kNextUpper, "Next compound above", "N\u00E4chste Verbindung oben"},
    {kPreviousLower, "Previous compound below", "Vorige Verbindung unten"},
    {kNextLower, "Next compound below", "N\u00E4chste Verbindung unten"},
    {kBackToWindow, "Back to the window", "Zur\u00FCck zum Fenster"},
    {kShowFacts, "Show fact sheet", "Steckbrief anzeigen"},
    {kCondensedCaption, "Condensed structural formula", "Halbstrukturformel"},
    {kCopyPicture, "Copy picture", "Bild kopieren"},
    {kSavePictureAsMenu, "Save picture as \u2026", "Bild speichern unter \u2026"},
    {kPrintMenu, "Print \u2026", "Drucken \u2026"},
    {kSavePictureAs, "Save picture as", "Bild speichern unter"},
    {kPngFilter, "PNG image (*.png)", "PNG-Bild (*.png)"},
    {kSvgFilter, "SVG graphic (*.svg)", "SVG-Grafik (*.svg)"},
    {kPdfFilter, "PDF document (*.pdf)", "PDF-Dokument (*.pdf)"},
    {kCannotSave, "The picture could not be saved as \"%1\": %2",
     "Das Bild konnte nicht als \u201E%1\u201C gespeichert werden: %2"},
    {kOnlyPictureFormats, "only PNG, SVG and PDF are possible", "nur PNG, SVG und PDF sind m\u00F6glich"},
    {kFolderTakesNoFiles, "no files can be made in this folder", "in diesem Ordner lassen sich keine Dateien anlegen"},
    {kNotARegularFile, "there is no regular file there but a pipe, a device or a socket",
     "dort steht keine gew\u00F6hnliche Datei, sondern eine Pipe, ein Ger\u00E4t oder ein Socket"},
    {kNameIsOwnOutput, "the name stands for an output of the program itself, not for a file",
     "der Name steht f\u00FCr eine Ausgabe des Programms selbst, nicht f\u00FCr eine Datei"},
    {kPrintModuleMissing, "The picture could not be printed: the print module \"%1\" cannot be loaded",
     "Das Bild konnte nicht gedruckt werden: das Druckmodul \u201E%1\u201C l\u00E4sst sich nicht laden"},
    {kTakesNoPage, "The picture could not be printed: %1 takes no page",
     "Das Bild konnte nicht gedruckt werden: %1 nimmt keine Seite an"},
    {kThePrinter, "the printer \"%1\"", "der Drucker \u201E%1\u201C"},
    {kTheFile, "the file \"%1\"", "die Datei \u201E%1\u201C"},
    {kCannotPrintIntoFile, "The picture could not be printed into the file \"%1\": %2",
     "Das Bild konnte nicht in die Datei \u201E%1\u201C gedruckt werden: %2"},
    {kUnknownError, "Unknown error", "Unbekannter Fehler"},
    {kListIndexTooLarge, "List index exceeds the maximum (%1)", "Listenindex \u00FCberschreitet das Maximum (%1)"},
    {kPracticeMenu, "Practise \u2026", "\u00DCben \u2026"},
    {kPracticeTitle, "Practise", "\u00DCben"},
    {kPracticeSet, "Set", "Satz"},
    {kPracticeSeed, "Seed", "Startwert"},
    {kPracticeNewRound, "New round", "Neue Runde"},
    {kPracticeAnswerField, "Your answer", "Ihre Antwort"},
    {kPracticeCheck, "Check", "Pr\u00FCfen"},
    {kPracticeNext, "Next", "Weiter"},
    {kPracticeClass, "Class", "Klasse"},
    {kPracticeClassTip, "Class quiz on the projector: full screen, large; Space, Enter or a tap shows the answer",
     "Klassenquiz am Beamer: Vollbild, gro\u00DF; Leertaste, Eingabetaste oder Tippen zeigt die Antwort"},
    {kClassQuizTitle, "Class quiz", "Klassenquiz"},
    {kClassQuizAnswer, "Answer: %1", "Antwort: %1"},
    // The notes beside the lists, ten lines, each but the last ending with a
    // blank: the window's text as designed, its spelling ("Sauerstoffek...")
    // and all.
    {kNotes,
     "Multiple bonds are \nmarked by several \nstrokes. \nBenzene rings are not \nlabelled with the C and H \n"
     "atoms. The oxygen \nelectrons not taking part \nin the bond are \nshown \nseparately.",
     "Mehrfachbindungen werden \ndurch mehrere Striche \ngekennzeichnet. \nBenzolringe werden nicht \nmit den C- und "
     "H-Atomen \nbeschriftet. Die nicht an der \nBindung beteiligten \nSauerstoffekelektronen \nwerden besonders "
     "\nausgewiesen."},
};

}  // namespace

// Returns the full rows, English and German together. The order of the rows carries no meaning for
// the look-up by id, because CollectTexts stores each text at the index its id gives. Rows can
// thus be grouped by subject or moved freely, as long as an id appears once: with two rows for one
// id, the later would silently replace the earlier.
std::span<const MessageEntry> WindowMessages() { return kEntries; }
// Gives the German texts with their ids. The page's list of tables leaves this one out, so words
// that both the window and the page show belong in a shared table, such as the one behind
// SearchMessagesGerman. An id found only here would come out as an empty text in the page.
std::span<const MessageInLanguage> WindowMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
std::span<const MessageInLanguage> WindowMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
