/*
 * Turns a quiz topic into the indices of the catalogue rows that fit it. A class is tested row by
 * row, while a formula or a series is first brought to the key under which Rows() has its indices
 * grouped. Typed values pass through Folded or ReadMolecularFormula, so spelling variants reach
 * the same rows. A value that can't be read and a topic without rows end in different faults.
 */
#include "core/quiz/topic_rows.h"

#include <optional>

#include "core/catalogue/catalogue.h"
#include "core/chem/canonical_form.h"
#include "core/chem/facts_text.h"
#include "core/chem/homology.h"
#include "core/error/fault.h"
#include "core/names/name_parser.h"
#include "core/quiz/quiz_rows.h"
#include "core/quiz/typed_text.h"
#include "core/text/cp1252.h"
#include "core/text/quoted.h"

namespace molvana::quiz {

namespace {

// Both sides are folded, so case, blanks, hyphens and umlaut spelling don't matter, and German and
// English names are accepted alike. The cast relies on the classes being numbered from 0 without
// gaps; if two names fold alike, the lower number wins.
std::optional<chem::CompoundClass> ClassNamed(std::string_view utf8) {
    const std::string wanted = Folded(utf8);
    for (int i = 0; i < chem::kCompoundClassCount; ++i) {
        const auto c = static_cast<chem::CompoundClass>(i);
        if (Folded(chem::ClassName(c, Language::kGerman)) == wanted ||
            Folded(chem::ClassName(c, Language::kEnglish)) == wanted)
            return c;
    }
    return std::nullopt;
}

// The functional groups of the named compound's molecule, joined as
// RowFacts::groups joins them.
std::optional<std::string> GroupsOfNamed(std::string_view utf8) {
    const auto name = Utf8ToCp1252(utf8);
    if (!name) return std::nullopt;
    chem::Molecule molecule;
    // The catalogue is asked first; only a name it doesn't hold goes to the name parser, so a
    // series can also be given by a compound outside the catalogue.
    if (const Compound* compound = FindCompound(*name)) {
        const chem::Facts facts = chem::FactsOf(compound->formula);
        if (facts.fault) return std::nullopt;
        molecule = facts.molecule;
    } else {
        names::NameReading reading = names::ParseName(*name);
        if (reading.fault) return std::nullopt;
        molecule = std::move(reading.molecule);
    }
    std::string groups;
    // Every group is followed by ";", the last one too. The result is compared as a whole string,
    // so order and separators must stay the same as in the index keys.
    for (const std::string& group : chem::FunctionalGroups(molecule)) groups += group + ';';
    return groups;
}

}  // namespace

std::string TopicText(const Topic& topic) {
    switch (topic.type) {
        case Topic::Type::kAll: return {};
        case Topic::Type::kClass: return "klasse:" + topic.value;
        case Topic::Type::kFormula: return "formel:" + topic.value;
        case Topic::Type::kSeries: return "reihe:" + topic.value;
    }
    // Reached only by a type value outside the enumerators.
    return {};
}

OrFault<std::vector<size_t>> TopicRows(const Topic& topic) {
    const QuizRows& rows = Rows();
    std::vector<size_t> fitting;
    switch (topic.type) {
        case Topic::Type::kAll:
            for (size_t i = 0; i < rows.rows.size(); ++i) fitting.push_back(i);
            break;
        case Topic::Type::kClass: {
            // An unknown class name faults here; a known class that no row has gets through and
            // faults at the end as an empty topic.
            const auto c = ClassNamed(topic.value);
            if (!c) return {{}, Fault{MessageId::kQuizUnknownClass, {Quoted(topic.value, 40)}}};
            for (size_t i = 0; i < rows.rows.size(); ++i)
                if (rows.rows[i].facts.classes.Has(*c)) fitting.push_back(i);
            break;
        }
        case Topic::Type::kFormula: {
            const auto counts = ReadMolecularFormula(topic.value);
            if (!counts) return {{}, Fault{MessageId::kQuizNotAFormula, {Quoted(topic.value, 40)}}};
            // The Hill formula puts the elements in one fixed order, so "OH10C4" and "C4H10O" look
            // up the same key. A readable formula with no entry leaves the list empty.
            if (const auto found = rows.byHill.find(chem::HillFormula(*counts)); found != rows.byHill.end())
                fitting = found->second;
            break;
        }
        case Topic::Type::kSeries: {
            const auto groups = GroupsOfNamed(topic.value);
            if (!groups) return {{}, Fault{MessageId::kQuizUnknownMember, {Quoted(topic.value, 40)}}};
            // The list is copied, as the shared index must stay intact for later topics.
            if (const auto found = rows.byGroups.find(*groups); found != rows.byGroups.end()) fitting = found->second;
            break;
        }
    }
    if (fitting.empty()) return {{}, Fault{MessageId::kQuizTopicEmpty, {Quoted(TopicText(topic), 40)}}};
    return {std::move(fitting), std::nullopt};
}

}  // namespace molvana::quiz
