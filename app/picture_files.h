// The drawing area's picture as a file: PNG, SVG or PDF, written whole or
// not at all.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "app/shown_pair.h"

namespace molvana {

enum class PictureFormat { kPng, kSvg, kPdf };

// "png", "svg" or "pdf".
QString PictureExtension(PictureFormat format);

// The format a file name's extension names, in any letter case.
std::optional<PictureFormat> FormatOfFileName(const QString& path);

// The file bytes: PNG at screen resolution, SVG from the SVG canvas, PDF as
// vectors on a page the picture's size.
std::string PictureFileBytes(const ShownPair& pair, PictureFormat format);

// Writes the picture in the format the path's extension names. Throws
// std::runtime_error with a German message that names the file and the
// reason; the file is then as it was.
void SavePicture(const ShownPair& pair, const QString& path);

}  // namespace molvana
