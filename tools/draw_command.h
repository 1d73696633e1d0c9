// The exporter as one call: parses the arguments, draws, writes.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/error/error.h"
#include "export/picture_bytes.h"

namespace molvana {

// What the command needs to know about its surroundings. The program fills
// in the terminal flags from isatty and the graphics starter; tests set
// them as they need.
struct DrawEnvironment {
    bool stdoutIsTerminal = false;
    bool stderrIsTerminal = false;
    // What draws the pictures; empty: the program's own painting
    // (DrawPicture, after startGraphics for PNG and PDF).
    PictureMaker drawPicture;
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
