// How two compounds shown relate: one relation is chosen among those the
// row has partners for, then a partner; the relation is the one
// core/chem's Compare gives, with the stereodescriptors of both names.
#include <array>
#include <string>

#include "core/chem/relation.h"
#include "core/quiz/question_makers.h"
#include "core/quiz/question_text.h"
#include "core/words/messages.h"

namespace molvana::quiz {

namespace {

using chem::Relation;

// The choices, always all five in this order.
constexpr std::array<std::pair<Relation, MessageId>, 5> kRelationChoices{{
    {Relation::kSame, MessageId::kQuizChoiceSame},
    {Relation::kIsomers, MessageId::kQuizChoiceIsomers},
    {Relation::kHomologues, MessageId::kQuizChoiceHomologues},
    {Relation::kStereoisomers, MessageId::kQuizChoiceStereoisomers},
    {Relation::kDifferent, MessageId::kQuizChoiceDifferent},
}};

// Tries to draw a row of another molecular formula and of no homologous
// series with the target: nearly every row is one.
constexpr int kDifferentTries = 64;

// The stereodescriptors go in the same order as the facts, a before b.
chem::Comparison CompareRows(const RowFacts& a, const RowFacts& b) {
    return chem::Compare(a.facts, b.facts, a.stereo, b.stereo);
}

std::string Why(const chem::Comparison& comparison, const RowFacts& upper, const RowFacts& lower) {
    constexpr Language kGerman = Language::kGerman;
    switch (comparison.relation) {
        case Relation::kSame: return Message(MessageId::kQuizWhySame, kGerman);
        case Relation::kStereoisomers:
            return Message(MessageId::kQuizWhyStereoisomers, kGerman, {upper.stereo, lower.stereo});
        // Isomers share their molecular formula, so the upper row's stands for both.
        case Relation::kIsomers: return Message(MessageId::kQuizWhyIsomers, kGerman, {SubscriptFormulaText(upper)});
        case Relation::kHomologues: {
            // A single step reads "CH₂" without a number, three read "3 CH₂".
            const std::string steps =
                comparison.ch2Steps == 1 ? "CH\u2082" : std::to_string(comparison.ch2Steps) + " CH\u2082";
            return Message(MessageId::kQuizWhyHomologues, kGerman, {NameText(upper), NameText(lower), steps});
        }
        default:
            return Message(MessageId::kQuizWhyDifferent, kGerman,
                           {SubscriptFormulaText(upper), SubscriptFormulaText(lower)});
    }
}

}  // namespace

Question RelationQuestion(size_t target, Random& random) {
    const QuizRows& rows = Rows();
    const RowFacts& aim = rows.rows[target];
    // partners[r] belongs to kRelationChoices[r]. The last list, for kDifferent, stays empty
    // because such partners are drawn separately.
    std::array<std::vector<size_t>, kRelationChoices.size()> partners;
    // Files row i under its relation to the target. The loop stops short of the last entry, so a
    // row that turns out to be kDifferent is dropped.
    auto sort = [&](size_t i) {
        if (i == target) return;
        const Relation relation = CompareRows(aim, rows.rows[i]).relation;
        for (size_t r = 0; r + 1 < kRelationChoices.size(); ++r)
            if (kRelationChoices[r].first == relation) partners[r].push_back(i);
    };
    // Candidates come from the two indexes, by shared formula and by shared functional groups,
    // which saves comparing the target with the whole catalogue.
    for (const size_t i : rows.byHill.at(aim.hill)) sort(i);
    // Rows of the target's own formula were sorted in the loop above; taking them again would list
    // them twice and double their chance of being drawn.
    for (const size_t i : rows.byGroups.at(aim.groups))
        if (rows.rows[i].hill != aim.hill) sort(i);

    std::vector<size_t> available;
    for (size_t r = 0; r + 1 < kRelationChoices.size(); ++r)
        if (!partners[r].empty()) available.push_back(r);
    // kDifferent is on offer for every target, so available has at least one entry for Below.
    available.push_back(kRelationChoices.size() - 1);
    // The relation is drawn before the partner, so that a relation with many partners does not
    // crowd out the others. With 30 isomers and 2 homologues as the only partners, isomers,
    // homologues and different each come up one time in three.
    const size_t relation = available[random.Below(available.size())];

    // partner == target means that none has been found yet; both loops below run on that
    // condition.
    size_t partner = target;
    if (relation + 1 < kRelationChoices.size()) {
        partner = partners[relation][random.Below(partners[relation].size())];
    } else {
        for (int tries = 0; tries < kDifferentTries && partner == target; ++tries) {
            const size_t i = random.Below(rows.rows.size());
            if (CompareRows(aim, rows.rows[i]).relation == Relation::kDifferent) partner = i;
        }
        // When the random tries all miss, the first row in catalogue order that is kDifferent is
        // taken. This scan draws no numbers.
        for (size_t i = 0; i < rows.rows.size() && partner == target; ++i)
            if (CompareRows(aim, rows.rows[i]).relation == Relation::kDifferent) partner = i;
    }

    // A coin toss decides which compound is shown first, so the position does not give away which
    // row was the target.
    const bool aimAbove = random.Below(2) == 0;
    const RowFacts& upper = aimAbove ? aim : rows.rows[partner];
    const RowFacts& lower = aimAbove ? rows.rows[partner] : aim;
    // Compared afresh in the order shown. The answer and the reason both follow from this result,
    // not from the relation drawn above, so they agree with each other and with upper and lower.
    const chem::Comparison comparison = CompareRows(upper, lower);
    Question question;
    question.kind = Kind::kRelation;
    Show(question, upper);
    Show(question, lower);
    question.prompt = Message(MessageId::kQuizPromptRelation, Language::kGerman, {NameText(upper), NameText(lower)});
    for (size_t r = 0; r < kRelationChoices.size(); ++r) {
        question.choices.push_back({Message(kRelationChoices[r].second, Language::kGerman), std::nullopt});
        // Every relation Compare can return needs an entry in kRelationChoices, since answer is
        // used as an index right after this loop.
        if (kRelationChoices[r].first == comparison.relation) question.answer = static_cast<int>(r);
    }
    question.answerText = question.choices[static_cast<size_t>(question.answer)].text;
    question.why = Why(comparison, upper, lower);
    return question;
}

// No choices are filled in and answer stays -1; CheckAnswer judges the typed formula by the row's
// element counts, not by answerText.
Question FormulaQuestion(size_t target) {
    const RowFacts& aim = Rows().rows[target];
    Question question;
    question.kind = Kind::kFormula;
    Show(question, aim);
    question.prompt = Message(MessageId::kQuizPromptFormula, Language::kGerman);
    question.answerText = SubscriptFormulaText(aim);
    std::string counted;
    // Builds the count for the explanation in Hill order, carbon and hydrogen first: C4H10O gives
    // "4 C, 10 H, 1 O". The 1 is written out here, though a formula omits it.
    chem::ForEachInHillOrder(aim.facts.elements, [&](chem::Element element, int64_t n) {
        if (!counted.empty()) counted += ", ";
        counted += std::to_string(n) + ' ' + std::string(chem::Symbol(element));
    });
    question.why = Message(MessageId::kQuizWhyFormula, Language::kGerman, {counted, question.answerText});
    return question;
}

}  // namespace molvana::quiz
