#include "app/picture_clipboard.h"

#include "core/scene/svg_pictures.h"
#include "export/png_file.h"

namespace molvana {

namespace {

QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::unique_ptr<QMimeData> PictureMimeData(const ShownPair& pair, qreal deviceScale) {
    const QImage image = PictureImage(ShownPicture(pair), deviceScale);
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), Bytes(PngFileBytes(image)));
    data->setData(QStringLiteral("image/svg+xml"), Bytes(DrawingAreaSvg(pair.upper.formula, pair.lower.formula)));
    data->setText(PairText(pair));
    return data;
}

}  // namespace molvana
