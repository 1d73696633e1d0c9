#pragma once

#include "core/words/messages.h"

namespace molvana::chem {

// The language of a text helper's result; each front end passes its own.
using Language = molvana::Language;

}  // namespace molvana::chem
