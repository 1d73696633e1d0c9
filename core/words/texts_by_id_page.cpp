// The page's texts: German alone, and without the exporter's help
// (messages_usage.cpp), which the page never shows; a request in English is
// answered in German. The compound classes' English names, which a quiz
// topic may give, come from ChemMessageText.
#include "core/words/texts_by_id.h"

namespace molvana {

namespace {

constexpr auto kPageTables = [] {
    std::array<std::span<const MessageInLanguage> (*)(), std::size(kGermanTexts) - 1> tables{};
    size_t n = 0;
    for (auto table : kGermanTexts)
        if (table != UsageMessagesGerman) tables[n++] = table;
    return tables;
}();

}  // namespace

const TextsById& GermanTextsById() {
    static const TextsById texts = CollectTexts<kPageTables>();
    return texts;
}

const TextsById& EnglishTextsById() { return GermanTextsById(); }

}  // namespace molvana
