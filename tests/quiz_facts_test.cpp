// Every generated question's right answer checked against the core's own
// facts (classes, relation, molecular formula, the name parser's molecule),
// and every distractor checked not to be right as well.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/chem/canonical_form.h"
#include "core/chem/facts.h"
#include "core/chem/facts_text.h"
#include "core/chem/relation.h"
#include "core/names/name_parser.h"
#include "core/quiz/quiz.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"

namespace molvana::quiz {
namespace {

// Writes a formula's molecule in canonical form, so that two spellings of one molecule become
// equal strings and can be compared with ==.
std::string CanonicalOfFormula(std::string_view formula) {
    const chem::Facts facts = chem::FactsOf(formula);
    EXPECT_FALSE(facts.fault) << formula;
    return chem::CanonicalForm(facts.molecule);
}

// The molecule a name (UTF-8) means to the parser; "" when it reads none.
std::string CanonicalOfName(const std::string& name) {
    // The name parser takes Windows-1252 bytes, so the UTF-8 name is converted first; a name that
    // cannot be converted gives the empty string, just like one the parser faults on.
    const auto bytes = Utf8ToCp1252(name);
    if (!bytes) return {};
    const names::NameReading reading = names::ParseName(*bytes);
    return reading.fault ? std::string() : chem::CanonicalForm(reading.molecule);
}

// Reverses chem::ClassName by trying each class value in turn until its German name equals the
// text, and returns nullopt if none does.
std::optional<chem::CompoundClass> ClassNamed(const std::string& text) {
    for (int i = 0; i < chem::kCompoundClassCount; ++i)
        if (chem::ClassName(static_cast<chem::CompoundClass>(i), Language::kGerman) == text)
            return static_cast<chem::CompoundClass>(i);
    return std::nullopt;
}

// Gives the German choice text expected for a relation. The default matches none of the words
// above, so a question built on some other relation fails at its marked answer.
std::string RelationWord(chem::Relation relation) {
    switch (relation) {
        case chem::Relation::kSame: return "dieselbe Verbindung";
        case chem::Relation::kIsomers: return "Isomere";
        case chem::Relation::kHomologues: return "Homologe";
        case chem::Relation::kStereoisomers: return "Stereoisomere";
        case chem::Relation::kDifferent: return "verschiedene Verbindungen";
        default: return "(no choice)";
    }
}

// Checks the shape of the question first, then its content by kind, recomputing the truth from the
// core's facts. A failed ASSERT only leaves this function, so the caller has to look for failures
// itself.
void CheckAgainstFacts(const Question& question, const std::string& where) {
    SCOPED_TRACE(where + ": " + question.prompt);
    ASSERT_FALSE(question.prompt.empty());
    ASSERT_FALSE(question.why.empty());
    // rows and shown run in parallel, and the loop below indexes both with one counter.
    ASSERT_EQ(question.rows.size(), question.shown.size());
    for (size_t i = 0; i < question.rows.size(); ++i)
        ASSERT_EQ(question.shown[i], Compounds()[question.rows[i]].formula);
    const bool typed = question.kind == Kind::kNameTyped || question.kind == Kind::kFormula;
    // Typed kinds carry no choices and mark that with answer -1; the other kinds need an index
    // within their choices.
    if (typed) {
        ASSERT_TRUE(question.choices.empty());
        ASSERT_EQ(question.answer, -1);
    } else {
        ASSERT_EQ(question.choices.size(), question.kind == Kind::kRelation ? 5u : 4u);
        ASSERT_GE(question.answer, 0);
        ASSERT_LT(static_cast<size_t>(question.answer), question.choices.size());
        // The set drops equal texts, so a smaller size than the list of choices means that two of
        // them read alike.
        std::set<std::string> texts;
        for (const Choice& choice : question.choices) texts.insert(choice.text);
        ASSERT_EQ(texts.size(), question.choices.size()) << "two choices alike";
    }
    // Comparing a fact with isRight(i) for each choice tests both directions at once: the marked
    // answer must be true, and a distractor must be false.
    auto isRight = [&](size_t i) { return static_cast<int>(i) == question.answer; };

    switch (question.kind) {
        case Kind::kNameTyped: {
            ASSERT_EQ(question.rows.size(), 1u);
            const std::string name = Cp1252ToUtf8(Compounds()[question.rows[0]].name);
            // Name and formula reach the canonical form by separate routes, the name parser and
            // the formula reader, so agreement here also confirms the catalogue entry itself.
            EXPECT_EQ(CanonicalOfName(name), CanonicalOfFormula(question.shown[0])) << name;
            EXPECT_TRUE(CheckAnswer(question, name)) << name;
            break;
        }
        case Kind::kNameChoice: {
            ASSERT_EQ(question.rows.size(), 1u);
            const std::string shown = CanonicalOfFormula(question.shown[0]);
            std::set<std::string> molecules;
            for (size_t i = 0; i < question.choices.size(); ++i) {
                const std::string molecule = CanonicalOfName(question.choices[i].text);
                // An unreadable name gives "", which differs from the shown molecule and would
                // otherwise pass unnoticed as a proper wrong choice.
                ASSERT_FALSE(molecule.empty()) << question.choices[i].text << " reads as no molecule";
                EXPECT_EQ(molecule == shown, isRight(i)) << question.choices[i].text;
                molecules.insert(molecule);
            }
            // The distractors must also differ among themselves as molecules, which the earlier
            // comparison of texts cannot tell: two names may mean one compound.
            EXPECT_EQ(molecules.size(), 4u) << "two names of one molecule";
            break;
        }
        case Kind::kStructure: {
            // This kind asks the other way round: the name is in question.named and the formulas
            // are the choices, so the question has no rows of its own.
            ASSERT_TRUE(question.rows.empty());
            const std::string named = CanonicalOfName(question.named);
            ASSERT_FALSE(named.empty()) << question.named;
            for (size_t i = 0; i < question.choices.size(); ++i) {
                ASSERT_TRUE(question.choices[i].row);
                const Compound& compound = Compounds()[*question.choices[i].row];
                // The displayed text writes the triple-bond byte as '#', so the molecule is
                // computed from the catalogue's formula and not from that text.
                EXPECT_EQ(question.choices[i].text, Cp1252ToUtf8(TripleBondsAsHash(compound.formula)));
                EXPECT_EQ(CanonicalOfFormula(compound.formula) == named, isRight(i)) << question.choices[i].text;
            }
            break;
        }
        case Kind::kClass: {
            ASSERT_EQ(question.rows.size(), 1u);
            const chem::Facts facts = chem::FactsOf(question.shown[0]);
            for (size_t i = 0; i < question.choices.size(); ++i) {
                const auto c = ClassNamed(question.choices[i].text);
                ASSERT_TRUE(c) << question.choices[i].text;
                // A compound can belong to more than one class, so a distractor must be none of
                // its classes, not merely different from the marked one.
                EXPECT_EQ(facts.classes.Has(*c), isRight(i)) << question.choices[i].text;
            }
            break;
        }
        case Kind::kRelation: {
            ASSERT_EQ(question.rows.size(), 2u);
            const Compound& upper = Compounds()[question.rows[0]];
            const Compound& lower = Compounds()[question.rows[1]];
            // The stereo descriptors are taken from the catalogue names and passed in beside the
            // facts of the two formulas.
            const chem::Relation relation = chem::Compare(chem::FactsOf(upper.formula), chem::FactsOf(lower.formula),
                                                          StereoDescriptorOf(upper.name), StereoDescriptorOf(lower.name))
                                                .relation;
            for (size_t i = 0; i < question.choices.size(); ++i)
                EXPECT_EQ(question.choices[i].text == RelationWord(relation), isRight(i)) << question.choices[i].text;
            break;
        }
        case Kind::kFormula: {
            ASSERT_EQ(question.rows.size(), 1u);
            const chem::Facts facts = chem::FactsOf(question.shown[0]);
            // The displayed answer uses subscript digits, while the plain Hill formula, as typed
            // on a keyboard, must be accepted as well.
            EXPECT_EQ(question.answerText, chem::SubscriptFormula(facts.elements));
            EXPECT_TRUE(CheckAnswer(question, chem::HillFormula(facts.elements)));
            break;
        }
    }
}

TEST(QuizFacts, TenThousandQuestionsOverSeedsKindsAndTopicsAgreeWithTheFacts) {
    // The rounds take these in turn by seed % sets.size(). With 25 questions a round, 10000
    // questions make 400 rounds, 50 for each of the eight sets.
    const std::vector<std::string> sets = {
        "name,name4,structure,class,relation,formula/",
        "name,name4,structure,class,relation,formula/klasse:Alkohol",
        "name4,structure,class,relation/klasse:Carbonsaeure",
        "class,name4,relation/klasse:Aromat",
        "structure,name4,formula,relation/formel:C4H10O",
        "relation,class,name/reihe:Ethanol",
        "relation,structure/reihe:Propansäure",
        "relation/klasse:Aminosäure",
    };
    constexpr int kQuestionsPerRound = 25;
    int asked = 0;
    std::set<Kind> kinds;
    for (uint64_t seed = 0; asked < 10000; ++seed) {
        const std::string& text = sets[seed % sets.size()];
        QuizSet set = ParseSet(text);
        // Replaces the count ParseSet left in the set, as none of the texts gives one.
        set.count = kQuestionsPerRound;
        const std::vector<Question> questions = Quiz(seed * 7919, set);
        ASSERT_EQ(questions.size(), static_cast<size_t>(kQuestionsPerRound));
        for (const Question& question : questions) {
            // The set's text and the seed actually used go into the trace, which is enough to
            // generate a failing round again.
            CheckAgainstFacts(question, text + " seed " + std::to_string(seed * 7919));
            kinds.insert(question.kind);
            // Stops at the first bad question, including after a mere EXPECT failure, so one fault
            // does not flood the output with thousands of messages.
            if (HasFatalFailure() || ::testing::Test::HasFailure()) return;
        }
        asked += kQuestionsPerRound;
    }
    // Proves that each kind really came up; otherwise a kind that was never generated would pass
    // unchecked.
    EXPECT_EQ(kinds.size(), static_cast<size_t>(kKindCount));
}

}  // namespace
}  // namespace molvana::quiz
