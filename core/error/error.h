// How the program fails. Every failure the exporter and the pictures report
// is an Error: the exit status it ends the exporter with, the message's id
// (so that each front end shows it in its user's language), the arguments,
// and the system's error number where the system refused.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "core/words/fill.h"
#include "core/words/messages.h"

namespace molvana {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

class Error : public std::exception {
public:
    Error(int status, MessageId message, std::vector<std::string> args = {}, int systemError = 0);

    int Status() const { return status_; }
    MessageId Message() const { return message_; }
    const std::vector<std::string>& Args() const { return args_; }
    // The errno value the system refused with, or 0. When set, the last
    // argument is the system's reason in English, which each front end
    // words afresh in the language of the message around it.
    int SystemError() const { return systemError_; }
    // The English message with its arguments filled in.
    const char* what() const noexcept override { return english_.c_str(); }

private:
    int status_;
    MessageId message_;
    std::vector<std::string> args_;
    int systemError_;
    std::string english_;
};

// Bad usage or input: an exit status of kExitUsage.
Error UsageError(MessageId message, std::vector<std::string> args = {});
// The output could not be made or written: an exit status of kExitOutputFailed.
Error OutputError(MessageId message, std::vector<std::string> args = {}, int systemError = 0);

}  // namespace molvana
