// A settings folder of its own in place of the user's configuration folder,
// so that no test reads or writes the user's kept choices. The window's
// test programs hold one for all their tests; a test that changes a choice
// holds one of its own, and the folder before it is used again afterwards.
#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace molvana::testing {

class TemporarySettings {
public:
    TemporarySettings() : previous_(Current()) { Use(folder_.path()); }
    ~TemporarySettings() {
        if (!previous_.isEmpty()) Use(previous_);
    }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    QString Folder() const { return folder_.path(); }

private:
    static QString& Current() {
        static QString path;
        return path;
    }
    static void Use(const QString& path) {
        Current() = path;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    }

    QTemporaryDir folder_;
    QString previous_;
};

}  // namespace molvana::testing
