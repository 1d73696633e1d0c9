// Writes whole files or nothing: the text goes to a temporary file beside
// the target, which is renamed over it only when everything was written.
// A replaced file keeps its permission bits (and its owner and group where
// the writer may set them); a symbolic link is written through to the file
// it names; a device, FIFO or socket at the target is written directly, as
// it cannot be replaced.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace molvana {

// Throws an output Error, "cannot write <path>: <reason>" with the errno
// value, when the file cannot be written; the target is then as it was.
void WriteFileAtomically(const std::string& path, const std::string& contents);

class TerminationHold;

// Many files of the program's own in a folder, each whole or not at all,
// made durable with one sync for all of them: Add writes each temporary
// file, Commit syncs them once, renames them over their targets and syncs
// their folders. Whatever stands at a target (a link, a FIFO) is replaced,
// not followed; a replaced file's permission bits are kept. Files not
// committed are removed with the batch. The signals that end a program from
// a terminal are held back while the batch lives, so that none can leave a
// temporary file behind; they are delivered when it ends.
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

private:
    struct Pending {
        std::string path;       // as the caller named it
        std::string target;     // the file that is replaced, links followed
        std::string temporary;  // beside target
    };
    std::vector<Pending> pending_;
    std::unique_ptr<TerminationHold> held_;
};

}  // namespace molvana
