#include "app/picture_files.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "io/atomic_file.h"
#include "core/scene/svg_pictures.h"
#include "qt/picture_pdf.h"
#include "export/png_file.h"

namespace molvana {

namespace {

// The reasons a user can act on, in the program's language; any other in
// the system's words.
QString GermanReason(const std::error_code& code) {
    switch (code.value()) {
        case EACCES:
        case EPERM: return QStringLiteral("keine Berechtigung zum Schreiben");
        case ENOENT: return QStringLiteral("der Ordner existiert nicht");
        case ENOTDIR: return QStringLiteral("ein Teil des Pfades ist kein Ordner");
        case EISDIR: return QStringLiteral("an dieser Stelle steht ein Ordner");
        case ENOSPC: return QStringLiteral("der Datenträger ist voll");
        case EDQUOT: return QStringLiteral("das Speicherkontingent ist erschöpft");
        case EROFS: return QStringLiteral("der Datenträger ist schreibgeschützt");
        case ENAMETOOLONG: return QStringLiteral("der Dateiname ist zu lang");
        case EIO: return QStringLiteral("Ein-/Ausgabefehler");
        default: return QString::fromStdString(code.message());
    }
}

QString CannotSave(const QString& path, const QString& reason) {
    return QStringLiteral("Das Bild konnte nicht als \u201E%1\u201C gespeichert werden: %2").arg(path, reason);
}

}  // namespace

QString PictureExtension(PictureFormat format) {
    switch (format) {
        case PictureFormat::kPng: return QStringLiteral("png");
        case PictureFormat::kSvg: return QStringLiteral("svg");
        case PictureFormat::kPdf: return QStringLiteral("pdf");
    }
    return {};
}

std::optional<PictureFormat> FormatOfFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (PictureFormat format : {PictureFormat::kPng, PictureFormat::kSvg, PictureFormat::kPdf})
        if (suffix == PictureExtension(format)) return format;
    return std::nullopt;
}

std::string PictureFileBytes(const ShownPair& pair, PictureFormat format) {
    switch (format) {
        case PictureFormat::kSvg: return DrawingAreaSvg(pair.upper.formula, pair.lower.formula);
        case PictureFormat::kPdf: return PicturePdf(ShownPicture(pair), PairHeading(pair));
        case PictureFormat::kPng: break;
    }
    return PngFileBytes(PictureImage(ShownPicture(pair)));
}

void SavePicture(const ShownPair& pair, const QString& path) {
    const std::optional<PictureFormat> format = FormatOfFileName(path);
    if (!format) throw std::runtime_error(CannotSave(path, QStringLiteral("nur PNG, SVG und PDF sind möglich")).toStdString());
    std::string bytes;
    try {
        bytes = PictureFileBytes(pair, *format);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(CannotSave(path, QString::fromStdString(e.what())).toStdString());
    }
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes);
    } catch (const std::system_error& e) {
        throw std::runtime_error(CannotSave(path, GermanReason(e.code())).toStdString());
    }
}

}  // namespace molvana
