// What a teacher chooses for a round of questions: the kinds of question,
// the topic they are drawn from and how many, and the short string that
// carries this in a link ("#ueben=name,class/klasse:Alkohol&seed=42").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/error/fault.h"

namespace molvana::quiz {

enum class Kind : uint8_t {
    kNameTyped,   // "name": name the structure shown, typed
    kNameChoice,  // "name4": name the structure shown, one of four names
    kStructure,   // "structure": which of four structures is the named compound
    kClass,       // "class": the class of the compound shown
    kRelation,    // "relation": how the two compounds shown relate
    kFormula,     // "formula": the molecular formula of the compound shown, typed
};
inline constexpr int kKindCount = 6;

// "name", "name4", "structure", "class", "relation", "formula".
std::string_view KindKey(Kind kind);

// Which catalogue rows the questions are about. The text forms:
//   ""                 the whole catalogue
//   "klasse:Alkohol"   a compound class by its German name ("Carbonsäure"
//                      also as "Carbonsaeure"; letter case does not count)
//   "formel:C4H10O"    a molecular formula (subscript digits and blanks
//                      allowed): the isomers of that formula
//   "reihe:Ethanol"    a homologous series, named by one of its members
//                      (a catalogue name or any name the parser reads): the
//                      rows whose molecules carry the same functional groups
struct Topic {
    enum class Type : uint8_t { kAll, kClass, kFormula, kSeries };
    Type type = Type::kAll;
    std::string value;  // UTF-8 as written after the colon; empty for kAll
};

struct QuizSet {
    std::vector<Kind> kinds;  // at least one, each once, in the order given
    Topic topic;
    int count = 10;  // 1 to kMaxCount questions
};
inline constexpr int kMaxCount = 200;

// "name,class/klasse:Alkohol/10": the kinds' keys joined by ",", then "/"
// and the topic, then "/" and the count; a topic of the whole catalogue
// and a count of 10 are left out from the end ("name,class").
std::string EncodeSet(const QuizSet& set);

// The set of EncodeSet's form (UTF-8). Throws molvana::Error naming the
// part that is wrong: an unknown kind, a kind twice, no kind, an unknown
// topic type, a class, formula or series the catalogue has no rows for, a
// count outside 1 to kMaxCount.
QuizSet ParseSet(std::string_view text);
// The same, with the fault returned instead of thrown.
OrFault<QuizSet> TryParseSet(std::string_view text);

// "ueben=<set>&seed=<seed>", the part of the page's link after "#".
std::string SetLink(const QuizSet& set, uint64_t seed);

struct LinkedSet {
    QuizSet set;
    uint64_t seed = 0;
};

// A link's fragment, with or without its "#"; the set may be
// percent-encoded, as browsers send it. Throws molvana::Error when it is not
// of SetLink's form.
LinkedSet ParseSetLink(std::string_view fragment);
// The same, with the fault returned instead of thrown.
OrFault<LinkedSet> TryParseSetLink(std::string_view fragment);

}  // namespace molvana::quiz
