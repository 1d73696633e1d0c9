#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "draw_command.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    molvana::DrawEnvironment env;
    env.stdoutIsTerminal = ::isatty(STDOUT_FILENO) == 1;
    env.stderrIsTerminal = ::isatty(STDERR_FILENO) == 1;
    const int status = molvana::RunDrawCommand(args, std::cout, std::cerr, env);
    std::cout.flush();
    if (!std::cout && status == molvana::kExitOk) {
        std::cerr << "molvana-draw: cannot write to standard output\n";
        return molvana::kExitOutputFailed;
    }
    return status;
}
