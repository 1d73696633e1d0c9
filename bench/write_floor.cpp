// The floor under the exporter's --all: the bytes of pictures already made
// (the files of an earlier --all run) written to as many files by the same
// whole-or-nothing batch, with nothing drawn or encoded.
//   molvana-write-floor FROM_DIR TO_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "io/atomic_file.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::cerr << "usage: molvana-write-floor FROM_DIR TO_DIR\n";
        return 2;
    }
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(argv[1])) {
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back((fs::path(argv[2]) / entry.path().filename()).string(),
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    try {
        molvana::AtomicFileBatch batch;
        for (const auto& [path, contents] : files) batch.Add(path, contents);
        batch.Commit();
    } catch (const std::system_error& e) {
        std::cerr << "molvana-write-floor: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
