#include "core/chem/facts_text.h"

#include "core/chem/fault_text.h"
#include "core/text/decimal.h"

namespace molvana::chem {

namespace {

bool German(Language language) { return language == Language::kGerman; }

void AppendSubscript(std::string& out, int64_t n) {
    for (char digit : std::to_string(n)) {
        // U+2080 SUBSCRIPT ZERO and the nine after it.
        out += "\xE2\x82";
        out += static_cast<char>(0x80 + (digit - '0'));
    }
}

}  // namespace

std::string SubscriptFormula(const ElementCounts& counts) {
    std::string out;
    ForEachInHillOrder(counts, [&out](Element element, int64_t n) {
        out += Symbol(element);
        if (n > 1) AppendSubscript(out, n);
    });
    return out;
}

std::string MassText(int64_t hundredths, Language language) {
    return TwoDecimals(hundredths, German(language) ? ',' : '.') + " g/mol";
}

std::string_view ClassName(CompoundClass c, Language language) {
    const bool de = German(language);
    switch (c) {
        case CompoundClass::kAlkane: return de ? "Alkan" : "alkane";
        case CompoundClass::kAlkene: return de ? "Alken" : "alkene";
        case CompoundClass::kAlkyne: return de ? "Alkin" : "alkyne";
        case CompoundClass::kAromatic: return de ? "Aromat" : "aromatic compound";
        case CompoundClass::kHalide: return de ? "Halogenverbindung" : "halogen compound";
        case CompoundClass::kAlcohol: return de ? "Alkohol" : "alcohol";
        case CompoundClass::kPhenol: return de ? "Phenol" : "phenol";
        case CompoundClass::kEther: return de ? "Ether" : "ether";
        case CompoundClass::kAldehyde: return de ? "Aldehyd" : "aldehyde";
        case CompoundClass::kKetone: return de ? "Keton" : "ketone";
        case CompoundClass::kCarboxylicAcid: return de ? "Carbons\u00E4ure" : "carboxylic acid";
        case CompoundClass::kEster: return de ? "Ester" : "ester";
        case CompoundClass::kAnhydride: return de ? "Anhydrid" : "anhydride";
        case CompoundClass::kPeroxyAcid: return de ? "Peroxycarbons\u00E4ure" : "peroxy acid";
        case CompoundClass::kAmine: return de ? "Amin" : "amine";
        case CompoundClass::kAmide: return de ? "Amid" : "amide";
        case CompoundClass::kNitrile: return de ? "Nitril" : "nitrile";
        case CompoundClass::kAzoCompound: return de ? "Azoverbindung" : "azo compound";
        case CompoundClass::kAminoAcid: return de ? "Aminos\u00E4ure" : "amino acid";
    }
    return {};
}

std::string ClassesText(ClassSet classes, Language language) {
    if (classes.Empty()) return German(language) ? "keine Stoffklasse" : "no compound class";
    std::string out;
    classes.ForEach([&](CompoundClass c) {
        if (!out.empty()) out += ", ";
        out += ClassName(c, language);
    });
    return out;
}

std::string_view UndeterminedText(Language language) {
    return German(language) ? "Summenformel nicht bestimmbar" : "molecular formula cannot be determined";
}

std::vector<std::string> FactLines(const Facts& facts, Language language) {
    if (facts.fault) return {std::string(UndeterminedText(language)), FaultText(*facts.fault, language)};
    return {SubscriptFormula(facts.elements), MassText(facts.massHundredths, language),
            ClassesText(facts.classes, language)};
}

std::string RelationText(const Comparison& comparison, const Facts& first, Language language, FormulaWording formula) {
    const bool de = German(language);
    switch (comparison.relation) {
        case Relation::kSame:
            return de ? "dieselbe Verbindung" : "the same compound";
        case Relation::kStereoisomers:
            return de ? "Stereoisomere (gleiche Konstitution)" : "stereoisomers (same constitution)";
        case Relation::kSameConstitution:
            return de ? "gleiche Konstitution" : "same constitution";
        case Relation::kIsomers:
            return (de ? "Isomere: beide " : "isomers: both ") + formula(first.elements);
        case Relation::kHomologues: {
            const std::string steps = comparison.ch2Steps > 1 ? std::to_string(comparison.ch2Steps) + " " : "";
            ElementCounts ch2;
            ch2[Element::kC] = 1;
            ch2[Element::kH] = 2;
            return (de ? "Homologe (unterscheiden sich um " : "homologues (differ by ") + steps + formula(ch2) + ")";
        }
        case Relation::kDifferent:
            return de ? "verschiedene Summenformeln" : "different molecular formulas";
        case Relation::kUndetermined:
            break;
    }
    return de ? "Beziehung nicht bestimmbar" : "relation cannot be determined";
}

}  // namespace molvana::chem
