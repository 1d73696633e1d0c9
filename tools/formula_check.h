// A formula string from the command line held against the notation's
// reader: one outside the notation is refused, one whose bonds do not add
// up is drawn with a warning.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/chem/read_fault.h"
#include "core/words/messages.h"

namespace molvana {

// The reader's fault in the user's language; a long group is cut short.
std::string FaultInWords(const chem::ReadFault& fault);

// Throws a usage Error with `message` (its %1 the fault in
// words) when the fault is that of a string outside the notation.
void RefuseUnreadable(const std::optional<chem::ReadFault>& fault, MessageId message);

// The formula of --formula or --pair-formula as the renderer reads it (see
// FormulaFromArgument), refused with `refusal` when the reader cannot read
// it. When its bonds do not add up, adds `warning` (its %1 the
// fault in words) in the user's language to warnings.
std::string DrawableFormula(const std::string& utf8, MessageId refusal, MessageId warning,
                            std::vector<std::string>& warnings);

}  // namespace molvana
