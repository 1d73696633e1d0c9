#include "draw_command.h"

#include <optional>
#include <ostream>

#include "atomic_file.h"
#include "catalogue.h"
#include "cp1252.h"
#include "pane.h"
#include "pane_svg.h"
#include "structure.h"

namespace molvana {

namespace {

constexpr const char* kUsage =
    "Usage: molvana-draw --formula STRING [-o FILE.svg]\n"
    "       molvana-draw --name NAME [-o FILE.svg]\n"
    "       molvana-draw --list [-o FILE]\n"
    "\n"
    "Draws the structural formula of a condensed formula string or of a compound\n"
    "of the catalogue, as the upper structure pane of Molvana draws it, and\n"
    "writes it as an SVG picture 710 x 346 pixels, with the formula string as a\n"
    "caption at the top right.\n"
    "\n"
    "  --formula STRING  the formula string, such as \"CH3-CH(NH2)-CN\"; \"#\" or\n"
    "                    \"\\u00f0\" (\xc3\xb0) stands for a triple bond, as in \"CH3-C#C-COOH\";\n"
    "                    at most 1000 characters, each with a Windows-1252 byte\n"
    "  --name NAME       the exact name of a compound of the catalogue, such as\n"
    "                    \"2-Butins\xc3\xa4ure\" (letter case counts)\n"
    "  --list            list the catalogue, one compound a line: row number,\n"
    "                    formula string (\"#\" for a triple bond) and name,\n"
    "                    separated by tabs\n"
    "  -o, --output FILE write to FILE; without it, or with \"-\", to standard\n"
    "                    output\n"
    "  -h, --help        show this help\n"
    "\n"
    "Exit status: 0 on success, 1 when the output cannot be written, 2 for\n"
    "bad usage or input.\n";

struct Options {
    std::optional<std::string> formula;
    std::optional<std::string> name;
    std::optional<std::string> output;
    bool list = false;
    bool help = false;
};

struct UsageError {
    std::string message;
};

// Reads "--name VALUE" or "--name=VALUE"; returns false if args[i] is not name.
bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& name,
               std::optional<std::string>& slot, std::optional<UsageError>& error) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == name) {
        if (i + 1 >= args.size()) {
            error = UsageError{"option " + name + " needs a value"};
            return true;
        }
        value = args[++i];
    } else if (arg.rfind(name + "=", 0) == 0 && name.rfind("--", 0) == 0) {
        value = arg.substr(name.size() + 1);
    } else {
        return false;
    }
    if (slot) {
        error = UsageError{"option " + name + " given twice"};
        return true;
    }
    slot = value;
    return true;
}

std::optional<UsageError> Parse(const std::vector<std::string>& args, Options& opts) {
    std::optional<UsageError> error;
    for (size_t i = 0; i < args.size() && !error; ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            opts.help = true;
        } else if (arg == "--list") {
            opts.list = true;
        } else if (TakeValue(args, i, "--formula", opts.formula, error) ||
                   TakeValue(args, i, "--name", opts.name, error) ||
                   TakeValue(args, i, "--output", opts.output, error) ||
                   TakeValue(args, i, "-o", opts.output, error)) {
            continue;
        } else {
            error = UsageError{"unknown argument \"" + arg + "\""};
        }
    }
    if (error || opts.help) return error;
    const int jobs = int{opts.formula.has_value()} + int{opts.name.has_value()} + int{opts.list};
    if (jobs == 0) return UsageError{"missing --formula STRING, --name NAME or --list"};
    if (jobs > 1) return UsageError{"give only one of --formula, --name and --list"};
    return std::nullopt;
}

// The formula as the renderer reads it: Windows-1252 bytes, with "#" and
// "ð" both standing for the triple-bond byte.
std::optional<std::string> FormulaBytes(const std::string& utf8, std::string& why) {
    auto bytes = Utf8ToCp1252(utf8);
    if (!bytes) {
        why = "the formula has a character without a Windows-1252 byte (or is not valid UTF-8)";
        return std::nullopt;
    }
    for (char& c : *bytes)
        if (c == '#') c = static_cast<char>(TripleBond);
    if (bytes->size() > kMaxFormulaBytes) {
        why = "the formula is " + std::to_string(bytes->size()) + " characters long; at most " +
              std::to_string(kMaxFormulaBytes) + " are allowed";
        return std::nullopt;
    }
    return bytes;
}

// The catalogue as text: row number, formula string with '#' for the
// triple bond, name; tab-separated, UTF-8.
std::string CatalogueListing() {
    const auto& lines = CatalogueLines();
    std::string text;
    for (size_t row = 0; row * 2 + 1 < lines.size(); ++row)
        text += std::to_string(row) + "\t" + Cp1252ToUtf8(PaneCaption(lines[row * 2])) + "\t" +
                Cp1252ToUtf8(lines[row * 2 + 1]) + "\n";
    return text;
}

// The formula string of the compound with exactly this name, if there is one.
std::optional<std::string> CatalogueFormula(std::string_view name) {
    const auto& lines = CatalogueLines();
    for (size_t i = 1; i < lines.size(); i += 2)
        if (lines[i] == name) return lines[i - 1];
    return std::nullopt;
}

std::string UnknownNameMessage(const std::string& utf8Name, const std::optional<std::string>& name) {
    std::string message = "no compound of the catalogue is named \"" + utf8Name + "\"";
    const auto suggestions = CloseNames(name.value_or(utf8Name));
    if (!suggestions.empty()) {
        message += "; did you mean ";
        for (size_t i = 0; i < suggestions.size(); ++i)
            message += (i ? ", \"" : "\"") + Cp1252ToUtf8(suggestions[i]) + "\"";
        message += "?";
    }
    return message + " ('molvana-draw --list' lists all names)";
}

int Fail(std::ostream& err, int status, const std::string& message) {
    err << "molvana-draw: " << message << "\n";
    if (status == kExitUsage) err << "Try 'molvana-draw --help' for more information.\n";
    return status;
}

}  // namespace

int RunDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options opts;
    if (auto error = Parse(args, opts)) return Fail(err, kExitUsage, error->message);
    if (opts.help) {
        out << kUsage;
        return out.flush() ? kExitOk : kExitOutputFailed;
    }
    std::string text;
    if (opts.list) {
        text = CatalogueListing();
    } else if (opts.name) {
        const auto name = Utf8ToCp1252(*opts.name);
        const auto formula = name ? CatalogueFormula(*name) : std::nullopt;
        if (!formula) return Fail(err, kExitUsage, UnknownNameMessage(*opts.name, name));
        text = PaneSvg(*formula);
    } else {
        std::string why;
        const auto formula = FormulaBytes(*opts.formula, why);
        if (!formula) return Fail(err, kExitUsage, why);
        text = PaneSvg(*formula);
    }

    if (!opts.output || *opts.output == "-") {
        out << text;
        if (!out.flush()) return Fail(err, kExitOutputFailed, "cannot write to standard output");
        return kExitOk;
    }
    const std::string failure = WriteFileAtomically(*opts.output, text);
    if (!failure.empty()) return Fail(err, kExitOutputFailed, "cannot write \"" + *opts.output + "\": " + failure);
    return kExitOk;
}

}  // namespace molvana
