/*
 * Carries one command of the exporter from its arguments to an exit status. The parsed options
 * choose the path: help, a quiz and a whole folder each return early, while text and single
 * pictures share the rest of Run, which has all the bytes in memory before it writes any. Failures
 * travel as thrown Error values up to RunDrawCommand, which turns them into a message and a
 * status. The environment passed in tells whether the streams are terminals and supplies hooks for
 * drawing.
 */
#include "tools/draw_command.h"

#include <array>
#include <ostream>

#include "core/catalogue/facts_json.h"
#include "export/messages.h"
#include "export/picture_bytes.h"
#include "io/atomic_file.h"
#include "tools/command_line.h"
#include "tools/export_all.h"
#include "tools/facts_command.h"
#include "tools/formula_check.h"
#include "tools/inputs.h"
#include "tools/quiz_command.h"
#include "export/worksheet_pdf.h"
#include "core/quiz/quiz.h"

namespace molvana {

namespace {

// The formulas --formula, --name, --pair or --pair-formula name: the upper
// (or only) pane's, and the lower pane's for a pair. A formula string the
// reader cannot read is refused; one whose bonds do not add up adds a
// warning. Catalogue rows are drawn as they are.
PictureRequest RequestOf(const Options& opts, Format format, std::vector<std::string>& warnings) {
    PictureRequest request;
    request.format = format;
    request.scale = opts.scale;
    request.withFacts = opts.withFacts;
    request.caption = opts.captionStyle;
    if (opts.pair) {
        const Compound upper = CompoundOfName((*opts.pair)[0]);
        const Compound lower = CompoundOfName((*opts.pair)[1]);
        request.upper = upper.formula;
        request.lower = lower.formula;
        request.upperName = upper.name;
        request.lowerName = lower.name;
    } else if (opts.pairFormula) {
        request.upper = DrawableFormula((*opts.pairFormula)[0],
                                        MessageId::kFirstFormulaUnreadable,
                                        MessageId::kFirstFormulaWarning,
                                        warnings);
        request.lower = DrawableFormula((*opts.pairFormula)[1],
                                        MessageId::kSecondFormulaUnreadable,
                                        MessageId::kSecondFormulaWarning,
                                        warnings);
    } else if (opts.name) {
        const Compound compound = CompoundOfName(*opts.name);
        request.upper = compound.formula;
        request.upperName = compound.name;
    } else {
        // Text jobs, quizzes and --all never come here, and the parser allows just one job, so
        // formula must be set by now.
        request.upper = DrawableFormula(*opts.formula, MessageId::kFormulaUnreadable,
                                        MessageId::kFormulaWarning, warnings);
    }
    return request;
}

// --list, --facts, --facts-formula or --compare.
std::string TextOf(const Options& opts) {
    if (opts.list) return WantsJson(opts) ? CatalogueJson() : CatalogueListing();
    return FactsReport(opts);
}

void WriteToStandardOutput(std::ostream& out, const std::string& text) {
    out << text;
    // Flushing brings out a failure that buffering would hide, such as a full disk behind a
    // redirect; without it the command could lose output and still return kExitOk.
    if (!out.flush()) throw OutputError(MessageId::kCannotWriteStandardOutput);
}

// --quiz: the questions as JSON, or the worksheet as PDF.
void RunQuiz(const Options& opts, std::ostream& out, const DrawEnvironment& env) {
    const quiz::LinkedSet linked = QuizOfOptions(opts);
    const bool worksheet = WantsWorksheet(opts);
    const bool toStdout = WritesToStandardOutput(opts);
    if (worksheet && toStdout && env.stdoutIsTerminal) throw UsageError(MessageId::kPdfToTerminal);
    if (!toStdout) CheckTarget(*opts.output);
    std::string bytes;
    if (worksheet) {
        const std::vector<quiz::Question> questions = quiz::Quiz(linked.seed, linked.set);
        // Only the worksheet needs graphics, so the JSON path leaves the hook alone; it may also
        // be unset.
        if (env.startGraphics) env.startGraphics();
        bytes = WorksheetPdf(questions, Message(MessageId::kWorksheetSet, Language::kGerman,
                                                {quiz::EncodeSet(linked.set), std::to_string(linked.seed)}));
    } else {
        bytes = QuizJson(linked);
    }
    if (toStdout) WriteToStandardOutput(out, bytes);
    else WriteFileAtomically(*opts.output, bytes);
}

void Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const DrawEnvironment& env) {
    const Options opts = ParseCommandLine(args);
    if (opts.help) return WriteToStandardOutput(out, UserMessage(MessageId::kUsage));
    const Format format = ChosenFormat(opts);
    // A drawPicture hook replaces the whole step, the start of graphics included. Otherwise
    // graphics start only when a picture other than SVG is asked for, so text jobs and SVG do
    // without them. env is held by reference and must outlive this callable.
    const PictureMaker draw = [&env](const PictureRequest& request) {
        if (env.drawPicture) return env.drawPicture(request);
        if (request.format != Format::kSvg && env.startGraphics) env.startGraphics();
        return DrawPicture(request);
    };
    if (opts.quiz) return RunQuiz(opts, out, env);
    if (opts.all) return ExportAll(*opts.all, format, opts.scale, draw, env.stderrIsTerminal, err);

    const bool toStdout = WritesToStandardOutput(opts);
    const bool text = WritesText(opts);
    // Only a terminal is refused; the same bytes may go into a pipe. Both tests come before
    // drawing, so a refusal costs no work.
    if (!text && format == Format::kPng && toStdout && env.stdoutIsTerminal)
        throw UsageError(
            MessageId::kPngToTerminal);
    if (!text && format == Format::kPdf && toStdout && env.stdoutIsTerminal)
        throw UsageError(
            MessageId::kPdfToTerminal);
    // Before drawing starts Qt, which opens descriptors of its own.
    if (!toStdout) CheckTarget(*opts.output);
    std::vector<std::string> warnings;
    // draw returns a callable, and the trailing () runs it to get the bytes; RequestOf has filled
    // warnings by then.
    const std::string bytes = text ? TextOf(opts) : draw(RequestOf(opts, format, warnings))();
    if (toStdout) WriteToStandardOutput(out, bytes);
    else WriteFileAtomically(*opts.output, bytes);
    // Warnings go to err after the output is done, apart from the picture bytes in out. A failed
    // write throws first, and they are then not printed.
    for (const std::string& warning : warnings) err << "molvana-draw: " << warning << "\n";
}

}  // namespace

int RunDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const DrawEnvironment& env) {
    // Only Error and types derived from it are caught; other exceptions pass on to the caller.
    try {
        Run(args, out, err, env);
        return kExitOk;
    } catch (const Error& e) {
        err << "molvana-draw: " << ErrorText(e) << "\n";
        // The pointer to help follows only mistakes in the arguments; after a failed write it
        // would be no use.
        if (e.Status() == kExitUsage) err << UserMessage(MessageId::kTryHelp) << "\n";
        return e.Status();
    }
}

}  // namespace molvana
