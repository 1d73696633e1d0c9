// Name questions: name the structure shown (typed or one of four names),
// and which of four structures is the named compound. The distractors are
// isomers first, then a homologue, then compounds of the same class; none
// is of the target's molecule, and no two are of one molecule.
#include <algorithm>
#include <string>

#include "core/chem/relation.h"
#include "core/quiz/question_makers.h"
#include "core/quiz/question_text.h"
#include "core/words/messages.h"

namespace molvana::quiz {

namespace {

constexpr size_t kChoices = 4;

bool SharesClass(const RowFacts& a, const RowFacts& b) {
    bool shared = false;
    a.facts.classes.ForEach([&](chem::CompoundClass c) { shared = shared || b.facts.classes.Has(c); });
    return shared;
}

// Rows (indices into Rows().rows) that look like the target but are
// another molecule, best teachers first.
std::vector<size_t> DistractorRows(size_t target, Random& random) {
    const QuizRows& rows = Rows();
    const RowFacts& aim = rows.rows[target];
    std::vector<size_t> isomers, homologues, sameClass, others;
    for (const size_t i : rows.byHill.at(aim.hill))
        if (rows.rows[i].canonical != aim.canonical) isomers.push_back(i);
    for (const size_t i : rows.byGroups.at(aim.groups))
        if (rows.rows[i].hill != aim.hill &&
            chem::Compare(aim.facts, rows.rows[i].facts).relation == chem::Relation::kHomologues)
            homologues.push_back(i);
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        if (rows.rows[i].hill == aim.hill) continue;
        (SharesClass(aim, rows.rows[i]) ? sameClass : others).push_back(i);
    }
    for (auto* tier : {&isomers, &homologues, &sameClass, &others}) random.Shuffle(*tier);

    std::vector<size_t> chosen;
    auto take = [&](const std::vector<size_t>& tier, size_t most) {
        for (const size_t i : tier) {
            if (chosen.size() == kChoices - 1 || most == 0) return;
            const RowFacts& row = rows.rows[i];
            if (!row.nameReads) continue;  // its name must mean its own molecule
            const bool repeats = std::any_of(chosen.begin(), chosen.end(),
                                             [&](size_t c) { return rows.rows[c].canonical == row.canonical; });
            if (repeats || std::find(chosen.begin(), chosen.end(), i) != chosen.end()) continue;
            chosen.push_back(i);
            --most;
        }
    };
    take(isomers, 2);
    take(homologues, 1);
    take(sameClass, kChoices);
    take(isomers, kChoices);
    take(others, kChoices);
    return chosen;
}

// " 1-Butanol ist ein Isomer: auch C₄H₁₀O, aber anders verknüpft." for the
// first distractor that is an isomer; empty when none is.
std::string IsomerRemark(const RowFacts& aim, const std::vector<size_t>& distractors, bool byName) {
    for (const size_t i : distractors) {
        const RowFacts& row = Rows().rows[i];
        if (row.hill == aim.hill)
            return Message(MessageId::kQuizWhyIsomerChoice, Language::kGerman,
                           {byName ? NameText(row) : FormulaText(row), SubscriptFormulaText(aim)});
    }
    return {};
}

}  // namespace

Question NameQuestion(Kind kind, size_t target, Random& random) {
    const RowFacts& aim = Rows().rows[target];
    Question question;
    question.kind = kind;
    const std::string formula = SubscriptFormulaText(aim);
    const std::string classes = ClassesText(aim);
    if (kind == Kind::kStructure) {
        question.named = NameText(aim);
        question.prompt = Message(MessageId::kQuizPromptStructure, Language::kGerman, {NameText(aim)});
        question.why = Message(MessageId::kQuizWhyStructure, Language::kGerman,
                               {NameWithIupacName(aim), FormulaText(aim), formula, classes});
    } else {
        Show(question, aim);
        question.prompt =
            Message(kind == Kind::kNameTyped ? MessageId::kQuizPromptName : MessageId::kQuizPromptNameChoice,
                    Language::kGerman);
        question.why = Message(MessageId::kQuizWhyName, Language::kGerman, {NameWithIupacName(aim), formula, classes});
    }
    if (kind == Kind::kNameTyped) {
        question.answerText = NameWithIupacName(aim);
        return question;
    }

    std::vector<size_t> options = DistractorRows(target, random);
    question.why += IsomerRemark(aim, options, kind == Kind::kNameChoice);
    options.push_back(target);
    random.Shuffle(options);
    for (size_t i = 0; i < options.size(); ++i) {
        const RowFacts& row = Rows().rows[options[i]];
        if (kind == Kind::kStructure) {
            question.choices.push_back({FormulaText(row), row.row});
        } else {
            question.choices.push_back({NameText(row), std::nullopt});
        }
        if (options[i] == target) question.answer = static_cast<int>(i);
    }
    question.answerText = question.choices[static_cast<size_t>(question.answer)].text;
    return question;
}

}  // namespace molvana::quiz
