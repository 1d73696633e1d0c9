// The exporter's command line, its worksheet, and the errors of writing
// pictures and files, which the window shows too.
#include "core/words/message_table.h"

namespace molvana {

namespace {

using enum MessageId;

// Both texts of an entry must use the same %-numbers, since Message passes one argument list
// whatever the language. kPictureNeedsGuiApplication has %1 twice, so the one argument "PNG" fills
// both places: "cannot make the PNG picture: PNG pictures need a graphical Qt application". In
// kNoCompoundNamedDidYouMean the suggestion takes %2, which moves the closing remark to %3;
// kNoCompoundNamed has that remark as %2. Adjacent literals are joined, so a text broken over two
// lines needs its own space at the break. A comma lost between English and German still compiles:
// both become the English text and the German stays empty.
constexpr MessageEntry kEntries[] = {
    {kFormulaEmpty, "the formula is empty", "die Formel ist leer"},
    {kOptionNeedsValue, "option %1 needs a value", "die Option %1 braucht einen Wert"},
    {kOptionGivenTwice, "option %1 given twice", "die Option %1 ist zweimal angegeben"},
    {kOptionNeedsTwoValues, "option %1 needs two values", "die Option %1 braucht zwei Werte"},
    {kScaleOutOfRange, "--scale needs a whole number from 1 to 8, not %1",
     "--scale braucht eine ganze Zahl von 1 bis 8, nicht %1"},
    {kUnknownOption, "unknown option %1", "unbekannte Option %1"},
    {kUnexpectedArgument, "unexpected argument %1", "unerwartetes Argument %1"},
    {kAllTakesNoOutput, "--all writes into its folder and takes no -o/--output",
     "--all schreibt in seinen Ordner und nimmt kein -o/--output"},
    {kNameEmpty, "the name is empty", "der Name ist leer"},
    {kOutputNameEmpty, "option -o/--output needs a file name, not an empty string",
     "die Option -o/--output braucht einen Dateinamen, keine leere Zeichenkette"},
    {kAllFolderEmpty, "option --all needs a folder, not an empty string",
     "die Option --all braucht einen Ordner, keine leere Zeichenkette"},
    {kUnknownFormat, "unknown format %1; give svg, png or pdf",
     "unbekanntes Format %1; bitte svg, png oder pdf angeben"},
    {kPairNameEmpty, "a name of --pair is empty", "ein Name von --pair ist leer"},
    {kPairFormulaEmpty, "a formula of --pair-formula is empty", "eine Formel von --pair-formula ist leer"},
    {kCannotWriteStandardOutput, "cannot write to standard output",
     "die Standardausgabe kann nicht geschrieben werden"},
    {kPngToTerminal, "will not write a PNG picture to a terminal; give -o FILE.png or redirect standard output",
     "ein PNG-Bild wird nicht auf ein Terminal geschrieben; bitte -o DATEI.png angeben oder die Standardausgabe "
     "umleiten"},
    {kPdfToTerminal, "will not write a PDF file to a terminal; give -o FILE.pdf or redirect standard output",
     "eine PDF-Datei wird nicht auf ein Terminal geschrieben; bitte -o DATEI.pdf angeben oder die Standardausgabe "
     "umleiten"},
    {kTryHelp, "Try 'molvana-draw --help' for more information.", "Mehr dazu mit 'molvana-draw --help'."},
    {kCannotWriteInto, "cannot write into %1: %2", "in %1 kann nicht geschrieben werden: %2"},
    {kCannotWriteIntoNotFolder, "cannot write into %1: not a folder",
     "in %1 kann nicht geschrieben werden: kein Ordner"},
    {kCannotWrite, "cannot write %1: %2", "%1 kann nicht geschrieben werden: %2"},
    {kInterruptedBySignal, "interrupted by a signal", "durch ein Signal unterbrochen"},
    {kCannotWriteSpecialFile, "cannot write %1: not a file but a device, FIFO or socket",
     "%1 kann nicht geschrieben werden: dort steht keine Datei, sondern ein Gerät, eine Pipe oder ein Socket"},
    {kCannotWriteOpenStream, "cannot write %1: it stands for an output the program has open, not for a file",
     "%1 kann nicht geschrieben werden: der Name steht für eine Ausgabe des Programms selbst, nicht für eine Datei"},
    {kAllStopped, "%1 (stopped; %2 of %3 files written)", "%1 (abgebrochen; %2 von %3 Dateien geschrieben)"},
    {kNoCompoundNamed, "no compound of the catalogue is named %1 ('molvana-draw --list' lists all names). %2",
     "keine Verbindung des Katalogs heißt %1 ('molvana-draw --list' zeigt alle Namen). %2"},
    {kNoCompoundNamedDidYouMean,
     "no compound of the catalogue is named %1; did you mean %2? ('molvana-draw --list' lists all names). %3",
     "keine Verbindung des Katalogs heißt %1; gemeint ist vielleicht %2? ('molvana-draw --list' zeigt alle Namen). %3"},
    {kCaptionWithoutPicture, "--caption is for --formula, --name, --pair and --pair-formula",
     "--caption gilt nur für --formula, --name, --pair und --pair-formula"},
    {kUnknownCaption, "unknown caption %1; give formula or condensed",
     "unbekannte Beschriftung %1; bitte formula oder condensed angeben"},
    {kNameFitsSeveral,
     "%1 fits %2 compounds of the catalogue: %3; give one whole name ('molvana-draw --list' lists all names)",
     "%1 passt auf %2 Verbindungen des Katalogs: %3; bitte einen ganzen Namen angeben ('molvana-draw --list' zeigt "
     "alle Namen)"},
    {kFormulaNotWindows1252, "the formula has a character without a Windows-1252 byte (or is not valid UTF-8)",
     "die Formel enthält ein Zeichen ohne Windows-1252-Byte (oder ist kein gültiges UTF-8)"},
    {kFormulaTooLong, "the formula is %1 characters long; at most %2 are allowed",
     "die Formel ist %1 Zeichen lang; höchstens %2 sind erlaubt"},
    {kNameTooLong, "the name is %1 bytes long; at most %2 are allowed",
     "der Name ist %1 Bytes lang; höchstens %2 sind erlaubt"},
    {kPngNoOffscreenPlatform, "cannot make the PNG picture: Qt could not start its offscreen platform (%1)",
     "das PNG-Bild kann nicht erstellt werden: Qt konnte seine Offscreen-Plattform nicht starten (%1)"},
    {kPictureNeedsGuiApplication, "cannot make the %1 picture: %1 pictures need a graphical Qt application",
     "das %1-Bild kann nicht erstellt werden: %1-Bilder brauchen eine grafische Qt-Anwendung"},
    {kPngOutOfMemory, "cannot make the PNG picture: there is not enough memory to encode it",
     "das PNG-Bild kann nicht erstellt werden: der Speicher reicht nicht, um es zu kodieren"},
    {kPngNotEncoded, "cannot make the PNG picture: it could not be encoded",
     "das PNG-Bild kann nicht erstellt werden: es ließ sich nicht kodieren"},
    {kPngImageEmpty, "cannot make the PNG picture: the image is empty",
     "das PNG-Bild kann nicht erstellt werden: das Bild ist leer"},
    {kPdfPageNotPainted, "cannot make the PDF picture: its page cannot be painted",
     "das PDF-Bild kann nicht erstellt werden: seine Seite lässt sich nicht zeichnen"},
    {kPdfEmpty, "cannot make the PDF picture: the PDF file came out empty",
     "das PDF-Bild kann nicht erstellt werden: die PDF-Datei ist leer geblieben"},
    {kPageNotPainted, "the page cannot be painted", "die Seite lässt sich nicht zeichnen"},
    {kPageTooSmall, "the page is too small for the picture", "die Seite ist zu klein für das Bild"},
    {kTextJobFormat, "%1 writes text and takes no --format but json",
     "%1 schreibt Text und nimmt kein --format außer json"},
    {kTextJobScale, "%1 writes text and takes no --scale", "%1 schreibt Text und nimmt kein --scale"},
    {kWithFactsMisplaced, "--with-facts is for --formula, --name, --pair and --pair-formula",
     "--with-facts gilt nur für --formula, --name, --pair und --pair-formula"},
    {kJsonForPicture,
     "--format json is for --list, --facts, --facts-formula and --compare; a picture is svg, png or pdf",
     "--format json gilt für --list, --facts, --facts-formula und --compare; ein Bild ist svg, png oder pdf"},
    {kMissingJob,
     "missing --formula STRING, --name NAME, --pair NAME1 NAME2, --pair-formula STRING1 STRING2, --facts NAME, "
     "--facts-formula STRING, --compare NAME1 NAME2, --list, --all DIR or --quiz SEED",
     "es fehlt --formula FORMEL, --name NAME, --pair NAME1 NAME2, --pair-formula FORMEL1 FORMEL2, --facts NAME, "
     "--facts-formula FORMEL, --compare NAME1 NAME2, --list, --all ORDNER oder --quiz STARTWERT"},
    {kOnlyOneJob,
     "give only one of --formula, --name, --pair, --pair-formula, --facts, --facts-formula, --compare, --list, "
     "--all and --quiz",
     "nur eine Angabe von --formula, --name, --pair, --pair-formula, --facts, --facts-formula, --compare, --list, "
     "--all und --quiz ist möglich"},
    {kCompareNameEmpty, "a name of --compare is empty", "ein Name von --compare ist leer"},
    {kFirstFormulaUnreadable, "the first formula of --pair-formula cannot be read: %1",
     "die erste Formel von --pair-formula ist nicht lesbar: %1"},
    {kFirstFormulaWarning, "warning: in the first formula, %1; it is drawn as written",
     "Warnung zur ersten Formel: %1; sie wird gezeichnet, wie sie dasteht"},
    {kSecondFormulaUnreadable, "the second formula of --pair-formula cannot be read: %1",
     "die zweite Formel von --pair-formula ist nicht lesbar: %1"},
    {kSecondFormulaWarning, "warning: in the second formula, %1; it is drawn as written",
     "Warnung zur zweiten Formel: %1; sie wird gezeichnet, wie sie dasteht"},
    {kFormulaUnreadable, "the formula cannot be read: %1", "die Formel ist nicht lesbar: %1"},
    {kFormulaWarning, "warning: %1; the formula is drawn as written",
     "Warnung: %1; die Formel wird gezeichnet, wie sie dasteht"},
    {kFactsMolecularFormula, "molecular formula: %1", "Summenformel: %1"},
    {kFactsMolarMass, "molar mass: %1", "Molare Masse: %1"},
    {kFactsClasses, "compound classes: %1", "Stoffklassen: %1"},
    // The --quiz option and its worksheet.
    {kQuizFormat, "--quiz writes json or pdf, not %1", "--quiz schreibt json oder pdf, nicht %1"},
    {kQuizOptionWithoutQuiz, "%1 is for --quiz", "%1 gilt nur f\u00FCr --quiz"},
    {kQuizTakesNoOption, "--quiz takes no %1", "--quiz nimmt kein %1"},
    {kWorksheetTitle, "Practice: %1 questions", "\u00DCbungsblatt: %1 Fragen"},
    {kWorksheetNameLine, "Name: ____________________   Date: ____________",
     "Name: ____________________   Datum: ____________"},
    {kWorksheetAnswerLine, "Answer: ______________________________", "Antwort: ______________________________"},
    {kWorksheetAnswers, "Answers", "L\u00F6sungen"},
    {kWorksheetSet, "Set %1, seed %2", "Satz %1, Startwert %2"},
    // %1: the error number the system gave.
    {kSystemErrorNumber, "error %1", "Systemfehler Nr. %1"},
};

}  // namespace

// Hands out a view of the table itself and copies no entry: kEntries has static storage and its
// texts are literals, so the span and the texts in it stay valid for the whole run. The length
// comes from the array's type, so a new entry is counted with no change here. A reader of the span
// has to go by each entry's id and not by its position: index 0 is kFormulaEmpty, while the
// MessageId with the value 0 is kClassAlkane.
std::span<const MessageEntry> ExporterMessages() { return kEntries; }
// The array behind this span is filled at compile time, one element for each entry and in the
// table's order: index 5 of kEntries, kUnknownOption, becomes {kUnknownOption, "unbekannte Option
// %1"}. For that kEntries has to be constexpr, as its texts are read during compilation, and has
// to have static storage, as the template takes it by reference. The unnamed namespace makes it
// this file's own object, so the tables of the other parts can use the same name and still get
// arrays of their own. The span points into that lasting array; one over a local copy would
// dangle.
std::span<const MessageInLanguage> ExporterMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
// Has the same ids at the same indexes as the German list. Some facts are fixed wording here and
// not arguments: kScaleOutOfRange spells out 1 to 8 in both languages, so with the argument "9" it
// reads "--scale needs a whole number from 1 to 8, not 9", and another range means editing both
// texts. kFormulaTooLong, by contrast, takes its limit as %2. The ten job options are listed by
// hand in kMissingJob and again in kOnlyOneJob, so a further job means changing four texts, two in
// each language.
std::span<const MessageInLanguage> ExporterMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
