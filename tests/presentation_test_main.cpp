// The projector view's tests run on Qt's offscreen platform with two
// screens, a 1920 x 1080 one first; the platform reads them once at start.
#include <QApplication>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "temporary_settings.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MOLVANA_SCREENS_JSON);
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const molvana::testing::TemporarySettings settings;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
