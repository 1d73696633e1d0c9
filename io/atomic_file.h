// Writes whole files or nothing: the text goes to a temporary file beside
// the target, which is renamed over it only when everything was written.
// A replaced file keeps its permission bits (and its owner and group where
// the writer may set them); a symbolic link is written through to the file
// it names; a device, FIFO or socket at the target is written directly, as
// it cannot be replaced, and so is a name that stands for an open
// descriptor (/dev/stdout, /dev/fd/N), in the mode it was opened in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/error/error.h"
#include "io/temporary_file.h"
#include "io/termination_hold.h"

namespace molvana {

enum class SpecialFiles {
    kWriteDirectly,
    // Refused, so that a program with a window never waits on a FIFO
    // without a reader: the write fails (IsSpecialFileRefusal). So is a
    // name that stands for one of the program's own descriptors, also
    // through a link (IsOpenStreamRefusal): a window's standard output is
    // no place the user chose. Only a regular file or a new one is written.
    kRefuse,
};

// Throws an output Error, "cannot write <path>: <reason>" with the errno
// value, when the file cannot be written; the target is then as it was. A
// special file or descriptor is written without holding back any signal,
// so that one that ends the program ends a write that waits for a reader
// at once.
void WriteFileAtomically(const std::string& path, const std::string& contents,
                         SpecialFiles special = SpecialFiles::kWriteDirectly);

// Whether the error is that of a device, FIFO or socket refused by
// SpecialFiles::kRefuse; it has no errno value.
bool IsSpecialFileRefusal(const Error& error);

// Whether the error is that of a name for one of the program's open
// descriptors (/dev/stdout, /dev/fd/N) refused by SpecialFiles::kRefuse.
bool IsOpenStreamRefusal(const Error& error);

// Resolves `path` as WriteFileAtomically will and throws its Error now when
// that fails, as for /dev/fd/3 when descriptor 3 is not open for writing.
// Called before the program opens descriptors of its own (Qt does as it
// starts), so that such a name cannot come to stand for one of them.
void CheckTarget(const std::string& path);

// Many files of the program's own in a folder, each whole or not at all,
// made durable with one sync for all of them: Add writes each temporary
// file, Commit syncs them once, renames them over their targets and syncs
// their folders. Whatever stands at a target (a link, a FIFO) is replaced,
// not followed; a replaced file's permission bits are kept. Files not
// committed are removed with the batch. The signals that end a program from
// a terminal are held back while the batch lives, so that none can leave a
// temporary file behind; they are delivered when it ends. Signals the
// program ignores stay ignored.
class AtomicFileBatch {
public:
    AtomicFileBatch();
    ~AtomicFileBatch();
    AtomicFileBatch(const AtomicFileBatch&) = delete;
    AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;

    // Throws an Error as WriteFileAtomically.
    void Add(const std::string& path, const std::string& contents);
    // Whether a held signal waits to end the program: the caller should
    // commit what it has and end the batch.
    bool Interrupted() const;
    // Throws an Error naming the first file it could not rename;
    // the files before it are in place.
    void Commit();
    // Drops a held signal that waits: once every file the caller meant to
    // write is in place, a signal that came late has nothing left to stop,
    // and the run ends as the success it is.
    void ForgetInterruption();

private:
    struct Pending {
        std::string path;         // as the caller named it
        std::string target;       // the file that is replaced, links followed
        TemporaryFile temporary;  // beside target, locked until renamed or removed
    };
    std::vector<Pending> pending_;
    std::unique_ptr<TerminationHold> held_;
};

}  // namespace molvana
