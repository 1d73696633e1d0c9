// How the program fails. Every failure the exporter and the pictures report
// is an Error: the exit status it ends the exporter with, the message as an
// English text with %1 to %9 for its arguments (the text the translations
// are found by, so that each front end shows it in its user's language),
// the arguments, and the system's error number where the system refused.
#pragma once

#include <exception>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace molvana {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

// Marks a message for Qt's translation tools (lupdate reads it as
// QT_TRANSLATE_NOOP) and returns it as it is; it is translated where shown.
constexpr const char* Msg(const char* /*context*/, const char* text) { return text; }

class Error : public std::exception {
public:
    Error(int status, std::string_view message, std::vector<std::string> args = {}, int systemError = 0);

    int Status() const { return status_; }
    // The English message with its %1 to %9 unfilled.
    const std::string& Message() const { return message_; }
    const std::vector<std::string>& Args() const { return args_; }
    // The errno value the system refused with, or 0. When set, the last
    // argument is the system's reason in English, which each front end
    // words afresh in the language of the message around it.
    int SystemError() const { return systemError_; }
    // The English message with its arguments filled in.
    const char* what() const noexcept override { return english_.c_str(); }

private:
    int status_;
    std::string message_;
    std::vector<std::string> args_;
    int systemError_;
    std::string english_;
};

// Bad usage or input: an exit status of kExitUsage.
Error UsageError(std::string_view message, std::vector<std::string> args = {});
// The output could not be made or written: an exit status of kExitOutputFailed.
Error OutputError(std::string_view message, std::vector<std::string> args = {}, int systemError = 0);

// The pattern with %1, %2, ... (up to %9) replaced by args in order, in one
// pass, so that a %1 inside an argument (say, a name a user typed) stays as
// it is.
std::string Fill(std::string_view pattern, std::span<const std::string> args);
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace molvana
