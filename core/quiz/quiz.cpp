/*
 * Draws the questions for a seed and judges the answers given to them. TryQuiz has AskableRows
 * list the rows for each kind, then takes every choice from one Random, so the order of the draws
 * is part of the result: an added or moved draw changes the quiz of every seed. CheckAnswer needs
 * no state from the drawing; it goes back to Rows() through the question's first catalogue row for
 * typed kinds and to the choices for the others.
 */
#include "core/quiz/quiz.h"

#include <array>
#include <charconv>

#include "core/error/error.h"
#include "core/quiz/question_makers.h"
#include "core/quiz/quiz_rows.h"
#include "core/quiz/random.h"
#include "core/quiz/topic_rows.h"
#include "core/quiz/typed_text.h"
#include "core/text/cp1252.h"
#include "core/text/quoted.h"

namespace molvana::quiz {

namespace {

// The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The generator is handed on by reference, so the draws a question makes for itself move the state
// the next question starts from. FormulaQuestion draws nothing.
Question Make(Kind kind, size_t target, Random& random) {
    switch (kind) {
        case Kind::kClass: return ClassQuestion(target, random);
        case Kind::kRelation: return RelationQuestion(target, random);
        case Kind::kFormula: return FormulaQuestion(target);
        default: return NameQuestion(kind, target, random);
    }
}

}  // namespace

bool CanAsk(Kind kind, const RowFacts& row) {
    switch (kind) {
        case Kind::kNameTyped:
        case Kind::kNameChoice:
        case Kind::kStructure: return row.nameReads;
        case Kind::kClass: return !row.facts.classes.Empty();
        // kRelation and kFormula suit every row: a relation question can fall back on an unrelated
        // partner, and a formula needs just the element counts.
        default: return true;
    }
}

OrFault<std::vector<std::vector<size_t>>> AskableRows(const QuizSet& set) {
    const QuizRows& rows = Rows();
    OrFault<std::vector<size_t>> topic = TopicRows(set.topic);
    if (topic.fault) return {{}, std::move(topic.fault)};
    // askable[k] belongs to set.kinds[k]; TryQuiz uses the same k for both.
    std::vector<std::vector<size_t>> askable(set.kinds.size());
    for (size_t k = 0; k < set.kinds.size(); ++k) {
        for (const size_t i : topic.value)
            if (CanAsk(set.kinds[k], rows.rows[i])) askable[k].push_back(i);
        // One kind without rows refuses the whole set, even if the others have plenty. TryQuiz
        // depends on this, since Random::Below needs at least one row to draw from.
        if (askable[k].empty())
            return {{},
                    Fault{MessageId::kQuizTopicTooSmall,
                          {Quoted(TopicText(set.topic), 40), std::string(KindKey(set.kinds[k]))}}};
    }
    return {std::move(askable), std::nullopt};
}

OrFault<std::vector<Question>> TryQuiz(uint64_t seed, const QuizSet& set) {
    if (set.kinds.empty()) return {{}, Fault{MessageId::kQuizNoKinds, {}}};
    if (set.count < 1 || set.count > kMaxCount)
        return {{}, Fault{MessageId::kQuizCountOutOfRange, {std::to_string(set.count), std::to_string(kMaxCount)}}};
    OrFault<std::vector<std::vector<size_t>>> rows = AskableRows(set);
    if (rows.fault) return {{}, std::move(rows.fault)};
    const std::vector<std::vector<size_t>>& askable = rows.value;
    // Whether each row has been asked since its kind last ran out of rows.
    std::vector<std::vector<bool>> asked(set.kinds.size());
    for (size_t k = 0; k < set.kinds.size(); ++k) asked[k].assign(askable[k].size(), false);

    Random random(seed);
    std::vector<Question> questions;
    for (int q = 0; q < set.count; ++q) {
        // Kind first, then row, then whatever Make draws. The count enters none of these draws,
        // which is why a longer quiz begins with the questions of a shorter one.
        const size_t k = random.Below(set.kinds.size());
        // Positions in askable[k], not indices into Rows().rows; line up with asked[k] and are
        // translated when Make is called.
        std::vector<size_t> fresh;
        for (size_t i = 0; i < askable[k].size(); ++i)
            if (!asked[k][i]) fresh.push_back(i);
        // Once each row of this kind has been asked, the kind starts over by itself. With three
        // askable rows its fourth question may be any of the three again, even the one just asked.
        // Other kinds keep their own marks, so a row can turn up under two kinds.
        if (fresh.empty()) {
            asked[k].assign(askable[k].size(), false);
            for (size_t i = 0; i < askable[k].size(); ++i) fresh.push_back(i);
        }
        const size_t pick = fresh[random.Below(fresh.size())];
        asked[k][pick] = true;
        questions.push_back(Make(set.kinds[k], askable[k][pick], random));
    }
    return {std::move(questions), std::nullopt};
}

std::vector<Question> Quiz(uint64_t seed, const QuizSet& set) {
    OrFault<std::vector<Question>> questions = TryQuiz(seed, set);
    if (questions.fault) throw UsageError(questions.fault->message, std::move(questions.fault->args));
    return std::move(questions.value);
}

bool CheckChoice(const Question& question, size_t choice) {
    // The sign is tested before the cast, because -1 would become the largest size_t.
    return question.answer >= 0 && choice == static_cast<size_t>(question.answer);
}

bool CheckAnswer(const Question& question, std::string_view typed) {
    const std::string_view text = Trimmed(typed);
    if (text.empty()) return false;
    switch (question.kind) {
        case Kind::kNameTyped: {
            if (question.rows.empty()) return false;
            // A row number beyond the catalogue makes at() throw; a row whose formula had a fault
            // gives nullptr, which counts as a wrong answer below.
            const RowFacts* row = Rows().ofCatalogueRow.at(question.rows.front());
            // The name parser takes Windows-1252, so text that cannot be converted is simply
            // wrong.
            const auto name = Utf8ToCp1252(text);
            return row != nullptr && name && NameMeansMolecule(*name, row->canonical);
        }
        case Kind::kFormula: {
            if (question.rows.empty()) return false;
            const RowFacts* row = Rows().ofCatalogueRow.at(question.rows.front());
            const auto counts = ReadMolecularFormula(text);
            // Element counts are compared, not text, so any two spellings that read as the same
            // counts are equally right.
            return row != nullptr && counts && *counts == row->facts.elements;
        }
        default: {
            size_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // A choice number must fill the whole text: "2" means index 1, whereas "2-Butanol"
            // stops at the hyphen and goes on to the comparison by text. Testing for at least 1
            // keeps "0" from wrapping round in number - 1.
            if (error == std::errc() && end == text.data() + text.size())
                return number >= 1 && CheckChoice(question, number - 1);
            for (size_t i = 0; i < question.choices.size(); ++i)
                if (Folded(question.choices[i].text) == Folded(text)) return CheckChoice(question, i);
            return false;
        }
    }
}

}  // namespace molvana::quiz
