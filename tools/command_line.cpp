#include "tools/command_line.h"

#include "core/error/error.h"
#include "export/messages.h"
#include "core/text/quoted.h"

namespace molvana {

namespace {

// Reads "--name VALUE" or "--name=VALUE"; returns false if args[i] is not name.
bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& name,
               std::optional<std::string>& slot) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == name) {
        if (i + 1 >= args.size()) throw UsageError(Msg("molvana-draw", "option %1 needs a value"), {name});
        value = args[++i];
    } else if (arg.rfind(name + "=", 0) == 0 && name.rfind("--", 0) == 0) {
        value = arg.substr(name.size() + 1);
    } else {
        return false;
    }
    if (slot) throw UsageError(Msg("molvana-draw", "option %1 given twice"), {name});
    slot = value;
    return true;
}

// Reads "--name VALUE1 VALUE2"; returns false if args[i] is not name.
bool TakeTwoValues(const std::vector<std::string>& args, size_t& i, const std::string& name,
                   std::optional<std::array<std::string, 2>>& slot) {
    if (args[i] != name) return false;
    if (i + 2 >= args.size()) throw UsageError(Msg("molvana-draw", "option %1 needs two values"), {name});
    if (slot) throw UsageError(Msg("molvana-draw", "option %1 given twice"), {name});
    slot = std::array<std::string, 2>{args[i + 1], args[i + 2]};
    i += 2;
    return true;
}

bool HasEmptyValue(const std::optional<std::array<std::string, 2>>& values) {
    return values && ((*values)[0].empty() || (*values)[1].empty());
}

constexpr int kMinScale = 1;
constexpr int kMaxScale = 8;

int ScaleOf(const std::string& text) {
    const bool digit = text.size() == 1 && text[0] >= '0' && text[0] <= '9';
    const int scale = digit ? text[0] - '0' : 0;
    if (scale < kMinScale || scale > kMaxScale)
        throw UsageError(Msg("molvana-draw", "--scale needs a whole number from 1 to 8, not %1"), {Quoted(text)});
    return scale;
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
        } else if (TakeValue(args, i, "--formula", opts.formula) || TakeValue(args, i, "--name", opts.name) ||
                   TakeValue(args, i, "--output", opts.output) || TakeValue(args, i, "-o", opts.output) ||
                   TakeValue(args, i, "--all", opts.all) || TakeValue(args, i, "--format", opts.format) ||
                   TakeValue(args, i, "--scale", scale) || TakeTwoValues(args, i, "--pair", opts.pair) ||
                   TakeTwoValues(args, i, "--pair-formula", opts.pairFormula)) {
            continue;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError(Msg("molvana-draw", "unknown option %1"), {Quoted(arg)});
        } else {
            throw UsageError(Msg("molvana-draw", "unexpected argument %1"), {Quoted(arg)});
        }
    }
    if (opts.help) return opts;

    const int jobs = int{opts.formula.has_value()} + int{opts.name.has_value()} + int{opts.list} +
                     int{opts.all.has_value()} + int{opts.pair.has_value()} + int{opts.pairFormula.has_value()};
    if (jobs == 0)
        throw UsageError(Msg("molvana-draw", 
                            "missing --formula STRING, --name NAME, --pair NAME1 NAME2, --pair-formula STRING1 "
                            "STRING2, --list or --all DIR"));
    if (jobs > 1) throw UsageError(Msg("molvana-draw", "give only one of --formula, --name, --pair, --pair-formula, --list and --all"));
    if (opts.all && opts.output)
        throw UsageError(Msg("molvana-draw", "--all writes into its folder and takes no -o/--output"));
    if (opts.list && opts.format) throw UsageError(Msg("molvana-draw", "--list writes text and takes no --format"));
    if (opts.list && scale) throw UsageError(Msg("molvana-draw", "--list writes text and takes no --scale"));
    if (scale) opts.scale = ScaleOf(*scale);

    if (opts.formula && opts.formula->empty()) throw UsageError(Msg("molvana-draw", "the formula is empty"));
    if (opts.name && opts.name->empty()) throw UsageError(Msg("molvana-draw", "the name is empty"));
    if (opts.output && opts.output->empty())
        throw UsageError(Msg("molvana-draw", "option -o/--output needs a file name, not an empty string"));
    if (opts.all && opts.all->empty()) throw UsageError(Msg("molvana-draw", "option --all needs a folder, not an empty string"));
    if (opts.format && !FormatNamed(*opts.format))
        throw UsageError(Msg("molvana-draw", "unknown format %1; give svg, png or pdf"), {Quoted(*opts.format)});
    if (HasEmptyValue(opts.pair)) throw UsageError(Msg("molvana-draw", "a name of --pair is empty"));
    if (HasEmptyValue(opts.pairFormula)) throw UsageError(Msg("molvana-draw", "a formula of --pair-formula is empty"));
    return opts;
}

