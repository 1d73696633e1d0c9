// The page's own words: its messages and the title a bookmark takes.
#include "core/words/message_table.h"

namespace molvana {

namespace {

using enum MessageId;

// Each row holds an id, the English text and the German text, in that order. Both texts need the
// same placeholders, since one set of values has to fit either language: kLinkNamesTwoUnknown has
// %1 and %2 twice over. Some rows quote button labels, such as "SVG" and "Copy", which are kept in
// the page's label table, so renaming a button means changing these sentences too.
constexpr MessageEntry kEntries[] = {
    {kLinkNamesOneUnknown, "The link names %1; Molvana has no such compound.",
     "Der Link nennt %1; diese Verbindung gibt es in Molvana nicht."},
    {kLinkNamesTwoUnknown, "The link names %1 and %2; Molvana has no such compounds.",
     "Der Link nennt %1 und %2; diese Verbindungen gibt es in Molvana nicht."},
    {kPageTitle, "%1 and %2 \u2013 Molvana", "%1 und %2 \u2013 Molvana"},
    {kFactsShown, "Fact sheet shown", "Steckbrief eingeblendet"},
    {kFactsHidden, "Fact sheet hidden", "Steckbrief ausgeblendet"},
    {kPictureCopied, "Picture copied: %1.", "Bild kopiert: %1."},
    {kPictureDownloadedInstead,
     "The browser does not let the picture onto the clipboard here (as when the page is opened as a file). It is "
     "downloaded as the file \"%1\" instead.",
     "Der Browser l\u00E4sst das Bild hier nicht in die Zwischenablage (etwa wenn die Seite als Datei ge\u00F6ffnet "
     "ist). Es wird stattdessen als Datei \u201E%1\u201C heruntergeladen."},
    {kPictureNeitherCopiedNorMade, "The picture could neither be copied nor made as PNG. Try \"SVG\".",
     "Das Bild lie\u00DF sich weder kopieren noch als PNG erzeugen. Versuchen Sie \u201ESVG\u201C."},
    {kFileNotMade, "\"%1\" could not be made. Try \"SVG\".",
     "\u201E%1\u201C lie\u00DF sich nicht erzeugen. Versuchen Sie \u201ESVG\u201C."},
    {kLinkCopied, "Link copied; it opens exactly this pair.", "Link kopiert; er \u00F6ffnet genau dieses Paar."},
    {kLinkInAddressBar, "The link to this pair is in the address bar: %1",
     "Der Link auf dieses Paar steht in der Adresszeile: %1"},
    {kInsecureContext,
     "This page comes over http without s: here it does not work offline, and \u201cCopy\u201d downloads the picture "
     "instead of putting it on the clipboard. Over https both work.",
     "Diese Seite kommt \u00FCber http ohne s: ohne Netz geht sie hier nicht, und \u201EKopieren\u201C l\u00E4dt das "
     "Bild "
     "herunter, statt es in die Zwischenablage zu legen. \u00DCber https geht beides."},
    {kPresentationUpperPrevious, "Previous compound of the upper list (Up)",
     "Vorige Verbindung der oberen Liste (\u2191)"},
    {kPresentationUpperNext, "Next compound of the upper list (Down)",
     "N\u00E4chste Verbindung der oberen Liste (\u2193)"},
    {kPresentationLowerPrevious, "Previous compound of the lower list (Shift+Up)",
     "Vorige Verbindung der unteren Liste (Umschalt+\u2191)"},
    {kPresentationLowerNext, "Next compound of the lower list (Shift+Down)",
     "N\u00E4chste Verbindung der unteren Liste (Umschalt+\u2193)"},
};

}  // namespace

// Gives whole rows, with both languages in each. The span owns nothing; it points at a constant
// array that lasts as long as the program.
std::span<const MessageEntry> PageMessages() { return kEntries; }
// This is the table the page's look-up reads. Its address stands in kPageTables, so it must keep
// taking no arguments and returning this span type.
std::span<const MessageInLanguage> PageMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
// The page's EnglishTextsById hands back the German texts, so no look-up there reads this table.
std::span<const MessageInLanguage> PageMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
