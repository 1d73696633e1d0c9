/*
 * Turns the argument list into an Options value in two passes: a loop first stores the options'
 * raw text, then a series of checks refuses combinations and values that do not fit. Both report
 * by throwing UsageError, so a returned Options holds exactly one job unless help was asked for.
 * The queries at the end only read that value and rely on the checks having run.
 */
#include "tools/command_line.h"

#include <algorithm>
#include <cctype>

#include "core/error/error.h"
#include "core/text/quoted.h"

namespace molvana {

namespace {

// Reads "--name VALUE" or "--name=VALUE"; returns false if args[i] is not name.
bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& name,
               std::optional<std::string>& slot) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == name) {
        if (i + 1 >= args.size()) throw UsageError(MessageId::kOptionNeedsValue, {name});
        // The value is taken whatever it looks like: "--name --list" sets the name to "--list".
        // Moving i onto it lets the caller's ++i go on to the next option.
        value = args[++i];
    } else if (arg.rfind(name + "=", 0) == 0 && name.rfind("--", 0) == 0) {
        // Only the first '=' splits, so "--formula=C=O" gives "C=O", and "--formula=" gives an
        // empty value, which ParseCommandLine refuses later. Short names have no such form.
        value = arg.substr(name.size() + 1);
    } else {
        return false;
    }
    // -o and --output share one slot, so giving both counts as a repeat.
    if (slot) throw UsageError(MessageId::kOptionGivenTwice, {name});
    slot = value;
    return true;
}

// Reads "--name VALUE1 VALUE2"; returns false if args[i] is not name.
bool TakeTwoValues(const std::vector<std::string>& args, size_t& i, const std::string& name,
                   std::optional<std::array<std::string, 2>>& slot) {
    if (args[i] != name) return false;
    // Both values must follow: for "--pair A" alone, i is 0 and the size 2, so 0 + 2 >= 2 refuses
    // it.
    if (i + 2 >= args.size()) throw UsageError(MessageId::kOptionNeedsTwoValues, {name});
    if (slot) throw UsageError(MessageId::kOptionGivenTwice, {name});
    slot = std::array<std::string, 2>{args[i + 1], args[i + 2]};
    i += 2;
    return true;
}

bool HasEmptyValue(const std::optional<std::array<std::string, 2>>& values) {
    return values && ((*values)[0].empty() || (*values)[1].empty());
}

bool IsEmpty(const std::optional<std::string>& value) { return value && value->empty(); }

constexpr int kMinScale = 1;
constexpr int kMaxScale = 8;

int ScaleOf(const std::string& text) {
    const bool digit = text.size() == 1 && text[0] >= '0' && text[0] <= '9';
    // Anything but a single digit becomes 0, which lies below kMinScale, so "12", "-1" and "" fail
    // the same test as "9".
    const int scale = digit ? text[0] - '0' : 0;
    if (scale < kMinScale || scale > kMaxScale)
        throw UsageError(MessageId::kScaleOutOfRange, {Quoted(text)});
    return scale;
}

