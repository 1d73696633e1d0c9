// The exporter's command line: its options, and the picture format they
// choose.
#pragma once

#include <array>
#include <optional>

#include "core/scene/pane.h"
#include <string>
#include <string_view>
#include <vector>

#include "export/formats.h"

namespace molvana {

struct Options {
    std::optional<std::string> formula;
    std::optional<std::string> name;
    std::optional<std::string> output;
    std::optional<std::string> all;
    std::optional<std::string> format;
    std::optional<std::array<std::string, 2>> pair;         // --pair NAME1 NAME2
    std::optional<std::array<std::string, 2>> pairFormula;  // --pair-formula F1 F2
    std::optional<std::string> facts;                       // --facts NAME
    std::optional<std::string> factsFormula;                // --facts-formula F
    std::optional<std::array<std::string, 2>> compare;      // --compare NAME1 NAME2
    std::optional<std::string> quiz;                        // --quiz SEED
    std::optional<std::string> quizKinds;                   // --kinds name,class,...
    std::optional<std::string> quizTopic;                   // --topic klasse:Alkohol
    std::optional<std::string> quizCount;                   // --count N
    int scale = 1;                                          // --scale N, 1 to 8
    bool list = false;
    bool withFacts = false;                                 // --with-facts: the Steckbrief in the picture
    std::optional<std::string> caption;                     // --caption formula|condensed
    CaptionStyle captionStyle = CaptionStyle::kFormulaString;
    bool help = false;
};

// args excludes the program name. Throws an Error of status kExitUsage
// for an unknown, repeated or conflicting option, a missing or empty value,
// or an unknown format. With --help, nothing else is checked.
Options ParseCommandLine(const std::vector<std::string>& args);

// Whether the options ask for text (--list, --facts, --facts-formula,
// --compare) rather than a picture.
bool WritesText(const Options& options);

// Whether they ask for that text as JSON: --format json.
bool WantsJson(const Options& options);

// Whether --quiz asks for the worksheet PDF rather than JSON: --format pdf,
// or no --format and an output file name ending in ".pdf".
bool WantsWorksheet(const Options& options);

// For a picture: --format if given, else PNG or PDF for an output file name
// ending in ".png" or ".pdf" in any letter case, else SVG.
Format ChosenFormat(const Options& options);

// Whether the output goes to standard output: no -o, or -o "-".
bool WritesToStandardOutput(const Options& options);

}  // namespace molvana
