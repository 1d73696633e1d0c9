// The exporter run in-process with its messages in one language.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "export/messages.h"
#include "tools/draw_command.h"

namespace molvana::test {

struct Answer {
    int status;
    std::string out;
    std::string err;
};

// Runs molvana-draw's command with the messages of `locale` ("de_DE.UTF-8",
// "C"), then goes back to English.
inline Answer ExportInLanguage(const char* locale, const std::vector<std::string>& args) {
    ChooseMessageLanguage(locale);
    std::ostringstream out, err;
    const int status = RunDrawCommand(args, out, err);
    ChooseMessageLanguage("C");
    return {status, out.str(), err.str()};
}

}  // namespace molvana::test
