#include "core/catalogue/typed_compound.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "core/catalogue/former_names.h"
#include "core/catalogue/search_keys.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/chem/canonical_form.h"
#include "core/chem/fault_text.h"
#include "core/chem/reader.h"
#include "core/names/formula_writer.h"
#include "core/names/name_parser.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"
#include "core/text/quoted.h"

namespace molvana {

namespace {

// Typed text is quoted in a fault with at most so many characters.
constexpr size_t kQuotedChars = 60;

TypedCompound Fault(std::string message, size_t start = 0, size_t length = 0) {
    TypedCompound typed;
    typed.fault = std::move(message);
    typed.faultStart = start;
    typed.faultLength = length;
    return typed;
}

// The length of the UTF-8 sequence that `lead` begins, or 1 for a byte that
// begins none.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The fault for text the code page cannot hold: the first character
// without a Windows-1252 byte (or the first byte that is not UTF-8).
TypedCompound CharacterFault(std::string_view utf8, Language language) {
    size_t characters = 0;
    for (size_t at = 0; at < utf8.size(); ++characters) {
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        const std::string_view character = utf8.substr(at, length);
        if (!Utf8ToCp1252(character)) {
            return Fault(Message(MessageId::kTypedCharacterUnknown, language,
                                 {Message(MessageId::kQuoted, language, {Printable(character, 1)}),
                                  std::to_string(characters + 1)}),
                         characters, 1);
        }
        at += length;
    }
    return Fault(Message(MessageId::kTypedCharacterUnknown, language, {"?", "1"}));
}

bool IsLowerCaseLetter(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || byte == 0xDF || byte == 0xE4 || byte == 0xF6 || byte == 0xFC;
}

// Every name holds a run of lower-case letters; a formula string holds at
// most one after an element's capital ("Cl", "Br").
bool LooksLikeFormula(std::string_view text) {
    for (size_t i = 1; i < text.size(); ++i)
        if (IsLowerCaseLetter(static_cast<unsigned char>(text[i - 1])) &&
            IsLowerCaseLetter(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// The row whose molecule has the canonical form `form`: of several, the
// first whose name gives `stereo`, else the first.
int RowOfMolecule(const std::string& form, std::string_view stereo, std::span<const Compound> compounds) {
    int first = -1;
    for (size_t row = 0; row < compounds.size(); ++row) {
        if (MoleculeFormOfFormula(compounds[row].formula) != form) continue;
        if (StereoDescriptorOf(compounds[row].name) == stereo) return static_cast<int>(row);
        if (first < 0) first = static_cast<int>(row);
    }
    return first;
}

TypedCompound Found(int row, std::span<const Compound> compounds) {
    TypedCompound typed;
    typed.compound = compounds[static_cast<size_t>(row)];
    typed.row = row;
    return typed;
}

TypedCompound Outside(std::string formula, std::string name) {
    TypedCompound typed;
    typed.compound = {std::move(formula), std::move(name)};
    return typed;
}

// At most so many groups are put in parentheses for the reader.
constexpr int kMostParenthesesAdded = 8;

// The formula read as typed, or with the groups the notation writes in
// parentheses put in them as the reader asks ("CH3-CH2-OH" as
// "CH3-CH2-(OH)"); a string that still does not read gives the fault of the
// string as typed.
chem::Reading ReadWithParentheses(std::string& formula) {
    const std::string typed = formula;
    chem::Reading first = chem::ReadFormula(formula);
    chem::Reading reading = first;
    for (int added = 0; reading.fault && reading.fault->id == chem::FaultId::kNeedsParentheses &&
                        reading.fault->position > 0 && added < kMostParenthesesAdded;
         ++added) {
        const size_t start = reading.fault->position - 1;
        formula.insert(std::min(start + reading.fault->text.size(), formula.size()), ")");
        formula.insert(start, "(");
        reading = chem::ReadFormula(formula);
    }
    if (!reading.fault) return reading;
    formula = typed;
    return first;
}

// A reading of the text as a formula string or as a name. `reach` says how
// far it got: the place (from 1) of the part its fault names, or kWhole for
// one that read the whole text, drawn or not.
struct Attempt {
    TypedCompound typed;
    size_t reach = kWhole;

    static constexpr size_t kWhole = static_cast<size_t>(-1);
};

// The first row drawn from `formula` byte for byte, or -1.
int RowOfFormula(const std::string& formula, std::span<const Compound> compounds) {
    for (size_t row = 0; row < compounds.size(); ++row)
        if (compounds[row].formula == formula) return static_cast<int>(row);
    return -1;
}

// A formula string: the catalogue's row drawn from it, else the string as
// typed (with the parentheses the reader asks for), named as typed. The same
// molecule written otherwise is drawn as written: the string says how the
// structure is laid out, and the catalogue keeps such layouts apart too. A
// string that is no molecule (its bonds do not add up) is a fault here,
// where the lists hold only molecules.
Attempt FromFormula(const std::string& text, size_t lead, Language language, std::span<const Compound> compounds) {
    std::string formula = HashAsTripleBonds(text);
    if (const int row = RowOfFormula(formula, compounds); row >= 0) return {Found(row, compounds)};
    const chem::Reading reading = ReadWithParentheses(formula);
    if (reading.fault) {
        const bool unreadable = chem::IsUnreadable(*reading.fault);
        const size_t position = reading.fault->position;
        const size_t start = position > 0 ? position - 1 : 0;
        const size_t length = std::min(std::max<size_t>(reading.fault->text.size(), 1), text.size() - start);
        const MessageId id = unreadable ? MessageId::kTypedFormulaUnreadable : MessageId::kTypedFormulaNoMolecule;
        return {Fault(Message(id, language, {chem::FaultText(*reading.fault, language)}),
                      position > 0 ? lead + start : 0, position > 0 ? length : 0),
                unreadable ? position : Attempt::kWhole};
    }
    if (const int row = RowOfFormula(formula, compounds); row >= 0) return {Found(row, compounds)};
    return {Outside(std::move(formula), text)};
}

// The row named `name` byte for byte, else the first named so but for
// letter case (or once named so).
int RowNamed(const std::string& name, std::span<const Compound> compounds) {
    for (size_t row = 0; row < compounds.size(); ++row)
        if (compounds[row].name == name) return static_cast<int>(row);
    const std::string folded = CaseFolded(name);
    for (size_t row = 0; row < compounds.size(); ++row) {
        if (CaseFolded(compounds[row].name) == folded) return static_cast<int>(row);
        for (std::string_view former : FormerNamesOf(compounds[row].name))
            if (CaseFolded(former) == folded) return static_cast<int>(row);
    }
    return -1;
}

// A name: the compound of that name or of its molecule, else the formula
// string the writer makes of the molecule.
Attempt FromName(const std::string& name, size_t lead, Language language, std::span<const Compound> compounds) {
    if (const int row = RowNamed(name, compounds); row >= 0) return {Found(row, compounds)};
    const names::NameReading reading = names::ParseName(name, language);
    if (reading.fault) {
        const size_t start = reading.fault->position > 0 ? reading.fault->position - 1 : 0;
        return {Fault(Cp1252ToUtf8(reading.fault->message), lead + start,
                      std::min(reading.fault->part.size(), name.size() - start)),
                reading.fault->position};
    }
    const int row = RowOfMolecule(chem::CanonicalForm(reading.molecule), reading.stereo, compounds);
    if (row >= 0) return {Found(row, compounds)};
    names::FormulaWriting writing = names::WriteFormula(reading.molecule, language);
    if (writing.formula.empty()) {
        const std::string quoted = Message(MessageId::kQuoted, language, {Printable(Cp1252ToUtf8(name), kQuotedChars)});
        return {Fault(Message(MessageId::kNameOutsideNotation, language, {quoted, Cp1252ToUtf8(writing.refusal)}), lead,
                      name.size())};
    }
    return {Outside(std::move(writing.formula), name)};
}

}  // namespace

TypedCompound ReadTypedCompound(std::string_view typed, Language language, std::span<const Compound> compounds) {
    const std::optional<std::string> bytes = Utf8ToCp1252(typed);
    if (!bytes) return CharacterFault(typed, language);
    std::string_view text = *bytes;
    size_t lead = 0;
    while (lead < text.size() && IsBlankCp1252(static_cast<unsigned char>(text[lead]))) ++lead;
    text.remove_prefix(lead);
    while (!text.empty() && IsBlankCp1252(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return Fault(Message(MessageId::kTypedTextEmpty, language));
    if (text.size() > kMaxTypedChars) {
        return Fault(Message(MessageId::kTypedTextTooLong, language,
                             {std::to_string(text.size()), std::to_string(kMaxTypedChars)}));
    }
    const std::string trimmed(text);
    // Read as what it looks like; should that fail, as the other. When both
    // fail, the reading that got further says what is wrong: "CH3-CH2-Xyz"
    // is a formula string with a mistake late in it, "Chlorethn" a name.
    const bool formulaFirst = LooksLikeFormula(trimmed);
    const auto read = [&](bool asFormula) {
        return asFormula ? FromFormula(trimmed, lead, language, compounds)
                         : FromName(trimmed, lead, language, compounds);
    };
    Attempt first = read(formulaFirst);
    if (first.typed.Drawn() || first.reach == Attempt::kWhole) return std::move(first.typed);
    Attempt second = read(!formulaFirst);
    return second.typed.Drawn() || second.reach > first.reach ? std::move(second.typed) : std::move(first.typed);
}

}  // namespace molvana
