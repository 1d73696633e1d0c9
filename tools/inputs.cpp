#include "tools/inputs.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/name_lookup.h"
#include "core/names/formula_writer.h"
#include "core/names/name_parser.h"
#include "core/scene/pane.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"
#include "core/error/error.h"
#include "export/messages.h"
#include "core/text/quoted.h"

namespace molvana {

namespace {

// At most this many candidates are named in a message.
constexpr size_t kNamedCandidates = 8;

std::string QuotedNames(const std::vector<std::string>& names) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) list += (i ? ", \"" : "\"") + Cp1252ToUtf8(names[i]) + "\"";
    return list;
}

// A name that is no compound's and that the parser cannot read: why not,
// and the one name it may mean, or else the names nearest to it.
Error UnknownName(const std::string& utf8Name, const std::optional<std::string>& name,
                  const std::vector<const Compound*>& candidates, const std::string& reason) {
    const auto suggestions =
        candidates.size() == 1 ? std::vector<std::string>{candidates.front()->name} : CloseNames(name.value_or(utf8Name));
    if (suggestions.empty())
        return UsageError(MessageId::kNoCompoundNamed,
                          {Quoted(utf8Name), reason});
    return UsageError(
        MessageId::kNoCompoundNamedDidYouMean,
        {Quoted(utf8Name), QuotedNames(suggestions), reason});
}

// A name that fits several compounds: a part of their names, or their
// names but for letter case.
Error AmbiguousName(const std::string& utf8Name, const std::vector<const Compound*>& candidates) {
    std::vector<std::string> names;
    for (size_t i = 0; i < std::min(candidates.size(), kNamedCandidates); ++i) names.push_back(candidates[i]->name);
    std::string list = QuotedNames(names);
    if (candidates.size() > kNamedCandidates) list += ", ...";
    return UsageError(
        MessageId::kNameFitsSeveral,
        {Quoted(utf8Name), std::to_string(candidates.size()), list});
}

// The name in composed form (NFC) without the blanks around it: a name
// pasted from some documents or typed on some systems writes "ä" as "a" and a
// combining diaeresis, which the catalogue's single-byte names cannot hold,
// and a pasted name may bring a blank of any kind along. Bytes that are not
// UTF-8 stay as they are, for the message to quote.
std::string Composed(const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    if (text.toStdString() != utf8) return utf8;
    return text.trimmed().normalized(QString::NormalizationForm_C).toStdString();
}

}  // namespace

std::string FormulaFromArgument(const std::string& utf8) {
    std::optional<std::string> bytes = Utf8ToCp1252(utf8);
    if (!bytes)
        throw UsageError(MessageId::kFormulaNotWindows1252);
    bytes = HashAsTripleBonds(*bytes);
    if (bytes->size() > kMaxFormulaBytes)
        throw UsageError(MessageId::kFormulaTooLong, {std::to_string(bytes->size()), std::to_string(kMaxFormulaBytes)});
    return std::move(*bytes);
}

Compound CompoundOfName(const std::string& utf8Name) {
    if (utf8Name.size() > kMaxFormulaBytes)
        throw UsageError(MessageId::kNameTooLong, {std::to_string(utf8Name.size()), std::to_string(kMaxFormulaBytes)});
    const std::optional<std::string> name = Utf8ToCp1252(Composed(utf8Name));
    const NameLookup found = name ? LookUpName(*name) : NameLookup{};
    if (found.compound != nullptr) return *found.compound;
    if (found.candidates.size() > 1) throw AmbiguousName(utf8Name, found.candidates);
    if (!name) throw UnknownName(utf8Name, name, found.candidates, "");
    const names::NameReading reading = names::ParseName(*name, MessageLanguage());
    if (reading.fault) throw UnknownName(utf8Name, name, found.candidates, Cp1252ToUtf8(reading.fault->message));
    const names::FormulaWriting writing = names::WriteFormula(reading.molecule, MessageLanguage());
    if (writing.formula.empty())
        throw UsageError(MessageId::kNameOutsideNotation,
                         {Quoted(utf8Name), Cp1252ToUtf8(writing.refusal)});
    return {writing.formula, *name};
}

std::string FormulaOfName(const std::string& utf8Name) { return CompoundOfName(utf8Name).formula; }

std::string CatalogueListing() {
    std::string text;
    size_t row = 0;
    for (const Compound& compound : Compounds())
        text += std::to_string(row++) + "\t" + Cp1252ToUtf8(PaneCaption(compound.formula)) + "\t" +
                Cp1252ToUtf8(compound.name) + "\n";
    return text;
}

}  // namespace molvana
