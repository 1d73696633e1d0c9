#include "tools/draw_command.h"

#include <array>
#include <ostream>

#include "tools/output_file.h"
#include "tools/command_line.h"
#include "tools/export_all.h"
#include "export/messages.h"
#include "tools/inputs.h"
#include "export/window_pictures.h"

namespace molvana {

namespace {

void StartGraphics(const DrawEnvironment& env) {
    if (env.startGraphics) env.startGraphics();
}

// PNG pictures of one pane: the environment's maker at screen resolution,
// the window's painting at a larger --scale.
PngMaker PngMakerFor(const Options& opts, const DrawEnvironment& env) {
    if (opts.scale == 1) return env.makePng;
    return [&env, scale = opts.scale](std::string_view formula) {
        StartGraphics(env);
        return ScaledPanePng(formula, scale);
    };
}

// The whole drawing area that --pair or --pair-formula asks for.
std::string PairOutput(const Options& opts, Format format, const DrawEnvironment& env) {
    const bool byName = opts.pair.has_value();
    const std::array<std::string, 2>& values = byName ? *opts.pair : *opts.pairFormula;
    const auto formulaOf = [byName](const std::string& value) {
        return byName ? FormulaOfName(value) : FormulaFromArgument(value);
    };
    const std::string upper = formulaOf(values[0]);
    const std::string lower = formulaOf(values[1]);
    if (format != Format::kSvg) StartGraphics(env);
    try {
        return DrawingAreaBytes(upper, lower, format, opts.scale);
    } catch (const ExportError& e) {
        throw OutputError(Fill(Tr("molvana-draw", "cannot make the picture: %1"), {e.what()}));
    }
}

// The text or picture that --list, --formula, --name, --pair or
// --pair-formula asks for.
std::string Output(const Options& opts, Format format, const DrawEnvironment& env) {
    if (opts.list) return CatalogueListing();
    if (opts.pair || opts.pairFormula) return PairOutput(opts, format, env);
    const std::string formula = opts.name ? FormulaOfName(*opts.name) : FormulaFromArgument(*opts.formula);
    if (format != Format::kSvg) StartGraphics(env);
    try {
        return PictureBytes(formula, format, PngMakerFor(opts, env));
    } catch (const ExportError& e) {
        throw OutputError(Fill(Tr("molvana-draw", "cannot make the PNG picture: %1"), {e.what()}));
    }
}

void Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const DrawEnvironment& env) {
    const Options opts = ParseCommandLine(args);
    if (opts.help) {
        out << UsageText();
        if (!out.flush()) throw OutputError(Tr("molvana-draw", "cannot write to standard output"));
        return;
    }
    const Format format = ChosenFormat(opts);
    if (opts.all) {
        if (format != Format::kSvg) StartGraphics(env);
        return ExportAll(*opts.all, format, PngMakerFor(opts, env), env.stderrIsTerminal, err);
    }

    const bool toStdout = WritesToStandardOutput(opts);
    if (!opts.list && format == Format::kPng && toStdout && env.stdoutIsTerminal)
        throw UsageError(
            Tr("molvana-draw", "will not write a PNG picture to a terminal; give -o FILE.png or redirect standard output"));
    if (!opts.list && format == Format::kPdf && toStdout && env.stdoutIsTerminal)
        throw UsageError(
            Tr("molvana-draw", "will not write a PDF file to a terminal; give -o FILE.pdf or redirect standard output"));
    const std::string text = Output(opts, format, env);
    if (!toStdout) return WriteOutputFile(*opts.output, text);
    out << text;
    if (!out.flush()) throw OutputError(Tr("molvana-draw", "cannot write to standard output"));
}

}  // namespace

int RunDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const DrawEnvironment& env) {
    try {
        Run(args, out, err, env);
        return kExitOk;
    } catch (const ExportError& e) {
        err << "molvana-draw: " << e.what() << "\n";
        if (e.Status() == kExitUsage) err << Tr("molvana-draw", "Try 'molvana-draw --help' for more information.") << "\n";
        return e.Status();
    }
}

}  // namespace molvana
