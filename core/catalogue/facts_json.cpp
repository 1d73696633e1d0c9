/*
 * Builds the JSON by appending to one string, with no JSON library. CatalogueJson sends every
 * built-in compound through chem::FactsOf and CompoundJson, while ComparisonJson wraps two objects
 * that are already finished JSON. Names and formulas arrive as Windows-1252 and become UTF-8
 * before they are quoted. Keys keep a fixed order and a missing value is written as null, so each
 * object has the same keys.
 */
#include "core/catalogue/facts_json.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/pair_facts.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/chem/facts_text.h"
#include "core/chem/fault_text.h"
#include "core/chem/smiles.h"
#include "core/text/cp1252.h"
#include "core/text/decimal.h"
#include "core/text/json_string.h"
#include "core/text/notation.h"

namespace molvana {

namespace {

// The comma goes before each class but the first, so an empty set gives "[]"; null is kept for a
// formula with a fault.
void AppendClasses(std::string& out, chem::ClassSet classes) {
    out += '[';
    bool first = true;
    classes.ForEach([&](chem::CompoundClass c) {
        if (!first) out += ", ";
        first = false;
        AppendJsonString(out, chem::ClassName(c, chem::Language::kGerman));
    });
    out += ']';
}

}  // namespace

std::string CompoundJson(std::optional<std::string_view> name, std::string_view formula, const chem::Facts& facts) {
    std::string out = "{\"name\": ";
    if (name) AppendJsonString(out, Cp1252ToUtf8(*name));
    else out += "null";
    out += ", \"formula\": ";
    // The triple-bond byte 0xF0 must become '#' while the text is still Windows-1252; converted
    // first, it would turn into "ð", two bytes in UTF-8.
    AppendJsonString(out, Cp1252ToUtf8(TripleBondsAsHash(formula)));
    if (facts.fault) {
        out += ", \"molecular_formula\": null, \"molar_mass\": null, \"classes\": null, \"fault\": ";
        AppendJsonString(out, chem::FaultText(*facts.fault, chem::Language::kEnglish));
    } else {
        out += ", \"molecular_formula\": ";
        AppendJsonString(out, chem::HillFormula(facts.elements));
        // The mass counts hundredths, so 4607 is written as 46.07. The point is passed explicitly
        // because JSON allows no decimal comma.
        out += ", \"molar_mass\": " + TwoDecimals(facts.massHundredths, '.') + ", \"classes\": ";
        AppendClasses(out, facts.classes);
        out += ", \"fault\": null";
    }
    out += ", \"smiles\": ";
    if (facts.fault) out += "null";
    else AppendJsonString(out, chem::WriteSmiles(facts.molecule));
    out += ", \"stereo\": ";
    // Read from the name alone, so a descriptor can stand beside a fault, and a compound without a
    // name gets null.
    const std::string_view stereo = name ? StereoDescriptorOf(*name) : std::string_view();
    if (stereo.empty()) out += "null";
    else AppendJsonString(out, stereo);
    out += ", \"iupac_name\": ";
    // Already UTF-8: passing it through Cp1252ToUtf8 as well would encode its umlauts twice.
    if (const auto iupac = IupacNameUtf8(facts)) AppendJsonString(out, *iupac);
    else out += "null";
    out += '}';
    return out;
}

std::optional<std::string_view> RelationKey(chem::Relation relation) {
    switch (relation) {
        case chem::Relation::kSame: return "same";
        case chem::Relation::kStereoisomers: return "stereoisomers";
        case chem::Relation::kSameConstitution: return "same_constitution";
        case chem::Relation::kIsomers: return "isomers";
        case chem::Relation::kHomologues: return "homologues";
        case chem::Relation::kDifferent: return "different";
        case chem::Relation::kUndetermined: break;
    }
    return std::nullopt;
}

std::string ComparisonJson(const chem::Comparison& comparison, std::string_view firstJson,
                           std::string_view secondJson) {
    std::string out = "{\"relation\": ";
    const std::optional<std::string_view> key = RelationKey(comparison.relation);
    if (key) AppendJsonString(out, *key);
    else out += "null";
    out += ", \"ch2_difference\": ";
    out += comparison.relation == chem::Relation::kHomologues ? std::to_string(comparison.ch2Steps) : "null";
    out += ", \"compounds\": [\n  ";
    // Both objects go in unquoted and unescaped, so each must be complete JSON.
    out += firstJson;
    out += ",\n  ";
    out += secondJson;
    out += "\n]}\n";
    return out;
}

std::string CatalogueJson() {
    std::string out = "[";
    bool first = true;
    for (const Compound& compound : Compounds()) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += CompoundJson(compound.name, compound.formula, chem::FactsOf(compound.formula));
    }
    out += "\n]\n";
    return out;
}

}  // namespace molvana
