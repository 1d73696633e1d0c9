// A settings folder of its own in place of the user's configuration folder
// ($XDG_CONFIG_HOME), so that no test reads or writes the user's kept
// choices. The window's test programs hold one for all their tests; a test
// that changes a choice holds one of its own, and the folder before it is
// used again afterwards.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace molvana::testing {

class TemporarySettings {
public:
    TemporarySettings() : wasSet_(qEnvironmentVariableIsSet(kVariable)), previous_(qgetenv(kVariable)) {
        qputenv(kVariable, QFile::encodeName(folder_.path()));
    }
    ~TemporarySettings() {
        if (wasSet_) qputenv(kVariable, previous_);
        else qunsetenv(kVariable);
    }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    QString Folder() const { return folder_.path(); }

private:
    static constexpr const char* kVariable = "XDG_CONFIG_HOME";

    QTemporaryDir folder_;
    bool wasSet_;
    QByteArray previous_;
};

}  // namespace molvana::testing
