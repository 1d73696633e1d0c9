/*
 * Reads a formula string and sorts its faults into two outcomes: an unreadable string throws a
 * usage error, any other fault becomes a warning and the formula is still returned.
 */
#include "tools/formula_check.h"

#include "core/chem/fault_text.h"
#include "core/chem/reader.h"
#include "core/error/error.h"
#include "export/messages.h"
#include "tools/inputs.h"

namespace molvana {

namespace {

// Enough of a group to find it by, with its position beside it.
constexpr size_t kMaxGroupShown = 40;

}  // namespace

std::string FaultInWords(const chem::ReadFault& fault) {
    if (fault.text.size() <= kMaxGroupShown) return chem::FaultText(fault, MessageLanguage());
    // Cuts a copy, leaving the caller's fault intact: a group of 50 bytes becomes 40 plus three
    // dots, while one of exactly 40 is shown whole.
    chem::ReadFault shortened = fault;
    shortened.text.resize(kMaxGroupShown);
    shortened.text += "...";
    return chem::FaultText(shortened, MessageLanguage());
}

void RefuseUnreadable(const std::optional<chem::ReadFault>& fault, MessageId message) {
    if (fault && chem::IsUnreadable(*fault)) throw UsageError(message, {FaultInWords(*fault)});
}

std::string DrawableFormula(const std::string& utf8, MessageId refusal, MessageId warning,
                            std::vector<std::string>& warnings) {
    std::string formula = FormulaFromArgument(utf8);
    const chem::Reading reading = chem::ReadFormula(formula);
    RefuseUnreadable(reading.fault, refusal);
    // Unreadable faults have already thrown above.
    if (reading.fault) warnings.push_back(UserMessage(warning, {FaultInWords(*reading.fault)}));
    return formula;
}

}  // namespace molvana
