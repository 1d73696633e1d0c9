/*
 * Encodes an image as PNG in memory.
 */
#include "pane/png_file.h"

#include <QBuffer>
#include <QByteArray>

#include <stdexcept>

namespace molvana {

std::string PngFileBytes(const QImage& image) {
    QByteArray bytes;
    // Writes straight into `bytes`, which is declared first so that it outlives the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("the PNG picture could not be encoded");
    return bytes.toStdString();
}

}  // namespace molvana
