// The page's fixed labels: its buttons, fields, headings and their tips.
// The page's build writes them into the HTML (web/tools/assemble.mjs), so
// that they paint with the first drawing; the page's module does not carry
// them. Labels the window shows alike are the window's messages.
#include "core/words/message_table.h"

namespace molvana {

namespace {

using enum MessageId;

constexpr MessageEntry kEntries[] = {
    {kPageDescription, "Compare the structural formulas of organic compounds, two at a time",
     "Strukturformeln organischer Verbindungen vergleichen, zwei zugleich"},
    {kPageFind, "Search", "Suchen"},
    {kPageFindTip, "Search by name or formula (Ctrl+F)", "Suchen nach Name oder Formel (Strg+F)"},
    {kPageCopy, "Copy", "Kopieren"},
    {kPageCopyTip, "Copy picture (Ctrl+C)", "Bild kopieren (Strg+C)"},
    {kPagePng, "PNG", "PNG"},
    {kPagePngTip, "Save picture as PNG (Ctrl+S)", "Bild als PNG speichern (Strg+S)"},
    {kPageSvg, "SVG", "SVG"},
    {kPageSvgTip, "Save picture as SVG", "Bild als SVG speichern"},
    {kPagePrint, "Print", "Drucken"},
    {kPagePrintTip, "Print (Ctrl+P)", "Drucken (Strg+P)"},
    {kPageLink, "Link", "Link"},
    {kPageLinkTip, "Copy a link to this pair", "Link auf dieses Paar kopieren"},
    {kPageFacts, "Fact sheet", "Steckbrief"},
    {kPageFactsTip, "Show fact sheet: molecular formula, molar mass, compound classes (Ctrl+I)",
     "Steckbrief anzeigen: Summenformel, molare Masse, Stoffklassen (Strg+I)"},
    {kPageCondensedTip, "Caption as a condensed structural formula, as in the textbook (C\u2086H\u2085\u2013COOH)",
     "Beschriftung als Halbstrukturformel wie im Schulbuch (C\u2086H\u2085\u2013COOH)"},
    {kPagePresentationTip, "Presentation (F11)", "Pr\u00E4sentation (F11)"},
    {kPagePracticeTip, "Practise: names, structures, compound classes, relations, molecular formulas (F9)",
     "\u00DCben: Namen, Strukturen, Stoffklassen, Beziehungen, Summenformeln (F9)"},
    {kPageOwnPlaceholder, "Name or formula, e.g. 3-Methylhexan", "Name oder Formel, z. B. 3-Methylhexan"},
    {kPageOwnTip, "Type a name or formula; Enter draws it in the chosen pane",
     "Name oder Formel eingeben; Enter zeichnet sie im gew\u00E4hlten Bereich"},
    {kPageOwnPane, "Draw in the pane", "Zeichnen im Bereich"},
    {kPageClose, "Close", "Beenden"},
    {kPagePresentationCloseTip, "End the presentation (Esc, F11)", "Pr\u00E4sentation beenden (Esc, F11)"},
    {kPagePracticeNewSet, "New set", "Neuer Satz"},
    {kPagePracticeNewSetTip, "Choose the kinds of question and the topic, a link for the class",
     "Fragenarten und Thema w\u00E4hlen, Link f\u00FCr die Klasse"},
    {kPagePracticeCloseTip, "Stop practising (Esc)", "\u00DCben beenden (Esc)"},
    {kPagePracticeAnswer, "Answer", "Antwort"},
    {kPagePracticeAnswers, "Answers", "Antworten"},
    {kPagePracticeCodeNote, "You can show the result code to your teacher; the page sends nothing away.",
     "Den Ergebniscode k\u00F6nnen Sie der Lehrkraft zeigen; die Seite sendet nichts weg."},
    {kPagePracticeAgain, "Once more", "Noch einmal"},
    {kPagePracticeKinds, "Kinds of question", "Fragenarten"},
    {kPagePracticeKindName, "Name of the structure shown (typed)", "Name der gezeigten Struktur (eintippen)"},
    {kPagePracticeKindNameChoice, "Name of the structure shown (one of four)",
     "Name der gezeigten Struktur (aus vier)"},
    {kPagePracticeKindStructure, "Structure for the name (one of four)", "Struktur zum Namen (aus vier)"},
    {kPagePracticeKindClass, "Compound class", "Stoffklasse"},
    {kPagePracticeKindRelation, "How are two compounds related?", "Wie h\u00E4ngen zwei Verbindungen zusammen?"},
    {kPagePracticeKindFormula, "Molecular formula (typed)", "Summenformel (eintippen)"},
    {kPagePracticeTopic, "Topic", "Thema"},
    {kPagePracticeTopicType, "Kind of topic", "Art des Themas"},
    {kPagePracticeTopicAll, "the whole catalogue", "der ganze Katalog"},
    {kPagePracticeTopicClass, "a compound class", "eine Stoffklasse"},
    {kPagePracticeTopicFormula, "a molecular formula", "eine Summenformel"},
    {kPagePracticeTopicSeries, "a homologous series, named after", "eine homologe Reihe, benannt nach"},
    {kPagePracticeTopicPlaceholder, "e.g. Alkohol, C4H10O, Ethanol", "z. B. Alkohol, C4H10O, Ethanol"},
    {kPagePracticeCount, "Number of questions", "Anzahl der Fragen"},
    {kPagePracticeStart, "Start", "Starten"},
    {kPagePracticeMakeLink, "Copy the link for the class", "Link f\u00FCr die Klasse kopieren"},
    {kPagePracticeLink, "Link for the class", "Link f\u00FCr die Klasse"},
    {kPageAbout, "About Molvana and the font", "\u00DCber Molvana und die Schrift"},
    {kPageAboutSoftware,
     "Molvana %1, free software under the GNU General Public License, version 3 or later. The page loads nothing "
     "from other servers and sends nothing; what you choose stays on this device.",
     "Molvana %1, freie Software unter der GNU General Public License, Version 3 oder sp\u00E4ter. Die Seite l\u00E4dt "
     "nichts von fremden Servern und sendet nichts; was Sie w\u00E4hlen, bleibt auf diesem Ger\u00E4t."},
    {kPageAboutFont, "The font is a subset of DejaVu Sans (Debian package fonts-dejavu-core), under this licence:",
     "Die Schrift ist ein Auszug aus DejaVu Sans (Debian-Paket fonts-dejavu-core), unter dieser Lizenz:"},
};

}  // namespace

// Returns the rows with both languages side by side, for a caller that wants to choose or compare
// them itself. The array lies in an unnamed namespace, so the other message files can each have a
// kEntries of their own, and this function is the way to reach this one from outside.
std::span<const MessageEntry> PageLabelMessages() { return kEntries; }
// Gives the German column alone. This function is not among kPageTables, so CollectTexts never
// copies these labels into the page's array by id. Unless a listed table also sets such an id,
// looking it up there yields an empty text and no error. A label that the running page has to look
// up must therefore be in one of the listed tables.
std::span<const MessageInLanguage> PageLabelMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
// Gives the English column alone, taken from the same rows as the German one, so a label added to
// kEntries appears in both. kEntries is passed as a template argument, which is why it has to be a
// constant with static storage and cannot be filled while the program runs.
std::span<const MessageInLanguage> PageLabelMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
