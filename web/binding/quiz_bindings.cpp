// What the page's practice ("Üben") asks of core/quiz, through embind: the
// questions of a link as plain objects, typed answers and choices checked,
// the result code, and the link of a set a teacher chooses. The round the
// page works on is kept here, so that an answer is checked against the
// core's own question rather than one passed back from JavaScript.
//
// The module is built without exceptions: a bad link or set comes back from
// core/quiz as a fault, which becomes a message in German.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/error/fault.h"
#include "core/quiz/quiz.h"
#include "core/quiz/quiz_set.h"
#include "core/quiz/result_code.h"
#include "core/text/quoted.h"
#include "core/words/messages.h"

namespace molvana::web {

namespace {

using emscripten::val;

struct Round {
    quiz::LinkedSet linked;
    std::vector<quiz::Question> questions;
};
std::optional<Round> round;

val ErrorObject(const Fault& fault) {
    val result = val::object();
    result.set("error", Message(fault.message, Language::kGerman, fault.args));
    return result;
}

val QuestionObject(const quiz::Question& question) {
    val object = val::object();
    object.set("kind", std::string(quiz::KindKey(question.kind)));
    val rows = val::array();
    for (const size_t row : question.rows) rows.call<void>("push", static_cast<int>(row));
    object.set("rows", rows);
    object.set("named", question.named);
    object.set("prompt", question.prompt);
    val choices = val::array();
    for (const quiz::Choice& choice : question.choices) {
        val entry = val::object();
        entry.set("text", choice.text);
        entry.set("row", choice.row ? val(static_cast<int>(*choice.row)) : val::null());
        choices.call<void>("push", entry);
    }
    object.set("choices", choices);
    object.set("answer", question.answer);
    object.set("answerText", question.answerText);
    object.set("why", question.why);
    return object;
}

// The round of a link's fragment ("#ueben=name/formel:C4H10O&seed=7"):
// {link, questions: [...]}, kept for the checks below; or {error} in German.
val StartRound(const std::string& fragment) {
    OrFault<quiz::LinkedSet> linked = quiz::TryParseSetLink(fragment);
    if (linked.fault) return ErrorObject(*linked.fault);
    OrFault<std::vector<quiz::Question>> made = quiz::TryQuiz(linked.value.seed, linked.value.set);
    if (made.fault) return ErrorObject(*made.fault);
    round = Round{std::move(linked.value), std::move(made.value)};
    val result = val::object();
    result.set("link", quiz::SetLink(round->linked.set, round->linked.seed));
    val questions = val::array();
    for (const quiz::Question& question : round->questions) questions.call<void>("push", QuestionObject(question));
    result.set("questions", questions);
    return result;
}

const quiz::Question* KeptQuestion(int index) {
    if (!round || index < 0 || static_cast<size_t>(index) >= round->questions.size()) return nullptr;
    return &round->questions[static_cast<size_t>(index)];
}

bool CheckTyped(int index, const std::string& typed) {
    const quiz::Question* question = KeptQuestion(index);
    return question != nullptr && quiz::CheckAnswer(*question, typed);
}

bool CheckChosen(int index, int choice) {
    const quiz::Question* question = KeptQuestion(index);
    return question != nullptr && choice >= 0 && quiz::CheckChoice(*question, static_cast<size_t>(choice));
}

// The code the pupil shows for `right` answers of the kept round, or null
// when there is none or the score cannot be one of it.
val KeptResultCode(int right) {
    if (!round || right < 0 || static_cast<size_t>(right) > round->questions.size()) return val::null();
    const quiz::Score score{right, static_cast<int>(round->questions.size())};
    return val(quiz::ResultCode(round->linked.seed, round->linked.set, score));
}

// The link of the set a teacher chose: the kinds' keys, the topic as the
// link writes it ("klasse:Alkohol", "" for the whole catalogue), the count
// and the seed in decimal. {link} when the core can make its questions,
// else {error} in German.
val MakeSetLink(const val& kinds, const std::string& topic, int count, const std::string& seedText) {
    std::string text;
    for (const std::string& kind : emscripten::vecFromJSArray<std::string>(kinds))
        text += (text.empty() ? "" : ",") + kind;
    text += '/' + topic + '/' + std::to_string(count);
    uint64_t seed = 0;
    const auto [end, fault] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    const bool seedRead = fault == std::errc() && end == seedText.data() + seedText.size() && !seedText.empty();
    const OrFault<quiz::QuizSet> set = quiz::TryParseSet(text);
    if (set.fault) return ErrorObject(*set.fault);
    if (!seedRead) return ErrorObject({MessageId::kQuizSeedOutOfRange, {Quoted(seedText, 40)}});
    // A topic too small for a kind is refused now, not by the pupil's page.
    if (const auto questions = quiz::TryQuiz(seed, set.value); questions.fault) return ErrorObject(*questions.fault);
    val result = val::object();
    result.set("link", quiz::SetLink(set.value, seed));
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(molvana_quiz) {
    emscripten::function("startRound", &StartRound);
    emscripten::function("checkAnswer", &CheckTyped);
    emscripten::function("checkChoice", &CheckChosen);
    emscripten::function("resultCode", &KeptResultCode);
    emscripten::function("setLink", &MakeSetLink);
}

}  // namespace molvana::web
