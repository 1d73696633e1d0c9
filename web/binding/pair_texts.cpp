/*
 * Builds the German texts for a pair of compounds from their two catalogue row numbers, looking
 * each row up afresh and converting the CP1252 names to UTF-8 for display.
 */
#include "web/binding/pair_texts.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/file_name.h"
#include "core/catalogue/spoken_formula.h"
#include "core/scene/pane.h"
#include "core/text/cp1252.h"

namespace molvana::web {

namespace {

// Has no range check of its own, so row must be below Compounds().size().
const Compound& Row(size_t row) { return Compounds()[row]; }

// The spoken formula is appended unconverted, so it must already be valid UTF-8.
std::string PaneDescription(const char* pane, const Compound& compound) {
    return std::string(pane) + ": " + Cp1252ToUtf8(compound.name) + ", " + SpokenFormula(compound.formula);
}

std::string NameAndFormula(const Compound& compound) {
    return Cp1252ToUtf8(compound.name) + ": " + Cp1252ToUtf8(PaneCaption(compound.formula));
}

}  // namespace

std::string PairDescription(size_t upper, size_t lower) {
    return PaneDescription("oben", Row(upper)) + "; " + PaneDescription("unten", Row(lower));
}

std::string PairText(size_t upper, size_t lower) {
    return NameAndFormula(Row(upper)) + "\n" + NameAndFormula(Row(lower)) + "\n";
}

std::string PairHeading(size_t upper, size_t lower) {
    return Cp1252ToUtf8(Row(upper).name) + " (oben), " + Cp1252ToUtf8(Row(lower).name) + " (unten)";
}

// The 200-byte limit is passed for the joined names alone; "." and the extension come on top, 4
// more bytes for "png".
std::string PairFileName(size_t upper, size_t lower, const std::string& extension) {
    constexpr size_t kMaxBytes = 200;
    return FileNameSafe(Row(upper).name + " und " + Row(lower).name, kMaxBytes) + "." + extension;
}

}  // namespace molvana::web
