// The window's tests run on Qt's offscreen platform unless told otherwise,
// with a settings folder of their own.
#include <QApplication>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "temporary_settings.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const molvana::testing::TemporarySettings settings;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