std::string UsageText() {
    return Tr("molvana-draw",
        "Usage: molvana-draw --formula STRING [-o FILE] [--format svg|png|pdf] [--scale N]\n"
        "       molvana-draw --name NAME [-o FILE] [--format svg|png|pdf] [--scale N]\n"
        "       molvana-draw --pair NAME1 NAME2 [-o FILE] [--format svg|png|pdf] [--scale N]\n"
        "       molvana-draw --pair-formula STRING1 STRING2 [-o FILE] [--format ...] [--scale N]\n"
        "       molvana-draw --all DIR [--format svg|png|pdf] [--scale N]\n"
        "       molvana-draw --list [-o FILE]\n"
        "\n"
        "Draws the structural formula of a condensed formula string or of a compound\n"
        "of the catalogue, as the upper structure pane of Molvana draws it, as a\n"
        "picture 710 x 346 pixels with the formula string as a caption at the top\n"
        "right: SVG, or PNG or PDF when FILE ends in \".png\" or \".pdf\" or with\n"
        "--format. --pair and --pair-formula draw the window's whole drawing area,\n"
        "710 x 692 pixels: the first compound in the upper pane, the second in the\n"
        "lower one.\n"
        "\n"
        "  --formula STRING  the formula string, such as \"CH3-CH(NH2)-CN\"; \"#\" or\n"
        "                    \"\xc3\xb0\" stands for a triple bond, as in \"CH3-C#C-COOH\";\n"
        "                    1 to 1000 characters, each with a Windows-1252 byte\n"
        "  --name NAME       the name of a compound of the catalogue, such as\n"
        "                    \"2-Butins\xc3\xa4ure\"; letter case and blanks around it\n"
        "                    do not count\n"
        "  --pair NAME1 NAME2\n"
        "                    two names of the catalogue, upper and lower pane\n"
        "  --pair-formula STRING1 STRING2\n"
        "                    two formula strings, upper and lower pane\n"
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
        "                    output (PNG and PDF only when that is not a terminal)\n"
        "  --format svg|png|pdf\n"
        "                    the picture format; without it, PNG or PDF when FILE\n"
        "                    ends in \".png\" or \".pdf\" (in any letter case), else SVG;\n"
        "                    PDF is one page the picture's size, in vectors\n"
        "  --scale N         a PNG at N times the resolution (1 to 8), the same\n"
        "                    picture for print: --scale 2 gives 1420 x 692 for a\n"
        "                    pane; SVG and PDF ignore it\n"
        "  -h, --help        show this help\n"
        "\n"
        "Each file is written whole or not at all. --all stops at the first file it\n"
        "cannot write and keeps the files written before it.\n"
        "\n"
        "Exit status:\n"
        "  0  success\n"
        "  1  the output cannot be written: a missing or unwritable folder, DIR not\n"
        "     a folder, a full disk, no PNG or PDF picture could be made\n"
        "  2  bad usage or input: an unknown or conflicting option, an option\n"
        "     without its value, an unknown format, a scale outside 1 to 8, an\n"
        "     empty or too long formula, a character without a Windows-1252 byte,\n"
        "     an unknown or ambiguous name, PNG or PDF to a terminal\n");
}

Format ChosenFormat(const Options& opts) {
    if (opts.format) return FormatNamed(*opts.format).value_or(Format::kSvg);
    return FormatOfFileName(opts.output.value_or("")).value_or(Format::kSvg);
}

bool WritesToStandardOutput(const Options& options) { return !options.output || *options.output == "-"; }

}  // namespace molvana
