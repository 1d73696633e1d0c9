// The window's choices that outlast a start, kept by QSettings in the
// user's configuration folder: $XDG_CONFIG_HOME/molvana/molvana.conf
// (~/.config/molvana/molvana.conf). QSettings replaces the file whole, so
// a crash never leaves half of it. A file that cannot be read counts as
// none; one that cannot be written keeps the choice for this session only.
// Only a regular file is read or replaced: a FIFO, device or socket, or a
// link to one, counts as none, is left as it is, and is named once in a
// warning on standard error.
#pragma once

#include <QString>
#include <QVariant>

namespace molvana {

// The file the choices are kept in.
QString SettingsFilePath();

// Whether the Steckbrief is shown: false unless the file says "true".
bool StoredFactsShown();

// Keeps the choice; false, with a warning on standard error naming the
// file, when it cannot be written or is no regular file.
bool StoreFactsShown(bool shown);

// Any other kept value by its key ("group/name"): an invalid QVariant when
// there is none or the file cannot be read.
QVariant StoredSetting(const QString& key);

// Keeps `value` under `key`, as StoreFactsShown keeps its choice.
bool StoreSetting(const QString& key, const QVariant& value);

}  // namespace molvana
