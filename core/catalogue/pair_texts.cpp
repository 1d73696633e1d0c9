#include "core/catalogue/pair_texts.h"

#include "core/catalogue/file_name.h"
#include "core/catalogue/spoken_formula.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"

namespace molvana {

namespace {

std::string Line(const Compound& compound) {
    return Cp1252ToUtf8(compound.name) + ": " + Cp1252ToUtf8(TripleBondsAsHash(compound.formula)) + "\n";
}

}  // namespace

std::string PairText(const CompoundPair& pair) { return Line(pair.upper) + Line(pair.lower); }

std::string PairHeading(const CompoundPair& pair) {
    return Cp1252ToUtf8(pair.upper.name) + " (oben), " + Cp1252ToUtf8(pair.lower.name) + " (unten)";
}

std::string PairFileName(const CompoundPair& pair, std::string_view extension) {
    // Well within the 255 bytes of a file name, with room for the extension
    // and the temporary file's suffix.
    constexpr size_t kMaxBytes = 200;
    return FileNameSafe(pair.upper.name + " und " + pair.lower.name, kMaxBytes) + "." + std::string(extension);
}

std::string PaneDescription(std::string_view pane, const Compound* compound) {
    std::string text = std::string(pane) + ": ";
    if (compound == nullptr) return text + "keine Verbindung gew\u00e4hlt";
    text += Cp1252ToUtf8(compound->name);
    if (!compound->formula.empty()) text += ", " + SpokenFormula(compound->formula);
    return text;
}

std::string DrawingDescription(const Compound* upper, const Compound* lower) {
    return PaneDescription("oben", upper) + "; " + PaneDescription("unten", lower);
}

}  // namespace molvana
