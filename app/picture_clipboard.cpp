#include "app/picture_clipboard.h"

#include "export/png_file.h"

namespace molvana {

namespace {

QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::unique_ptr<QMimeData> PictureMimeData(const ShownPair& pair, qreal deviceScale, bool withFacts,
                                           CaptionStyle caption) {
    // The image serves Qt's own image form too, so it is drawn once here
    // and encoded, rather than drawn again for a PNG's bytes.
    const QImage image = PictureImageOf(ShownPictureRequest(pair, caption, Format::kPng, deviceScale));
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), Bytes(PngFileBytes(image)));
    data->setData(QStringLiteral("image/svg+xml"), Bytes(PictureBytes(ShownPictureRequest(pair, caption, Format::kSvg))));
    // The text writes the formulas as the picture's captions do.
    data->setText(QString::fromStdString(withFacts ? PairTextWithFacts(pair, caption) : PairText(pair, caption)));
    return data;
}

}  // namespace molvana
