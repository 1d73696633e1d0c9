#include "tools/export_all.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <future>
#include <optional>
#include <ostream>
#include <thread>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/file_name.h"
#include "io/atomic_file.h"
#include "io/system_reasons.h"
#include "io/temporary_file.h"
#include "core/error/error.h"
#include "export/messages.h"
#include "tools/picture_queue.h"
#include "core/text/quoted.h"

namespace molvana {

namespace {

std::string JoinPath(const std::string& dir, const std::string& file) {
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

void RequireFolder(const std::string& dir) {
    struct stat info;
    if (::stat(dir.c_str(), &info) != 0) {
        const int error = errno;
        throw OutputError(Msg("molvana-draw", "cannot write into %1: %2"),
                          {Quoted(dir, SIZE_MAX), SystemReasonInEnglish(error)}, error);
    }
    if (!S_ISDIR(info.st_mode))
        throw OutputError(Msg("molvana-draw", "cannot write into %1: not a folder"), {Quoted(dir, SIZE_MAX)});
}

// Why a file could not be made, after its name, in the user's language.
std::string CannotMake(const std::string& path, const Error& e) { return Quoted(path, SIZE_MAX) + ": " + ErrorText(e); }

struct Drawn {
    size_t row;
    std::string path;
    std::future<std::string> picture;  // not valid when drawing failed
    std::optional<Error> drawingError;
};

// A PNG picture is encoded on a thread of its own, started as soon as it
// is drawn, so that both cores encode while this one draws; anything else
// is finished by the writer when it takes it.
std::future<std::string> Finishing(PictureJob job, Format format) {
    return std::async(format == Format::kPng ? std::launch::async : std::launch::deferred, std::move(job));
}

}  // namespace

void ExportAll(const std::string& dir, Format format, double scale, const PictureMaker& draw, bool showProgress,
               std::ostream& progress) {
    RequireFolder(dir);
    // The temporaries of runs that died before their end; those of a run
    // still at work stay.
    RemoveLeftoverTemporaries(dir);
    const auto compounds = Compounds();
    const size_t total = compounds.size();

    // Drawing needs the fonts of this thread; encoding and writing run on
    // others, so that pictures are drawn while those before them are
    // encoded, and written in order. The queue bounds the pictures under
    // way. The files become durable together, with one sync.
    std::optional<AtomicFileBatch> batch(std::in_place);
    PictureQueue<Drawn> queue(4);
    size_t written = 0;
    bool interrupted = false;
    std::optional<std::string> failure;
    std::exception_ptr unexpected;
    std::thread writer([&] {
        try {
            while (std::optional<Drawn> drawn = queue.Take()) {
                // An interrupt ends the run with the files written so far.
                if (batch->Interrupted()) {
                    interrupted = true;
                    break;
                }
                if (!drawn->picture.valid()) {
                    failure = CannotMake(drawn->path, *drawn->drawingError);
                    break;
                }
                std::string picture;
                try {
                    picture = drawn->picture.get();
                } catch (const Error& e) {
                    failure = CannotMake(drawn->path, e);
                    break;
                }
                try {
                    batch->Add(drawn->path, picture);
                } catch (const Error& e) {
                    failure = ErrorText(e);
                    break;
                }
                written = drawn->row + 1;
                // The count only grows, so each line is at least as long as
                // the one it overwrites.
                if (showProgress) progress << "\r  " << written << "/" << total << std::flush;
            }
        } catch (...) {
            unexpected = std::current_exception();
        }
        queue.Stop();
    });

    for (size_t row = 0; row < total; ++row) {
        Drawn drawn{row, JoinPath(dir, CatalogueFileName(row, compounds[row].name, Extension(format))), {}, {}};
        try {
            drawn.picture = Finishing(draw({compounds[row].formula, std::nullopt, format, scale, {}}), format);
        } catch (const Error& e) {
            drawn.drawingError = e;
        }
        const bool stop = !drawn.picture.valid();
        if (!queue.Push(std::move(drawn)) || stop) break;
    }
    queue.Finish();
    writer.join();
    if (unexpected) std::rethrow_exception(unexpected);

    try {
        batch->Commit();
    } catch (const Error& e) {
        if (!failure) failure = ErrorText(e);
    }
    // Ending the batch delivers a signal that stopped it; one that does not
    // end the program (it has a handler) still leaves the run unfinished.
    // One that came after the last file was taken stopped nothing.
    if (!failure && written == total) batch->ForgetInterruption();
    batch.reset();
    if (interrupted && !failure) failure = Tr("molvana-draw", "interrupted by a signal");
    if (failure) {
        if (showProgress && written > 0) progress << "\n";
        throw OutputError(Msg("molvana-draw", "%1 (stopped; %2 of %3 files written)"),
                          {*failure, std::to_string(written), std::to_string(total)});
    }
    if (showProgress) progress << "\n" << std::flush;
}

std::string CatalogueFileName(size_t row, std::string_view name, std::string_view extension) {
    // Short enough to stay well within the 255 bytes a file name may have.
    constexpr size_t kMaxNameBytes = 200;
    std::string number = std::to_string(row);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');

    return number + "-" + FileNameSafe(name, kMaxNameBytes) + "." + std::string(extension);
}

}  // namespace molvana
