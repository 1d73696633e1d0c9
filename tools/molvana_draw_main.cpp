#include <iostream>
#include <string>
#include <vector>

#include "draw_command.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const int status = molvana::RunDrawCommand(args, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout && status == molvana::kExitOk) {
        std::cerr << "molvana-draw: cannot write to standard output\n";
        return molvana::kExitOutputFailed;
    }
    return status;
}
