// The page's texts: German alone, from the tables of the parts the page
// shows. The exporter's, its help's and the window's tables are not built
// into the page (CMakeLists.txt); a request in English is answered in
// German. The compound classes' English names, which a quiz topic may give,
// come from ClassNameText.
#include "core/words/texts_by_id.h"

namespace molvana {

namespace {

constexpr std::span<const MessageInLanguage> (*kPageTables[])() = {
    ClassMessagesGerman, ChemMessagesGerman,   FaultMessagesGerman, NameMessagesGerman,
    PairMessagesGerman,  SearchMessagesGerman, PageMessagesGerman,  QuizMessagesGerman,
};

}  // namespace

const TextsById& GermanTextsById() {
    static const TextsById texts = CollectTexts<kPageTables>();
    return texts;
}

const TextsById& EnglishTextsById() { return GermanTextsById(); }

}  // namespace molvana
