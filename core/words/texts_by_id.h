// Each language's texts by message id, made at the first look-up in that
// language from its tables alone (message_table.h).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/words/message_table.h"
#include "core/words/messages.h"

namespace molvana {

using TextsById = std::array<std::string_view, static_cast<size_t>(MessageId::kCount)>;

template <const auto& tables>
TextsById CollectTexts() {
    TextsById byId{};
    for (auto table : tables)
        for (const MessageInLanguage& entry : table()) byId[static_cast<size_t>(entry.id)] = entry.text;
    return byId;
}

// The texts the program shows, by id: every part's in each language
// (texts_by_id.cpp); in the page's build (texts_by_id_page.cpp) German
// alone, so that the page carries no English text, and without the
// exporter's, its help's and the window's tables.
const TextsById& GermanTextsById();
const TextsById& EnglishTextsById();

}  // namespace molvana
