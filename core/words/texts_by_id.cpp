// The programs' texts: every part, in German and English.
#include "core/words/texts_by_id.h"

namespace molvana {

const TextsById& GermanTextsById() {
    static const TextsById texts = CollectTexts<kGermanTexts>();
    return texts;
}

const TextsById& EnglishTextsById() {
    static const TextsById texts = CollectTexts<kEnglishTexts>();
    return texts;
}

}  // namespace molvana
