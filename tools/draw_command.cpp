#include "tools/draw_command.h"

#include <ostream>

#include "tools/output_file.h"
#include "tools/command_line.h"
#include "tools/export_all.h"
#include "tools/inputs.h"

namespace molvana {

namespace {

// The text or picture that --list, --formula or --name asks for.
std::string Output(const Options& opts, Format format, const DrawEnvironment& env) {
    if (opts.list) return CatalogueListing();
    const std::string formula = opts.name ? FormulaOfName(*opts.name) : FormulaFromArgument(*opts.formula);
    if (format == Format::kPng && !env.makePng && env.startGui) env.startGui();
    try {
        return PictureBytes(formula, format, env.makePng);
    } catch (const ExportError& e) {
        throw OutputError(std::string("cannot make the PNG picture: ") + e.what());
    }
}

void Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const DrawEnvironment& env) {
    const Options opts = ParseCommandLine(args);
    if (opts.help) {
        out << UsageText();
        if (!out.flush()) throw ExportError(kExitOutputFailed, "cannot write to standard output");
        return;
    }
    const Format format = ChosenFormat(opts);
    if (opts.all) {
        if (format == Format::kPng && !env.makePng && env.startGui) env.startGui();
        return ExportAll(*opts.all, format, env.makePng, env.stderrIsTerminal, err);
    }

    const bool toStdout = WritesToStandardOutput(opts);
    if (!opts.list && format == Format::kPng && toStdout && env.stdoutIsTerminal)
        throw UsageError("will not write a PNG picture to a terminal; give -o FILE.png or redirect standard output");
    const std::string text = Output(opts, format, env);
    if (!toStdout) return WriteOutputFile(*opts.output, text);
    out << text;
    if (!out.flush()) throw OutputError("cannot write to standard output");
}

}  // namespace

int RunDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const DrawEnvironment& env) {
    try {
        Run(args, out, err, env);
        return kExitOk;
    } catch (const ExportError& e) {
        err << "molvana-draw: " << e.what() << "\n";
        if (e.Status() == kExitUsage) err << "Try 'molvana-draw --help' for more information.\n";
        return e.Status();
    }
}

}  // namespace molvana
