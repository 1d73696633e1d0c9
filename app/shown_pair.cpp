#include "app/shown_pair.h"

#include "core/catalogue/file_name.h"
#include "qt/scene_pictures.h"
#include "core/scene/pane.h"
#include "qt/qt_canvas.h"

namespace molvana {

Picture ShownPicture(const ShownPair& pair) { return DrawingAreaPicture(pair.upper.formula, pair.lower.formula); }

QString PairText(const ShownPair& pair) {
    const auto line = [](const Compound& compound) {
        return FromCp1252(compound.name) + QStringLiteral(": ") + FromCp1252(PaneCaption(compound.formula));
    };
    return line(pair.upper) + QLatin1Char('\n') + line(pair.lower) + QLatin1Char('\n');
}

QString PairHeading(const ShownPair& pair) {
    return FromCp1252(pair.upper.name) + QStringLiteral(" (oben), ") + FromCp1252(pair.lower.name) +
           QStringLiteral(" (unten)");
}

QString PairFileName(const ShownPair& pair, const QString& extension) {
    // Well within the 255 bytes of a file name, with room for the extension
    // and the temporary file's suffix.
    constexpr size_t kMaxBytes = 200;
    const std::string names = pair.upper.name + " und " + pair.lower.name;
    return QString::fromStdString(FileNameSafe(names, kMaxBytes)) + QLatin1Char('.') + extension;
}

}  // namespace molvana
