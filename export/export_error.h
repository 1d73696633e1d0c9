// How the exporter fails: every failure is an ExportError with the exit
// status it ends the program with and a message for standard error.
#pragma once

#include <stdexcept>
#include <string>

namespace molvana {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

class ExportError : public std::runtime_error {
public:
    ExportError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int Status() const { return status_; }

private:
    int status_;
};

// Bad usage or input: an exit status of kExitUsage.
inline ExportError UsageError(const std::string& message) { return ExportError(kExitUsage, message); }
// The output could not be made or written: an exit status of kExitOutputFailed.
inline ExportError OutputError(const std::string& message) { return ExportError(kExitOutputFailed, message); }

}  // namespace molvana