bool IsJson(const std::string& format) {
    return std::equal(format.begin(), format.end(), std::string_view("json").begin(), std::string_view("json").end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The option of a job that writes text, for messages.
std::string TextJob(const Options& opts) {
    if (opts.facts) return "--facts";
    if (opts.factsFormula) return "--facts-formula";
    if (opts.compare) return "--compare";
    return "--list";
}

// --quiz writes JSON or a worksheet PDF; --kinds, --topic and --count
// belong to it, and the options of pictures do not.
void CheckQuiz(const Options& opts, const std::optional<std::string>& scale) {
    // Without --quiz these options would have no effect, so the first one found is refused by
    // name.
    if (!opts.quiz) {
        for (const auto& [option, value] : {std::pair{"--kinds", &opts.quizKinds}, std::pair{"--topic", &opts.quizTopic},
                                            std::pair{"--count", &opts.quizCount}})
            if (*value) throw UsageError(MessageId::kQuizOptionWithoutQuiz, {option});
        return;
    }
    // An unknown name yields no format, which also differs from kPdf, so it is refused here along
    // with the other picture formats.
    if (opts.format && !IsJson(*opts.format) && FormatNamed(*opts.format) != Format::kPdf)
        throw UsageError(MessageId::kQuizFormat, {Quoted(*opts.format)});
    if (scale) throw UsageError(MessageId::kQuizTakesNoOption, {"--scale"});
    if (opts.withFacts) throw UsageError(MessageId::kQuizTakesNoOption, {"--with-facts"});
    if (opts.caption) throw UsageError(MessageId::kQuizTakesNoOption, {"--caption"});
}

// scale is the raw text because opts.scale is 1 both by default and after "--scale 1"; only the
// text tells whether the option was given.
void CheckFormatAndScale(const Options& opts, const std::optional<std::string>& scale) {
    CheckQuiz(opts, scale);
    if (opts.quiz) return;
    if (WritesText(opts)) {
        if (opts.format && !IsJson(*opts.format))
            throw UsageError(MessageId::kTextJobFormat, {TextJob(opts)});
        if (scale) throw UsageError(MessageId::kTextJobScale, {TextJob(opts)});
        return;
    }
    if (opts.format && IsJson(*opts.format))
        throw UsageError(MessageId::kJsonForPicture);
    if (opts.format && !FormatNamed(*opts.format))
        throw UsageError(MessageId::kUnknownFormat, {Quoted(*opts.format)});
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options opts;
    std::optional<std::string> scale;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            opts.help = true;
        } else if (arg == "--list") {
            opts.list = true;
        } else if (arg == "--with-facts") {
            opts.withFacts = true;
        } else if (TakeValue(args, i, "--formula", opts.formula) || TakeValue(args, i, "--name", opts.name) ||
                   TakeValue(args, i, "--output", opts.output) || TakeValue(args, i, "-o", opts.output) ||
                   TakeValue(args, i, "--all", opts.all) || TakeValue(args, i, "--format", opts.format) ||
                   TakeValue(args, i, "--scale", scale) || TakeTwoValues(args, i, "--pair", opts.pair) ||
                   TakeTwoValues(args, i, "--pair-formula", opts.pairFormula) ||
                   TakeValue(args, i, "--facts", opts.facts) || TakeValue(args, i, "--caption", opts.caption) ||
                   TakeValue(args, i, "--facts-formula", opts.factsFormula) ||
                   TakeTwoValues(args, i, "--compare", opts.compare) || TakeValue(args, i, "--quiz", opts.quiz) ||
                   TakeValue(args, i, "--kinds", opts.quizKinds) || TakeValue(args, i, "--topic", opts.quizTopic) ||
                   TakeValue(args, i, "--count", opts.quizCount)) {
            continue;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError(MessageId::kUnknownOption, {Quoted(arg)});
        } else {
            // A lone "-" ends here too, since it is an output name only after -o or --output.
            throw UsageError(MessageId::kUnexpectedArgument, {Quoted(arg)});
        }
    }
    // Errors thrown by the loop above come first; help skips only the checks that follow.
    if (opts.help) return opts;

    // Each option that names a job adds 1, so "--name X --list" gives 2 and is refused. Later code
    // picks the job by testing these fields one after another and needs just one of them set.
    const int jobs = int{opts.formula.has_value()} + int{opts.name.has_value()} + int{opts.list} +
                     int{opts.all.has_value()} + int{opts.pair.has_value()} + int{opts.pairFormula.has_value()} +
                     int{opts.facts.has_value()} + int{opts.factsFormula.has_value()} +
                     int{opts.compare.has_value()} + int{opts.quiz.has_value()};
    if (jobs == 0)
        throw UsageError(MessageId::kMissingJob);
    if (jobs > 1)
        throw UsageError(MessageId::kOnlyOneJob);
    if (opts.all && opts.output)
        throw UsageError(MessageId::kAllTakesNoOutput);
    CheckFormatAndScale(opts, scale);
    if (opts.withFacts && (WritesText(opts) || opts.all))
        throw UsageError(MessageId::kWithFactsMisplaced);
    // Converted only now, so that a text job or a quiz is told it takes no scale rather than that
    // the number is wrong.
    if (scale) opts.scale = ScaleOf(*scale);
    if (opts.caption) {
        if (WritesText(opts) || opts.all)
            throw UsageError(MessageId::kCaptionWithoutPicture);
        if (*opts.caption == "condensed") opts.captionStyle = CaptionStyle::kSchoolBook;
        else if (*opts.caption != "formula")
            throw UsageError(MessageId::kUnknownCaption,
                             {Quoted(*opts.caption)});
    }

    // An empty value still counted as a given job above, so it has to be refused here before
    // anything tries to use it.
    if (IsEmpty(opts.formula) || IsEmpty(opts.factsFormula))
        throw UsageError(MessageId::kFormulaEmpty);
    if (IsEmpty(opts.name) || IsEmpty(opts.facts)) throw UsageError(MessageId::kNameEmpty);
    if (IsEmpty(opts.output))
        throw UsageError(MessageId::kOutputNameEmpty);
    if (IsEmpty(opts.all)) throw UsageError(MessageId::kAllFolderEmpty);
    if (HasEmptyValue(opts.pair)) throw UsageError(MessageId::kPairNameEmpty);
    if (HasEmptyValue(opts.pairFormula)) throw UsageError(MessageId::kPairFormulaEmpty);
    if (HasEmptyValue(opts.compare)) throw UsageError(MessageId::kCompareNameEmpty);
    return opts;
}

bool WritesText(const Options& opts) { return opts.list || opts.facts || opts.factsFormula || opts.compare; }

bool WantsJson(const Options& opts) { return opts.format && IsJson(*opts.format); }

// --format wins over the file name: "--format pdf -o set.json" still gives a worksheet.
bool WantsWorksheet(const Options& opts) {
    if (opts.format) return FormatNamed(*opts.format) == Format::kPdf;
    return FormatOfFileName(opts.output.value_or("")) == Format::kPdf;
}

// Run calls this for text jobs and quizzes as well as pictures, so it must yield a format even
// when none is named; SVG is the fallback.
Format ChosenFormat(const Options& opts) {
    if (opts.format) return FormatNamed(*opts.format).value_or(Format::kSvg);
    return FormatOfFileName(opts.output.value_or("")).value_or(Format::kSvg);
}

// When this is false, output holds a name, so callers may dereference it.
bool WritesToStandardOutput(const Options& options) { return !options.output || *options.output == "-"; }

}  // namespace molvana
