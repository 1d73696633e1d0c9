#include "tools/draw_command.h"

#include <array>
#include <ostream>

#include "export/messages.h"
#include "export/picture_bytes.h"
#include "io/atomic_file.h"
#include "tools/command_line.h"
#include "tools/export_all.h"
#include "tools/inputs.h"

namespace molvana {

namespace {

// The formulas --formula, --name, --pair or --pair-formula name: the upper
// (or only) pane's, and the lower pane's for a pair.
PictureRequest RequestOf(const Options& opts, Format format) {
    PictureRequest request;
    request.format = format;
    request.scale = opts.scale;
    if (opts.pair || opts.pairFormula) {
        const bool byName = opts.pair.has_value();
        const std::array<std::string, 2>& values = byName ? *opts.pair : *opts.pairFormula;
        const auto formulaOf = [byName](const std::string& value) {
            return byName ? FormulaOfName(value) : FormulaFromArgument(value);
        };
        request.upper = formulaOf(values[0]);
        request.lower = formulaOf(values[1]);
    } else {
        request.upper = opts.name ? FormulaOfName(*opts.name) : FormulaFromArgument(*opts.formula);
    }
    return request;
}

void WriteToStandardOutput(std::ostream& out, const std::string& text) {
    out << text;
    if (!out.flush()) throw OutputError(Msg("molvana-draw", "cannot write to standard output"));
}

void Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const DrawEnvironment& env) {
    const Options opts = ParseCommandLine(args);
    if (opts.help) return WriteToStandardOutput(out, UsageText());
    const Format format = ChosenFormat(opts);
    const PictureMaker draw = [&env](const PictureRequest& request) {
        if (request.format == Format::kPng && env.makePng && !request.lower && request.scale == 1)
            return PictureJob([png = env.makePng(request.upper)] { return png; });
        if (request.format != Format::kSvg && env.startGraphics) env.startGraphics();
        return DrawPicture(request);
    };
    if (opts.all) return ExportAll(*opts.all, format, opts.scale, draw, env.stderrIsTerminal, err);

    const bool toStdout = WritesToStandardOutput(opts);
    if (!opts.list && format == Format::kPng && toStdout && env.stdoutIsTerminal)
        throw UsageError(
            Msg("molvana-draw", "will not write a PNG picture to a terminal; give -o FILE.png or redirect standard output"));
    if (!opts.list && format == Format::kPdf && toStdout && env.stdoutIsTerminal)
        throw UsageError(
            Msg("molvana-draw", "will not write a PDF file to a terminal; give -o FILE.pdf or redirect standard output"));
    const std::string text = opts.list ? CatalogueListing() : draw(RequestOf(opts, format))();
    if (toStdout) return WriteToStandardOutput(out, text);
    WriteFileAtomically(*opts.output, text);
}

}  // namespace

int RunDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const DrawEnvironment& env) {
    try {
        Run(args, out, err, env);
        return kExitOk;
    } catch (const Error& e) {
        err << "molvana-draw: " << ErrorText(e) << "\n";
        if (e.Status() == kExitUsage) err << Tr("molvana-draw", "Try 'molvana-draw --help' for more information.") << "\n";
        return e.Status();
    }
}

}  // namespace molvana
