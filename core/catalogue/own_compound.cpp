/*
 * Turns typed text into a compound by trying three readings in a fixed order: a name looked up in
 * the compounds given, a formula string, then a name for the parser. The first reading that
 * succeeds ends the work. When both the formula reader and the parser fail, their two faults are
 * weighed against each other to decide which one is reported. The result holds either a compound
 * or a fault.
 */
#include "core/catalogue/own_compound.h"

#include <algorithm>

#include "core/catalogue/name_lookup.h"
#include "core/chem/fault_text.h"
#include "core/chem/reader.h"
#include "core/names/formula_writer.h"
#include "core/names/name_parser.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"

namespace molvana {

namespace {

OwnCompound Fault(std::string message, size_t position = 0, size_t length = 0) {
    return {std::nullopt, OwnCompoundFault{std::move(message), position, length}};
}

OwnCompound FormulaFault(const chem::ReadFault& fault, Language language) {
    const MessageId id =
        chem::IsUnreadable(fault) ? MessageId::kOwnFormulaUnreadable : MessageId::kOwnFormulaNoMolecule;
    return Fault(Message(id, language, {chem::FaultText(fault, language)}), fault.position,
                 std::max<size_t>(1, fault.text.size()));
}

// A text the reader fails on at its very first byte or group is taken for a
// name that the parser could not read; one it reads further is a formula
// string with a mistake in it.
bool MeantAsFormula(const chem::ReadFault& fault) { return !chem::IsUnreadable(fault) || fault.position > 1; }

// Compares spelling, not molecules: another way of writing the same molecule gives nullptr. The
// pointer leads into the list, so the caller copies the row.
const Compound* CompoundOfFormula(std::string_view formula, std::span<const Compound> compounds) {
    const auto found = std::find_if(compounds.begin(), compounds.end(),
                                    [formula](const Compound& compound) { return compound.formula == formula; });
    return found != compounds.end() ? &*found : nullptr;
}

}  // namespace

OwnCompound ReadOwnCompound(std::string_view text, Language language, std::span<const Compound> compounds) {
    while (!text.empty() && IsBlankCp1252(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && IsBlankCp1252(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return Fault(Message(MessageId::kOwnCompoundEmpty, language));

    // Candidates without a single match are passed over, and the text goes on to the readings
    // below.
    if (const NameLookup lookup = LookUpName(text, compounds); lookup.compound != nullptr)
        return {*lookup.compound, {}};

    const std::string formula = HashAsTripleBonds(text);
    const chem::Reading reading = chem::ReadFormula(formula);
    if (!reading.fault) {
        if (const Compound* row = CompoundOfFormula(formula, compounds)) return {*row, {}};
        return {Compound{formula, std::string(text)}, {}};
    }

    const names::NameReading name = names::ParseName(text, language);
    if (name.fault) {
        // An unreadable fault at position 1 leads to the parser's complaint; the same fault at
        // position 3 leads to the formula's.
        if (MeantAsFormula(*reading.fault)) return FormulaFault(*reading.fault, language);
        return Fault(Cp1252ToUtf8(name.fault->message), name.fault->position,
                     std::max<size_t>(1, name.fault->part.size()));
    }
    const names::FormulaWriting writing = names::WriteFormula(name.molecule, language);
    // A name can parse and still have no formula string; the writer's refusal then says why.
    if (writing.formula.empty())
        return Fault(Message(MessageId::kOwnNameOutsideNotation, language, {Cp1252ToUtf8(writing.refusal)}));
    return {Compound{writing.formula, std::string(text)}, {}};
}

}  // namespace molvana
