#include "tools/export_all.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <future>
#include <optional>
#include <span>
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
#include "tools/worker_pool.h"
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
        throw OutputError(MessageId::kCannotWriteInto,
                          {Quoted(dir, SIZE_MAX), SystemReasonInEnglish(error)}, error);
    }
    if (!S_ISDIR(info.st_mode))
        throw OutputError(MessageId::kCannotWriteIntoNotFolder, {Quoted(dir, SIZE_MAX)});
}

// Why a file could not be made, after its name, in the user's language.
std::string CannotMake(const std::string& path, const Error& e) { return Quoted(path, SIZE_MAX) + ": " + ErrorText(e); }

struct Drawn {
    size_t row;
    std::string path;
    std::future<std::string> picture;  // not valid when drawing failed
    std::optional<Error> drawingError;
};

// One run of --all: the pictures drawn on this thread, in catalogue order,
// while a writer thread encodes and writes them into one batch of files.
class CatalogueExport {
public:
    CatalogueExport(const std::string& dir, Format format, double scale, bool showProgress, std::ostream& progress)
        : dir_(dir), format_(format), scale_(scale), showProgress_(showProgress), progress_(progress),
          compounds_(Compounds()), total_(compounds_.size()) {}

    // Drawing needs the fonts of this thread; encoding and writing run on
    // others, so that pictures are drawn while those before them are
    // encoded, and written in order. The queue bounds the pictures under
    // way. The files become durable together, with one sync.
    void Run(const PictureMaker& draw) {
        std::thread writer([this] { WriteInOrder(); });
        DrawAll(draw);
        writer.join();
        if (unexpected_) std::rethrow_exception(unexpected_);
        Conclude();
    }

private:
    // A PNG picture is encoded by the workers as soon as it is drawn, so
    // that every core encodes while this one draws; anything else is
    // finished by the writer when it takes it.
    std::future<std::string> Finishing(PictureJob job) {
        if (format_ == Format::kPng) return encoders_.Run<std::string>(std::move(job));
        return std::async(std::launch::deferred, std::move(job));
    }

    void DrawAll(const PictureMaker& draw) {
        for (size_t row = 0; row < total_; ++row) {
            Drawn drawn{row, JoinPath(dir_, CatalogueFileName(row, compounds_[row].name, Extension(format_))), {}, {}};
            try {
                drawn.picture = Finishing(draw({compounds_[row].formula, std::nullopt, format_, scale_, {}}));
            } catch (const Error& e) {
                drawn.drawingError = e;
            }
            const bool stop = !drawn.picture.valid();
            if (!queue_.Push(std::move(drawn)) || stop) break;
        }
        queue_.Finish();
    }

    // The writer thread's loop: it stops at the first failure or interrupt
    // and stops the queue, so that drawing stops too.
    void WriteInOrder() {
        try {
            while (std::optional<Drawn> drawn = queue_.Take()) {
                if (!WriteOne(*drawn)) break;
            }
        } catch (...) {
            unexpected_ = std::current_exception();
        }
        queue_.Stop();
    }

    // Whether the run goes on after this picture.
    bool WriteOne(Drawn& drawn) {
        // An interrupt ends the run with the files written so far.
        if (batch_->Interrupted()) {
            interrupted_ = true;
            return false;
        }
        if (!drawn.picture.valid()) {
            failure_ = CannotMake(drawn.path, *drawn.drawingError);
            return false;
        }
        std::string picture;
        try {
            picture = drawn.picture.get();
        } catch (const Error& e) {
            failure_ = CannotMake(drawn.path, e);
            return false;
        }
        try {
            batch_->Add(drawn.path, picture);
        } catch (const Error& e) {
            failure_ = ErrorText(e);
            return false;
        }
        written_ = drawn.row + 1;
        // The count only grows, so each line is at least as long as the one
        // it overwrites.
        if (showProgress_) progress_ << "\r  " << written_ << "/" << total_ << std::flush;
        return true;
    }

    // Commits what was written and reports how the run ended.
    void Conclude() {
        try {
            batch_->Commit();
        } catch (const Error& e) {
            if (!failure_) failure_ = ErrorText(e);
        }
        // Ending the batch delivers a signal that stopped it; one that does
        // not end the program (it has a handler) still leaves the run
        // unfinished. One that came after the last file was taken stopped
        // nothing.
        if (!failure_ && written_ == total_) batch_->ForgetInterruption();
        batch_.reset();
        if (interrupted_ && !failure_) failure_ = UserMessage(MessageId::kInterruptedBySignal);
        if (failure_) {
            if (showProgress_ && written_ > 0) progress_ << "\n";
            throw OutputError(MessageId::kAllStopped,
                              {*failure_, std::to_string(written_), std::to_string(total_)});
        }
        if (showProgress_) progress_ << "\n" << std::flush;
    }

    const std::string& dir_;
    const Format format_;
    const double scale_;
    const bool showProgress_;
    std::ostream& progress_;
    const std::span<const Compound> compounds_;
    const size_t total_;
    std::optional<AtomicFileBatch> batch_{std::in_place};
    // Made before the queue, so that it outlives the pictures it encodes.
    WorkerPool encoders_{WorkersForThisMachine()};
    PictureQueue<Drawn> queue_{4};
    size_t written_ = 0;
    bool interrupted_ = false;
    std::optional<std::string> failure_;
    std::exception_ptr unexpected_;
};

}  // namespace

void ExportAll(const std::string& dir, Format format, double scale, const PictureMaker& draw, bool showProgress,
               std::ostream& progress) {
    RequireFolder(dir);
    // The temporaries of runs that died before their end; those of a run
    // still at work stay.
    RemoveLeftoverTemporaries(dir);
    CatalogueExport(dir, format, scale, showProgress, progress).Run(draw);
}

std::string CatalogueFileName(size_t row, std::string_view name, std::string_view extension) {
    // Short enough to stay well within the 255 bytes a file name may have.
    constexpr size_t kMaxNameBytes = 200;
    std::string number = std::to_string(row);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');

    return number + "-" + FileNameSafe(name, kMaxNameBytes) + "." + std::string(extension);
}

}  // namespace molvana
