// The temporary files that whole-or-nothing writing puts beside its
// targets. Each is locked by its writer from the moment it exists until it
// has been renamed or removed, so that the leftovers of a writer that died
// (killed, out of memory, crashed) can be told from the files of one still
// at work, in this process or another, and only those be removed.
#pragma once

#include <string>

#include "io/file_target.h"

namespace molvana {

// An open, locked temporary file. It is closed, which ends the lock, only
// after it has been renamed over its target or removed.
struct TemporaryFile {
    std::string path;
    int fd = -1;
};

// Creates a new temporary file in the target's folder with a short name of
// its own (so that any legal target name works), gives it the replaced
// file's permission bits, owner and group (or those of a new file) and
// writes contents into it. Syncs it when `sync`. On success `temporary` is
// that file, open and locked; on failure nothing is left behind. Returns 0
// or an errno value.
int WriteTemporaryFile(const FileTarget& target, const std::string& contents, bool sync, TemporaryFile& temporary);

// Closes the file, which ends its lock.
void CloseTemporaryFile(TemporaryFile& temporary);

// Removes from `folder` the temporary files of this program's writers that
// are no longer alive; those of a live writer stay. Best effort: a file it
// cannot open or remove stays as it is.
void RemoveLeftoverTemporaries(const std::string& folder);

}  // namespace molvana
