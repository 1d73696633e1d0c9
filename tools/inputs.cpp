#include "tools/inputs.h"

#include <QString>

#include <optional>

#include "core/catalogue/catalogue.h"
#include "core/scene/pane.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"
#include "core/error/error.h"
#include "export/messages.h"
#include "core/text/quoted.h"

namespace molvana {

namespace {

Error UnknownName(const std::string& utf8Name, const std::optional<std::string>& name) {
    const auto suggestions = CloseNames(name.value_or(utf8Name));
    if (suggestions.empty())
        return UsageError(Msg("molvana-draw", "no compound of the catalogue is named %1 ('molvana-draw --list' lists all names)"),
                          {Quoted(utf8Name)});
    std::string names;
    for (size_t i = 0; i < suggestions.size(); ++i) names += (i ? ", \"" : "\"") + Cp1252ToUtf8(suggestions[i]) + "\"";
    return UsageError(
        Msg("molvana-draw", "no compound of the catalogue is named %1; did you mean %2? ('molvana-draw --list' lists all names)"),
        {Quoted(utf8Name), names});
}

// The name in composed form (NFC): a name pasted from some documents or
// typed on some systems writes "ä" as "a" and a combining diaeresis, which
// the catalogue's single-byte names cannot hold. Bytes that are not UTF-8
// stay as they are, for the message to quote.
std::string Composed(const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    if (text.toStdString() != utf8) return utf8;
    return text.normalized(QString::NormalizationForm_C).toStdString();
}

}  // namespace

std::string FormulaFromArgument(const std::string& utf8) {
    std::optional<std::string> bytes = Utf8ToCp1252(utf8);
    if (!bytes)
        throw UsageError(Msg("molvana-draw", "the formula has a character without a Windows-1252 byte (or is not valid UTF-8)"));
    bytes = HashAsTripleBonds(*bytes);
    if (bytes->size() > kMaxFormulaBytes)
        throw UsageError(Msg("molvana-draw", "the formula is %1 characters long; at most %2 are allowed"), {std::to_string(bytes->size()), std::to_string(kMaxFormulaBytes)});
    return std::move(*bytes);
}

std::string FormulaOfName(const std::string& utf8Name) {
    if (utf8Name.size() > kMaxFormulaBytes)
        throw UsageError(Msg("molvana-draw", "the name is %1 bytes long; at most %2 are allowed"), {std::to_string(utf8Name.size()), std::to_string(kMaxFormulaBytes)});
    const std::optional<std::string> name = Utf8ToCp1252(Composed(utf8Name));
    const Compound* found = name ? FindCompound(*name) : nullptr;
    if (found == nullptr) throw UnknownName(utf8Name, name);
    return found->formula;
}

std::string CatalogueListing() {
    std::string text;
    size_t row = 0;
    for (const Compound& compound : Compounds())
        text += std::to_string(row++) + "\t" + Cp1252ToUtf8(PaneCaption(compound.formula)) + "\t" +
                Cp1252ToUtf8(compound.name) + "\n";
    return text;
}

}  // namespace molvana
