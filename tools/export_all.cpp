#include "tools/export_all.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "catalogue/catalogue.h"
#include "catalogue/file_name.h"
#include "tools/export_error.h"
#include "tools/output_file.h"
#include "tools/quoted.h"

namespace molvana {

namespace {

std::string JoinPath(const std::string& dir, const std::string& file) {
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

void RequireFolder(const std::string& dir) {
    struct stat info;
    if (::stat(dir.c_str(), &info) != 0)
        throw OutputError("cannot write into " + Quoted(dir, SIZE_MAX) + ": " + std::strerror(errno));
    if (!S_ISDIR(info.st_mode)) throw OutputError("cannot write into " + Quoted(dir, SIZE_MAX) + ": not a folder");
}

}  // namespace

void ExportAll(const std::string& dir, Format format, const PngMaker& makePng, bool showProgress,
               std::ostream& progress) {
    RequireFolder(dir);
    const auto compounds = Compounds();
    const size_t total = compounds.size();
    for (size_t row = 0; row < total; ++row) {
        const std::string path = JoinPath(dir, CatalogueFileName(row, compounds[row].name, Extension(format)));
        try {
            std::string picture;
            try {
                picture = PictureBytes(compounds[row].formula, format, makePng);
            } catch (const ExportError& e) {
                throw OutputError("cannot make " + Quoted(path, SIZE_MAX) + ": " + e.what());
            }
            WriteOutputFile(path, picture);
        } catch (const ExportError& e) {
            if (showProgress && row > 0) progress << "\n";
            throw OutputError(std::string(e.what()) + " (stopped; " + std::to_string(row) + " of " +
                              std::to_string(total) + " files written)");
        }
        // The count only grows, so each line is at least as long as the one
        // it overwrites.
        if (showProgress) progress << "\r  " << row + 1 << "/" << total << std::flush;
    }
    if (showProgress) progress << "\n" << std::flush;
}

std::string CatalogueFileName(size_t row, std::string_view name, std::string_view extension) {
    // Short enough that the name with its temporary suffix stays well within
    // the 255 bytes a file name may have.
    constexpr size_t kMaxNameBytes = 200;
    std::string number = std::to_string(row);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');

    return number + "-" + FileNameSafe(name, kMaxNameBytes) + "." + std::string(extension);
}

}  // namespace molvana
