// --all: every compound of the catalogue into a folder, one file each.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "export/picture_bytes.h"

namespace molvana {

// Writes every compound into the existing folder dir, in stored order, each
// file whole or not at all, all made durable by one sync at the end. Draws
// each one pane alone in `format` at `scale` through `draw` on the calling
// thread (which must be the one with the fonts), encodes on others and
// writes in order on one more. When showProgress, writes the count so far
// to progress, on one line. Stops at the first file it cannot make or
// write, keeping those before it, with an output Error. An interrupt or
// termination signal is held while it writes: it stops early with the
// files so far in place, and the signal is delivered as it returns (one
// that arrives once the last file is under way stops nothing: it is
// dropped, and the finished run is a success); when the program lives on
// (the signal has a handler), the early stop is an output Error that says
// how many files were written. A signal the program ignores changes
// nothing. First removes the temporary files that earlier runs into dir
// left behind when they died.
void ExportAll(const std::string& dir, Format format, double scale, const PictureMaker& draw, bool showProgress,
               std::ostream& progress);

// The file name --all gives the compound in row `row` of the catalogue: the
// row in three digits, a hyphen, then the name (Windows-1252 bytes) as UTF-8
// with every character other than A-Z, a-z, 0-9, the German umlauts, "ß" and
// , + ( ) ' - replaced by "_", so that no name can reach outside the folder
// or hide the file; then "." and the extension.
std::string CatalogueFileName(size_t row, std::string_view name, std::string_view extension);

}  // namespace molvana
