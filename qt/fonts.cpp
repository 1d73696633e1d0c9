#include "qt/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace molvana {

QString InstalledFamilyOr(const QString& wanted) {
    // Only an installed family counts, not one that fontconfig would stand in
    // for it. The list of families costs more than a whole structure to read;
    // the installed fonts do not change while the program runs, so each
    // family is asked about once.
    // Fonts are only made on the thread that paints.
    static QHash<QString, QString> chosen;
    auto found = chosen.constFind(wanted);
    if (found == chosen.constEnd()) {
        found = chosen.insert(wanted, QFontDatabase::families().contains(wanted, Qt::CaseInsensitive) ? wanted : kStandInFontFamily);
    }
    return *found;
}

QFont MakeFont(const QString& wantedFamily, int pixelHeight, bool bold) {
    QFont font(InstalledFamilyOr(wantedFamily));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

}  // namespace molvana
