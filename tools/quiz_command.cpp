/*
 * Turns the quiz options of the command line into a seed and a question set, then writes the
 * questions they yield as JSON text. QuizOfOptions checks the seed itself and hands the set to
 * quiz::ParseSet as one string; QuizJson takes the result. The JSON is pieced together by hand:
 * AppendField writes a key with its text value, and the callers add the commas and brackets around
 * it.
 */
#include "tools/quiz_command.h"

#include <charconv>

#include "core/catalogue/catalogue.h"
#include "core/error/error.h"
#include "core/quiz/quiz.h"
#include "core/text/cp1252.h"
#include "core/text/json_string.h"
#include "core/text/notation.h"
#include "core/text/quoted.h"

namespace molvana {

namespace {

constexpr std::string_view kAllKinds = "name,name4,structure,class,relation,formula";

// A formula string of the catalogue as people read it: UTF-8, "#" for the
// triple bond.
std::string Readable(std::string_view formula) { return Cp1252ToUtf8(TripleBondsAsHash(formula)); }

// The key goes in unescaped, so it must be plain text; the value's quotes are left to
// AppendJsonString, as none are added here.
void AppendField(std::string& json, std::string_view key, std::string_view value) {
    json += '"';
    json += key;
    json += "\": ";
    AppendJsonString(json, value);
}

std::string QuestionJson(const quiz::Question& question) {
    std::string json = "    {";
    AppendField(json, "kind", quiz::KindKey(question.kind));
    json += ", ";
    AppendField(json, "prompt", question.prompt);
    json += ", \"named\": ";
    if (question.named.empty()) json += "null";
    else AppendJsonString(json, question.named);
    json += ", \"shown\": [";
    for (size_t i = 0; i < question.shown.size(); ++i) {
        if (i) json += ", ";
        json += "{";
        // rows is read at the same index as shown, so it needs an entry for each formula.
        AppendField(json, "name", Cp1252ToUtf8(Compounds()[question.rows[i]].name));
        json += ", ";
        AppendField(json, "formula", Readable(question.shown[i]));
        json += "}";
    }
    json += "], \"choices\": [";
    for (size_t i = 0; i < question.choices.size(); ++i) {
        const quiz::Choice& choice = question.choices[i];
        if (i) json += ", ";
        json += "{";
        AppendField(json, "text", choice.text);
        json += ", \"formula\": ";
        if (choice.row) AppendJsonString(json, Readable(Compounds()[*choice.row].formula));
        else json += "null";
        json += "}";
    }
    json += "], \"answer\": ";
    // A negative answer becomes null, while 0 is written as a number like the rest.
    json += question.answer >= 0 ? std::to_string(question.answer) : "null";
    json += ", ";
    AppendField(json, "answer_text", question.answerText);
    json += ", ";
    AppendField(json, "why", question.why);
    json += "}";
    return json;
}

}  // namespace

quiz::LinkedSet QuizOfOptions(const Options& options) {
    const std::string& seedText = options.quiz.value_or("");
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    // from_chars stops at the first character that is no digit: for "12x" end falls short of the
    // text's end, and 18446744073709551616, one past the 64-bit range, sets error.
    if (seedText.empty() || error != std::errc() || end != seedText.data() + seedText.size())
        throw UsageError(MessageId::kQuizSeedOutOfRange, {Quoted(seedText, 40)});
    const std::string kinds = options.quizKinds.value_or(std::string(kAllKinds));
    const std::string count = options.quizCount.value_or("10");
    // With nothing but a seed given, the text is
    // "name,name4,structure,class,relation,formula//10", the topic's place staying empty between
    // the slashes.
    return {quiz::ParseSet(kinds + '/' + options.quizTopic.value_or("") + '/' + count), seed};
}

std::string QuizJson(const quiz::LinkedSet& linked) {
    const std::vector<quiz::Question> questions = quiz::Quiz(linked.seed, linked.set);
    std::string json = "{\n  \"seed\": " + std::to_string(linked.seed) + ",\n  ";
    AppendField(json, "set", quiz::EncodeSet(linked.set));
    json += ",\n  ";
    AppendField(json, "link", "#" + quiz::SetLink(linked.set, linked.seed));
    json += ",\n  \"questions\": [\n";
    for (size_t i = 0; i < questions.size(); ++i) json += QuestionJson(questions[i]) + (i + 1 < questions.size() ? ",\n" : "\n");
    return json + "  ]\n}\n";
}

}  // namespace molvana
