// Writes tests/row_drawings.txt anew from the renderer as it draws now:
// pin-row-drawings TABLE. Run through scripts/pin-row-drawings when a change
// redraws rows on purpose, and commit the table with the change.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "row_drawings.h"

namespace {

constexpr char kHeader[] =
    "# Every catalogue row's drawing, pinned. One row a line, tab-separated: the row\n"
    "# (from 0, as molvana-draw --list counts), a 64-bit FNV-1a digest of the\n"
    "# renderer's canvas calls in order, the number of those calls (TextOut, MoveTo,\n"
    "# LineTo, Ellipse) and the compound's name. Each row is drawn as a pane draws\n"
    "# its structure: DrawStructure alone, the cursor at the pane's start (30, 50).\n"
    "# row_drawings_test checks every row against this table. A change that redraws\n"
    "# rows on purpose rewrites it with scripts/pin-row-drawings, in the same commit,\n"
    "# so that the diff shows which rows moved.\n";

std::string Table() {
    std::string text = kHeader;
    for (const molvana::test::RowDrawing& row : molvana::test::CurrentRowDrawings())
        text += std::to_string(row.row) + "\t" + molvana::test::DigestText(row.digest) + "\t" +
                std::to_string(row.calls) + "\t" + row.name + "\n";
    return text;
}

// The whole table or nothing: written beside the target, then renamed over it.
bool WriteWhole(const std::filesystem::path& target, const std::string& text) {
    const std::filesystem::path temporary = target.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pin-row-drawings TABLE (tests/row_drawings.txt)\n";
        return 2;
    }
    if (!WriteWhole(argv[1], Table())) {
        std::cerr << "pin-row-drawings: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
