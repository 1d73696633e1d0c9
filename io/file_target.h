// The pieces of whole-or-nothing file writing: where a path leads, the
// temporary file beside it, and writing straight into a special file.
// Every function returns 0 or an errno value.
#pragma once

#include <sys/stat.h>

#include <signal.h>

#include <optional>
#include <string>

namespace molvana {

struct FileTarget {
    std::string path;                 // the file to write, symbolic links followed
    std::optional<struct stat> info;  // what is there now, if anything
    bool special = false;             // a device, FIFO or socket: written directly
};

// Follows symbolic links from `path` to the file they name, which need not
// exist yet.
int ResolveTarget(const std::string& path, FileTarget& target);

// `path` itself, to be replaced whatever stands there unless it is a folder.
int ResolveEntry(const std::string& path, FileTarget& target);

// Writes every byte to an open file descriptor.
int WriteAll(int fd, const std::string& contents);

// Writes contents straight into an existing special file.
int WriteSpecialFile(const FileTarget& target, const std::string& contents);

// Creates a new temporary file in the target's folder with a short name of
// its own (so that any legal target name works), gives it the replaced
// file's permission bits, owner and group (or those of a new file) and
// writes contents into it. Syncs it when `sync`. On success `temporary`
// names it; on failure nothing is left behind.
int WriteTemporaryFile(const FileTarget& target, const std::string& contents, bool sync, std::string& temporary);

// The folder a path lies in ("." for a bare name).
std::string FolderOf(const std::string& path);

// Syncs a folder, so that the renames in it last.
int SyncFolder(const std::string& folder);

// Holds back the signals that end a program from a terminal or a session
// while it lives, so that an interrupt cannot strike between creating a
// temporary file and renaming or removing it; a signal that arrives in
// between is delivered when it ends. Threads started meanwhile inherit it.
class TerminationHold {
public:
    TerminationHold();
    ~TerminationHold();
    TerminationHold(const TerminationHold&) = delete;
    TerminationHold& operator=(const TerminationHold&) = delete;

    // Whether one of the held signals has arrived and waits.
    bool Pending() const;

private:
    sigset_t saved_;
};

}  // namespace molvana
