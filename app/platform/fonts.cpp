#include "platform/fonts.h"

#include <QFontDatabase>

namespace molvana {

QString InstalledFamilyOr(const QString& wanted) {
    return QFontDatabase::hasFamily(wanted) ? wanted : kStandInFontFamily;
}

QFont MakeFont(const QString& wantedFamily, int pixelHeight, bool bold) {
    QFont font(InstalledFamilyOr(wantedFamily));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

}  // namespace molvana
