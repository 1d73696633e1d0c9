#pragma once

namespace molvana::chem {

// The language of a text helper's result; each front end passes its own.
enum class Language { kGerman, kEnglish };

}  // namespace molvana::chem
