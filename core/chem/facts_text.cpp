/*
 * Turns facts and comparisons into the text a pupil reads, in the language the caller passes. The
 * words come from the message table by MessageId; the code here adds the digits, subscripts and
 * separators. FactLines combines the formula, mass and class texts into one block, or gives the
 * fault's wording instead, since a faulty string leaves the rest of Facts unfilled. RelationText
 * words a comparison and lets the caller choose how formulas are written.
 */
#include "core/chem/facts_text.h"

#include "core/chem/fault_text.h"
#include "core/text/decimal.h"
#include "core/words/message_table.h"
#include "core/words/messages.h"

namespace molvana::chem {

namespace {

bool German(Language language) { return language == Language::kGerman; }

// Each decimal digit becomes three UTF-8 bytes, the last being 0x80 plus the digit: 12 gives E2 82
// 81, then E2 82 82. n must not be negative, because a minus sign would fall outside the ten
// subscript digits.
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
        // A count of 1 stays unwritten, as chemical formulas have it: one C and four H give "CH₄".
        if (n > 1) AppendSubscript(out, n);
    });
    return out;
}

// The mass stays an integer until it is worded, so 4607 becomes "46,07" or "46.07" with no
// floating-point rounding.
std::string MassText(int64_t hundredths, Language language) {
    return TwoDecimals(hundredths, German(language) ? ',' : '.') + " g/mol";
}

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// here when a class is added to CompoundClass.
std::string_view ClassName(CompoundClass c, Language language) {
    switch (c) {
        case CompoundClass::kAlkane: return ClassNameText(MessageId::kClassAlkane, language);
        case CompoundClass::kAlkene: return ClassNameText(MessageId::kClassAlkene, language);
        case CompoundClass::kAlkyne: return ClassNameText(MessageId::kClassAlkyne, language);
        case CompoundClass::kAromatic: return ClassNameText(MessageId::kClassAromatic, language);
        case CompoundClass::kHalide: return ClassNameText(MessageId::kClassHalide, language);
        case CompoundClass::kAlcohol: return ClassNameText(MessageId::kClassAlcohol, language);
        case CompoundClass::kPhenol: return ClassNameText(MessageId::kClassPhenol, language);
        case CompoundClass::kEther: return ClassNameText(MessageId::kClassEther, language);
        case CompoundClass::kAldehyde: return ClassNameText(MessageId::kClassAldehyde, language);
        case CompoundClass::kKetone: return ClassNameText(MessageId::kClassKetone, language);
        case CompoundClass::kCarboxylicAcid: return ClassNameText(MessageId::kClassCarboxylicAcid, language);
        case CompoundClass::kEster: return ClassNameText(MessageId::kClassEster, language);
        case CompoundClass::kAnhydride: return ClassNameText(MessageId::kClassAnhydride, language);
        case CompoundClass::kPeroxyAcid: return ClassNameText(MessageId::kClassPeroxyAcid, language);
        case CompoundClass::kAmine: return ClassNameText(MessageId::kClassAmine, language);
        case CompoundClass::kAmide: return ClassNameText(MessageId::kClassAmide, language);
        case CompoundClass::kNitrile: return ClassNameText(MessageId::kClassNitrile, language);
        case CompoundClass::kAzoCompound: return ClassNameText(MessageId::kClassAzoCompound, language);
        case CompoundClass::kThiol: return ClassNameText(MessageId::kClassThiol, language);
        case CompoundClass::kAminoAcid: return ClassNameText(MessageId::kClassAminoAcid, language);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::string ClassesText(ClassSet classes, Language language) {
    // Without this case an empty set would give an empty string, and the block a blank line.
    if (classes.Empty()) return std::string(MessageText(MessageId::kNoClass, language));
    std::string out;
    // ForEach fixes the order, so an alkene that is also an alcohol reads alkene first, whichever
    // class was added first.
    classes.ForEach([&](CompoundClass c) {
        if (!out.empty()) out += ", ";
        out += ClassName(c, language);
    });
    return out;
}

std::string_view UndeterminedText(Language language) {
    return MessageText(MessageId::kFormulaUndetermined, language);
}

std::vector<std::string> FactLines(const Facts& facts, Language language) {
    // A fault gives two lines, readable facts three, so a caller must not index a third line
    // without checking the fault.
    if (facts.fault) return {std::string(UndeterminedText(language)), FaultText(*facts.fault, language)};
    return {SubscriptFormula(facts.elements), MassText(facts.massHundredths, language),
            ClassesText(facts.classes, language)};
}

std::string RelationText(const Comparison& comparison, const Facts& first, Language language, FormulaWording formula) {
    switch (comparison.relation) {
        case Relation::kSame: return Message(MessageId::kRelationSame, language);
        case Relation::kStereoisomers: return Message(MessageId::kRelationStereoisomers, language);
        case Relation::kSameConstitution: return Message(MessageId::kRelationSameConstitution, language);
        // Isomers share one molecular formula, so the first compound's counts stand for both; no
        // other relation reads `first`.
        case Relation::kIsomers: return Message(MessageId::kRelationIsomers, language, {formula(first.elements)});
        case Relation::kHomologues: {
            // The number appears only above 1: one step reads "CH₂", two steps "2 CH₂".
            const std::string steps = comparison.ch2Steps > 1 ? std::to_string(comparison.ch2Steps) + " " : "";
            // CH2 is built as counts so that it passes through the caller's wording like any other
            // formula; a screen reader's form then covers it too.
            ElementCounts ch2;
            ch2[Element::kC] = 1;
            ch2[Element::kH] = 2;
            return Message(MessageId::kRelationHomologues, language, {steps + formula(ch2)});
        }
        case Relation::kDifferent: return Message(MessageId::kRelationDifferent, language);
        // Leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        case Relation::kUndetermined: break;
    }
    return Message(MessageId::kRelationUndetermined, language);
}

}  // namespace molvana::chem
