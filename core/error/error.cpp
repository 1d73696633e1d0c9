/*
 * Builds errors from an exit status, a message id with its arguments and a system error number;
 * the two helpers differ in the status they set.
 */
#include "core/error/error.h"

namespace molvana {

// The English text uses the member args_, since the parameter has been moved from; args_ must
// therefore stay declared before english_.
Error::Error(int status, MessageId message, std::vector<std::string> args, int systemError)
    : status_(status),
      message_(message),
      args_(std::move(args)),
      systemError_(systemError),
      english_(molvana::Message(message_, Language::kEnglish, args_)) {}

Error UsageError(MessageId message, std::vector<std::string> args) {
    return Error(kExitUsage, message, std::move(args));
}

Error OutputError(MessageId message, std::vector<std::string> args, int systemError) {
    return Error(kExitOutputFailed, message, std::move(args), systemError);
}

}  // namespace molvana
