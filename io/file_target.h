// The pieces of whole-or-nothing file writing: where a path leads, and
// writing straight into a special file or an open descriptor.
// Every function returns 0 or an errno value.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace molvana {

struct FileTarget {
    std::string path;                 // the file to write, symbolic links followed
    std::optional<struct stat> info;  // what is there now, if anything
    bool special = false;             // a device, FIFO or socket: written directly
    int descriptor = -1;              // an open descriptor the path names: written through
};

// Follows symbolic links from `path` to the file they name, which need not
// exist yet. A name that stands for an open descriptor of this process
// (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) gives that
// descriptor, which must be open for writing (else EBADF).
int ResolveTarget(const std::string& path, FileTarget& target);

// `path` itself, to be replaced whatever stands there unless it is a folder.
int ResolveEntry(const std::string& path, FileTarget& target);

// Writes every byte to an open file descriptor.
int WriteAll(int fd, const std::string& contents);

// Writes contents straight into an existing special file.
int WriteSpecialFile(const FileTarget& target, const std::string& contents);

// The folder a path lies in ("." for a bare name).
std::string FolderOf(const std::string& path);

// Syncs a folder, so that the renames in it last.
int SyncFolder(const std::string& folder);

}  // namespace molvana
