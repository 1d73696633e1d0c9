// The system's reason for an errno value ("No space left on device") in
// the language of the message it ends, whatever the process's locale and
// the LANGUAGE variable say: a line of the program's is in one language.
#pragma once

#include <string>

namespace molvana {

// The C library's English text, as in the "C" locale.
std::string SystemReasonInEnglish(int systemError);

// The C library's German text where an installed German locale gives one
// and LANGUAGE does not put another language first (the C library would
// follow it); else the program's own words (core/words/german_reasons.h);
// else "Systemfehler Nr. N". UTF-8. The exporter's lines end in it, as the
// system's other programs word the same reason.
std::string SystemReasonInGerman(int systemError);

// The program's own German words first, which a pupil can act on, else as
// SystemReasonInGerman: the window's.
std::string SystemReasonInPlainGerman(int systemError);

}  // namespace molvana
