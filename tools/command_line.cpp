#include "tools/command_line.h"

#include "tools/export_error.h"
#include "tools/quoted.h"

namespace molvana {

namespace {

constexpr std::string_view kUsage =
    "Usage: molvana-draw --formula STRING [-o FILE] [--format svg|png]\n"
    "       molvana-draw --name NAME [-o FILE] [--format svg|png]\n"
    "       molvana-draw --all DIR [--format svg|png]\n"
    "       molvana-draw --list [-o FILE]\n"
    "\n"
    "Draws the structural formula of a condensed formula string or of a compound\n"
    "of the catalogue, as the upper structure pane of Molvana draws it, as a\n"
    "picture 710 x 346 pixels with the formula string as a caption at the top\n"
    "right: SVG, or PNG when FILE ends in \".png\" or with --format png.\n"
    "\n"
    "  --formula STRING  the formula string, such as \"CH3-CH(NH2)-CN\"; \"#\" or\n"
    "                    \"\\u00f0\" (\xc3\xb0) stands for a triple bond, as in\n"
    "                    \"CH3-C#C-COOH\"; 1 to 1000 characters, each with a\n"
    "                    Windows-1252 byte\n"
    "  --name NAME       the exact name of a compound of the catalogue, such as\n"
    "                    \"2-Butins\xc3\xa4ure\" (letter case counts)\n"
    "  --all DIR         draw every compound of the catalogue into the existing\n"
    "                    folder DIR, one file each, named by row and name, such\n"
    "                    as \"037-2-Butins\xc3\xa4ure.svg\" (in a name, \"_\" stands for\n"
    "                    each character other than A-Z a-z 0-9 \xc3\xa4\xc3\xb6\xc3\xbc\xc3\x84\xc3\x96\xc3\x9c\xc3\x9f\n"
    "                    , + ( ) ' -); files of these names are replaced;\n"
    "                    shows progress when standard error is a terminal\n"
    "  --list            list the catalogue, one compound a line: row number,\n"
    "                    formula string (\"#\" for a triple bond) and name,\n"
    "                    separated by tabs\n"
    "  -o, --output FILE write to FILE; without it, or with \"-\", to standard\n"
    "                    output (PNG only when that is not a terminal)\n"
    "  --format svg|png  the picture format; without it, PNG when FILE ends in\n"
    "                    \".png\" (in any letter case), else SVG\n"
    "  -h, --help        show this help\n"
    "\n"
    "Each file is written whole or not at all. --all stops at the first file it\n"
    "cannot write and keeps the files written before it.\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  the output cannot be written: a missing or unwritable folder, DIR not\n"
    "     a folder, a full disk, no PNG picture could be made\n"
    "  2  bad usage or input: an unknown or conflicting option, an option\n"
    "     without its value, an unknown format, an empty or too long formula,\n"
    "     a character without a Windows-1252 byte, an unknown name, PNG to a\n"
    "     terminal\n";

// Reads "--name VALUE" or "--name=VALUE"; returns false if args[i] is not name.
bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& name,
               std::optional<std::string>& slot) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == name) {
        if (i + 1 >= args.size()) throw UsageError("option " + name + " needs a value");
        value = args[++i];
    } else if (arg.rfind(name + "=", 0) == 0 && name.rfind("--", 0) == 0) {
        value = arg.substr(name.size() + 1);
    } else {
        return false;
    }
    if (slot) throw UsageError("option " + name + " given twice");
    slot = value;
    return true;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options opts;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            opts.help = true;
        } else if (arg == "--list") {
            opts.list = true;
        } else if (TakeValue(args, i, "--formula", opts.formula) || TakeValue(args, i, "--name", opts.name) ||
                   TakeValue(args, i, "--output", opts.output) || TakeValue(args, i, "-o", opts.output) ||
                   TakeValue(args, i, "--all", opts.all) || TakeValue(args, i, "--format", opts.format)) {
            continue;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option " + Quoted(arg));
        } else {
            throw UsageError("unexpected argument " + Quoted(arg));
        }
    }
    if (opts.help) return opts;

    const int jobs = int{opts.formula.has_value()} + int{opts.name.has_value()} + int{opts.list} +
                     int{opts.all.has_value()};
    if (jobs == 0) throw UsageError("missing --formula STRING, --name NAME, --list or --all DIR");
    if (jobs > 1) throw UsageError("give only one of --formula, --name, --list and --all");
    if (opts.all && opts.output)
        throw UsageError("--all writes into its folder and takes no -o/--output");
    if (opts.list && opts.format) throw UsageError("--list writes text and takes no --format");

    if (opts.formula && opts.formula->empty()) throw UsageError("the formula is empty");
    if (opts.name && opts.name->empty()) throw UsageError("the name is empty");
    if (opts.output && opts.output->empty())
        throw UsageError("option -o/--output needs a file name, not an empty string");
    if (opts.all && opts.all->empty()) throw UsageError("option --all needs a folder, not an empty string");
    if (opts.format && Lower(*opts.format) != "svg" && Lower(*opts.format) != "png")
        throw UsageError("unknown format " + Quoted(*opts.format) + "; give svg or png");
    return opts;
}

std::string_view UsageText() { return kUsage; }

Format ChosenFormat(const Options& opts) {
    if (opts.format) return Lower(*opts.format) == "png" ? Format::kPng : Format::kSvg;
    const std::string& file = opts.output.value_or("");
    if (file.size() >= 4 && Lower(std::string_view(file).substr(file.size() - 4)) == ".png") return Format::kPng;
    return Format::kSvg;
}

bool WritesToStandardOutput(const Options& options) { return !options.output || *options.output == "-"; }

}  // namespace molvana
