// The class of the compound shown: the right class is one of the
// compound's own; the others are classes it does not have, first those of
// its isomers, then those of compounds that share a class with it.
#include <algorithm>
#include <array>

#include "core/chem/facts_text.h"
#include "core/quiz/question_makers.h"
#include "core/quiz/question_text.h"
#include "core/words/messages.h"

namespace molvana::quiz {

namespace {

using chem::CompoundClass;

constexpr size_t kChoices = 4;

// Why a compound is of a class, in the order of CompoundClass.
constexpr std::array<MessageId, chem::kCompoundClassCount> kBecause = {
    MessageId::kQuizBecauseAlkane,      MessageId::kQuizBecauseAlkene,    MessageId::kQuizBecauseAlkyne,
    MessageId::kQuizBecauseAromatic,    MessageId::kQuizBecauseHalide,    MessageId::kQuizBecauseAlcohol,
    MessageId::kQuizBecausePhenol,      MessageId::kQuizBecauseEther,     MessageId::kQuizBecauseThiol,
    MessageId::kQuizBecauseAldehyde,    MessageId::kQuizBecauseKetone,    MessageId::kQuizBecauseCarboxylicAcid,
    MessageId::kQuizBecauseEster,       MessageId::kQuizBecauseAnhydride, MessageId::kQuizBecausePeroxyAcid,
    MessageId::kQuizBecauseAmine,       MessageId::kQuizBecauseAmide,     MessageId::kQuizBecauseNitrile,
    MessageId::kQuizBecauseAzoCompound, MessageId::kQuizBecauseAminoAcid,
};

// The set is copied into a vector so that it can be indexed at random and shuffled.
std::vector<CompoundClass> ClassesOf(const RowFacts& row) {
    std::vector<CompoundClass> classes;
    row.facts.classes.ForEach([&](CompoundClass c) { classes.push_back(c); });
    return classes;
}

}  // namespace

Question ClassQuestion(size_t target, Random& random) {
    const QuizRows& rows = Rows();
    const RowFacts& aim = rows.rows[target];
    Question question;
    question.kind = Kind::kClass;
    Show(question, aim);
    question.prompt = Message(MessageId::kQuizPromptClass, Language::kGerman);

    const std::vector<CompoundClass> own = ClassesOf(aim);
    // The target must have at least one class; with an empty list there would be nothing to draw
    // from.
    const CompoundClass right = own[random.Below(own.size())];

    // Repeats are kept on purpose of weighting: a class found in many rows fills more places and
    // is more likely to come early after the shuffle.
    std::vector<CompoundClass> ofIsomers, ofRelated, any;
    for (const size_t i : rows.byHill.at(aim.hill))
        for (const CompoundClass c : ClassesOf(rows.rows[i])) ofIsomers.push_back(c);
    for (const RowFacts& row : rows.rows) {
        const std::vector<CompoundClass> classes = ClassesOf(row);
        if (std::any_of(classes.begin(), classes.end(), [&](CompoundClass c) { return aim.facts.classes.Has(c); }))
            ofRelated.insert(ofRelated.end(), classes.begin(), classes.end());
    }
    // Every class goes in as a last reserve, which needs the enum values to run from 0 without
    // gaps.
    for (int i = 0; i < chem::kCompoundClassCount; ++i) any.push_back(static_cast<CompoundClass>(i));
    std::vector<CompoundClass> options;
    // Each tier is shuffled by itself, so chance decides within a tier but never moves a class
    // ahead of an earlier tier.
    for (auto* tier : {&ofIsomers, &ofRelated, &any}) {
        random.Shuffle(*tier);
        for (const CompoundClass c : *tier) {
            // Three wrong options leave room for the right one. The break ends only this tier;
            // later ones are still shuffled but add nothing.
            if (options.size() == kChoices - 1) break;
            // All classes of the compound are barred, not just the chosen one: for a compound that
            // is both alcohol and ether, offering the other class would make two choices correct.
            if (aim.facts.classes.Has(c) || std::find(options.begin(), options.end(), c) != options.end()) continue;
            options.push_back(c);
        }
    }
    options.push_back(right);
    random.Shuffle(options);
    for (size_t i = 0; i < options.size(); ++i) {
        question.choices.push_back({std::string(chem::ClassName(options[i], Language::kGerman)), std::nullopt});
        // The options are distinct, so exactly one index matches after the shuffle.
        if (options[i] == right) question.answer = static_cast<int>(i);
    }
    question.answerText = std::string(chem::ClassName(right, Language::kGerman));
    // kBecause is indexed by the enum value, so a new class needs its message at the same
    // position.
    question.why = Message(MessageId::kQuizWhyClass, Language::kGerman,
                           {question.answerText, MessageText(kBecause[static_cast<size_t>(right)], Language::kGerman)});
    // The compound's further classes are named in the explanation, since they were kept out of the
    // choices.
    if (own.size() > 1) {
        std::string others;
        for (const CompoundClass c : own) {
            if (c == right) continue;
            if (!others.empty()) others += ", ";
            others += chem::ClassName(c, Language::kGerman);
        }
        question.why += Message(MessageId::kQuizWhyOtherClasses, Language::kGerman, {others});
    }
    return question;
}

}  // namespace molvana::quiz
