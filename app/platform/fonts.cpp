#include "platform/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace molvana {

QString InstalledFamilyOr(const QString& wanted) {
    // Asking the font database goes through fontconfig's substitution rules,
    // which costs more than a whole structure; the installed fonts do not
    // change while the program runs, so each family is asked about once.
    // Fonts are only made on the thread that paints.
    static QHash<QString, QString> chosen;
    auto found = chosen.constFind(wanted);
    if (found == chosen.constEnd()) {
        found = chosen.insert(wanted, QFontDatabase::hasFamily(wanted) ? wanted : kStandInFontFamily);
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
