// The exporter as one call: parses the arguments, draws, writes.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/error/error.h"

namespace molvana {

// What the command needs to know about its surroundings. The program fills
// in the terminal flags from isatty and the graphics starter; tests set
// them as they need.
struct DrawEnvironment {
    bool stdoutIsTerminal = false;
    bool stderrIsTerminal = false;
    // For tests without a graphical application: when set, makes the PNG
    // picture of one pane at the screen's resolution in place of the
    // window's painting. Throws an Error when it cannot.
    std::function<std::string(std::string_view formula)> makePng;
    // Makes the graphical Qt application that PNG and PDF pictures are
    // painted with, when there is none yet; called before the first such
    // picture is drawn. Empty: there must be one.
    std::function<void()> startGraphics;
};

// args excludes the program name. Every failure is written to err as
// "molvana-draw: <message>" (a usage error with a pointer to --help);
// returns the exit status.
int RunDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const DrawEnvironment& env = {});

}  // namespace molvana
