#include "draw_command.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "atomic_file.h"
#include "catalogue.h"
#include "cp1252.h"
#include "pane.h"
#include "pane_png.h"
#include "pane_svg.h"
#include "structure.h"

namespace molvana {

namespace {

constexpr const char* kUsage =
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

enum class Format { kSvg, kPng };

struct Options {
    std::optional<std::string> formula;
    std::optional<std::string> name;
    std::optional<std::string> output;
    std::optional<std::string> all;
    std::optional<std::string> format;
    bool list = false;
    bool help = false;
};

struct UsageError {
    std::string message;
};

// The length of the well-formed UTF-8 sequence at text[i], or 0.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

// Text from the command line, quoted for a message: control characters
// (C0, DEL, C1) and bytes that are not UTF-8 are shown as \xNN, so that a
// message never sends raw control sequences to a terminal; past maxChars
// characters the rest is cut to "...".
std::string Quoted(std::string_view text, size_t maxChars = 80) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown = "\"";
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++chars) {
        if (chars == maxChars) {
            shown += "...";
            break;
        }
        const size_t length = Utf8SequenceLength(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length == 0 || lead < 0x20 || lead == 0x7F || c1) {
            const size_t count = length == 0 ? 1 : length;
            for (size_t k = 0; k < count; ++k) {
                const auto b = static_cast<unsigned char>(text[i + k]);
                shown += "\\x";
                shown += kHex[b >> 4];
                shown += kHex[b & 0xF];
            }
            i += count;
        } else {
            shown.append(text, i, length);
            i += length;
        }
    }
    return shown + "\"";
}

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

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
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
                   TakeValue(args, i, "-o", opts.output, error) ||
                   TakeValue(args, i, "--all", opts.all, error) ||
                   TakeValue(args, i, "--format", opts.format, error)) {
            continue;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = UsageError{"unknown option " + Quoted(arg)};
        } else {
            error = UsageError{"unexpected argument " + Quoted(arg)};
        }
    }
    if (error || opts.help) return error;

    const int jobs = int{opts.formula.has_value()} + int{opts.name.has_value()} + int{opts.list} +
                     int{opts.all.has_value()};
    if (jobs == 0) return UsageError{"missing --formula STRING, --name NAME, --list or --all DIR"};
    if (jobs > 1) return UsageError{"give only one of --formula, --name, --list and --all"};
    if (opts.all && opts.output)
        return UsageError{"--all writes into its folder and takes no -o/--output"};
    if (opts.list && opts.format) return UsageError{"--list writes text and takes no --format"};

    if (opts.formula && opts.formula->empty()) return UsageError{"the formula is empty"};
    if (opts.name && opts.name->empty()) return UsageError{"the name is empty"};
    if (opts.output && opts.output->empty())
        return UsageError{"option -o/--output needs a file name, not an empty string"};
    if (opts.all && opts.all->empty()) return UsageError{"option --all needs a folder, not an empty string"};
    if (opts.format && Lower(*opts.format) != "svg" && Lower(*opts.format) != "png")
        return UsageError{"unknown format " + Quoted(*opts.format) + "; give svg or png"};
    return std::nullopt;
}

