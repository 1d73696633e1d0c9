// Font choice that gives the same picture on every machine: the wanted family
// where it is installed, otherwise one fixed stand-in.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "core/scene/scene_style.h"

namespace molvana {

inline const QString kStandInFontFamily = QString::fromUtf8(kFontStandIn.data(), static_cast<qsizetype>(kFontStandIn.size()));

// `wanted` when the font database has it, otherwise kStandInFontFamily.
QString InstalledFamilyOr(const QString& wanted);

// A font sized as the layout states it, in pixels of a 96 dpi screen.
QFont MakeFont(const QString& wantedFamily, int pixelHeight, bool bold = false);

// Point size to pixel height at 96 dpi, rounded to the nearest pixel:
// 10 points are 13 pixels, 9 points 12, 8 points 11.
int PointsToPixels(int points);

// The system's window-text colour in the standard colour scheme.
inline const QColor kWindowTextColor{0, 0, 0};

}  // namespace molvana