// The picture format: --format if given, else PNG for an output file name
// ending in ".png" in any letter case, else SVG.
Format ChosenFormat(const Options& opts) {
    if (opts.format) return Lower(*opts.format) == "png" ? Format::kPng : Format::kSvg;
    const std::string& file = opts.output.value_or("");
    if (file.size() >= 4 && Lower(std::string_view(file).substr(file.size() - 4)) == ".png") return Format::kPng;
    return Format::kSvg;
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
    std::string message = "no compound of the catalogue is named " + Quoted(utf8Name);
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

// The picture of a formula (Windows-1252 bytes) in the chosen format. A PNG
// that cannot be made leaves `text` alone and returns the reason.
std::optional<std::string> Picture(std::string_view formula, Format format, const DrawEnvironment& env,
                                   std::string& text) {
    if (format == Format::kSvg) {
        text = PaneSvg(formula);
        return std::nullopt;
    }
    try {
        text = env.makePng ? env.makePng(formula) : PanePng(formula);
    } catch (const std::runtime_error& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::string JoinPath(const std::string& dir, const std::string& file) {
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

int DrawAll(const std::string& dir, Format format, const DrawEnvironment& env, std::ostream& err) {
    struct stat info;
    if (::stat(dir.c_str(), &info) != 0)
        return Fail(err, kExitOutputFailed, "cannot write into " + Quoted(dir, SIZE_MAX) + ": " + std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return Fail(err, kExitOutputFailed, "cannot write into " + Quoted(dir, SIZE_MAX) + ": not a folder");

    const auto& lines = CatalogueLines();
    const size_t total = lines.size() / 2;
    const char* extension = format == Format::kPng ? "png" : "svg";
    for (size_t row = 0; row < total; ++row) {
        const std::string path = JoinPath(dir, CatalogueFileName(row, lines[row * 2 + 1], extension));
        std::string text;
        std::string failure;
        if (auto why = Picture(lines[row * 2], format, env, text))
            failure = "cannot make " + Quoted(path, SIZE_MAX) + ": " + *why;
        else if (std::string why = WriteFileAtomically(path, text); !why.empty())
            failure = "cannot write " + Quoted(path, SIZE_MAX) + ": " + why;
        if (!failure.empty()) {
            if (env.stderrIsTerminal && row > 0) err << "\n";
            return Fail(err, kExitOutputFailed,
                        failure + " (stopped; " + std::to_string(row) + " of " + std::to_string(total) +
                            " files written)");
        }
        // The count only grows, so each line is at least as long as the one
        // it overwrites.
        if (env.stderrIsTerminal) err << "\r  " << row + 1 << "/" << total << std::flush;
    }
    if (env.stderrIsTerminal) err << "\n" << std::flush;
    return kExitOk;
}

}  // namespace

std::string CatalogueFileName(size_t row, std::string_view name, std::string_view extension) {
    // Short enough that the name with its temporary suffix stays well within
    // the 255 bytes a file name may have.
    constexpr size_t kMaxNameBytes = 200;
    std::string number = std::to_string(row);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');

    constexpr std::string_view kAsciiMarks = ",+()'-";
    // ä Ä ö Ö ü Ü ß; in Windows-1252 each byte is the character's code point.
    constexpr std::string_view kGerman = "\xE4\xC4\xF6\xD6\xFC\xDC\xDF";

    std::string safe;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        std::string piece = "_";
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            kAsciiMarks.find(c) != std::string_view::npos) {
            piece = std::string(1, c);
        } else if (kGerman.find(c) != std::string_view::npos) {
            piece.clear();
            AppendUtf8(piece, byte);
        }
        if (safe.size() + piece.size() > kMaxNameBytes) break;
        safe += piece;
    }
    if (safe.empty()) safe = "_";
    return number + "-" + safe + "." + std::string(extension);
}

int RunDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const DrawEnvironment& env) {
    Options opts;
    if (auto error = Parse(args, opts)) return Fail(err, kExitUsage, error->message);
    if (opts.help) {
        out << kUsage;
        return out.flush() ? kExitOk : kExitOutputFailed;
    }
    const Format format = ChosenFormat(opts);
    if (opts.all) return DrawAll(*opts.all, format, env, err);

    const bool toStdout = !opts.output || *opts.output == "-";
    if (!opts.list && format == Format::kPng && toStdout && env.stdoutIsTerminal)
        return Fail(err, kExitUsage,
                    "will not write a PNG picture to a terminal; give -o FILE.png or redirect standard output");

    std::string formula;
    std::string text;
    if (opts.list) {
        text = CatalogueListing();
    } else if (opts.name) {
        if (opts.name->size() > kMaxFormulaBytes)
            return Fail(err, kExitUsage, "the name is " + std::to_string(opts.name->size()) +
                                             " bytes long; at most " + std::to_string(kMaxFormulaBytes) +
                                             " are allowed");
        const auto name = Utf8ToCp1252(*opts.name);
        const auto found = name ? CatalogueFormula(*name) : std::nullopt;
        if (!found) return Fail(err, kExitUsage, UnknownNameMessage(*opts.name, name));
        formula = *found;
    } else {
        std::string why;
        const auto bytes = FormulaBytes(*opts.formula, why);
        if (!bytes) return Fail(err, kExitUsage, why);
        formula = *bytes;
    }
    if (!opts.list) {
        if (auto why = Picture(formula, format, env, text))
            return Fail(err, kExitOutputFailed, "cannot make the PNG picture: " + *why);
    }

    if (toStdout) {
        out << text;
        if (!out.flush()) return Fail(err, kExitOutputFailed, "cannot write to standard output");
        return kExitOk;
    }
    const std::string failure = WriteFileAtomically(*opts.output, text);
    if (!failure.empty())
        return Fail(err, kExitOutputFailed, "cannot write " + Quoted(*opts.output, SIZE_MAX) + ": " + failure);
    return kExitOk;
}

}  // namespace molvana
